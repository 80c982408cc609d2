#pragma once
// Removing a folder with all it holds, however deep, as a run that ends removes the folder it made:
// with no more than two descriptors and one small buffer whatever the depth, one descriptor where only
// one is free, and only calls a signal handler may make.

namespace driver {

// Removes the folder at `path`, which should be absolute (see below), with what it holds; a file at the
// name is removed too. 0, or the errno of the first entry that could not be removed; what could be
// removed is gone all the same. Where no second descriptor is free, it steps into the folders it goes
// down into, leaving the program's current folder elsewhere: something only a run that is ending does.
int RemoveTree(const char* path);

}  // namespace driver
