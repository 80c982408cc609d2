#include "tools/driver/tree_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace driver {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// How many times a removal reads the top folder again after folders on its way were moved: each move
// asks for one, and a process that keeps moving them stops no removal for good.
constexpr int kRereadsOfTheTop = 8;

// The levels of a removal given none, set aside with the program: a signal handler may not allocate.
RemovalLevel kept_levels[kRemovalLevels];

DescentWatcher descent_watcher = nullptr;

bool IsSelfOrParent(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool IsLevel(const struct stat& at, const RemovalLevel& level) {
  return at.st_dev == level.device && at.st_ino == level.inode;
}

// Whether the entry `name` of the open folder `parent` is the folder `level` kept.
bool IsFolder(int parent, const char* name, const RemovalLevel& level) {
  struct stat at {};
  return ::fstatat(parent, name, &at, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(at.st_mode) && IsLevel(at, level);
}

void Close(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// Reads the entries of an open folder one by one, from a place in it, knowing where each stands.
class FolderReader {
 public:
  FolderReader(int folder, off_t from) { ReadOnAt(folder, from); }
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  // Reads on in `folder` from the place `from` in it, what was read ahead given up.
  void ReadOnAt(int folder, off_t from) {
    folder_ = folder;
    got_ = at_ = 0;
    start_ = after_ = from;
    error_ = ::lseek(folder, from, SEEK_SET) < 0 ? errno : 0;
  }

  // The next entry's name but "." and "..", or nullptr at the end or where reading failed (Error()).
  const char* Next() {
    while (error_ == 0) {
      if (at_ >= got_) {
        got_ = ::getdents64(folder_, entries_, sizeof entries_);
        at_ = 0;
        if (got_ <= 0) {
          if (got_ < 0) error_ = errno;
          got_ = 0;
          return nullptr;
        }
      }
      const auto* entry = reinterpret_cast<const dirent64*>(entries_ + at_);
      at_ += entry->d_reclen;
      start_ = after_;
      after_ = entry->d_off;
      if (!IsSelfOrParent(entry->d_name)) return entry->d_name;
    }
    return nullptr;
  }
  // Where the entry last given stands in the folder, and where the one after it does.
  off_t Start() const { return start_; }
  off_t After() const { return after_; }
  int Error() const { return error_; }

 private:
  int folder_ = -1;
  alignas(dirent64) char entries_[2048];
  ssize_t got_ = 0, at_ = 0;
  off_t start_ = 0, after_ = 0;
  int error_ = 0;
};

// Empties the top folder, going down into each folder in it that holds anything and back up by "..",
// so that no descriptor is kept for the levels between the top and the one it is at: only which folder
// each is, and where in it it went down. Each folder it comes up into must be the one it kept, else it
// goes down again from the top by the way it kept, as far as that way still leads. Back up, it goes on
// in the folder from the entry it came up from, found where it stood.
class TreeRemoval {
 public:
  TreeRemoval(const char* path, int top, std::span<RemovalLevel> levels)
      : path_(path), top_(top), levels_(levels) {}
  TreeRemoval(const TreeRemoval&) = delete;
  TreeRemoval& operator=(const TreeRemoval&) = delete;

  // 0, or the first failure; the descriptors are closed.
  int Run() {
    struct stat at {};
    if (::fstat(top_, &at) != 0) {
      Note(errno);
      Close(top_);
    } else {
      levels_[0] = {at.st_dev, at.st_ino, 0};
    }
    while (Here() >= 0) {
      if (Pass()) continue;
      if (depth_ > 0) {
        GoUp();
      } else if (lost_way_ && rereads_ < kRereadsOfTheTop) {
        // What was moved within the folder meanwhile may stand before the place it went on from.
        lost_way_ = false;
        ++rereads_;
        levels_[0].resume = 0;
      } else {
        break;
      }
    }
    Close(folder_);
    Close(top_);
    return failure_;
  }

 private:
  // The descriptor of the folder it stands in: the top's own at the top.
  int& Here() { return depth_ == 0 ? top_ : folder_; }

  void Note(int failure) {
    if (failure_ == 0) failure_ = failure;
  }
  bool Noted(int failure) {
    Note(failure);
    return false;
  }

  // Reads the folder it stands in from where it left it, removing each entry; true when it went down
  // into one. Where the folder's descriptor was given up and opened again (short of descriptors), the
  // reading goes on from the entry after the one it was at, never from the start again.
  bool Pass() {
    RemovalLevel& level = levels_[depth_];
    opened_again_ = false;
    if (coming_up_) {
      coming_up_ = false;
      RemoveTheFolderItCameFrom(level);
    }
    FolderReader reader(Here(), level.resume);
    while (const char* name = reader.Next()) {
      if (RemoveOrGoDown(name, reader.Start())) return true;
      if (!std::exchange(opened_again_, false)) continue;
      if (Here() < 0) return false;
      reader.ReadOnAt(Here(), reader.After());
    }
    if (reader.Error() != 0) Note(reader.Error());
    return false;
  }

  // Back up, removes the folder it came up from, emptied as far as it could be, and goes on after it;
  // gone from here (moved), the folder is read again from its start, and so is the top later.
  void RemoveTheFolderItCameFrom(RemovalLevel& level) {
    off_t after = 0;
    if (!FindTheFolderItWentInto(level, after)) {
      level.resume = 0;
      lost_way_ = true;
      return;
    }
    if (::unlinkat(Here(), name_, AT_REMOVEDIR) == 0) return;  // the next entry stands where it stood
    // Where it holds what could not be removed, that was noted as it was met.
    if (errno != ENOENT && errno != ENOTEMPTY && errno != EEXIST) Note(errno);
    level.resume = after;
  }

  // Finds, in the folder it stands in, the folder it went down into from it: where it stood, else
  // anywhere (level.resume is then where it stands). Its name is then in name_, and `after` is the
  // place after it. A folder that counts its places (tmpfs of older systems, ramfs) gives each entry's
  // place as how many stand before it, which a removal before it changes: found anywhere then, and the
  // entry after a removed one is at the removed one's place.
  bool FindTheFolderItWentInto(RemovalLevel& level, off_t& after) {
    const RemovalLevel& below = levels_[depth_ + 1];
    {
      FolderReader reader(Here(), level.resume);
      if (const char* name = reader.Next(); name != nullptr && IsFolder(Here(), name, below))
        return Found(name, reader, after);
    }
    FolderReader reader(Here(), 0);
    while (const char* name = reader.Next()) {
      if (!IsFolder(Here(), name, below)) continue;
      level.resume = reader.Start();
      return Found(name, reader, after);
    }
    return false;
  }

  bool Found(const char* name, const FolderReader& reader, off_t& after) {
    size_t length = 0;
    for (; name[length] != '\0' && length + 1 < sizeof name_; ++length) name_[length] = name[length];
    name_[length] = '\0';
    after = reader.After();
    return true;
  }

  // Removes the entry, or goes down into it where it is a folder that holds anything: true then.
  bool RemoveOrGoDown(const char* name, off_t start) {
    if (::unlinkat(Here(), name, 0) == 0 || errno == ENOENT) return false;
    if (errno != EISDIR) return Noted(errno);
    if (::unlinkat(Here(), name, AT_REMOVEDIR) == 0 || errno == ENOENT) return false;
    if (errno != ENOTEMPTY && errno != EEXIST) return Noted(errno);
    if (static_cast<size_t>(depth_) + 1 >= levels_.size()) return Noted(kFoldersTooDeep);
    levels_[depth_].resume = start;
    const int error = GoDown(name);
    if (error == 0) return true;
    return error == ENOENT ? false : Noted(error);
  }

  // Goes down into the folder `name` of the one it stands in: 0, or the errno why it could not, standing
  // where it was. A folder of another file system there (mounted meanwhile) is not gone into.
  int GoDown(const char* name) {
    const int next = OpenHere(name);
    if (next < 0) return Restored(errno);
    struct stat at {};
    const int error = ::fstat(next, &at) != 0 ? errno : at.st_dev != levels_[depth_].device ? EBUSY : 0;
    if (error != 0) {
      ::close(next);
      return Restored(error);
    }
    StandIn(next);
    levels_[depth_] = {at.st_dev, at.st_ino, 0};
    if (descent_watcher != nullptr) descent_watcher(depth_);
    return 0;
  }

  // Stands in `next`, a folder of the one it stood in, one level down.
  void StandIn(int next) {
    if (depth_ > 0) Close(folder_);
    folder_ = next;
    ++depth_;
  }

  // Goes back up to the folder above, where it proves to be the one it came down through: the top's
  // own descriptor where that is the folder above, else "..", checked; else it finds its way down
  // again from the top.
  void GoUp() {
    if (depth_ == 1 && top_ >= 0) {
      Close(folder_);
      depth_ = 0;
      coming_up_ = true;
      return;
    }
    const int parent = OpenHere("..");
    struct stat at {};
    const bool opened = parent >= 0 && ::fstat(parent, &at) == 0;
    if (opened && IsLevel(at, levels_[depth_ - 1]) && StandsInItsLevel(parent, depth_ - 1)) {
      Close(folder_);
      --depth_;
      Here() = parent;
      coming_up_ = true;
      return;
    }
    if (parent >= 0) ::close(parent);
    // Not where it came down through: moved meanwhile. One it may read but not search cannot be left
    // by "..", with nothing moved.
    if (opened) lost_way_ = true;
    FindTheWayDown(depth_ - 1);
  }

  // Whether the open folder at `depth` still stands in the one it came down through above it: a folder
  // moved out of the run's folder with the one it stood in is not gone on with.
  bool StandsInItsLevel(int folder, int depth) {
    if (depth == 0) return true;
    struct stat above {};
    return ::fstatat(folder, "..", &above, AT_SYMLINK_NOFOLLOW) == 0 && IsLevel(above, levels_[depth - 1]);
  }

  // Goes down again from the top through the folders it kept to the one at `target`, as on a way up;
  // where the way is lost (a folder on it moved out meanwhile), it stands at the last folder found and
  // reads it again from its start. Gives up where the top folder cannot be found again.
  void FindTheWayDown(int target) {
    Close(folder_);
    depth_ = 0;
    if (!StandAtTheTop()) return;
    while (depth_ < target) {
      off_t after = 0;
      if (!FindTheFolderItWentInto(levels_[depth_], after) || !StepDownTo(levels_[depth_ + 1])) {
        lost_way_ = true;
        levels_[depth_].resume = 0;
        return;
      }
    }
    coming_up_ = true;
  }

  // Goes down into name_, which must be the folder `level` kept.
  bool StepDownTo(const RemovalLevel& level) {
    const int next = OpenHere(name_);
    struct stat at {};
    if (next >= 0 && ::fstat(next, &at) == 0 && IsLevel(at, level)) {
      StandIn(next);
      return true;
    }
    if (next >= 0) ::close(next);
    StandHereAgain();
    return false;
  }

  // Stands at the top folder: its own descriptor, or, where that was given up for want of descriptors,
  // the folder at its name, proven to be the same.
  bool StandAtTheTop() {
    if (top_ >= 0) return true;
    top_ = ::open(path_, kFolderFlags);
    if (top_ < 0) return Noted(errno);
    struct stat at {};
    const int error = ::fstat(top_, &at) != 0 ? errno : !IsLevel(at, levels_[0]) ? ENOENT : 0;
    if (error == 0) return true;
    Close(top_);  // another folder now stands at the name
    return Noted(error);
  }

  // Opens the folder `name` of the one it stands in; -1 and errno where it cannot. Short of
  // descriptors, it gives up the top's own descriptor (found again by its name when needed), and where
  // even then none is free, it steps into the folder it stands in and opens the entry from there,
  // giving up that folder's descriptor (StandHereAgain() opens it again).
  int OpenHere(const char* name) {
    int next = ::openat(Here(), name, kFolderFlags);
    if (next >= 0 || errno != EMFILE) return next;
    if (depth_ > 0 && top_ >= 0) {
      Close(top_);
      next = ::openat(Here(), name, kFolderFlags);
      if (next >= 0 || errno != EMFILE) return next;
    }
    if (::fchdir(Here()) != 0) return -1;
    Close(Here());
    return ::open(name, kFolderFlags);
  }

  // Stands again in the folder it stood in where OpenHere() gave it up: the current folder, stepped
  // into by its descriptor.
  void StandHereAgain() {
    if (Here() >= 0) return;
    Here() = ::open(".", kFolderFlags);
    opened_again_ = true;
  }
  int Restored(int error) {
    StandHereAgain();
    return error;
  }

  const char* path_;
  int top_;
  int folder_ = -1;  // the folder it stands in below the top
  std::span<RemovalLevel> levels_;
  int depth_ = 0;
  int failure_ = 0;
  bool coming_up_ = false;  // back up: the folder it came up from is removed first
  bool lost_way_ = false;   // a folder on its way moved: the top is read again from its start
  int rereads_ = 0;
  bool opened_again_ = false;  // the folder it stands in was given up and opened again, read from 0
  char name_[NAME_MAX + 1] = {};
};

}  // namespace

int RemoveTree(const char* path) {
  return RemoveTree(path, kept_levels);
}

int RemoveTree(const char* path, std::span<RemovalLevel> levels) {
  if (::unlinkat(AT_FDCWD, path, 0) == 0 || errno == ENOENT) return 0;
  if (errno != EISDIR) return errno;
  if (::unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
  if (errno != ENOTEMPTY && errno != EEXIST) return errno;
  if (levels.empty()) return kFoldersTooDeep;
  int failure = 0;
  for (int removal = 0; removal < 2; ++removal) {
    const int top = ::open(path, kFolderFlags);
    if (top < 0) return errno == ENOENT ? 0 : errno;
    failure = TreeRemoval(path, top, levels).Run();
    if (::unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
    // Nothing failed, yet something stays: moved in meanwhile, or passed over where a folder's places
    // shifted. Once more from the start.
    if (failure != 0 || (errno != ENOTEMPTY && errno != EEXIST)) break;
  }
  return failure != 0 ? failure : errno;
}

const char* RemovalFailureText(int failure) {
  if (failure == kFoldersTooDeep) return "it holds folders nested more than 65,535 deep";
  const char* text = ::strerrordesc_np(failure);
  return text != nullptr ? text : "Unknown error";
}

void WatchDescents(DescentWatcher watcher) {
  descent_watcher = watcher;
}

}  // namespace driver
