#pragma once
// The one place where saved pictures (the graph window's frames) meet the file system, for the
// headless store and the desktop's alike. Only a regular file is read or written: a FIFO, a device or
// a folder at the path is refused before it is opened, so that nothing ever waits on it; no link,
// symbolic or hard, is ever written through; and a file longer than any bitmap of the picture is
// refused unread. Printouts make their new files with the same writing.

#include <cstdint>
#include <filesystem>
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

// Writes bytes as the regular file at path. A regular file there with no other name is written over in
// place; a symbolic link, or a file with a second name (a hard link), is replaced by a new file, written
// beside it and renamed over the path, so the other file keeps what it holds; anything else at the path
// (a FIFO, a device, a folder) fails at once. A write that fails part way (a full disk, a file-size
// limit) leaves no file it made; a file written over in place stays, cut to what was written of it.
bool WriteFrameFile(const std::filesystem::path& path, std::string_view bytes);

// Makes a new regular file at path holding bytes, never through a link. One that cannot be written
// whole (a full disk, a file-size limit) is removed, so that nothing cut short is left behind. 0 on
// success, else the error: EEXIST when anything is at path already.
int CreateWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of bytes to an open file, going on after an interrupted write; false on an error (errno
// says which).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace ui
