#include "tests/window_system/x_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/frontend.h"
#include "tests/support/temp_dir.h"

namespace window_system {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How long Xvfb and the window manager are given for each step of their start: ample on a machine at a
// load of 60 or more.
constexpr milliseconds kPatience(60000);

std::string Seconds(milliseconds time) {
  return std::to_string(time.count() / 1000) + " s";
}

// A program started in the background; ended (and waited for) when it goes.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Starts the program with these arguments; keep_fd stays open in it.
  bool Start(std::vector<std::string> words, int keep_fd = -1) {
    // The child's argument list is made before the fork: the forked copy of a program that may have
    // threads must not allocate.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      // Goes with the test program, however that ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int nothing = open("/dev/null", O_RDWR);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
      for (int fd = 3; fd < 256; ++fd)
        if (fd != keep_fd) close(fd);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    return true;
  }
  pid_t Pid() const { return pid_; }
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }
  // Ends it at once, whatever it is doing.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(20000);
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The window that holds the window, and the root, as xwininfo names them.
struct TreeOf {
  std::string root, parent;
};

TreeOf Tree(const std::string& window) {
  const std::string info = RunTool("xwininfo -tree -id " + window);
  auto id_after = [&info](const std::string& label) {
    const size_t at = info.find(label);
    if (at == std::string::npos) return std::string();
    const size_t start = at + label.size();
    return info.substr(start, info.find(' ', start) - start);
  };
  return {id_after("Root window id: "), id_after("Parent window id: ")};
}

// Whether a window manager has put the window in a frame of its own.
bool Framed(const std::string& window) {
  const TreeOf tree = Tree(window);
  return !tree.parent.empty() && tree.parent != tree.root;
}

// The screen's size set through RANDR on a connection of its own, as a monitor change sets it: the
// output is given a mode of the size, which the connection keeps while it is open.
class ScreenModes {
 public:
  ScreenModes() : connection_(xcb_connect(nullptr, nullptr)) {}
  ScreenModes(const ScreenModes&) = delete;
  ScreenModes& operator=(const ScreenModes&) = delete;
  ~ScreenModes() { xcb_disconnect(connection_); }

