// The script driver as a program started by the test: a script it cannot read, standard streams that
// are slow, closed, full or a terminal, a signal at the script's end and a run folder it cannot remove.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/child_environment.h"
#include "tests/support/child_status.h"
#include "tests/support/deep_folders.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/process_signals.h"
#include "tests/support/shell_status.h"
#include "tests/support/temp_dir.h"

namespace driver {
namespace {

using testsupport::EnvironmentWith;
using testsupport::Pointers;

namespace fs = std::filesystem;

constexpr int kDevNull = -1;  // a standard stream of the driver's on /dev/null
constexpr int kClosed = -2;   // one the driver is started without

// A descriptor of the test's own, closed with it; kept from every program the test starts but where it
// is handed over as a standard stream.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

struct Pipe {
  Pipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    read_end = std::make_unique<Descriptor>(ends[0]);
    write_end = std::make_unique<Descriptor>(ends[1]);
  }
  std::unique_ptr<Descriptor> read_end, write_end;
};

// What a program is started with besides: signals blocked or ignored, as a caller may leave them, one
// of them waiting too (it stays pending across exec), variables set in its environment (NAME=VALUE) in
// place of the test's own, a system that refuses to remove any folder, and a limit of open files.
struct Setting {
  std::vector<int> blocked;
  std::vector<int> ignored;
  std::vector<std::string> variables;
  int pending = 0;            // a blocked signal that waits when the program starts; 0 for none
  bool folders_stay = false;  // no folder can be removed
  rlim_t descriptors = 0;     // the most open files (as `ulimit -n`), the standard streams alone open;
                              // 0 for the test's own limit
};

// A filter of system calls under which removing a folder fails with EBUSY, whoever asks: a folder the
// program cannot remove, as a mount point in it would make it, for a test that root may run too.
struct FoldersStay {
  FoldersStay() {
    const uint32_t remove_dir = AT_REMOVEDIR;
    // The third argument's low half (flags), on a little-endian machine.
    const auto flags = static_cast<uint32_t>(offsetof(seccomp_data, args) + 2 * sizeof(uint64_t));
    filter = {{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unlinkat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flags),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, remove_dir, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EBUSY),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    program = {static_cast<unsigned short>(filter.size()), filter.data()};
  }
  std::array<sock_filter, 6> filter;
  sock_fprog program{};
};

// Starts a program as posix_spawn would with the file actions and attributes given, but as only a
// process of the program's own can: with `setting.pending`, blocked, waiting, and under FoldersStay
// where `setting.folders_stay`. Between fork and exec, only calls a child of a program with threads may
// make.
pid_t StartOwnProcess(const char* program, std::vector<std::string>& args,
                      std::vector<std::string>& environment, const std::array<int, 3>& streams,
                      const fs::path& cwd, const Setting& setting) {
  std::vector<char*> arg_pointers = Pointers(args), environment_pointers = Pointers(environment);
  sigset_t mask;
  sigemptyset(&mask);
  for (const int signal : setting.blocked) sigaddset(&mask, signal);
  if (setting.pending != 0) sigaddset(&mask, setting.pending);
  const FoldersStay folders_stay;
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &by_default, nullptr);
  for (const int signal : setting.ignored) ::signal(signal, SIG_IGN);
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  if (setting.pending != 0) ::raise(setting.pending);
  if (setting.folders_stay && (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &folders_stay.program) != 0))
    ::_exit(127);
  if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
  for (int stream = 0; stream < 3; ++stream) {
    if (streams[stream] == kClosed) {
      ::close(stream);
      continue;
    }
    const int from = streams[stream] == kDevNull ? ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY)
                                                 : streams[stream];
    if (from < 0 || (from != stream && ::dup2(from, stream) < 0)) ::_exit(127);
  }
  if (setting.descriptors != 0) {
    // Nothing but the standard streams open, whatever this program was given by its own caller.
    const rlimit files{setting.descriptors, setting.descriptors};
    if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0 || ::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(127);
  }
  ::execve(program, arg_pointers.data(), environment_pointers.data());
  ::_exit(127);
}

// Starts a program with its standard input, output and error on the descriptors given (or kDevNull,
// kClosed), in the folder `cwd` when one is given, TMPDIR `tmp` and Qt's offscreen platform, every
// signal at its default action and let through, whatever this program was started with, but as
// `setting` says.
pid_t Start(std::vector<std::string> args, const std::array<int, 3>& streams, const fs::path& tmp,
            const fs::path& cwd = {}, const Setting& setting = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  for (int stream = 0; stream < 3; ++stream) {
    if (streams[stream] == kClosed) {
      posix_spawn_file_actions_addclose(&actions, stream);
    } else if (streams[stream] == kDevNull) {
      posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY, 0);
    } else {
      posix_spawn_file_actions_adddup2(&actions, streams[stream], stream);
    }
  }
  testsupport::EverySignalAtItsDefault attributes;
  for (const int signal : setting.blocked) attributes.Block(signal);
  std::vector<std::string> environment = EnvironmentWith(tmp);
  for (const std::string& variable : setting.variables) {
    const std::string name = variable.substr(0, variable.find('=') + 1);
    std::erase_if(environment, [&name](const std::string& v) { return v.starts_with(name); });
    environment.push_back(variable);
  }
  pid_t pid = -1;
  int failed = 0;
  if (setting.pending != 0 || setting.folders_stay || !setting.ignored.empty() || setting.descriptors != 0) {
    pid = StartOwnProcess(args[0].c_str(), args, environment, streams, cwd, setting);
    failed = pid < 0 ? errno : 0;
  } else {
    failed = ::posix_spawn(&pid, args[0].c_str(), &actions, attributes.Get(), Pointers(args).data(),
                           Pointers(environment).data());
  }
  posix_spawn_file_actions_destroy(&actions);
  // No child to hand back: a pid of -1 would take a signal meant for the child to every process.
  if (failed != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", args[0].c_str(), std::strerror(failed));
    std::abort();
  }
  return pid;
}

// The driver, started as Start starts a program.
pid_t StartDriver(std::vector<std::string> args, const std::array<int, 3>& streams, const fs::path& tmp,
                  const fs::path& cwd = {}, const Setting& setting = {}) {
  args.insert(args.begin(), TARVELO_BINARY_DIR "/tarvelo-script");
  return Start(std::move(args), streams, tmp, cwd, setting);
}

// How a child ended, waited for at most a minute; -1, and the child killed, when it runs on.
int StatusOf(pid_t pid) {
  return testsupport::StatusWithin(pid, 60);
}

