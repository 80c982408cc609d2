#include "ui/file_beside.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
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

// The names of the new files beside being written, for a signal handler: a place is taken (kFilling),
// filled, then shown to the handler (kKept), and freed once the file has its name or is removed.
enum PlaceState : int { kFree = 0, kFilling = 1, kKept = 2 };
struct KeptName {
  std::atomic<int> state{kFree};
  char name[PATH_MAX];
};
// More than the program ever writes at once.
constexpr int kPlaces = 8;
KeptName kept_names[kPlaces];

// The place the name is kept in; -1 where it is too long to keep or every place is taken.
int KeepName(const std::string& name) {
  if (name.size() >= PATH_MAX) return -1;
  for (int place = 0; place < kPlaces; ++place) {
    int free = kFree;
    if (!kept_names[place].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(kept_names[place].name, name.c_str(), name.size() + 1);
    kept_names[place].state.store(kKept);
    return place;
  }
  return -1;
}

// The name to keep for a new file: absolute where it can be, so that it stays right for the handler
// whatever the current folder by then.
std::string NameToKeep(const std::filesystem::path& name) {
  std::error_code unknown;
  const std::filesystem::path absolute = std::filesystem::absolute(name, unknown);
  return unknown || absolute.native().size() >= PATH_MAX ? name.native() : absolute.native();
}

// Every signal held back on this thread while it lives, so that none comes between a file's making
// and the keeping of its name.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before_);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

}  // namespace

NameBeingWritten::NameBeingWritten(const std::filesystem::path& name) : slot_(KeepName(NameToKeep(name))) {}

NameBeingWritten::NameBeingWritten(NameBeingWritten&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

NameBeingWritten& NameBeingWritten::operator=(NameBeingWritten&& other) noexcept {
  if (this != &other) {
    if (slot_ >= 0) kept_names[slot_].state.store(kFree);
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

NameBeingWritten::~NameBeingWritten() {
  if (slot_ >= 0) kept_names[slot_].state.store(kFree);
}

void RemoveFilesBeingWritten() {
  for (KeptName& kept : kept_names)
    if (kept.state.load() == kKept) ::unlink(kept.name);
}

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
    const SignalsHeld held;
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) {
      NameBeingWritten keeping(name);
      return {fd, std::move(name), 0, std::move(keeping)};
    }
    if (errno != EEXIST) return {-1, {}, errno, {}};
  }
  return {-1, {}, kNoFreeNameBeside, {}};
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