  bool Resize(QSize size, std::string& why) {
    if (xcb_connection_has_error(connection_) != 0) return Failed(why, "no connection to the display");
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &extension_);
    if (randr == nullptr || randr->present == 0) return Failed(why, "the display has no RANDR");
    const uint32_t version[] = {1, 5};
    std::free(Ask(kQueryVersion, version, sizeof version));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    std::unique_ptr<uint8_t, decltype(&std::free)> resources(
        static_cast<uint8_t*>(Ask(kGetScreenResourcesCurrent, &root, sizeof root)), &std::free);
    if (resources == nullptr) return Failed(why, "no screen resources");
    // timestamp, config timestamp, crtcs, outputs, modes, name bytes; then the lists.
    uint32_t config_time = 0;
    uint16_t counts[4] = {};
    std::memcpy(&config_time, resources.get() + 12, 4);
    std::memcpy(counts, resources.get() + 16, sizeof counts);
    if (counts[0] == 0 || counts[1] == 0) return Failed(why, "no CRTC or output");
    uint32_t crtc = 0, output = 0;
    std::memcpy(&crtc, resources.get() + 32, 4);
    std::memcpy(&output, resources.get() + 32 + 4 * counts[0], 4);
    uint32_t mode = 0;
    const uint8_t* modes = resources.get() + 32 + 4 * (counts[0] + counts[1]);
    for (int i = 0; i < counts[2] && mode == 0; ++i) {
      uint16_t width = 0, height = 0;
      std::memcpy(&width, modes + 32 * i + 4, 2);
      std::memcpy(&height, modes + 32 * i + 6, 2);
      if (width == size.width() && height == size.height()) std::memcpy(&mode, modes + 32 * i, 4);
    }
    if (mode == 0) mode = NewMode(root, output, size);
    if (mode == 0) return Failed(why, "no mode of that size could be made");
    // The screen stays as large as the output's mode while both change: a smaller mode comes first, a
    // larger screen.
    xcb_get_geometry_reply_t* now =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root), nullptr);
    const bool shrinks = now != nullptr && size.width() <= now->width && size.height() <= now->height;
    std::free(now);
    if (shrinks && !SetCrtc(crtc, config_time, mode, output, why)) return false;
    const uint32_t millimetres[] = {static_cast<uint32_t>(size.width() * 254 / 960),
                                    static_cast<uint32_t>(size.height() * 254 / 960)};
    uint8_t screen_size[16] = {};
    std::memcpy(screen_size, &root, 4);
    const uint16_t pixels[] = {static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height())};
    std::memcpy(screen_size + 4, pixels, 4);
    std::memcpy(screen_size + 8, millimetres, 8);
    if (!Tell(kSetScreenSize, screen_size, sizeof screen_size))
      return Failed(why, "the display refused a screen of that size");
    return shrinks || SetCrtc(crtc, config_time, mode, output, why);
  }

 private:
  static constexpr uint8_t kQueryVersion = 0, kSetScreenSize = 7, kCreateMode = 16, kAddOutputMode = 18,
                           kSetCrtcConfig = 21, kGetScreenResourcesCurrent = 25;

  static bool Failed(std::string& why, const char* reason) {
    why = reason;
    return false;
  }

  unsigned Send(uint8_t opcode, const void* body, size_t length, bool with_reply) {
    // The request's header, which libxcb completes, then its body, a whole number of words long.
    std::vector<uint8_t> request(4 + ((length + 3) & ~size_t{3}), 0);
    std::memcpy(request.data() + 4, body, length);
    iovec parts[3] = {};
    parts[2].iov_base = request.data();
    parts[2].iov_len = request.size();
    xcb_protocol_request_t what{1, &extension_, opcode, with_reply ? uint8_t{0} : uint8_t{1}};
    return xcb_send_request(connection_, XCB_REQUEST_CHECKED, parts + 2, &what);
  }
  // The reply (malloc'd), or null on an error.
  void* Ask(uint8_t opcode, const void* body, size_t length) {
    const unsigned sequence = Send(opcode, body, length, true);
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(connection_, sequence, &error);
    std::free(error);
    return reply;
  }
  bool Tell(uint8_t opcode, const void* body, size_t length) {
    xcb_void_cookie_t cookie{Send(opcode, body, length, false)};
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    std::free(error);
    return error == nullptr;
  }

  uint32_t NewMode(xcb_window_t root, uint32_t output, QSize size) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    std::vector<uint8_t> body(4 + 32 + name.size(), 0);
    std::memcpy(body.data(), &root, 4);
    // id, width, height, dot clock, h sync start/end, h total, h skew, v sync start/end, v total, name
    // length, flags.
    const uint16_t width = static_cast<uint16_t>(size.width()), height = static_cast<uint16_t>(size.height());
    const uint32_t clock = 60u * (width + 160u) * (height + 30u);
    const uint16_t timings[] = {static_cast<uint16_t>(width + 40),  static_cast<uint16_t>(width + 120),
                                static_cast<uint16_t>(width + 160), 0,
                                static_cast<uint16_t>(height + 3),  static_cast<uint16_t>(height + 7),
                                static_cast<uint16_t>(height + 30), static_cast<uint16_t>(name.size())};
    std::memcpy(body.data() + 8, &width, 2);
    std::memcpy(body.data() + 10, &height, 2);
    std::memcpy(body.data() + 12, &clock, 4);
    std::memcpy(body.data() + 16, timings, sizeof timings);
    std::memcpy(body.data() + 36, name.data(), name.size());
    std::unique_ptr<uint8_t, decltype(&std::free)> reply(
        static_cast<uint8_t*>(Ask(kCreateMode, body.data(), body.size())), &std::free);
    if (reply == nullptr) return 0;
    uint32_t mode = 0;
    std::memcpy(&mode, reply.get() + 8, 4);
    const uint32_t added[] = {output, mode};
    return Tell(kAddOutputMode, added, sizeof added) ? mode : 0;
  }

  bool SetCrtc(uint32_t crtc, uint32_t config_time, uint32_t mode, uint32_t output, std::string& why) {
    // crtc, time (now), config time, x, y, mode, rotation (none), its output.
    uint8_t body[28] = {};
    const uint32_t now = 0;
    const uint16_t rotation = 1;
    std::memcpy(body, &crtc, 4);
    std::memcpy(body + 4, &now, 4);
    std::memcpy(body + 8, &config_time, 4);
    std::memcpy(body + 16, &mode, 4);
    std::memcpy(body + 20, &rotation, 2);
    std::memcpy(body + 24, &output, 4);
    std::unique_ptr<uint8_t, decltype(&std::free)> reply(
        static_cast<uint8_t*>(Ask(kSetCrtcConfig, body, sizeof body)), &std::free);
    if (reply == nullptr || reply.get()[1] != 0) return Failed(why, "the display refused the output's mode");
    return true;
  }

  xcb_connection_t* connection_;
  xcb_extension_t extension_{"RANDR", 0};
};

