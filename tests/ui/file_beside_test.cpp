// A new file is made beside its name under a name of its own, never one that is there already, and
// takes a name that must be free only while nothing is there, not even a link that leads nowhere.
#include "ui/file_beside.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"
#include "ui/frame_file.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

using testsupport::FileBytes;
using testsupport::WriteBytes;

// Every name in a folder with what it is: a link's target, a folder, a FIFO, or a file's bytes and
// inode.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    ::lstat(entry.path().c_str(), &status);
    std::string& what = names[entry.path().filename().native()];
    if (S_ISLNK(status.st_mode)) {
      what = "-> " + fs::read_symlink(entry.path()).native();
    } else if (S_ISDIR(status.st_mode)) {
      what = "folder";
    } else if (S_ISFIFO(status.st_mode)) {
      what = "FIFO";
    } else {
      what = FileBytes(entry.path()) + " #" + std::to_string(status.st_ino);
    }
  }
  return names;
}

// Draws the parts given in turn, the last of them from then on.
NamePart Parts(std::vector<std::string> parts) {
  return [parts = std::move(parts), next = size_t{0}]() mutable {
    return parts[std::min(next++, parts.size() - 1)];
  };
}

class FileBesideTest : public ::testing::Test {
 protected:
  testsupport::ScopedTempDir folder_;
  fs::path path_ = folder_.Path() / "GRAPTH1.bmp";
  fs::path target_ = folder_.Path() / "target";
  fs::path taken_ = folder_.Path() / ".GRAPTH1.bmp.new-TAKEN1";
  fs::path free_ = folder_.Path() / ".GRAPTH1.bmp.new-FREE22";
};

// Anything at a name drawn for the file beside (a file longer than anything written, a second name of
// another file, a link to a file or to nothing) is passed over, never opened or followed: the file
// beside is a new, empty one under the next name drawn, and everything else stays as it was.
TEST_F(FileBesideTest, AnythingAtANameDrawnIsPassedOverNeverTakenOver) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a longer file", [&] { WriteBytes(taken_, "a file left by an earlier run, longer than anything"); }},
      {"a second name of another file", [&] { fs::create_hard_link(target_, taken_); }},
      {"a symbolic link to another file", [&] { fs::create_symlink(target_, taken_); }},
      {"a symbolic link to nothing", [&] { fs::create_symlink(folder_.Path() / "nothing", taken_); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(taken_);
    fs::remove(free_);
    WriteBytes(target_, "someone's file");
    c.make();
    const auto before = Listing(folder_.Path());
    const FileBeside beside = NewFileBeside(path_, Parts({"TAKEN1", "FREE22"}));
    ASSERT_GE(beside.fd, 0) << WriteFailureText(beside.error);
    struct stat made {};
    ASSERT_EQ(::fstat(beside.fd, &made), 0);
    ::close(beside.fd);
    EXPECT_EQ(beside.name, free_);
    EXPECT_TRUE(S_ISREG(made.st_mode));
    EXPECT_EQ(made.st_size, 0);
    EXPECT_EQ(made.st_nlink, 1u);
    auto after = Listing(folder_.Path());
    EXPECT_EQ(after.erase(free_.filename().native()), 1u);
    EXPECT_EQ(after, before);
  }
}

// Where every name drawn is taken, that is the reason given, not what anything else at the name says;
// nothing new is left.
TEST_F(FileBesideTest, WhenEveryNameDrawnIsTakenThatIsTheReason) {
  WriteBytes(taken_, "left by an earlier run");
  const auto before = Listing(folder_.Path());
  const FileBeside beside = NewFileBeside(path_, Parts({"TAKEN1"}));
  EXPECT_EQ(beside.fd, -1);
  EXPECT_EQ(beside.error, kNoFreeNameBeside);
  EXPECT_EQ(WriteFailureText(beside.error), "no name beside it was free for the new file");
  EXPECT_EQ(Listing(folder_.Path()), before);
}

