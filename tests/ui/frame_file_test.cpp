// The one place that opens frame files: a regular file is read and written whole; anything else at
// the path is refused at once without being opened or followed, and a file longer than the picture's
// largest bitmap is refused unread.
#include "ui/frame_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "tests/support/file_size_limit.h"
#include "tests/support/hang_guard.h"
#include "tests/support/temp_dir.h"
#include "ui/bitmap_file.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

using testsupport::FileBytes;
using testsupport::WriteBytes;

class FrameFileTest : public ::testing::Test {
 protected:
  testsupport::ScopedTempDir folder_;
  testsupport::HangGuard guard_{20};
  fs::path path_ = folder_.Path() / "GRAPTH1.bmp";
  fs::path target_ = folder_.Path() / "target";
};

TEST_F(FrameFileTest, ARegularFileIsReadAndWrittenWhole) {
  std::string read;
  EXPECT_FALSE(ReadFrameFile(path_, 100, read));  // nothing there yet
  ASSERT_TRUE(WriteFrameFile(path_, "a longer first content"));
  ASSERT_TRUE(WriteFrameFile(path_, "second"));  // replaced by a file of its own length
  EXPECT_EQ(FileBytes(path_), "second");
  ASSERT_TRUE(ReadFrameFile(path_, 100, read));
  EXPECT_EQ(read, "second");
  EXPECT_FALSE(WriteFrameFile(folder_.Path() / "missing" / "GRAPTH1.bmp", "x"));
  EXPECT_EQ(errno, ENOENT);
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);
}

// A file that is replaced keeps its permissions, whatever they are, and a name as long as a folder
// takes is replaced as any other.
TEST_F(FrameFileTest, AReplacedFileKeepsItsPermissions) {
  const fs::path longest = folder_.Path() / (std::string(251, 'n') + ".bmp");
  for (const fs::path& path : {path_, longest}) {
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0604, 0666, 0755}) {
      SCOPED_TRACE(path.filename().string().substr(0, 12) + " " + std::to_string(mode));
      WriteBytes(path, "the earlier file");
      ASSERT_EQ(::chmod(path.c_str(), mode), 0);
      ASSERT_EQ(WriteWholeFile(path, "the new file", LinkAtName::kRefuse), 0);
      EXPECT_EQ(FileBytes(path), "the new file");
      struct stat status {};
      ASSERT_EQ(::lstat(path.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, mode);
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2);
}

// A writer that refuses links refuses every kind of symbolic link at the name, and leaves the link and
// what it leads to as they were.
TEST_F(FrameFileTest, AWriterThatRefusesLinksLeavesEveryLinkAsItWas) {
  const std::function<void()> targets[] = {
      [&] { WriteBytes(target_, "someone's file"); }, [&] { ASSERT_EQ(::mkfifo(target_.c_str(), 0666), 0); },
      [&] { fs::create_directory(target_); }, [] {},  // a link to nothing
  };
  for (const auto& make_target : targets) {
    fs::remove_all(target_);
    fs::remove(path_);
    make_target();
    fs::create_symlink(target_, path_);
    SCOPED_TRACE(fs::exists(fs::symlink_status(target_)) ? "to something" : "to nothing");
    const auto before = std::tuple(fs::read_symlink(path_), fs::symlink_status(target_).type(),
                                   fs::is_regular_file(target_) ? FileBytes(target_) : "");
    EXPECT_EQ(WriteWholeFile(path_, "frame", LinkAtName::kRefuse), ELOOP);
    EXPECT_EQ(std::tuple(fs::read_symlink(path_), fs::symlink_status(target_).type(),
                         fs::is_regular_file(target_) ? FileBytes(target_) : ""),
              before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()),
              fs::exists(fs::symlink_status(target_)) ? 2 : 1);
  }
}

