#include "desktop/x11_window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace desktop {

namespace {

#if QT_CONFIG(xcb)
// The atom's number, asked now and taken later (AtomAnswered), so that other requests can go with it.
xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, std::string_view name) {
  return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
}

xcb_atom_t AtomAnswered(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
  return AtomAnswered(connection, AskForAtom(connection, name));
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

}  // namespace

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

void WaitForTheWindowManagersWord(QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window.isVisible()) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = RootOf(connection, id);
  if (root == XCB_WINDOW_NONE || !WindowManagerRuns(connection, root)) return;
  // The answer is sent to the window, where Qt takes it in its own time: a connection of the program's
  // own hears it now. It is made for the wait, on the display Qt opened (from DISPLAY), and closed after
  // it, which ends what it listened to.
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> listener(xcb_connect(nullptr, nullptr),
                                                                              &xcb_disconnect);
  if (xcb_connection_has_error(listener.get()) != 0) return;
  const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(listener.get(), id, XCB_CW_EVENT_MASK, &structure);
  std::free(xcb_get_input_focus_reply(listener.get(), xcb_get_input_focus(listener.get()), nullptr));
  const qreal ratio = window.devicePixelRatioF();
  const QSize size = (QSizeF(window.size()) * ratio).toSize();
  const uint32_t values[] = {static_cast<uint32_t>(std::max(1, size.width())),
                             static_cast<uint32_t>(std::max(1, size.height()))};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  xcb_flush(connection);
  constexpr uint8_t kSent = 0x80;
  bool answered = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!answered && std::chrono::steady_clock::now() < end) {
    xcb_generic_event_t* event = xcb_poll_for_event(listener.get());
    if (event == nullptr) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (event->response_type == (XCB_CONFIGURE_NOTIFY | kSent))
      answered = reinterpret_cast<xcb_configure_notify_event_t*>(event)->window == id;
    std::free(event);
  }
#else
  (void)window;
#endif
}

bool AskToMoveWhereItStandsElsewhere(QWidget& window, const QPoint& origin) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window.isVisible()) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = RootOf(connection, id);
  if (root == XCB_WINDOW_NONE) return false;
  xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
  if (at == nullptr) return false;
  const QPoint stands(at->dst_x, at->dst_y);
  std::free(at);
  // In the device's pixels, which a scaled screen makes more than the program's; the window's gravity is
  // Qt's, static, so that the place named is the client area's.
  const qreal ratio = window.devicePixelRatioF();
  const QPoint to = (QPointF(origin) * ratio).toPoint();
  const QSize size = (QSizeF(window.size()) * ratio).toSize();
  uint16_t mask = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
  std::vector<uint32_t> values;
  if (to.x() != stands.x()) {
    mask |= XCB_CONFIG_WINDOW_X;
    values.push_back(static_cast<uint32_t>(to.x()));
  }
  if (to.y() != stands.y()) {
    mask |= XCB_CONFIG_WINDOW_Y;
    values.push_back(static_cast<uint32_t>(to.y()));
  }
  values.push_back(static_cast<uint32_t>(std::max(1, size.width())));
  values.push_back(static_cast<uint32_t>(std::max(1, size.height())));
  xcb_configure_window(connection, id, mask, values.data());
  xcb_flush(connection);
  return true;
#else
  (void)window;
  (void)origin;
  return false;
#endif
}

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

std::optional<QMargins> FrameDrawnRound(QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  return DrawnFrameOf(connection, static_cast<xcb_window_t>(window.winId()));
#else
  (void)window;
  return std::nullopt;
#endif
}

bool AWindowManagerManagesTheScreen() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  return connection != nullptr && AWindowManagerManagesNow(connection);
#else
  return false;
#endif
}