std::string Described(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Everything a descriptor gives to its end (a terminal's end included: no program holds it open).
std::string ReadAll(int fd) {
  std::string all;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return all;
    all.append(chunk, static_cast<size_t>(got));
  }
}

// Reads a descriptor into `into` until it holds `size` bytes or more; false at its end before.
bool ReadAtLeast(int fd, std::string& into, size_t size) {
  char chunk[65536];
  while (into.size() < size) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

// Reads two descriptors to their ends at once, so that neither writer waits on the other.
void ReadBoth(int first_fd, std::string& first, int second_fd, std::string& second) {
  pollfd open[2] = {{first_fd, POLLIN, 0}, {second_fd, POLLIN, 0}};
  std::string* into[2] = {&first, &second};
  char chunk[65536];
  while (open[0].fd >= 0 || open[1].fd >= 0) {
    if (::poll(open, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int k = 0; k < 2; ++k) {
      if (open[k].fd < 0 || open[k].revents == 0) continue;
      const ssize_t got = ::read(open[k].fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        open[k].fd = -1;
      } else {
        into[k]->append(chunk, static_cast<size_t>(got));
      }
    }
  }
}

// SIGPIPE ignored in this program while it lives: a driver that ended too soon makes the test's writes
// to it fail, not the test end.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &was_);
  }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;
  ~PipeSignalIgnored() { ::sigaction(SIGPIPE, &was_, nullptr); }

 private:
  struct sigaction was_ {};
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Whether the file comes to hold `text` within half a minute.
bool ComesToHold(const fs::path& file, const std::string& text) {
  for (int wait = 0; wait < 3000; ++wait) {
    if (testsupport::FileBytes(file).find(text) != std::string::npos) return true;
    ::usleep(10000);
  }
  return false;
}

// A file the test writes for the driver, opened for its output.
int OpenForOutput(const fs::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// The facts and what was said by a run of `script` with both on files, every line given at once.
struct Outcome {
  int status = -1;
  std::string out, err;
};
Outcome RunOnFiles(const std::vector<std::string>& args, const std::string& script, const fs::path& folder,
                   const Setting& setting = {}) {
  std::ofstream(folder / "given.script") << script;
  fs::create_directories(folder / "tmp");
  const Descriptor in(::open((folder / "given.script").c_str(), O_RDONLY | O_CLOEXEC));
  const Descriptor out(OpenForOutput(folder / "given.out")), err(OpenForOutput(folder / "given.err"));
  const int status =
      StatusOf(StartDriver(args, {in.Get(), out.Get(), err.Get()}, folder / "tmp", {}, setting));
  return {status, testsupport::FileBytes(folder / "given.out"), testsupport::FileBytes(folder / "given.err")};
}

// A script that cannot be read, at its start or part way through, is no script that ended: the run
// names it, as given, with the reason in one line, ends with status 2 and carries out no line the
// failure cut short; its own folder goes. A FIFO whose writer is killed has come to its end: its last
// line, cut short by no failure, is carried out, and the run ends with status 0.
TEST(TarveloScript, AScriptThatCannotBeReadEndsTheRunWithStatusTwo) {
  const PipeSignalIgnored pipe_signal_ignored;
  // The second line without its line end: carried out only at the script's end.
  const std::string lines = "dump forms\ndump frmAg0";
  struct Run {
    fs::path folder, tmp;
    Descriptor out, err;
  };
  struct Case {
    const char* what;
    std::function<int(Run&)> run;  // starts the driver, feeds it and gives how it ended
    int status;
    std::string said;
    bool first_line, last_line;  // carried out
  };
  const auto streams = [](Run& r, int in) { return std::array<int, 3>{in, r.out.Get(), r.err.Get()}; };
  const Case cases[] = {
      {"a folder named as the script",
       [&](Run& r) { return StatusOf(StartDriver({"sample"}, streams(r, kDevNull), r.tmp, r.folder)); }, 2,
       "tarvelo-script: cannot read sample: Is a directory\n", false, false},
      {"a script that cannot be opened",
       [&](Run& r) {
         return StatusOf(StartDriver({"missing.script"}, streams(r, kDevNull), r.tmp, r.folder));
       },
       2, "tarvelo-script: cannot read missing.script: No such file or directory\n", false, false},
      {"standard input a folder",
       [&](Run& r) {
         const Descriptor folder(::open((r.folder / "sample").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
         return StatusOf(StartDriver({"-"}, streams(r, folder.Get()), r.tmp));
       },
       2, "tarvelo-script: cannot read the standard input: Is a directory\n", false, false},
      {"standard input closed",
       [&](Run& r) { return StatusOf(StartDriver({"-"}, streams(r, kClosed), r.tmp)); }, 2,
       "tarvelo-script: cannot read the standard input: Bad file descriptor\n", false, false},
      {"a read that fails part way (a socket reset)",
       [&](Run& r) {
         int ends[2] = {-1, -1};
         EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
         Descriptor ours(ends[0]), theirs(ends[1]);
         // Left unread on this side: closing it resets the connection rather than ending it.
         EXPECT_TRUE(WriteAll(theirs.Get(), "x"));
         const pid_t pid = StartDriver({"-"}, streams(r, theirs.Get()), r.tmp);
         theirs.Close();
         EXPECT_TRUE(WriteAll(ours.Get(), lines));
         EXPECT_TRUE(ComesToHold(r.folder / "out.txt", "forms.Count\t"));
         ours.Close();
         return StatusOf(pid);
       },
       2, "tarvelo-script: cannot read the standard input: Connection reset by peer\n", true, false},
      {"a FIFO whose writer is killed",
       [&](Run& r) {
         EXPECT_EQ(::mkfifo((r.folder / "script.fifo").c_str(), 0600), 0);
         const pid_t pid = StartDriver({"script.fifo"}, streams(r, kDevNull), r.tmp, r.folder);
         Descriptor fifo(::open((r.folder / "script.fifo").c_str(), O_WRONLY | O_CLOEXEC));
         EXPECT_TRUE(WriteAll(fifo.Get(), lines));
         // The writer: a program holding the FIFO open, and nothing else.
         const pid_t writer = Start({"/bin/sleep", "60"}, {kDevNull, fifo.Get(), kDevNull}, r.tmp);
         fifo.Close();
         EXPECT_TRUE(ComesToHold(r.folder / "out.txt", "forms.Count\t"));
         ::kill(writer, SIGKILL);
         ::waitpid(writer, nullptr, 0);
         return StatusOf(pid);
       },
       0, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    Run r{temp.Path(), temp.Path() / "tmp", Descriptor(OpenForOutput(temp.Path() / "out.txt")),
          Descriptor(OpenForOutput(temp.Path() / "err.txt"))};
    fs::create_directories(r.tmp);
    fs::create_directories(r.folder / "sample");
    const int status = c.run(r);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(r.folder / "err.txt"), c.said);
    const std::string out = testsupport::FileBytes(r.folder / "out.txt");
    EXPECT_EQ(out.find("forms.Count\t") != std::string::npos, c.first_line) << out;
    EXPECT_EQ(out.find("frmAg0.Loaded\ttrue\n") != std::string::npos, c.last_line) << out;
    EXPECT_TRUE(fs::is_empty(r.tmp));
  }
}

// What is no script (a device, a FIFO fed without end, a meeting file given as the script by mistake, a
// line of control bytes) ends the run at once, with status 1 and one short line of text on standard
// error: a line beyond 65,536 bytes is read no further, and what a message repeats of a line is cut and
// escaped. The run's own folder goes.
TEST(TarveloScript, WhatIsNoScriptEndsTheRunAtOnceWithOneShortLine) {
  using namespace std::string_literals;
  const PipeSignalIgnored pipe_signal_ignored;
  const std::string too_long = "line 1: longer than 65,536 bytes\n";
  struct Case {
    const char* what;
    std::function<int(const fs::path& folder, const std::array<int, 3>& streams)> run;
    std::string said;
  };
  const auto run_on = [](const std::string& script) {
    return [script](const fs::path& folder, const std::array<int, 3>& streams) {
      return StatusOf(StartDriver({script}, streams, folder / "tmp", folder));
    };
  };
  const Case cases[] = {
      {"/dev/zero", run_on("/dev/zero"), too_long},
      {"a FIFO fed without end",
       [](const fs::path& folder, const std::array<int, 3>& streams) {
         EXPECT_EQ(::mkfifo((folder / "script.fifo").c_str(), 0600), 0);
         const pid_t pid = StartDriver({"script.fifo"}, streams, folder / "tmp", folder);
         // Fed until the driver has gone: a write then fails (SIGPIPE ignored here).
         std::thread feeder([&] {
           const Descriptor fifo(::open((folder / "script.fifo").c_str(), O_WRONLY | O_CLOEXEC));
           const std::string bytes(65536, 'y');
           while (WriteAll(fifo.Get(), bytes)) {
           }
         });
         const int status = StatusOf(pid);
         feeder.join();
         return status;
       },
       too_long},
      {"a meeting file of one long line", run_on(TARVELO_SOURCE_DIR "/sample/kol_uma.kd2"), too_long},
      {"a meeting file of one line within the bound", run_on(TARVELO_SOURCE_DIR "/sample/kol_den1.kd2"),
       "line 1: unknown command \"05200201030120021019\": 05200201030120021019    0" + std::string(33, ' ') +
           "\\x82R\\x8d\u0396\\xa2\\x8f\\x9f…\n"},
      {"a line with ESC and NUL",
       [&](const fs::path& folder, const std::array<int, 3>& streams) {
         std::ofstream(folder / "given.script") << "click frmAg0\x1b[2J\0.Command1\n"s;
         return run_on("given.script")(folder, streams);
       },
       "line 1: unknown window \"frmAg0\\x1b[2J\\x00\": click frmAg0\\x1b[2J\\x00.Command1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    fs::create_directories(temp.Path() / "tmp");
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const int status = c.run(temp.Path(), {kDevNull, kDevNull, err.Get()});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), c.said);
    EXPECT_TRUE(fs::is_empty(temp.Path() / "tmp"));
  }
}

// A standard output closed when the run starts takes no facts, and no descriptor the run opens takes
// its place: the run says so and ends with status 1 before any line is carried out, --help too.
TEST(TarveloScript, AStandardOutputClosedAtStartEndsTheRunBeforeAnyLine) {
  for (const char* given : {"lines.script", "--help"}) {
    SCOPED_TRACE(given);
    testsupport::ScopedTempDir temp;
    fs::create_directories(temp.Path() / "tmp");
    std::ofstream(temp.Path() / "lines.script") << "shot frmAg0 ag0.png\ndump forms\n";
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const int status =
        StatusOf(StartDriver({given}, {kDevNull, kClosed, err.Get()}, temp.Path() / "tmp", temp.Path()));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"),
              "tarvelo-script: cannot write the standard output: Bad file descriptor\n");
    EXPECT_FALSE(fs::exists(temp.Path() / "ag0.png"));
    EXPECT_TRUE(fs::is_empty(temp.Path() / "tmp"));
  }
}

// A standard error closed when the run starts takes the messages nowhere: no descriptor the run opens
// (Qt's own, for a window drawn) stands in its place, the facts are those of a run that has one, and the
// status is the one it would have.
TEST(TarveloScript, AStandardErrorClosedAtStartTakesTheMessagesNowhere) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path picture = temp.Path() / "ag0.png";
  const std::string drawn = "shot frmAg0 " + picture.string() + "\ndump forms\n",
                    after = "bogus\ndump frmAg0\n";
  const Outcome expected = RunOnFiles({"--timing", "-"}, drawn + after, temp.Path());
  ASSERT_TRUE(WIFEXITED(expected.status) && WEXITSTATUS(expected.status) == 1) << Described(expected.status);
  fs::remove(picture);
  ASSERT_NE(expected.err.find("line 3: unknown command \"bogus\": bogus\n"), std::string::npos)
      << expected.err;
  Pipe in, out;
  const pid_t pid = StartDriver({"--timing", "-"}, {in.read_end->Get(), out.write_end->Get(), kClosed},
                                temp.Path() / "tmp");
  in.read_end->Close();
  out.write_end->Close();
  ASSERT_TRUE(WriteAll(in.write_end->Get(), drawn));
  std::string facts;
  ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, 1));
  // A window drawn, its messages said: what stands as standard error now is /dev/null.
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/2"), "/dev/null");
  ASSERT_TRUE(WriteAll(in.write_end->Get(), after));
  in.write_end->Close();
  facts += ReadAll(out.read_end->Get());
  const int status = StatusOf(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
  EXPECT_TRUE(facts == expected.out) << facts.size() << " " << expected.out.size();
  EXPECT_TRUE(fs::exists(picture));
  EXPECT_TRUE(fs::is_empty(temp.Path() / "tmp"));
}

// A standard stream in non-blocking mode, as a parent that shares its pipe that way hands it over, with
// a slow reader (or writer) at the other end: a pipe that is full (or empty) is waited for, not taken
// for a failure or for the script's end. The run gets every byte through, as on blocking pipes, and
// ends with status 0.
TEST(TarveloScript, AStreamInNonBlockingModeIsWaitedFor) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  // Timing lines beyond what a pipe holds, of lines that print nothing, then facts far beyond it.
  std::string script;
  for (int line = 0; line < 3000; ++line) script += "answer ok\n";
  script += "dump frmAg1\ndump frmAg1\n";
  const std::vector<std::string> args = {"--timing", "-"};
  const Outcome expected = RunOnFiles(args, script, temp.Path());
  ASSERT_EQ(expected.status, 0) << expected.err.substr(0, 200);
  ASSERT_GT(expected.out.size(), 1024u * 1024u);
  ASSERT_GT(expected.err.size(), 65536u);
  // Timing lines name the microseconds each line took, which differ from run to run.
  const std::regex micros(": [0-9]+ us: ");
  const std::string expected_err = std::regex_replace(expected.err, micros, ": us: ");
  const char* const streams[] = {"standard input", "standard output", "standard error"};
  for (int stream = 0; stream < 3; ++stream) {
    SCOPED_TRACE(streams[stream]);
    Pipe in, out, err;
    Descriptor* const driver_side[] = {in.read_end.get(), out.write_end.get(), err.write_end.get()};
    const int flags = ::fcntl(driver_side[stream]->Get(), F_GETFL);
    ASSERT_EQ(::fcntl(driver_side[stream]->Get(), F_SETFL, flags | O_NONBLOCK), 0);
    fs::create_directories(temp.Path() / "tmp");
    const pid_t pid = StartDriver(args, {in.read_end->Get(), out.write_end->Get(), err.write_end->Get()},
                                  temp.Path() / "tmp");
    in.read_end->Close();
    out.write_end->Close();
    err.write_end->Close();
    // The other end of the non-blocking stream is late: standard input gets the script's second half
    // late, while the facts are read at once; the others are read late.
    const bool input_late = stream == 0;
    std::thread feeder([&] {
      const size_t half = input_late ? script.find('\n', script.size() / 2) + 1 : script.size();
      EXPECT_TRUE(WriteAll(in.write_end->Get(), std::string_view(script).substr(0, half)));
      ::usleep(300000);
      EXPECT_TRUE(WriteAll(in.write_end->Get(), std::string_view(script).substr(half)));
      in.write_end->Close();
    });
    if (!input_late) ::usleep(300000);
    std::string got_out, got_err;
    ReadBoth(out.read_end->Get(), got_out, err.read_end->Get(), got_err);
    feeder.join();
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Described(status);
    EXPECT_EQ(got_out.size(), expected.out.size());
    EXPECT_TRUE(got_out == expected.out);
    EXPECT_EQ(std::regex_replace(got_err, micros, ": us: "), expected_err);
  }
}

