#include "tools/driver/run_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "model/text.h"

namespace driver {

namespace {

// The signals that end a program by default and come from outside it (a fault of its own, as SIGSEGV,
// is no ending to tidy up after), less those whose action is not the default now: one ignored, as
// SIGHUP under nohup, stays ignored, and one a profiler or sanitizer handles stays its.
sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM, SIGUSR1,
                             SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
  for (const int signal : ending) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) sigaddset(&signals, signal);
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
  EndBySignal(signal);
}

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Whether the name's bytes read as text give the name back.
bool ReadsAsText(const std::string& name) {
  return model::ToUtf8(model::FromUtf8(name)) == name;
}

}  // namespace

void EndBySignal(int signal) {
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

bool SignalIgnored(int signal) {
  struct sigaction now {};
  return ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

bool SignalPendingHere(int signal) {
  sigset_t pending;
  return ::sigpending(&pending) == 0 && sigismember(&pending, signal) == 1;
}

bool RuntimeFolderUnusable() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named == nullptr || *named == '\0') return true;
  struct stat at {};
  return ::lstat(named, &at) != 0 || !S_ISDIR(at.st_mode) || at.st_uid != ::geteuid() ||
         (at.st_mode & 07777) != 0700;
}

RunFolder::RunFolder() {
  // Taken from every thread before the folder exists, so that no signal finds it without its remover.
  const sigset_t signals = EndingSignals();
  sigset_t was;
  ::pthread_sigmask(SIG_BLOCK, &signals, &was);
  std::error_code no_temp;
  std::filesystem::path temp = std::filesystem::temp_directory_path(no_temp);
  if (no_temp) temp = "/tmp";
  std::string name = (temp / "tarvelo-script-XXXXXX").native();
  if (::mkdtemp(name.data()) == nullptr) {
    failure_ = (temp / "tarvelo-script-XXXXXX").native() + ": " + ErrorText(errno);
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
  const auto failed = [this, &runtime](int error) {
    failure_ = runtime.native() + ": " + ErrorText(error);
    return false;
  };
  if (::mkdir(runtime.c_str(), 0700) != 0) return failed(errno);
  std::error_code unknown;
  std::string name = std::filesystem::absolute(runtime, unknown).native();
  if (unknown) return failed(unknown.value());
  if (!ReadsAsText(name)) {
    // Reached through the open folder, by a name of plain digits; the last part is the folder itself,
    // not a link, as a runtime folder must be.
    opened_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened_ < 0) return failed(errno);
    name = "/proc/self/fd/" + std::to_string(opened_) + "/runtime";
  }
  if (::setenv("XDG_RUNTIME_DIR", name.c_str(), 1) != 0) return failed(errno);
  return true;
}

RunFolder::~RunFolder() {
  if (opened_ >= 0) ::close(opened_);
  if (!path_.empty()) RemoveFolder(path_);
}

}  // namespace driver
