#include "desktop/path_breaks.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <optional>
#include <utility>

namespace desktop {

namespace {

// What a path's line begins with: its label, ended by a full-width colon, then the path itself.
constexpr char16_t kPathAfter[] = u"：/";

// Room left beside a widened box for its frame and the screen's edge.
constexpr int kScreenEdgeRoom = 40;

// A stretch of the text, from its first character to the one after its last.
using Span = std::pair<qsizetype, qsizetype>;

// Where each path in the text begins and ends.
std::vector<Span> PathsIn(const QString& text) {
  std::vector<Span> paths;
  for (qsizetype line = 0; line <= text.size();) {
    qsizetype end = text.indexOf(u'\n', line);
    if (end < 0) end = text.size();
    const qsizetype label_end = QStringView(text).mid(line, end - line).indexOf(kPathAfter);
    if (label_end >= 0) paths.emplace_back(line + label_end + 1, end);
    line = end + 1;
  }
  return paths;
}

// The last name of each path, the file's.
std::vector<Span> FileNamesOf(const QString& text, const std::vector<Span>& paths) {
  std::vector<Span> names;
  for (const auto& [from, to] : paths) names.emplace_back(text.lastIndexOf(u'/', to - 1) + 1, to);
  return names;
}

// A document laid out as a word-wrapping label lays out its plain text: a word longer than the line
// is left whole.
void LayOutAsALabel(QTextDocument& document, const QString& text, const QFont& font) {
  document.setDocumentMargin(0);
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(text);
}

std::vector<qsizetype> LineStartsOf(QTextDocument& document, int width) {
  document.setTextWidth(width);
  document.size();  // lays it out
  std::vector<qsizetype> starts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i)
      starts.push_back(block.position() + layout->lineAt(i).textStart());
  }
  return starts;
}

// Whether every line that starts within one of the spans starts after a '/' of it.
bool BreaksAtFoldersOnly(QTextDocument& document, const QString& text, const std::vector<Span>& spans,
                         int width) {
  for (const qsizetype start : LineStartsOf(document, width)) {
    for (const auto& [from, to] : spans) {
      if (start > from && start < to && text[start - 1] != u'/') return false;
    }
  }
  return true;
}

// The width nearest to width at which the spans break only after a '/': wider up to widest first, then
// narrower down to half of width.
std::optional<int> NearestWidthBreakingAtFolders(QTextDocument& document, const QString& text,
                                                 const std::vector<Span>& spans, int width, int widest) {
  for (int wider = width; wider <= std::max(width, widest); ++wider) {
    if (BreaksAtFoldersOnly(document, text, spans, wider)) return wider;
  }
  for (int narrower = width - 1; narrower >= width / 2; --narrower) {
    if (BreaksAtFoldersOnly(document, text, spans, narrower)) return narrower;
  }
  return std::nullopt;
}

// Moves a widened box left just enough for its frame to end on the screen's free area again, its left
// edge kept on it.
void KeepOnTheFreeArea(QWidget& box, const QRect& area) {
  const QRect frame = box.frameGeometry();
  const int overhang = std::min(frame.right() - area.right(), frame.left() - area.left());
  if (overhang > 0) box.move(box.x() - overhang, box.y());
}

}  // namespace

std::vector<qsizetype> LabelLineStarts(const QString& text, const QFont& font, int width) {
  QTextDocument document;
  LayOutAsALabel(document, text, font);
  return LineStartsOf(document, width);
}

int WidthBreakingPathsAtFolders(const QString& text, const QFont& font, int width, int widest) {
  const std::vector<Span> paths = PathsIn(text);
  if (paths.empty()) return width;
  QTextDocument document;
  LayOutAsALabel(document, text, font);
  if (const std::optional<int> wanted = NearestWidthBreakingAtFolders(document, text, paths, width, widest))
    return *wanted;
  if (const std::optional<int> wanted =
          NearestWidthBreakingAtFolders(document, text, FileNamesOf(text, paths), width, widest))
    return *wanted;
  return std::max(width, widest);
}

bool KeepPathNamesWhole(QMessageBox& box) {
  // The label Qt's box shows its text in; a label that does not wrap breaks no line of its own.
  const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->wordWrap()) return false;
  const int width = label->contentsRect().width();
  const QScreen* screen = box.screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  const int room = screen != nullptr ? area.width() - kScreenEdgeRoom - box.width() : 0;
  const int wanted = WidthBreakingPathsAtFolders(label->text(), label->font(), width, width + room);
  if (wanted == width) return false;
  const int box_width = box.width() + wanted - width;
  const QLayout* layout = box.layout();
  box.setFixedSize(box_width, layout != nullptr && layout->hasHeightForWidth()
                                  ? layout->totalHeightForWidth(box_width)
                                  : box.height());
  if (screen != nullptr) KeepOnTheFreeArea(box, area);
  return true;
}

}  // namespace desktop