// twm's own defaults (Debian's system.twmrc), which the frames the tests measure depend on (the title bar's
// font, transient windows framed), but for a press on a title bar: there it raises the window and starts
// no move. A move grabs the server until the button is up, and a click sent by xdotool may have its
// release wait behind that grab, which waits for the release, for ever.
constexpr char kTwmrc[] = R"(NoGrabServer
RestartPreviousState
DecorateTransients
TitleFont "-adobe-helvetica-bold-r-normal--*-120-*-*-*-*-*-*"
ResizeFont "-adobe-helvetica-bold-r-normal--*-120-*-*-*-*-*-*"
MenuFont "-adobe-helvetica-bold-r-normal--*-120-*-*-*-*-*-*"
IconFont "-adobe-helvetica-bold-r-normal--*-100-*-*-*-*-*-*"
IconManagerFont "-adobe-helvetica-bold-r-normal--*-100-*-*-*"
MoveDelta 3
Button1 = : title : f.raise
Button2 = : title : f.raiselower
)";

// The first line a program writes to the pipe, without its newline; empty when none comes in time.
std::string FirstLineFrom(int fd) {
  std::string line;
  pollfd readable{fd, POLLIN, 0};
  const auto end = steady_clock::now() + kPatience;
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - steady_clock::now()).count();
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    line += c;
  }
  return line;
}

// Xvfb on a display it picks itself, and a window manager managing it.
class Display : public ::testing::Environment {
 public:
  bool Ready(std::string& why, QSize screen, WindowManager window_manager) {
    if (started_ && (screen != screen_ || window_manager != managed_by_ || resized_ || tool_hung_))
      TearDown();
    if (!started_) Start(screen, window_manager);
    if (ready_ && !FreeAreaSeen()) {
      why_ = std::string(NameOf(window_manager)) + "'s free area " + Described(WorkArea()) +
             " is not the program's " + Described(QGuiApplication::primaryScreen()->availableGeometry()) +
             " after " + Seconds(kPatience);
      ready_ = false;
    }
    why = why_;
    return ready_;
  }

  bool Resize(QSize size, std::string& why) {
    if (!ready_) return Failed(why, "no display is up");
    if (size.width() > screen_.width() || size.height() > screen_.height())
      return Failed(why, "larger than the display was started with");
    if (screen_modes_ == nullptr) screen_modes_ = std::make_unique<ScreenModes>();
    resized_ = true;
    return screen_modes_->Resize(size, why);
  }

  bool Hold(milliseconds time) {
    if (!ready_ || managed_by_ == WindowManager::kNone || !window_manager_.Running()) return false;
    if (going_on_.joinable()) going_on_.join();
    const pid_t pid = window_manager_.Pid();
    if (kill(pid, SIGSTOP) != 0) return false;
    going_on_ = std::thread([pid, time] {
      std::this_thread::sleep_for(time);
      kill(pid, SIGCONT);
    });
    return true;
  }

