// A folder is removed however deep it goes, with one descriptor free and a small stack, never
// following a link out of it, never leaving it when a folder on its way is moved meanwhile, and in
// time that grows with what it holds.
#include "tools/driver/tree_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_status.h"
#include "tests/support/deep_folders.h"
#include "tests/support/ordinary_user.h"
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
int RemovedInChild(const fs::path& path, int free, DescentWatcher watcher = nullptr) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit stack{256 * 1024, 256 * 1024};
    // The hard limit stays, so that a watcher may take one more for a moment (as another process would).
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = static_cast<rlim_t>(LowestFree() + free);
    if (::setrlimit(RLIMIT_STACK, &stack) != 0 || ::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(255);
    WatchDescents(watcher);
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

// What a test moves, and where to, once a removal stands at a depth; then a file the user puts into the
// folder moved.
struct Move {
  int at_depth = 0;
  fs::path from, to;
};
Move move;

void MoveAtDepth(int depth) {
  if (depth != move.at_depth) return;
  fs::rename(move.from, move.to);
  // Written as another process would, not from the removal's descriptors.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  const rlimit one_more{files.rlim_cur + 1, files.rlim_max};
  ::setrlimit(RLIMIT_NOFILE, &one_more);
  testsupport::WriteBytes(move.to / "put in after the move", "the user's");
  ::setrlimit(RLIMIT_NOFILE, &files);
}

// Files beside the run folder and in the folders above it, as a user's own: none may go.
std::vector<fs::path> PlantTheUsersFiles(const std::vector<fs::path>& folders) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    for (const char* name : {"notes", "zz-notes", "00-notes"}) {
      files.push_back(folder / name);
      testsupport::WriteBytes(files.back(), "the user's");
    }
    fs::create_directories(folder / "kept" / "inside");
    files.push_back(folder / "kept" / "inside" / "file");
    testsupport::WriteBytes(files.back(), "the user's");
  }
  return files;
}

// A folder on the removal's way, moved while it removes deep inside it, within the run folder or out
// beside it: going back up by ".." from there leads elsewhere than it came down through, into folders
// that are not the run's. What stays in the run folder goes, wherever in it the moved folder now
// stands; nothing outside it is touched; what was moved out stays where it went, with what the user
// put into it.
TEST(TreeRemoval, AFolderMovedOnItsWayNeverTakesItOutOfTheFolder) {
  struct Case {
    const char* what;
    const char* moved;  // a/b/c/d or a/b/c
    const char* to;     // in the run folder, else beside it
    bool out;
    int free;  // descriptors
  };
  const Case cases[] = {
      {"moved to the top, descriptors to spare", "a/b/c/d", "d", false, 16},
      {"moved to the top by another name", "a/b/c/d", "moved", false, 16},
      {"moved higher up", "a/b/c/d", "a/d", false, 16},
      {"moved out, descriptors to spare", "a/b/c/d", "d", true, 16},
      {"moved out from higher up", "a/b/c", "c", true, 16},
      {"moved to the top, one descriptor free", "a/b/c/d", "d", false, 1},
      {"moved out, one descriptor free", "a/b/c", "c", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    // Deep in the test's own folder: a removal that climbs by the levels it went down stops short of
    // the folders above it.
    const fs::path above = temp.Path() / "1" / "2" / "3" / "4" / "5" / "home", tmp = above / "tmp",
                   run = tmp / "run", beside = above / "beside";
    fs::create_directories(run / "a" / "b" / "c" / "d" / "e");
    fs::create_directories(run / "x" / "y");
    fs::create_directories(beside);
    for (int file = 0; file < 50; ++file)
      testsupport::WriteBytes(run / "a" / "b" / "c" / "d" / "e" / std::to_string(file), "run");
    const std::vector<fs::path> users =
        PlantTheUsersFiles({above.parent_path().parent_path(), above.parent_path(), above, tmp, beside});
    move = {5, run / c.moved, (c.out ? beside : run) / c.to};

    EXPECT_EQ(RemovedInChild(run, c.free, MoveAtDepth), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(run)));
    for (const fs::path& file : users) EXPECT_EQ(testsupport::FileBytes(file), "the user's") << file;
    if (c.out) {
      EXPECT_EQ(testsupport::FileBytes(beside / c.to / "put in after the move"), "the user's");
    }
  }
}

