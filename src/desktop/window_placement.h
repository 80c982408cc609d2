#pragma once
// Where a window is placed and kept on the screen: wholly on the screen's free area, frame and all, with the
// frame the window manager draws round it or, before it has drawn one, the frame it is expected to get;
// placed again once that frame is drawn, and brought back onto the screen when the screen changes.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>

#include "desktop/window_frame.h"

class QWidget;

namespace desktop {

// A line below which a window's frame stops when it is moved up to come onto the screen's free area: the
// lower edge of the main window's title bar, which then stays in sight. It holds where the screen below it
// holds the frame, down to bottom (the screen's last row): the frame may reach under a panel at the
// screen's bottom, not off the screen.
struct LineKept {
  int line = 0;
  int bottom = 0;
};

// Where a window's client area goes so that its frame lies wholly on the screen's available area:
// unchanged where it does; else moved just enough. A frame wider or taller than the area keeps its left
// edge, resp. its title bar, whole on it (the top and the left edge first). frame: what lies round the
// client area on each side, the title bar above it. kept: a line the frame moved up stops at (LineKept),
// its own title bar still on the area; a frame above the line already is moved up no further.
QPoint KeptOnScreen(const QRect& client, const QMargins& frame, const QRect& available,
                    const std::optional<LineKept>& kept = std::nullopt);

// The place of one window shown on the screen.
class WindowPlacement {
 public:
  // platforms_frame: the platform's frame round the window as it is now.
  WindowPlacement(QWidget& window, std::function<NonClient()> platforms_frame);

  // title_bar_kept: the lower edge of the main window's title bar where a start puts it on the present
  // screen (none while the main window is hidden, and for the main window itself): no window is moved up
  // over it to come onto the screen, so that a click on that title bar always brings the main window
  // forward.
  void KeepBelow(std::function<std::optional<int>()> title_bar_kept);
  // Puts the client area where the model places it, kept on the screen; a hidden window is shown there.
  void Place(const QRect& client, const NonClient& nc);
  // Where a start on the present screen puts the client area given the model's place (Place), without
  // moving the window.
  QPoint WhereAStartPutsIt(const QRect& client, const NonClient& nc) const;
  // Notes the frame the window manager drew round the shown window.
  void NoteTheWindowManagersFrame();
  // Before the window is shown: back to the place given while it was hidden, and no move of the window
  // manager's corrected as one of a change of the screen.
  void TakeThePlaceGivenWhileHidden();
  // After the window is shown: placed again once the frame it was expected to get is drawn; one placed to
  // reach past the free area's bottom (below the main window's title bar) is held there while it settles.
  void PlaceAgainInTheFrameDrawn();
  // The screen or its free area changed: the window goes where a start on the screen it has now puts it
  // (start: the model's place in the frame centred on that screen, which Place keeps on the screen), but
  // for one the user dragged to where it still lies wholly on the screen with its frame, which stays (a
  // window the window manager moved of its own accord was not dragged).
  void StandAsAtAStart(const QRect& start, const NonClient& nc);
  // The window moved: a move the window manager makes of a window just shown is undone (see
  // PlaceAgainInTheFrameDrawn), and one it makes in answer to the program's onto its free area is noted
  // as no user's drag (see StandAsAtAStart).
  void Moved();

 private:
  // The client area's place for the model's, kept on the screen (KeptOnScreen).
  QPoint OnTheScreen(const QRect& client, const NonClient& nc);
  // The frame a window is placed with (see OnTheScreen), and whether the window manager told it (else one
  // it is expected to draw).
  struct FrameToPlaceWith {
    QMargins margins;
    bool told = false;
  };
  FrameToPlaceWith FrameToPlaceWithOf(const NonClient& nc) const;
  // Where a client area goes so that its frame lies on its screen's free area (KeptOnScreen), below the
  // main window's title bar.
  QPoint KeptOnItsScreen(const QRect& client, const QMargins& frame) const;
  // Puts the client area there, as the program's place for the window.
  void PlaceClientAt(const QPoint& origin);
  // Moves the client area there: a shown window only where it stands elsewhere
  // (AskToMoveWhereItStandsElsewhere), which the window manager then tells Qt.
  void MoveClientTo(const QPoint& origin);
  // Whether the client area, placed at placed_at_, now stands at a place between that and where the free
  // area holds it (with its frame, or the client area alone): where a window manager that keeps windows
  // on its free area moves it.
  bool OnTheWayOntoTheFreeArea(const QPoint& at) const;

  QWidget& window_;
  std::function<NonClient()> platforms_frame_;
  // Where the client area was placed while the window was hidden, until it is shown there.
  std::optional<QPoint> place_when_shown_;
  // The frame the window manager drew round the window when it was last seen shown.
  std::optional<QMargins> shown_frame_;
  std::function<std::optional<int>()> title_bar_kept_;
  // Until when the window manager's moves still belong to the window's showing, and where it is to stand
  // meanwhile.
  std::chrono::steady_clock::time_point settles_at_;
  QPoint to_stand_at_;
  // Until when the screen's signals belong to the change that began last, and where a window the user had
  // dragged as it began stays.
  std::chrono::steady_clock::time_point change_settles_at_;
  std::optional<QPoint> dragged_to_;
  // The frame at the place last given reaches past the free area's bottom (below the main window's title
  // bar, or taller than the area).
  bool placed_past_the_free_area_ = false;
  // The place the window was last kept on the screen from with a frame it was expected to get, not one
  // the window manager told: it is kept on the screen again with the frame drawn once shown.
  std::optional<QPoint> placed_with_a_frame_expected_;
  // Where the program last put the client area: a window that stands elsewhere was dragged there (or
  // moved by a window manager that said so).
  std::optional<QPoint> placed_at_;
  // When the program last asked the window manager to move the shown window, and where the window manager
  // put it instead in answer, onto its free area (icewm keeps the client area there): no user's place.
  std::chrono::steady_clock::time_point asked_at_;
  std::optional<QPoint> window_manager_put_it_at_;
};

}  // namespace desktop