  // A tool did not end: the window manager may hold the server (grabbed for a move), which it lets go
  // as it ends, so that Qt and the test's other tools are not held too. The test is failed already.
  void AfterAToolHung() {
    tool_hung_ = true;
    if (going_on_.joinable()) going_on_.join();
    panel_.Kill();
    window_manager_.Kill();
  }
  bool AToolHung() const { return tool_hung_; }

  void TearDown() override {
    if (going_on_.joinable()) going_on_.join();
    // Qt's connection goes first: a display that vanishes under Qt ends the program. A window whose
    // deletion was deferred goes before it, while Qt still stands.
    if (application_ != nullptr) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete application_;
    application_ = nullptr;
    panel_.Stop();
    window_manager_.Stop();
    session_bus_.Stop();
    screen_modes_.reset();
    server_.Stop();
    folder_.reset();
    started_ = ready_ = resized_ = tool_hung_ = false;
    why_.clear();
  }

 private:
  void Start(QSize screen, WindowManager window_manager) {
    started_ = true;
    screen_ = screen;
    managed_by_ = window_manager;
    const char* const wm = NameOf(window_manager);
    std::vector<const char*> programs = {"Xvfb", "xprop", "xwininfo", "xdotool", "wmctrl"};
    if (window_manager != WindowManager::kNone) programs.push_back(wm);
    if (window_manager == WindowManager::kXfwm4) programs.insert(programs.end(), {"tint2", "dbus-daemon"});
    for (const char* program : programs) {
      if (!OnPath(program)) {
        why_ = std::string(program) + " is not installed (bash scripts/deps.sh tests installs it)";
        return;
      }
    }
    std::string display = StartServer();
    if (display.empty()) return;
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // Neither the window manager nor Qt joins the session of a desktop the tests are run from.
    unsetenv("SESSION_MANAGER");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (window_manager != WindowManager::kNone && !StartWindowManager(display)) return;
    static int argc = 1;
    static char name[] = "test_window_system";
    static char* argv[] = {name, nullptr};
    application_ = new QApplication(argc, argv);
    desktop::ConfigureApplication(*application_);
    // It names its check window before it is ready for windows, and a window it is asked to map before
    // then may stay unmapped: a window is shown until it maps one, in a frame of its own (twm names no
    // check window; it is ready once it frames a window). The window has a place of its own, which twm
    // takes, where it would have the user place a window that has none.
    QWidget probe;
    probe.setGeometry(QRect(QPoint(50, 50), QSize(100, 100)));
    const bool managed = window_manager != WindowManager::kNone;
    bool mapped = false;
    for (const auto end = steady_clock::now() + kPatience; !mapped && steady_clock::now() < end;) {
      probe.show();
      mapped = WaitUntil(
          [&probe, managed] {
            return Viewable(WindowIdOf(&probe)) && (!managed || Framed(WindowIdOf(&probe)));
          },
          milliseconds(500));
      probe.hide();
    }
    if (!mapped) {
      why_ = std::string(wm) + " mapped no window on the display " + display + " in " + Seconds(kPatience);
      return;
    }
    ready_ = true;
  }

