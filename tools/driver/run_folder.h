#pragma once
// The folder the script driver makes for one run, for its frames when no --frames folder is named and
// for its runtime folder when XDG_RUNTIME_DIR names none: under the temporary folder ($TMPDIR, else
// /tmp), removed with what it holds when the run ends, and also when the run is interrupted (SIGINT,
// SIGTERM, SIGHUP), before the signal ends it.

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
  // Makes the folder `runtime` in this one (mode 0700) and names it in XDG_RUNTIME_DIR, so that the
  // desktop frontend keeps its runtime files there: without it, it would make a folder of its own from
  // $TMPDIR read as text, which may name another folder, or none and then the root's. The name given
  // is one that reads the same as text. False when it could not be made.
  bool MakeRuntimeFolder();

 private:
  std::filesystem::path path_;
  int opened_ = -1;  // the folder, when its name is not text: the runtime folder is named through it
};

// Whether XDG_RUNTIME_DIR names no runtime folder (unset or empty, as under cron).
bool RuntimeFolderUnnamed();

}  // namespace driver