// Folders nested deeper than the levels the removal was given stay, and say so; the rest goes.
TEST(TreeRemoval, FoldersDeeperThanItsLevelsStayAndSaySo) {
  testsupport::ScopedTempDir temp;
  const fs::path run = temp.Path() / "run";
  fs::create_directory(run);
  testsupport::MakeDeepFolders(run, 2, 5);
  fs::rename(run / "branch1", run / "shallow");
  fs::remove_all(run / "shallow" / "d" / "d");
  RemovalLevel levels[4];
  EXPECT_EQ(RemoveTree(run.c_str(), levels), kFoldersTooDeep);
  EXPECT_FALSE(fs::exists(run / "shallow"));
  EXPECT_TRUE(fs::exists(run / "branch0" / "d" / "d" / "d"));
  EXPECT_FALSE(fs::exists(run / "branch0" / "d" / "d" / "f"));
  EXPECT_STREQ(RemovalFailureText(kFoldersTooDeep), "it holds folders nested more than 65,535 deep");
  EXPECT_STREQ(RemovalFailureText(EACCES), "Permission denied");
}

// Sets `folder` and what it holds back to a mode anyone may remove, the test's own user included.
void OpenUp(const fs::path& folder) {
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, ignored);
  for (fs::recursive_directory_iterator it(folder, ignored), end; it != end; it.increment(ignored))
    if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, ignored);
}

// RemoveTree's result for `run` as an ordinary user, who is refused what the permissions refuse; `top`,
// which holds it, handed over to that user first.
std::optional<int> RemovedAsAnOrdinaryUser(const fs::path& top, const fs::path& run) {
  const std::optional<std::string> result =
      testsupport::RunAsAnOrdinaryUser(top, [&run] { return std::to_string(RemoveTree(run.c_str())); });
  if (!result.has_value()) return std::nullopt;
  return std::stoi(*result);
}

// A folder that may be read but not searched cannot be left by "..": the removal finds its way back
// from the top and goes on, so that everything else goes.
TEST(TreeRemoval, AFolderThatMayBeReadButNotSearchedStopsNothingElse) {
  testsupport::ScopedTempDir temp;
  const fs::path run = temp.Path() / "run", unsearchable = run / "x" / "unsearchable";
  fs::create_directories(unsearchable);
  testsupport::WriteBytes(unsearchable / "file", "stays");
  for (int folder = 0; folder < 200; ++folder) {
    fs::create_directories(run / "x" / std::to_string(folder) / "inside");
    testsupport::WriteBytes(run / "x" / std::to_string(folder) / "inside" / "file", "goes");
  }
  fs::permissions(unsearchable, fs::perms::owner_read);
  testsupport::HandOverToTheOrdinaryUser(temp.Path());
  EXPECT_EQ(RemovedAsAnOrdinaryUser(temp.Path(), run), EACCES);
  OpenUp(run);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(run / "x")) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"unsearchable"});
  EXPECT_EQ(testsupport::FileBytes(unsearchable / "file"), "stays");
}

// A folder it may not open, met with no descriptor to spare: the removal, which gave up the folder it
// stood in to try, opens that again and goes on after the entry, never reading the folder again from
// its start for ever.
TEST(TreeRemoval, AFolderItMayNotOpenWithOneDescriptorFreeEndsTheRemoval) {
  testsupport::ScopedTempDir temp;
  const fs::path run = temp.Path() / "run", locked = run / "x" / "locked";
  fs::create_directories(locked);
  testsupport::WriteBytes(locked / "file", "stays");
  for (int file = 0; file < 20; ++file) testsupport::WriteBytes(run / "x" / std::to_string(file), "goes");
  fs::permissions(locked, fs::perms::none);
  testsupport::HandOverToTheOrdinaryUser(temp.Path());
  const std::optional<std::string> result = testsupport::RunAsAnOrdinaryUser(
      temp.Path(),
      [&run] {
        const auto descriptors = static_cast<rlim_t>(LowestFree() + 1);
        const rlimit files{descriptors, descriptors};
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0) return std::string("no limit");
        return std::to_string(RemoveTree(run.c_str()));
      },
      20);
  EXPECT_EQ(result, std::to_string(EACCES));
  OpenUp(run);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(run / "x")) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"locked"});
}

// Back up from each of many folders it could not empty, the removal goes on from where it was in the
// folder above, never reading it again from its start: thousands take a moment, not the square of it.
TEST(TreeRemoval, ManyFoldersThatCannotBeEmptiedTakeAMoment) {
  constexpr int kFolders = 4000;
  testsupport::ScopedTempDir temp;
  const fs::path run = temp.Path() / "run", many = run / "many";
  fs::create_directories(many);
  for (int folder = 0; folder < kFolders; ++folder) {
    const fs::path locked = many / std::to_string(folder);
    fs::create_directory(locked);
    testsupport::WriteBytes(locked / "file", "stays");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  }
  testsupport::HandOverToTheOrdinaryUser(temp.Path());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RemovedAsAnOrdinaryUser(temp.Path(), run), EACCES);
  // Reading the folder again from its start after each took half a minute here.
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(5));
  OpenUp(run);
  EXPECT_EQ(testsupport::FileBytes(many / "0" / "file"), "stays");
  EXPECT_EQ(testsupport::FileBytes(many / std::to_string(kFolders - 1) / "file"), "stays");
}

}  // namespace
}  // namespace driver
