#pragma once
// Bitmap files (BMP) for the headless program's saved pictures: 24-bit, uncompressed. The headless
// program has no fonts, so its bitmaps hold the background, lines and boxes but no texts; what a
// picture looked like is kept beside the file, and a file read back unchanged gives that drawing.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/frame_file.h"
#include "ui/picture.h"

namespace ui {

// A 24-bit bottom-up BMP of the raster; empty for a raster no bitmap file can hold (a side below 1 or
// beyond 32768 pixels, or pixels that do not fill its sides).
std::string EncodeBitmap(const Raster& raster);
// An uncompressed 24- or 32-bit BMP, bottom-up or top-down, or a 32-bit one whose bit fields are the
// plain blue, green, red bytes; nothing for anything else, for headers whose sizes or pixel offset do
// not fit the file (a file cut short among them), and for a bitmap wider than widest or taller than
// tallest pixels. Everything is checked from the headers before a pixel is read.
std::optional<Raster> DecodeBitmap(std::string_view bytes, int widest, int tallest);
// The same, for a bitmap of any sides a bitmap file can hold.
std::optional<Raster> DecodeBitmap(std::string_view bytes);
// The picture a frame of width × height twips reads from a bitmap file's bytes: its pixels, 15 twips
// each; nothing for bytes DecodeBitmap refuses or a bitmap with a side larger than the frame's own, so
// that a small file cannot claim a huge picture. Both stores read their files through it.
std::optional<PictureImage> PictureOfBitmap(std::string_view bytes, double width, double height);
// The picture in pixels (15 twips each): background colour, loaded pixels, lines and boxes with their
// widths and styles (every style but solid drawn dotted); texts are left out.
Raster RasterOf(const PictureImage& image);

// Saves pictures as bitmap files at their paths and loads them back, through the one place that opens
// frame files. A file this store wrote and that still holds the same bytes loads as the drawing that was
// saved; any other bitmap loads as pixels. A picture saved again as the bytes its file still holds
// leaves the file as it is.
class BitmapFilePictureStore : public PictureStore {
 public:
  // False when the file cannot be written, errno saying why.
  bool Save(const std::filesystem::path& path, const PictureImage& image) override;
  std::optional<PictureImage> Load(const std::filesystem::path& path, double width, double height) override;

 private:
  // The picture last saved at each path, whose bytes files_ holds.
  std::map<std::filesystem::path, PictureImage> saved_;
  FrameFileWriter files_;
  std::string read_;  // the last file read, its room kept for the next
};

}  // namespace ui
