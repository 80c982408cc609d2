#include "ui/frame_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "ui/file_beside.h"
#include "ui/services.h"

namespace ui {

namespace {

// File header, the longest info header (version 5), four colour masks and a colour table of 256
// entries: more than any 24- or 32-bit bitmap puts before its pixels.
constexpr uint64_t kLargestHeaders = 14 + 124 + 16 + 4 * 256;
constexpr uint64_t kLargestPixel = 4;

// A picture's side in pixels, as the stores draw it.
uint64_t PixelSide(double twips) {
  const double pixels = std::round(twips / Screen::kTwipsPerPixel);
  return pixels < 1 || std::isnan(pixels) ? 1 : static_cast<uint64_t>(std::min(pixels, 1e9));
}

// Closes a descriptor when it goes out of scope; Close reports what closing says.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Fd() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// What sits at the path itself, a symbolic link not followed; nothing when there is nothing.
std::optional<struct stat> StatusAt(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// The status of the open file when it is a regular one: the check on the file itself, whatever sits
// at the path by now.
std::optional<struct stat> RegularFileStatus(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status;
}

// The rest of an open file into `into`, read until its end; false when it turns out longer than
// `largest` (it grew since its size was taken), without reading on.
bool ReadOpenFile(int fd, uint64_t size, uint64_t largest, std::string& into) {
  // A byte more than the size, so that the end of the file is found by the same read.
  const size_t room = static_cast<size_t>(std::min(size, largest) + 1);
  into.resize(room);
  size_t filled = 0;
  while (filled < room) {
    const ssize_t got = ::read(fd, into.data() + filled, room - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > largest) return false;
  into.resize(filled);
  return true;
}

// Gives the new file the owner and permissions of the file it replaces, as far as the writer may; an
// owner it may not give is left its own.
void KeepPermissions(int fd, const struct stat& replaced) {
  struct stat made {};
  if (::fstat(fd, &made) == 0 && (made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid))
    static_cast<void>(::fchown(fd, replaced.st_uid, replaced.st_gid));
  static_cast<void>(::fchmod(fd, replaced.st_mode & 07777));
}

// Writes all of bytes to an open file and closes it; `written`, when given, gets the file's status once
// the bytes are all in it. False on an error (errno says which).
bool WriteAndClose(OpenFile& out, std::string_view bytes, struct stat* written) {
  return WriteAll(out.Fd(), bytes) && (written == nullptr || ::fstat(out.Fd(), written) == 0) && out.Close();
}

// Whether two statuses are of the same file (device and inode) with nothing written to it between them
// (size and modification time).
bool SameFileUnwritten(const struct stat& now, const struct stat& then) {
  return now.st_dev == then.st_dev && now.st_ino == then.st_ino && now.st_size == then.st_size &&
         now.st_mtim.tv_sec == then.st_mtim.tv_sec && now.st_mtim.tv_nsec == then.st_mtim.tv_nsec;
}

// The status of the file renamed to path, whose status `written` was taken once its bytes were all in
// it: as renaming has left it, which moves its change time on, while path still names that file as it
// was written; else `written` itself, which no file at path matches from then on.
struct stat StatusOnceRenamed(const std::filesystem::path& path, const struct stat& written) {
  const std::optional<struct stat> now = StatusAt(path);
  return now && SameFileUnwritten(*now, written) ? *now : written;
}

// Writes the bytes as a new file beside path and renames it over whatever is at path once whole;
// `replaced`, when given, is the regular file there, whose permissions the new file takes. On a failure
// the new file is removed and path is left as it was. 0 on success, else the error.
int ReplaceWhole(const std::filesystem::path& path, std::string_view bytes, const struct stat* replaced,
                 struct stat* written) {
  FileBeside beside = NewFileBeside(path);
  if (beside.fd < 0) return beside.error;
  OpenFile out(beside.fd);
  if (replaced != nullptr) KeepPermissions(out.Fd(), *replaced);
  struct stat status {};
  if (WriteAndClose(out, bytes, &status) && ::rename(beside.name.c_str(), path.c_str()) == 0) {
    if (written != nullptr) *written = StatusOnceRenamed(path, status);
    return 0;
  }
  const int error = errno;
  ::unlink(beside.name.c_str());
  return error;
}

// The regular file at path replaced by a whole new one, when the writer may write it: opened for
// writing (without following a link, non-blocking, never emptied) only to ask that of the file itself.
// ELOOP when a link has been put at path since it was looked at; EINVAL for anything not a regular file.
int ReplaceRegularFile(const std::filesystem::path& path, std::string_view bytes, struct stat* written) {
  OpenFile existing(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (existing.Fd() < 0) return errno;
  struct stat status {};
  if (::fstat(existing.Fd(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return EINVAL;
  return ReplaceWhole(path, bytes, &status, written);
}

// Writes over what lstat found at path, as WriteWholeFile says.
int WriteOver(const std::filesystem::path& path, const struct stat& at, std::string_view bytes,
              LinkAtName links, struct stat* written) {
  if (S_ISLNK(at.st_mode))
    return links == LinkAtName::kReplace ? ReplaceWhole(path, bytes, nullptr, written) : ELOOP;
  if (S_ISDIR(at.st_mode)) return EISDIR;
  if (!S_ISREG(at.st_mode)) return EINVAL;
  const int error = ReplaceRegularFile(path, bytes, written);
  // A link put at the path since it was looked at is treated as any link.
  if (error == ELOOP)
    return links == LinkAtName::kReplace ? ReplaceWhole(path, bytes, nullptr, written) : ELOOP;
  return error;
}

// Makes a new regular file at path holding bytes, as CreateWholeFile says; `written`, when given, gets
// its status once it has its name.
int CreateWhole(const std::filesystem::path& path, std::string_view bytes, struct stat* written) {
  // Written beside and given its name only once whole, so that the name never shows a file cut short,
  // not even to a run ended while it writes.
  FileBeside beside = NewFileBeside(path);
  if (beside.fd < 0) return beside.error;
  OpenFile out(beside.fd);
  struct stat status {};
  const int error = WriteAndClose(out, bytes, &status) ? RenameToFreeName(beside.name, path) : errno;
  if (error == 0) {
    if (written != nullptr) *written = StatusOnceRenamed(path, status);
    return 0;
  }
  ::unlink(beside.name.c_str());
  return error;
}

// ReadFrameFile; `status`, when given, gets the status of the file read, taken before it was read.
bool ReadRegularFile(const std::filesystem::path& path, uint64_t largest, std::string& into,
                     struct stat* status) {
  const std::optional<struct stat> at = StatusAt(path);
  if (!at || !S_ISREG(at->st_mode) || static_cast<uint64_t>(at->st_size) > largest) return false;
  // Without following a link, and non-blocking, so that a FIFO put at the path since it was looked at
  // opens at once instead of waiting for a writer (and is then refused as no regular file).
  OpenFile in(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.Fd() < 0) return false;
  const std::optional<struct stat> file = RegularFileStatus(in.Fd());
  const auto size = file ? static_cast<uint64_t>(file->st_size) : 0;
  if (!file || size > largest) return false;
  if (status != nullptr) *status = *file;
  try {
    if (ReadOpenFile(in.Fd(), size, largest, into)) return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  into.clear();
  return false;
}

// Whether the regular file at path holds exactly bytes, read into `scratch`; `status` gets its status,
// taken before it was read.
bool HoldsExactly(const std::filesystem::path& path, std::string_view bytes, std::string& scratch,
                  struct stat& status) {
  const std::optional<struct stat> at = StatusAt(path);
  if (!at || !S_ISREG(at->st_mode) || static_cast<uint64_t>(at->st_size) != bytes.size()) return false;
  return ReadRegularFile(path, bytes.size(), scratch, &status) && scratch == bytes;
}

// Whether the file at path is the one whose status was taken when it was written, as it was then: the
// same file (device and inode), not written since (size and modification time), and not changed in any
// way since, a modification time put back included (change time, which no one can set back).
bool IsStillAsWritten(const std::filesystem::path& path, const struct stat& written) {
  const std::optional<struct stat> now = StatusAt(path);
  return now && S_ISREG(now->st_mode) && SameFileUnwritten(*now, written) &&
         now->st_ctim.tv_sec == written.st_ctim.tv_sec && now->st_ctim.tv_nsec == written.st_ctim.tv_nsec;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

int CreateWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  return CreateWhole(path, bytes, nullptr);
}

uint64_t LargestBitmapFileOf(double width, double height) {
  return kLargestHeaders + kLargestPixel * PixelSide(width) * PixelSide(height);
}

bool ReadFrameFile(const std::filesystem::path& path, uint64_t largest, std::string& into) {
  return ReadRegularFile(path, largest, into, nullptr);
}

int WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, LinkAtName links,
                   struct stat* written) {
  std::optional<struct stat> at = StatusAt(path);
  if (!at) {
    if (errno != ENOENT) return errno;
    const int error = CreateWhole(path, bytes, written);
    // Something put at the path since it was looked at is written over as anything there is.
    if (error != EEXIST) return error;
    at = StatusAt(path);
    if (!at) return errno;
  }
  return WriteOver(path, *at, bytes, links, written);
}

bool WriteFrameFile(const std::filesystem::path& path, std::string_view bytes) {
  const int error = WriteWholeFile(path, bytes, LinkAtName::kReplace);
  errno = error;
  return error == 0;
}

bool FrameFileWriter::Write(const std::filesystem::path& path, std::string_view bytes) {
  const auto last = written_.find(path);
  struct stat file {};
  if (last != written_.end()) {
    const std::string& before = last->second.bytes;
    const bool same = bytes.size() == before.size() && (bytes.data() == before.data() || bytes == before);
    if (same && IsStillAsWritten(path, last->second.file)) return true;
  } else if (HoldsExactly(path, bytes, read_, file)) {
    // A file that holds the frame already (an earlier run's) is kept as it is, and vouched for from
    // now on as if this writer had written it.
    written_[path] = Written{file, std::string(bytes)};
    return true;
  }
  const int error = WriteWholeFile(path, bytes, LinkAtName::kReplace, &file);
  if (error != 0) {
    // What was at the path is there as it was, and so is what this writer knows of it.
    errno = error;
    return false;
  }
  Written& entry = last != written_.end() ? last->second : written_[path];
  entry.file = file;
  if (entry.bytes.data() != bytes.data()) entry.bytes.assign(bytes);
  return true;
}

const std::string* FrameFileWriter::Bytes(const std::filesystem::path& path) const {
  const auto last = written_.find(path);
  return last != written_.end() ? &last->second.bytes : nullptr;
}

std::string WriteFailureText(int error) {
  switch (error) {
    case ELOOP:
      return "it is a symbolic link, and no file is written through one";
    case EINVAL:
      return "it is not a regular file";
    case kNoFreeNameBeside:
      return "no name beside it was free for the new file";
    default:
      return std::error_code(error, std::generic_category()).message();
  }
}

std::string WriteFailureText(int error, const std::filesystem::path& path) {
  if (error == ELOOP) {
    const std::optional<struct stat> at = StatusAt(path);
    if (!at || !S_ISLNK(at->st_mode)) return std::error_code(error, std::generic_category()).message();
  }
  return WriteFailureText(error);
}

}  // namespace ui
