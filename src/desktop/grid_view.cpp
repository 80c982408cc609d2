/*
 * Paints a ui::FlexGrid model onto the scroll area's viewport and passes mouse presses back to the
 * model through the dispatcher. The scroll bar values count scrolled rows and columns past the
 * fixed ones, so TopRow and LeftCol add FixedRows and FixedCols. Bands turns these into pixel
 * bands starting at 0, and paintEvent draws cells, lines, texts and the focus mark over the same
 * bands, in that order. Line drawing and text drawing both ask MergesWithLeft and MergesWithAbove,
 * so open edges and spanning texts agree. SyncFromModel must run after the model changes; a resize
 * only recomputes the scroll bars.
 */
#include "desktop/grid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <functional>

#include "desktop/painting.h"

namespace desktop {

namespace {

// The pen for non-fixed cell lines when the model's GridLines is 1.
constexpr QRgb kFlatLineColor = qRgb(192, 192, 192);
constexpr int kCellPadding = 2;
// The narrowest and lowest cell, in pixels, whose dotted frame the user tells from the grid lines
// round it.
constexpr int kLeastCellForTheMark = 8;

// Rows (or columns) shown from position 0: the fixed ones, then the scrolled ones from first on, as
// long as they start inside the available length.
std::vector<Band> Bands(int fixed, int count, int first, int available,
                        const std::function<double(int)>& twips) {
  // Zero-size rows or columns are skipped and take no room. Example: fixed 1, count 5, first 3,
  // available 60, each 20px gives band 0 at 0, band 3 at 20 and band 4 at 40. The last band may
  // reach past the available length, because the check is made before it is added.
  std::vector<Band> bands;
  int pos = 0;
  auto add = [&](int i) {
    int size = TwipsToPixels(twips(i));
    if (size <= 0) return;
    bands.push_back({i, pos, size});
    pos += size;
  };
  for (int i = 0; i < fixed && i < count; ++i) add(i);
  // The max keeps a first index below the fixed count from showing fixed rows twice.
  for (int i = std::max(first, fixed); i < count && pos < available; ++i) add(i);
  return bands;
}

// The smallest first scrolled index that still fills the available length up to the last one.
int LastFirst(int fixed, int count, int available, const std::function<double(int)>& twips) {
  // Walks back from the last index while the sizes still fit in the room left after the fixed
  // ones. Example: fixed 1, count 5, each 20px, available 60 gives room 40; indexes 4 and 3 fit, 2
  // would need 60, so the result is 3.
  int fixed_size = 0;
  for (int i = 0; i < fixed && i < count; ++i) fixed_size += TwipsToPixels(twips(i));
  int room = available - fixed_size;
  int first = count;
  int used = 0;
  while (first > fixed) {
    int size = TwipsToPixels(twips(first - 1));
    if (used + size > room) break;
    used += size;
    --first;
  }
  // When even the last one alone does not fit, first stays at count; the clamp brings it to
  // count-1 so the last one can still be scrolled to.
  return std::min(std::max(first, fixed), std::max(fixed, count - 1));
}

Qt::Alignment CellAlignment(int alignment, const QString& text) {
  switch (alignment) {
    case ui::kFlexLeftTop:
      return Qt::AlignLeft | Qt::AlignTop;
    case ui::kFlexLeftCenter:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::kFlexLeftBottom:
      return Qt::AlignLeft | Qt::AlignBottom;
    case ui::kFlexCenterTop:
      return Qt::AlignHCenter | Qt::AlignTop;
    case ui::kFlexCenterCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::kFlexCenterBottom:
      return Qt::AlignHCenter | Qt::AlignBottom;
    case ui::kFlexRightTop:
      return Qt::AlignRight | Qt::AlignTop;
    case ui::kFlexRightCenter:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ui::kFlexRightBottom:
      return Qt::AlignRight | Qt::AlignBottom;
    // The trimmed text is tried as a number: "12.5" goes right, "abc" or an empty text goes left.
    default: {
      // General: numbers to the right, other texts to the left.
      bool number = false;
      text.trimmed().toDouble(&number);
      return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
  }
}

// The model's button codes: 1 for left, 2 for right, 4 for middle. Any other button counts as
// left.
int MouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 1;
  }
}

// A bit mask: Shift is 1, Control is 2, Alt is 4, combined as pressed.
int ShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

}  // namespace