  bool StartWindowManager(const std::string& display) {
    const char* const wm = NameOf(managed_by_);
    // What the window manager and its panel write (twm's settings, xfwm4's and tint2's) goes in a folder
    // of the test program's, never the user's own.
    folder_.emplace();
    bool started = false;
    switch (managed_by_) {
      case WindowManager::kIcewm:
        started = window_manager_.Start({"icewm"});
        break;
      case WindowManager::kTwm: {
        const std::string twmrc = (folder_->Path() / "twmrc").string();
        testsupport::WriteBytes(twmrc, kTwmrc);
        started = window_manager_.Start({"twm", "-f", twmrc});
        break;
      }
      case WindowManager::kXfwm4:
        started = StartXfwm4();
        break;
      default:
        started = window_manager_.Start({"openbox", "--sm-disable"});
        break;
    }
    if (!started) {
      if (why_.empty()) why_ = std::string(wm) + " could not be started";
      return false;
    }
    // The window manager is there once it names its check window on the root (twm, which names none,
    // once it frames a window); a panel once the free area leaves it out.
    const bool with_a_panel = managed_by_ == WindowManager::kIcewm || managed_by_ == WindowManager::kXfwm4;
    const auto managing = [&] {
      if (managed_by_ == WindowManager::kTwm) return window_manager_.Running();
      return RunTool("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    };
    bool managed = WaitFor(managing);
    // tint2 comes once xfwm4 is there, as in a session: it finds the window manager's free area to set.
    if (managed && managed_by_ == WindowManager::kXfwm4 && !panel_.Start(WithSettingsOfItsOwn({"tint2"}))) {
      why_ = "tint2 could not be started";
      return false;
    }
    if (managed && with_a_panel) managed = WaitFor([&] { return WorkArea().height() < screen_.height(); });
    if (!managed || !window_manager_.Running()) {
      why_ = std::string(wm) + " did not take the display " + display + " in " + Seconds(kPatience);
      return false;
    }
    return true;
  }

  // A program's command, run with its settings in the folder of the test program's (XDG_CONFIG_HOME and
  // the rest) and on the session bus started for it, without the accessibility bus GTK would start.
  std::vector<std::string> WithSettingsOfItsOwn(std::vector<std::string> command) const {
    const std::string folder = folder_->Path().string();
    std::vector<std::string> with = {"env", "XDG_CONFIG_HOME=" + folder + "/config",
                                     "XDG_CACHE_HOME=" + folder + "/cache",
                                     "XDG_DATA_HOME=" + folder + "/data", "NO_AT_BRIDGE=1"};
    if (!session_bus_address_.empty()) with.push_back("DBUS_SESSION_BUS_ADDRESS=" + session_bus_address_);
    with.insert(with.end(), command.begin(), command.end());
    return with;
  }

  // xfwm4 reads its settings through xfconf, which answers on a session bus, and ends without them: a
  // bus of the display's own, ended with it, keeps the user's session and settings out of it.
  bool StartXfwm4() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    session_bus_address_.clear();
    const bool bus = session_bus_.Start(WithSettingsOfItsOwn({"dbus-daemon", "--session", "--nofork",
                                                              "--print-address=" + std::to_string(fds[1])}),
                                        fds[1]);
    close(fds[1]);
    if (bus) session_bus_address_ = FirstLineFrom(fds[0]);
    close(fds[0]);
    if (session_bus_address_.empty()) {
      why_ = "dbus-daemon named no session bus for xfwm4 in " + Seconds(kPatience);
      return false;
    }
    return window_manager_.Start(WithSettingsOfItsOwn({"xfwm4", "--compositor=off", "--sm-client-disable"}));
  }

  // Whether the program's screen has the free area the window manager sets (_NET_WORKAREA, which icewm's
  // taskbar may set again as it settles): the windows of a case are placed against it.
  static bool FreeAreaSeen() {
    const auto seen = [] {
      const QRect area = WorkArea();
      return area.isEmpty() || QGuiApplication::primaryScreen()->availableGeometry() == area;
    };
    return seen() || WaitUntil(seen, kPatience);
  }

  static std::string Described(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
  }

  // Starts Xvfb and returns its display (":N"), empty when it did not start.
  std::string StartServer() {
    int fds[2];
    if (pipe(fds) != 0) {
      why_ = "no pipe for Xvfb";
      return {};
    }
    const std::string size = std::to_string(screen_.width()) + "x" + std::to_string(screen_.height()) + "x24";
    const bool started = server_.Start(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
        fds[1]);
    close(fds[1]);
    const std::string number = started ? FirstLineFrom(fds[0]) : std::string();
    close(fds[0]);
    if (number.empty()) {
      why_ = "Xvfb did not start: it named no display in " + Seconds(kPatience);
      return {};
    }
    return ":" + number;
  }

  static bool WaitFor(const std::function<bool()>& done) {
    const auto end = steady_clock::now() + kPatience;
    while (steady_clock::now() < end) {
      if (done()) return true;
      usleep(50000);
    }
    return false;
  }

  static bool Failed(std::string& why, const char* reason) {
    why = reason;
    return false;
  }

  bool started_ = false;
  bool ready_ = false;
  // A tool did not end: the display is not to be trusted again (AfterAToolHung).
  bool tool_hung_ = false;
  // The screen was resized: the next test starts a display of its own.
  bool resized_ = false;
  std::unique_ptr<ScreenModes> screen_modes_;
  QSize screen_;
  WindowManager managed_by_ = WindowManager::kOpenbox;
  std::string why_;
  Child server_;
  Child window_manager_;
  // tint2 under xfwm4, and the session bus xfwm4 takes its settings from.
  Child panel_;
  Child session_bus_;
  std::string session_bus_address_;
  // Where the window manager's settings are written (WithSettingsOfItsOwn).
  std::optional<testsupport::ScopedTempDir> folder_;
  // Lets a held window manager go on (Hold).
  std::thread going_on_;
  QApplication* application_ = nullptr;
};

Display* const kDisplay =
    static_cast<Display*>(::testing::AddGlobalTestEnvironment(new Display));  // NOLINT(cert-err58-cpp)

// The window ids of a property's value, as xprop writes them ("... window id # 0x1, 0x2").
std::vector<std::string> WindowIds(const std::string& line) {
  std::vector<std::string> ids;
  const size_t hash = line.find('#');
  if (hash == std::string::npos) return ids;
  std::istringstream rest(line.substr(hash + 1));
  std::string id;
  while (std::getline(rest, id, ',')) {
    const size_t first = id.find_first_not_of(" \n");
    const size_t last = id.find_last_not_of(" \n");
    if (first != std::string::npos) ids.push_back(id.substr(first, last - first + 1));
  }
  return ids;
}

std::string FirstWindowId(const std::string& line) {
  std::vector<std::string> ids = WindowIds(line);
  return ids.empty() ? std::string() : ids.front();
}

}  // namespace

