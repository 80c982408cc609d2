// The script driver's files, its window pictures (shot) and its printto PDF: each lands under exactly
// the name given, whatever its bytes; a symbolic link at the name is refused and never written through;
// a file that is there is replaced only by a whole one, which keeps its permissions, and a replacement
// that fails leaves it exactly as it was and nothing beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/offscreen.h"
#include "desktop/painting.h"
#include "tests/desktop/qt_fixture.h"
#include "tests/support/child_environment.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::FileBytes;

// Writes a file the driver's way; empty on success, else what the driver or the printing's box says.
struct Writer {
  const char* name;
  std::function<std::string(shell::App& app, const fs::path& path)> write;
  const char* head;  // how the file it writes begins
  const char* line;  // the script line that writes it, the file's name to follow
};

std::string Shot(shell::App& app, const fs::path& path) {
  app.FormByName("frmSample");
  return ShotWindow(app, "frmSample", path.native());
}

// printto, then a document printed into the file; a failure to write it is told in the program's box.
std::string PrintToThenPrint(shell::App& app, const fs::path& path) {
  if (std::string refused = PrintTo(app, path.native()); !refused.empty()) return refused;
  const size_t told = app.Messages().size();
  app.printer.Print(u"印刷");
  app.printer.EndDoc();
  app.printer.SetSink({});
  return app.Messages().size() == told ? "" : model::ToUtf8(app.Messages().back().text);
}

const Writer kWriters[] = {{"shot", Shot, "\x89PNG", "shot frmAg0 "},
                           {"printto", PrintToThenPrint, "%PDF-", "printto "}};

// Every name in a folder with what it is: a link's target, or a file's bytes and permissions.
std::map<std::string, std::tuple<std::string, unsigned>> Listing(const fs::path& folder) {
  std::map<std::string, std::tuple<std::string, unsigned>> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    ::lstat(entry.path().c_str(), &status);
    names[entry.path().filename().native()] =
        entry.is_symlink()        ? std::tuple("-> " + fs::read_symlink(entry.path()).native(), 0u)
        : entry.is_regular_file() ? std::tuple(FileBytes(entry.path()), unsigned{status.st_mode & 07777})
                                  : std::tuple(std::string("folder"), 0u);
  }
  return names;
}

class WrittenFiles : public ::testing::Test {
 protected:
  WrittenFiles() { Application(); }
  testsupport::ScopedTempDir folder_;
  fs::path at_ = folder_.Path() / "sheet";
  fs::path notes_ = folder_.Path() / "notes.txt";
};

// A symbolic link at the name, to a file, to nothing or to a folder, is refused with the reason, and
// neither the link nor what it leads to changes; nothing new appears, where it points included.
TEST_F(WrittenFiles, ASymbolicLinkAtTheNameIsRefused) {
  for (const Writer& writer : kWriters) {
    for (const char* leads_to : {"a file", "nothing", "a folder"}) {
      SCOPED_TRACE(std::string(writer.name) + " over a link to " + leads_to);
      fs::remove_all(notes_);
      fs::remove(at_);
      if (leads_to == std::string("a file")) std::ofstream(notes_) << "the user's notes";
      if (leads_to == std::string("a folder")) fs::create_directory(notes_);
      fs::create_symlink(notes_, at_);
      const auto before = Listing(folder_.Path());
      auto app = MakeApp();
      const std::string said = writer.write(*app, at_);
      EXPECT_NE(said.find("symbolic link"), std::string::npos) << said;
      EXPECT_EQ(Listing(folder_.Path()), before);
      if (fs::is_directory(notes_)) {
        EXPECT_TRUE(fs::is_empty(notes_));
      }
    }
  }
}

// printto accepted a file that a link takes the place of before the document is printed: the link is
// refused when the PDF is written, and the box says so.
TEST_F(WrittenFiles, ALinkPutAtThePrintToNameAfterwardsIsRefusedToo) {
  std::ofstream(notes_) << "the user's notes";
  std::ofstream(at_) << "an earlier sheet";
  auto app = MakeApp();
  ASSERT_EQ(PrintTo(*app, at_.native()), "");
  fs::remove(at_);
  fs::create_symlink(notes_, at_);
  app->printer.Print(u"印刷");
  app->printer.EndDoc();
  EXPECT_EQ(FileBytes(notes_), "the user's notes");
  EXPECT_TRUE(fs::is_symlink(at_));
  ASSERT_EQ(app->Messages().size(), 1u);
  EXPECT_NE(model::ToUtf8(app->Messages()[0].text).find("理由：it is a symbolic link"), std::string::npos)
      << model::ToUtf8(app->Messages()[0].text);
  app->printer.SetSink({});
}