// In the restricting modes a row merges at c only if every row above it also merges there, checked
// by recursion down to row 0. This costs r calls per cell.
bool MergesWithLeft(const ui::FlexGrid& grid, int r, int c) {
  int mode = grid.MergeCells();
  if (mode == ui::kMergeNever || c <= 0 || !grid.MergeRow(r)) return false;
  if (grid.IsFixedCell(r, c) != grid.IsFixedCell(r, c - 1)) return false;
  if (grid.TextMatrix(r, c) != grid.TextMatrix(r, c - 1)) return false;
  bool restricted = mode == ui::kMergeRestrictRows || mode == ui::kMergeRestrictAll;
  return !restricted || r == 0 || MergesWithLeft(grid, r - 1, c);
}

// The same as MergesWithLeft with rows and columns swapped: a column merges at r only if every
// column to its left merges there too.
bool MergesWithAbove(const ui::FlexGrid& grid, int r, int c) {
  int mode = grid.MergeCells();
  if (mode == ui::kMergeNever || r <= 0 || !grid.MergeCol(c)) return false;
  if (grid.IsFixedCell(r, c) != grid.IsFixedCell(r - 1, c)) return false;
  if (grid.TextMatrix(r, c) != grid.TextMatrix(r - 1, c)) return false;
  bool restricted = mode == ui::kMergeRestrictColumns || mode == ui::kMergeRestrictAll;
  return !restricted || c == 0 || MergesWithAbove(grid, r, c - 1);
}

GridWidget::GridWidget(ui::FlexGrid& grid, Dispatcher& dispatcher, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), dispatcher_(dispatcher) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  // One arrow click scrolls by one whole row or column, because the bar values are indexes and not
  // pixels.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  // paintEvent fills the whole viewport itself before drawing.
  viewport()->setAutoFillBackground(false);
}

int GridWidget::TopRow() const {
  return grid_.FixedRows() + verticalScrollBar()->value();
}

int GridWidget::LeftCol() const {
  return grid_.FixedCols() + horizontalScrollBar()->value();
}

std::vector<Band> GridWidget::VisibleRows() const {
  return Bands(grid_.FixedRows(), grid_.Rows(), TopRow(), viewport()->height(),
               [this](int r) { return grid_.RowHeight(r); });
}

std::vector<Band> GridWidget::VisibleCols() const {
  return Bands(grid_.FixedCols(), grid_.Cols(), LeftCol(), viewport()->width(),
               [this](int c) { return grid_.ColWidth(c); });
}

// The font is set only when it differs, then the bar ranges are redone and a repaint is queued.
void GridWidget::SyncFromModel() {
  QFont font = MapFont(grid_.Font());
  if (this->font() != font) setFont(font);
  UpdateScrollBars();
  viewport()->update();
}

