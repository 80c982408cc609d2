#include "tools/driver/run_folder.h"

#include <pthread.h>
#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <system_error>
#include <thread>

namespace driver {

namespace {

// The signals that interrupt a run, less those ignored now.
sigset_t InterruptingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&signals, signal);
  }
  return signals;
}

// Removes the folder with what it holds. The run may be writing in it still: a file it makes between
// two tries goes with the next.
void RemoveFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) return;
  }
}

// Waits for one of the signals, removes the folder, and ends the program by the signal's own action.
void RemoveOnSignal(sigset_t signals, const std::filesystem::path& folder) {
  int signal = 0;
  while (::sigwait(&signals, &signal) != 0) {
  }
  RemoveFolder(folder);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  ::sigaction(signal, &by_default, nullptr);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // a signal whose default action does not end the program
}

}  // namespace

RunFolder::RunFolder() {
  // Taken from every thread before the folder exists, so that no signal finds it without its remover.
  const sigset_t signals = InterruptingSignals();
  sigset_t was;
  ::pthread_sigmask(SIG_BLOCK, &signals, &was);
  std::error_code no_temp;
  std::filesystem::path temp = std::filesystem::temp_directory_path(no_temp);
  if (no_temp) temp = "/tmp";
  std::string name = (temp / "tarvelo-script-XXXXXX").native();
  if (::mkdtemp(name.data()) == nullptr) {
    ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
    return;
  }
  path_ = name;
  try {
    // Left to run until the program ends: it holds nothing but the folder's name.
    std::thread(RemoveOnSignal, signals, path_).detach();
  } catch (const std::system_error&) {
    // No thread to take the signals: they act as they did, and the folder goes only at the run's end.
    ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
  }
}

RunFolder::~RunFolder() {
  if (!path_.empty()) RemoveFolder(path_);
}

}  // namespace driver
