#pragma once
// A new file is written beside the name it is for and given that name only once whole. This is where
// the file beside is made, under a hidden name of its own, and where it takes a name that must be free.

#include <filesystem>
#include <functional>
#include <string>

namespace ui {

// Keeps the name of a new file beside, while it is written, where a handler of a signal that ends the
// program finds it (RemoveFilesBeingWritten), until this is destroyed: by then the file has its name or
// is removed.
class NameBeingWritten {
 public:
  NameBeingWritten() = default;
  explicit NameBeingWritten(const std::filesystem::path& name);
  NameBeingWritten(NameBeingWritten&& other) noexcept;
  NameBeingWritten& operator=(NameBeingWritten&& other) noexcept;
  ~NameBeingWritten();

 private:
  int slot_ = -1;  // none where the name is too long to keep, or every place is taken
};

// A new file beside a name: its descriptor and its own name, or the error that left it unmade.
struct FileBeside {
  int fd = -1;
  std::filesystem::path name;
  int error = 0;
  NameBeingWritten kept;
};

// Removes every new file beside that is being written now, by the names NameBeingWritten keeps: for a
// signal that ends the program, so that none is left beside the user's file. Safe in a signal handler.
void RemoveFilesBeingWritten();

// The error NewFileBeside gives when every name it tried beside the file was taken: one of this
// program's own, apart from the system's errors, which WriteFailureText tells as what it is.
inline constexpr int kNoFreeNameBeside = -1;

// Six letters and digits drawn at random for the name of a file beside: 62^6 names, so that the files a
// killed run leaves beside a name never use up those a later run may take, whatever its process id.
std::string RandomNamePart();

// The part of a name beside that each try draws.
using NamePart = std::function<std::string()>;

// Makes a new, empty regular file beside path, hidden as ".NAME.new-PART" with PART drawn by
// next_part: a file of its own, never one already at the name tried (a link there is not followed). Its
// name is kept for RemoveFilesBeingWritten from the moment it is made, as one step for a signal.
// A taken name is passed over for the next drawn; kNoFreeNameBeside when every name tried was taken.
FileBeside NewFileBeside(const std::filesystem::path& path, const NamePart& next_part = RandomNamePart);

// Renames the file from to path unless anything is at path, a link that leads nowhere included: EEXIST
// then, with both left as they were. Asked of the file system in one step, so that a name taken since
// anyone looked is refused too; where it cannot be asked that, as RenameIfNothingAt does.
int RenameToFreeName(const std::filesystem::path& from, const std::filesystem::path& path);

// The same for a file system that cannot refuse a taken name in the rename itself: path is looked at
// first, a link not followed, and EEXIST when anything is there.
int RenameIfNothingAt(const std::filesystem::path& from, const std::filesystem::path& path);

}  // namespace ui
