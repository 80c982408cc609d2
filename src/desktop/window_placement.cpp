#include "desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "desktop/x11_window_manager.h"

namespace desktop {

namespace {

// How long a window manager that does not say what frame it draws is given to draw one round a window
// shown, and how often the window is looked at meanwhile.
constexpr std::chrono::milliseconds kFrameDrawnWithin{2000};
constexpr std::chrono::milliseconds kLookForTheFrameEvery{10};
// How long the window manager's own moves belong to a window's showing, and the screen's signals to one
// change of the screen.
constexpr std::chrono::milliseconds kSettlesWithin{2000};

// The widest frame on each side that the window manager has drawn round a window of the program, for
// where it does not say which it draws round a window; its title bar may be taller than the platform's.
// It is kept with the window manager that drew it: those another window manager drew, before this one
// took the screen, are forgotten. Which one manages the screen takes the X server three round trips to
// tell, so it is asked only where the frame is used or a frame drawn would change it.
struct DrawnFrames {
  QMargins widest;
  WindowManagerSeen drawn_by;
};

DrawnFrames& Drawn() {
  static DrawnFrames drawn;
  return drawn;
}

QMargins WindowManagersFrame() {
  DrawnFrames& drawn = Drawn();
  // None kept, none to forget: no need to ask (no window manager runs, or it has framed nothing yet).
  if (drawn.widest.isNull()) return {};
  if (WindowManagerSeen now = TheWindowManagerNow(); now != drawn.drawn_by) drawn = {{}, std::move(now)};
  return drawn.widest;
}

QMargins Widest(const QMargins& a, const QMargins& b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

void NoteTheFrameDrawn(const QMargins& frame) {
  // One the same as the widest changes nothing, whichever window manager drew it.
  if (frame.isNull() || frame == Drawn().widest) return;
  if (Drawn().widest.isNull())
    Drawn().drawn_by = TheWindowManagerNow();  // the first drawn
  else
    WindowManagersFrame();  // forgets those of a window manager gone
  Drawn().widest = Widest(Drawn().widest, frame);
}

// The frame Qt knows round the window.
QMargins FrameRound(const QWidget& window) {
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

QPoint KeptOnScreen(const QRect& client, const QMargins& frame, const QRect& available,
                    const std::optional<LineKept>& kept) {
  const QRect outer = client.marginsAdded(frame);
  int dx = 0, dy = 0;
  // The right edge comes in; the left edge wins for a frame wider than the area.
  if (outer.right() > available.right()) dx = available.right() - outer.right();
  if (outer.left() + dx < available.left()) dx = available.left() - outer.left();
  // The bottom edge comes in for a frame that fits; a taller one keeps its title bar, which lies
  // between the frame's top and the client area's, on the area.
  if (outer.height() <= available.height() && outer.bottom() > available.bottom()) {
    dy = available.bottom() - outer.bottom();
  } else if (client.top() > available.bottom() + 1) {
    dy = available.bottom() + 1 - client.top();
  }
  // Moving up, the frame stops at the line where the screen below it holds the frame, its own title bar
  // still on the area.
  if (kept && dy < 0 && outer.top() + dy < kept->line && outer.height() <= kept->bottom + 1 - kept->line) {
    dy = std::min(0, kept->line - outer.top());
    dy = std::min(dy, available.bottom() + 1 - client.top());
  }
  if (outer.top() + dy < available.top()) dy = available.top() - outer.top();
  return client.topLeft() + QPoint(dx, dy);
}

WindowPlacement::WindowPlacement(QWidget& window, std::function<NonClient()> platforms_frame)
    : window_(window), platforms_frame_(std::move(platforms_frame)) {}

void WindowPlacement::KeepBelow(std::function<std::optional<int>()> title_bar_kept) {
  title_bar_kept_ = std::move(title_bar_kept);
}

void WindowPlacement::Place(const QRect& client, const NonClient& nc) {
  PlaceClientAt(OnTheScreen(client, nc));
}

QPoint WindowPlacement::WhereAStartPutsIt(const QRect& client, const NonClient& nc) const {
  return KeptOnItsScreen(client, FrameToPlaceWithOf(nc).margins);
}

void WindowPlacement::PlaceClientAt(const QPoint& origin) {
  MoveClientTo(origin);
  if (!window_.isVisible()) place_when_shown_ = origin;
  placed_at_ = origin;
  window_manager_put_it_at_.reset();
  to_stand_at_ = origin;
}

// Qt names both coordinates in every move it asks for: a window that a window manager put at the screen's
// corner without telling (icewm, at a change of the screen) would be asked for its left edge again, where
// icewm holds the client area of a window wider than the screen to the screen's edge, its frame's border
// off the screen.
void WindowPlacement::MoveClientTo(const QPoint& origin) {
  if (window_.isVisible() && AskToMoveWhereItStandsElsewhere(window_, origin))
    asked_at_ = std::chrono::steady_clock::now();
  else
    window_.setGeometry(QRect(origin, window_.size()));
}

bool WindowPlacement::OnTheWayOntoTheFreeArea(const QPoint& at) const {
  if (!placed_at_) return false;
  const QRect placed(*placed_at_, window_.size());
  const QScreen* screen = QGuiApplication::screenAt(placed.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QPoint framed = KeptOnScreen(placed, FrameRound(window_), screen->availableGeometry());
  const QPoint bare = KeptOnScreen(placed, {}, screen->availableGeometry());
  const auto between = [](int v, int a, int b, int c) {
    return std::min({a, b, c}) <= v && v <= std::max({a, b, c});
  };
  return between(at.x(), placed.x(), framed.x(), bare.x()) &&
         between(at.y(), placed.y(), framed.y(), bare.y());
}

void WindowPlacement::NoteTheWindowManagersFrame() {
  if (!window_.isVisible()) return;
  const QMargins frame = FrameRound(window_);
  NoteTheFrameDrawn(frame);
  if (!frame.isNull()) shown_frame_ = frame;
}

// A screen smaller than the window frame would put part of the window off it; the window goes where the
// user sees it whole where it can. Its frame is the one the window manager says it draws round it, or
// the one the X server shows round it; where neither tells (a window not yet shown under twm), the
// widest the window manager has drawn round the program's windows, or the platform's before it has
// drawn any.
QPoint WindowPlacement::OnTheScreen(const QRect& client, const NonClient& nc) {
  const FrameToPlaceWith frame = FrameToPlaceWithOf(nc);
  placed_with_a_frame_expected_ = frame.told ? std::nullopt : std::optional<QPoint>(client.topLeft());
  const QPoint origin = KeptOnItsScreen(client, frame.margins);
  const QScreen* screen = QGuiApplication::screenAt(QRect(origin, client.size()).center());
  placed_past_the_free_area_ =
      screen != nullptr && QRect(origin, client.size()).marginsAdded(frame.margins).bottom() >
                               screen->availableGeometry().bottom();
  return origin;
}

WindowPlacement::FrameToPlaceWith WindowPlacement::FrameToPlaceWithOf(const NonClient& nc) const {
  // A hidden window that was shown before gets the frame it had, which a window manager need not say
  // of a window it no longer manages.
  const std::optional<QMargins> had = window_.isVisible() ? std::nullopt : shown_frame_;
  const std::optional<QMargins> told = had ? had : WindowManagersFrameOf(window_);
  if (told) return {*told, true};
  const QMargins platforms(nc.border, nc.border + nc.caption, nc.border, nc.border);
  const QMargins drawn = WindowManagersFrame();
  return {drawn.isNull() ? platforms : drawn, false};
}

QPoint WindowPlacement::KeptOnItsScreen(const QRect& client, const QMargins& frame) const {
  QScreen* screen = QGuiApplication::screenAt(client.marginsAdded(frame).center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return client.topLeft();
  const QPoint kept_on_the_area = KeptOnScreen(client, frame, screen->availableGeometry());
  // The main window's title bar stops only a frame moved up; where it lies is asked of the main window
  // only then, as it takes the window manager's word on its frame.
  if (kept_on_the_area.y() >= client.y() || !title_bar_kept_) return kept_on_the_area;
  const std::optional<int> line = title_bar_kept_();
  if (!line) return kept_on_the_area;
  return KeptOnScreen(client, frame, screen->availableGeometry(),
                      LineKept{*line, screen->geometry().bottom()});
}

// A window manager that answers the frame-size request of a window not yet shown may move the unmapped
// window (openbox and icewm move it to the screen's corner), which would keep that place when shown
// later: it is put back where it was placed. A window shown before stays where it was when hidden, as
// the user may have dragged it there.
void WindowPlacement::TakeThePlaceGivenWhileHidden() {
  if (!place_when_shown_) return;
  if (window_.geometry().topLeft() != *place_when_shown_)
    window_.setGeometry(QRect(*place_when_shown_, window_.size()));
  place_when_shown_.reset();
}

// A window manager may move windows of its own accord when the screen changes, telling nothing (icewm puts
// every window at the screen's corner): the frontend waits for it first (WaitForTheWindowManagersWord), and
// the window is asked to move only where it then stands elsewhere (MoveClientTo). Whether the user dragged
// the window is told from the place Qt was last told as the change begins, which a silent move leaves as it
// was; the screen's signals of one change (its size, then its free area) come one after another, and the
// window manager's moves in between, which it tells when asked, are no user's; nor is one it made in answer
// to the program's, onto its free area (Moved).
void WindowPlacement::StandAsAtAStart(const QRect& start, const NonClient& nc) {
  const auto now = std::chrono::steady_clock::now();
  if (now >= change_settles_at_) {
    // A hidden window's place is the one it is to be shown at.
    const QRect client(place_when_shown_.value_or(window_.geometry().topLeft()), window_.size());
    dragged_to_.reset();
    if (placed_at_ && client.topLeft() != *placed_at_ && client.topLeft() != window_manager_put_it_at_ &&
        KeptOnItsScreen(client, FrameToPlaceWithOf(nc).margins) == client.topLeft())
      dragged_to_ = client.topLeft();
  }
  change_settles_at_ = now + kSettlesWithin;
  if (dragged_to_) {
    MoveClientTo(*dragged_to_);
    return;
  }
  Place(start, nc);
}

// A window manager that says nothing of the frame it draws (twm: no check window) shows it only once the
// window is in it. A window placed with the frame it was expected to get is kept on the screen again,
// from the same place, with the frame drawn, as soon as the window is in it.
void WindowPlacement::PlaceAgainInTheFrameDrawn() {
  // A window manager may pull a window that reaches past the free area's bottom (below the main window's
  // title bar, or taller than the area) onto it as it maps it (xfwm4): back it goes.
  if (placed_past_the_free_area_ && placed_at_) {
    settles_at_ = std::chrono::steady_clock::now() + kSettlesWithin;
    to_stand_at_ = *placed_at_;
  }
  if (!placed_with_a_frame_expected_ || !AWindowManagerManagesWithoutSaying(window_)) return;
  const auto until = std::chrono::steady_clock::now() + kFrameDrawnWithin;
  auto* look = new QTimer(&window_);
  look->setInterval(kLookForTheFrameEvery);
  QObject::connect(look, &QTimer::timeout, &window_, [this, look, until] {
    const std::optional<QMargins> drawn = window_.isVisible() ? FrameDrawnRound(window_) : std::nullopt;
    if (drawn && placed_with_a_frame_expected_) {
      NoteTheFrameDrawn(*drawn);
      const QPoint origin =
          OnTheScreen(QRect(*placed_with_a_frame_expected_, window_.size()), platforms_frame_());
      if (origin != window_.geometry().topLeft()) PlaceClientAt(origin);
    }
    if (drawn || !window_.isVisible() || std::chrono::steady_clock::now() > until) look->deleteLater();
  });
  look->start();
}

// A window manager that keeps windows on its free area may move one the program placed past it (below the
// main window's title bar, under a panel) onto it in answer (icewm, the client area alone): the place it
// moved it to is its own, not the user's, whom a move of that kind, only just after the program's, would
// hardly make. Its moves of a window just shown are undone.
void WindowPlacement::Moved() {
  if (!window_.isVisible()) return;
  const auto now = std::chrono::steady_clock::now();
  const QPoint at = window_.geometry().topLeft();
  if (now < settles_at_ && at != to_stand_at_) {
    MoveClientTo(to_stand_at_);
    return;
  }
  if (now < asked_at_ + kSettlesWithin && at != placed_at_ && OnTheWayOntoTheFreeArea(at))
    window_manager_put_it_at_ = at;
}

}  // namespace desktop