// The names drawn are hidden names of their own beside the file, six letters or digits after ".new-",
// a different one each time: a thousand drawn in one process are all different.
TEST_F(FileBesideTest, EachNameDrawnIsOneOfItsOwn) {
  std::vector<std::string> parts;
  for (int n = 0; n < 1000; ++n) {
    const std::string part = RandomNamePart();
    ASSERT_EQ(part.size(), 6u) << part;
    EXPECT_TRUE(std::all_of(part.begin(), part.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c));
    })) << part;
    parts.push_back(part);
  }
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(std::adjacent_find(parts.begin(), parts.end()), parts.end());
  const FileBeside beside = NewFileBeside(path_);
  ASSERT_GE(beside.fd, 0);
  ::close(beside.fd);
  EXPECT_EQ(beside.name.parent_path(), folder_.Path());
  EXPECT_EQ(beside.name.filename().native().rfind(".GRAPTH1.bmp.new-", 0), 0u) << beside.name;
  EXPECT_EQ(beside.name.filename().native().size(), std::string(".GRAPTH1.bmp.new-").size() + 6);
}

// While a new file beside is written, its name is kept for a signal's handler, which removes it and
// nothing else: not a file written whole and given its name, nor another file that comes to stand at a
// name no longer being written, nor one a relative name reached once the current folder has changed.
TEST_F(FileBesideTest, ASignalsRemovalTakesTheNewFilesBeingWrittenAndNothingElse) {
  WriteBytes(target_, "someone's file");
  fs::path was_written;
  {
    const FileBeside first = NewFileBeside(path_), second = NewFileBeside(target_);
    ASSERT_GE(first.fd, 0);
    ASSERT_GE(second.fd, 0);
    ::close(first.fd);
    ::close(second.fd);
    RemoveFilesBeingWritten();
    EXPECT_FALSE(fs::exists(fs::symlink_status(first.name)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(second.name)));
    was_written = first.name;
  }
  ASSERT_EQ(WriteWholeFile(path_, "written whole", LinkAtName::kRefuse), 0);
  WriteBytes(was_written, "a file of its own at a name no longer written");
  {
    // Named from the folder's parent, and looked for once the current folder is elsewhere.
    const fs::path was_current = fs::current_path();
    fs::current_path(folder_.Path().parent_path());
    const FileBeside relative = NewFileBeside(folder_.Path().filename() / "relative");
    fs::current_path(folder_.Path());
    ASSERT_GE(relative.fd, 0);
    ::close(relative.fd);
    RemoveFilesBeingWritten();
    fs::current_path(was_current);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.Path().parent_path() / relative.name)));
  }
  EXPECT_EQ(FileBytes(path_), "written whole");
  EXPECT_EQ(FileBytes(target_), "someone's file");
  EXPECT_EQ(FileBytes(was_written), "a file of its own at a name no longer written");
  EXPECT_EQ(Listing(folder_.Path()).size(), 3u);
}

// Each way of renaming into a free name, whether the file system refuses a taken name in the rename
// itself or it is looked at first.
struct Renamer {
  const char* name;
  int (*rename)(const fs::path& from, const fs::path& path);
};

void PrintTo(const Renamer& renamer, std::ostream* out) {
  *out << renamer.name;
}

class RenameToAFreeName : public FileBesideTest, public ::testing::WithParamInterface<Renamer> {};

// The file takes a name where nothing is; anything there (a file, a folder, a FIFO, a link to a file or
// to nothing) makes it refuse with EEXIST, and both the file and what is at the name stay as they were.
TEST_P(RenameToAFreeName, RefusesANameThatAnythingTakes) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a file", [&] { WriteBytes(path_, "someone's file"); }},
      {"an empty folder", [&] { fs::create_directory(path_); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0); }},
      {"a symbolic link to a file", [&] { fs::create_symlink(target_, path_); }},
      {"a symbolic link to nothing", [&] { fs::create_symlink(folder_.Path() / "nothing", path_); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path_);
    WriteBytes(target_, "someone's file");
    WriteBytes(free_, "the new file");
    c.make();
    const auto before = Listing(folder_.Path());
    EXPECT_EQ(GetParam().rename(free_, path_), EEXIST);
    EXPECT_EQ(Listing(folder_.Path()), before);
  }
  fs::remove_all(path_);
  ASSERT_EQ(GetParam().rename(free_, path_), 0);
  EXPECT_EQ(FileBytes(path_), "the new file");
  EXPECT_FALSE(fs::exists(fs::symlink_status(free_)));
}

INSTANTIATE_TEST_SUITE_P(Renamers, RenameToAFreeName,
                         ::testing::Values(Renamer{"InOneStep", RenameToFreeName},
                                           Renamer{"LookingFirst", RenameIfNothingAt}),
                         [](const ::testing::TestParamInfo<Renamer>& info) { return info.param.name; });

}  // namespace
}  // namespace ui