// A signal taken just as the script comes to its end ends the run by that signal, every time, never
// with the status of a script that ended; its own folder goes.
TEST(TarveloScript, ASignalAtTheScriptsEndEndsTheRunByItEveryTime) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  fs::create_directories(tmp);
  for (int attempt = 0; attempt < 30; ++attempt) {
    const int signal = attempt % 2 == 0 ? SIGTERM : SIGINT;
    SCOPED_TRACE("attempt " + std::to_string(attempt) + ", signal " + std::to_string(signal));
    Pipe in, out;
    const pid_t pid = StartDriver({"-"}, {in.read_end->Get(), out.write_end->Get(), kDevNull}, tmp);
    in.read_end->Close();
    out.write_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump frmAg0\n"));
    std::string facts;
    ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, 1));
    // The signal, and at once the script's end.
    ::kill(pid, signal);
    in.write_end->Close();
    ReadAll(out.read_end->Get());
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << Described(status);
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// Descriptors a sanitizer opens of its own (a pipe, the first time it checks a type at a call or member
// access) at the run's end, where the run's own are counted out to the last: given it beside them.
constexpr int kSanitizersOwn =
#ifdef __SANITIZE_ADDRESS__
    2;
#else
    0;
#endif

// The descriptor limit that leaves a process `count` numbers free below it, to open files with.
rlim_t LimitLeavingFree(pid_t pid, int count) {
  std::set<int> used;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
    used.insert(std::stoi(entry.path().filename().string()));
  int limit = 0;
  for (int free = 0;; ++limit) {
    if (used.count(limit) != 0) continue;
    if (free == count) break;
    ++free;
  }
  return static_cast<rlim_t>(limit);
}

