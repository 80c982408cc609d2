/*
 * Chooses where graph frames are saved and how they are put back. UserDataFolder takes
 * XDG_DATA_HOME, or else HOME/.local/share, and adds one fixed folder to it. FrameFile::Save keeps
 * the picture's content and the first path it could save to. Restore later reloads from that path
 * or falls back to the kept content.
 */
#include "views/graph_frame_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace views {

namespace {

// An environment variable's value when it names an absolute folder.
std::optional<std::filesystem::path> AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): one thread
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path folder(value);
  // A relative value such as "data" counts as unset.
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<std::filesystem::path> UserDataFolder() {
  std::optional<std::filesystem::path> base = AbsoluteFolderOf("XDG_DATA_HOME");
  if (!base) {
    std::optional<std::filesystem::path> home = AbsoluteFolderOf("HOME");
    if (!home) return std::nullopt;
    // Example: HOME=/home/u with no XDG_DATA_HOME gives /home/u/.local/share/tarvelo.
    base = *home / ".local" / "share";
  }
  return *base / "tarvelo";
}

void FrameFile::Save(ui::PictureBox& picture, const std::filesystem::path& program_folder,
                     const std::optional<std::filesystem::path>& data_folder,
                     const std::filesystem::path& name) {
  // Kept before any save, so Restore has the drawing even when both saves fail.
  empty_ = picture.Content();
  // Cleared so that a failed save does not leave a path from an earlier save.
  path_.clear();
  std::filesystem::path first = program_folder / name;
  if (picture.SavePicture(first)) {
    path_ = std::move(first);
    return;
  }
  if (!data_folder) return;
  std::error_code ignored;
  // A failure here is not reported itself; it shows up as the second save failing.
  std::filesystem::create_directories(*data_folder, ignored);
  std::filesystem::path second = *data_folder / name;
  if (picture.SavePicture(second)) path_ = std::move(second);
}

void FrameFile::Restore(ui::PictureBox& picture) const {
  picture.Cls();
  // With no path, or a load that fails, the kept content is shown, with an empty path when nothing
  // was saved.
  if (path_.empty() || !picture.LoadPicture(path_)) picture.ShowPicture(empty_, path_);
}

}  // namespace views
