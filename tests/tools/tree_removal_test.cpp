// A folder is removed however deep it goes, with one descriptor free and a small stack, never
// following a link out of it.
#include "tools/driver/tree_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/child_status.h"
#include "tests/support/deep_folders.h"
#include "tests/support/temp_dir.h"

namespace driver {
namespace {

namespace fs = std::filesystem;

// The lowest descriptor number free in this process.
int LowestFree() {
  int number = 0;
  while (::fcntl(number, F_GETFD) >= 0) ++number;
  return number;
}

// RemoveTree's result for `path` in a child process with `free` descriptors free below its limit and a
// stack that may grow to 256 KiB, far less than a removal that went down by calling itself would take:
// -1 when the child did not end by itself (a crash on its stack).
int RemovedInChild(const fs::path& path, int free) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit stack{256 * 1024, 256 * 1024};
    const auto descriptors = static_cast<rlim_t>(LowestFree() + free);
    const rlimit files{descriptors, descriptors};
    if (::setrlimit(RLIMIT_STACK, &stack) != 0 || ::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(255);
    ::_exit(RemoveTree(path.c_str()));
  }
  const int status = testsupport::StatusWithin(pid, 120);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TreeRemoval, AFolderOfAnyDepthGoesWithOneDescriptorFreeAndASmallStack) {
  struct Case {
    const char* what;
    int width, depth;
    int free;  // descriptors
  };
  const Case cases[] = {
      {"5,000 deep, descriptors to spare", 1, 5000, 16},
      {"5,000 deep, one descriptor free", 1, 5000, 1},
      {"twenty branches 200 deep, one descriptor free", 20, 200, 1},
      {"empty", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    const fs::path top = temp.Path() / "run";
    fs::create_directory(top);
    testsupport::MakeDeepFolders(top, c.width, c.depth);
    EXPECT_EQ(RemovedInChild(top, c.free), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
  }
}

// A link in the folder goes, never what it leads to; a file at the name goes too, and nothing at the
// name is nothing to remove.
TEST(TreeRemoval, ALinkGoesAndWhatItLeadsToStays) {
  testsupport::ScopedTempDir temp;
  const fs::path top = temp.Path() / "run", outside = temp.Path() / "outside";
  fs::create_directories(top / "a" / "b");
  fs::create_directories(outside / "kept");
  testsupport::WriteBytes(outside / "kept" / "file", "kept");
  fs::create_directory_symlink(outside, top / "a" / "b" / "to_outside");
  fs::create_symlink(outside / "kept" / "file", top / "a" / "to_file");
  EXPECT_EQ(RemovedInChild(top, 1), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
  EXPECT_EQ(testsupport::FileBytes(outside / "kept" / "file"), "kept");

  testsupport::WriteBytes(top, "a file");
  EXPECT_EQ(RemovedInChild(top, 1), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
  EXPECT_EQ(RemovedInChild(top, 1), 0);
}

// With no descriptor free, a folder that holds anything stays, and the system's reason is given.
TEST(TreeRemoval, WithNoDescriptorFreeTheFolderStaysWithTheReason) {
  testsupport::ScopedTempDir temp;
  const fs::path top = temp.Path() / "run";
  fs::create_directory(top);
  testsupport::MakeDeepFolders(top, 1, 3);
  EXPECT_EQ(RemovedInChild(top, 0), EMFILE);
  EXPECT_TRUE(fs::exists(top / "branch0" / "d" / "d" / "f"));
}

}  // namespace
}  // namespace driver
