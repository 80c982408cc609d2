#include "desktop/start_up.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_signals.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

// X11 wherever it is offered, so that the windows stand where the program puts them; Wayland where it
// is all there is; nothing to try without either; the user's own choice left alone.
TEST(StartUp, ThePlatformIsX11WhereverItIsOfferedAndWaylandOnlyWhereItIsAlone) {
  const char* const no_display =
      "no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session.";
  struct Case {
    const char* what;
    DisplayEnvironment env;
    std::string platforms;
    std::string no_display_reason;
  };
  const Case cases[] = {
      {"both displays, as GNOME and KDE offer them", {"", ":0", "wayland-0"}, "xcb;wayland", ""},
      {"X11 only", {"", ":0", ""}, "xcb", ""},
      {"Wayland only", {"", "", "wayland-0"}, "wayland", ""},
      {"neither", {"", "", ""}, "xcb", no_display},
      {"a platform the user named, with both displays", {"wayland", ":0", "wayland-0"}, "", ""},
      {"a platform the user named, without a display", {"offscreen", "", ""}, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlatformsToTry(c.env), c.platforms) << c.what;
    EXPECT_EQ(NoDisplayReason(c.env), c.no_display_reason) << c.what;
  }
}

TEST(StartUp, NoDisplayIsToldInOneLine) {
  EXPECT_EQ(NoDisplayLine("tarvelo", {"", ":99", ""}, {"could not connect to display :99"}),
            "tarvelo: no display could be opened (DISPLAY=:99, WAYLAND_DISPLAY unset): could not connect to "
            "display :99");
  EXPECT_EQ(
      NoDisplayLine("tarvelo", {"xcb", "", "w"}, {"a", "b"}),
      "tarvelo: no display could be opened (DISPLAY unset, WAYLAND_DISPLAY=w, QT_QPA_PLATFORM=xcb): a; b");
}