// A symbolic link is never followed: reading refuses it, writing puts a new file in its place and
// leaves its target (a file, a FIFO, nothing at all) as it was; no file is left beside it.
TEST_F(FrameFileTest, ASymbolicLinkIsReplacedNeverFollowed) {
  const std::function<void()> targets[] = {
      [&] { WriteBytes(target_, "someone's file"); }, [&] { ASSERT_EQ(::mkfifo(target_.c_str(), 0666), 0); },
      [] {},  // a link to nothing
  };
  for (const auto& make_target : targets) {
    fs::remove(target_);
    fs::remove(path_);
    make_target();
    fs::create_symlink(target_, path_);
    const bool file_target = fs::is_regular_file(fs::symlink_status(target_));
    SCOPED_TRACE(fs::exists(fs::symlink_status(target_)) ? (file_target ? "file" : "FIFO") : "nothing");
    std::string read;
    EXPECT_FALSE(ReadFrameFile(path_, 1000, read));
    ASSERT_TRUE(WriteFrameFile(path_, "frame"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path_)));
    EXPECT_EQ(FileBytes(path_), "frame");
    if (file_target) {
      EXPECT_EQ(FileBytes(target_), "someone's file");
    } else {
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(target_)));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()),
              fs::exists(fs::symlink_status(target_)) ? 2 : 1);
  }
}

// A file with a second name is never written through: the frame's name gets a new file of its own and
// the other name keeps what it held, whether the link was there before or made after a first save.
TEST_F(FrameFileTest, AFileWithASecondNameIsReplacedNeverWrittenThrough) {
  for (const bool saved_before : {false, true}) {
    SCOPED_TRACE(saved_before ? "linked after a save" : "linked before any save");
    fs::remove(path_);
    fs::remove(target_);
    WriteBytes(target_, "someone's file, longer than the frame");
    if (saved_before) {
      ASSERT_TRUE(WriteFrameFile(target_, "someone's file, longer than the frame"));
    }
    fs::create_hard_link(target_, path_);
    ASSERT_TRUE(WriteFrameFile(path_, "frame"));
    EXPECT_EQ(FileBytes(path_), "frame");
    EXPECT_EQ(FileBytes(target_), "someone's file, longer than the frame");
    EXPECT_EQ(fs::hard_link_count(path_), 1u);
    EXPECT_EQ(fs::hard_link_count(target_), 1u);
    // Nothing is left beside them, and the frame, now a name of its own, is written again.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2);
    ASSERT_TRUE(WriteFrameFile(path_, "next"));
    EXPECT_EQ(FileBytes(path_), "next");
    EXPECT_EQ(FileBytes(target_), "someone's file, longer than the frame");
  }
}

// Every name in a folder with what it is: a link's target, or a file's bytes and number of names.
std::map<std::string, std::tuple<std::string, uintmax_t>> Listing(const fs::path& folder) {
  std::map<std::string, std::tuple<std::string, uintmax_t>> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    names[name] = entry.is_symlink()
                      ? std::tuple("-> " + fs::read_symlink(entry.path()).string(), uintmax_t{0})
                      : std::tuple(FileBytes(entry.path()), fs::hard_link_count(entry.path()));
  }
  return names;
}

// A write that fails after its file was made (a full disk, a file-size limit) leaves nothing of it: no
// new frame file, no new file beside a file or a link, and whatever was at the path as it was.
TEST_F(FrameFileTest, AWriteCutShortLeavesNothingNewBehind) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"nothing at the path", [] {}},
      {"a file", [&] { WriteBytes(path_, std::string(3000, 'o')); }},
      {"a second name of a file", [&] { fs::create_hard_link(target_, path_); }},
      {"a symbolic link to a file", [&] { fs::create_symlink(target_, path_); }},
      {"a symbolic link to nothing", [&] { fs::create_symlink(folder_.Path() / "nothing", path_); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path_);
    WriteBytes(target_, "someone's file");
    c.make();
    const auto before = Listing(folder_.Path());
    {
      testsupport::ScopedFileSizeLimit limit(1000);
      EXPECT_FALSE(WriteFrameFile(path_, std::string(5000, 'f')));
      EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(Listing(folder_.Path()), before);
  }
}

