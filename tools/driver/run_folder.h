#pragma once
// The folder the script driver makes for one run when no --frames folder is named: under the temporary
// folder ($TMPDIR, else /tmp), removed with what it holds when the run ends, and also when the run is
// interrupted (SIGINT, SIGTERM, SIGHUP), before the signal ends it.

#include <filesystem>

namespace driver {

class RunFolder {
 public:
  // Makes the folder, and from then on takes those signals in a thread of its own that removes the
  // folder and then lets the signal end the program as it would have (a signal ignored when the
  // folder is made, as under nohup, stays ignored). Made before any other thread starts, so that every
  // thread leaves those signals to it. Path() is empty when no folder could be made.
  RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace driver
