#pragma once
// Bitmap files byte by byte, for tests and fuzz seeds that need headers the program never writes:
// other bit depths, compression, sides no frame can hold.

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// Puts value into `size` bytes of bytes from `at`, least significant first, as a bitmap keeps numbers.
inline void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, int size = 4) {
  for (int k = 0; k < size; ++k)
    bytes[at + static_cast<size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A file of file_size bytes, zeros but for its file header and a 40-byte info header of the given sides,
// bits a pixel and compression, its pixels from offset on.
inline std::string BitmapHeaders(int32_t width, int32_t height, int bits, uint32_t compression,
                                 uint32_t offset, size_t file_size) {
  std::string bytes(file_size, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittleEndian(bytes, 2, static_cast<uint32_t>(file_size));
  PutLittleEndian(bytes, 10, offset);
  PutLittleEndian(bytes, 14, 40);
  PutLittleEndian(bytes, 18, static_cast<uint32_t>(width));
  PutLittleEndian(bytes, 22, static_cast<uint32_t>(height));
  PutLittleEndian(bytes, 26, 1, 2);  // planes
  PutLittleEndian(bytes, 28, static_cast<uint32_t>(bits), 2);
  PutLittleEndian(bytes, 30, compression);
  PutLittleEndian(bytes, 34, static_cast<uint32_t>(file_size - offset));
  return bytes;
}

// A few dozen bytes of 8-bit run-length compressed bitmap whose header claims width x height pixels: a
// palette of four greys, then a few runs and the end of the picture.
inline std::string CompressedBitmapClaiming(int32_t width, int32_t height) {
  constexpr size_t kPalette = 54;
  constexpr size_t kRuns = kPalette + 4 * 4;
  const char runs[] = {'\x10', '\x01', '\x00', '\x00', '\x00', '\x01'};
  std::string bytes = BitmapHeaders(width, height, 8, 1, kRuns, kRuns + sizeof runs);
  PutLittleEndian(bytes, 46, 4);  // colours in the palette
  for (size_t n = 0; n < 4; ++n) {
    for (size_t c = 0; c < 3; ++c) bytes[kPalette + 4 * n + c] = static_cast<char>(n * 85);
  }
  bytes.replace(kRuns, sizeof runs, runs, sizeof runs);
  return bytes;
}

}  // namespace testsupport
