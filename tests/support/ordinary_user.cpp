#include "tests/support/ordinary_user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "tests/support/child_status.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// What the child tells before it runs anything of the test's: that it became the user and reached the
// folder, or which step failed and its errno.
struct ChildReport {
  int step = 0;  // one of the steps below; kReady when all went well
  int error = 0;
};
enum Step { kReady, kGivingUpRoot, kEnteringTheFolder, kReachingTheFolder, kStartingTheProgram };

const char* NameOf(int step) {
  switch (step) {
    case kGivingUpRoot:
      return "give up root";
    case kEnteringTheFolder:
      return "enter the folder";
    case kReachingTheFolder:
      return "reach the folder (the folders above it must be open to others)";
    case kStartingTheProgram:
      return "start the program";
    default:
      return "go on";
  }
}

// Gives up root for the ordinary user; nothing to give up for another user. Raw system calls: glibc's
// change every thread's ids and take a lock to, which the copy a fork made of a program with threads
// must not. errno on failure, else 0.
int GiveUpRoot() {
  if (::geteuid() == 0 && (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
                           ::syscall(SYS_setresgid, kNogroup, kNogroup, kNogroup) != 0 ||
                           ::syscall(SYS_setresuid, kNobody, kNobody, kNobody) != 0))
    return errno;
  // Ends with the test program, however that ends (cleared by a change of user, so set after it).
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  return 0;
}

void WriteAll(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += n;
    size -= static_cast<size_t>(n);
  }
}

// In the child: tells the report and, where a step failed, ends.
void Report(int fd, int step, int error) {
  const ChildReport report{step, error};
  WriteAll(fd, &report, sizeof report);
  if (step != kReady) ::_exit(127);
}

