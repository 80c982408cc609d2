// The bitmap reader on arbitrary bytes, unbounded and bounded to the graph frames' sides, as the
// picture stores read a frame file. Whatever it accepts must write back as a bitmap that reads as
// the same pixels; a picture must fit its frame, measure its pixels in twips, hold the pixels the
// unbounded reader gives, and be refused only for sides the frame cannot hold.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "ui/bitmap_file.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bitmap: %s\n", what.c_str());
  std::abort();
}

std::string Sides(const ui::Raster& raster) {
  return std::to_string(raster.width) + "x" + std::to_string(raster.height);
}

// Where two rasters part: their sides, or the first pixel that differs.
std::string Difference(const ui::Raster& got, const ui::Raster& expected) {
  if (got.width != expected.width || got.height != expected.height ||
      got.pixels.size() != expected.pixels.size())
    return Sides(got) + " (" + std::to_string(got.pixels.size()) + " pixels) for " + Sides(expected) + " (" +
           std::to_string(expected.pixels.size()) + " pixels)";
  const auto parted = std::mismatch(got.pixels.begin(), got.pixels.end(), expected.pixels.begin());
  const size_t at = static_cast<size_t>(parted.first - got.pixels.begin());
  char buf[96];
  std::snprintf(buf, sizeof buf, "pixel (%zu, %zu) of %s: %06X for %06X", at % static_cast<size_t>(got.width),
                at / static_cast<size_t>(got.width), Sides(got).c_str(), *parted.first, *parted.second);
  return buf;
}

void ExpectSame(const char* what, const ui::Raster& got, const ui::Raster& expected) {
  if (!(got == expected)) Fail(std::string(what) + ": " + Difference(got, expected));
}

// The frames pictures are read into (twips): the two graph frames, and one of a few pixels, whose
// sides most bitmaps exceed.
struct Frame {
  double width, height;
};
constexpr Frame kFrames[] = {{7100, 3000}, {7100, 2900}, {45, 30}};

int FramePixels(double twips) {
  return std::max(1, static_cast<int>(std::lround(twips / ui::Screen::kTwipsPerPixel)));
}

void ReadIntoFrame(std::string_view bytes, const Frame& frame, const std::optional<ui::Raster>& unbounded) {
  const std::optional<ui::PictureImage> picture = ui::PictureOfBitmap(bytes, frame.width, frame.height);
  const int widest = FramePixels(frame.width), tallest = FramePixels(frame.height);
  const std::string in = " in a " + std::to_string(widest) + "x" + std::to_string(tallest) + " frame";
  if (!picture) {
    if (unbounded && unbounded->width <= widest && unbounded->height <= tallest)
      Fail("a " + Sides(*unbounded) + " bitmap refused" + in);
    return;
  }
  if (!unbounded) Fail("a " + Sides(picture->raster) + " picture" + in + " the unbounded reader refuses");
  const ui::Raster& raster = picture->raster;
  if (raster.width > widest || raster.height > tallest) Fail("a " + Sides(raster) + " picture" + in);
  if (picture->width != raster.width * ui::Screen::kTwipsPerPixel ||
      picture->height != raster.height * ui::Screen::kTwipsPerPixel) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "a %s picture%s measures %g x %g twips", Sides(raster).c_str(), in.c_str(),
                  picture->width, picture->height);
    Fail(buf);
  }
  ExpectSame(("the picture" + in + " against the unbounded reader").c_str(), raster, *unbounded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ui::Raster> raster = ui::DecodeBitmap(bytes);
  if (raster) {
    const std::string encoded = ui::EncodeBitmap(*raster);
    if (encoded.empty()) Fail("a " + Sides(*raster) + " bitmap read does not write back");
    const std::optional<ui::Raster> again = ui::DecodeBitmap(encoded);
    if (!again) Fail("a " + Sides(*raster) + " bitmap read writes back as one the reader refuses");
    ExpectSame("read back after writing", *again, *raster);
  }
  for (const Frame& frame : kFrames) ReadIntoFrame(bytes, frame, raster);
  return 0;
}
