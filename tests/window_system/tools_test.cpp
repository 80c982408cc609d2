// A tool the tests run on the display can wait for ever (xdotool's release behind a window manager's grab
// of the server): it fails the one test it serves at once, naming itself, and leaves nothing running.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tests/window_system/x_server.h"

namespace window_system {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Whether the process has ended (gone, or only waiting to be reaped).
bool Ended(pid_t pid) {
  if (kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  stat >> pid_field >> name >> state;
  return state == "Z" || state == "X";
}

TEST(ATool, ThatDoesNotEndFailsTheTestAtOnceNamingItselfAndWhatItStartedEnds) {
  // It has printed, and what it started waits on.
  const std::string command = "sleep 30 & echo $!; wait";
  ::testing::TestPartResultArray failures;
  const auto begun = steady_clock::now();
  std::string out;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    out = RunTool(command, milliseconds(300));
  }
  EXPECT_LT(steady_clock::now() - begun, milliseconds(3000));
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("`" + command + "` did not end"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
  const pid_t sleeper = std::atoi(out.c_str());
  ASSERT_GT(sleeper, 0) << "what it printed is lost: " << out;
  const auto end = steady_clock::now() + milliseconds(2000);
  while (!Ended(sleeper) && steady_clock::now() < end) std::this_thread::sleep_for(milliseconds(10));
  EXPECT_TRUE(Ended(sleeper)) << "what it started goes on";
}

TEST(ATool, ThatEndsGivesWhatItPrinted) {
  EXPECT_EQ(RunTool("printf 'a\\nb'; echo c >&2"), "a\nb");
}

}  // namespace
}  // namespace window_system
