#pragma once
// A real X display for the tests that need a window manager: Xvfb on a free display with openbox, icewm
// with its taskbar, xfwm4 with tint2's panel, or twm managing it (or none), started for the test program
// and ended after it, its screen resized as a monitor change resizes it, and what a user's tools (xprop,
// xwininfo, xdotool, wmctrl) say of its windows.

#include <QApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace window_system {

// The screen's size unless a test asks for another.
inline const QSize kLargeScreen(1600, 1200);

enum class WindowManager {
  kOpenbox,
  kIcewm,  // with its taskbar along the screen's bottom
  kTwm,    // which says nothing of what it does: no free area, no frames, no active window
  kXfwm4,  // with tint2's panel along the screen's bottom
  kNone,   // the bare display, as where a window manager has died
};
const char* NameOf(WindowManager window_manager);
inline void PrintTo(WindowManager window_manager, std::ostream* out) {
  *out << NameOf(window_manager);
}

// A screen of a size, and the window manager managing it: a row of the tests run on several desktops.
struct Desktop {
  QSize screen;
  WindowManager manager;
};
std::string NameOf(const Desktop& desktop);
inline void PrintTo(const Desktop& desktop, std::ostream* out) {
  *out << NameOf(desktop);
}

// Whether the display is up with a screen of that size and that window manager, with Qt's application
// on it (platform xcb), and the program sees the free area the window manager sets; the reason when it
// is not. A display of another size or window manager, left by an earlier test, is ended first. A
// loaded machine is given a minute for each step.
bool DisplayReady(std::string& why, QSize screen = kLargeScreen,
                  WindowManager window_manager = WindowManager::kOpenbox);

// Resizes the screen of the display that is up, as a monitor change or a new resolution does (RANDR): no
// larger than the display was started with. Whether it did; the reason when not. The next test gets a
// display of its own size again.
bool ResizeScreen(QSize size, std::string& why);

// Stops the window manager for a while from now, as a busy machine holds it up: what it is sent meanwhile
// (a change of the screen, a window's request) it handles once it goes on, in order. Whether it was
// stopped (not without a window manager).
bool HoldTheWindowManager(std::chrono::milliseconds time);

// How long a tool run on the display is given: each ends in a moment, but one can wait for ever behind a
// window manager's grab of the server.
inline constexpr std::chrono::milliseconds kToolLimit(5000);

// Runs a command on the display and returns what it printed (Qt's events wait meanwhile). One that has not
// ended within the limit is killed, with what it started, and fails the test, naming the command; the
// window manager is ended with it (it may hold the server), the test's waits give up at once, and the
// next test gets a display of its own.
std::string RunTool(const std::string& command, std::chrono::milliseconds limit = kToolLimit);

// Handles Qt's events until done() holds or the time is up (ample for a loaded machine); whether it
// held.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(10000));
// Handles Qt's events for a while (for things that must not happen).
void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(500));

// The X window of a top-level widget, as the tools write it.
std::string WindowIdOf(QWidget* window);

// The window named by WM_TRANSIENT_FOR, empty when there is none.
std::string TransientFor(const std::string& window);
// The window type's atom names (_NET_WM_WINDOW_TYPE).
std::string WindowType(const std::string& window);
// The window's state's atom names (_NET_WM_STATE), as the window manager keeps them.
std::string WindowState(const std::string& window);
// The actions the window manager allows on the window (_NET_WM_ALLOWED_ACTIONS).
std::string AllowedActions(const std::string& window);
// The functions the window asks the window manager for (_MOTIF_WM_HINTS), all of them when it names
// none; and two of their bits.
unsigned MotifFunctions(const std::string& window);
constexpr unsigned kMotifMaximise = 0x10;
constexpr unsigned kMotifClose = 0x20;
// The managed windows, bottom first (_NET_CLIENT_LIST_STACKING).
std::vector<std::string> StackingOrder();
// Whether the first window is stacked above the second.
bool Above(const std::string& upper, const std::string& lower);
// Whether the first window's frame stands in front of the second's, as the X server stacks the root's
// children: also where the window manager keeps no stacking list (twm).
bool FramedInFront(const std::string& upper, const std::string& lower);
// Where the window's own area begins on the screen, inside the window manager's frame.
QPoint ClientOrigin(const std::string& window);
// Whether the icewm installed holds the client area of a window wider than the free area at the area's
// left edge after a change of the screen, its frame's left border off the screen, whatever the window is
// asked (icewm after 3.3, as in Debian 13, clamps every move that names the left edge; 3.3 moves the
// windows to the screen's corner itself at the change, where no move across is needed). Only a window
// mapped anew is put where it asks.
bool IcewmHoldsWideWindowsAtTheEdge();
// What the window manager's frame adds round the window on each side (_NET_FRAME_EXTENTS).
QMargins FrameExtents(const std::string& window);
// The frame drawn round the window on each side: as the window manager says (_NET_FRAME_EXTENTS), else
// as the windows it put the window in stand round it (twm's frame, with its border).
QMargins DrawnFrame(const std::string& window);
// Whether the window is mapped and viewable.
bool Viewable(const std::string& window);
// The window the window manager has made active (_NET_ACTIVE_WINDOW).
std::string ActiveWindow();
// The screen's free area, the screen less the window manager's panels (_NET_WORKAREA); empty when it
// says none.
QRect WorkArea();
// The area a window is kept on: the free area where the window manager says one, else the screen.
QRect FreeArea();

}  // namespace window_system