WindowManagerSeen TheWindowManagerNow() {
  WindowManagerSeen seen;
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return seen;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return seen;
  // Asked whenever a window is placed: the requests of a step go together, three round trips in all.
  const xcb_get_window_attributes_cookie_t attributes = xcb_get_window_attributes(connection, screen->root);
  const xcb_intern_atom_cookie_t interned[] = {AskForAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                               AskForAtom(connection, "_NET_WM_NAME"),
                                               AskForAtom(connection, "UTF8_STRING")};
  xcb_atom_t atoms[3] = {};
  for (int i = 0; i < 3; ++i) atoms[i] = AtomAnswered(connection, interned[i]);
  xcb_get_window_attributes_reply_t* root = xcb_get_window_attributes_reply(connection, attributes, nullptr);
  seen.manages = root != nullptr && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
  std::free(root);
  const auto [check, name, utf8] = atoms;
  if (check == XCB_ATOM_NONE) return seen;
  const xcb_window_t named = WindowNamedBy(connection, screen->root, check);
  if (named == XCB_WINDOW_NONE) return seen;
  const xcb_get_property_cookie_t named_there =
      xcb_get_property(connection, 0, named, check, XCB_ATOM_WINDOW, 0, 1);
  const xcb_get_property_cookie_t name_there = xcb_get_property(connection, 0, named, name, utf8, 0, 256);
  // A check window gone meanwhile answers with an error, taken here rather than left to Qt to report.
  xcb_generic_error_t* gone[2] = {nullptr, nullptr};
  xcb_get_property_reply_t* itself = xcb_get_property_reply(connection, named_there, &gone[0]);
  xcb_get_property_reply_t* text = xcb_get_property_reply(connection, name_there, &gone[1]);
  // The check window names itself while its window manager runs; one that died may leave it named.
  if (itself != nullptr && itself->format == 32 && itself->type == XCB_ATOM_WINDOW &&
      xcb_get_property_value_length(itself) == sizeof(xcb_window_t) &&
      *static_cast<const xcb_window_t*>(xcb_get_property_value(itself)) == named) {
    seen.check_window = named;
    if (text != nullptr && text->format == 8 && text->type == utf8)
      seen.name.assign(static_cast<const char*>(xcb_get_property_value(text)),
                       static_cast<size_t>(xcb_get_property_value_length(text)));
  }
  std::free(itself);
  std::free(text);
  std::free(gone[0]);
  std::free(gone[1]);
#endif
  return seen;
}

bool AWindowManagerManagesWithoutSaying(QWidget& window) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = RootOf(connection, id);
  return root != XCB_WINDOW_NONE && !WindowManagerRuns(connection, root) &&
         AWindowManagerManages(connection, root);
#else
  (void)window;
  return false;
#endif
}

std::optional<StackingTold> StackingOnTheScreen(const QWidget& window, const QWidget& other) {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  // Asked with the stacking, so that it costs no wait of its own; the number is the one of the X server Qt
  // talks to now (a test program meets several in turn, each numbering its atoms its own way).
  const xcb_intern_atom_cookie_t extents_asked = AskForAtom(connection, "_NET_FRAME_EXTENTS");
  const std::optional<StackedInFront> stacked =
      StackingOf(connection, static_cast<xcb_window_t>(window.internalWinId()),
                 static_cast<xcb_window_t>(other.internalWinId()));
  const xcb_atom_t extents = AtomAnswered(connection, extents_asked);
  if (!stacked) return std::nullopt;
  if (stacked->in_front) return StackingTold{true, {}};
  // A window manager's frame window may hold more than the frame the user sees (invisible borders to
  // grab for resizing): the frame it says it draws, where it says one.
  if (const std::optional<QMargins> told =
          FrameExtentsOf(connection, static_cast<xcb_window_t>(other.internalWinId()), extents))
    return StackingTold{false, other.geometry().marginsAdded(*told)};
  // The frame in the program's pixels, which a scaled screen makes smaller than the device's.
  const qreal ratio = other.devicePixelRatioF();
  return StackingTold{false,
                      QRectF(QPointF(stacked->frame.topLeft()) / ratio, QSizeF(stacked->frame.size()) / ratio)
                          .toAlignedRect()};
#else
  (void)window;
  (void)other;
  return std::nullopt;
#endif
}

}  // namespace desktop
