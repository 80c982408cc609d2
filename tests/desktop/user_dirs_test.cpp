// The documents folder the user's user-dirs.dirs names, read as xdg-user-dirs writes it and a shell
// reads it, for a home whose name is UTF-8 and for one whose name is not: where `xdg-user-dir
// DOCUMENTS` names an existing folder, the printouts go there first. A file that is no regular one,
// or is huge, is never waited on nor read.
#include "desktop/user_dirs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/printing.h"
#include "tests/desktop/qt_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::ScopedEnv;
using namespace std::literals;

// What the configuration folder holds as user-dirs.dirs.
enum class Kind { kFile, kLinkToFile, kFifo, kLinkToDevice, kLargest, kHuge };

struct Case {
  const char* what;
  std::string text;                  // "@" stands for the test's own folder, outside the home
  std::vector<std::string> folders;  // made under home, or under the test's folder when starting "@"
  std::string expected;              // where the printouts go first, under home ("" is home itself)
  Kind kind = Kind::kFile;
  // With no line at all, ~/Documents serves, as on the desktop, where xdg-user-dir names home.
  bool as_xdg_user_dir = true;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"quoted", "XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書"},
      {"not quoted", "XDG_DOCUMENTS_DIR=$HOME/文書\n", {"文書", "Documents"}, "文書"},
      {"absolute", "XDG_DOCUMENTS_DIR=\"@/docs\"\n", {"@/docs", "Documents"}, "@/docs"},
      {"comments and blank lines",
       "# XDG_DOCUMENTS_DIR=\"$HOME/一\"\n\n  \t\nXDG_DESKTOP_DIR=\"$HOME/一\"\n"
       "  XDG_DOCUMENTS_DIR=\"$HOME/文書\"  # mine\n",
       {"一", "文書"},
       "文書"},
      {"tabs as blanks", "\tXDG_DOCUMENTS_DIR=\"$HOME/文書\"\t# mine\n", {"文書", "Documents"}, "文書"},
      {"exported", "export XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書"},
      {"${HOME}", "XDG_DOCUMENTS_DIR=\"${HOME}/文書\"\n", {"文書", "Documents"}, "文書"},
      {"CRLF",
       "XDG_DESKTOP_DIR=\"$HOME/一\"\r\nXDG_DOCUMENTS_DIR=\"$HOME/文書\"\r\n",
       {"一", "文書"},
       "文書"},
      {"two lines, the last holds",
       "XDG_DOCUMENTS_DIR=\"$HOME/一\"\nXDG_DOCUMENTS_DIR=\"$HOME/文書/\"\n",
       {"一", "文書"},
       "文書"},
      {"the last line empty",
       "XDG_DOCUMENTS_DIR=\"$HOME/一\"\nXDG_DOCUMENTS_DIR=\"\"\n",
       {"一", "Documents"},
       ""},
      {"$HOME alone", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", {"Documents"}, ""},
      {"$HOME/", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", {"Documents"}, ""},
      {"a file", "XDG_DOCUMENTS_DIR=\"$HOME/notes\"\n", {"Documents"}, ""},
      {"a missing folder", "XDG_DOCUMENTS_DIR=\"$HOME/missing\"\n", {"Documents"}, ""},
      {"a link to a folder", "XDG_DOCUMENTS_DIR=\"$HOME/link\"\n", {"文書", "Documents"}, "link"},
      {"the file a link", "XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書"}, "文書", Kind::kLinkToFile},
      {"empty", "XDG_DOCUMENTS_DIR=\"\"\n", {"Documents"}, ""},
      {"an empty file", "", {}, ""},
      {"no line", "XDG_DESKTOP_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "Documents", Kind::kFile, false},
      {"relative", "XDG_DOCUMENTS_DIR=\"文書\"\n", {"文書", "Documents"}, ""},
      {"escaped $", "XDG_DOCUMENTS_DIR=\"$HOME/a\\$b\"\n", {"a$b", "a\\$b", "Documents"}, "a$b"},
      {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", {"a\"b", "a\\\"b", "Documents"}, "a\"b"},
      {"escaped backtick", "XDG_DOCUMENTS_DIR=\"$HOME/a\\`b\"\n", {"a`b", "a\\`b", "Documents"}, "a`b"},
      {"escaped backslash",
       "XDG_DOCUMENTS_DIR=\"$HOME/back\\\\slash\"\n",
       {"back\\slash", "Documents"},
       "back\\slash"},
      {"a backslash kept within quotes", "XDG_DOCUMENTS_DIR=\"$HOME/a\\zb\"\n", {"a\\zb", "azb"}, "a\\zb"},
      {"an escaped blank", "XDG_DOCUMENTS_DIR=$HOME/my\\ docs\n", {"my docs", "Documents"}, "my docs"},
      {"a long line",
       "#" + std::string(300000, 'x') + "\nXDG_DOCUMENTS_DIR=\"$HOME/文書\"\n",
       {"文書"},
       "文書"},
      {"a long name",
       "XDG_DOCUMENTS_DIR=\"$HOME/" + std::string(250, 'n') + "\"\n",
       {std::string(250, 'n')},
       std::string(250, 'n')},
      // Values only a shell could work out name no folder the program can know: home, as a value the
      // shell leaves empty does.
      {"another variable", "XDG_DOCUMENTS_DIR=\"$HOMEDIR/x\"\n", {"Documents"}, ""},
      {"a command", "XDG_DOCUMENTS_DIR=\"$HOME/`echo x`\"\n", {"Documents"}, ""},
      {"single quotes", "XDG_DOCUMENTS_DIR='/x'\n", {"Documents"}, ""},
      {"an unterminated quote", "XDG_DOCUMENTS_DIR=\"$HOME/x\n", {"x", "Documents"}, ""},
      // The system would read the name only up to the NUL, a folder that is there.
      {"a NUL byte", "XDG_DOCUMENTS_DIR=\"$HOME/文書\0x\"\n"s, {"文書", "Documents"}, ""},
      // Read to its last byte, which closes the quote.
      {"the largest file read", "XDG_DOCUMENTS_DIR=\"$HOME/文書\"", {"文書"}, "文書", Kind::kLargest},
      // Never read: no regular file, or too long to be one of these lists.
      {"a FIFO", "", {}, "", Kind::kFifo},
      {"a link to a device", "", {}, "", Kind::kLinkToDevice},
      {"a huge file", "XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {}, "", Kind::kHuge},
  };
  return cases;
}

