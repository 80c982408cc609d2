// scripts/deps.sh waits only while another process holds apt's or dpkg's own lock file: a lock on a
// file of another file system that happens to have the same inode number is no apt at work.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/hang_guard.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FileBytes;

struct Step {
  int status = -1;
  std::string output;
  bool Waited() const { return output.find("waiting for it") != std::string::npos; }
};

// deps.sh's step with `lock` as the one lock file it waits for, `true` as the step and a second as
// the longest wait; `locks_table`, when given, is read in place of /proc/locks.
Step RunStep(const fs::path& lock, const fs::path& folder, const std::string& locks_table = "") {
  std::ostringstream command;
  command << "bash -c 'source \"$0\"; lock_wait=1; log=$1; [[ -z $3 ]] || locks_table=$3;"
          << " run_step \"updating the package lists\" \"$2\" true' '" << TARVELO_SOURCE_DIR
          << "/scripts/deps.sh' '" << (folder / "apt.log").native() << "' '" << lock.native() << "' '"
          << locks_table << "' 2>&1";
  Step step;
  FILE* pipe = ::popen(command.str().c_str(), "r");
  if (pipe == nullptr) return step;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) step.output.append(buffer, got);
  const int status = ::pclose(pipe);
  step.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return step;
}

// The two kinds of fcntl lock apt and dpkg may hold: a process's own (POSIX) and an open file's own
// (OFD), which /proc/locks shows without a process.
struct LockKind {
  const char* what;
  int command;  // F_SETLK or F_OFD_SETLK
  bool owned;   // whether /proc/locks names the process that holds it
};
constexpr LockKind kLockKinds[] = {{"a POSIX lock", F_SETLK, true}, {"an OFD lock", F_OFD_SETLK, false}};

// Takes a write lock of the kind on the whole file with fcntl, as apt and dpkg take theirs; held until
// the descriptor is closed. -1 when it cannot be taken.
int LockFile(const fs::path& path, int command = F_SETLK) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fd >= 0 && ::fcntl(fd, command, &lock) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

ino_t InodeOf(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The line of /proc/locks for this process's lock on the file of that inode (an OFD lock shows no
// process: -1); empty when there is none.
std::string OwnLockLine(ino_t inode, bool owned = true) {
  std::ifstream table("/proc/locks");
  const std::string pid = owned ? std::to_string(::getpid()) : "-1";
  const std::string ending = ":" + std::to_string(inode);
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string number, type, mode, access, holder, key;
    fields >> number >> type >> mode >> access >> holder >> key;
    if (holder == pid && key.ends_with(ending)) return line;
  }
  return {};
}

// A step waits for a lock on the lock file itself and names who holds it, and only for that: a lock on
// another file or none at all is no wait. A lock of either kind is apt at work; an OFD lock, which has
// no process of its own, is told without one.
TEST(DepsScript, AStepWaitsOnlyForALockOnItsLockFile) {
  const testsupport::HangGuard guard{60};
  testsupport::ScopedTempDir folder;
  const fs::path lock = folder.Path() / "lock", other = folder.Path() / "other";
  std::ofstream(lock) << "";

  const Step free = RunStep(lock, folder.Path());
  EXPECT_EQ(free.status, 0) << free.output;
  EXPECT_FALSE(free.Waited()) << free.output;

  for (const LockKind& kind : kLockKinds) {
    SCOPED_TRACE(kind.what);
    const int other_fd = LockFile(other, kind.command);
    ASSERT_GE(other_fd, 0);
    const Step beside = RunStep(lock, folder.Path());
    EXPECT_EQ(beside.status, 0) << beside.output;
    EXPECT_FALSE(beside.Waited()) << beside.output;
    ::close(other_fd);

    const int fd = LockFile(lock, kind.command);
    ASSERT_GE(fd, 0);
    const Step held = RunStep(lock, folder.Path());
    ::close(fd);
    EXPECT_EQ(held.status, 1);
    EXPECT_TRUE(held.Waited()) << held.output;
    const std::string holder =
        kind.owned ? "process " + std::to_string(::getpid()) + " (test_scripts) holds " : "a process holds ";
    EXPECT_NE(held.output.find(holder + lock.native()), std::string::npos) << held.output;
  }
}

