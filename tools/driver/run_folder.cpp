#include "tools/driver/run_folder.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "model/text.h"
#include "tools/driver/descriptor_wait.h"

namespace driver {

namespace {

// The signals that end a program by default and come from outside it (a fault of its own, as SIGSEGV,
// is no ending to tidy up after), less those whose action is not the default now and those the caller
// blocked: one ignored, as SIGHUP under nohup, stays ignored, one a profiler or sanitizer handles stays
// its, and one blocked stays pending for the caller, as it does for a run without a folder of its own.
sigset_t EndingSignals() {
  sigset_t signals, blocked;
  sigemptyset(&signals);
  ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM, SIGUSR1,
                             SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
  for (const int signal : ending) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL &&
        sigismember(&blocked, signal) == 0)
      sigaddset(&signals, signal);
  }
  return signals;
}

// The first signal that came, 0 before: set by the handler, on whichever thread got the signal, and
// waited for (a futex) by the folder's thread. From then on no script line is started.
alignas(std::atomic_ref<int>::required_alignment) int signal_come = 0;

// Held by the thread that removes the folder: the run at its end, or the one that takes a signal, which
// ends the program holding it.
std::mutex removal;
bool folder_gone = false;  // under removal: whoever came first removed it, or failed to

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Removes the folder with what it holds. The run may be writing in it still: a file it makes between
// two tries goes with the next. The error of the last try when the folder is still there.
std::error_code RemoveFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::filesystem::remove_all(folder, error);
    std::error_code unknown;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, unknown))) return {};
  }
  return error ? error : std::make_error_code(std::errc::directory_not_empty);
}

// Removes the folder; when it stays, says so on standard error in one write (the line whole, whatever
// else writes there), waiting while a non-blocking pipe there is full, and gives false.
bool RemoveFolderOrSay(const std::filesystem::path& folder) {
  const std::error_code error = RemoveFolder(folder);
  if (!error) return true;
  const std::string line = "tarvelo-script: cannot remove the folder made for the run: " + folder.native() +
                           ": " + ErrorText(error.value()) + "\n";
  WriteWhole(STDERR_FILENO, line.data(), line.size());  // where it cannot be said, the status tells
  return false;
}

// Ends the program by the signal, the folder removed first unless it is gone, on whichever thread
// comes first (the folder's own, or the run's between two lines); one that comes second waits here for
// the first to end the program.
[[noreturn]] void TakeSignal(int signal, const std::filesystem::path& folder) {
  removal.lock();  // held until the program ends
  if (!folder_gone && !folder.empty()) RemoveFolderOrSay(folder);
  folder_gone = true;
  EndBySignal(signal);
}

// The handler of the signals: notes the first to come and wakes the folder's thread, nothing more (a
// store and a system call, both safe in a handler, and no descriptor).
void NoteSignal(int signal) {
  const int saved_errno = errno;
  int none = 0;
  std::atomic_ref<int>(signal_come).compare_exchange_strong(none, signal);
  ::syscall(SYS_futex, &signal_come, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
  errno = saved_errno;
}

// The folder's thread: waits until a signal has come, then takes it. The signals are blocked here, so
// that the handler runs on a thread of the run's, which then starts no more script lines.
void TakeSignals(std::filesystem::path folder) {
  for (;;) {
    if (const int signal = std::atomic_ref<int>(signal_come).load(); signal != 0) TakeSignal(signal, folder);
    ::syscall(SYS_futex, &signal_come, FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
  }
}

// Notes each of the signals in the handler from now on.
void HandleSignals(const sigset_t& signals) {
  struct sigaction noting {};
  noting.sa_handler = NoteSignal;
  noting.sa_mask = signals;
  noting.sa_flags = SA_RESTART;  // what the run waits for is waited for again, until the run ends
  for (int signal = 1; signal < NSIG; ++signal)
    if (sigismember(&signals, signal) == 1) ::sigaction(signal, &noting, nullptr);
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

bool SignalBlocked(int signal) {
  sigset_t blocked;
  return ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 && sigismember(&blocked, signal) == 1;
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
  const sigset_t signals = EndingSignals();
  if (sigisemptyset(&signals) == 1) {
    MakeFolder();  // none to take: each acts as it did
    return;
  }
  // Blocked while the folder is made and its thread started, which keeps them blocked for good: one
  // that comes meanwhile waits for the handler.
  sigset_t mask_before;
  ::pthread_sigmask(SIG_BLOCK, &signals, &mask_before);
  if (MakeFolder()) {
    try {
      // Runs until the program ends: it holds nothing but the folder's name.
      std::thread(TakeSignals, path_).detach();
      HandleSignals(signals);
    } catch (const std::system_error&) {
      // No thread to take the signals: they act as they did, and the folder goes only at the run's end.
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
}

bool RunFolder::MakeFolder() {
  std::error_code no_temp;
  std::filesystem::path temp = std::filesystem::temp_directory_path(no_temp);
  if (no_temp) temp = "/tmp";
  std::string name = (temp / "tarvelo-script-XXXXXX").native();
  if (::mkdtemp(name.data()) == nullptr) {
    failure_ = (temp / "tarvelo-script-XXXXXX").native() + ": " + ErrorText(errno);
    return false;
  }
  path_ = name;
  return true;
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

bool RunFolder::Remove() {
  if (opened_ >= 0) ::close(opened_);
  opened_ = -1;
  bool removed = true;
  {
    // Waits for good where a signal is being taken: that one ends the run.
    const std::lock_guard<std::mutex> removing(removal);
    if (!folder_gone && !path_.empty()) removed = RemoveFolderOrSay(path_);
    folder_gone = true;
  }
  path_.clear();
  return removed;
}

bool RunFolder::SignalComing() const {
  return std::atomic_ref<int>(signal_come).load() != 0;
}

void RunFolder::EndBySignalComing() const {
  if (const int signal = std::atomic_ref<int>(signal_come).load(); signal != 0) TakeSignal(signal, path_);
}

RunFolder::~RunFolder() {
  Remove();
}

}  // namespace driver
