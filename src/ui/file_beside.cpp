#include "ui/file_beside.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string_view>
#include <utility>

namespace ui {

namespace {

// The longest part of a file's name that the name of the new file written beside it keeps, so that
// the new file's name stays within the longest a folder takes.
constexpr size_t kLongestNameKept = 200;

// How many names beside are tried before giving up: with names drawn at random, a hundred taken in a
// row means something other than stale files answers every one.
constexpr int kNamesTried = 100;

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kNamePartLength = 6;

// 64 random bits from the system; where it gives none, from the clock, the process and a count of the
// draws, which still differ from one try to the next.
uint64_t RandomBits() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  static std::atomic<uint64_t> draws{0};
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return (static_cast<uint64_t>(now.tv_sec) << 30) ^ static_cast<uint64_t>(now.tv_nsec) ^
         (static_cast<uint64_t>(::getpid()) << 40) ^ (draws.fetch_add(1) * 0x9E3779B97F4A7C15u);
}

}  // namespace

std::string RandomNamePart() {
  uint64_t bits = RandomBits();
  std::string part(kNamePartLength, ' ');
  for (char& c : part) {
    c = kNameCharacters[bits % kNameCharacters.size()];
    bits /= kNameCharacters.size();
  }
  return part;
}

FileBeside NewFileBeside(const std::filesystem::path& path, const NamePart& next_part) {
  const std::string kept = "." + path.filename().native().substr(0, kLongestNameKept) + ".new-";
  for (int attempt = 0; attempt < kNamesTried; ++attempt) {
    std::filesystem::path name = path.parent_path() / (kept + next_part());
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, std::move(name), 0};
    if (errno != EEXIST) return {-1, {}, errno};
  }
  return {-1, {}, kNoFreeNameBeside};
}

int RenameToFreeName(const std::filesystem::path& from, const std::filesystem::path& path) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  return RenameIfNothingAt(from, path);
}

int RenameIfNothingAt(const std::filesystem::path& from, const std::filesystem::path& path) {
  struct stat at {};
  if (::lstat(path.c_str(), &at) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::rename(from.c_str(), path.c_str()) == 0 ? 0 : errno;
}

}  // namespace ui
