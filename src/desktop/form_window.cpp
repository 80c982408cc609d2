#include "desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>

#include "desktop/drawing_image.h"
#include "desktop/painting.h"
#include "desktop/window_frame.h"
#include "desktop/x11_window_manager.h"
#include "ui/capabilities.h"
#include "ui/controls.h"

namespace desktop {

namespace {

// How long a window shown without a control for the keys gives the activation back, should the
// platform or the window manager activate it after all.
constexpr std::chrono::milliseconds kKeysGoBackWithin{1000};

// The platform's menu bar is 19 pixels high; Qt's items are taller than that with the CJK font's line
// height, and items that do not fit would be folded away.
class CompactMenuBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_MenuBarVMargin || metric == PM_MenuBarPanelWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem) s.setHeight(std::min(s.height(), kMenuBar));
    return s;
  }
};

// The window's client area: its back colour and what was drawn on it, as one image made when the
// window changes (a background of thousands of lines is drawn once, not on every paint).
class FormSurface : public QWidget {
 public:
  FormSurface(ui::Form& form, QWidget* parent) : QWidget(parent), form_(&form) {}
  void Detach() { form_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (form_ == nullptr) return;
    if (!drawn_ || drawn_change_ != form_->LastOwnChange() || image_.size() != size()) {
      image_ = DrawingImage(form_->Drawing().Ops(), form_->Drawing().ScaleMode(), form_->Font(),
                            ToQColor(form_->BackColor()), size());
      drawn_ = true;
      drawn_change_ = form_->LastOwnChange();
    }
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }

 private:
  ui::Form* form_;
  QImage image_;
  // The window's change stamp the image was drawn at.
  bool drawn_ = false;
  uint64_t drawn_change_ = 0;
};

}  // namespace

FormWindow::FormWindow(ui::Form& form, Dispatcher& dispatcher, bool on_screen)
    : QWidget(nullptr, on_screen ? SystemFlagsOf(form) : DesignedFlagsOf(form)),
      form_(&form),
      dispatcher_(dispatcher),
      on_screen_(on_screen),
      surface_(new FormSurface(form, this)),
      focus_(*this, *surface_, views_, control_widgets_,
             on_screen
                 ? std::function<std::vector<const FocusRule*>()>([this] { return OthersOnTheScreen(); })
                 : nullptr),
      placement_(*this, [this] { return NonClientOf(*form_); }),
      title_bar_flags_(windowFlags()),
      designed_flags_(DesignedFlagsOf(form)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildMenus();
  BuildControls();
}

FormWindow::~FormWindow() {
  // Widgets going away may still signal (focus moving on); nothing may reach the model then.
  form_ = nullptr;
  views_.clear();
}

void FormWindow::Dispatch(const std::function<void()>& action) {
  if (form_ == nullptr) return;
  user_acted_ = true;
  dispatcher_.Dispatch(action);
}

void FormWindow::BuildMenus() {
  std::vector<ui::Menu*> bar = form_->MenuBar();
  if (bar.empty()) return;
  menu_bar_ = new QMenuBar(this);
  menu_bar_->setNativeMenuBar(false);
  auto* style = new CompactMenuBarStyle(QStyleFactory::create(QStringLiteral("Windows")));
  style->setParent(menu_bar_);
  menu_bar_->setStyle(style);
  std::function<void(ui::Menu*, QWidget*)> add = [&](ui::Menu* m, QWidget* container) {
    if (!m->Items().empty()) {
      auto* menu = new QMenu(container);
      container->addAction(menu->menuAction());
      menus_.push_back({m, menu->menuAction(), menu});
      // Opening a menu is its click, as on the platform.
      connect(menu, &QMenu::aboutToShow, this, [this, m] { Dispatch([m] { m->UserClick(); }); });
      for (ui::Menu* item : m->Items()) add(item, menu);
    } else {
      auto* action = new QAction(container);
      container->addAction(action);
      menus_.push_back({m, action, nullptr});
      connect(action, &QAction::triggered, this, [this, m] { Dispatch([m] { m->UserClick(); }); });
    }
  };
  for (ui::Menu* m : bar) add(m, menu_bar_);
}

