#pragma once
// What the system shows of another process's signals in /proc.

#include <sys/types.h>

#include <fstream>
#include <string>

namespace testsupport {

// Whether the signal is in one of the process's signal masks in /proc (SigIgn: ignored; ShdPnd: pending
// for the process; SigPnd: pending for its main thread); false for a process that is gone.
inline bool InSignalMask(pid_t process, const std::string& mask, int signal) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(mask + ":", 0) == 0)
      return ((std::stoull(line.substr(mask.size() + 1), nullptr, 16) >> (signal - 1)) & 1) != 0;
  return false;
}

// Whether the process ignores the signal; false for a process that is gone.
inline bool IgnoresSignal(pid_t process, int signal) {
  return InSignalMask(process, "SigIgn", signal);
}

// Whether the signal waits, blocked, for the process or its main thread.
inline bool PendsSignal(pid_t process, int signal) {
  return InSignalMask(process, "ShdPnd", signal) || InSignalMask(process, "SigPnd", signal);
}

}  // namespace testsupport
