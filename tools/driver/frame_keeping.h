#pragma once
// The script driver's frame files: the folder they are kept in, and a picture store that remembers
// when one of them could not be written, so that the run can say so at its end instead of losing the
// frames without a word.

#include <filesystem>
#include <optional>
#include <string>

#include "ui/bitmap_file.h"
#include "ui/picture.h"

namespace driver {

// Makes the folder named for the frames when it is missing (and the folders above it). Empty when it
// is a folder now, else why the frames cannot be kept there: something else at its name (a file, a
// device, a symbolic link that leads nowhere) or the reason it could not be made (a link that leads
// nowhere on the way named).
std::string MakeFramesFolder(const std::filesystem::path& folder);

// Saves pictures as bitmap files, as the desktop program does, and keeps why the first one that could
// not be written failed.
class FrameKeepingStore : public ui::PictureStore {
 public:
  bool Save(const std::filesystem::path& path, const ui::PictureImage& image) override;
  std::optional<ui::PictureImage> Load(const std::filesystem::path& path, double width,
                                       double height) override;
  // "cannot write PATH: REASON" for the first picture that could not be written; empty while every one
  // was.
  std::string Failure() const;
  // The same without the folder, for a folder that is gone by the time it is told: "cannot write the
  // graph window's frame NAME: REASON".
  std::string FailureByName() const;

 private:
  std::string FailureOf(const std::string& file) const;

  ui::BitmapFilePictureStore files_;
  std::filesystem::path failed_;  // the first picture that could not be written
  std::string why_;               // why, when the system said
};

}  // namespace driver