// A name whose folder cannot be reached or written is refused in the same words by both writers: a
// folder that is not there as such, "not writable" where the folder or the file at the name may not be
// written, else with the reason the system gives: a loop of symbolic links on the way is no link at the
// name, a file on the way is no folder, a folder on the way that may not be searched denies it. Nothing
// is written anywhere. Root may search and write whatever the permissions say: those cases are run by the
// script driver as an ordinary user, whoever runs the tests.
TEST_F(WrittenFiles, ANameThatCannotBeReachedIsRefusedWithTheRealReason) {
  const fs::path loop = folder_.Path() / "loop", closed = folder_.Path() / "closed",
                 read_only = folder_.Path() / "read-only", kept = folder_.Path() / "kept",
                 tmp = folder_.Path() / "tmp";
  fs::create_symlink(loop, loop);
  std::ofstream(notes_) << "the user's notes";
  std::ofstream(kept) << "a sheet kept from writing";
  fs::create_directories(closed / "inside");
  fs::create_directory(read_only);
  fs::create_directory(tmp);
  testsupport::HandOverToTheOrdinaryUser(folder_.Path());
  struct Case {
    const char* what;
    fs::path path;
    std::string says;
  };
  const Case cases[] = {
      {"a loop of links as the folder", loop / "sheet", "Too many levels of symbolic links"},
      {"a loop of links further up", loop / "sub" / "sheet", "Too many levels of symbolic links"},
      {"a file as the folder", notes_ / "sheet", "Not a directory"},
      {"a file further up", notes_ / "sub" / "sheet", "Not a directory"},
      {"no folder", folder_.Path() / "missing" / "sheet", "no such folder"},
  };
  // Named from the folder the driver runs in.
  const Case refused_by_permissions[] = {
      {"a folder that may not be searched", "closed/inside/sheet", "Permission denied"},
      {"a folder that may not be written", "read-only/sheet", "not writable"},
      {"a file that may not be written", "kept", "not writable"},
  };
  ASSERT_EQ(::chmod(closed.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(read_only.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
  const auto before = Listing(folder_.Path());
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.name) + " into " + c.what);
      auto app = MakeApp();
      EXPECT_EQ(writer.write(*app, c.path), "cannot write " + c.path.native() + ": " + c.says);
    }
    for (const Case& c : refused_by_permissions) {
      SCOPED_TRACE(std::string(writer.name) + " into " + c.what);
      const std::string line = writer.line + c.path.native();
      const testsupport::ProgramRun run = testsupport::RunProgramAsAnOrdinaryUser(
          TARVELO_BINARY_DIR "/tarvelo-script", {"tarvelo-script", "-"}, testsupport::EnvironmentWith(tmp),
          folder_.Path(), line + "\n");
      EXPECT_EQ(run.err, "line 1: cannot write " + c.path.native() + ": " + c.says + ": " + line + "\n");
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
    }
  }
  ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(read_only.c_str(), 0755), 0);
  EXPECT_EQ(Listing(folder_.Path()), before);
  EXPECT_TRUE(fs::is_empty(closed / "inside"));
  EXPECT_TRUE(fs::is_empty(read_only));
  EXPECT_TRUE(fs::is_empty(tmp));
}

// A file that is there is replaced by the whole new one, which keeps its permissions; a second name of
// it (a hard link) keeps what it held.
TEST_F(WrittenFiles, AFileThatIsThereIsReplacedKeepingItsPermissions) {
  for (const Writer& writer : kWriters) {
    for (const mode_t mode : {0600, 0640, 0664}) {
      SCOPED_TRACE(std::string(writer.name) + " " + std::to_string(mode));
      fs::remove(at_);
      fs::remove(notes_);
      std::ofstream(notes_) << "the user's notes";
      fs::create_hard_link(notes_, at_);
      ASSERT_EQ(::chmod(at_.c_str(), mode), 0);
      auto app = MakeApp();
      ASSERT_EQ(writer.write(*app, at_), "");
      EXPECT_EQ(FileBytes(at_).rfind(writer.head, 0), 0u);
      EXPECT_EQ(FileBytes(notes_), "the user's notes");
      struct stat status {};
      ASSERT_EQ(::lstat(at_.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, mode);
      EXPECT_EQ(fs::hard_link_count(at_), 1u);
      EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2);
    }
  }
}

// Far below any picture or PDF the writers make.
constexpr rlim_t kCutShort = 512;

// A replacement that cannot be written whole (a full disk, a file-size limit) leaves the file there
// exactly as it was, nothing beside it, and says why.
TEST_F(WrittenFiles, AReplacementCutShortLeavesTheFileThereAsItWas) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    auto app = MakeApp();
    ASSERT_EQ(writer.write(*app, at_), "");
    ASSERT_EQ(::chmod(at_.c_str(), 0640), 0);
    const auto before = Listing(folder_.Path());
    std::string said;
    {
      const testsupport::ScopedFileSizeLimit limit(kCutShort);
      said = writer.write(*app, at_);
    }
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_EQ(Listing(folder_.Path()), before);
    fs::remove(at_);
  }
}

// Names are bytes: a folder and a file whose names are not UTF-8 are written exactly, and no file of
// another name is touched, the one that reading the name as text would give included.
TEST_F(WrittenFiles, ANameThatIsNotUtf8IsWrittenExactly) {
  const fs::path folder = folder_.Path() / "nb\xff\xfe";
  const fs::path as_text = folder_.Path() / "nb\xEF\xBF\xBD\xEF\xBF\xBD";
  fs::create_directory(folder);
  fs::create_directory(as_text);
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    const std::string file = std::string(writer.name) + "\xff.out";
    std::ofstream(as_text / (std::string(writer.name) + "\xEF\xBF\xBD.out")) << "another file";
    auto app = MakeApp();
    ASSERT_EQ(writer.write(*app, folder / file), "");
    EXPECT_EQ(FileBytes(folder / file).rfind(writer.head, 0), 0u);
    EXPECT_EQ(FileBytes(as_text / (std::string(writer.name) + "\xEF\xBF\xBD.out")), "another file");
  }
  EXPECT_EQ(FilesIn(folder).size(), 2u);
  EXPECT_EQ(FilesIn(as_text).size(), 2u);
}

}  // namespace
}  // namespace desktop::testing
