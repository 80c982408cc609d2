#pragma once
// The one place where saved pictures (the graph window's frames) meet the file system, for the
// headless store and the desktop's alike. Only a regular file is read or written: a FIFO, a device or
// a folder at the path is refused before it is opened, so that nothing ever waits on it; no link,
// symbolic or hard, is ever written through; a file that is there is replaced only by a whole one; and
// a file longer than any bitmap of the picture is refused unread. Printouts, the script driver's
// printto file and its window pictures are written the same way.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ui {

// The longest bitmap file a picture of width × height twips can have: the largest headers, colour
// masks and colour table a bitmap carries, then four bytes for each of its pixels.
uint64_t LargestBitmapFileOf(double width, double height);

// The whole regular file at path into `into` (its room kept for the next read). False, with nothing
// read, when the path is anything but a regular file (a symbolic link included) or the file is longer
// than `largest` bytes.
bool ReadFrameFile(const std::filesystem::path& path, uint64_t largest, std::string& into);

// What a writer does with a symbolic link at the name it writes: puts a file of its own in the link's
// place, or refuses to write. Neither ever follows the link.
enum class LinkAtName { kReplace, kRefuse };

// Writes bytes as the whole regular file at path, never through a link of any kind:
// - nothing at path: a new file, as CreateWholeFile makes it;
// - a regular file that the writer may write: a new file is written beside it, given its permissions,
//   and renamed over it only once whole, so that its other names (a hard link) keep what they hold;
// - a symbolic link: replaced by a new file the same way (kReplace), or refused with ELOOP (kRefuse);
// - a folder: EISDIR; anything else (a FIFO, a device): EINVAL; neither is ever opened.
// A write that fails (a full disk, a file-size limit) leaves whatever was at path exactly as it was,
// and no file of its own behind. 0 on success, else the error.
// `written`, when given, gets the status of the file written, taken once it is whole at its name.
int WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, LinkAtName links,
                   struct stat* written = nullptr);

// Writes a frame file: WriteWholeFile with a link at the name replaced. False when it fails, errno
// saying why.
bool WriteFrameFile(const std::filesystem::path& path, std::string_view bytes);

// The frame files one store has written, so that a frame saved again with the bytes its file holds
// is not written again: each save of the graph window's frames would otherwise write a whole new file
// beside each and rename it, which the file system may make wait for the disk. The file at a frame's
// name is taken to hold what was written only while it is the very file written (same device and
// inode) and nothing has changed it since (same size, modification time and change time: a file
// edited in place and given its old time back is still changed). Anything else there is written anew,
// as WriteFrameFile writes: a file changed, replaced or removed by anyone, a link.
class FrameFileWriter {
 public:
  // WriteFrameFile(path, bytes), unless the file at path is still the one this writer last wrote there
  // and that held exactly these bytes, or, before this writer wrote there, a regular file holding
  // exactly these bytes (an earlier run's frame). False when it fails, errno saying why.
  bool Write(const std::filesystem::path& path, std::string_view bytes);
  // The bytes this writer last wrote at path, or found there; nothing before. Written again, they are
  // known to be the same without comparing them.
  const std::string* Bytes(const std::filesystem::path& path) const;

 private:
  struct Written {
    struct stat file {};
    std::string bytes;
  };
  std::map<std::filesystem::path, Written> written_;
  std::string read_;  // the last file compared, its room kept for the next
};

// Why a write failed, for a message: the platform's description of the error, what a refusal of
// WriteWholeFile means, or that no name beside the file was free for the new one (kNoFreeNameBeside).
std::string WriteFailureText(int error);

// Why writing the file at path failed, for a message, as WriteFailureText says; ELOOP is told as a
// refused link only when path itself is a symbolic link, and as what it is otherwise (a loop of links
// in the folders on the way to it).
std::string WriteFailureText(int error, const std::filesystem::path& path);

// Makes a new regular file at path holding bytes, never through a link: written beside it and given
// its name only once whole, so that the name never shows a file cut short. One that cannot be written
// whole (a full disk, a file-size limit) is removed, so that nothing cut short is left behind. 0 on
// success, else the error: EEXIST when anything is at path already.
int CreateWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of bytes to an open file, going on after an interrupted write; false on an error (errno
// says which).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace ui
