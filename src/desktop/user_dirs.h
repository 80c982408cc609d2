#pragma once
// The user's documents folder as the desktop's list of the user's folders names it: user-dirs.dirs,
// which xdg-user-dirs writes as shell assignments (XDG_DOCUMENTS_DIR="$HOME/Documents") and a shell
// reads. Names are the file system's bytes throughout, whether or not they are UTF-8.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// A user-dirs.dirs is a few lines; a file longer than this is not read.
constexpr std::uintmax_t kLargestUserDirs = 1 << 20;

// The folder the last XDG_DOCUMENTS_DIR line of a user-dirs.dirs text names, read as the shell reads
// it for a user whose home is `home`: exported or not, quoted or not, with a leading $HOME or ${HOME}
// replaced by home, the backslash escapes undone (\$, \\, \", \` within quotes, any character
// without) and a trailing "/" dropped; blank lines, comments and a carriage return at a line's end are
// skipped. Home itself, where xdg-user-dir falls back to, when the last line sets it to an empty or
// relative name, to one that only a shell could work out (another variable, a command, single quotes),
// or to one holding a NUL byte, which no file name can. Nothing when no line sets it.
std::optional<std::filesystem::path> DocumentsFolderOfUserDirs(std::string_view text,
                                                               const std::filesystem::path& home);

// The whole text of the user-dirs.dirs of a user whose home is `home`: in $XDG_CONFIG_HOME when that
// names an absolute folder, else in home/.config. Nothing unless it is a regular file (a link to one
// is read) no longer than kLargestUserDirs: a FIFO or a device is never opened, so that nothing ever
// waits on it.
std::optional<std::string> UserDirsText(const std::filesystem::path& home);

// The documents folder the user-dirs.dirs of a user whose home is `home` names; nothing when no line
// of it names one or it cannot be read.
std::optional<std::filesystem::path> DocumentsFolderNamedFor(const std::filesystem::path& home);

}  // namespace desktop
