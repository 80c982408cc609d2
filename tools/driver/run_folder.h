#pragma once
// The folder the script driver makes for one run, for its frames when no --frames folder is named and
// for its runtime folder when XDG_RUNTIME_DIR names none it can use: under the temporary folder
// ($TMPDIR, else /tmp), removed with what it holds, however deep, when the run ends, however it ends: at the
// script's end, by a closed pipe, or by a signal that ends a program and comes from outside it (SIGHUP,
// SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR
// and SIGRTMIN to SIGRTMAX, unless ignored, handled or blocked when the run starts), before the signal ends
// it.

#include <signal.h>

#include <filesystem>
#include <string>

namespace driver {

class RunFolder {
 public:
  // Makes the folder (unless make_folder is false: a run that needs none still ends alike), and from
  // then on takes those signals in a handler that removes the new file a picture or a printout is being
  // written into beside the user's file, and the folder, and then lets the signal end the program as it
  // would have, on the thread that got the signal (mostly the main thread, to which the system gives
  // one sent to the program first), which carries out no more of the run. A signal ignored or handled
  // when the run starts, as SIGHUP under nohup, or blocked then by the caller, is left as it is: one
  // blocked stays pending. Path() is empty when no folder was made; Failure() says why one could not be.
  explicit RunFolder(bool make_folder = true);
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  // Removes the folder if Remove() did not.
  ~RunFolder();
  // Removes the folder. A signal taken before on another thread ends the program by it, and this never
  // returns; one that comes meanwhile or later still ends the program by it, once the folder is gone.
  // False when the folder stays, said on standard error with its name and the reason.
  bool Remove();
  const std::filesystem::path& Path() const { return path_; }
  // Has `descriptor` (the script's, which the run reads no more once it ends) closed before the folder
  // is removed, at the run's end or by a signal, whichever comes first: under a low limit of open files
  // the removal needs its number.
  void CloseBeforeRemoval(int descriptor);
  // Makes the folder `runtime` in this one (mode 0700) and names it in XDG_RUNTIME_DIR, so that the
  // desktop frontend keeps its runtime files there: without it, it would make a folder of its own from
  // $TMPDIR read as text, which may name another folder, or none and then the root's. The name given
  // is one that reads the same as text. False when it could not be made, and Failure() says why.
  bool MakeRuntimeFolder();
  // "FOLDER: REASON" for the folder that could not be made; empty while none failed.
  const std::string& Failure() const { return failure_; }

  // Whether one of the signals has come, sent to the program or to any of its threads: no script line
  // is started then. A load from memory, no call to the system.
  bool SignalComing() const;
  // When one has come (taken on another thread, which ends the program), waits here for the program's
  // end, or ends it by the signal where the folder is gone; else returns at once.
  void EndBySignalComing() const;

 private:
  // Makes the folder; false when it cannot, and failure_ says why.
  bool MakeFolder();

  std::filesystem::path path_;
  std::string failure_;
  int opened_ = -1;  // the folder, when its name is not text: the runtime folder is named through it
};

// Whether XDG_RUNTIME_DIR names no runtime folder the frontend can use: unset or empty (as under
// cron), or naming anything but this user's own folder of mode 0700 (a file, a missing folder, a link,
// root's folder after `sudo -E`), where the frontend would make a folder of its own in $TMPDIR and
// leave it behind, or make or change the one named.
bool RuntimeFolderUnusable();

// Ends the program as the signal's default action would (a core dump included), from this thread.
[[noreturn]] void EndBySignal(int signal);
// Whether the signal is ignored now.
bool SignalIgnored(int signal);
// Whether the signal is blocked on this thread now.
bool SignalBlocked(int signal);

}  // namespace driver
