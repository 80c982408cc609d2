#pragma once
// Which controls of a window the user sees, and so where the keyboard focus may go, which the model does not
// keep: Tab and Shift+Tab pass over what the user cannot see, and the focus is never handed there unasked,
// when the control that had it can take it no more or when the window is activated.

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "desktop/control_views.h"

class QWidget;

namespace desktop {

// The focus rule of one window: its views in the tab order, on the surface that holds them.
class FocusRule {
 public:
  // others_on_the_screen: the rules of the program's other windows shown on the screen, which may stand in
  // front of this one; null for a window that is never shown, only rendered. control_widgets: the views'
  // widgets, what stands in front of a control and hides it.
  FocusRule(QWidget& window, const QWidget& surface, const std::vector<std::unique_ptr<ControlView>>& views,
            const std::unordered_set<const QWidget*>& control_widgets,
            std::function<std::vector<const FocusRule*>()> others_on_the_screen);

  // The window was activated: it stands in front of those activated before it, where the platform does not
  // tell the stacking order.
  void NoteActivated();
  const ControlView* ViewHolding(const QWidget* widget) const;
  // The views after from in the tab order, round to the one before it (all of them for none).
  std::vector<const ControlView*> TabOrderAfter(const ControlView* from) const;
  // Whether the user sees enough of where the control shows the focus (ControlView::FocusArea) to tell
  // it, on the client area, inside its frames and not under the controls in front of it; on screen,
  // also on the screens' free area and not under the program's windows in front of this one: what the
  // user cannot see, or sees only a sliver of, is never handed the focus.
  bool Seen(const ControlView& view) const;
  // Whether any control of the window could take the keys.
  bool HasAControlForTheKeys() const;
  // A control that takes the focus from Tab now: it takes input and the user sees it.
  bool TabStop(const ControlView& view) const;
  // A tab stop that the window may hand the focus to.
  bool TakesFocusUnasked(const ControlView& view) const;
  // To the next control in the tab order that the window may hand the focus to.
  void PassFocusOn(const ControlView* from);
  void KeepFocusWhereTheWindowMayPassIt();
  // A window manager may activate a window a moment before it raises it (icewm, xfwm4 at times), while
  // the program's other windows still cover its controls and the window keeps the focus itself: for a
  // moment after the activation, the control that had the focus (had), or else the next that the window
  // may hand it to, takes it once the user sees it.
  void HandTheFocusOnOnceRaised(const ControlView* had);
  // Tab (next) or Shift+Tab: whether a tab stop took the focus.
  bool TabToTheNextStop(bool next);

 private:
  // Of an area of the screen (global pixels), what lies on the screens' free area and not under a
  // window of the program that stands in front of this one, frame and all.
  QRegion SeenOnTheScreen(const QRegion& area) const;
  // The most of the screen the window may cover, its frame included.
  QRect FrameAtMost() const;
  // Where this window stands in front of another one of the program's, its frame on the screen; none
  // where it stands behind it.
  std::optional<QRect> FrameInFrontOf(const FocusRule& other) const;

  QWidget& window_;
  const QWidget* surface_;
  const std::vector<std::unique_ptr<ControlView>>& views_;
  const std::unordered_set<const QWidget*>& control_widgets_;
  std::function<std::vector<const FocusRule*>()> others_on_the_screen_;
  bool on_screen_;
  // When the window was last activated (a count over all windows): the later stands in front, where
  // the platform does not tell the stacking order.
  uint64_t activated_ = 0;
};

}  // namespace desktop
