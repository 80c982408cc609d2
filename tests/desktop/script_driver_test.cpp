// The script driver's pictures and printing through this frontend, run as the program itself.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "tests/desktop/qt_fixture.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::FileBytes;

TEST(ScriptDriverTest, ShotSavesEachWindowAtItsSizeAndPrintToIsAccepted) {
  Application();
  QTemporaryDir dir;
  QString script = dir.filePath(QStringLiteral("shots.txt"));
  {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QTextStream out(&file);
    out << "shot frmAg0 " << dir.filePath("ag0.png") << "\n"
        << "shot frmAg1 " << dir.filePath("ag1.png") << "\n"
        << "click frmAg1.Command1\n"
        << "shot frmAg2 " << dir.filePath("ag2.png") << "\n"
        << "printto " << dir.filePath("printed.pdf") << "\n";
  }
  QString command =
      QStringLiteral("cd '%1' && '%2/tarvelo-script' --screen 1280x1024 '%3' >'%4' 2>'%5'")
          .arg(dir.path(), TARVELO_BINARY_DIR, script, dir.filePath("out.txt"), dir.filePath("err.txt"));
  ASSERT_EQ(std::system(command.toUtf8().constData()), 0);
  QFile err(dir.filePath("err.txt"));
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  EXPECT_EQ(err.readAll(), QByteArray());
  EXPECT_EQ(QImage(dir.filePath("ag0.png")).size(), QSize(867, 83));
  EXPECT_EQ(QImage(dir.filePath("ag1.png")).size(), QSize(867, 548));
  EXPECT_EQ(QImage(dir.filePath("ag2.png")).size(), QSize(867, 548));
  // Nothing was printed, so nothing was written.
  EXPECT_FALSE(QFile::exists(dir.filePath("printed.pdf")));
}

TEST(ScriptDriverTest, ShotOfAWindowThatIsNotLoadedFailsWithTheReason) {
  QTemporaryDir dir;
  QString command = QStringLiteral("cd '%1' && echo 'shot frmAg9 x.png' | '%2/tarvelo-script' - 2>err.txt")
                        .arg(dir.path(), TARVELO_BINARY_DIR);
  EXPECT_NE(std::system(command.toUtf8().constData()), 0);
  QFile err(dir.filePath("err.txt"));
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  EXPECT_EQ(err.readAll(), QByteArray("line 1: window \"frmAg9\" is not loaded: shot frmAg9 x.png\n"));
}

// The sample's first race through every step up to "推奨馬", with the print box not yet ticked.
std::string ReadyToPrintLines() {
  return "click frmAg1.Command1\nfolder " TARVELO_SOURCE_DIR
         "/sample\nclick frmAg2.Command1\nclick frmAg2.Command7\nclick frmAg2.Command8\ntick frmAg2.Timer1 "
         "2\n"
         "select frmAg3.Combo1 0\nclick frmAg3.Command16\nclick frmAg3.Command18\nclick frmAg3.Command20\n"
         "click frmAg3.Command5\nclick frmAg3.Command9\nclick frmAg3.Command10\nclick frmAg3.Command11\n";
}

// Shell lines that write script lines to the driver, then wait (at most half a minute) until the
// driver has carried them out, which the picture `marker` it takes last shows.
std::string Feed(const std::string& lines, const std::string& marker) {
  return "printf '%s' '" + lines + "shot frmAg0 " + marker + "\n'; for i in $(seq 3000); do [ -e " + marker +
         " ] && break; sleep 0.01; done; ";
}

// A printto file that a link or a folder takes the place of after the printto line cannot be written:
// the program's box says so, and the run goes on to its end, then names each such file with the
// reason on standard error and ends with status 1. What took the file's place stays as it was.
TEST(ScriptDriverTest, EveryPdfItCouldNotWriteIsToldAtTheEndWithStatusOne) {
  testsupport::ScopedTempDir temp;
  const fs::path folder = temp.Path();
  std::ofstream(folder / "notes.txt") << "the user's notes";
  const std::string print = "click frmAg0.Check1\nclick frmAg0.Command4\n";
  const std::string script = "( " + Feed(ReadyToPrintLines() + "printto linked.pdf\n", "first.png") +
                             "ln -s notes.txt linked.pdf; " +
                             Feed(print + "printto folder.pdf\n", "second.png") +
                             "mkdir folder.pdf; printf '" + print + "dump messages\n' )";
  const std::string command = "cd '" + folder.string() + "' && " + script + " | QT_QPA_PLATFORM=offscreen '" +
                              TARVELO_BINARY_DIR + "/tarvelo-script' - >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(
      FileBytes(folder / "err.txt"),
      "tarvelo-script: cannot write linked.pdf: it is a symbolic link, and no file is written through one\n"
      "tarvelo-script: cannot write folder.pdf: Is a directory\n");
  const std::string out = FileBytes(folder / "out.txt");
  EXPECT_NE(out.find("messages.Count\t2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("messages[1].Text\t\"印刷できませんでした。\\nファイル：" +
                     (folder / "linked.pdf").string() + "\\n理由：it is a symbolic link"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\\n理由：Is a directory\"\n"), std::string::npos) << out;
  EXPECT_EQ(FileBytes(folder / "notes.txt"), "the user's notes");
  EXPECT_TRUE(fs::is_symlink(folder / "linked.pdf"));
  EXPECT_TRUE(fs::is_empty(folder / "folder.pdf"));
}

