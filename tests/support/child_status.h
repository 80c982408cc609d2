#pragma once
// How a child process the test started ended.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {

// How the child ended, waited for at most `seconds`; -1, and the child killed, when it runs on.
inline int StatusWithin(pid_t pid, int seconds) {
  for (int wait = 0; wait < seconds * 100; ++wait) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return -1;
}

}  // namespace testsupport