// The steps with line, and with line's device made another, as all /proc/locks shows: a wait on the
// first only.
void StepsWaitOnlyOnTheLockFilesOwnDevice(const fs::path& lock, const std::string& line,
                                          const fs::path& folder, const fs::path& table) {
  // "1: POSIX  ADVISORY  WRITE PID MAJOR:MINOR:INODE 0 EOF": the minor number made another.
  const size_t key = line.rfind(':', line.rfind(':' + std::to_string(InodeOf(lock))) - 1);
  ASSERT_NE(key, std::string::npos);
  std::string elsewhere = line;
  elsewhere.replace(key + 1, 2, elsewhere[key + 1] == 'f' ? "0e" : "fe");

  const struct {
    const char* what;
    std::string table;
    bool waits;
  } cases[] = {
      {"the lock file's own device", line, true},
      {"another device", elsewhere, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(table, std::ios::trunc) << c.table << "\n";
    const Step step = RunStep(lock, folder, table.native());
    EXPECT_EQ(step.Waited(), c.waits) << step.output;
    EXPECT_EQ(step.status, c.waits ? 1 : 0) << step.output;
  }
}

// A lock of either kind that /proc/locks shows on the lock file's inode number is apt's only on the
// lock file's device: the same line with another device (another file system's file of that number) is
// no wait.
TEST(DepsScript, ALockOnTheSameInodeOfAnotherDeviceIsNoWait) {
  const testsupport::HangGuard guard{60};
  testsupport::ScopedTempDir folder;
  const fs::path lock = folder.Path() / "lock", table = folder.Path() / "locks";
  for (const LockKind& kind : kLockKinds) {
    SCOPED_TRACE(kind.what);
    const int fd = LockFile(lock, kind.command);
    ASSERT_GE(fd, 0);
    const std::string line = OwnLockLine(InodeOf(lock), kind.owned);
    ::close(fd);
    ASSERT_FALSE(line.empty());
    StepsWaitOnlyOnTheLockFilesOwnDevice(lock, line, folder.Path(), table);
  }
}

// Writes what a step did as "STATUS\nOUTPUT" to the file.
void Record(const fs::path& file, const Step& step) {
  std::ofstream(file) << step.status << "\n" << step.output;
}

// Writes text to a file of /proc; false when it cannot.
bool WriteProcFile(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// A mount namespace of the process's own, where it may mount: as root, or else as root of a user
// namespace of its own, where the system allows one.
bool OwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
         WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// In a mount namespace of its own, two fresh tmpfs, each with one file of the same inode number: a
// lock held on the second's file, then on the first's; the steps for the first's file are recorded.
// Ends with 0, or 2 when it cannot make the mounts or the numbers differ.
int StepsOnTwoTmpfs(const fs::path& folder) {
  const fs::path first = folder / "first", second = folder / "second";
  fs::create_directory(first);
  fs::create_directory(second);
  if (!OwnMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tarvelo-first", first.c_str(), "tmpfs", 0, "size=64k") != 0 ||
      ::mount("tarvelo-second", second.c_str(), "tmpfs", 0, "size=64k") != 0)
    return 2;
  std::ofstream(first / "lock") << "";
  std::ofstream(second / "lock") << "";
  if (InodeOf(first / "lock") != InodeOf(second / "lock")) return 2;
  const int other = LockFile(second / "lock");
  Record(folder / "beside", RunStep(first / "lock", folder));
  ::close(other);
  const int own = LockFile(first / "lock");
  Record(folder / "held", RunStep(first / "lock", folder));
  ::close(own);
  return 0;
}

// The same on real file systems: two small tmpfs, whose files are numbered alike from the start.
TEST(DepsScript, ALockOnTheSameInodeOfAnotherTmpfsIsNoWait) {
  const testsupport::HangGuard guard{60};
  testsupport::ScopedTempDir folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(StepsOnTwoTmpfs(folder.Path()));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2)
    GTEST_SKIP() << "no tmpfs of its own can be mounted here (neither root nor a user namespace)";
  const std::string beside = FileBytes(folder.Path() / "beside"), held = FileBytes(folder.Path() / "held");
  EXPECT_TRUE(beside.starts_with("0\n")) << beside;
  EXPECT_EQ(beside.find("waiting"), std::string::npos) << beside;
  EXPECT_TRUE(held.starts_with("1\n")) << held;
  EXPECT_NE(held.find("waiting for it"), std::string::npos) << held;
}

}  // namespace
