/*
 * Works out the frame the platform puts round a form and paints it. NonClientOf turns the form's
 * border style and visible menus into border, caption and menu heights. DesignedFlagsOf turns the
 * same style into the title bar shown in the window's pictures, and SystemFlagsOf adjusts those
 * flags for the window system. PaintWindowFrame takes a NonClient and the designed flags and draws
 * the border, the gradient caption, its buttons and the title.
 */
#include "desktop/window_frame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSize>

#include "desktop/painting.h"
#include "ui/controls.h"

namespace desktop {

namespace {

// The platform's frame metrics: a sizing border of 4 pixels, a fixed one of 3, a caption bar of 19 (a tool
// window's of 16); the menu bar's (kMenuBar) is 19.
constexpr int kSizingBorder = 4;
constexpr int kFixedBorder = 3;
constexpr int kCaption = 19;
constexpr int kToolCaption = 16;

// A bar whose menus are all hidden takes no height.
bool HasVisibleMenuBar(const ui::Form& form) {
  for (const ui::Menu* m : form.MenuBar())
    if (m->Visible()) return true;
  return false;
}

// Style 0 has no title bar. Styles 1 and 3 lack the minimise button, 3 as a dialog. Styles 4 and 5
// are tool windows. Style 2 and any unlisted value get both buttons.
Qt::WindowFlags TitleBarFlagsOf(int border_style) {
  Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  switch (border_style) {
    case 0:
      return Qt::Window | Qt::FramelessWindowHint;
    case 1:
      return Qt::Window | common | Qt::WindowCloseButtonHint;
    case 3:
      return Qt::Dialog | common | Qt::WindowCloseButtonHint;
    case 4:
    case 5:
      return Qt::Tool | common | Qt::WindowCloseButtonHint;
    default:
      return Qt::Window | common | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  }
}

// Two nested one-pixel rectangles, lit on top and left and shaded on bottom and right; r's right
// and bottom are the last pixels drawn on.
void DrawWindowEdge(QPainter& p, const QRect& r) {
  p.setPen(ToQColor(0x80000016));  // 3D light
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(ToQColor(0x80000015));  // dark shadow
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  QRect inner = r.adjusted(1, 1, -1, -1);
  p.setPen(ToQColor(0x80000014));  // highlight
  p.drawLine(inner.topLeft(), inner.topRight());
  p.drawLine(inner.topLeft(), inner.bottomLeft());
  p.setPen(ToQColor(0x80000010));  // shadow
  p.drawLine(inner.bottomLeft(), inner.bottomRight());
  p.drawLine(inner.topRight(), inner.bottomRight());
}

// A caption button with a cross, a bar or a box on it.
void DrawCaptionButton(QPainter& p, const QRect& r, char glyph) {
  p.fillRect(r, ToQColor(ui::colors::kButtonFace));
  DrawWindowEdge(p, r);
  p.setPen(QPen(Qt::black, 1));
  // The glyph box is inset 4 left, 3 top, 5 right and 4 bottom; each stroke of the cross is drawn
  // twice, one pixel apart, for a two-pixel line.
  QRect g = r.adjusted(4, 3, -5, -4);
  if (glyph == 'x') {
    p.drawLine(g.topLeft(), g.bottomRight());
    p.drawLine(g.topLeft() + QPoint(1, 0), g.bottomRight() + QPoint(1, 0));
    p.drawLine(g.bottomLeft(), g.topRight());
    p.drawLine(g.bottomLeft() + QPoint(1, 0), g.topRight() + QPoint(1, 0));
  } else if (glyph == '_') {
    p.fillRect(QRect(g.left(), g.bottom() - 1, 6, 2), Qt::black);
  } else {
    // Any other glyph gives a box whose top line is doubled.
    p.drawRect(g);
    p.drawLine(g.topLeft() + QPoint(0, 1), g.topRight() + QPoint(0, 1));
  }
}

}  // namespace

NonClient NonClientOf(const ui::Form& form) {
  NonClient nc;
  // Styles 2 and 5 get the sizing border, 5 with the short caption; 4 gets the fixed border and
  // short caption; 0 no frame; any other the fixed border and full caption.
  switch (form.BorderStyle()) {
    case 0:
      break;
    case 2:
    case 5:
      nc.border = kSizingBorder;
      nc.caption = form.BorderStyle() == 5 ? kToolCaption : kCaption;
      break;
    case 4:
      nc.border = kFixedBorder;
      nc.caption = kToolCaption;
      break;
    default:
      nc.border = kFixedBorder;
      nc.caption = kCaption;
      break;
  }
  nc.menu = HasVisibleMenuBar(form) ? kMenuBar : 0;
  return nc;
}

Qt::WindowFlags DesignedFlagsOf(const ui::Form& form) {
  Qt::WindowFlags flags = TitleBarFlagsOf(form.BorderStyle());
  if (!form.ControlBox()) {
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  }
  return flags;
}

Qt::WindowFlags SystemFlagsOf(const ui::Form& form) {
  Qt::WindowFlags flags = DesignedFlagsOf(form);
  // Only a plain Window becomes a Tool; the type bits are cleared first because window types are
  // values within WindowType_Mask, not independent flags.
  if (form.Owner() != nullptr && (flags & Qt::WindowType_Mask) == Qt::Window) {
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
  }
  // Only the system flags lose the close button; the designed flags, and so the pictures, keep it.
  if (!form.UserClosable()) flags &= ~Qt::WindowCloseButtonHint;
  return flags;
}

void PaintWindowFrame(QPainter& p, const QSize& outer, const NonClient& nc, Qt::WindowFlags designed,
                      const QString& title) {
  const int outer_width = outer.width(), outer_height = outer.height();
  if (nc.border > 0) DrawWindowEdge(p, QRect(0, 0, outer_width, outer_height).adjusted(0, 0, -1, -1));
  if (nc.caption > 0) {
    // With outer width 200, border 3 and caption 19, the bar spans x 3 to 196 and is 18 high;
    // buttons are 16 by 14.
    QRect bar(nc.border, nc.border, outer_width - 2 * nc.border, nc.caption - 1);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, QColor(0, 0, 128));
    gradient.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(bar, gradient);
    int button_width = nc.caption - 3, button_height = nc.caption - 5;
    // The button starts just past the bar. Without a close button, the minimise button's shift
    // lands it exactly where the close button would stand.
    QRect button(bar.right() + 1, bar.top() + 2, button_width, button_height);
    int text_right = bar.right() - 1;
    if (designed & Qt::WindowCloseButtonHint) {
      button.moveLeft(bar.right() - 1 - button_width);
      DrawCaptionButton(p, button, 'x');
      text_right = button.left() - 2;
    }
    if (designed & Qt::WindowMinimizeButtonHint) {
      button.translate(-button_width - 2, 0);
      DrawCaptionButton(p, button, '_');
      text_right = button.left() - 2;
    }
    // The title is bold white text, starting 3 pixels in and ending 2 pixels left of the leftmost
    // button.
    ui::Font caption_font;
    caption_font.bold = true;
    TextLook look{MapFont(caption_font), Qt::white, Qt::AlignLeft | Qt::AlignVCenter, false, false};
    DrawText(p, QRect(bar.left() + 3, bar.top(), text_right - bar.left() - 3, bar.height()), title, look);
  }
}

}  // namespace desktop
