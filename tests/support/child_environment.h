#pragma once
// What a test hands a program it starts itself (posix_spawn, execve).

#include <unistd.h>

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

}  // namespace testsupport
