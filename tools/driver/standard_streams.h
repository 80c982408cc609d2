#pragma once
// The standard streams the driver was started without (`>&-`). Each is given /dev/null in its place
// before anything else opens a descriptor, so that no descriptor the run opens later (the script, a
// file, Qt's own) takes its number and is read or written as that stream; the run says what a closed
// stream means for it.

namespace driver {

struct ClosedStreams {
  bool input = false, output = false, error = false;
};

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, and says which were. To be called
// first thing, while no descriptor of the run's own is open.
ClosedStreams HoldClosedStandardStreams();

}  // namespace driver
