#include "tools/driver/tree_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace driver {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsSelfOrParent(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Moves `folder`, open on a folder, to its entry `name`, a folder (".." included), closing the one it
// leaves; 0, or the errno why it could not, `folder` then open on the folder it was (or -1 where it
// could not be opened again). Where no second descriptor is free, it steps into the folder first and
// opens the entry from there.
int Move(int& folder, const char* name) {
  const int next = ::openat(folder, name, kFolderFlags);
  if (next >= 0) {
    ::close(folder);
    folder = next;
    return 0;
  }
  const int error = errno;
  if (error != EMFILE || ::fchdir(folder) != 0) return error;
  ::close(folder);
  folder = ::open(name, kFolderFlags);
  if (folder >= 0) return 0;
  const int stepping = errno;
  folder = ::open(".", kFolderFlags);  // the descriptor just given up is free again
  return stepping;
}

// Whether the entry `name` of the open folder `parent` is the folder whose status is `folder`.
bool IsFolder(int parent, const char* name, const struct stat& folder) {
  struct stat at {};
  return ::fstatat(parent, name, &at, AT_SYMLINK_NOFOLLOW) == 0 && at.st_dev == folder.st_dev &&
         at.st_ino == folder.st_ino;
}

// Empties one open folder, going down into each folder in it that holds anything and back up by "..",
// so that no descriptor and no buffer is kept for the levels above the one it is at. Back up, it reads
// the folder again from its start and passes over every entry before the one it came up from: those
// were removed or could not be.
class TreeRemoval {
 public:
  explicit TreeRemoval(int top) : folder_(top) {}
  TreeRemoval(const TreeRemoval&) = delete;
  TreeRemoval& operator=(const TreeRemoval&) = delete;

  // 0, or the errno of the first entry that stayed; the top folder is closed.
  int Run() {
    while (folder_ >= 0) {
      if (Pass()) continue;
      if (depth_ == 0) break;
      GoUp();
    }
    if (folder_ >= 0) ::close(folder_);
    return failure_;
  }

 private:
  void Note(int error) {
    if (failure_ == 0) failure_ = error;
  }

  // Reads the folder from its start, removing each entry; true when it went down into one.
  bool Pass() {
    bool finding = coming_up_;
    coming_up_ = false;
    alignas(dirent64) char entries[2048];
    for (;;) {
      const ssize_t got = ::getdents64(folder_, entries, sizeof entries);
      if (got <= 0) {
        if (got < 0) Note(errno);
        return false;
      }
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (IsSelfOrParent(name)) continue;
        if (finding) {
          if (!IsFolder(folder_, name, came_from_)) continue;
          finding = false;
          // Gone where it was emptied; else it holds what could not be removed, already noted.
          if (::unlinkat(folder_, name, AT_REMOVEDIR) != 0 && errno != ENOENT && errno != ENOTEMPTY &&
              errno != EEXIST)
            Note(errno);
          continue;
        }
        if (RemoveOrGoDown(name)) return true;
      }
    }
  }

  // Removes the entry, or goes down into it where it is a folder that holds anything: true then.
  bool RemoveOrGoDown(const char* name) {
    if (::unlinkat(folder_, name, 0) == 0 || errno == ENOENT) return false;
    if (errno != EISDIR) return Noted(errno);
    if (::unlinkat(folder_, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return false;
    if (errno != ENOTEMPTY && errno != EEXIST) return Noted(errno);
    if (const int error = Move(folder_, name); error != 0) return error == ENOENT ? false : Noted(error);
    ++depth_;
    return true;
  }

  bool Noted(int error) {
    Note(error);
    return false;
  }

  void GoUp() {
    if (::fstat(folder_, &came_from_) != 0) {
      Note(errno);
      Abandon();
      return;
    }
    if (const int error = Move(folder_, ".."); error != 0) {
      Note(error);
      Abandon();
      return;
    }
    --depth_;
    coming_up_ = true;
  }

  // Gives up where it cannot find its way back up.
  void Abandon() {
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
  }

  int folder_;
  int depth_ = 0;
  int failure_ = 0;
  bool coming_up_ = false;
  struct stat came_from_ {};  // the folder it came up from, while it finds it again
};

}  // namespace

int RemoveTree(const char* path) {
  if (::unlinkat(AT_FDCWD, path, 0) == 0 || errno == ENOENT) return 0;
  if (errno != EISDIR) return errno;
  if (::unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
  if (errno != ENOTEMPTY && errno != EEXIST) return errno;
  const int top = ::open(path, kFolderFlags);
  if (top < 0) return errno == ENOENT ? 0 : errno;
  const int failure = TreeRemoval(top).Run();
  if (::unlinkat(AT_FDCWD, path, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
  return failure != 0 ? failure : errno;
}

}  // namespace driver