const char* NameOf(WindowManager window_manager) {
  switch (window_manager) {
    case WindowManager::kIcewm:
      return "icewm";
    case WindowManager::kTwm:
      return "twm";
    case WindowManager::kXfwm4:
      return "xfwm4";
    case WindowManager::kNone:
      return "no window manager";
    case WindowManager::kOpenbox:
      break;
  }
  return "openbox";
}

std::string NameOf(const Desktop& desktop) {
  return std::string(NameOf(desktop.manager)) + "_" + std::to_string(desktop.screen.width()) + "x" +
         std::to_string(desktop.screen.height());
}

bool DisplayReady(std::string& why, QSize screen, WindowManager window_manager) {
  return kDisplay->Ready(why, screen, window_manager);
}

bool ResizeScreen(QSize size, std::string& why) {
  return kDisplay->Resize(size, why);
}

bool HoldTheWindowManager(milliseconds time) {
  return kDisplay->Hold(time);
}

std::string RunTool(const std::string& command, milliseconds limit) {
  std::string out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  // Made before the fork, as in Child::Start.
  std::string shell = "/bin/sh", dash_c = "-c", line = command;
  char* const argv[] = {shell.data(), dash_c.data(), line.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    // A group of its own, so that what it starts ends with it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    for (int fd = 3; fd < 256; ++fd) close(fd);
    execv(argv[0], argv);
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return out;
  }
  setpgid(pid, pid);
  const auto end = steady_clock::now() + limit;
  bool ended = false;
  for (pollfd readable{fds[0], POLLIN, 0};;) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - steady_clock::now()).count();
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
    std::array<char, 4096> buffer{};
    const ssize_t n = read(fds[0], buffer.data(), buffer.size());
    if (n <= 0) {
      ended = true;
      break;
    }
    out.append(buffer.data(), static_cast<size_t>(n));
  }
  close(fds[0]);
  // It may have closed its output and gone on.
  int status = 0;
  while (ended && waitpid(pid, &status, WNOHANG) == 0) {
    if (steady_clock::now() >= end) {
      ended = false;
      break;
    }
    usleep(1000);
  }
  if (!ended) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "`" << command << "` did not end in " << limit.count()
                  << " ms: killed, and the window manager with it (it may hold the server)";
    kDisplay->AfterAToolHung();
  }
  return out;
}