// The names in a folder.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename());
  return names;
}

// The folder the frontend would make for its runtime files at the file system's root, where it goes
// when $TMPDIR names no folder it can read as text.
fs::path RuntimeFolderAtTheRoot() {
  const passwd* user = ::getpwuid(::geteuid());
  return user == nullptr ? fs::path() : fs::path("/runtime-" + std::string(user->pw_name));
}

// Without XDG_RUNTIME_DIR (as under cron), the run writes nothing but its own folder, which it removes,
// the frames folder and the files its script names: not a runtime folder of the frontend's in $TMPDIR,
// beside it under another name, or at the root, whatever $TMPDIR names.
TEST(ScriptDriverTest, WithoutARuntimeFolderNamedTheRunWritesOnlyItsOwnFiles) {
  const fs::path at_root = RuntimeFolderAtTheRoot();
  const bool at_root_before = !at_root.empty() && fs::exists(at_root);
  struct Case {
    const char* what;
    std::string tmpdir;
    bool made;
  };
  const Case cases[] = {
      {"a fresh folder", "tmp", true},
      {"a folder whose name is not UTF-8", "t\xff\xfe", true},
      {"a missing folder", "missing", false},
  };
  for (const Case& c : cases) {
    for (const bool frames_named : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (frames_named ? ", --frames" : ""));
      testsupport::ScopedTempDir temp;
      const fs::path folder = temp.Path();
      if (c.made) fs::create_directory(folder / c.tmpdir);
      std::ofstream(folder / "shot.script") << "shot frmAg0 ag0.png\n";
      const std::string command = "cd '" + folder.string() + "' && env -u XDG_RUNTIME_DIR TMPDIR='" +
                                  (folder / c.tmpdir).string() + "' QT_QPA_PLATFORM=offscreen '" +
                                  TARVELO_BINARY_DIR + "/tarvelo-script' " +
                                  (frames_named ? "--frames frames " : "") + "shot.script >out.txt 2>err.txt";
      EXPECT_EQ(std::system(command.c_str()), 0);
      EXPECT_EQ(FileBytes(folder / "err.txt"), "");
      std::set<std::string> expected = {"shot.script", "out.txt", "err.txt", "ag0.png"};
      if (c.made) expected.insert(c.tmpdir);
      if (frames_named) expected.insert("frames");
      EXPECT_EQ(NamesIn(folder), expected);
      if (c.made) {
        EXPECT_TRUE(fs::is_empty(folder / c.tmpdir));
      }
      if (!at_root_before) {
        EXPECT_FALSE(fs::exists(at_root)) << at_root;
        std::error_code ignored;
        fs::remove(at_root, ignored);  // made by this run: the next one is looked at alone
      }
    }
  }
}

