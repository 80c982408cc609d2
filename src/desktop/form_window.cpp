#include "desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "desktop/drawing_image.h"
#include "desktop/painting.h"
#include "desktop/window_frame.h"
#include "ui/capabilities.h"
#include "ui/controls.h"

namespace desktop {

namespace {

#if QT_CONFIG(xcb)
xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Whether a list of atoms on the window (such as _NET_WM_STATE) holds the atom.
bool ListHolds(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t list, xcb_atom_t atom) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, list, XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  bool holds = false;
  if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const auto* end = first + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t);
    holds = std::find(first, end, atom) != end;
  }
  std::free(reply);
  return holds;
}

// The X11 connection where the program runs on X11; null elsewhere (the offscreen platform answers for
// X11 too, without a connection).
xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  return x11->connection();
}

// The frame the window manager says it draws, or will draw, round the window (_NET_FRAME_EXTENTS).
std::optional<QMargins> FrameExtentsOf(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t extents) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::optional<QMargins> frame;
  if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_CARDINAL &&
      xcb_get_property_value_length(reply) == 4 * sizeof(uint32_t)) {
    // Left, right, top, bottom.
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    auto pixels = [](uint32_t n) { return static_cast<int>(std::min<uint32_t>(n, 1000)); };
    frame = QMargins(pixels(side[0]), pixels(side[2]), pixels(side[1]), pixels(side[3]));
  }
  std::free(reply);
  return frame;
}

// The window a window-valued property names; none where it is not set, or where the window it is read
// from is gone.
xcb_window_t WindowNamedBy(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, &error);
  xcb_window_t named = XCB_WINDOW_NONE;
  if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_WINDOW &&
      xcb_get_property_value_length(reply) == sizeof(xcb_window_t)) {
    named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  std::free(error);
  return named;
}

// Whether a window manager runs: the root names its check window, which is there and names itself. A
// window manager that died leaves its properties on the root (under twm, which sets none, too), and
// would never answer.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t named = WindowNamedBy(connection, root, check);
  return named != XCB_WINDOW_NONE && WindowNamedBy(connection, named, check) == named;
}

// Whether a window manager manages the screen, saying so or not (twm names no check window): one holds
// the redirection of the root's children.
bool AWindowManagerManages(xcb_connection_t* connection, xcb_window_t root) {
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
  const bool manages =
      reply != nullptr && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
  std::free(reply);
  return manages;
}

// The same, asked of the first screen's root at most once a second: a window manager that starts or ends
// meanwhile is seen a moment later.
bool AWindowManagerManagesNow(xcb_connection_t* connection) {
  static std::chrono::steady_clock::time_point asked_at;
  static bool manages = false;
  const auto now = std::chrono::steady_clock::now();
  if (now - asked_at >= std::chrono::seconds(1)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    manages = screen != nullptr && AWindowManagerManages(connection, screen->root);
    asked_at = now;
  }
  return manages;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_query_tree_reply_t* reply =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  const xcb_window_t root = reply != nullptr ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
  std::free(reply);
  return root;
}

// The frame a window manager drew round the window, as the X server has it: the root's child that holds
// the window, its border included, round the window's place on the screen. None while the window is not
// in a frame (not yet mapped by the window manager, or none runs). For a window manager that does not say
// what it draws (twm).
std::optional<QMargins> DrawnFrameOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_window_t top = window;
  xcb_window_t root = XCB_WINDOW_NONE;
  for (int level = 0; level < 8; ++level) {
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
    if (reply == nullptr) return std::nullopt;
    root = reply->root;
    const xcb_window_t parent = reply->parent;
    std::free(reply);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    top = parent;
  }
  if (top == window || root == XCB_WINDOW_NONE) return std::nullopt;
  const xcb_get_geometry_cookie_t framed = xcb_get_geometry(connection, top);
  const xcb_get_geometry_cookie_t client = xcb_get_geometry(connection, window);
  const xcb_translate_coordinates_cookie_t at = xcb_translate_coordinates(connection, window, root, 0, 0);
  xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(connection, framed, nullptr);
  xcb_get_geometry_reply_t* inner = xcb_get_geometry_reply(connection, client, nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(connection, at, nullptr);
  std::optional<QMargins> drawn;
  if (frame != nullptr && inner != nullptr && origin != nullptr) {
    const int border = frame->border_width;
    const int left = origin->dst_x - frame->x, top_edge = origin->dst_y - frame->y;
    const int right = frame->x + frame->width + 2 * border - (origin->dst_x + inner->width);
    const int bottom = frame->y + frame->height + 2 * border - (origin->dst_y + inner->height);
    if (std::min({left, top_edge, right, bottom}) >= 0) drawn = QMargins(left, top_edge, right, bottom);
  }
  std::free(frame);
  std::free(inner);
  std::free(origin);
  return drawn;
}