// Files left beside the name by earlier runs, under any name a run may have drawn (every one that a
// run of this process id once took among them), neither stop a write nor end up in it: a file longer
// than the new bytes, a second name of another file, a symbolic link, each stays as it was, whether
// the write makes the file or replaces one. A run whose process id is the same each time (a PID
// namespace) leaves the same names.
TEST_F(FrameFileTest, FilesLeftBesideTheNameNeitherStopAWriteNorEndUpInIt) {
  const auto beside = [&](const std::string& part) { return folder_.Path() / (".GRAPTH1.bmp.new-" + part); };
  const std::string pid = std::to_string(::getpid());
  WriteBytes(target_, "someone's file, longer than the frame");
  WriteBytes(beside(pid + "-0"), "a file left by an earlier process, longer than the frame");
  fs::create_hard_link(target_, beside(pid + "-1"));
  fs::create_symlink(target_, beside(pid + "-2"));
  for (int n = 3; n < 1000; ++n) WriteBytes(beside(pid + "-" + std::to_string(n)), "left");
  for (const char* part : {"AAAAAA", "aaaaaa", "000000", "XXXXXX", "zzzzzz", "ZZZZZZ", "999999"})
    WriteBytes(beside(part), "left");
  for (const bool replaces : {false, true}) {
    SCOPED_TRACE(replaces ? "a file at the name" : "nothing at the name");
    fs::remove(path_);
    if (replaces) WriteBytes(path_, "the earlier frame");
    auto expected = Listing(folder_.Path());
    expected[path_.filename().string()] = std::tuple("frame", uintmax_t{1});
    ASSERT_TRUE(WriteFrameFile(path_, "frame")) << WriteFailureText(errno);
    EXPECT_EQ(Listing(folder_.Path()), expected);
  }
}

// A frame file that is there is replaced only by a whole one: a write that fails, whether nothing or
// part of the new frame was written, leaves the earlier frame exactly as it was, still a bitmap that
// reads as it did.
TEST_F(FrameFileTest, AFileThatIsThereStaysWholeWhenItsReplacementFails) {
  const std::string old_frame = EncodeBitmap(Raster{40, 40, std::vector<Color>(1600, 0x0000FF)});
  const std::string new_frame = EncodeBitmap(Raster{40, 40, std::vector<Color>(1600, 0xFF0000)});
  for (const rlim_t written : {rlim_t{0}, rlim_t{1000}}) {
    SCOPED_TRACE(written);
    WriteBytes(path_, old_frame);
    {
      testsupport::ScopedFileSizeLimit limit(written);
      EXPECT_FALSE(WriteFrameFile(path_, new_frame));
    }
    EXPECT_TRUE(FileBytes(path_) == old_frame);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(DecodeBitmap(FileBytes(path_)).has_value());
  }
}

// The status of what is at path, a link not followed; nothing when there is nothing.
std::optional<struct stat> StatusAt(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// The file's modification time a second later, as a write at another moment leaves it, however coarse
// the clock the file system stamps it with.
void ModifiedLater(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
}

// Writes bytes over the file in place and gives it back its modification time, as `touch -r` does: all
// that anyone can put back. Done again until its change time has moved on, however coarse the clock
// the file system stamps it with.
void EditedInPlaceWithItsTimePutBack(const fs::path& path, const std::string& bytes) {
  const struct timespec changed = StatusAt(path)->st_ctim;
  const fs::file_time_type time = fs::last_write_time(path);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    WriteBytes(path, bytes);
    fs::last_write_time(path, time);
    const struct timespec now = StatusAt(path)->st_ctim;
    if (now.tv_sec != changed.tv_sec || now.tv_nsec != changed.tv_nsec) return;
    ::usleep(1000);
  }
}

