#include "desktop/focus_rule.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <utility>

#include "desktop/x11_window_manager.h"
#include "ui/control.h"

namespace desktop {

namespace {

// The parts of the screens where windows go: without the taskbars and docks the window manager keeps
// there (_NET_WORKAREA on X11), as the program's placement takes them.
QRegion FreeAreaOfTheScreens() {
  QRegion free;
  for (const QScreen* screen : QGuiApplication::screens()) free += screen->availableGeometry();
  return free;
}

// Whether a window is transient for another, directly or through the windows it is transient for.
bool TransientFor(const QWindow* window, const QWindow* owner) {
  for (const QWindow* w = window->transientParent(); w != nullptr; w = w->transientParent())
    if (w == owner) return true;
  return false;
}

// Counts the windows' activations, for the order they were activated in.
uint64_t NextActivation() {
  static uint64_t count = 0;
  return ++count;
}

// How far a frame may reach beyond the window where the platform does not know it yet: wider than any
// window manager's title bar and borders.
constexpr QMargins kFrameReach{64, 64, 64, 64};

// How long after its activation a window manager is given to raise the window, and how often the
// window looks meanwhile whether the user sees a control to hand the focus to.
constexpr std::chrono::milliseconds kRaisedWithin{1000};
constexpr std::chrono::milliseconds kLookForTheRaiseEvery{20};

// Whether the part seen of a focus mark tells it (whole: a mark lost once any of it is hidden). A
// sliver (a few pixels beside a window in front, at the screen's edge) tells nothing: half of the mark
// across and down shows its frame on three sides round half of what it marks, the caption's first or
// last characters or half the tick box, which tells the control.
bool Told(const QRegion& seen, const QRect& mark, bool whole) {
  if (seen.isEmpty()) return false;
  if (whole) return seen == QRegion(mark);
  return std::any_of(seen.begin(), seen.end(), [&mark](const QRect& piece) {
    return 2 * piece.width() >= mark.width() && 2 * piece.height() >= mark.height();
  });
}

}  // namespace

FocusRule::FocusRule(QWidget& window, const QWidget& surface,
                     const std::vector<std::unique_ptr<ControlView>>& views,
                     const std::unordered_set<const QWidget*>& control_widgets,
                     std::function<std::vector<const FocusRule*>()> others_on_the_screen)
    : window_(window),
      surface_(&surface),
      views_(views),
      control_widgets_(control_widgets),
      others_on_the_screen_(std::move(others_on_the_screen)),
      on_screen_(others_on_the_screen_ != nullptr) {}

void FocusRule::NoteActivated() {
  activated_ = NextActivation();
}

bool FocusRule::HasAControlForTheKeys() const {
  return std::any_of(views_.begin(), views_.end(),
                     [](const auto& view) { return (view->Widget()->focusPolicy() & Qt::TabFocus) != 0; });
}

const ControlView* FocusRule::ViewHolding(const QWidget* widget) const {
  for (; widget != nullptr && widget != &window_; widget = widget->parentWidget())
    for (const auto& view : views_)
      if (view->Widget() == widget) return view.get();
  return nullptr;
}

std::vector<const ControlView*> FocusRule::TabOrderAfter(const ControlView* from) const {
  const auto at =
      std::find_if(views_.begin(), views_.end(), [from](const auto& v) { return v.get() == from; });
  const size_t first = at == views_.end() ? 0 : static_cast<size_t>(at - views_.begin()) + 1;
  std::vector<const ControlView*> order;
  for (size_t i = 0; i < views_.size(); ++i)
    if (const ControlView* view = views_[(first + i) % views_.size()].get(); view != from)
      order.push_back(view);
  return order;
}

// The views' widgets in front of a control hide it: those after it among its container's children,
// which Qt keeps in their stacking order, the topmost last.
bool FocusRule::Seen(const ControlView& view) const {
  const ControlView::FocusMarkArea mark = view.FocusArea();
  QRegion seen(mark.area), whole(mark.area);
  for (const QWidget* w = view.Widget(); w != surface_; w = w->parentWidget()) {
    const QWidget* container = w->parentWidget();
    if (container == nullptr) return false;
    seen.translate(w->pos());
    whole.translate(w->pos());
    seen &= container->rect();
    const QObjectList& stack = container->children();
    for (auto above = std::find(stack.begin(), stack.end(), w); above != stack.end() && !seen.isEmpty();) {
      if (++above == stack.end()) break;
      if (const auto* front = qobject_cast<const QWidget*>(*above);
          front != nullptr && !front->isHidden() && control_widgets_.contains(front))
        seen -= front->geometry();
    }
    if (seen.isEmpty() || (mark.whole && seen != whole)) return false;
  }
  if (!on_screen_) return Told(seen, whole.boundingRect(), mark.whole);
  const QPoint origin = surface_->mapToGlobal(QPoint(0, 0));
  return Told(SeenOnTheScreen(seen.translated(origin)), whole.boundingRect().translated(origin), mark.whole);
}

// Only the program's windows that lie over the area, or within a frame's reach of it, are put in their
// stacking order, so that a control clear of the others costs no question to the window system.
QRegion FocusRule::SeenOnTheScreen(const QRegion& area) const {
  QRegion seen = area & FreeAreaOfTheScreens();
  for (const FocusRule* other : others_on_the_screen_()) {
    if (seen.isEmpty()) break;
    if (!seen.intersects(other->FrameAtMost())) continue;
    if (const std::optional<QRect> frame = other->FrameInFrontOf(*this)) seen -= *frame;
  }
  return seen;
}

// The platform's frame, where it knows one; else as far as a window manager's frame could reach, where
// one manages the screen.
QRect FocusRule::FrameAtMost() const {
  const QRect frame = window_.frameGeometry();
  if (frame == window_.geometry() && AWindowManagerManagesTheScreen()) return frame.marginsAdded(kFrameReach);
  return frame;
}

// The window system's stacking order, and the frame it shows, where it tells them (twm keeps no owned
// window in front of its owner, and says nothing of its frame); else a window transient for another
// stands in front of it, as window managers keep it; else the window activated last.
std::optional<QRect> FocusRule::FrameInFrontOf(const FocusRule& other) const {
  const QWindow* mine = window_.windowHandle();
  const QWindow* theirs = other.window_.windowHandle();
  if (mine == nullptr || theirs == nullptr) return std::nullopt;
  if (const std::optional<StackingTold> stacked = StackingOnTheScreen(other.window_, window_))
    return stacked->in_front ? std::nullopt : std::optional<QRect>(stacked->frame);
  const bool in_front = TransientFor(mine, theirs)   ? true
                        : TransientFor(theirs, mine) ? false
                                                     : activated_ > other.activated_;
  return in_front ? std::optional<QRect>(window_.frameGeometry()) : std::nullopt;
}

bool FocusRule::TabStop(const ControlView& view) const {
  return (view.Widget()->focusPolicy() & Qt::TabFocus) != 0 && view.TakesInput() && Seen(view);
}

bool FocusRule::TakesFocusUnasked(const ControlView& view) const {
  return TabStop(view) && view.Model().TakesFocusUnasked();
}

// The window itself holds the focus when no control may, so that no key press acts on a control the
// user did not choose.
void FocusRule::PassFocusOn(const ControlView* from) {
  for (const ControlView* next : TabOrderAfter(from)) {
    if (TakesFocusUnasked(*next)) {
      next->Widget()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  window_.setFocus(Qt::OtherFocusReason);
}

// Qt gives an activated window's focus back to the control that had it, else to the next tab stop
// that it can take (the first, when none had it); a control the window may not hand it to is passed
// over. A window that kept the focus itself, having no control to hand it to, hands it to the first
// that can take it now.
void FocusRule::KeepFocusWhereTheWindowMayPassIt() {
  QWidget* had = window_.focusWidget();
  if (had == &window_) {
    PassFocusOn(nullptr);
    return;
  }
  const ControlView* holder = ViewHolding(had);
  if (had != nullptr && had->isVisible()) {
    if (holder != nullptr && (!holder->Model().TakesFocusUnasked() || !Seen(*holder))) PassFocusOn(holder);
    return;
  }
  for (const ControlView* next : TabOrderAfter(holder)) {
    const QWidget* w = next->Widget();
    if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isEnabled() || !w->isVisibleTo(&window_)) continue;
    if (!TakesFocusUnasked(*next)) PassFocusOn(next);
    return;
  }
}

void FocusRule::HandTheFocusOnOnceRaised(const ControlView* had) {
  const auto until = std::chrono::steady_clock::now() + kRaisedWithin;
  auto* look = new QTimer(&window_);
  look->setInterval(kLookForTheRaiseEvery);
  QObject::connect(look, &QTimer::timeout, &window_, [this, look, had, until] {
    const bool waiting = window_.isActiveWindow() && window_.focusWidget() == &window_ &&
                         std::chrono::steady_clock::now() < until;
    if (waiting) {
      if (had != nullptr && TakesFocusUnasked(*had)) {
        had->Widget()->setFocus(Qt::ActiveWindowFocusReason);
      } else {
        PassFocusOn(had);
      }
    }
    if (!waiting || window_.focusWidget() != &window_) look->deleteLater();
  });
  look->start();
}

// Tab and Shift+Tab go round the tab stops in the window's tab order, passing over what the user
// cannot see; with none, the focus stays where it is.
bool FocusRule::TabToTheNextStop(bool next) {
  std::vector<const ControlView*> order = TabOrderAfter(ViewHolding(window_.focusWidget()));
  if (!next) std::reverse(order.begin(), order.end());
  for (const ControlView* view : order) {
    if (TabStop(*view)) {
      view->Widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace desktop