// Where the screen stacks a window in front of another, and the frame the window manager drew round
// that one, as the X server has them.
struct StackedInFront {
  bool in_front = false;
  QRect frame;  // device pixels, the frame's border included
};

// Of two windows framed by a window manager, whether the first stands in front of the second and the
// second's frame: the frames among the root's children, bottom first. Unknown while either is not in a
// frame (not yet mapped by the window manager, or none runs). The windows' trees are asked for
// together, a level at a time. The X server's frame is the one the screen shows: a window manager that
// does not say what it draws (twm) leaves the platform to find it, which it may do before the window is
// framed and keep.
std::optional<StackedInFront> StackingOf(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_window_t other) {
  xcb_window_t top[2] = {window, other};
  xcb_window_t root = XCB_WINDOW_NONE;
  bool found[2] = {false, false};
  for (int level = 0; level < 8 && !(found[0] && found[1]); ++level) {
    xcb_query_tree_cookie_t asked[2];
    for (int i = 0; i < 2; ++i)
      if (!found[i]) asked[i] = xcb_query_tree(connection, top[i]);
    for (int i = 0; i < 2; ++i) {
      if (found[i]) continue;
      xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, asked[i], nullptr);
      if (reply == nullptr) {
        for (int j = i + 1; j < 2; ++j)
          if (!found[j]) std::free(xcb_query_tree_reply(connection, asked[j], nullptr));
        return std::nullopt;
      }
      root = reply->root;
      if (reply->parent == reply->root || reply->parent == XCB_WINDOW_NONE) {
        found[i] = true;
      } else {
        top[i] = reply->parent;
      }
      std::free(reply);
    }
  }
  if (!(found[0] && found[1]) || top[0] == top[1] || top[0] == window || top[1] == other) return std::nullopt;
  const xcb_get_geometry_cookie_t framed = xcb_get_geometry(connection, top[1]);
  xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, framed, nullptr);
  std::optional<StackedInFront> stacked;
  if (reply != nullptr && geometry != nullptr) {
    const xcb_window_t* first = xcb_query_tree_children(reply);
    const xcb_window_t* end = first + xcb_query_tree_children_length(reply);
    const xcb_window_t* mine = std::find(first, end, top[0]);
    const xcb_window_t* theirs = std::find(first, end, top[1]);
    const int border = geometry->border_width;
    if (mine != end && theirs != end)
      stacked = StackedInFront{mine > theirs, QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                                                    geometry->height + 2 * border)};
  }
  std::free(reply);
  std::free(geometry);
  return stacked;
}
#endif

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

// How long a window shown without a control for the keys gives the activation back, should the
// platform or the window manager activate it after all.
constexpr std::chrono::milliseconds kKeysGoBackWithin{1000};

// How far a frame may reach beyond the window where the platform does not know it yet: wider than any
// window manager's title bar and borders.
constexpr QMargins kFrameReach{64, 64, 64, 64};

// How long a window manager that does not say what frame it draws is given to draw one round a window
// shown, and how often the window is looked at meanwhile.
constexpr std::chrono::milliseconds kFrameDrawnWithin{2000};
constexpr std::chrono::milliseconds kLookForTheFrameEvery{10};

// The frame an X11 window manager draws round the window, as it says; where it says nothing (twm), as
// the X server shows it round the shown window; for a window not yet shown, as the window manager answers
// when asked (_NET_REQUEST_FRAME_EXTENTS), so that the window is first placed with the frame it gets.
// Nothing where no window manager runs, where it does not say within a moment, and on other platforms.
std::optional<QMargins> WindowManagersFrameOf(QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  if (std::optional<QMargins> frame = FrameExtentsOf(connection, id, extents)) return frame;
  if (window.isVisible()) {
    if (std::optional<QMargins> drawn = DrawnFrameOf(connection, id)) return drawn;
  }
  const xcb_window_t root = RootOf(connection, id);
  const xcb_atom_t request = AtomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || !WindowManagerRuns(connection, root) ||
      !ListHolds(connection, root, AtomNamed(connection, "_NET_SUPPORTED"), request))
    return std::nullopt;
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = id;
  ask.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);
  // The window manager answers at once by setting the property; a busy one is waited for briefly.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  do {
    if (std::optional<QMargins> frame = FrameExtentsOf(connection, id, extents)) return frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
