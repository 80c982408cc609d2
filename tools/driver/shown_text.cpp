#include "tools/driver/shown_text.h"

namespace driver {

namespace {

unsigned char ByteAt(std::string_view text, size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// The length of the UTF-8 character `text` starts with; 0 where none starts there (a byte that cannot
// start one, an overlong form, a surrogate, a character beyond U+10FFFF, one cut short).
size_t CharacterLength(std::string_view text) {
  const unsigned char first = ByteAt(text, 0);
  if (first < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the byte after the first
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || ByteAt(text, 1) < low || ByteAt(text, 1) > high) return 0;
  for (size_t at = 2; at < length; ++at)
    if (ByteAt(text, at) < 0x80 || ByteAt(text, at) > 0xBF) return 0;
  return length;
}

// Whether the character of `length` bytes that `text` starts with is a control character: C0, DEL,
// or C1 (U+0080 to U+009F).
bool IsControl(std::string_view text, size_t length) {
  const unsigned char first = ByteAt(text, 0);
  if (length == 1) return first < 0x20 || first == 0x7F;
  return length == 2 && first == 0xC2 && ByteAt(text, 1) < 0xA0;
}

// What a message shows of the start of a text: the bytes it takes there, and how many characters
// it shows for them.
struct Piece {
  size_t taken;
  size_t characters;
};

// The first character of `text` as a message shows it, into `shown`: as it is, or its bytes escaped
// (the first byte alone where no character starts there).
Piece ShowFirst(std::string_view text, std::string& shown) {
  static constexpr char kHex[] = "0123456789abcdef";
  const size_t length = CharacterLength(text);
  if (length != 0 && !IsControl(text, length)) {
    shown.assign(text.substr(0, length));
    return {length, 1};
  }
  const size_t taken = length == 0 ? 1 : length;
  shown.clear();
  for (size_t at = 0; at < taken; ++at) {
    const unsigned char byte = ByteAt(text, at);
    shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  }
  return {taken, shown.size()};
}

// Escaped(text) cut to its first `most` characters, as Shown says.
std::string CutAt(std::string_view text, size_t most) {
  std::string shown, piece;
  size_t characters = 0;
  while (!text.empty()) {
    const Piece first = ShowFirst(text, piece);
    text.remove_prefix(first.taken);
    characters += first.characters;
    if (characters > most) return shown + "…";
    shown += piece;
  }
  return shown;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string shown, piece;
  while (!text.empty()) {
    text.remove_prefix(ShowFirst(text, piece).taken);
    shown += piece;
  }
  return shown;
}

std::string Shown(std::string_view text) {
  return CutAt(text, kShownCharacters);
}

std::string ShownName(std::string_view name) {
  return CutAt(name, kShownNameCharacters);
}

std::string ShownFileFailure(std::string_view failure, std::string_view name) {
  const std::string naming = "cannot write " + std::string(name) + ": ";
  if (!failure.starts_with(naming)) return Escaped(failure);
  return "cannot write " + ShownName(name) + ": " + Escaped(failure.substr(naming.size()));
}

}  // namespace driver
