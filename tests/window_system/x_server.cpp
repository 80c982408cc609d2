#include "tests/window_system/x_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/frontend.h"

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
  bool Start(std::initializer_list<std::string_view> args, int keep_fd = -1) {
    // The child's argument list is made before the fork: the forked copy of a program that may have
    // threads must not allocate.
    std::vector<std::string> words(args.begin(), args.end());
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
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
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

// Xvfb on a display it picks itself, and a window manager managing it.
class Display : public ::testing::Environment {
 public:
  bool Ready(std::string& why, QSize screen, WindowManager window_manager) {
    if (started_ && (screen != screen_ || window_manager != managed_by_)) TearDown();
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

  void TearDown() override {
    // Qt's connection goes first: a display that vanishes under Qt ends the program. A window whose
    // deletion was deferred goes before it, while Qt still stands.
    if (application_ != nullptr) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete application_;
    application_ = nullptr;
    window_manager_.Stop();
    server_.Stop();
    started_ = ready_ = false;
    why_.clear();
  }

 private:
  void Start(QSize screen, WindowManager window_manager) {
    started_ = true;
    screen_ = screen;
    managed_by_ = window_manager;
    const char* const wm = NameOf(window_manager);
    for (const char* program : {"Xvfb", wm, "xprop", "xwininfo", "xdotool", "wmctrl"}) {
      if (window_manager == WindowManager::kNone && program == wm) continue;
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
    // then may stay unmapped: a window is shown until it maps one.
    QWidget probe;
    bool mapped = false;
    for (const auto end = steady_clock::now() + kPatience; !mapped && steady_clock::now() < end;) {
      probe.show();
      mapped = WaitUntil([&probe] { return Viewable(WindowIdOf(&probe)); }, milliseconds(500));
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
    const bool started = managed_by_ == WindowManager::kIcewm
                             ? window_manager_.Start({"icewm"})
                             : window_manager_.Start({"openbox", "--sm-disable"});
    if (!started) {
      why_ = std::string(wm) + " could not be started";
      return false;
    }
    // The window manager is there once it names its check window on the root; icewm's taskbar once the
    // free area leaves it out.
    const bool managed = WaitFor([&] {
      return RunTool("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos &&
             (managed_by_ != WindowManager::kIcewm || WorkArea().height() < screen_.height());
    });
    if (!managed || !window_manager_.Running()) {
      why_ = std::string(wm) + " did not take the display " + display + " in " + Seconds(kPatience);
      return false;
    }
    return true;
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
    std::string number;
    pollfd readable{fds[0], POLLIN, 0};
    const auto end = steady_clock::now() + kPatience;
    while (started) {
      const auto left = std::chrono::duration_cast<milliseconds>(end - steady_clock::now()).count();
      if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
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

  bool started_ = false;
  bool ready_ = false;
  QSize screen_;
  WindowManager managed_by_ = WindowManager::kOpenbox;
  std::string why_;
  Child server_;
  Child window_manager_;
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
    case WindowManager::kNone:
      return "no window manager";
    case WindowManager::kOpenbox:
      break;
  }
  return "openbox";
}

bool DisplayReady(std::string& why, QSize screen, WindowManager window_manager) {
  return kDisplay->Ready(why, screen, window_manager);
}

std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

bool WaitUntil(const std::function<bool()>& done, milliseconds limit) {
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

QPoint ClientOrigin(const std::string& window) {
  const std::string info = RunTool("xwininfo -id " + window);
  auto number_after = [&info](const std::string& label) {
    const size_t at = info.find(label);
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + label.size());
  };
  return {number_after("Absolute upper-left X:"), number_after("Absolute upper-left Y:")};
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

}  // namespace window_system
