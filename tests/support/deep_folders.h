#pragma once
// Folders nested deeper than any name the system takes whole, each holding a file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testsupport {

// Makes `depth` folders one in another in `folder`, each holding a file, `width` times over (as
// branch0, branch1, ...): going down by descriptor, as no name of the deepest is short enough to use.
inline void MakeDeepFolders(const std::filesystem::path& folder, int width, int depth) {
  for (int branch = 0; branch < width; ++branch) {
    int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(at, 0) << std::strerror(errno);
    const std::string name = "branch" + std::to_string(branch);
    for (int level = 0; level < depth; ++level) {
      const char* down = level == 0 ? name.c_str() : "d";
      ASSERT_EQ(::mkdirat(at, down, 0700), 0) << std::strerror(errno);
      const int next = ::openat(at, down, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(at);
      ASSERT_GE(next, 0) << std::strerror(errno);
      at = next;
      const int file = ::openat(at, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_GE(file, 0) << std::strerror(errno);
      ::close(file);
    }
    ::close(at);
  }
}

}  // namespace testsupport
