#include "tools/driver/run_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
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

// The signal the run ends by, once one is taken, on whichever thread took it: from then on no script
// line is started, and the run waits for the signal to end it.
std::atomic<int> taken_signal{0};
// Set by the folder's thread once a signal is there for it, before it takes it: the signal stays
// pending until then, so that the run, looking before each line at what is pending and then here,
// never misses one between the two.
std::atomic<bool> signal_arriving{false};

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

// Takes the signal for the run, on the thread that took it from the system: removes the folder and
// ends the program by the signal. Where another thread took one first, waits here for that one to end
// the program.
[[noreturn]] void TakeSignal(int signal, const std::filesystem::path& folder) {
  int none = 0;
  if (!taken_signal.compare_exchange_strong(none, signal)) {
    for (;;) ::pause();  // every signal the run takes blocked here
  }
  if (!folder.empty()) RemoveFolderOrSay(folder);
  EndBySignal(signal);
}

// What the run sends the taker with its stop signal, so that none sent from outside is taken for it.
void* StopMark() {
  return &taken_signal;
}

bool IsStopRequest(const siginfo_t& info) {
  return info.si_code == SI_QUEUE && info.si_pid == ::getpid() && info.si_value.sival_ptr == StopMark();
}

// Takes the signals until the run asks it to stop (its stop signal with the mark, sent to this thread):
// one taken from outside removes the folder and ends the program by the signal's own action. The run
// waits for the answer before it ends, so that a signal taken first always ends it. With a signalfd,
// a signal is waited for before it is taken, and marked as arriving in between.
void TakeSignals(sigset_t signals, int descriptor, std::filesystem::path folder) {
  for (;;) {
    if (descriptor >= 0 && WaitUntilReady(descriptor, POLLIN)) signal_arriving.store(true);
    siginfo_t info{};
    const int signal = ::sigwaitinfo(&signals, &info);
    if (signal < 0) continue;
    if (IsStopRequest(info)) {
      signal_arriving.store(false);
      return;
    }
    TakeSignal(signal, folder);
  }
}

// The signal the run sends the taker to stop it: one it takes, a real-time one where there is one, as
// those queue apart from any sent from outside.
int StopSignal(const sigset_t& signals) {
  for (int signal = SIGRTMAX; signal > 0; --signal)
    if (sigismember(&signals, signal) == 1) return signal;
  return 0;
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
  // Taken from every thread before the folder exists, so that no signal finds it without its remover.
  signals_ = EndingSignals();
  stop_signal_ = StopSignal(signals_);
  if (stop_signal_ == 0) {
    MakeFolder();  // none to take: each acts as it did
    return;
  }
  ::pthread_sigmask(SIG_BLOCK, &signals_, &mask_before_);
  if (!MakeFolder()) {
    ::pthread_sigmask(SIG_SETMASK, &mask_before_, nullptr);
    return;
  }
  // Without one (no descriptor left), the signals are taken all the same, and the run looks for one
  // sent to its own thread only before each line.
  signal_descriptor_ = ::signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK);
  try {
    // Stopped and joined when the folder goes: it holds nothing but the folder's name.
    taker_ = std::thread(TakeSignals, signals_, signal_descriptor_, path_);
  } catch (const std::system_error&) {
    // No thread to take the signals: they act as they did, and the folder goes only at the run's end.
    ::pthread_sigmask(SIG_SETMASK, &mask_before_, nullptr);
  }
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
  const bool taking = taker_.joinable();
  bool stopped = true;
  if (taking) {
    // Never returns when the taker took a signal before this request: that signal ends the run. Should
    // the request find no room among the signals waiting, the taker is left to the program's end.
    stopped = ::pthread_sigqueue(taker_.native_handle(), stop_signal_, sigval{.sival_ptr = StopMark()}) == 0;
    if (stopped) {
      taker_.join();
    } else {
      taker_.detach();
    }
  }
  // Closed first, so that the removal has its descriptor; kept for a taker left running.
  if (signal_descriptor_ >= 0 && stopped) {
    ::close(signal_descriptor_);
    signal_descriptor_ = -1;
  }
  if (opened_ >= 0) ::close(opened_);
  opened_ = -1;
  const bool removed = path_.empty() || RemoveFolderOrSay(path_);
  path_.clear();
  // A signal that came since the taker stopped ends the run now, as it would have.
  if (taking) ::pthread_sigmask(SIG_SETMASK, &mask_before_, nullptr);
  return removed;
}

bool RunFolder::SignalComing() const {
  if (!taker_.joinable()) return false;
  // What is pending first, then the mark: a signal the taker took since was marked before it was taken.
  sigset_t pending, coming;
  if (::sigpending(&pending) == 0 && sigandset(&coming, &pending, &signals_) == 0 &&
      sigisemptyset(&coming) == 0)
    return true;
  return signal_arriving.load() || taken_signal.load() != 0;
}

void RunFolder::EndBySignalComing() const {
  if (!SignalComing()) return;
  // Taken here when it waits for this thread still; else the taker has it, and ends the program.
  const timespec now{};
  siginfo_t info{};
  const int signal = ::sigtimedwait(&signals_, &info, &now);
  if (signal > 0) TakeSignal(signal, path_);
  for (;;) ::pause();
}

RunFolder::~RunFolder() {
  Remove();
}

}  // namespace driver
