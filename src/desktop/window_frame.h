#pragma once
// The platform's frame round a window's client area: its border, caption bar and menu bar, the title bar's
// buttons as designed and as the window system is told them, and how the frame is painted in the window's
// pictures.

#include <QString>
#include <Qt>

#include "ui/form.h"

class QPainter;
class QSize;

namespace desktop {

// The platform's menu bar height, in pixels.
constexpr int kMenuBar = 19;

// The platform's frame around a window's client area, in pixels.
struct NonClient {
  int border = 0;
  int caption = 0;
  int menu = 0;
};
NonClient NonClientOf(const ui::Form& form);

// The title bar as designed, which the window's pictures show. A window without a control box keeps
// its title but has no menu or buttons on it.
Qt::WindowFlags DesignedFlagsOf(const ui::Form& form);

// What the window system is told. An owned window is a tool window, the kind that window managers keep
// in front of the window it is transient for, minimise with it and leave off the taskbar (X11 names
// the owner only for such windows). A window whose close does nothing offers no close button.
Qt::WindowFlags SystemFlagsOf(const ui::Form& form);

// The frame as the platform draws it round a client area, on a picture of the whole window (outer: its size):
// the border, and the caption bar with the title and the buttons the designed flags give.
void PaintWindowFrame(QPainter& p, const QSize& outer, const NonClient& nc, Qt::WindowFlags designed,
                      const QString& title);

}  // namespace desktop