void GridWidget::UpdateScrollBars() {
  auto row_twips = [this](int r) { return grid_.RowHeight(r); };
  auto col_twips = [this](int c) { return grid_.ColWidth(c); };
  int total_width = 0, total_height = 0;
  for (int c = 0; c < grid_.Cols(); ++c) total_width += TwipsToPixels(grid_.ColWidth(c));
  for (int r = 0; r < grid_.Rows(); ++r) total_height += TwipsToPixels(grid_.RowHeight(r));
  int frame = frameWidth();
  int width = this->width() - 2 * frame, height = this->height() - 2 * frame;
  int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Bit 1 of ScrollBars allows the horizontal bar and bit 2 the vertical one.
  bool allow_h = grid_.ScrollBars() & 1, allow_v = grid_.ScrollBars() & 2;
  bool need_h = allow_h && total_width > width;
  // Each bar takes room from the other axis, so one bar can force the other. Example: inner size
  // 200x100, bar 16, cells 190x110: the vertical bar is needed, and then 190 > 184 makes the
  // horizontal one needed too.
  bool need_v = allow_v && total_height > height - (need_h ? bar : 0);
  if (need_v && !need_h) need_h = allow_h && total_width > width - bar;
  setHorizontalScrollBarPolicy(need_h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(need_v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  int view_width = width - (need_v ? bar : 0), view_height = height - (need_h ? bar : 0);
  // The range ends where the last row or column just fits at the bottom or right edge. With the
  // LastFirst example (3, fixed 1), the range is 0..2.
  int max_v =
      need_v ? LastFirst(grid_.FixedRows(), grid_.Rows(), view_height, row_twips) - grid_.FixedRows() : 0;
  int max_h =
      need_h ? LastFirst(grid_.FixedCols(), grid_.Cols(), view_width, col_twips) - grid_.FixedCols() : 0;
  verticalScrollBar()->setRange(0, std::max(0, max_v));
  horizontalScrollBar()->setRange(0, std::max(0, max_h));
  // A vertical page is as many default-height rows as fit in the view; a horizontal page is one
  // column.
  verticalScrollBar()->setPageStep(
      std::max(1, view_height / std::max(1, TwipsToPixels(ui::FlexGrid::kDefaultRowHeight))));
  horizontalScrollBar()->setPageStep(1);
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// Nothing is shifted by pixels; the repaint rebuilds the bands from the new TopRow and LeftCol.
void GridWidget::scrollContentsBy(int, int) {
  viewport()->update();
}

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  // The background colour shows wherever the cells end before the viewport does.
  p.fillRect(viewport()->rect(), ToQColor(grid_.BackColorBkg()));
  std::vector<Band> rows = VisibleRows(), cols = VisibleCols();
  PaintCells(p, rows, cols);
  PaintLines(p, rows, cols);
  PaintTexts(p, rows, cols);
  if (hasFocus()) PaintFocus(p, rows, cols);
}

// Round the current cell; round the whole cell area while the current cell is out of view or too
// narrow or low to hold a mark the user can tell (a bar's spacer column), so that a grid tabbed to
// always shows that it has the focus.
void GridWidget::PaintFocus(QPainter& p, const std::vector<Band>& rows, const std::vector<Band>& cols) {
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = FocusRectIn(rows, cols);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

QRect GridWidget::FocusRectIn(const std::vector<Band>& rows, const std::vector<Band>& cols) const {
  auto row = std::find_if(rows.begin(), rows.end(), [this](const Band& b) { return b.index == grid_.Row(); });
  auto col = std::find_if(cols.begin(), cols.end(), [this](const Band& b) { return b.index == grid_.Col(); });
  // The mark goes round the cell only when both its row and its column are shown and each is at
  // least 8px.
  const bool marked = row != rows.end() && col != cols.end() && row->size >= kLeastCellForTheMark &&
                      col->size >= kLeastCellForTheMark;
  // Width and height less one keep the mark's right and bottom edges just inside the cell's own
  // lines.
  return marked ? QRect(col->start, row->start, col->size - 1, row->size - 1) : viewport()->rect();
}

QRect GridWidget::FocusArea() const {
  // Clipped to the cell area, then moved by the viewport's offset into the widget's coordinates.
  return (FocusRectIn(VisibleRows(), VisibleCols()) & viewport()->rect()).translated(viewport()->pos());
}

void GridWidget::PaintCells(QPainter& p, const std::vector<Band>& rows, const std::vector<Band>& cols) {
  for (const Band& row : rows)
    for (const Band& col : cols)
      p.fillRect(QRect(col.start, row.start, col.size, row.size),
                 ToQColor(grid_.CellBackColorAt(row.index, col.index)));
}

void GridWidget::PaintLines(QPainter& p, const std::vector<Band>& rows, const std::vector<Band>& cols) {
  QColor light = ToQColor(0x80000014), shadow = ToQColor(0x80000010), flat(kFlatLineColor);
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < cols.size(); ++j) {
      int r = rows[i].index, c = cols[j].index;
      // An edge stays open only when the neighbour is shown right next to it. A merge that crosses
      // scrolled-out rows still gets a line where the fixed and scrolled parts meet.
      QRect cell(cols[j].start, rows[i].start, cols[j].size, rows[i].size);
      // An edge is drawn unless the neighbour across it is merged with this cell.
      bool right_open = j + 1 < cols.size() && cols[j + 1].index == c + 1 && MergesWithLeft(grid_, r, c + 1);
      bool bottom_open =
          i + 1 < rows.size() && rows[i + 1].index == r + 1 && MergesWithAbove(grid_, r + 1, c);
      bool left_open = j > 0 && cols[j - 1].index == c - 1 && MergesWithLeft(grid_, r, c);
      bool top_open = i > 0 && rows[i - 1].index == r - 1 && MergesWithAbove(grid_, r, c);
      // Fixed cells get a raised look, with light lines at the top and left and shadow lines at
      // the bottom and right, whatever GridLines is.
      if (grid_.IsFixedCell(r, c)) {
        p.setPen(light);
        if (!top_open) p.drawLine(cell.left(), cell.top(), cell.right() - 1, cell.top());
        if (!left_open) p.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom() - 1);
        p.setPen(shadow);
        if (!bottom_open) p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        if (!right_open) p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
      } else if (grid_.GridLines() != 0) {
        p.setPen(grid_.GridLines() == 1 ? flat : shadow);
        if (!bottom_open) p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        if (!right_open) p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        if (grid_.GridLines() >= 2) {
          p.setPen(light);
          if (!top_open) p.drawLine(cell.left(), cell.top(), cell.right() - 1, cell.top());
          if (!left_open) p.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom() - 1);
        }
      }
    }
  }
}