// Waits until the process's main thread waits in a read of its standard input (the driver, for its
// script's next line); false where the system does not tell (then after a moment) or it never does.
bool WaitsForItsScript(pid_t pid) {
  const std::string reading = std::to_string(SYS_read) + " 0x0 ";
  for (int wait = 0; wait < 3000; ++wait) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string now;
    if (!std::getline(syscall, now)) {
      ::usleep(1000000);
      return false;
    }
    if (now.rfind(reading, 0) == 0) return true;
    ::usleep(10000);
  }
  return false;
}

// Fills a pipe whose writing end is in non-blocking mode until it takes no more; the bytes written.
size_t FillPipe(int fd) {
  const std::string chunk(4096, 'x');
  size_t filled = 0;
  for (;;) {
    const ssize_t written = ::write(fd, chunk.data(), chunk.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return filled;
    filled += static_cast<size_t>(written);
  }
}

// A run folder the run cannot remove (the system refuses: as for a mount point in it) is named on
// standard error with the reason, its name escaped as every name the run shows, and a run that went well
// ends with status 1; one ended by a signal still ends by it. The line waits for a standard error that
// is a full pipe in non-blocking mode, and is read whole once the pipe's reader comes to it.
TEST(TarveloScript, AFolderItCannotRemoveIsNamedWithStatusOne) {
  const PipeSignalIgnored pipe_signal_ignored;
  const std::string frames = "click frmAg1.Command1\nfolder " TARVELO_SOURCE_DIR
                             "/sample\nclick frmAg2.Command1\nclick frmAg2.Command7\nclick frmAg2.Command8\n"
                             "tick frmAg2.Timer1 2\nmousedown frmAg3.MSFlexGrid2 800 575\n";
  struct Case {
    int ending;  // 0 for the script's end
    bool full_pipe;
  };
  for (const auto [ending, full_pipe] : {Case{0, false}, {SIGTERM, false}, {0, true}, {SIGTERM, true}}) {
    SCOPED_TRACE(std::string(ending == 0 ? "the script's end" : "SIGTERM") +
                 (full_pipe ? ", standard error a full non-blocking pipe" : ""));
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp\x1b]0;t\x07";
    fs::create_directories(tmp);
    const Descriptor err_file(OpenForOutput(temp.Path() / "err.txt"));
    Pipe err_pipe;
    if (full_pipe) {
      const int flags = ::fcntl(err_pipe.write_end->Get(), F_GETFL);
      ASSERT_EQ(::fcntl(err_pipe.write_end->Get(), F_SETFL, flags | O_NONBLOCK), 0);
    }
    Pipe in;
    Setting setting;
    setting.folders_stay = true;
    const pid_t pid = StartDriver(
        {"-"}, {in.read_end->Get(), kDevNull, full_pipe ? err_pipe.write_end->Get() : err_file.Get()}, tmp,
        {}, setting);
    in.read_end->Close();
    const size_t filled = full_pipe ? FillPipe(err_pipe.write_end->Get()) : 0;
    err_pipe.write_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), frames));
    // The frames saved in the run's folder: it holds files.
    fs::path folder;
    for (int wait = 0; wait < 3000 && folder.empty(); ++wait) {
      for (const fs::directory_entry& entry : fs::directory_iterator(tmp))
        if (fs::exists(entry.path() / "GRAPTH2.bmp")) folder = entry.path();
      ::usleep(10000);
    }
    ASSERT_FALSE(folder.empty());
    if (ending == 0) {
      in.write_end->Close();
    } else {
      WaitsForItsScript(pid);
      ::kill(pid, ending);
    }
    std::string said;
    if (full_pipe) {
      // Read late, once the run has met the full pipe.
      ::usleep(300000);
      said = ReadAll(err_pipe.read_end->Get());
      EXPECT_GE(said.size(), filled);
      said.erase(0, filled);
    }
    const int status = StatusOf(pid);
    in.write_end->Close();
    if (ending == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << Described(status);
    }
    if (!full_pipe) said = testsupport::FileBytes(temp.Path() / "err.txt");
    const std::string shown = temp.Path().string() + "/tmp\\x1b]0;t\\x07/" + folder.filename().string();
    EXPECT_EQ(said, "tarvelo-script: cannot remove the folder made for the run: " + shown +
                        ": Device or resource busy\n");
    EXPECT_TRUE(fs::exists(folder));
  }
}

// The facts of `dump forms` in a run that has just started.
std::string FirstFacts(const fs::path& folder) {
  const Outcome first = RunOnFiles({"-"}, "dump forms\n", folder);
  EXPECT_EQ(first.status, 0) << first.err;
  return first.out;
}

// Sends a signal to the main thread alone, as a supervisor or a debugger may.
void SignalMainThread(pid_t pid, int signal) {
  ::syscall(SYS_tgkill, pid, pid, signal);
}

// No line of the script is carried out once a signal the run takes has come, whether sent to the
// program or to its main thread alone: the lines written after it print nothing and leave no picture,
// the run ends by the signal every time, and its own folder goes.
TEST(TarveloScript, NoLineRunsAfterASignal) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  const std::string first = FirstFacts(temp.Path());
  std::string after;
  for (int line = 0; line < 50; ++line) after += "dump forms\n";
  after += "shot frmAg0 after.png\n";
  for (int attempt = 0; attempt < 30; ++attempt) {
    const bool to_main_thread = attempt % 3 == 0;
    SCOPED_TRACE("attempt " + std::to_string(attempt) + (to_main_thread ? ", to the main thread" : ""));
    Pipe in, out;
    const pid_t pid =
        StartDriver({"-"}, {in.read_end->Get(), out.write_end->Get(), kDevNull}, tmp, temp.Path());
    in.read_end->Close();
    out.write_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    std::string facts;
    ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, first.size()));
    if (to_main_thread) {
      SignalMainThread(pid, SIGTERM);
    } else {
      ::kill(pid, SIGTERM);
    }
    WriteAll(in.write_end->Get(), after);  // the run may be gone already
    in.write_end->Close();
    facts += ReadAll(out.read_end->Get());
    EXPECT_EQ(facts.substr(first.size()), "");
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << Described(status);
    EXPECT_TRUE(fs::is_empty(tmp));
  }
  EXPECT_FALSE(fs::exists(temp.Path() / "after.png"));
}