// What a writer finds at a frame's name when it saves the frame again, and whether it writes the file
// anew (a new file renamed over the name): only when the file there is not the one it wrote, or not as
// it wrote it, or the bytes differ. It writes no link through, and leaves nothing beside the frame.
TEST_F(FrameFileTest, AFrameIsWrittenAgainOnlyWhenItsFileIsNotAsTheWriterLeftIt) {
  const std::string frame = "the frame's bytes";
  const struct {
    const char* what;
    std::function<void()> change;
    std::string saved;
    bool written_again;
  } cases[] = {
      {"nothing changed", [] {}, frame, false},
      {"other bytes saved", [] {}, "the next frame", true},
      {"the same length written over",
       [&] {
         WriteBytes(path_, "THE FRAME'S BYTES");
         ModifiedLater(path_);
       },
       frame, true},
      {"a byte more, its time put back",
       [&] {
         const fs::file_time_type time = fs::last_write_time(path_);
         std::ofstream(path_, std::ios::binary | std::ios::app) << "x";
         fs::last_write_time(path_, time);
       },
       frame, true},
      {"only its time changed", [&] { ModifiedLater(path_); }, frame, true},
      {"the same length written in place, its time put back",
       [&] { EditedInPlaceWithItsTimePutBack(path_, "THE FRAME'S BYTES"); }, frame, true},
      {"its own bytes written in place, its time put back",
       [&] { EditedInPlaceWithItsTimePutBack(path_, frame); }, frame, true},
      {"replaced by a copy of it with its time",
       [&] {
         WriteBytes(folder_.Path() / "copy", frame);
         fs::last_write_time(folder_.Path() / "copy", fs::last_write_time(path_));
         fs::rename(folder_.Path() / "copy", path_);
       },
       frame, true},
      {"removed", [&] { fs::remove(path_); }, frame, true},
      {"a symbolic link put in its place",
       [&] {
         fs::remove(path_);
         fs::create_symlink(target_, path_);
       },
       frame, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path_);
    FrameFileWriter writer;
    ASSERT_TRUE(writer.Write(path_, frame));
    WriteBytes(target_, "someone's file");
    c.change();
    const std::optional<struct stat> before = StatusAt(path_);
    ASSERT_TRUE(writer.Write(path_, c.saved));
    const std::optional<struct stat> after = StatusAt(path_);
    ASSERT_TRUE(after && S_ISREG(after->st_mode));
    EXPECT_EQ(FileBytes(path_), c.saved);
    const bool written_again = !before || !S_ISREG(before->st_mode) || before->st_ino != after->st_ino;
    EXPECT_EQ(written_again, c.written_again);
    if (!c.written_again) {
      EXPECT_EQ(after->st_mtim.tv_sec, before->st_mtim.tv_sec);
      EXPECT_EQ(after->st_mtim.tv_nsec, before->st_mtim.tv_nsec);
    }
    EXPECT_EQ(FileBytes(target_), "someone's file");
    EXPECT_EQ(after->st_nlink, 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2);
  }
}

// A writer's first save at a name keeps a regular file there that holds exactly the frame's bytes (an
// earlier run's frame), writing nothing; anything else there is written anew, a link never through.
// A save that fails leaves the file there whole and nothing beside it, and the next save writes it.
TEST_F(FrameFileTest, AWritersFirstSaveKeepsOnlyAFileThatHoldsTheFrameExactly) {
  const std::string frame = "the frame's bytes";
  const struct {
    const char* what;
    std::function<void()> make;
    bool written;
  } cases[] = {
      {"the frame's bytes", [&] { WriteBytes(path_, frame); }, false},
      {"other bytes of the same length", [&] { WriteBytes(path_, "THE FRAME'S BYTES"); }, true},
      {"the frame's bytes and one more", [&] { WriteBytes(path_, frame + "x"); }, true},
      {"the frame's bytes but one", [&] { WriteBytes(path_, frame.substr(1)); }, true},
      {"a symbolic link to the frame's bytes",
       [&] {
         WriteBytes(target_, frame);
         fs::create_symlink(target_, path_);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path_);
    fs::remove(target_);
    c.make();
    const std::optional<struct stat> before = StatusAt(path_);
    const std::string target_bytes = fs::exists(target_) ? FileBytes(target_) : "";
    FrameFileWriter writer;
    ASSERT_TRUE(writer.Write(path_, frame));
    const std::optional<struct stat> after = StatusAt(path_);
    ASSERT_TRUE(after && S_ISREG(after->st_mode));
    EXPECT_EQ(FileBytes(path_), frame);
    EXPECT_EQ(before->st_ino != after->st_ino, c.written);
    if (!target_bytes.empty()) {
      EXPECT_EQ(FileBytes(target_), target_bytes);
    }
    {
      testsupport::ScopedFileSizeLimit limit(4);
      EXPECT_FALSE(writer.Write(path_, "the next frame"));
      EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(FileBytes(path_), frame);
    EXPECT_EQ(StatusAt(path_)->st_ino, after->st_ino);
    ASSERT_TRUE(writer.Write(path_, "the next frame"));
    EXPECT_EQ(FileBytes(path_), "the next frame");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()),
              target_bytes.empty() ? 1 : 2);
  }
}

// Whether two statuses are of the very same file, not changed in any way between them (its change time
// is the same).
bool SameFileUnchanged(const struct stat& before, const struct stat& after) {
  return before.st_dev == after.st_dev && before.st_ino == after.st_ino &&
         before.st_ctim.tv_sec == after.st_ctim.tv_sec && before.st_ctim.tv_nsec == after.st_ctim.tv_nsec;
}