void FormWindow::BuildControls() {
  // Frames are declared before what they hold, so a container's widget always exists already.
  auto parent_of = [this](const ui::Control& c) -> QWidget* {
    if (c.Container() == nullptr) return surface_;
    QWidget* frame = WidgetOf(*c.Container());
    return frame != nullptr ? frame : surface_;
  };
  for (ui::Control* c : form_->Controls()) {
    if (ui::Tickable* model = c->AsTickable()) {
      if (!on_screen_) continue;
      auto* timer = new QTimer(this);
      connect(timer, &QTimer::timeout, this, [this, model] { Dispatch([model] { model->Tick(); }); });
      timers_.push_back({model, timer});
      continue;
    }
    std::unique_ptr<ControlView> view = MakeControlView(*c, parent_of(*c), *this);
    if (view) {
      control_widgets_.insert(view->Widget());
      views_.push_back(std::move(view));
    }
  }
  // Labels, shapes and lines lie on their container's surface, beneath every other control.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if ((*it)->Lightweight()) (*it)->Widget()->lower();
}

const ControlView* FormWindow::ViewOf(const ui::Control& control) const {
  for (const auto& view : views_)
    if (&view->Model() == &control) return view.get();
  return nullptr;
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
  const ControlView* view = ViewOf(control);
  return view != nullptr ? view->Widget() : nullptr;
}

QAction* FormWindow::ActionOf(const ui::Menu& menu) const {
  for (const MenuEntry& entry : menus_)
    if (entry.model == &menu) return entry.action;
  return nullptr;
}

void FormWindow::Detach() {
  form_ = nullptr;
  for (TimerEntry& t : timers_) t.timer->stop();
  timers_.clear();
  static_cast<FormSurface*>(surface_)->Detach();
  // The control widgets still point at the model; hidden, they paint no more.
  surface_->hide();
}

void FormWindow::Sync() {
  if (form_ == nullptr) return;
  if (synced_ && !user_acted_ && form_->LastChange() == synced_stamp_) return;
  // Everything on the first sync; afterwards what changed after the stamp of the last one.
  const bool everything = !synced_;
  const uint64_t since = synced_stamp_;
  synced_ = true;
  synced_stamp_ = form_->LastChange();
  user_acted_ = false;
  const QPointer<QWidget> had_focus = focusWidget();
  SyncFrame();
  SyncMenus();
  for (const auto& view : views_)
    if (everything || view->Stale(since)) view->Sync();
  SyncTimers();
  if (everything || form_->LastOwnChange() > since) surface_->update();
  SyncVisibility();
  // A control that disabled, hid or moved itself in its own click has lost the focus to whatever Qt
  // found enabled while the views were brought up one by one; it goes on once all of them are. So does
  // the focus of a control that went out of sight, under another or off the client area.
  PassOnTheFocusOfAControlOutOfSight(had_focus);
  // The focus the program puts on a control the user cannot see (a text box below the window's edge
  // that takes the keys out of the way) goes on to the next control the user sees that the window may
  // hand it to, so that a control shows it; to the window itself, where keys act on nothing, where
  // there is none.
  const ui::Control* active = form_->ActiveControl();
  if (active != focused_) {
    focused_ = active;
    if (const ControlView* view = active != nullptr ? ViewOf(*active) : nullptr) {
      if (focus_.Seen(*view)) {
        view->Widget()->setFocus(Qt::OtherFocusReason);
      } else {
        focus_.PassFocusOn(view);
      }
    }
  }
}

void FormWindow::SyncFrame() {
  // New title bar flags hide the window; SyncVisibility shows it again.
  designed_flags_ = DesignedFlagsOf(*form_);
  if (const Qt::WindowFlags flags = on_screen_ ? SystemFlagsOf(*form_) : designed_flags_;
      flags != title_bar_flags_) {
    title_bar_flags_ = flags;
    // Qt keeps the place of a window given new flags as its frame's place: where the window manager does
    // not say which frame it draws (twm), the frame's corner would go where the client area was placed.
    // The client area's place is given again.
    const QRect client = geometry();
    const bool placed = testAttribute(Qt::WA_Moved);
    setWindowFlags(flags | Qt::Window);
    if (placed) setGeometry(client);
  }
  SyncOwner();
  QString caption = ToQString(form_->Caption());
  if (windowTitle() != caption) setWindowTitle(caption);
  NonClient nc = NonClientOf(*form_);
  int outer_width = TwipsToPixels(form_->Width()), outer_height = TwipsToPixels(form_->Height());
  QSize client(std::max(1, outer_width - 2 * nc.border),
               std::max(1, outer_height - 2 * nc.border - nc.caption));
  if (size() != client || minimumSize() != client || maximumSize() != client) setFixedSize(client);
  // The client area goes where the platform puts it, inside its border and caption bar, whatever frame
  // the window manager draws around it. It is placed when the model moves the window, so that a window
  // the user dragged stays there.
  if (form_->Left() != placed_left_ || form_->Top() != placed_top_) {
    placed_left_ = form_->Left();
    placed_top_ = form_->Top();
    const QRect placed = PlaceInTheFrame(client, nc);
    if (on_screen_) {
      placement_.Place(placed, nc);
    } else {
      setGeometry(placed);
    }
  }
  if (on_screen_) placement_.NoteTheWindowManagersFrame();
  if (menu_bar_ != nullptr) {
    QRect bar(0, 0, client.width(), nc.menu);
    if (menu_bar_->geometry() != bar) menu_bar_->setGeometry(bar);
    if (menu_bar_->isHidden() == (nc.menu > 0)) menu_bar_->setVisible(nc.menu > 0);
  }
  QRect area(0, nc.menu, client.width(), std::max(0, client.height() - nc.menu));
  if (surface_->geometry() != area) surface_->setGeometry(area);
  if (testAttribute(Qt::WA_Disabled) == form_->Enabled()) setEnabled(form_->Enabled());
  QFont font = MapFont(form_->Font());
  if (menu_bar_ != nullptr && menu_bar_->font() != font) menu_bar_->setFont(font);
}