// Only what tells why a platform could not start is a reason: not the remarks Qt makes about the locale
// while it starts under one that is not UTF-8 (no LANG at all, C, POSIX), nor its debug and info
// messages, nor the plugin loader's words, which are kept apart.
TEST(StartUp, QtsRemarksAboutTheLocaleAreNoReasonWhyNoDisplayCouldBeOpened) {
  struct Case {
    const char* what;
    QtMsgType type;
    const char* category;
    QString text;
    bool reason;
  };
  const Case cases[] = {
      {"X11's refusal", QtWarningMsg, "qt.qpa.xcb", QStringLiteral("could not connect to display :99"), true},
      {"Wayland's refusal", QtWarningMsg, "qt.qpa.wayland",
       QStringLiteral("Failed to create wl_display (No such file or directory)"), true},
      {"an uncategorised warning", QtWarningMsg, "default", QStringLiteral("no screens available"), true},
      {"a critical message", QtCriticalMsg, nullptr, QStringLiteral("could not open the display"), true},
      {"Qt 6.8 under the C locale", QtWarningMsg, "default",
       QStringLiteral(
           "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
           "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
           "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
           "for more information."),
       false},
      {"Qt failing to switch the locale", QtWarningMsg, "default",
       QStringLiteral("Detected locale \"POSIX\" with character encoding \"ANSI_X3.4-1968\", which is not "
                      "UTF-8.\nQt depends on a UTF-8 locale, but has failed to switch to one.\n"
                      "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
                      "for more information."),
       false},
      {"a remark that names the Locale in capitals", QtWarningMsg, "default",
       QStringLiteral("Locale \"POSIX\" is not UTF-8; using \"C.UTF-8\" instead"), false},
      {"a remark under Qt's locale category", QtWarningMsg, "qt.core.locale",
       QStringLiteral("Using C.UTF-8 instead"), false},
      {"a debug message", QtDebugMsg, "qt.qpa.xcb", QStringLiteral("xcb connection failed"), false},
      {"an info message", QtInfoMsg, "qt.qpa.wayland", QStringLiteral("no compositor"), false},
      {"the plugin loader", QtWarningMsg, "qt.qpa.plugin",
       QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
       false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaysWhyNoPlatformStarted(c.type, c.category, c.text), c.reason) << c.what;
}

struct Outcome {
  bool exited = false;  // ended by itself, not by a signal (Qt's abort) nor by the test's patience
  int status = -1;
  std::string err;
};

// Runs the desktop program with exactly these environment variables and collects its standard error.
Outcome RunDesktopProgram(const std::vector<std::string>& environment) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const std::string program = std::string(TARVELO_BINARY_DIR) + "/tarvelo";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_fds[1], 2);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  // A program that found a display after all would run on; it is stopped after a while.
  std::thread patience([child] {
    for (int i = 0; i < 300; ++i) {
      if (::kill(child, 0) != 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(child, SIGKILL);
  });
  Outcome outcome;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
    outcome.err.append(buffer, static_cast<size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  patience.join();
  outcome.exited = WIFEXITED(status);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// A display number no X server serves here.
std::string UnservedDisplay() {
  for (int n = 4000 + ::getpid() % 1000;; ++n) {
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
  }
}

TEST(StartUp, WithoutADisplayTheDesktopProgramSaysSoInOneLineAndExits1) {
  testsupport::ScopedTempDir runtime;
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  const std::string home = "HOME=" + runtime.Path().string();
  const std::string runtime_dir = "XDG_RUNTIME_DIR=" + runtime.Path().string();
  const std::string display = UnservedDisplay();
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    std::string line_start;
  };
  const Case cases[] = {
      {"no display at all",
       {home, runtime_dir},
       "tarvelo: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"},
      {"a stale DISPLAY",
       {home, runtime_dir, "DISPLAY=" + display},
       "tarvelo: no display could be opened (DISPLAY=" + display +
           ", WAYLAND_DISPLAY unset): could not connect to display " + display},
      {"a stale WAYLAND_DISPLAY",
       {home, runtime_dir, "WAYLAND_DISPLAY=tarvelo-no-compositor"},
       "tarvelo: no display could be opened (DISPLAY unset, WAYLAND_DISPLAY=tarvelo-no-compositor): "},
      {"both stale",
       {home, runtime_dir, "DISPLAY=" + display, "WAYLAND_DISPLAY=tarvelo-no-compositor"},
       "tarvelo: no display could be opened (DISPLAY=" + display +
           ", WAYLAND_DISPLAY=tarvelo-no-compositor): "},
  };
  // Shells, cron jobs, containers and service units often set no locale at all, and Qt remarks on a
  // locale that is not UTF-8 while it starts. The Japanese locale is tried whether it is installed or
  // not: where it is not, the C library keeps C.
  const std::string locales[] = {"", "LANG=C", "LC_ALL=POSIX", "LANG=C.UTF-8", "LANG=ja_JP.UTF-8"};
  for (const std::string& locale : locales) {
    for (const Case& c : cases) {
      std::vector<std::string> environment = c.environment;
      if (!locale.empty()) environment.push_back(locale);
      const std::string what = std::string(c.what) + ", " + (locale.empty() ? "no locale set" : locale);
      const Outcome outcome = RunDesktopProgram(environment);
      EXPECT_TRUE(outcome.exited) << what << ": ended by a signal\n" << outcome.err;
      EXPECT_EQ(outcome.status, 1) << what;
      EXPECT_EQ(outcome.err.rfind(c.line_start, 0), 0u) << what << ":\n" << outcome.err;
      EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << what << ": not one line:\n" << outcome.err;
    }
  }
}

// Whether the process runs the program by now, and ignores the signal, as the system shows it in /proc.
bool RunsAndIgnores(pid_t process, const std::string& program, int signal) {
  std::error_code error;
  const std::string proc = "/proc/" + std::to_string(process);
  if (std::filesystem::read_symlink(proc + "/exe", error) != std::filesystem::canonical(program, error))
    return false;
  return testsupport::IgnoresSignal(process, signal);
}

// The desktop program ignores the signal of a file grown past the file-size limit from its start, when
// it was started with the signal at its default action, so that a write past the limit fails as on a
// full disk, and is told, instead of ending the program with the race's work.
TEST(StartUp, TheDesktopProgramIgnoresTheSignalOfAFileGrownTooLong) {
  testsupport::ScopedTempDir runtime;
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  const std::string program = std::string(TARVELO_BINARY_DIR) + "/tarvelo";
  std::vector<std::string> environment = {"HOME=" + runtime.Path().string(),
                                          "XDG_RUNTIME_DIR=" + runtime.Path().string(),
                                          "QT_QPA_PLATFORM=offscreen"};
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &by_default, nullptr);
    const int nothing = ::open("/dev/null", O_WRONLY);
    ::dup2(nothing, 1);
    ::dup2(nothing, 2);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  // Looked at until the program ignores it, or for half a minute.
  bool ignored = false;
  int status = 0;
  for (int wait = 0; wait < 300 && !ignored && ::waitpid(child, &status, WNOHANG) == 0; ++wait) {
    ignored = RunsAndIgnores(child, program, SIGXFSZ);
    if (!ignored) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(ignored);
}

}  // namespace
}  // namespace desktop