// A signal the run takes ends it however it is sent: to the program, or to its main thread alone (which
// no other thread can take) while the run waits for its script's next line, with a folder of its own or
// without one (--frames, with a runtime folder of the user's own). One the caller blocked is left to the
// caller, with a folder or without: it stays pending, and the run goes on to its end, which removes the
// folder; a closed pipe under a blocked SIGPIPE ends the run with status 1, as under an ignored one.
TEST(TarveloScript, ASignalEndsTheRunHoweverSentUnlessTheCallerBlockedIt) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir first_run;
  const std::string first = FirstFacts(first_run.Path());
  const auto to_program = [](pid_t pid, Descriptor&) { ::kill(pid, SIGTERM); };
  const auto to_main_thread = [](pid_t pid, Descriptor&) { SignalMainThread(pid, SIGTERM); };
  const auto closing_output = [](pid_t, Descriptor& output) { output.Close(); };
  struct Case {
    const char* what;
    bool own_folder;
    int blocked;  // when the run starts; 0 for none
    std::function<void(pid_t, Descriptor& output)> send;
    int signal;  // that ends the run while it waits; 0 when the run goes on to its end
    int status;  // at its end
  };
  const Case cases[] = {
      {"to the program", true, 0, to_program, SIGTERM, 0},
      {"to the main thread", true, 0, to_main_thread, SIGTERM, 0},
      {"to the main thread, no folder of its own", false, 0, to_main_thread, SIGTERM, 0},
      {"blocked, to the program", true, SIGTERM, to_program, 0, 0},
      {"blocked, to the program, no folder of its own", false, SIGTERM, to_program, 0, 0},
      {"blocked, to the main thread", true, SIGTERM, to_main_thread, 0, 0},
      {"a closed pipe, SIGPIPE blocked", true, SIGPIPE, closing_output, 0, 1},
      {"a closed pipe, SIGPIPE blocked, no folder of its own", false, SIGPIPE, closing_output, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp", runtime = temp.Path() / "runtime";
    fs::create_directories(tmp);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    Setting setting;
    if (c.blocked != 0) setting.blocked.push_back(c.blocked);
    std::vector<std::string> args = {"-"};
    if (!c.own_folder) {
      args = {"--frames", (temp.Path() / "kept").string(), "-"};
      setting.variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    }
    Pipe in, out;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid =
        StartDriver(args, {in.read_end->Get(), out.write_end->Get(), err.Get()}, tmp, {}, setting);
    in.read_end->Close();
    out.write_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    std::string facts;
    ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, first.size()));
    WaitsForItsScript(pid);
    c.send(pid, *out.read_end);
    if (c.signal != 0) {
      // Its script still open.
      const int status = testsupport::StatusWithin(pid, 10);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << Described(status);
    } else {
      // The next line is carried out, its facts read where the output is open.
      ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
      std::string next;
      if (out.read_end->Get() >= 0) {
        EXPECT_TRUE(ReadAtLeast(out.read_end->Get(), next, first.size()));
      }
      if (c.blocked == SIGTERM) {
        EXPECT_TRUE(testsupport::PendsSignal(pid, SIGTERM));
      }
      in.write_end->Close();
      const int status = StatusOf(pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << Described(status);
    }
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), "");
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// A desktop frontend that cannot start (Qt finds no platform it can load with a single file descriptor
// left, or none) ends the run with status 1 and one line that says why, not by Qt's abort: the run's own
// folder, with the runtime folder in it, goes, and no picture is left; so with no folder of its own.
TEST(TarveloScript, AFrontendThatCannotStartEndsTheRunSayingWhy) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir first_run;
  const std::string first = FirstFacts(first_run.Path());
  struct Case {
    bool own_folder;
    int free;  // descriptors, when the picture is asked for
  };
  for (const auto [own_folder, free] : {Case{true, 1}, {false, 1}, {true, 0}}) {
    SCOPED_TRACE(
        std::string(own_folder ? "its own folder, the runtime folder in it" : "no folder of its own") +
        ", descriptors free: " + std::to_string(free));
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp", runtime = temp.Path() / "runtime";
    fs::create_directories(tmp);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    Setting setting;
    std::vector<std::string> args = {"-"};
    if (own_folder) {
      setting.variables.push_back("XDG_RUNTIME_DIR=");
    } else {
      args = {"--frames", (temp.Path() / "kept").string(), "-"};
      setting.variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    }
    Pipe in, out;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid =
        StartDriver(args, {in.read_end->Get(), out.write_end->Get(), err.Get()}, tmp, temp.Path(), setting);
    in.read_end->Close();
    out.write_end->Close();
    // A line carried out first, with descriptors to spare: a sanitizer checks the script's stream
    // through a pipe the first time only.
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    std::string facts;
    ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, first.size()));
    WaitsForItsScript(pid);
    rlimit limit{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &limit), 0);
    limit.rlim_cur = LimitLeavingFree(pid, free);
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "shot frmAg0 shot.png\n"));
    const int status = StatusOf(pid);
    in.write_end->Close();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    const std::string said = testsupport::FileBytes(temp.Path() / "err.txt");
    EXPECT_EQ(said.rfind("tarvelo-script: the desktop frontend could not start: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.ends_with("\n")) << said;
    EXPECT_EQ(facts + ReadAll(out.read_end->Get()), first);
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_FALSE(fs::exists(temp.Path() / "shot.png"));
  }
}

// --help and a run end alike where their output cannot be written: /dev/full with status 1 and the
// line that says why; a closed pipe, on standard output or standard error, by SIGPIPE without a word,
// or with status 1 and no word where SIGPIPE is ignored. A run whose standard error is a closed pipe
// carries out no line after the one whose words were lost.
TEST(TarveloScript, HelpAndARunEndAlikeWhereTheirOutputCannotBeWritten) {
  // A pipe no one reads any more, on descriptor 4: its reader, the only one, closed.
  const std::string closed_pipe = "mkfifo pipe && exec 3<>pipe 4>pipe 3<&- && ";
  const std::string status = "; echo $? >status.txt";
  const std::string cannot = "tarvelo-script: cannot write the standard output: ";
  struct Case {
    const char* what;
    std::string shell;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"--help into /dev/full", "$DRIVER --help >/dev/full 2>err.txt" + status, 1,
       cannot + "No space left on device\n"},
      {"--help into a closed pipe", closed_pipe + "$DRIVER --help >&4 2>err.txt" + status, 128 + SIGPIPE, ""},
      {"--help into a closed pipe, SIGPIPE ignored",
       "trap '' PIPE; " + closed_pipe + "$DRIVER --help >&4 2>err.txt" + status, 1, ""},
      {"a run into a closed pipe", closed_pipe + "$DRIVER lines.script >&4 2>err.txt" + status, 128 + SIGPIPE,
       ""},
      {"a run into a closed pipe, SIGPIPE ignored",
       "trap '' PIPE; " + closed_pipe + "$DRIVER lines.script >&4 2>err.txt" + status, 1, ""},
      {"a run whose standard error is a closed pipe",
       closed_pipe + "$DRIVER --timing lines.script >out.txt 2>&4" + status, 128 + SIGPIPE, ""},
      {"a run whose standard error is a closed pipe, SIGPIPE ignored",
       "trap '' PIPE; " + closed_pipe + "$DRIVER --timing lines.script >out.txt 2>&4" + status, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    fs::create_directory(temp.Path() / "tmp");
    std::ofstream(temp.Path() / "lines.script") << "dump forms\ndump frmAg0\n";
    EXPECT_EQ(testsupport::ShellStatus(temp.Path(), c.shell), c.status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), c.said);
    EXPECT_TRUE(fs::is_empty(temp.Path() / "tmp"));
    // Standard error closed: the first line's facts, and no line after it.
    if (fs::exists(temp.Path() / "out.txt")) {
      const std::string out = testsupport::FileBytes(temp.Path() / "out.txt");
      EXPECT_EQ(out.rfind("forms.Count\t", 0), 0u) << out;
      EXPECT_EQ(out.find("frmAg0."), std::string::npos) << out;
    }
  }
}

// A terminal of the test's own for the driver's standard output, taking bytes as they are written (no
// line end made two bytes).
struct Terminal {
  Terminal() {
    int master_fd = -1, slave_fd = -1;
    EXPECT_EQ(::openpty(&master_fd, &slave_fd, nullptr, nullptr, nullptr), 0);
    termios raw{};
    ::tcgetattr(slave_fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_fd, TCSANOW, &raw);
    ::fcntl(master_fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_fd, F_SETFD, FD_CLOEXEC);
    master = std::make_unique<Descriptor>(master_fd);
    slave = std::make_unique<Descriptor>(slave_fd);
  }
  std::unique_ptr<Descriptor> master, slave;
};

// A script whose facts fill the output's buffer (64 KiB) many times over, ending part way through it.
std::string ManyFactsScript() {
  return "dump frmAg1\ndump table HorseName\ndump frmAg0\ndump forms\n";
}