// A name as it is written in a case: "@" for the test's folder, anything else under home.
fs::path Resolve(const std::string& name, const fs::path& home, const fs::path& root) {
  if (name.starts_with("@")) return root.native() + name.substr(1);
  return name.empty() ? home : home / name;
}

void PutUserDirs(const Case& c, const fs::path& file, const fs::path& root) {
  std::string text = c.text;
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
    text.replace(at, 1, root.native());
  switch (c.kind) {
    case Kind::kFile:
      std::ofstream(file, std::ios::binary) << text;
      break;
    case Kind::kLinkToFile:
      std::ofstream(root / "dirs", std::ios::binary) << text;
      fs::create_symlink(root / "dirs", file);
      break;
    case Kind::kFifo:
      ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
      break;
    case Kind::kLinkToDevice:
      fs::create_symlink("/dev/zero", file);
      break;
    case Kind::kLargest:
      // A comment fills the file up to the size, before the case's text.
      std::ofstream(file, std::ios::binary)
          << "#" << std::string(kLargestUserDirs - text.size() - 2, 'x') << "\n"
          << text;
      ASSERT_EQ(fs::file_size(file), kLargestUserDirs);
      break;
    case Kind::kHuge:
      std::ofstream(file, std::ios::binary) << text;
      fs::resize_file(file, kLargestUserDirs + 1);
      break;
  }
}

