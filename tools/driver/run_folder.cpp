#include "tools/driver/run_folder.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "model/text.h"
#include "tools/driver/descriptor_wait.h"
#include "tools/driver/shown_text.h"
#include "tools/driver/tree_removal.h"
#include "ui/file_beside.h"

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

// The first signal that came, 0 before. From then on no script line is started.
alignas(std::atomic_ref<int>::required_alignment) int signal_come = 0;

// Where the folder stands, for the handler and for the run's end, which may come at once.
enum FolderState : int {
  kThere = 0,
  kRemovingAtEnd = 1,  // by the run, at its end
  kGone = 2,           // removed at the run's end, or left where it could not be
  kTakenBySignal = 3,  // a signal is removing it, on the thread that took the signal, which then ends it
};
alignas(std::atomic_ref<int>::required_alignment) int folder_state = kThere;
// What the handler and the run's end need of the folder, made with it, before the first signal can be
// handled, and never freed.
struct HandledFolder {
  const char* path = nullptr;  // absolute: a removal short of descriptors moves the current folder
  char* said = nullptr;        // "tarvelo-script: cannot remove the folder made for the run: NAME: ",
  size_t said_size = 0;        // with room after it for the reason and the line's end
  size_t capacity = 0;
};
HandledFolder handled;
// The signals the handler takes.
sigset_t handled_signals;
// A descriptor closed before the folder is removed, by whichever removal comes first, once; -1 for none.
// A signal's removal may close it while another thread reads it: no line is carried out after a signal.
alignas(std::atomic_ref<int>::required_alignment) int closed_before_removal = -1;

void CloseBeforeRemoving() {
  const int descriptor = std::atomic_ref<int>(closed_before_removal).exchange(-1);
  if (descriptor >= 0) ::close(descriptor);
}

std::atomic_ref<int> State() {
  return std::atomic_ref<int>(folder_state);
}

// Removes the folder with what it holds. The run may be writing in it still: a file it makes between
// two tries goes with the next. 0, or the errno of the last try when the folder is still there.
int RemoveFolder(const char* folder) {
  int error = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    error = RemoveTree(folder);
    struct stat at {};
    if (error == 0 || (::lstat(folder, &at) != 0 && errno == ENOENT)) return 0;
  }
  return error;
}

// Removes the folder; when it stays, says so on standard error in one write (the line whole, whatever
// else writes there), waiting while a non-blocking pipe there is full, and gives false. Safe in a
// signal handler: the line is made in memory set aside for it when the folder was made.
bool RemoveFolderOrSay() {
  const int error = RemoveFolder(handled.path);
  if (error == 0) return true;
  if (handled.said == nullptr) return false;
  const char* reason = RemovalFailureText(error);
  size_t size = handled.said_size;
  for (; *reason != '\0' && size + 1 < handled.capacity; ++reason) handled.said[size++] = *reason;
  handled.said[size++] = '\n';
  WriteWhole(STDERR_FILENO, handled.said, size);  // where it cannot be said, the status tells
  return false;
}

// Ends the program by the signal, the folder removed first, on the thread that took it. Where the run
// is removing the folder at its end, waits for it to be gone; where another signal is being taken on
// another thread, waits here for that one to end the program.
[[noreturn]] void TakeSignal(int signal) {
  int there = kThere;
  if (State().compare_exchange_strong(there, kTakenBySignal)) {
    CloseBeforeRemoving();
    ui::RemoveFilesBeingWritten();
    if (handled.path != nullptr) RemoveFolderOrSay();
    EndBySignal(signal);
  }
  for (int now = there; now == kRemovingAtEnd; now = State().load())
    ::syscall(SYS_futex, &folder_state, FUTEX_WAIT_PRIVATE, kRemovingAtEnd, nullptr, nullptr, 0);
  if (State().load() == kGone) EndBySignal(signal);
  for (;;) ::pause();  // the signals blocked here: the other ends the program
}

// The handler of the signals: notes the first to come, then takes it on this thread, which carries
// out no more of the run (mostly the main thread, to which the system gives a signal first).
void NoteAndTakeSignal(int signal) {
  int none = 0;
  std::atomic_ref<int>(signal_come).compare_exchange_strong(none, signal);
  TakeSignal(signal);
}

