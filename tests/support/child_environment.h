#pragma once
// What a test hands a program it starts itself (posix_spawn, execve).

#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The test's environment with TMPDIR `tmp` and Qt's offscreen platform set in place of its own.
inline std::vector<std::string> EnvironmentWith(const std::filesystem::path& tmp) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view v = *variable;
    if (!v.starts_with("TMPDIR=") && !v.starts_with("QT_QPA_PLATFORM=")) variables.emplace_back(v);
  }
  variables.push_back("TMPDIR=" + tmp.string());
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  return variables;
}

// The strings as the null-ended array of pointers that exec and spawn take; valid while they live.
inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Spawn attributes that start a program with every signal at its default action and let through (but
// those blocked on purpose), whatever the test itself was started with.
class EverySignalAtItsDefault {
 public:
  EverySignalAtItsDefault() {
    posix_spawnattr_init(&attributes_);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~EverySignalAtItsDefault() { posix_spawnattr_destroy(&attributes_); }
  // Starts the program with the signal blocked, as a caller may leave it.
  void Block(int signal) {
    sigset_t blocked;
    posix_spawnattr_getsigmask(&attributes_, &blocked);
    sigaddset(&blocked, signal);
    posix_spawnattr_setsigmask(&attributes_, &blocked);
  }
  EverySignalAtItsDefault(const EverySignalAtItsDefault&) = delete;
  EverySignalAtItsDefault& operator=(const EverySignalAtItsDefault&) = delete;
  const posix_spawnattr_t* Get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

}  // namespace testsupport