#else
  (void)window;
  return std::nullopt;
#endif
}

// Asks an X11 window manager to leave the window off the taskbar, as an owned window has no button of
// its own there (xfwm4 does so for a tool window by itself, icewm does not). The state is written on
// the window before it is mapped, where Qt adds its own states to what it finds; a window manager drops
// the states of a hidden window, so it is written before every show. Nothing on other platforms.
void AskForNoTaskbarButton(QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = AtomNamed(connection, "_NET_WM_STATE");
  const xcb_atom_t skip = AtomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE || ListHolds(connection, id, state, skip)) return;
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
  xcb_flush(connection);
#else
  (void)window;
#endif
}

// The widest frame on each side that the window manager has drawn round a window of the program, for
// where it does not say which it draws round a window; its title bar may be taller than the platform's.
QMargins& WindowManagersFrame() {
  static QMargins frame;
  return frame;
}

QMargins Widest(const QMargins& a, const QMargins& b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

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

FormWindow::FormWindow(ui::Form& form, Dispatcher& dispatcher, bool on_screen)
    : QWidget(nullptr, on_screen ? SystemFlagsOf(form) : DesignedFlagsOf(form)),
      form_(&form),
      dispatcher_(dispatcher),
      on_screen_(on_screen),
      title_bar_flags_(windowFlags()),
      designed_flags_(DesignedFlagsOf(form)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  surface_ = new FormSurface(form, this);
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
  // that takes the keys out of the way) stays with the window itself, where keys act on nothing.
  const ui::Control* active = form_->ActiveControl();
  if (active != focused_) {
    focused_ = active;
    if (const ControlView* view = active != nullptr ? ViewOf(*active) : nullptr) {
      if (Seen(*view)) {
        view->Widget()->setFocus(Qt::OtherFocusReason);
      } else {
        setFocus(Qt::OtherFocusReason);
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
    QPoint origin(TwipsToPixels(placed_left_) + nc.border,
                  TwipsToPixels(placed_top_) + nc.border + nc.caption);
    if (on_screen_) origin = OnTheScreen(QRect(origin, client), nc);
    setGeometry(QRect(origin, client));
    if (on_screen_ && !isVisible()) place_when_shown_ = origin;
  }
  NoteTheWindowManagersFrame();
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

void FormWindow::NoteTheWindowManagersFrame() {
  if (!on_screen_ || !isVisible()) return;
  const QRect outer = frameGeometry(), inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  WindowManagersFrame() = Widest(WindowManagersFrame(), frame);
  if (!frame.isNull()) shown_frame_ = frame;
}

// A screen smaller than the window frame would put part of the window off it; the window goes where the
// user sees it whole where it can. Its frame is the one the window manager says it draws round it, or
// the one the X server shows round it; where neither tells (a window not yet shown under twm), the
// widest the window manager has drawn round the program's windows, or the platform's before it has
// drawn any.
QPoint FormWindow::OnTheScreen(const QRect& client, const NonClient& nc) {
  // A hidden window that was shown before gets the frame it had, which a window manager need not say
  // of a window it no longer manages.
  const std::optional<QMargins> had = isVisible() ? std::nullopt : shown_frame_;
  const std::optional<QMargins> told = had ? had : WindowManagersFrameOf(*this);
  const QMargins platforms(nc.border, nc.border + nc.caption, nc.border, nc.border);
  const QMargins drawn = WindowManagersFrame();
  const QMargins frame = told.value_or(drawn.isNull() ? platforms : drawn);
  placed_with_a_frame_expected_ = told ? std::nullopt : std::optional<QPoint>(client.topLeft());
  QScreen* screen = QGuiApplication::screenAt(client.marginsAdded(frame).center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return client.topLeft();
  return KeptOnScreen(client, frame, screen->availableGeometry());
}

// A window manager that answers the frame-size request of a window not yet shown may move the unmapped
// window (openbox and icewm move it to the screen's corner), which would keep that place when shown
// later: it is put back where it was placed. A window shown before stays where it was when hidden, as
// the user may have dragged it there.
void FormWindow::TakeThePlaceGivenWhileHidden() {
  if (!place_when_shown_) return;
  if (geometry().topLeft() != *place_when_shown_) setGeometry(QRect(*place_when_shown_, size()));
  place_when_shown_.reset();
}

// A window manager may move windows of its own accord when the screen changes, after the program has
// placed them (icewm puts a window wider than the screen with its client area at the edge, its frame
// off it): a move it makes within a moment of the change is corrected.
void FormWindow::KeepOnTheScreen() {
  if (!on_screen_ || form_ == nullptr) return;
  screen_settles_at_ = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  BringOntoTheScreen();
}

void FormWindow::BringOntoTheScreen() {
  // A hidden window's place is the one it is to be shown at.
  const QRect client(place_when_shown_.value_or(geometry().topLeft()), size());
  const QPoint origin = OnTheScreen(client, NonClientOf(*form_));
  if (!isVisible()) place_when_shown_ = origin;
  if (origin != client.topLeft()) setGeometry(QRect(origin, size()));
}

// A window manager that says nothing of the frame it draws (twm: no check window) shows it only once the
// window is in it. A window placed with the frame it was expected to get is kept on the screen again,
// from the same place, with the frame drawn, as soon as the window is in it.
void FormWindow::PlaceAgainInTheFrameDrawn() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !placed_with_a_frame_expected_) return;
  const auto id = static_cast<xcb_window_t>(winId());
  const xcb_window_t root = RootOf(connection, id);
  if (root == XCB_WINDOW_NONE || WindowManagerRuns(connection, root) ||
      !AWindowManagerManages(connection, root))
    return;
  const auto until = std::chrono::steady_clock::now() + kFrameDrawnWithin;
  auto* look = new QTimer(this);
  look->setInterval(kLookForTheFrameEvery);
  connect(look, &QTimer::timeout, this, [this, look, until, connection, id] {
    const std::optional<QMargins> drawn = isVisible() ? DrawnFrameOf(connection, id) : std::nullopt;
    if (drawn && placed_with_a_frame_expected_) {
      WindowManagersFrame() = Widest(WindowManagersFrame(), *drawn);
      const QPoint origin = OnTheScreen(QRect(*placed_with_a_frame_expected_, size()), NonClientOf(*form_));
      if (origin != geometry().topLeft()) setGeometry(QRect(origin, size()));
    }
    if (drawn || !isVisible() || std::chrono::steady_clock::now() > until) look->deleteLater();
  });
  look->start();
#endif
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
    TakeThePlaceGivenWhileHidden();
    if (HasAControlForTheKeys()) {
      setAttribute(Qt::WA_ShowWithoutActivating, false);
      show();
      raise();
      activateWindow();
    } else {
      ShowWithoutTakingTheKeys();
    }
    PlaceAgainInTheFrameDrawn();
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

bool FormWindow::HasAControlForTheKeys() const {
  return std::any_of(views_.begin(), views_.end(),
                     [](const auto& view) { return (view->Widget()->focusPolicy() & Qt::TabFocus) != 0; });
}

void FormWindow::PassOnTheFocusOfAControlOutOfSight(const QWidget* had_focus) {
  if (const ControlView* had = ViewHolding(had_focus); had != nullptr && form_ != nullptr &&
                                                       form_->Visible() && form_->Enabled() &&
                                                       (!had->TakesInput() || !Seen(*had))) {
    PassFocusOn(had);
  }
}

const ControlView* FormWindow::ViewHolding(const QWidget* widget) const {
  for (; widget != nullptr && widget != this; widget = widget->parentWidget())
    for (const auto& view : views_)
      if (view->Widget() == widget) return view.get();
  return nullptr;
}

std::vector<const ControlView*> FormWindow::TabOrderAfter(const ControlView* from) const {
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
bool FormWindow::Seen(const ControlView& view) const {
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
  if (!on_screen_) return true;
  const QPoint origin = surface_->mapToGlobal(QPoint(0, 0));
  seen = SeenOnTheScreen(seen.translated(origin));
  return !seen.isEmpty() && (!mark.whole || seen == whole.translated(origin));
}

// Only the program's windows that lie over the area, or within a frame's reach of it, are put in their
// stacking order, so that a control clear of the others costs no question to the window system.
QRegion FormWindow::SeenOnTheScreen(const QRegion& area) const {
  QRegion seen = area & FreeAreaOfTheScreens();
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (seen.isEmpty()) break;
    const auto* other = dynamic_cast<const FormWindow*>(widget);
    if (other == nullptr || other == this || !other->on_screen_ || !other->isVisible() ||
        other->isMinimized() || !seen.intersects(other->FrameAtMost()))
      continue;
    if (const std::optional<QRect> frame = other->FrameInFrontOf(*this)) seen -= *frame;
  }
  return seen;
}

// The platform's frame, where it knows one; else as far as a window manager's frame could reach, where
// one manages the screen.
QRect FormWindow::FrameAtMost() const {
  const QRect frame = frameGeometry();
#if QT_CONFIG(xcb)
  if (frame == geometry()) {
    if (xcb_connection_t* connection = X11Connection();
        connection != nullptr && AWindowManagerManagesNow(connection))
      return frame.marginsAdded(kFrameReach);
  }
#endif
  return frame;
}

// The window system's stacking order, and the frame it shows, where it tells them (twm keeps no owned
// window in front of its owner, and says nothing of its frame); else a window transient for another
// stands in front of it, as window managers keep it; else the window activated last.
std::optional<QRect> FormWindow::FrameInFrontOf(const FormWindow& other) const {
  const QWindow* mine = windowHandle();
  const QWindow* theirs = other.windowHandle();
  if (mine == nullptr || theirs == nullptr) return std::nullopt;
#if QT_CONFIG(xcb)
  if (xcb_connection_t* connection = X11Connection()) {
    if (const std::optional<StackedInFront> stacked =
            StackingOf(connection, static_cast<xcb_window_t>(other.internalWinId()),
                       static_cast<xcb_window_t>(internalWinId()))) {
      if (stacked->in_front) return std::nullopt;
      // A window manager's frame window may hold more than the frame the user sees (invisible borders to
      // grab for resizing): the frame it says it draws, where it says one.
      static const xcb_atom_t extents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
      if (const std::optional<QMargins> told =
              FrameExtentsOf(connection, static_cast<xcb_window_t>(internalWinId()), extents))
        return geometry().marginsAdded(*told);
      // The frame in the program's pixels, which a scaled screen makes smaller than the device's.
      const qreal ratio = devicePixelRatioF();
      return QRectF(QPointF(stacked->frame.topLeft()) / ratio, QSizeF(stacked->frame.size()) / ratio)
          .toAlignedRect();
    }
  }
#endif
  const bool in_front = TransientFor(mine, theirs)   ? true
                        : TransientFor(theirs, mine) ? false
                                                     : activated_ > other.activated_;
  return in_front ? std::optional<QRect>(frameGeometry()) : std::nullopt;
}

bool FormWindow::TabStop(const ControlView& view) const {
  return (view.Widget()->focusPolicy() & Qt::TabFocus) != 0 && view.TakesInput() && Seen(view);
}

bool FormWindow::TakesFocusUnasked(const ControlView& view) const {
  return TabStop(view) && view.Model().TakesFocusUnasked();
}

// The window itself holds the focus when no control may, so that no key press acts on a control the
// user did not choose.
void FormWindow::PassFocusOn(const ControlView* from) {
  for (const ControlView* next : TabOrderAfter(from)) {
    if (TakesFocusUnasked(*next)) {
      next->Widget()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  setFocus(Qt::OtherFocusReason);
}

// Qt gives an activated window's focus back to the control that had it, else to the next tab stop
// that it can take (the first, when none had it); a control the window may not hand it to is passed
// over. A window that kept the focus itself, having no control to hand it to, hands it to the first
// that can take it now.
void FormWindow::KeepFocusWhereTheWindowMayPassIt() {
  QWidget* had = focusWidget();
  if (had == this) {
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
    if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isEnabled() || !w->isVisibleTo(this)) continue;
    if (!TakesFocusUnasked(*next)) PassFocusOn(next);
    return;
  }
}

// Tab and Shift+Tab go round the tab stops in the window's tab order, passing over what the user
// cannot see; with none, the focus stays where it is.
bool FormWindow::focusNextPrevChild(bool next) {
  if (form_ == nullptr) return QWidget::focusNextPrevChild(next);
  std::vector<const ControlView*> order = TabOrderAfter(ViewHolding(focusWidget()));
  if (!next) std::reverse(order.begin(), order.end());
  for (const ControlView* view : order) {
    if (TabStop(*view)) {
      view->Widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

bool FormWindow::event(QEvent* event) {
  // Sent before Qt hands the newly active window's focus on.
  if (event->type() == QEvent::WindowActivate) {
    activated_ = NextActivation();
    if (keys_go_back_to_ != nullptr) {
      const QPointer<QWidget> back = keys_go_back_to_;
      keys_go_back_to_ = nullptr;
      if (std::chrono::steady_clock::now() - shown_at_ < kKeysGoBackWithin && back->isVisible())
        back->activateWindow();
    }
    if (form_ != nullptr) KeepFocusWhereTheWindowMayPassIt();
  }
  const bool result = QWidget::event(event);
  if (event->type() == QEvent::Move && on_screen_ && form_ != nullptr && isVisible() &&
      std::chrono::steady_clock::now() < screen_settles_at_) {
    BringOntoTheScreen();
  }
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
