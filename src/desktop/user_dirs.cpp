#include "desktop/user_dirs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace desktop {

namespace {

constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kExport = "export";
constexpr std::string_view kHome = "$HOME";
constexpr std::string_view kBracedHome = "${HOME}";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The characters a backslash within double quotes takes away; before any other it stays.
bool EscapedWithinQuotes(char c) {
  return c == '$' || c == '\\' || c == '"' || c == '`';
}

// Characters that make the shell do more than take them as they are outside quotes: operators,
// redirections, single quotes, a command and a leading tilde. A value holding one is not read.
bool ActsOutsideQuotes(char c, bool at_start) {
  return std::string_view("|&;<>()'`").find(c) != std::string_view::npos || (at_start && c == '~');
}

// The length of the $HOME or ${HOME} that `from` starts with; 0 when it starts with no such name
// (another variable, or a longer name such as $HOMEDIR).
size_t HomeNameLength(std::string_view from) {
  if (from.starts_with(kBracedHome)) return kBracedHome.size();
  if (from.starts_with(kHome) && (from.size() == kHome.size() || !IsNameCharacter(from[kHome.size()])))
    return kHome.size();
  return 0;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The value of an assignment as the shell reads it, from just after the "=" to the line's end: one
// word, quoted in parts or not, whose only expansion is a leading $HOME or ${HOME}, followed by nothing
// but blanks and a comment. Nothing for any other value, and for one holding a NUL byte.
std::optional<std::string> AssignedValue(std::string_view rest, const std::string& home) {
  std::string value;
  bool quoted = false;
  size_t i = 0;
  while (i < rest.size() && (quoted || !IsBlank(rest[i]))) {
    const char c = rest[i];
    if (c == '"') {
      quoted = !quoted;
      ++i;
    } else if (c == '\\') {
      if (i + 1 == rest.size()) return std::nullopt;  // a line continued on the next
      if (quoted && !EscapedWithinQuotes(rest[i + 1])) value += c;
      value += rest[i + 1];
      i += 2;
    } else if (c == '$') {
      const size_t length = value.empty() ? HomeNameLength(rest.substr(i)) : 0;
      if (length == 0) return std::nullopt;
      value += home;
      i += length;
    } else if (c == '`' || (!quoted && ActsOutsideQuotes(c, i == 0))) {
      return std::nullopt;
    } else {
      value += c;
      ++i;
    }
  }
  if (quoted) return std::nullopt;
  // The system would read a name only up to a NUL byte, and so find another folder.
  if (value.find('\0') != std::string::npos) return std::nullopt;
  while (i < rest.size() && IsBlank(rest[i])) ++i;
  if (i < rest.size() && rest[i] != '#') return std::nullopt;
  return value;
}

// The folder a value names: an absolute name without its trailing "/"; nothing for an empty or
// relative one.
std::optional<std::filesystem::path> FolderOfValue(std::string value) {
  if (value.empty() || value.front() != '/') return std::nullopt;
  while (value.size() > 1 && value.back() == '/') value.pop_back();
  return std::filesystem::path(std::move(value));
}

// What a line of the file assigns to the documents folder: nothing when it is no such assignment.
std::optional<std::string_view> DocumentsAssignment(std::string_view line) {
  // Written with CRLF line ends, a line still names its folder.
  if (line.ends_with('\r')) line.remove_suffix(1);
  line = WithoutLeadingBlanks(line);
  // An exported assignment sets the variable all the same.
  if (line.starts_with(kExport) && line.size() > kExport.size() && IsBlank(line[kExport.size()]))
    line = WithoutLeadingBlanks(line.substr(kExport.size()));
  if (!line.starts_with(kKey)) return std::nullopt;
  return line.substr(kKey.size());
}

// The folder user-dirs.dirs lies in: $XDG_CONFIG_HOME when it names an absolute folder (an empty or
// relative one is ignored), else home/.config.
std::filesystem::path ConfigFolderOf(const std::filesystem::path& home) {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");  // NOLINT(concurrency-mt-unsafe): no thread yet
  return config_home != nullptr && *config_home == '/' ? std::filesystem::path(config_home)
                                                       : home / ".config";
}

// Whether a file's status is that of a regular file small enough to be a user-dirs.dirs.
bool IsSmallRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= kLargestUserDirs;
}

// The rest of an open file, read to its end; nothing when it is longer than kLargestUserDirs (it grew
// since it was looked at) or cannot be read.
std::optional<std::string> ReadToEnd(int fd) {
  std::string text(kLargestUserDirs + 1, '\0');
  size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > kLargestUserDirs) return std::nullopt;
  text.resize(filled);
  return text;
}

}  // namespace

std::optional<std::filesystem::path> DocumentsFolderOfUserDirs(std::string_view text,
                                                               const std::filesystem::path& home) {
  std::optional<std::filesystem::path> folder;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::optional<std::string_view> assigned = DocumentsAssignment(text.substr(start, end - start));
    start = end + 1;
    if (!assigned) continue;
    // The last assignment holds, whatever it names.
    const std::optional<std::string> value = AssignedValue(*assigned, home.native());
    folder = (value ? FolderOfValue(*value) : std::nullopt).value_or(home);
  }
  return folder;
}

std::optional<std::string> UserDirsText(const std::filesystem::path& home) {
  const std::filesystem::path file = ConfigFolderOf(home) / "user-dirs.dirs";
  // Looked at before it is opened, so that a FIFO or a device never is; then the file opened is looked
  // at again, in case another was put in its place.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !IsSmallRegularFile(status)) return std::nullopt;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  if (::fstat(fd, &status) == 0 && IsSmallRegularFile(status)) text = ReadToEnd(fd);
  ::close(fd);
  return text;
}

std::optional<std::filesystem::path> DocumentsFolderNamedFor(const std::filesystem::path& home) {
  const std::optional<std::string> text = UserDirsText(home);
  if (!text) return std::nullopt;
  return DocumentsFolderOfUserDirs(*text, home);
}

}  // namespace desktop