// What `xdg-user-dir DOCUMENTS` says, run in an empty folder; nothing when it is not installed.
std::optional<std::string> XdgUserDir(const fs::path& empty_folder) {
  if (::access("/usr/bin/xdg-user-dir", X_OK) != 0) return std::nullopt;
  FILE* pipe = ::popen(
      ("cd '" + empty_folder.native() + "' && /usr/bin/xdg-user-dir DOCUMENTS 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  ::pclose(pipe);
  if (out.ends_with('\n')) out.pop_back();
  return out;
}

// A folder's name without a trailing "/", so that two names of one folder compare equal.
fs::path WithoutTrailingSlash(fs::path path) {
  std::string name = path.native();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

TEST(UserDirs, PrintoutsGoFirstToTheFolderXdgUserDirNames) {
  Application();
  const testsupport::HangGuard guard{60};
  int compared = 0;
  for (const char* home_name : {"home", "h\xff\xfe\x93\xfa"}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(home_name) + ": " + c.what);
      testsupport::ScopedTempDir temp;
      const fs::path root = temp.Path(), home = root / home_name, config = root / "config";
      fs::create_directories(home);
      fs::create_directories(config);
      fs::create_directories(root / "empty");
      for (const std::string& folder : c.folders) fs::create_directories(Resolve(folder, home, root));
      std::ofstream(home / "notes") << "a file";
      fs::create_directory_symlink(home / "文書", home / "link");
      PutUserDirs(c, config / "user-dirs.dirs", root);
      ScopedEnv home_env("HOME", home.native());
      ScopedEnv config_env("XDG_CONFIG_HOME", config.native());

      const auto start = std::chrono::steady_clock::now();
      const PrintoutFolders folders = PrintoutFoldersOfUser();
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
      const fs::path expected = Resolve(c.expected, home, root);
      const PrintoutFolders expected_folders =
          expected == home ? PrintoutFolders{home} : PrintoutFolders{expected, home};
      EXPECT_EQ(folders, expected_folders);
      const std::optional<std::string> xdg = XdgUserDir(root / "empty");
      // It says nothing where the shell cannot read the file.
      if (!xdg || xdg->empty() || !c.as_xdg_user_dir) continue;
      // A relative name is taken from the folder it was run in.
      const fs::path named = fs::path(*xdg).is_absolute() ? fs::path(*xdg) : root / "empty" / *xdg;
      if (fs::is_directory(named)) {
        ASSERT_FALSE(folders.empty());
        EXPECT_EQ(WithoutTrailingSlash(named), folders.front());
        ++compared;
      }
    }
  }
  // Where xdg-user-dirs is installed, most cases name a folder it names too.
  if (XdgUserDir("/").has_value()) {
    EXPECT_GE(compared, 40);
  }
}

// The reader alone, for values whose folder need not exist: the shell's reading, byte for byte.
TEST(UserDirs, AValueIsReadAsTheShellReadsIt) {
  const fs::path home = "/home/h\xff";
  const struct {
    std::string_view text;
    std::optional<fs::path> expected;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"", "/home/h\xff/文書"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"/\"a b\"", "/home/h\xff/a b"},
      {"XDG_DOCUMENTS_DIR=\"/srv/\\$\\\\\\\"\\`\\z\"", "/srv/$\\\"`\\z"},
      {"XDG_DOCUMENTS_DIR=/srv/\\a\\\\b", "/srv/a\\b"},
      {"XDG_DOCUMENTS_DIR=\"/srv/#1\" # a comment", "/srv/#1"},
      {"XDG_DOCUMENTS_DIR=/srv/x//", "/srv/x"},
      {"XDG_DOCUMENTS_DIR=/", "/"},
      {"XDG_DOCUMENTS_DIR=\"/srv/\xff\xfe\"", "/srv/\xff\xfe"},
      {"XDG_DOCUMENTS_DIR=\"${HOME}/x\"", "/home/h\xff/x"},
      {"XDG_DOCUMENTS_DIR=${HOME}x", "/home/h\xffx"},
      {"XDG_DOCUMENTS_DIR=\"/srv/'x'\"", "/srv/'x'"},
      {"export XDG_DOCUMENTS_DIR=\"/srv/x\"", "/srv/x"},
      {"\texport\t XDG_DOCUMENTS_DIR=/srv/x\t#", "/srv/x"},
      {"XDG_DOCUMENTS_DIR=", home},
      {"XDG_DOCUMENTS_DIR=~/x", home},
      {"XDG_DOCUMENTS_DIR=\"${HOME:-/srv}/x\"", home},
      {"XDG_DOCUMENTS_DIR=\"/srv/$USER\"", home},
      // A longer name that begins with HOME is another variable, not $HOME and a name after it.
      {"XDG_DOCUMENTS_DIR=\"$HOMEDIR/Docs\"", home},
      {"XDG_DOCUMENTS_DIR=$HOMEDIR/Docs", home},
      {"XDG_DOCUMENTS_DIR=\"$HOME_x\"", home},
      {"XDG_DOCUMENTS_DIR=$HOME_x/Docs", home},
      {"XDG_DOCUMENTS_DIR=\"$HOME1/Docs\"", home},
      {"XDG_DOCUMENTS_DIR=\"$HOME.x/Docs\"", "/home/h\xff.x/Docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME-x\"", "/home/h\xff-x"},
      {"XDG_DOCUMENTS_DIR=\"/srv$HOME\"", home},
      {"XDG_DOCUMENTS_DIR=/srv${HOME}", home},
      {"XDG_DOCUMENTS_DIR=\"/srv/x", home},
      {"XDG_DOCUMENTS_DIR=/srv/'x'", home},
      {"XDG_DOCUMENTS_DIR=\"/srv/x\0y\""sv, home},
      {"XDG_DOCUMENTS_DIR=/srv/x\0"sv, home},
      {"XDG_DOCUMENTS_DIR=/srv/x\\\0y"sv, home},
      {"XDG_DOCUMENTS_DIR=/srv/x; rm -rf /srv", home},
      {"XDG_DOCUMENTS_DIR=/srv/x y", home},
      {"XDG_DOCUMENTS_DIR=/srv/x\\", home},
      {"XDG_DOCUMENTS_DIR=\"/srv/$(id)\"", home},
      {"XDG_DOCUMENTS_DIR =\"/srv/x\"", std::nullopt},
      {"exportXDG_DOCUMENTS_DIR=\"/srv/x\"", std::nullopt},
      {"exports XDG_DOCUMENTS_DIR=\"/srv/x\"", std::nullopt},
      {"XDG_DOCUMENTS_DIRS=\"/srv/x\"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DocumentsFolderOfUserDirs(c.text, home), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace desktop::testing