// Takes each of the signals in the handler from now on.
void HandleSignals(const sigset_t& signals) {
  struct sigaction taking {};
  taking.sa_handler = NoteAndTakeSignal;
  taking.sa_mask = signals;  // one more, on this thread, waits: the first ends the program
  for (int signal = 1; signal < NSIG; ++signal)
    if (sigismember(&signals, signal) == 1) ::sigaction(signal, &taking, nullptr);
}

// Keeps what removing the folder needs, where a signal handler can reach it: its absolute name, and
// the line that says it stays, its name shown as every name is.
void KeepForRemoval(const std::filesystem::path& folder) {
  std::error_code unknown;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, unknown);
  const std::string said =
      "tarvelo-script: cannot remove the folder made for the run: " + ShownName(folder.native()) + ": ";
  const size_t capacity = said.size() + 256;
  auto* line = static_cast<char*>(std::malloc(capacity));
  if (line != nullptr) {
    std::memcpy(line, said.data(), said.size());
    handled.said = line;
    handled.said_size = said.size();
    handled.capacity = capacity;
  }
  handled.path = ::strdup(unknown ? folder.c_str() : absolute.c_str());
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

bool SignalBlocked(int signal) {
  sigset_t blocked;
  return ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 && sigismember(&blocked, signal) == 1;
}

bool RuntimeFolderUnusable() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named == nullptr || *named == '\0') return true;
  struct stat at {};
  return ::lstat(named, &at) != 0 || !S_ISDIR(at.st_mode) || at.st_uid != ::geteuid() ||
         (at.st_mode & 07777) != 0700;
}

RunFolder::RunFolder(bool make_folder) {
  const sigset_t signals = EndingSignals();
  // Blocked until the handler is set, so that one that comes meanwhile waits for it.
  sigset_t mask_before;
  ::pthread_sigmask(SIG_BLOCK, &signals, &mask_before);
  if (!make_folder || MakeFolder()) {
    if (!path_.empty()) KeepForRemoval(path_);
    if (sigisemptyset(&signals) == 0) {
      handled_signals = signals;
      HandleSignals(signals);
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
    failure_ = ShownName((temp / "tarvelo-script-XXXXXX").native()) + ": " + ErrorText(errno);
    return false;
  }
  path_ = name;
  return true;
}

bool RunFolder::MakeRuntimeFolder() {
  if (path_.empty()) return false;
  const std::filesystem::path runtime = path_ / "runtime";
  const auto failed = [this, &runtime](int error) {
    failure_ = ShownName(runtime.native()) + ": " + ErrorText(error);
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

void RunFolder::CloseBeforeRemoval(int descriptor) {
  std::atomic_ref<int>(closed_before_removal).store(descriptor);
}

bool RunFolder::Remove() {
  CloseBeforeRemoving();
  if (opened_ >= 0) ::close(opened_);
  opened_ = -1;
  if (path_.empty()) return true;
  // No signal is taken on this thread while it removes the folder: one that comes meanwhile ends the
  // program once the folder is gone, here or on the thread that took it.
  sigset_t mask_before;
  ::pthread_sigmask(SIG_BLOCK, &handled_signals, &mask_before);
  int there = kThere;
  bool removed = true;
  if (State().compare_exchange_strong(there, kRemovingAtEnd)) {
    removed = handled.path == nullptr || RemoveFolderOrSay();
    State().store(kGone);
    ::syscall(SYS_futex, &folder_state, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
  } else if (there == kTakenBySignal) {
    for (;;) ::pause();  // the thread that took the signal ends the program
  }
  path_.clear();
  ::pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
  return removed;
}

bool RunFolder::SignalComing() const {
  return std::atomic_ref<int>(signal_come).load() != 0;
}

void RunFolder::EndBySignalComing() const {
  if (const int signal = std::atomic_ref<int>(signal_come).load(); signal != 0) TakeSignal(signal);
}

RunFolder::~RunFolder() {
  Remove();
}

}  // namespace driver
