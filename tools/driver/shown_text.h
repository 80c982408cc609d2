#pragma once
// Script lines, and words from them, as the driver's messages show them: standard error stays one
// short line of readable text whatever bytes the script holds (a data file given as the script by
// mistake, an escape sequence that would act on the terminal).

#include <cstddef>
#include <string>
#include <string_view>

namespace driver {

// The most characters a message shows of a script line or of a word from it.
inline constexpr size_t kShownCharacters = 80;

// `text` with each byte of a control character (C0, DEL, C1) and each byte that is no part of a UTF-8
// character shown as \xNN, in lower-case hex; everything else as it is, a backslash included.
std::string Escaped(std::string_view text);

// Escaped(text) cut to its first kShownCharacters characters (an escape counts as the four it shows,
// and is never cut), with "…" after it where it was cut.
std::string Shown(std::string_view text);

}  // namespace driver
