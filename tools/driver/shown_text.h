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
// The most characters a message shows of a file or folder name: every name the system takes is shown
// whole (it takes none longer than 4,096 bytes), a longer one only as far as tells which it is.
inline constexpr size_t kShownNameCharacters = 4096;

// `text` with each byte of a control character (C0, DEL, C1) and each byte that is no part of a UTF-8
// character shown as \xNN, in lower-case hex; everything else as it is, a backslash included.
std::string Escaped(std::string_view text);

// Escaped(text) cut to its first kShownCharacters characters (an escape counts as the four it shows,
// and is never cut), with "…" after it where it was cut.
std::string Shown(std::string_view text);

// The same for a file or folder name, from the script, the command line or the environment: cut at
// kShownNameCharacters characters shown.
std::string ShownName(std::string_view name);

// A failure the frontend tells of the file `name` ("cannot write NAME: REASON"), with the name shown as
// ShownName shows it and the reason escaped; any other failure escaped whole.
std::string ShownFileFailure(std::string_view failure, std::string_view name);

}  // namespace driver