// The facts of a run are the same bytes on a terminal, which takes them a line at a time, as on a pipe
// or in a file, which take them a buffer at a time: none is lost, doubled or moved where the buffer
// fills.
TEST(TarveloScript, TheFactsAreTheSameBytesOnATerminalAPipeAndAFile) {
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  const Outcome in_file = RunOnFiles({"-"}, ManyFactsScript(), temp.Path());
  ASSERT_EQ(in_file.status, 0) << in_file.err;
  ASSERT_GT(in_file.out.size(), 10u * 65536u);
  const Descriptor script(::open((temp.Path() / "given.script").c_str(), O_RDONLY | O_CLOEXEC));
  Terminal terminal;
  const pid_t on_terminal = StartDriver({"-"}, {script.Get(), terminal.slave->Get(), kDevNull}, tmp);
  terminal.slave->Close();
  const std::string to_terminal = ReadAll(terminal.master->Get());
  EXPECT_EQ(StatusOf(on_terminal), 0);
  ASSERT_EQ(::lseek(script.Get(), 0, SEEK_SET), 0);
  Pipe pipe;
  const pid_t on_pipe = StartDriver({"-"}, {script.Get(), pipe.write_end->Get(), kDevNull}, tmp);
  pipe.write_end->Close();
  const std::string to_pipe = ReadAll(pipe.read_end->Get());
  EXPECT_EQ(StatusOf(on_pipe), 0);
  EXPECT_EQ(to_terminal.size(), in_file.out.size());
  EXPECT_TRUE(to_terminal == in_file.out);
  EXPECT_EQ(to_pipe.size(), in_file.out.size());
  EXPECT_TRUE(to_pipe == in_file.out);
}

// How many writes a process has made so far, as the system counts them.
long WritesSoFar(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string line; std::getline(io, line);)
    if (line.rfind("syscw: ", 0) == 0) return std::stol(line.substr(7));
  return -1;
}

// A terminal gets each fact as it is printed, one write a line; a pipe gets whole buffers of 64 KiB,
// then the rest once the line's facts are done.
TEST(TarveloScript, ATerminalGetsEachLineAsItIsPrintedAPipeWholeBuffers) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  const Outcome first = RunOnFiles({"-"}, "dump forms\n", temp.Path());
  const Outcome both = RunOnFiles({"-"}, "dump forms\ndump frmAg1\n", temp.Path());
  ASSERT_EQ(both.status, 0) << both.err;
  const size_t bytes = both.out.size() - first.out.size();
  const long lines = std::count(both.out.begin() + first.out.size(), both.out.end(), '\n');
  const long buffers = static_cast<long>((bytes + 65535) / 65536);
  ASSERT_GT(buffers, 4);
  for (const bool on_terminal : {true, false}) {
    SCOPED_TRACE(on_terminal ? "a terminal" : "a pipe");
    Terminal terminal;
    Pipe pipe, in;
    Descriptor& reader = on_terminal ? *terminal.master : *pipe.read_end;
    Descriptor& writer = on_terminal ? *terminal.slave : *pipe.write_end;
    const pid_t pid = StartDriver({"-"}, {in.read_end->Get(), writer.Get(), kDevNull}, tmp);
    in.read_end->Close();
    writer.Close();
    // The run at rest, waiting for its script's next line, once the first line's facts are in.
    std::string got;
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    ASSERT_TRUE(ReadAtLeast(reader.Get(), got, first.out.size()));
    const long before = WritesSoFar(pid);
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump frmAg1\n"));
    ASSERT_TRUE(ReadAtLeast(reader.Get(), got, both.out.size()));
    const long writes = WritesSoFar(pid) - before;
    in.write_end->Close();
    ReadAll(reader.Get());
    EXPECT_EQ(StatusOf(pid), 0);
    EXPECT_TRUE(got == both.out);
    // A write or two of the program's own besides may come between.
    const long expected = on_terminal ? lines : buffers;
    EXPECT_GE(writes, expected);
    EXPECT_LE(writes, expected + 2);
  }
}

// A SIGPIPE the caller blocked and left waiting when the run starts is the caller's, as is one sent while
// the run goes on: a run that wrote every fact ends as it would have, with status 0 and no word.
TEST(TarveloScript, ASigpipeTheCallerBlockedLeavesTheStatusAlone) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir first_run;
  const std::string first = FirstFacts(first_run.Path());
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool sent_during_the_run;
  };
  const Case cases[] = {
      {"waiting at the start", {"-"}, false},
      {"waiting at the start, --help", {"--help"}, false},
      {"waiting at the start, --frames", {"--frames", "kept", "-"}, false},
      {"sent during the run", {"-"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp";
    fs::create_directories(tmp);
    Setting setting;
    setting.blocked.push_back(SIGPIPE);
    if (!c.sent_during_the_run) setting.pending = SIGPIPE;
    Pipe in, out;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid =
        StartDriver(c.args, {in.read_end->Get(), out.write_end->Get(), err.Get()}, tmp, temp.Path(), setting);
    in.read_end->Close();
    out.write_end->Close();
    std::string facts;
    if (c.args.front() != "--help") {
      ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
      ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, first.size()));
      if (c.sent_during_the_run) {
        WaitsForItsScript(pid);
        ::kill(pid, SIGPIPE);
        EXPECT_TRUE(testsupport::PendsSignal(pid, SIGPIPE));
        ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
      }
    }
    in.write_end->Close();
    facts += ReadAll(out.read_end->Get());
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), "");
    if (c.args.front() == "--help") {
      EXPECT_NE(facts.find("Script lines"), std::string::npos) << facts;
    } else {
      EXPECT_EQ(facts, c.sent_during_the_run ? first + first : first);
    }
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// A standard error that is a closed pipe ends the run with status 1 under a SIGPIPE the caller ignores
// or blocks, as one on standard output does, where the run's last write is one there (--timing, after
// the only line): the facts written whole, nothing left of the run's folder.
TEST(TarveloScript, AClosedPipeOnStandardErrorEndsTheRunWithStatusOne) {
  const PipeSignalIgnored pipe_signal_ignored;
  for (const bool ignored : {true, false}) {
    SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE blocked");
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp";
    const std::string first = FirstFacts(temp.Path());
    fs::create_directories(tmp);
    Setting setting;
    (ignored ? setting.ignored : setting.blocked).push_back(SIGPIPE);
    std::ofstream(temp.Path() / "given.script") << "dump forms\n";
    const Descriptor in(::open((temp.Path() / "given.script").c_str(), O_RDONLY | O_CLOEXEC));
    const Descriptor out(OpenForOutput(temp.Path() / "out.txt"));
    Pipe err;
    err.read_end->Close();
    const pid_t pid =
        StartDriver({"--timing", "-"}, {in.Get(), out.Get(), err.write_end->Get()}, tmp, {}, setting);
    err.write_end->Close();
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "out.txt"), first);
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// Each byte given repeated `count` times.
std::string Repeated(const std::string& bytes, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += bytes;
  return all;
}

// A file or folder name the run shows, from a script line, the command line or the environment, has its
// control characters escaped, and is shown whole up to 4,096 characters (an escape counting as the
// four it shows), where a longer one is cut with "…"; the script line it came in is cut at 80 as ever.
TEST(TarveloScript, EveryNameItShowsIsEscapedAndNoLongerThanTheSystemTakes) {
  testsupport::ScopedTempDir temp;
  const std::string esc = "\x1b", shown_esc = "\\x1b";
  const std::string far = "/nonexist/" + Repeated(esc, 60000);
  const std::string a4086 = std::string(4086, 'a');
  const fs::path odd_file = temp.Path() / "f\x1bile", odd_link = temp.Path() / "l\x1b";
  testsupport::WriteBytes(odd_file, "x");
  fs::create_directory_symlink("/proc", odd_link);
  const std::string folder_list = "click frmAg1.Command1\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string script;
    std::vector<std::string> variables;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"printto, a name of 60,000 escapes",
       {"-"},
       "printto " + far + ".pdf\n",
       {},
       1,
       "line 1: cannot write /nonexist/" + Repeated(shown_esc, 1021) +
           "…: no such folder: printto /nonexist/" + Repeated(shown_esc, 15) + "…\n"},
      {"shot, a name of 60,000 escapes",
       {"-"},
       "shot frmAg0 " + far + ".png\n",
       {},
       1,
       "line 1: cannot write /nonexist/" + Repeated(shown_esc, 1021) +
           "…: no such folder: shot frmAg0 /nonexist/" + Repeated(shown_esc, 14) + "…\n"},
      {"folder, a name of 4,096 characters",
       {"-"},
       folder_list + "folder /nonexist/" + a4086 + "\n",
       {},
       1,
       "line 2: not a folder: /nonexist/" + a4086 + ": folder /nonexist/" + a4086.substr(0, 63) + "…\n"},
      {"folder, a name of 60,010 characters",
       {"-"},
       folder_list + "folder /nonexist/" + std::string(60000, 'a') + "\n",
       {},
       1,
       "line 2: not a folder: /nonexist/" + a4086 + "…: folder /nonexist/" + a4086.substr(0, 63) + "…\n"},
      {"the script's name",
       {"x\x1b]0;t\x07"},
       "",
       {},
       2,
       "tarvelo-script: cannot read x\\x1b]0;t\\x07: No such file or directory\n"},
      {"the script's name, 5,000 characters",
       {std::string(5000, 's')},
       "",
       {},
       2,
       "tarvelo-script: cannot read " + std::string(4096, 's') + "…: File name too long\n"},
      {"the frames folder",
       {"--frames", odd_file.string(), "-"},
       "dump forms\n",
       {},
       1,
       "tarvelo-script: cannot keep the frame files in " + temp.Path().string() + "/f" + shown_esc +
           "ile: it is not a folder\n"},
      {"the temporary folder",
       {"-"},
       "dump forms\n",
       {"TMPDIR=" + odd_link.string()},
       1,
       "tarvelo-script: cannot make a folder for the run: " + temp.Path().string() + "/l" + shown_esc +
           "/tarvelo-script-XXXXXX: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = temp.Path() / "run";
    fs::create_directories(folder);
    Setting setting;
    setting.variables = c.variables;
    const Outcome outcome = RunOnFiles(c.args, c.script, folder, setting);
    EXPECT_EQ(outcome.status, c.status << 8) << Described(outcome.status);
    EXPECT_EQ(outcome.err, c.said);
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
    fs::remove_all(folder);
  }
}