// With XDG_RUNTIME_DIR set to something the frontend cannot use as its runtime folder (empty, a file, a
// missing folder, a link, a folder open to others, another user's folder as after `sudo -E`), the run
// makes its own runtime folder as when the variable is unset: Qt says nothing, nothing is left in
// $TMPDIR, and what the variable names stays as it was. This user's own folder of mode 0700 is used.
TEST(ScriptDriverTest, ARuntimeFolderTheFrontendCannotUseIsTakenAsNoneNamed) {
  struct Case {
    const char* what;
    std::function<std::string(const fs::path& folder)> named;  // makes it; the variable's value
    bool as_root_only = false;
  };
  const Case cases[] = {
      {"empty", [](const fs::path&) { return std::string(); }},
      {"a file",
       [](const fs::path& folder) {
         std::ofstream(folder / "runtime") << "a file";
         return (folder / "runtime").string();
       }},
      {"a missing folder", [](const fs::path& folder) { return (folder / "runtime").string(); }},
      {"a folder open to others",
       [](const fs::path& folder) {
         fs::create_directory(folder / "runtime");
         fs::permissions(folder / "runtime", fs::perms::owner_all | fs::perms::group_read |
                                                 fs::perms::group_exec | fs::perms::others_read |
                                                 fs::perms::others_exec);
         return (folder / "runtime").string();
       }},
      {"a link to this user's folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "own");
         fs::permissions(folder / "own", fs::perms::owner_all);
         fs::create_directory_symlink(folder / "own", folder / "runtime");
         return (folder / "runtime").string();
       }},
      {"another user's folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "runtime");
         fs::permissions(folder / "runtime", fs::perms::owner_all);
         EXPECT_EQ(::chown((folder / "runtime").c_str(), 65534, 65534), 0);
         return (folder / "runtime").string();
       },
       true},
      {"this user's own folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "runtime");
         fs::permissions(folder / "runtime", fs::perms::owner_all);
         return (folder / "runtime").string();
       }},
  };
  for (const Case& c : cases) {
    if (c.as_root_only && ::geteuid() != 0) continue;  // no other user's folder can be made
    for (const bool frames_named : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (frames_named ? ", --frames" : ""));
      testsupport::ScopedTempDir temp;
      const fs::path folder = temp.Path();
      fs::create_directory(folder / "tmp");
      fs::create_directory(folder / "work");
      const std::string value = c.named(folder);
      struct stat before {};
      const bool existed = ::lstat(value.c_str(), &before) == 0;
      std::ofstream(folder / "work" / "shot.script") << "shot frmAg0 ag0.png\n";
      const std::string command = "cd '" + (folder / "work").string() + "' && XDG_RUNTIME_DIR='" + value +
                                  "' TMPDIR='" + (folder / "tmp").string() + "' QT_QPA_PLATFORM=offscreen '" +
                                  TARVELO_BINARY_DIR + "/tarvelo-script' " +
                                  (frames_named ? "--frames frames " : "") + "shot.script >out.txt 2>err.txt";
      EXPECT_EQ(std::system(command.c_str()), 0);
      EXPECT_EQ(FileBytes(folder / "work" / "err.txt"), "");
      EXPECT_TRUE(fs::is_empty(folder / "tmp"));
      struct stat after {};
      EXPECT_EQ(::lstat(value.c_str(), &after) == 0, existed);
      if (existed) {
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
      }
      if (fs::is_regular_file(folder / "runtime")) {
        EXPECT_EQ(FileBytes(folder / "runtime"), "a file");
      }
    }
  }
}

// A printto file written whole ends the run with status 0 and nothing on standard error; one that
// cannot be written for several documents is named once, and the run ends with status 1.
TEST(ScriptDriverTest, APdfIsToldOnlyWhenItCouldNotBeWrittenAndOnceThen) {
  const std::string print = "click frmAg0.Check1\nclick frmAg0.Command4\n";
  struct Case {
    const char* what;
    std::string between;  // the shell's lines after the printto line is carried out
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"written whole", "", 0, ""},
      {"a folder at its name", "mkdir sheet.pdf; ", 1,
       "tarvelo-script: cannot write sheet.pdf: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    const fs::path folder = temp.Path();
    const std::string script = "( " + Feed(ReadyToPrintLines() + "printto sheet.pdf\n", "ready.png") +
                               c.between + "printf '" + print + print + print + "dump messages\n' )";
    const std::string command = "cd '" + folder.string() + "' && " + script +
                                " | QT_QPA_PLATFORM=offscreen '" + TARVELO_BINARY_DIR +
                                "/tarvelo-script' - >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(FileBytes(folder / "err.txt"), c.said);
    const std::string out = FileBytes(folder / "out.txt");
    if (c.status == 0) {
      EXPECT_NE(out.find("messages.Count\t0\n"), std::string::npos) << out;
      const std::string pdf = FileBytes(folder / "sheet.pdf");
      EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
      EXPECT_TRUE(pdf.ends_with("%%EOF\n")) << pdf.substr(pdf.size() > 20 ? pdf.size() - 20 : 0);
    } else {
      EXPECT_NE(out.find("messages.Count\t3\n"), std::string::npos) << out;
      EXPECT_TRUE(fs::is_empty(folder / "sheet.pdf"));
    }
  }
}

}  // namespace
}  // namespace desktop::testing