// The model's place is made for the screen the window was loaded on; start_shift_ moves it with the frame
// the windows stand in, centred on the screen the program has now (shell::MainFrameOrigin).
QRect FormWindow::PlaceInTheFrame(const QSize& client, const NonClient& nc) const {
  return {QPoint(TwipsToPixels(form_->Left() + start_shift_.x()) + nc.border,
                 TwipsToPixels(form_->Top() + start_shift_.y()) + nc.border + nc.caption),
          client};
}

void FormWindow::StandAsAtAStart(const QPointF& frame_shift) {
  if (!on_screen_ || form_ == nullptr) return;
  start_shift_ += frame_shift;
  const NonClient nc = NonClientOf(*form_);
  placement_.StandAsAtAStart(PlaceInTheFrame(size(), nc), nc);
}

void FormWindow::KeepBelowTheTitleBarOf(FormWindow* main) {
  placement_.KeepBelow([main = QPointer<FormWindow>(main)]() -> std::optional<int> {
    return main != nullptr ? main->TitleBarsLowerEdge() : std::nullopt;
  });
}

std::optional<int> FormWindow::TitleBarsLowerEdge() const {
  if (!on_screen_ || form_ == nullptr || !isVisible()) return std::nullopt;
  const NonClient nc = NonClientOf(*form_);
  return placement_.WhereAStartPutsIt(PlaceInTheFrame(size(), nc), nc).y();
}

void FormWindow::SetOwnerWindow(QWidget* owner) {
  owner_window_ = owner;
}

// The owner is named before the window is first shown: X11 tells the window manager at the mapping.
void FormWindow::SyncOwner() {
  if (!on_screen_ || owner_window_ == nullptr || owner_window_ == this) return;
  winId();
  owner_window_->winId();
  if (windowHandle()->transientParent() != owner_window_->windowHandle())
    windowHandle()->setTransientParent(owner_window_->windowHandle());
}

void FormWindow::SyncMenus() {
  for (MenuEntry& entry : menus_) {
    const ui::Menu& m = *entry.model;
    QAction* a = entry.action;
    QString text = ToQString(m.Caption());
    if (a->isSeparator() != m.IsSeparator()) a->setSeparator(m.IsSeparator());
    if (a->text() != text) a->setText(text);
    if (a->isEnabled() != m.Enabled()) a->setEnabled(m.Enabled());
    if (a->isVisible() != m.Visible()) a->setVisible(m.Visible());
    if (a->isCheckable() != m.Checked()) a->setCheckable(m.Checked());
    if (a->isChecked() != m.Checked()) a->setChecked(m.Checked());
    QKeySequence keys =
        QKeySequence::fromString(QString::fromStdString(m.Shortcut()), QKeySequence::PortableText);
    if (a->shortcut() != keys) a->setShortcut(keys);
  }
}

void FormWindow::SyncTimers() {
  for (TimerEntry& t : timers_) {
    bool running = t.model->Running();
    if (running && (!t.timer->isActive() || t.timer->interval() != t.model->Interval())) {
      t.timer->start(t.model->Interval());
    } else if (!running && t.timer->isActive()) {
      t.timer->stop();
    }
  }
}

