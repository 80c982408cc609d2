#pragma once
// The graph window's empty frames kept as bitmap files between presses on the runner grid. A frame
// goes to the program's folder when a file can be written there, else to the user's data folder;
// the drawing as it was saved is kept too and serves whenever the file cannot be read back, so a
// missing or unwritable file never costs the frame. Folders are named as the file system names them,
// by bytes that need not be UTF-8.

#include <filesystem>
#include <optional>

#include "ui/picture.h"

namespace views {

// $XDG_DATA_HOME/tarvelo, or ~/.local/share/tarvelo when XDG_DATA_HOME is unset, empty or relative;
// nothing when neither names an absolute folder.
std::optional<std::filesystem::path> UserDataFolder();

// One empty frame: where its file was written and the drawing it holds.
class FrameFile {
 public:
  // Saves the picture's drawing as name in program_folder, or failing that in data_folder when there
  // is one (created when missing). A failed write is silent.
  void Save(ui::PictureBox& picture, const std::filesystem::path& program_folder,
            const std::optional<std::filesystem::path>& data_folder, const std::filesystem::path& name);
  // Clears the picture's drawing and shows the saved frame: read from its file, or the drawing kept
  // at Save when the file cannot be read.
  void Restore(ui::PictureBox& picture) const;
  // Empty when neither folder took the file.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  ui::PictureImage empty_;
};

}  // namespace views