// The skip that keeps the graph switch fast: a save of the bytes the file at the name holds leaves the
// file as it is (the very file, not touched: same inode, same change time), whether this writer wrote
// it, with any number of writes before, or kept it from an earlier run; a save of other bytes writes a
// new file. Bytes() gives what the writer last wrote or found there.
TEST_F(FrameFileTest, ASaveOfTheBytesTheFileHoldsLeavesItAsItIs) {
  const struct {
    const char* what;
    std::string earlier;  // an earlier run's frame at the name; "" for nothing there
  } cases[] = {
      {"written by the writer", ""},
      {"an earlier run's file kept", "first"},
  };
  const std::string saves[] = {"first", "first", "second", "second", "second", "first", "first", "first"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path_);
    if (!c.earlier.empty()) WriteBytes(path_, c.earlier);
    FrameFileWriter writer;
    EXPECT_EQ(writer.Bytes(path_), nullptr);
    std::string held = c.earlier;
    for (size_t i = 0; i < std::size(saves); ++i) {
      SCOPED_TRACE("save " + std::to_string(i + 1) + ": " + saves[i]);
      const std::optional<struct stat> before = StatusAt(path_);
      ASSERT_TRUE(writer.Write(path_, saves[i]));
      const std::optional<struct stat> after = StatusAt(path_);
      ASSERT_TRUE(after.has_value());
      if (saves[i] == held) {
        ASSERT_TRUE(before.has_value());
        EXPECT_TRUE(SameFileUnchanged(*before, *after));
      } else {
        EXPECT_TRUE(!before || before->st_ino != after->st_ino);
      }
      held = saves[i];
      EXPECT_EQ(FileBytes(path_), held);
      ASSERT_NE(writer.Bytes(path_), nullptr);
      EXPECT_EQ(*writer.Bytes(path_), held);
    }
  }
}

// A FIFO (with nobody at its other end), a folder or a device is neither read nor written, and
// nothing waits on it.
TEST_F(FrameFileTest, AFifoAFolderOrADeviceIsRefusedAtOnce) {
  const fs::path fifo = folder_.Path() / "FIFO.bmp", inside = folder_.Path() / "FOLDER.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::create_directory(inside);
  for (const fs::path& path : {fifo, inside, fs::path("/dev/zero"), fs::path("/dev/null")}) {
    SCOPED_TRACE(path.string());
    std::string read;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadFrameFile(path, 1000, read));
    EXPECT_FALSE(WriteFrameFile(path, "frame"));
    EXPECT_EQ(WriteWholeFile(path, "frame", LinkAtName::kRefuse), path == inside ? EISDIR : EINVAL);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(read.empty());
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_empty(inside));
}

// The limit is the file's length: a file of exactly the limit is read, a byte more is refused, and a
// sparse file of a gibibyte is refused at once.
TEST_F(FrameFileTest, AFileLongerThanTheLimitIsRefusedUnread) {
  WriteBytes(path_, std::string(100, 'x'));
  std::string read;
  EXPECT_TRUE(ReadFrameFile(path_, 100, read));
  EXPECT_EQ(read.size(), 100u);
  EXPECT_FALSE(ReadFrameFile(path_, 99, read));
  std::error_code error;
  fs::resize_file(path_, std::uintmax_t{1} << 30, error);
  ASSERT_FALSE(error) << error.message();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ReadFrameFile(path_, LargestBitmapFileOf(7100, 3000), read));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_LT(read.capacity(), 1000u);
}

// Every bitmap a picture's sides allow is within its limit: 24 bits a pixel as the stores write them,
// 32 bits with a long header and colour masks, rounded sides; one pixel more each way is not.
TEST(LargestBitmapFile, HoldsEveryBitmapOfThePicture) {
  struct Case {
    double width, height;
    int pixels_wide, pixels_high;
  };
  for (const Case& c : {Case{7100, 3000, 473, 200}, Case{7100, 2900, 473, 193}, Case{1, 1, 1, 1},
                        Case{45, 30, 3, 2}, Case{22, 8, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const uint64_t limit = LargestBitmapFileOf(c.width, c.height);
    const Raster raster{c.pixels_wide, c.pixels_high,
                        std::vector<Color>(static_cast<size_t>(c.pixels_wide) * c.pixels_high)};
    EXPECT_LE(EncodeBitmap(raster).size(), limit);
    EXPECT_LE(14u + 124u + 16u + 4u * c.pixels_wide * c.pixels_high, limit);
    EXPECT_LT(limit, 14u + 124u + 16u + 1024u + 4u * (c.pixels_wide + 1) * (c.pixels_high + 1));
  }
}

}  // namespace
}  // namespace ui