bool WaitUntil(const std::function<bool()>& done, milliseconds limit) {
  // After a tool hung the display holds nothing to wait for.
  if (kDisplay->AToolHung()) return done();
  const auto end = steady_clock::now() + limit;
  for (;;) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done()) return true;
    if (steady_clock::now() >= end) return false;
    QThread::msleep(20);
  }
}

void Settle(milliseconds time) {
  WaitUntil([] { return false; }, time);
}

std::string WindowIdOf(QWidget* window) {
  std::ostringstream id;
  id << "0x" << std::hex << window->winId();
  return id.str();
}

std::string TransientFor(const std::string& window) {
  return FirstWindowId(RunTool("xprop -id " + window + " WM_TRANSIENT_FOR"));
}

std::string WindowType(const std::string& window) {
  return RunTool("xprop -id " + window + " _NET_WM_WINDOW_TYPE");
}

std::string WindowState(const std::string& window) {
  return RunTool("xprop -id " + window + " _NET_WM_STATE");
}

std::string AllowedActions(const std::string& window) {
  return RunTool("xprop -id " + window + " _NET_WM_ALLOWED_ACTIONS");
}

unsigned MotifFunctions(const std::string& window) {
  // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, input mode, status"
  const std::string line = RunTool("xprop -id " + window + " _MOTIF_WM_HINTS");
  const size_t equals = line.find('=');
  constexpr unsigned kAll = 0x3f;
  if (equals == std::string::npos) return kAll;
  std::istringstream values(line.substr(equals + 1));
  std::string flags, functions;
  std::getline(values, flags, ',');
  std::getline(values, functions, ',');
  constexpr unsigned long kFunctionsGiven = 1;
  if ((std::stoul(flags, nullptr, 16) & kFunctionsGiven) == 0) return kAll;
  return static_cast<unsigned>(std::stoul(functions, nullptr, 16));
}

std::vector<std::string> StackingOrder() {
  return WindowIds(RunTool("xprop -root _NET_CLIENT_LIST_STACKING"));
}

bool Above(const std::string& upper, const std::string& lower) {
  const std::vector<std::string> order = StackingOrder();
  const auto up = std::find(order.begin(), order.end(), upper);
  const auto low = std::find(order.begin(), order.end(), lower);
  return up != order.end() && low != order.end() && up > low;
}

bool FramedInFront(const std::string& upper, const std::string& lower) {
  // The root's child that holds each window.
  auto frame_of = [](std::string window) {
    for (TreeOf tree = Tree(window); !tree.parent.empty() && tree.parent != tree.root; tree = Tree(window))
      window = tree.parent;
    return window;
  };
  const std::string up = frame_of(upper), low = frame_of(lower);
  // xwininfo lists the children topmost first, one a line, each line beginning with its id.
  std::istringstream children(RunTool("xwininfo -root -children"));
  std::vector<std::string> order;
  for (std::string line; std::getline(children, line);) {
    std::istringstream words(line);
    std::string id;
    if (words >> id && id.rfind("0x", 0) == 0) order.push_back(id);
  }
  const auto at = [&order](const std::string& id) {
    return std::find_if(order.begin(), order.end(), [&id](const std::string& listed) {
      return std::stoul(listed, nullptr, 16) == std::stoul(id, nullptr, 16);
    });
  };
  return at(up) != order.end() && at(low) != order.end() && at(up) < at(low);
}

