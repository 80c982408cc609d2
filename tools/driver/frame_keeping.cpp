#include "tools/driver/frame_keeping.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "tools/driver/shown_text.h"
#include "ui/frame_file.h"

namespace driver {

namespace {

// The first folder on the way to folder that is a symbolic link leading nowhere, which no folder can
// be made below; empty when there is none.
std::filesystem::path LinkToNothingOnTheWay(const std::filesystem::path& folder) {
  std::filesystem::path on_the_way;
  for (const std::filesystem::path& part : folder.parent_path()) {
    on_the_way /= part;
    struct stat at {
    }, leads_to{};
    if (::lstat(on_the_way.c_str(), &at) != 0) return {};
    if (S_ISLNK(at.st_mode) && ::stat(on_the_way.c_str(), &leads_to) != 0 && errno == ENOENT)
      return on_the_way;
  }
  return {};
}

}  // namespace

std::string MakeFramesFolder(const std::filesystem::path& folder) {
  struct stat at {};
  if (::lstat(folder.c_str(), &at) == 0) {
    struct stat leads_to {};
    if (::stat(folder.c_str(), &leads_to) != 0) {
      // A loop of links is told as the system tells it; only a link to nothing leads nowhere.
      if (errno != ENOENT) return std::error_code(errno, std::generic_category()).message();
      return "it is a symbolic link that leads nowhere";
    }
    return S_ISDIR(leads_to.st_mode) ? std::string() : "it is not a folder";
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return {};
  // Making the folders on the way meets the link as something there already ("File exists").
  if (const std::filesystem::path link = LinkToNothingOnTheWay(folder); !link.empty())
    return "it cannot be made: " + ShownName(link.native()) + " is a symbolic link that leads nowhere";
  return "it cannot be made: " + error.message();
}

bool FrameKeepingStore::Save(const std::filesystem::path& path, const ui::PictureImage& image) {
  errno = 0;
  if (files_.Save(path, image)) return true;
  const int error = errno;
  if (failed_.empty()) {
    failed_ = path;
    // Worked out now, while the file at path is as the failure found it: the run's own folder is gone
    // by the time it is told.
    why_ = error != 0 ? ui::WriteFailureText(error, path) : std::string();
  }
  return false;
}

std::string FrameKeepingStore::Failure() const {
  return FailureOf(ShownName(failed_.native()));
}

std::string FrameKeepingStore::FailureByName() const {
  return FailureOf("the graph window's frame " + ShownName(failed_.filename().native()));
}

std::string FrameKeepingStore::FailureOf(const std::string& file) const {
  if (failed_.empty()) return {};
  return "cannot write " + file + (why_.empty() ? "" : ": " + why_);
}

std::optional<ui::PictureImage> FrameKeepingStore::Load(const std::filesystem::path& path, double width,
                                                        double height) {
  return files_.Load(path, width, height);
}

}  // namespace driver
