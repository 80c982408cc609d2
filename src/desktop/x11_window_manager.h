#pragma once
// What the X server and the window manager say of the program's windows: the frame drawn round a window, the
// stacking order, whether a window manager manages the screen, and the taskbar hint. Every X11 call of the
// program is in x11_window_manager.cpp; on other platforms, and under Qt's offscreen platform, nothing is
// told.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace desktop {

// The frame an X11 window manager draws round the window, as it says; where it says nothing (twm), as
// the X server shows it round the shown window; for a window not yet shown, as the window manager answers
// when asked (_NET_REQUEST_FRAME_EXTENTS), so that the window is first placed with the frame it gets.
// Nothing where no window manager runs, where it does not say within a moment, and on other platforms.
std::optional<QMargins> WindowManagersFrameOf(QWidget& window);

// The frame a window manager drew round the window, as the X server has it; none while the window is not in a
// frame (not yet mapped by the window manager, or none runs), and on other platforms.
std::optional<QMargins> FrameDrawnRound(QWidget& window);

// Asks an X11 window manager to move the shown window's client area to origin (the program's pixels), naming
// only the coordinates in which the window, as the X server has it, stands elsewhere; where it stands there
// already it is asked for its size alone, which the window manager answers by telling where the window
// stands. A window manager may move a window without telling the program (icewm puts every window at the
// screen's corner when the screen changes, leaving Qt with the place it had before), and may hold to the
// screen's edge the client area of a window wider than the screen whenever it is asked for the window's left
// edge (icewm, which then leaves the frame's border off the screen): a window it already put where the
// program wants it is left there. False where it cannot be asked (not X11, the window not shown): the caller
// moves it.
bool AskToMoveWhereItStandsElsewhere(QWidget& window, const QPoint& origin);

// Waits, a second at most, until the X11 window manager that manages the shown window has handled all it
// was sent before now: it is asked for the window's size as it is, and answers telling where the window
// stands (as the ICCCM has it). A window manager handles what it is sent in order, so that what it does of
// its own accord when the screen changes, such as moving every window without telling (icewm), is done by
// then, on every window. Nothing where no window manager that says so runs (twm moves no window of its own
// accord), and on other platforms.
void WaitForTheWindowManagersWord(QWidget& window);

// Asks an X11 window manager to leave the window off the taskbar, as an owned window has no button of
// its own there (xfwm4 does so for a tool window by itself, icewm does not). The state is written on
// the window before it is mapped, where Qt adds its own states to what it finds; a window manager drops
// the states of a hidden window, so it is written before every show. Nothing on other platforms.
void AskForNoTaskbarButton(QWidget& window);

// Whether a window manager manages the screen, saying so or not; asked at most once a second. False on other
// platforms.
bool AWindowManagerManagesTheScreen();

// Which window manager manages the screen, as the X server tells it: whether one does, the check window
// it names (_NET_SUPPORTING_WM_CHECK) and the name it gives there (_NET_WM_NAME); one that names none
// (twm) is told by the first alone. A window manager that takes the screen from another, or its end,
// makes another. Nothing on other platforms.
struct WindowManagerSeen {
  bool manages = false;
  std::uint32_t check_window = 0;
  std::string name;
  bool operator==(const WindowManagerSeen&) const = default;
};
WindowManagerSeen TheWindowManagerNow();

// Whether a window manager manages the window's screen without saying what it is (twm names no check window),
// and so says nothing of the frame it draws. False on other platforms.
bool AWindowManagerManagesWithoutSaying(QWidget& window);

// Of two windows framed by a window manager, where the X server has their stacking order: whether the first
// stands in front of the second and, where it does not, the frame the user sees round the second, in the
// program's pixels. Unknown while either is not in a frame, and on other platforms.
struct StackingTold {
  bool in_front = false;
  QRect frame;
};
std::optional<StackingTold> StackingOnTheScreen(const QWidget& window, const QWidget& other);

}  // namespace desktop