QPoint ClientOrigin(const std::string& window) {
  const std::string info = RunTool("xwininfo -id " + window);
  auto number_after = [&info](const std::string& label) {
    const size_t at = info.find(label);
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + label.size());
  };
  return {number_after("Absolute upper-left X:"), number_after("Absolute upper-left Y:")};
}

bool IcewmHoldsWideWindowsAtTheEdge() {
  static const bool holds = [] {
    int major = 0, minor = 0;
    const std::string version = RunTool("icewm --version");
    const size_t at = version.find("IceWM ");
    if (at == std::string::npos || std::sscanf(version.c_str() + at, "IceWM %d.%d", &major, &minor) != 2)
      return false;
    return major > 3 || (major == 3 && minor > 3);
  }();
  return holds;
}

namespace {

// The first four numbers of a CARDINAL property as xprop prints it ("NAME(CARDINAL) = a, b, c, d");
// nothing when it is not set.
std::optional<std::array<int, 4>> FirstFourCardinals(const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::istringstream values(line.substr(equals + 1));
  std::array<int, 4> numbers{};
  for (int& n : numbers) {
    std::string value;
    std::getline(values, value, ',');
    n = std::atoi(value.c_str());
  }
  return numbers;
}

}  // namespace

QMargins FrameExtents(const std::string& window) {
  // Left, right, top, bottom.
  const auto side = FirstFourCardinals(RunTool("xprop -id " + window + " _NET_FRAME_EXTENTS"));
  if (!side) return {};
  return {(*side)[0], (*side)[2], (*side)[1], (*side)[3]};
}

QMargins DrawnFrame(const std::string& window) {
  if (FirstFourCardinals(RunTool("xprop -id " + window + " _NET_FRAME_EXTENTS"))) return FrameExtents(window);
  // The outermost window round it, below the root, with its border.
  std::string frame = window;
  for (TreeOf tree = Tree(frame); !tree.parent.empty() && tree.parent != tree.root; tree = Tree(frame))
    frame = tree.parent;
  const std::string outer = RunTool("xwininfo -id " + frame), inner = RunTool("xwininfo -id " + window);
  auto number_after = [](const std::string& info, const std::string& label) {
    const size_t at = info.find(label);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
  };
  // xwininfo's corner is the border's, its size the inside's.
  const int border = number_after(outer, "Border width:");
  const QRect around(number_after(outer, "Absolute upper-left X:"),
                     number_after(outer, "Absolute upper-left Y:"),
                     number_after(outer, "Width:") + 2 * border, number_after(outer, "Height:") + 2 * border);
  const QRect client(number_after(inner, "Absolute upper-left X:"),
                     number_after(inner, "Absolute upper-left Y:"), number_after(inner, "Width:"),
                     number_after(inner, "Height:"));
  return {client.left() - around.left(), client.top() - around.top(), around.right() - client.right(),
          around.bottom() - client.bottom()};
}

bool Viewable(const std::string& window) {
  return RunTool("xwininfo -id " + window).find("Map State: IsViewable") != std::string::npos;
}

std::string ActiveWindow() {
  return FirstWindowId(RunTool("xprop -root _NET_ACTIVE_WINDOW"));
}

QRect WorkArea() {
  // x, y, width, height of the first desktop's area (one area per desktop).
  const auto area = FirstFourCardinals(RunTool("xprop -root _NET_WORKAREA"));
  if (!area) return {};
  return {(*area)[0], (*area)[1], (*area)[2], (*area)[3]};
}

QRect FreeArea() {
  if (const QRect area = WorkArea(); !area.isEmpty()) return area;
  const std::string root = RunTool("xwininfo -root");
  auto number_after = [&root](const std::string& label) {
    const size_t at = root.find(label);
    return at == std::string::npos ? 0 : std::atoi(root.c_str() + at + label.size());
  };
  return {0, 0, number_after("Width:"), number_after("Height:")};
}

}  // namespace window_system