// A name found wrong only after its line was carried out, or at the run's end, is cut as every name
// is: a printto file that a folder takes the place of before a document is written into it, and a
// frames folder below a link that leads nowhere, with that link's name. Named from the folder the run
// is in, through folders whose names are escapes, each is shown up to 4,096 characters and cut there.
TEST(TarveloScript, ANameFoundWrongOnlyLaterIsCutAsEveryName) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  fs::create_directories(tmp);
  const std::string esc = "\x1b", shown_esc = "\\x1b";
  // Five folders of 200 escapes each: 4,004 characters shown.
  std::string deep = Repeated(esc, 200), shown_deep = Repeated(shown_esc, 200);
  for (int level = 1; level < 5; ++level) {
    deep += "/" + Repeated(esc, 200);
    shown_deep += "/" + Repeated(shown_esc, 200);
  }
  fs::create_directories(temp.Path() / deep);
  // 4,005 characters, then 22 escapes shown whole, and the 23rd cut.
  const std::string link = deep + "/" + Repeated(esc, 50), pdf = link + ".pdf";
  const std::string shown = shown_deep + "/" + Repeated(shown_esc, 22) + "…";
  fs::create_symlink("nowhere", temp.Path() / link);
  {
    SCOPED_TRACE("--frames below a link that leads nowhere");
    Pipe in;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid = StartDriver({"--frames", link + "/frames", "-"},
                                  {in.read_end->Get(), kDevNull, err.Get()}, tmp, temp.Path());
    in.read_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    in.write_end->Close();
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"),
              "tarvelo-script: cannot keep the frame files in " + shown + ": it cannot be made: " + shown +
                  " is a symbolic link that leads nowhere\n");
  }
  {
    SCOPED_TRACE("printto, a folder put at the name after the line");
    Pipe in, out;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid =
        StartDriver({"-"}, {in.read_end->Get(), out.write_end->Get(), err.Get()}, tmp, temp.Path());
    in.read_end->Close();
    out.write_end->Close();
    // The sample's first race up to its recommendation, then the printto line, seen carried out by the
    // facts of the line after it.
    const std::string ready =
        "click frmAg1.Command1\nfolder " TARVELO_SOURCE_DIR
        "/sample\nclick frmAg2.Command1\nclick frmAg2.Command7\nclick frmAg2.Command8\ntick frmAg2.Timer1 2\n"
        "select frmAg3.Combo1 0\nclick frmAg3.Command16\nclick frmAg3.Command18\nclick frmAg3.Command20\n"
        "click frmAg3.Command5\nclick frmAg3.Command9\nclick frmAg3.Command10\nclick frmAg3.Command11\n";
    ASSERT_TRUE(WriteAll(in.write_end->Get(), ready + "printto " + pdf + "\ndump forms\n"));
    std::string facts;
    ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, 1));
    fs::create_directory(temp.Path() / pdf);
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "click frmAg0.Check1\nclick frmAg0.Command4\ndump messages\n"));
    in.write_end->Close();
    facts += ReadAll(out.read_end->Get());
    const int status = StatusOf(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << Described(status);
    EXPECT_NE(facts.find("messages.Count\t1\n"), std::string::npos) << facts;
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"),
              "tarvelo-script: cannot write " + shown + ": Is a directory\n");
    EXPECT_TRUE(fs::is_empty(temp.Path() / pdf));
  }
  EXPECT_TRUE(fs::is_empty(tmp));
}

// A run folder that holds folders 5,000 deep (made in it while the run waits for its script) goes at
// the run's end, by the script's end or by a signal, with the run's own descriptors and stack.
TEST(TarveloScript, ARunFolderOfAnyDepthGoes) {
  const PipeSignalIgnored pipe_signal_ignored;
  for (const int ending : {0, SIGTERM}) {
    SCOPED_TRACE(ending == 0 ? "the script's end" : "SIGTERM");
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp";
    fs::create_directories(tmp);
    Pipe in;
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    const pid_t pid = StartDriver({"-"}, {in.read_end->Get(), kDevNull, err.Get()}, tmp);
    in.read_end->Close();
    ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
    WaitsForItsScript(pid);
    const fs::directory_iterator made(tmp);
    ASSERT_NE(made, fs::directory_iterator());
    testsupport::MakeDeepFolders(made->path(), 1, 5000);
    if (ending != 0) ::kill(pid, ending);
    in.write_end->Close();
    const int status = StatusOf(pid);
    if (ending == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Described(status);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << Described(status);
    }
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), "");
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// The one entry in `folder` (the run's own folder in its temporary folder), once there is one; empty
// where none comes within half a minute.
fs::path OnlyEntryOnceMade(const fs::path& folder) {
  for (int wait = 0; wait < 3000; ++wait) {
    if (const fs::directory_iterator made(folder); made != fs::directory_iterator()) return made->path();
    ::usleep(10000);
  }
  return {};
}

// Run as an ordinary user, an entry in the run's folder that cannot be removed (a file in a folder of
// mode 0555 there) leaves the folder, named with that entry's own reason and status 1, and the run ends
// at once: not by going into that folder again and again, nor with the reason the folder's own removal
// gives ("Directory not empty"). What can be removed goes.
TEST(TarveloScript, AnEntryThatCannotBeRemovedIsToldByItsOwnReason) {
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  fs::create_directories(tmp);
  testsupport::HandOverToTheOrdinaryUser(temp.Path());
  Pipe in;
  fs::path folder;
  // Planted while the run waits for its script, which then ends.
  std::thread planting([&] {
    folder = OnlyEntryOnceMade(tmp);
    if (!folder.empty()) {
      fs::create_directories(folder / "kept");
      testsupport::WriteBytes(folder / "kept" / "f", "kept");
      fs::create_directories(folder / "beside");
      testsupport::WriteBytes(folder / "beside" / "f", "removable");
      testsupport::HandOverToTheOrdinaryUser(folder);
      ::chmod((folder / "kept").c_str(), 0555);
    }
    WriteAll(in.write_end->Get(), "dump forms\n");
    in.write_end->Close();
  });
  const testsupport::ProgramRun run =
      testsupport::RunProgramAsAnOrdinaryUser(TARVELO_BINARY_DIR "/tarvelo-script", {"tarvelo-script", "-"},
                                              EnvironmentWith(tmp), temp.Path(), in.read_end->Get(), 20);
  planting.join();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
  EXPECT_EQ(run.err, "tarvelo-script: cannot remove the folder made for the run: " + folder.string() +
                         ": Permission denied\n");
  EXPECT_TRUE(fs::exists(folder / "kept" / "f"));
  EXPECT_FALSE(fs::exists(folder / "beside"));
  ::chmod((folder / "kept").c_str(), 0755);
}

