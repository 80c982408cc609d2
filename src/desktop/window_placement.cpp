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
  WindowManagersFrame();  // forgets those of a window manager gone
  Drawn().widest = Widest(Drawn().widest, frame);
}

}  // namespace

QPoint KeptOnScreen(const QRect& client, const QMargins& frame, const QRect& available) {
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
  if (outer.top() + dy < available.top()) dy = available.top() - outer.top();
  return client.topLeft() + QPoint(dx, dy);
}

WindowPlacement::WindowPlacement(QWidget& window, std::function<NonClient()> platforms_frame)
    : window_(window), platforms_frame_(std::move(platforms_frame)) {}

void WindowPlacement::Place(const QRect& client, const NonClient& nc) {
  PlaceClientAt(OnTheScreen(client, nc));
}

void WindowPlacement::PlaceClientAt(const QPoint& origin) {
  window_.setGeometry(QRect(origin, window_.size()));
  if (!window_.isVisible()) place_when_shown_ = origin;
  placed_at_ = origin;
}

void WindowPlacement::NoteTheWindowManagersFrame() {
  if (!window_.isVisible()) return;
  const QRect outer = window_.frameGeometry(), inner = window_.geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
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
  return KeptOnItsScreen(client, frame.margins);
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

QPoint WindowPlacement::KeptOnItsScreen(const QRect& client, const QMargins& frame) {
  QScreen* screen = QGuiApplication::screenAt(client.marginsAdded(frame).center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return client.topLeft();
  return KeptOnScreen(client, frame, screen->availableGeometry());
}

// A window manager that answers the frame-size request of a window not yet shown may move the unmapped
// window (openbox and icewm move it to the screen's corner), which would keep that place when shown
// later: it is put back where it was placed. A window shown before stays where it was when hidden, as
// the user may have dragged it there.
void WindowPlacement::TakeThePlaceGivenWhileHidden() {
  // A window shown anew stood on no screen that changed: the moves that follow are the window manager
  // framing it (openbox's frame starts at the screen's corner), none to correct.
  screen_settles_at_ = {};
  if (!place_when_shown_) return;
  if (window_.geometry().topLeft() != *place_when_shown_)
    window_.setGeometry(QRect(*place_when_shown_, window_.size()));
  place_when_shown_.reset();
}

// A window manager may move windows of its own accord when the screen changes, after the program has
// placed them (icewm puts a window wider than the screen with its client area at the edge, its frame
// off it): a move it makes within a moment of the change is corrected.
void WindowPlacement::StandAsAtAStart(const QRect& start, const NonClient& nc) {
  screen_settles_at_ = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // A hidden window's place is the one it is to be shown at.
  const QRect client(place_when_shown_.value_or(window_.geometry().topLeft()), window_.size());
  if (placed_at_ && client.topLeft() != *placed_at_ &&
      KeptOnItsScreen(client, FrameToPlaceWithOf(nc).margins) == client.topLeft())
    return;
  Place(start, nc);
}

void WindowPlacement::BringOntoTheScreen() {
  // A hidden window's place is the one it is to be shown at.
  const QRect client(place_when_shown_.value_or(window_.geometry().topLeft()), window_.size());
  const QPoint origin = OnTheScreen(client, platforms_frame_());
  if (!window_.isVisible()) place_when_shown_ = origin;
  if (origin != client.topLeft()) PlaceClientAt(origin);
}

// A window manager that says nothing of the frame it draws (twm: no check window) shows it only once the
// window is in it. A window placed with the frame it was expected to get is kept on the screen again,
// from the same place, with the frame drawn, as soon as the window is in it.
void WindowPlacement::PlaceAgainInTheFrameDrawn() {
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

void WindowPlacement::Moved() {
  if (window_.isVisible() && std::chrono::steady_clock::now() < screen_settles_at_) BringOntoTheScreen();
}

}  // namespace desktop