void FormWindow::SyncVisibility() {
  if (!on_screen_) return;
  bool wanted = form_->Visible() && form_->Loaded();
  if (wanted && !isVisible()) {
    if (form_->Owner() != nullptr) AskForNoTaskbarButton(*this);
    placement_.TakeThePlaceGivenWhileHidden();
    if (focus_.HasAControlForTheKeys()) {
      setAttribute(Qt::WA_ShowWithoutActivating, false);
      show();
      raise();
      activateWindow();
    } else {
      ShowWithoutTakingTheKeys();
    }
    placement_.PlaceAgainInTheFrameDrawn();
    // The owner's focus may lie under this window now.
    if (auto* owner = dynamic_cast<FormWindow*>(owner_window_.data()); owner != nullptr && owner != this)
      owner->PassOnTheFocusOfAControlOutOfSight(owner->focusWidget());
  } else if (!wanted && isVisible()) {
    hide();
  }
}

// A window with nothing for the keys (the graph window) would take them from the window whose switch
// showed it, where nothing could act on them; it is raised but not activated, and asks the window
// manager for no input while it maps it (icewm gives an owned window the focus on its mapping whatever
// it is told). Where the platform activates it all the same, the activation goes back. A moment later
// it takes input again, so that a click raises and activates it (icewm raises no window that takes
// none).
void FormWindow::ShowWithoutTakingTheKeys() {
  keys_go_back_to_ = QApplication::activeWindow();
  if (keys_go_back_to_ == this) keys_go_back_to_ = nullptr;
  shown_at_ = std::chrono::steady_clock::now();
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
  auto ask_for_input = [this](Qt::WindowFlags asked) {
    overrideWindowFlags(asked);
    if (QWindow* window = windowHandle()) window->setFlags(asked);
  };
  ask_for_input(flags | Qt::WindowDoesNotAcceptFocus);
  QTimer::singleShot(kKeysGoBackWithin, this, [this, flags, ask_for_input] {
    if (windowFlags() == (flags | Qt::WindowDoesNotAcceptFocus)) ask_for_input(flags);
  });
  show();
  raise();
  if (keys_go_back_to_ != nullptr && QApplication::activeWindow() == this) {
    keys_go_back_to_->activateWindow();
    keys_go_back_to_ = nullptr;
  }
}

void FormWindow::PassOnTheFocusOfAControlOutOfSight(const QWidget* had_focus) {
  if (const ControlView* had = focus_.ViewHolding(had_focus); had != nullptr && form_ != nullptr &&
                                                              form_->Visible() && form_->Enabled() &&
                                                              (!had->TakesInput() || !focus_.Seen(*had))) {
    focus_.PassFocusOn(had);
  }
}

std::vector<const FocusRule*> FormWindow::OthersOnTheScreen() const {
  std::vector<const FocusRule*> others;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const auto* other = dynamic_cast<const FormWindow*>(widget);
    if (other == nullptr || other == this || !other->on_screen_ || !other->isVisible() ||
        other->isMinimized())
      continue;
    others.push_back(&other->focus_);
  }
  return others;
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (form_ == nullptr) return QWidget::focusNextPrevChild(next);
  return focus_.TabToTheNextStop(next);
}

bool FormWindow::event(QEvent* event) {
  // Sent before Qt hands the newly active window's focus on.
  if (event->type() == QEvent::WindowActivate) {
    focus_.NoteActivated();
    if (keys_go_back_to_ != nullptr) {
      const QPointer<QWidget> back = keys_go_back_to_;
      keys_go_back_to_ = nullptr;
      if (std::chrono::steady_clock::now() - shown_at_ < kKeysGoBackWithin && back->isVisible())
        back->activateWindow();
    }
    if (form_ != nullptr) {
      const ControlView* had = focus_.ViewHolding(focusWidget());
      focus_.KeepFocusWhereTheWindowMayPassIt();
      focus_.HandTheFocusOnOnceRaised(had);
    }
  }
  const bool result = QWidget::event(event);
  if (event->type() == QEvent::Move && on_screen_ && form_ != nullptr) placement_.Moved();
  return result;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!on_screen_ || form_ == nullptr) {
    event->accept();
    return;
  }
  // The model decides: closing is unloading, and the frontend removes the window afterwards.
  event->ignore();
  ui::Form* form = form_;
  dispatcher_.Dispatch([form] { form->UserClose(); });
}

QImage FormWindow::Render() {
  if (form_ != nullptr) Sync();
  NonClient nc = form_ != nullptr ? NonClientOf(*form_) : NonClient{};
  int outer_width = width() + 2 * nc.border, outer_height = height() + 2 * nc.border + nc.caption;
  QImage image(outer_width, outer_height, QImage::Format_RGB32);
  image.fill(ToQColor(ui::colors::kButtonFace));
  QPainter p(&image);
  PaintWindowFrame(p, image.size(), nc, designed_flags_, windowTitle());
  render(&p, QPoint(nc.border, nc.border + nc.caption), QRegion(),
         QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

}  // namespace desktop