// A relative temporary folder (TMPDIR=tmp) is left behind by no removal, where the run, with one
// descriptor free at the end, steps down into its folder as it removes it: the folder goes, status 0.
TEST(TarveloScript, ARelativeTemporaryFolderLeavesNothingWithOneDescriptorFree) {
  const PipeSignalIgnored pipe_signal_ignored;
  testsupport::ScopedTempDir temp;
  const fs::path tmp = temp.Path() / "tmp";
  fs::create_directories(tmp);
  Pipe in;
  const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
  const pid_t pid = StartDriver({"-"}, {in.read_end->Get(), kDevNull, err.Get()}, "tmp", temp.Path());
  in.read_end->Close();
  ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
  WaitsForItsScript(pid);
  const fs::path folder = OnlyEntryOnceMade(tmp);
  ASSERT_FALSE(folder.empty());
  testsupport::MakeDeepFolders(folder, 2, 3);
  // None free while it waits: the script's end frees its own.
  rlimit limit{};
  ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &limit), 0);
  limit.rlim_cur = LimitLeavingFree(pid, kSanitizersOwn);
  ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
  in.write_end->Close();
  const int status = StatusOf(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Described(status);
  EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), "");
  EXPECT_TRUE(fs::is_empty(tmp));
}

// Under a limit of open files that leaves the run no descriptor of its own but its script's (`ulimit -n
// 4`), with the runtime folder in its folder, what the run no longer needs is closed before the folder
// is removed: the folder goes, with nothing said, whether the script is a file or standard input, and
// whether the run ends at the script's end, at a closed pipe (SIGPIPE blocked: status 1) or by a signal
// while it waits for its script (a file, /dev/stdin, opened anew).
TEST(TarveloScript, UnderALowLimitOfOpenFilesTheRunsFolderStillGoes) {
  const PipeSignalIgnored pipe_signal_ignored;
  enum Ending { kScriptEnd, kClosedPipe, kSignal };
  struct Case {
    const char* what;
    bool script_a_file;
    Ending ending;
  };
  const Case cases[] = {
      {"a script file", true, kScriptEnd},
      {"the script on standard input", false, kScriptEnd},
      {"a script file, a closed pipe, SIGPIPE blocked", true, kClosedPipe},
      {"a script file, SIGTERM", true, kSignal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp", script = temp.Path() / "given.script";
    fs::create_directories(tmp);
    testsupport::WriteBytes(script, "dump forms\n");
    Setting setting;
    setting.descriptors = 4 + kSanitizersOwn;
    setting.variables.push_back("XDG_RUNTIME_DIR=");
    if (c.ending == kClosedPipe) setting.blocked.push_back(SIGPIPE);
    Pipe in, out;
    const Descriptor script_file(::open(script.c_str(), O_RDONLY | O_CLOEXEC));
    const Descriptor err(OpenForOutput(temp.Path() / "err.txt"));
    if (c.ending == kClosedPipe) out.read_end->Close();
    std::string name = c.script_a_file ? script.string() : "-";
    if (c.ending == kSignal) name = "/dev/stdin";
    const pid_t pid = StartDriver(
        {name},
        {c.ending == kSignal ? in.read_end->Get() : script_file.Get(), out.write_end->Get(), err.Get()}, tmp,
        {}, setting);
    in.read_end->Close();
    out.write_end->Close();
    std::string facts;
    if (c.ending == kSignal) {
      ASSERT_TRUE(WriteAll(in.write_end->Get(), "dump forms\n"));
      ASSERT_TRUE(ReadAtLeast(out.read_end->Get(), facts, 1));
      ::kill(pid, SIGTERM);
    }
    if (c.ending != kClosedPipe) facts += ReadAll(out.read_end->Get());
    in.write_end->Close();
    const int status = StatusOf(pid);
    if (c.ending == kSignal) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << Described(status);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (c.ending == kClosedPipe ? 1 : 0))
          << Described(status);
    }
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), "");
    if (c.ending != kClosedPipe) {
      EXPECT_NE(facts.find("forms.Count\t"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// The name of the first file made in the watched folder from now on whose name starts with `start`;
// empty where the run ends first (its standard output, `out`, comes to its end).
std::string NextMade(int watch, int out, const std::string& start) {
  alignas(inotify_event) char events[4096];
  for (;;) {
    pollfd wanted[2] = {{watch, POLLIN, 0}, {out, POLLIN, 0}};
    if (::poll(wanted, 2, 60000) <= 0) return {};
    if ((wanted[1].revents & (POLLIN | POLLHUP)) != 0) {
      char chunk[4096];
      if (::read(out, chunk, sizeof chunk) <= 0) return {};
    }
    if ((wanted[0].revents & POLLIN) == 0) continue;
    const ssize_t got = ::read(watch, events, sizeof events);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len > 0 && std::string_view(event->name).starts_with(start)) return event->name;
    }
  }
}

// A signal that comes while a picture is being written leaves nothing beside the user's file: the run,
// stopped at a moment the new file stands beside it, then sent SIGTERM and let go on, removes the new file
// before the signal ends it; so with no folder of its own.
TEST(TarveloScript, ASignalWhileAPictureIsWrittenLeavesNothingBesideIt) {
  const PipeSignalIgnored pipe_signal_ignored;
  for (const bool own_folder : {true, false}) {
    SCOPED_TRACE(own_folder ? "its own folder" : "no folder of its own");
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp", runtime = temp.Path() / "runtime",
                   pictures = temp.Path() / "pictures";
    fs::create_directories(tmp);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    Setting setting;
    std::vector<std::string> args = {"-"};
    if (!own_folder) {
      args = {"--frames", (temp.Path() / "kept").string(), "-"};
      setting.variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    }
    std::string script;
    for (int line = 0; line < 100; ++line) script += "shot frmAg0 pictures/p.png\ndump forms\n";
    bool caught = false;
    // The picture is written in well under a millisecond: the new file is seen standing within a few runs.
    for (int run = 0; run < 20 && !caught; ++run) {
      fs::remove_all(pictures);
      fs::create_directory(pictures);
      const Descriptor watch(::inotify_init1(IN_CLOEXEC));
      ASSERT_GE(::inotify_add_watch(watch.Get(), pictures.c_str(), IN_CREATE), 0);
      Pipe in, out;
      const pid_t pid =
          StartDriver(args, {in.read_end->Get(), out.write_end->Get(), kDevNull}, tmp, temp.Path(), setting);
      in.read_end->Close();
      out.write_end->Close();
      ASSERT_TRUE(WriteAll(in.write_end->Get(), script));
      in.write_end->Close();
      int status = -1;
      for (;;) {
        const std::string made = NextMade(watch.Get(), out.read_end->Get(), ".p.png.new-");
        if (made.empty()) break;
        // Stopped, and seen to have stopped, before the new file is looked for.
        ::kill(pid, SIGSTOP);
        int stopped = 0;
        ASSERT_EQ(::waitpid(pid, &stopped, WUNTRACED), pid);
        if (!WIFSTOPPED(stopped)) {
          status = stopped;  // it ended first
          break;
        }
        if (fs::exists(pictures / made)) {
          caught = true;
          ::kill(pid, SIGTERM);
          ::kill(pid, SIGCONT);
          break;
        }
        ::kill(pid, SIGCONT);
      }
      ReadAll(out.read_end->Get());
      if (status == -1) status = StatusOf(pid);
      if (caught) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << Described(status);
      }
      for (const fs::directory_entry& entry : fs::directory_iterator(pictures))
        EXPECT_EQ(entry.path().filename(), "p.png");
      EXPECT_TRUE(fs::is_empty(tmp));
    }
    EXPECT_TRUE(caught);
  }
}

}  // namespace
}  // namespace driver
