#pragma once
// Removing a folder with all it holds, however deep, as a run that ends removes the folder it made:
// with no more than three descriptors and one small buffer whatever the depth, one descriptor where only
// one is free, memory set aside before it starts, and only calls a signal handler may make. It never
// leaves the folder: each folder it goes back up into is proven, by its device and inode, to be the one
// it came down through, and where that cannot be proven (a folder on its way moved meanwhile, or one it
// may read but not search), it goes down again from the top folder by the way it kept.

#include <sys/types.h>

#include <cstddef>
#include <span>

namespace driver {

// What the removal keeps of each folder on its way down: which folder it is, and where in it the entry
// it went down into stands, to go on from there when it comes back up.
struct RemovalLevel {
  dev_t device = 0;
  ino_t inode = 0;
  off_t resume = 0;
};

// The levels a removal keeps when it is given none: folders nested deeper than this stay, and say so.
inline constexpr size_t kRemovalLevels = 65536;
// The result of a removal that met folders nested deeper than the levels it was given.
inline constexpr int kFoldersTooDeep = -1;

// Removes the folder at `path`, which should be absolute (see below), with what it holds; a file at the
// name is removed too. 0, or the errno of the first entry that could not be removed (kFoldersTooDeep
// where that was the first); what could be removed is gone all the same, and nothing outside the folder
// is ever touched: what a process moves out of it while it removes stays where it went, but for the
// folders inside it that the removal stood in at that moment, which it empties. Where no second
// descriptor is free, it steps into the folders it goes down into, leaving the program's current folder
// elsewhere, and finds the top folder again by `path`: something only a run that is ending does. Keeps
// its levels in memory set aside with the program, so one removal at a time.
int RemoveTree(const char* path);
// The same, keeping its levels in `levels`: folders nested deeper than levels.size() - 1 below the top
// one stay.
int RemoveTree(const char* path, std::span<RemovalLevel> levels);

// What a removal's result says, as strerror says it of an errno: a text that lives as long as the
// program, safe to take in a signal handler.
const char* RemovalFailureText(int failure);

// Called, where set, each time a removal has gone down into a folder, with how deep it now stands (1
// for a folder in the top one): lets a test change the tree under a removal at a known point.
using DescentWatcher = void (*)(int depth);
void WatchDescents(DescentWatcher watcher);

}  // namespace driver
