#pragma once
// One top-level window per loaded ui::Form: its menu bar, a surface that paints the window's background
// and drawing, one view per control, and its timers. Sizes follow the platform: the model's size is the
// outer size, and the client area is what remains inside the platform's border, caption and menu bar.

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "desktop/control_views.h"
#include "desktop/focus_rule.h"
#include "desktop/window_placement.h"
#include "ui/form.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace ui {
class Menu;
class Tickable;
}  // namespace ui

namespace desktop {

class FormWindow : public QWidget, private Dispatcher {
 public:
  // on_screen: shown and hidden with the model and its timers running; off screen the window is only
  // rendered (the script driver's pictures).
  FormWindow(ui::Form& form, Dispatcher& dispatcher, bool on_screen);
  ~FormWindow() override;

  // The model's window, or null once it has been unloaded.
  ui::Form* Model() const { return form_; }
  // Brings the window, its menus, controls and timers up to date with what changed in the model since
  // the last sync: nothing when nothing changed, and of the controls only those that changed.
  void Sync();
  // The window of the model window's owner, which this one stays in front of (null: none).
  void SetOwnerWindow(QWidget* owner);
  // The model's window is leaving: stop the timers and never touch the model again.
  void Detach();
  // The screen or its free area changed, and with it the place of the frame the windows stand in, by
  // frame_shift (twips): the window goes where a start on the screen it has now would put it
  // (WindowPlacement::StandAsAtAStart), but for one the user dragged to where it still fits.
  void StandAsAtAStart(const QPointF& frame_shift);
  // No window is moved up over the main window's title bar to come onto the screen
  // (WindowPlacement::KeepBelow): main is the main window, this one's placement asks it where its title bar
  // ends.
  void KeepBelowTheTitleBarOf(FormWindow* main);
  // The lower edge of the window's title bar (its client area's top) where a start on the present screen
  // puts it; none while it is not shown.
  std::optional<int> TitleBarsLowerEdge() const;
  // The whole window as the platform draws it: border, caption bar, menu bar and client area, at the
  // window's size.
  QImage Render();
  // The client area below the menu bar, where controls sit.
  QWidget* Surface() const { return surface_; }
  // The widget that shows a control (null for menus and timers).
  QWidget* WidgetOf(const ui::Control& control) const;
  QMenuBar* MenuBar() const { return menu_bar_; }
  // The action for a menu entry (for tests).
  QAction* ActionOf(const ui::Menu& menu) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct MenuEntry {
    ui::Menu* model;
    QAction* action;
    QMenu* menu;  // null for an entry without items
  };
  struct TimerEntry {
    ui::Tickable* model;
    QTimer* timer;
  };
  // The views', menus' and timers' input goes through here, so that nothing reaches a model window that
  // has gone.
  void Dispatch(const std::function<void()>& action) override;
  void BuildMenus();
  void BuildControls();
  void SyncFrame();
  // The client area's place that the model gives, in the frame as it stands on the present screen.
  QRect PlaceInTheFrame(const QSize& client, const NonClient& nc) const;
  void SyncOwner();
  void SyncMenus();
  void SyncTimers();
  void SyncVisibility();
  // The view of a control of the window; null for none.
  const ControlView* ViewOf(const ui::Control& control) const;
  // The focus rules of the program's other windows shown on the screen (FocusRule).
  std::vector<const FocusRule*> OthersOnTheScreen() const;
  // A control that holds the focus but takes no input or is out of sight passes it on.
  void PassOnTheFocusOfAControlOutOfSight(const QWidget* had);
  // Shows and raises a window without a control for the keys without activating it: it asks for no
  // input while it is mapped, and gives the activation back to the window that had it where the
  // platform activated it anyway, for a moment after it is shown.
  void ShowWithoutTakingTheKeys();

  ui::Form* form_;
  Dispatcher& dispatcher_;
  bool on_screen_;
  QMenuBar* menu_bar_ = nullptr;
  QWidget* surface_ = nullptr;
  std::vector<std::unique_ptr<ControlView>> views_;
  // The views' widgets: what stands in front of a control and hides it.
  std::unordered_set<const QWidget*> control_widgets_;
  // The keyboard focus, which the model does not keep: where it goes when the control that had it can
  // take it no more, and when the window is activated.
  FocusRule focus_;
  WindowPlacement placement_;
  std::vector<MenuEntry> menus_;
  std::vector<TimerEntry> timers_;
  double placed_left_ = -1e300, placed_top_ = -1e300;
  // What the model's place is moved by (twips) since the window was loaded, as the frame the windows
  // stand in was centred again on a changed screen.
  QPointF start_shift_;
  // The title bar's flags last given to Qt (the border style's, the control box's and, on screen,
  // the owner's and the close's), and those the design gives it, which Render draws.
  Qt::WindowFlags title_bar_flags_;
  Qt::WindowFlags designed_flags_;
  QPointer<QWidget> owner_window_;
  const ui::Control* focused_ = nullptr;
  // The window that had the keys when this one, which has no control for them, was shown, and when.
  QPointer<QWidget> keys_go_back_to_;
  std::chrono::steady_clock::time_point shown_at_;
  // The window's change stamp at the last sync (Form::LastChange); nothing synced yet while !synced_.
  bool synced_ = false;
  uint64_t synced_stamp_ = 0;
  // The user acted on the window (a view, a menu, a timer) since the last sync.
  bool user_acted_ = false;
};

}  // namespace desktop