// Reads each descriptor to its end, or until the deadline; what each gave.
std::vector<std::string> ReadToTheEnd(const std::vector<int>& fds,
                                      std::chrono::steady_clock::time_point deadline) {
  std::vector<std::string> read(fds.size());
  std::vector<pollfd> open;
  for (const int fd : fds) open.push_back({fd, POLLIN, 0});
  for (size_t left_open = fds.size(); left_open > 0;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    if (::poll(open.data(), open.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < open.size(); ++i) {
      if (open[i].fd < 0 || open[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(open[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        read[i].append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        open[i].fd = -1;  // poll passes over it from now on
        --left_open;
      }
    }
  }
  return read;
}

// The report at the start of what the child wrote, taken off it; a failed step is told as a failure.
bool ReadyReported(std::string& written, const fs::path& folder) {
  ChildReport report{};
  if (written.size() < sizeof report) {
    ADD_FAILURE() << "the child ended before it told whether it could run as user " << OrdinaryUser();
    return false;
  }
  std::memcpy(&report, written.data(), sizeof report);
  written.erase(0, sizeof report);
  if (report.step == kReady) return true;
  ADD_FAILURE() << "the child could not " << NameOf(report.step) << " as user " << OrdinaryUser() << " ("
                << folder.native() << "): " << std::strerror(report.error);
  return false;
}

int Seconds(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::seconds::rep>(left.count(), 1));
}

}  // namespace

uid_t OrdinaryUser() {
  return ::geteuid() == 0 ? kNobody : ::geteuid();
}

void HandOverToTheOrdinaryUser(const fs::path& folder) {
  if (::geteuid() != 0) return;
  const auto give = [](const fs::path& path) {
    if (::lchown(path.c_str(), kNobody, kNogroup) != 0)
      ADD_FAILURE() << "cannot give " << path.native() << " to user " << kNobody << ": "
                    << std::strerror(errno);
  };
  give(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) give(entry.path());
}

std::optional<std::string> RunAsAnOrdinaryUser(const fs::path& folder,
                                               const std::function<std::string()>& work, int seconds) {
  const auto threads = std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
  if (threads != 1) {
    ADD_FAILURE() << "the test program has " << threads << " threads: a forked copy could hang on a lock";
    return std::nullopt;
  }
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe: " << std::strerror(errno);
    return std::nullopt;
  }
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    if (const int error = GiveUpRoot(); error != 0) Report(channel[1], kGivingUpRoot, error);
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) Report(channel[1], kReachingTheFolder, errno);
    Report(channel[1], kReady, 0);
    std::string result;
    try {
      result = work();
    } catch (...) {
      ::_exit(126);
    }
    WriteAll(channel[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  if (pid < 0) {
    ::close(channel[0]);
    ADD_FAILURE() << "no child: " << std::strerror(errno);
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::string written = ReadToTheEnd({channel[0]}, deadline)[0];
  ::close(channel[0]);
  const int status = StatusWithin(pid, Seconds(deadline));
  if (!ReadyReported(written, folder)) return std::nullopt;
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the work run as user " << OrdinaryUser() << " did not end well (status " << status
                  << ")";
    return std::nullopt;
  }
  return written;
}

ProgramRun RunProgramAsAnOrdinaryUser(const fs::path& program, std::vector<std::string> arguments,
                                      std::vector<std::string> environment, const fs::path& folder,
                                      const std::string& input, int seconds) {
  // The input waits in the pipe, whose reading end this process holds until the program has ended: a
  // child that ends before it reads sends the test no SIGPIPE.
  if (input.size() > 4096) {
    ADD_FAILURE() << "an input of more than 4 KiB would not fit in the pipe";
    return {};
  }
  int in[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe: " << std::strerror(errno);
    return {};
  }
  WriteAll(in[1], input.data(), input.size());
  ::close(in[1]);
  ProgramRun run = RunProgramAsAnOrdinaryUser(program, std::move(arguments), std::move(environment), folder,
                                              in[0], seconds);
  ::close(in[0]);
  return run;
}

ProgramRun RunProgramAsAnOrdinaryUser(const fs::path& program, std::vector<std::string> arguments,
                                      std::vector<std::string> environment, const fs::path& folder, int input,
                                      int seconds) {
  ProgramRun run;
  // Everything the child needs is made before the fork: the copy of a program with threads must not
  // allocate.
  std::vector<char*> argv, envp;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int executable = ::open(program.c_str(), O_PATH | O_CLOEXEC);
  const int place = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int out[2] = {-1, -1}, err[2] = {-1, -1}, channel[2] = {-1, -1};
  const bool piped =
      ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0 && ::pipe2(channel, O_CLOEXEC) == 0;
  const auto close_all = [&] {
    for (int fd : {executable, place, out[0], out[1], err[0], err[1], channel[0], channel[1]})
      if (fd >= 0) ::close(fd);
  };
  if (executable < 0 || place < 0 || !piped) {
    ADD_FAILURE() << "cannot open " << program.native() << " or " << folder.native() << ": "
                  << std::strerror(errno);
    close_all();
    return run;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    // Every signal at its default and let through, whatever the test program does with them.
    for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::fchdir(place) != 0) Report(channel[1], kEnteringTheFolder, errno);
    if (const int error = GiveUpRoot(); error != 0) Report(channel[1], kGivingUpRoot, error);
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) Report(channel[1], kReachingTheFolder, errno);
    Report(channel[1], kReady, 0);
    ::fexecve(executable, argv.data(), envp.data());
    // Told after the report: the child ends with no program run.
    Report(channel[1], kStartingTheProgram, errno);
  }
  for (int fd : {executable, place, out[1], err[1], channel[1]}) ::close(fd);
  if (pid < 0) {
    for (int fd : {out[0], err[0], channel[0]}) ::close(fd);
    ADD_FAILURE() << "no child: " << std::strerror(errno);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::vector<std::string> read = ReadToTheEnd({channel[0], out[0], err[0]}, deadline);
  for (int fd : {channel[0], out[0], err[0]}) ::close(fd);
  run.status = StatusWithin(pid, Seconds(deadline));
  if (!ReadyReported(read[0], folder)) {
    run.status = -1;
    return run;
  }
  if (!read[0].empty()) {
    ChildReport failed{};
    std::memcpy(&failed, read[0].data(), std::min(read[0].size(), sizeof failed));
    ADD_FAILURE() << "cannot " << NameOf(failed.step) << " " << program.native() << " as user "
                  << OrdinaryUser() << ": " << std::strerror(failed.error);
    run.status = -1;
    return run;
  }
  run.out = std::move(read[1]);
  run.err = std::move(read[2]);
  return run;
}

}  // namespace testsupport