void GridWidget::PaintTexts(QPainter& p, const std::vector<Band>& rows, const std::vector<Band>& cols) {
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < cols.size(); ++j) {
      int r = rows[i].index, c = cols[j].index;
      // A merged cell shows the text of its first shown cell across the whole merged range.
      if (j > 0 && cols[j - 1].index == c - 1 && MergesWithLeft(grid_, r, c)) continue;
      if (i > 0 && rows[i - 1].index == r - 1 && MergesWithAbove(grid_, r, c)) continue;
      QString text = ToQString(grid_.TextMatrix(r, c));
      if (text.isEmpty()) continue;
      // The range grows right along row r and down along column c for as long as the next shown
      // neighbour merges in.
      size_t j_end = j, i_end = i;
      while (j_end + 1 < cols.size() && cols[j_end + 1].index == cols[j_end].index + 1 &&
             MergesWithLeft(grid_, r, cols[j_end + 1].index))
        ++j_end;
      while (i_end + 1 < rows.size() && rows[i_end + 1].index == rows[i_end].index + 1 &&
             MergesWithAbove(grid_, rows[i_end + 1].index, c))
        ++i_end;
      QRect cell(QPoint(cols[j].start, rows[i].start),
                 QPoint(cols[j_end].start + cols[j_end].size - 1, rows[i_end].start + rows[i_end].size - 1));
      // The clip leaves out the range's right and bottom line pixels, so text never covers the
      // grid lines.
      QRect area = cell.adjusted(0, 0, -1, -1);
      p.save();
      p.setClipRect(area);
      ui::Font font = grid_.Font();
      // The grid's font, with the cell's own size and boldness.
      TextLook look{MapFont(font, grid_.CellFontSizeAt(r, c), grid_.CellFontBoldAt(r, c)),
                    ToQColor(grid_.CellForeColorAt(r, c)), CellAlignment(grid_.CellAlignmentAt(r, c), text),
                    false, false};
      DrawText(p, CellTextBox(cell), text, look);
      p.restore();
    }
  }
}

Qt::Alignment CellTextAlignment(const ui::FlexGrid& grid, int r, int c) {
  return CellAlignment(grid.CellAlignmentAt(r, c), ToQString(grid.TextMatrix(r, c)));
}

QRect CellTextBox(const QRect& cell) {
  // The text box has kCellPadding on the left, the same padding plus the line pixel on the right,
  // and the line pixel at the bottom.
  return cell.adjusted(kCellPadding, 0, -1 - kCellPadding, -1);
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  // Focus is taken before the model hears of the press.
  setFocus(Qt::MouseFocusReason);
  QPoint pos = event->position().toPoint();
  int button = MouseButton(event->button());
  int shift = ShiftState(event->modifiers());
  double x = pos.x() * kTwipsPerPixel, y = pos.y() * kTwipsPerPixel;
  // Plain values are captured because Qt's event object does not outlive this handler.
  dispatcher_.Dispatch([this, button, shift, x, y] { grid_.UserMouseDown(button, shift, x, y); });
}

}  // namespace desktop
