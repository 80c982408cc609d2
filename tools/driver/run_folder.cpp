#include "tools/driver/run_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "model/text.h"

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

// Whether the name's bytes read as text give the name back.
bool ReadsAsText(const std::string& name) {
  return model::ToUtf8(model::FromUtf8(name)) == name;
}

}  // namespace

bool RuntimeFolderUnnamed() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  return named == nullptr || *named == '\0';
}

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

bool RunFolder::MakeRuntimeFolder() {
  if (path_.empty()) return false;
  const std::filesystem::path runtime = path_ / "runtime";
  if (::mkdir(runtime.c_str(), 0700) != 0) return false;
  std::error_code unknown;
  std::string name = std::filesystem::absolute(runtime, unknown).native();
  if (unknown) return false;
  if (!ReadsAsText(name)) {
    // Reached through the open folder, by a name of plain digits; the last part is the folder itself,
    // not a link, as a runtime folder must be.
    opened_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened_ < 0) return false;
    name = "/proc/self/fd/" + std::to_string(opened_) + "/runtime";
  }
  return ::setenv("XDG_RUNTIME_DIR", name.c_str(), 1) == 0;
}

RunFolder::~RunFolder() {
  if (opened_ >= 0) ::close(opened_);
  if (!path_.empty()) RemoveFolder(path_);
}

}  // namespace driver
