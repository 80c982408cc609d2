#pragma once
// What the system shows of another process's signals in /proc.

#include <sys/types.h>

#include <fstream>
#include <string>

namespace testsupport {

// Whether the process ignores the signal (its SigIgn mask); false for a process that is gone.
inline bool IgnoresSignal(pid_t process, int signal) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigIgn:", 0) == 0)
      return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) != 0;
  return false;
}

}  // namespace testsupport
