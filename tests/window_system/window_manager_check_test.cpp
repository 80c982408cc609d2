// A window manager that died leaves its properties on the root window (alone, or under twm, which sets
// none of its own). The program asks only a window manager that is there for a window's frame: one that
// is gone would never answer, and every new window would wait for it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop/frontend.h"
#include "program/program.h"
#include "tests/support/sample_road.h"
#include "tests/window_system/x_server.h"

namespace window_system {
namespace {

xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t NewWindow(xcb_connection_t* connection) {
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, RootOf(connection), -100, -100, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  return window;
}

void SetWindowProperty(xcb_connection_t* connection, xcb_window_t on, xcb_atom_t property,
                       xcb_window_t named) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, on, property, XCB_ATOM_WINDOW, 32, 1, &named);
}

// An X client of its own that hears what is sent to the root window, as a window manager does: it
// counts the frame-size requests and answers each at once, as a window manager would. A mark sent
// through the program's own connection after what it did tells when every request it sent has come.
class RootListener {
 public:
  RootListener() : connection_(xcb_connect(nullptr, nullptr)) {
    request_ = AtomNamed(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    extents_ = AtomNamed(connection_, "_NET_FRAME_EXTENTS");
    mark_ = AtomNamed(connection_, "TARVELO_TEST_MARK");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, RootOf(connection_), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    thread_ = std::thread([this] { Listen(); });
  }
  RootListener(const RootListener&) = delete;
  RootListener& operator=(const RootListener&) = delete;
  ~RootListener() {
    stop_ = true;
    thread_.join();
    xcb_disconnect(connection_);
  }

  // The frame-size requests heard until a mark sent now through the program's connection has come.
  int RequestsHeard() {
    xcb_connection_t* program = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const int sent = ++marks_sent_;
    xcb_client_message_event_t mark{};
    mark.response_type = XCB_CLIENT_MESSAGE;
    mark.format = 32;
    mark.window = RootOf(program);
    mark.type = mark_;
    xcb_send_event(program, 0, RootOf(program), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mark));
    xcb_flush(program);
    EXPECT_TRUE(WaitUntil([&] { return marks_heard_ >= sent; })) << "the mark never came";
    return requests_;
  }

 private:
  void Listen() {
    while (!stop_) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (event == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        continue;
      }
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == request_) {
          const uint32_t frame[] = {1, 1, 20, 1};
          xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, message->window, extents_,
                              XCB_ATOM_CARDINAL, 32, 4, frame);
          xcb_flush(connection_);
          ++requests_;
        } else if (message->type == mark_) {
          ++marks_heard_;
        }
      }
      std::free(event);
    }
  }

  xcb_connection_t* connection_;
  xcb_atom_t request_ = XCB_ATOM_NONE, extents_ = XCB_ATOM_NONE, mark_ = XCB_ATOM_NONE;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0}, marks_heard_{0};
  int marks_sent_ = 0;
  std::thread thread_;
};

// What _NET_SUPPORTING_WM_CHECK on the root names.
enum class CheckWindow {
  kNamingItself,   // a window manager that runs
  kGone,           // the window manager's check window, destroyed with it
  kWithoutItsOwn,  // a window that exists but does not name itself (another client's)
  kNamingAnother,  // a window whose own property names a different window
  kNone,           // the property is not set at all
};

// The properties a window manager leaves on the root window, written by a client of the test's, which
// keeps its windows until it goes, and takes the properties away with it.
class LeftOnTheRoot {
 public:
  explicit LeftOnTheRoot(CheckWindow check) : connection_(xcb_connect(nullptr, nullptr)) {
    const xcb_window_t root = RootOf(connection_);
    check_ = AtomNamed(connection_, "_NET_SUPPORTING_WM_CHECK");
    supported_ = AtomNamed(connection_, "_NET_SUPPORTED");
    const xcb_atom_t listed[] = {supported_, check_, AtomNamed(connection_, "_NET_REQUEST_FRAME_EXTENTS"),
                                 AtomNamed(connection_, "_NET_FRAME_EXTENTS")};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root, supported_, XCB_ATOM_ATOM, 32, 4, listed);
    const xcb_window_t window = NewWindow(connection_), other = NewWindow(connection_);
    switch (check) {
      case CheckWindow::kNamingItself:
        SetWindowProperty(connection_, window, check_, window);
        break;
      case CheckWindow::kGone:
        SetWindowProperty(connection_, window, check_, window);
        xcb_destroy_window(connection_, window);
        break;
      case CheckWindow::kWithoutItsOwn:
        break;
      case CheckWindow::kNamingAnother:
        SetWindowProperty(connection_, window, check_, other);
        SetWindowProperty(connection_, other, check_, other);
        break;
      case CheckWindow::kNone:
        break;
    }
    if (check != CheckWindow::kNone) SetWindowProperty(connection_, root, check_, window);
    xcb_flush(connection_);
  }
  LeftOnTheRoot(const LeftOnTheRoot&) = delete;
  LeftOnTheRoot& operator=(const LeftOnTheRoot&) = delete;
  ~LeftOnTheRoot() {
    xcb_delete_property(connection_, RootOf(connection_), check_);
    xcb_delete_property(connection_, RootOf(connection_), supported_);
    xcb_disconnect(connection_);
  }

 private:
  xcb_connection_t* connection_;
  xcb_atom_t check_ = XCB_ATOM_NONE, supported_ = XCB_ATOM_NONE;
};

// The program started, and the data-read window opened, on a display where no window manager runs but
// what one left on the root says one does: the frame-size request goes to a window manager that is
// there, and to no other (so that no window waits for an answer that never comes).
TEST(AWindowManagerThatIsGone, IsNotAskedForAWindowsFrame) {
  std::string why;
  ASSERT_TRUE(DisplayReady(why, kLargeScreen, WindowManager::kNone))
      << "no X display for the window-system tests: " << why;
  const struct {
    const char* what;
    CheckWindow check;
    bool asked;
  } cases[] = {
      {"a check window that names itself", CheckWindow::kNamingItself, true},
      {"a check window that is gone", CheckWindow::kGone, false},
      {"a window that does not name itself", CheckWindow::kWithoutItsOwn, false},
      {"a window that names another", CheckWindow::kNamingAnother, false},
      {"no check window named", CheckWindow::kNone, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RootListener listener;
    LeftOnTheRoot left(c.check);
    program::Program app;
    app.screen.SetSizePixels(kLargeScreen.width(), kLargeScreen.height());
    desktop::Frontend frontend(app, false);
    app.Start();
    frontend.Sync();
    ASSERT_EQ(testsupport::RunLines(app, "click frmAg1.Command1\n"), "");
    frontend.Sync();
    ASSERT_NE(app.FindLoaded("frmAg2"), nullptr);
    const int requests = listener.RequestsHeard();
    EXPECT_EQ(requests > 0, c.asked) << requests << " frame-size requests";
  }
}

}  // namespace
}  // namespace window_system
