#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <regex>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "intake/race_card_tables.h"
#include "program/program.h"
#include "tests/support/child_environment.h"
#include "tests/support/child_status.h"
#include "tests/support/process_signals.h"
#include "tests/support/shell_status.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_windows.h"
#include "tools/driver/script_driver.h"

namespace driver {
namespace {

using testsupport::EnvironmentWith;
using testsupport::Pointers;

using testwin::frmTestMain;

struct Result {
  int code;
  std::string out, err;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = testwin::MakeApp();
    testwin::Start(*app_);
    testwin::Events().clear();
  }
  Result Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = RunScript(*app_, in, out, err);
    return {code, out.str(), err.str()};
  }
  // The lines of out that start with prefix.
  static std::string Lines(const std::string& out, const std::string& prefix) {
    std::istringstream in(out);
    std::string line, picked;
    while (std::getline(in, line))
      if (line.rfind(prefix, 0) == 0) picked += line + "\n";
    return picked;
  }
  std::unique_ptr<shell::App> app_;
};

TEST(DriverFormat, ValuesPrintAsJsonNumbersBooleansAndColours) {
  EXPECT_EQ(JsonString(u"a\"b\\c\n\t\x01"), "\"a\\\"b\\\\c\\n\\t\\u0001\"");
  EXPECT_EQ(JsonString(u"開 催　情報"), "\"開 催　情報\"");
  EXPECT_EQ(PlainNumber(2072.5), "2072.5");
  EXPECT_EQ(PlainNumber(-0.0), "0");
  EXPECT_EQ(PlainNumber(-15), "-15");
  EXPECT_EQ(PlainNumber(28800), "28800");
  EXPECT_EQ(PlainNumber(1e21), "1000000000000000000000");
  EXPECT_EQ(PlainNumber(0.1), "0.1");
  EXPECT_EQ(ColorText(0xFF0000), "&H00FF0000");
  EXPECT_EQ(ColorText(0x8000000F), "&H8000000F");
  EXPECT_EQ(ValueText(ui::PropertyValue(true)), "true");
}

// Output stays valid UTF-8: a pair is one character, a surrogate alone is named by its code.
TEST(DriverFormat, SurrogatesPrintAsPairsOrAsEscapes) {
  EXPECT_EQ(JsonString(u"\U0001F40E馬"), "\"\U0001F40E馬\"");
  EXPECT_EQ(JsonString(u"a\xD800"
                       u"b"),
            "\"a\\ud800b\"");
  EXPECT_EQ(JsonString(std::u16string{u'\xDC00', u'\xD83D'}), "\"\\udc00\\ud83d\"");
  EXPECT_EQ(JsonString(std::u16string{u'\xDC00', u'\xDC00'}), "\"\\udc00\\udc00\"");  // low, low: no pair
  EXPECT_EQ(JsonString(u"\xD83D\""), "\"\\ud83d\\\"\"");
}

TEST_F(DriverTest, DumpOfAControlPrintsOneFactPerLine) {
  auto& w = app_->Form<frmTestMain>();
  w.Check2.SetValue(ui::kChecked);
  w.Check2.SetForeColor(0xFF0000);
  Result r = Run("dump frmTestMain.Check2\ndump frmTestMain.Option1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.Caption"), "frmTestMain.Check2.Caption\t\"\"\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.Value"), "frmTestMain.Check2.Value\t1\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.ForeColor"), "frmTestMain.Check2.ForeColor\t&H00FF0000\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.Left"), "frmTestMain.Check2.Left\t100\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.Enabled"), "frmTestMain.Check2.Enabled\ttrue\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Check2.Container"), "frmTestMain.Check2.Container\t\"Frame1\"\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Option1.Value"), "frmTestMain.Option1.Value\tfalse\n");
}

TEST_F(DriverTest, GridDumpPrintsShapeWidthsAndEveryCell) {
  auto& g = app_->Form<frmTestMain>().MSFlexGrid1;
  g.SetColWidth(0, 400);
  g.SetRow(2);
  g.SetCol(1);
  g.SetCellBackColor(0xFF00);
  g.SetText(u"名");
  Result r = Run("dump frmTestMain.MSFlexGrid1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.MSFlexGrid1.Rows"), "frmTestMain.MSFlexGrid1.Rows\t3\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.MSFlexGrid1.Row\t"), "frmTestMain.MSFlexGrid1.Row\t2\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.MSFlexGrid1.ColWidth"),
            "frmTestMain.MSFlexGrid1.ColWidth(0)\t400\nfrmTestMain.MSFlexGrid1.ColWidth(1)\t960\n"
            "frmTestMain.MSFlexGrid1.ColWidth(2)\t960\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.MSFlexGrid1[2,1]."),
            "frmTestMain.MSFlexGrid1[2,1].Text\t\"名\"\nfrmTestMain.MSFlexGrid1[2,1].BackColor\t&H0000FF00\n"
            "frmTestMain.MSFlexGrid1[2,1].ForeColor\t&H80000008\nfrmTestMain.MSFlexGrid1[2,1].Alignment\t9\n"
            "frmTestMain.MSFlexGrid1[2,1].FontSize\t9\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.MSFlexGrid1[0,1].Text"), "frmTestMain.MSFlexGrid1[0,1].Text\t\"頭\"\n");
}

TEST_F(DriverTest, UserCommandsActAsAUserWould) {
  Result r =
      Run("# comment and blank lines are skipped\n"
          "\n"
          "click frmTestMain.Check1\n"
          "click frmTestMain.Option3\n"
          "click frmTestMain.Option3\n"
          "click frmTestMain.mnuOpen\n"
          "select frmTestMain.Combo1 1\n"
          "type frmTestMain.Text1 two words\n"
          "type frmTestMain.Combo1 \"  padded \\u3000\"\n"
          "mousedown frmTestMain.MSFlexGrid1 1400 230.5 2 1\n"
          "mousedown frmTestMain.MSFlexGrid1 10 20\n"
          "tick frmTestMain.Timer1 3\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto& w = app_->Form<frmTestMain>();
  EXPECT_EQ(w.Text1.Text(), u"two words");
  EXPECT_EQ(w.Combo1.Text(), u"  padded \u3000");
  EXPECT_EQ(w.mouse, (std::vector<std::string>{"2 1 1400.000000 230.500000", "1 0 10.000000 20.000000"}));
  EXPECT_EQ(testwin::Events(), (std::vector<std::string>{"Check1_Click 1", "Option3_Click", "mnuOpen_Click",
                                                         "Combo1_Click", "Text1_Change", "Combo1_Change",
                                                         "MSFlexGrid1_MouseDown", "MSFlexGrid1_MouseDown",
                                                         "Timer1_Timer", "Timer1_Timer", "Timer1_Timer"}));
  EXPECT_EQ(r.err, "");
}

TEST_F(DriverTest, ActionsOnDisabledControlsOrWindowsNotShownDoNothing) {
  auto& w = app_->Form<frmTestMain>();
  w.Command1.SetEnabled(false);
  w.Timer1.SetInterval(0);
  testwin::Events().clear();
  Result r =
      Run("click frmTestMain.Command1\n"
          "tick frmTestMain.Timer1 2\n"
          "click frmTestSecond.Command1\n"  // not loaded: nothing, and it stays unloaded
          "dump forms\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // Only the look at the unloaded window's design (built and dropped to check the control's name).
  EXPECT_EQ(testwin::Events(), (std::vector<std::string>{"frmTestSecond destroyed"}));
  EXPECT_EQ(r.out, "forms.Count\t1\nforms[1].Name\t\"frmTestMain\"\nforms[1].Visible\ttrue\n");
}

// An action the program ignores is told on standard error, one line each, and the script goes on.
TEST(DriverIgnoredActions, EachIgnoredActionIsToldWithWhatBlocksIt) {
  struct Case {
    const char* line;
    std::function<void(frmTestMain&)> block;
    const char* why;
  };
  const Case cases[] = {
      {"click frmTestMain.Command1", [](frmTestMain& w) { w.Command1.SetEnabled(false); },
       "Command1 is disabled"},
      {"click frmTestMain.Check2", [](frmTestMain& w) { w.Frame1.SetVisible(false); }, "Frame1 is hidden"},
      {"click frmTestMain.Command2", [](frmTestMain& w) { w.Command2.SetLeft(1e6); },
       "Command2 is out of view"},
      {"click frmTestMain.mnuOpen", [](frmTestMain& w) { w.mnuFile.SetEnabled(false); },
       "mnuFile is disabled"},
      {"select frmTestMain.Combo1 1", [](frmTestMain& w) { w.Hide(); }, "frmTestMain is hidden"},
      {"type frmTestMain.Text1 two words", [](frmTestMain& w) { w.SetEnabled(false); },
       "frmTestMain is disabled"},
      {"mousedown frmTestMain.MSFlexGrid1 10 20", [](frmTestMain& w) { w.MSFlexGrid1.SetEnabled(false); },
       "MSFlexGrid1 is disabled"},
      {"folder /", [](frmTestMain& w) { w.Dir1.SetEnabled(false); }, "Dir1 is disabled"},
      {"click frmTestSecond.Command1", [](frmTestMain&) {}, "frmTestSecond is not loaded"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<shell::App> app = testwin::MakeApp();
    testwin::Start(*app);
    auto& w = app->Form<frmTestMain>();
    c.block(w);
    const model::Text text_before = w.Text1.Text();
    const std::filesystem::path folder_before = w.Dir1.Path();
    testwin::Events().clear();
    std::istringstream in(std::string(c.line) + "\n# then the script goes on\ndump frmTestMain.Check1\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(*app, in, out, err), 0) << c.line;
    EXPECT_EQ(err.str(), "line 1: ignored, " + std::string(c.why) + ": " + c.line + "\n");
    EXPECT_NE(out.str().find("frmTestMain.Check1.Value"), std::string::npos) << c.line;
    for (const std::string& event : testwin::Events()) EXPECT_EQ(event, "frmTestSecond destroyed") << c.line;
    EXPECT_EQ(w.Text1.Text(), text_before) << c.line;
    EXPECT_EQ(w.Dir1.Path(), folder_before) << c.line;
    EXPECT_TRUE(w.mouse.empty()) << c.line;
  }
}

TEST_F(DriverTest, DumpOfAWindowThatIsNotLoadedDoesNotLoadIt) {
  Result r = Run("dump frmTestSecond\ndump frmTestSecond.Command1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "frmTestSecond.Loaded\tfalse\nfrmTestSecond.Loaded\tfalse\n");
  EXPECT_FALSE(app_->IsLoaded<testwin::frmTestSecond>());
}

TEST_F(DriverTest, WindowDumpStartsWithTheWindowsOwnStateThenEveryControl) {
  auto& w = app_->Form<frmTestMain>();
  w.SetTop(2072.5);
  w.Line(1000, 900, 9200, 900, ui::Rgb(0, 0, 255));
  Result r = Run("dump frmTestMain");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(
      r.out.substr(0, r.out.find("frmTestMain.Enabled")),
      "frmTestMain.Loaded\ttrue\nfrmTestMain.Visible\ttrue\nfrmTestMain.Caption\t\"テスト　主窓\"\n"
      "frmTestMain.Left\t0\nfrmTestMain.Top\t2072.5\nfrmTestMain.Width\t9000\nfrmTestMain.Height\t6000\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Ops") + Lines(r.out, "frmTestMain.Op["),
            "frmTestMain.Ops\t1\nfrmTestMain.Op[1].Kind\t\"line\"\nfrmTestMain.Op[1].X1\t1000\n"
            "frmTestMain.Op[1].Y1\t900\nfrmTestMain.Op[1].X2\t9200\nfrmTestMain.Op[1].Y2\t900\n"
            "frmTestMain.Op[1].Color\t&H00FF0000\nfrmTestMain.Op[1].Width\t1\nfrmTestMain.Op[1]."
            "Style\t\"solid\"\n");
  EXPECT_NE(r.out.find("frmTestMain.mnuExit.Shortcut\t\"Ctrl+X\"\n"), std::string::npos);
  EXPECT_NE(r.out.find("frmTestMain.Combo1.List(1)\t\" 稍重 \"\n"), std::string::npos);
  EXPECT_NE(r.out.find("frmTestMain.Timer1.Interval\t400\n"), std::string::npos);
}

TEST_F(DriverTest, DumpTablePrintsEveryCellFirstIndexSlowest) {
  app_->meeting.Group<intake::RaceCardTables>().HorseName(1, 3) = u"サクラ\"";
  Result r = Run("dump table HorseName\ndump table RaceDate");
  ASSERT_EQ(r.code, 0) << r.err;
  std::string horse = Lines(r.out, "HorseName[");
  EXPECT_EQ(std::count(horse.begin(), horse.end(), '\n'), 12 * 28);
  EXPECT_EQ(horse.substr(0, horse.find("HorseName[1,4]")),
            "HorseName[1,1]\t\"\"\nHorseName[1,2]\t\"\"\nHorseName[1,3]\t\"サクラ\\\"\"\n");
  EXPECT_NE(r.out.find("HorseName[2,1]\t\"\"\n"), std::string::npos);
  EXPECT_EQ(Lines(r.out, "RaceDate[12]"), "RaceDate[12]\t\"\"\n");
}

TEST_F(DriverTest, MessagesAreAnsweredAsScriptedAndListed) {
  Result r = Run("answer cancel\n");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(app_->MsgBox(u"ドライブ\n読めません", ui::kRetryCancel + ui::kInformation), ui::kCancel);
  EXPECT_EQ(app_->MsgBox(u"２５００ｍ以上の解析は出来ません。！！"), ui::kOk);
  r = Run("dump messages");
  EXPECT_EQ(r.out,
            "messages.Count\t2\n"
            "messages[1].Text\t\"ドライブ\\n読めません\"\nmessages[1].Style\t69\nmessages[1]."
            "Buttons\t\"retrycancel\"\n"
            "messages[1].Icon\t\"information\"\nmessages[1].Title\t\"\"\nmessages[1].Answer\t\"cancel\"\n"
            "messages[2].Text\t\"２５００ｍ以上の解析は出来ません。！！\"\nmessages[2].Style\t0\n"
            "messages[2].Buttons\t\"ok\"\nmessages[2].Icon\t\"none\"\nmessages[2].Title\t\"\"\n"
            "messages[2].Answer\t\"ok\"\n");
}

TEST_F(DriverTest, PrintedDocumentsAreListed) {
  ui::Printer& p = app_->printer;
  p.SetScaleMode(ui::kScaleMillimeters);
  p.SetPaperSize(ui::kPaperB4);
  p.SetOrientation(ui::kLandscape);
  p.SetFontSize(9);
  p.SetCurrentX(27.5);
  p.SetCurrentY(10);
  p.Print(u"…");
  p.Line(20, 30, 270, 30);
  p.EndDoc();
  Result r = Run("dump printed");
  EXPECT_EQ(r.out,
            "printed.Count\t1\nprinted[1].ScaleMode\t6\nprinted[1].PaperSize\t12\nprinted[1].Orientation\t2\n"
            "printed[1].FontSize\t9\nprinted[1].Settings\t4\nprinted[1].Setting[1].Kind\t\"ScaleMode\"\n"
            "printed[1].Setting[1].Value\t6\nprinted[1].Setting[2].Kind\t\"PaperSize\"\nprinted[1].Setting[2]"
            ".Value\t12\n"
            "printed[1].Setting[3].Kind\t\"Orientation\"\nprinted[1].Setting[3].Value\t2\n"
            "printed[1].Setting[4].Kind\t\"FontSize\"\nprinted[1].Setting[4].Value\t9\n"
            "printed[1].Ops\t2\nprinted[1].Op[1].Kind\t\"text\"\nprinted[1].Op[1].X\t27.5\n"
            "printed[1].Op[1].Y\t10\nprinted[1].Op[1].Text\t\"…\"\nprinted[1].Op[2].Kind\t\"line\"\n"
            "printed[1].Op[2].X1\t20\nprinted[1].Op[2].Y1\t30\nprinted[1].Op[2].X2\t270\nprinted[1].Op[2]."
            "Y2\t30\n");
}

TEST_F(DriverTest, FolderPicksInTheLoadedFolderList) {
  namespace fs = std::filesystem;
  testsupport::ScopedTempDir temp;
  fs::path dir = temp.Path();
  fs::create_directories(dir / "with space");
  Result r = Run("folder " + (dir / "with space").string() + "\ndump frmTestMain.Label1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.Label1.Caption"),
            "frmTestMain.Label1.Caption\t\"" + (dir / "with space").string() + "\"\n");
  r = Run("folder " + (dir / "missing").string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("line 1: not a folder"), std::string::npos) << r.err;
}

// Unquoted, the path is the line's bytes, so a folder named in CP932 can be named; quoted, it is text.
TEST_F(DriverTest, FolderTakesTheLinesBytesOrAQuotedText) {
  namespace fs = std::filesystem;
  testsupport::ScopedTempDir temp;
  const fs::path japan = temp.Path() / "\x93\xfa\x96\x7b";
  fs::create_directories(japan);
  fs::create_directories(temp.Path() / "競馬");
  Result r = Run("folder " + japan.string() + "\ndump frmTestMain.Dir1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.Dir1.Path"),
            "frmTestMain.Dir1.Path\t\"" + temp.Path().string() + "/\uFFFD\uFFFD\uFFFD{\"\n");
  r = Run("folder \"" + temp.Path().string() + "/\\u7af6\\u99ac\"\ndump frmTestMain.Dir1");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.Dir1.Path"),
            "frmTestMain.Dir1.Path\t\"" + temp.Path().string() + "/競馬\"\n");
}

TEST_F(DriverTest, SelectChoosesInEveryKindOfList) {
  namespace fs = std::filesystem;
  testsupport::ScopedTempDir temp;
  fs::path dir = temp.Path();
  fs::create_directories(dir / "meet");
  std::ofstream(dir / "meet" / "a.kd2") << "x";
  std::ofstream(dir / "meet" / "b.kd2") << "x";
  Result r = Run("folder " + dir.string() + "\nselect frmTestMain.Dir1 0\nselect frmTestMain.File1 1\n" +
                 "select frmTestMain.Drive1 0\nselect frmTestMain.Combo1 1\n" +
                 "dump frmTestMain.File1\ndump frmTestMain.Combo1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, "frmTestMain.File1.Path"),
            "frmTestMain.File1.Path\t\"" + (dir / "meet").string() + "\"\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.File1.ListIndex"), "frmTestMain.File1.ListIndex\t1\n");
  EXPECT_EQ(Lines(r.out, "frmTestMain.Combo1.ListIndex"), "frmTestMain.Combo1.ListIndex\t1\n");
}

TEST_F(DriverTest, TheFirstLineThatCannotBeCarriedOutStopsTheScript) {
  using namespace std::string_literals;
  struct Case {
    std::string line, message;
    std::string shown = {};  // the line as the message shows it, where not as it stands
  };
  const Case cases[] = {
      {"frobnicate x", "unknown command \"frobnicate\""},
      {"click frmNowhere.Command1", "unknown window \"frmNowhere\""},
      {"click frmTestMain.Command9", "unknown control \"Command9\" on frmTestMain"},
      {"click frmTestSecond.Command9", "unknown control \"Command9\" on frmTestSecond"},
      {"click frmTestMain.Text1", "cannot click Text1 (a TextBox)"},
      {"select frmTestMain.Combo1 2", "Combo1 has no entry 2 (it has 2)"},
      {"select frmTestMain.Combo1 x", "bad INDEX \"x\""},
      {"mousedown frmTestMain.Label1 1 1", "cannot press the mouse on Label1 (a Label)"},
      {"tick frmTestMain.Command1", "cannot tick Command1 (a CommandButton)"},
      {"select frmTestMain.Label1 0", "cannot select in Label1 (a Label)"},
      {"type frmTestMain.Check1 x", "cannot type into Check1 (a CheckBox)"},
      {"answer maybe", "unknown answer \"maybe\""},
      {"dump table NoSuchTable", "unknown table \"NoSuchTable\""},
      {"dump frmNowhere", "unknown window \"frmNowhere\""},
      {"shot frmTestMain out.png", "shot needs the desktop frontend"},
      {"printto out.pdf", "printto needs the desktop frontend"},
      {"click frmTestMain.Command1 frmTestMain.Command2", "too many arguments: \"frmTestMain.Command2\""},
      {"answer ok cancel", "too many arguments"},
      {"dump forms frmTestMain", "too many arguments"},
      {"dump table RaceDate HorseName", "too many arguments"},
      {"dump frmTestMain.Label1 Caption", "too many arguments"},
      // A NUL byte would cut the name short where the system reads it: "/" would be picked.
      {"folder /\0x"s, "a file name cannot hold a NUL byte: \"/\\u0000x\"", "folder /\\x00x"},
      {"folder \"/\\u0000x\"", "a file name cannot hold a NUL byte: \"/\\u0000x\""},
      {"shot frmTestMain a\0.png"s, "a file name cannot hold a NUL byte", "shot frmTestMain a\\x00.png"},
      {"printto a\0.pdf"s, "a file name cannot hold a NUL byte", "printto a\\x00.pdf"},
  };
  for (const Case& c : cases) {
    Result r = Run("dump forms\n\n" + c.line + "\ndump forms\n");
    EXPECT_EQ(r.code, 1) << c.line;
    EXPECT_EQ(r.err.rfind("line 3: " + c.message, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.shown.empty() ? c.line : c.shown), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << c.line;  // the first dump only
  }
}

TEST_F(DriverTest, AQueuedAnswerTheBoxDoesNotOfferFailsTheLineThatShowedIt) {
  app_->Form<frmTestMain>().Command3.OnClick = [this] { app_->MsgBox(u"x", ui::kOkOnly); };
  Result r = Run("answer retry\nclick frmTestMain.Command3\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.rfind("line 2: the message box has no button \"retry\"", 0), 0u) << r.err;
}

TEST_F(DriverTest, TimingWritesOneLineOfMicrosecondsPerLineCarriedOut) {
  const std::string script =
      "# a comment\ndump frmTestMain.Check2\n\n  click frmTestMain.Command3  \nbogus\n";
  std::istringstream plain_in(script), timed_in(script);
  std::ostringstream plain_out, plain_err, timed_out, timed_err;
  EXPECT_EQ(RunScript(*app_, plain_in, plain_out, plain_err), 1);
  EXPECT_EQ(RunScript(*app_, timed_in, timed_out, timed_err, {}, {.timing = true}), 1);
  EXPECT_EQ(timed_out.str(), plain_out.str());
  // Comments and blank lines take no time line; the failing line gets only its error.
  const std::regex expected(
      "line 2: [0-9]+ us: dump frmTestMain\\.Check2\n"
      "line 4: [0-9]+ us: click frmTestMain\\.Command3\n" +
      std::regex_replace(plain_err.str(), std::regex("[.]"), "\\."));
  EXPECT_TRUE(std::regex_match(timed_err.str(), expected)) << timed_err.str();
}

// Every message that repeats a script line, or a word of it, shows at most 80 characters of it, then
// "…", with control characters and bytes that are not UTF-8 escaped: standard error stays one short line
// of text whatever the line holds. A reason of the program's own is escaped but shown whole.
TEST_F(DriverTest, EveryRepeatOfAScriptLineIsShortAndReadable) {
  using namespace std::string_literals;
  app_->Form<frmTestMain>().Text1.SetEnabled(false);
  const std::string a100(100, 'a'), a80(80, 'a'), d120(120, 'd');
  struct Case {
    const char* what;
    std::string line;
    bool timing;
    std::string said;  // each line's microseconds as "T"
  };
  const Case cases[] = {
      {"an unknown command holding ESC", "\x1b[2Jwipe", false,
       "line 1: unknown command \"\\x1b[2Jwipe\": \\x1b[2Jwipe\n"},
      {"a long unknown command", a100, false, "line 1: unknown command \"" + a80 + "…\": " + a80 + "…\n"},
      {"words too many", "click frmTestMain.Command1 " + a100, false,
       "line 1: too many arguments: \"" + a80 + "…\": click frmTestMain.Command1 " + std::string(53, 'a') +
           "…\n"},
      {"an unknown window holding NUL", "click frm\0Main.Command1"s, false,
       "line 1: unknown window \"frm\\x00Main\": click frm\\x00Main.Command1\n"},
      {"no FORM.CONTROL, a bell", "click \a", false,
       "line 1: expected FORM.CONTROL, got \"\\x07\": click \\x07\n"},
      {"a bad X holding DEL", "mousedown frmTestMain.MSFlexGrid1 1\x7f 2", false,
       "line 1: bad X \"1\\x7f\": mousedown frmTestMain.MSFlexGrid1 1\\x7f 2\n"},
      {"an unknown table", "dump table " + a100, false,
       "line 1: unknown table \"" + a80 + "…\": dump table " + std::string(69, 'a') + "…\n"},
      {"an unknown answer that is not UTF-8", "answer \xff\xfe", false,
       "line 1: unknown answer \"\\xff\\xfe\" (ok, cancel, abort, retry, ignore, yes, no): answer "
       "\\xff\\xfe\n"},
      {"an action ignored", "type frmTestMain.Text1 \x1b" + a100, false,
       "line 1: ignored, Text1 is disabled: type frmTestMain.Text1 \\x1b" + std::string(53, 'a') + "…\n"},
      {"a line timed", "type frmTestMain.Combo1 \x1b" + a100, true,
       "line 1: T us: type frmTestMain.Combo1 \\x1b" + std::string(52, 'a') + "…\n"},
      {"a reason of the program's own", "folder /" + d120 + "\x1b", false,
       "line 1: not a folder: /" + d120 + "\\x1b: folder /" + std::string(72, 'd') + "…\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.line + "\n");
    std::ostringstream out, err;
    RunScript(*app_, in, out, err, {}, {.timing = c.timing});
    EXPECT_EQ(std::regex_replace(err.str(), std::regex(": [0-9]+ us: "), ": T us: "), c.said);
  }
}

// `size` bytes of one line, without its end; how many of them a reader has taken.
class LongLineBuffer : public std::streambuf {
 public:
  explicit LongLineBuffer(size_t size) : left_(size), chunk_(4096, 'x') {}
  size_t Taken() const { return given_ - static_cast<size_t>(egptr() - gptr()); }

 protected:
  int_type underflow() override {
    if (left_ == 0) return traits_type::eof();
    const size_t part = std::min(left_, chunk_.size());
    left_ -= part;
    given_ += part;
    setg(chunk_.data(), chunk_.data(), chunk_.data() + part);
    return traits_type::to_int_type(*gptr());
  }

 private:
  size_t left_, given_ = 0;
  std::string chunk_;
};

// A script line holds at most 65,536 bytes, its end not counted: one at the bound is carried out whole;
// a longer one, however it ends, stops the script at it with one short line.
TEST_F(DriverTest, ALineBeyondTheBoundStopsTheScriptAtIt) {
  const std::string typing = "type frmTestMain.Text1 ";
  const std::string at_bound = typing + std::string(kLineBound - typing.size(), 'x');
  const std::string first = "dump forms\n", last = "\ndump forms\n",
                    too_long = "line 2: longer than 65,536 bytes\n";
  struct Case {
    const char* what;
    std::string script;
    int code;
    std::string said;
    int dumps;  // of the two
  };
  const Case cases[] = {
      {"at the bound", first + at_bound + last, 0, "", 2},
      {"at the bound, ended by \\r\\n", first + at_bound + "\r" + last, 0, "", 2},
      {"at the bound, the script's last", first + at_bound, 0, "", 1},
      {"a byte over", first + at_bound + "x" + last, 1, too_long, 1},
      {"a byte over, ended by \\r\\n", first + at_bound + "x\r" + last, 1, too_long, 1},
      {"a byte over, the script's last", first + at_bound + "x", 1, too_long, 1},
      {"at the bound, then a carriage return alone", first + at_bound + "\rx" + last, 1, too_long, 1},
      {"a comment a byte over", first + "#" + std::string(kLineBound, '#') + last, 1, too_long, 1},
  };
  auto& text = app_->Form<frmTestMain>().Text1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text.SetText(u"");
    Result r = Run(c.script);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(Lines(r.out, "forms.Count"),
              std::string(c.dumps == 2 ? "forms.Count\t1\nforms.Count\t1\n" : "forms.Count\t1\n"));
    EXPECT_EQ(text.Text().size(), c.code == 0 ? kLineBound - typing.size() : 0u);
  }
}

// A line with no end in sight (a device, a binary file) is read no further than the bound: the script
// stops at once, having taken no more of it.
TEST_F(DriverTest, ALineWithoutAnEndIsReadNoFurtherThanTheBound) {
  LongLineBuffer endless(64 * kLineBound);
  std::istream in(&endless);
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(*app_, in, out, err), 1);
  EXPECT_EQ(err.str(), "line 1: longer than 65,536 bytes\n");
  EXPECT_LE(endless.Taken(), kLineBound + 1);
}

// A script whose buffer throws once its first line is read: a read error (std::system_error) leaves the
// stream bad and says nothing, as the caller names the script and the reason; anything else (memory
// running short) is told as the reason of the line being read. Nothing is ever silent and green.
TEST_F(DriverTest, AFailureWhileALineIsReadStopsTheScript) {
  class FailingBuffer : public std::streambuf {
   public:
    explicit FailingBuffer(std::function<void()> fail) : fail_(std::move(fail)) {
      setg(first_.data(), first_.data(), first_.data() + first_.size());
    }

   protected:
    int_type underflow() override {
      fail_();
      return traits_type::eof();
    }

   private:
    std::function<void()> fail_;
    std::string first_ = "dump forms\n";
  };
  struct Case {
    const char* what;
    std::function<void()> fail;
    bool bad;
    std::string said;
  };
  const Case cases[] = {
      {"a read error", [] { throw std::system_error(EIO, std::generic_category()); }, true, ""},
      {"memory running short", [] { throw std::bad_alloc(); }, false, "line 2: std::bad_alloc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingBuffer buffer(c.fail);
    std::istream in(&buffer);
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(*app_, in, out, err), 1);
    EXPECT_EQ(in.bad(), c.bad);
    EXPECT_EQ(err.str(), c.said);
    EXPECT_EQ(Lines(out.str(), "forms.Count"), "forms.Count\t1\n");
  }
}

TEST(TarveloScript, RunsTheProgramFromAScriptOnStandardInput) {
  std::string cmd = std::string("printf 'dump forms\\n' | ") + TARVELO_BINARY_DIR +
                    "/tarvelo-script --screen 1024x768 - 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_EQ(out.rfind("forms.Count\t", 0), 0u) << out;
  EXPECT_NE(out.find("forms[1].Name\t\"frmAg0\"\n"), std::string::npos) << out;
}

TEST(TarveloScript, TimingGoesToStandardErrorAndLeavesTheFactsAlone) {
  testsupport::ScopedTempDir temp;
  const std::string err_file = (temp.Path() / "err.txt").string();
  std::string cmd = std::string("printf '# start\\ndump forms\\n' | ") + TARVELO_BINARY_DIR +
                    "/tarvelo-script --timing - 2>" + err_file;
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_EQ(out.rfind("forms.Count\t", 0), 0u) << out;
  std::ifstream err_in(err_file);
  const std::string err{std::istreambuf_iterator<char>(err_in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(std::regex_match(err, std::regex("line 2: [0-9]+ us: dump forms\n"))) << err;
}

std::string Output(const std::string& cmd, int& status) {
  FILE* pipe = popen(cmd.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  status = pclose(pipe);
  return out;
}

// The road to the analysis window and a press on a runner's name, which saves the graph window's
// frames, then the path the first frame was saved at.
std::string FrameSavingScript() {
  return "click frmAg1.Command1\nfolder " TARVELO_SOURCE_DIR
         "/sample\nclick frmAg2.Command1\nclick frmAg2.Command7\nclick frmAg2.Command8\ntick frmAg2.Timer1 "
         "2\nmousedown frmAg3.MSFlexGrid2 800 575\ndump frmAg14.Picture1\n";
}

// The path a dump of frmAg14.Picture1 gives for its loaded file.
std::filesystem::path PicturePathIn(const std::string& out) {
  const std::string key = "frmAg14.Picture1.Picture\t\"";
  const size_t at = out.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return out.substr(from, out.find('"', from) - from);
}

// A copy of the driver in a folder where the desktop program keeps its frames, as both are built into
// one folder: a run leaves those files as they were and leaves nothing behind, in that folder or in
// the temporary folder; --frames keeps the run's frames in the folder it names, and only there, a
// symbolic link to a folder included, without a word on standard error.
TEST(TarveloScript, KeepsItsFramesApartFromTheDesktopProgramsBesideIt) {
  namespace fs = std::filesystem;
  testsupport::ScopedTempDir temp;
  const fs::path program = temp.Path() / "program", temporary = temp.Path() / "tmp";
  fs::create_directories(program);
  fs::create_directories(temporary);
  fs::copy_file(fs::path(TARVELO_BINARY_DIR) / "tarvelo-script", program / "tarvelo-script");
  const std::string desktop_frames[] = {"the desktop program's first frame", "its second frame"};
  std::ofstream(program / "GRAPTH1.bmp", std::ios::binary) << desktop_frames[0];
  std::ofstream(program / "GRAPTH2.bmp", std::ios::binary) << desktop_frames[1];
  std::ofstream(temp.Path() / "frames.script") << FrameSavingScript();
  const std::string run = "cd '" + program.string() + "' && TMPDIR='" + temporary.string() +
                          "' QT_QPA_PLATFORM=offscreen ./tarvelo-script ";
  const std::string script = " '" + (temp.Path() / "frames.script").string() + "' 2>&1";
  const fs::path kept = temp.Path() / "kept", link = temp.Path() / "link";
  for (const fs::path& named : {fs::path(), kept, link}) {
    SCOPED_TRACE(named.empty() ? "a folder made for the run" : "--frames " + named.string());
    if (named == link) {
      fs::remove_all(kept);
      fs::create_directory(kept);
      fs::create_symlink(kept, link);
    }
    int status = -1;
    const std::string out =
        Output(run + (named.empty() ? "" : "--frames '" + named.string() + "'") + script, status);
    EXPECT_EQ(status, 0) << out;
    // Nothing but the dump: standard error, which goes with it, has nothing to say.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_EQ(line.rfind("frmAg14.Picture1.", 0), 0u) << line;
    // Compared whole, so that a frame written over them is not printed.
    EXPECT_TRUE(testsupport::FileBytes(program / "GRAPTH1.bmp") == desktop_frames[0]);
    EXPECT_TRUE(testsupport::FileBytes(program / "GRAPTH2.bmp") == desktop_frames[1]);
    EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 3);
    EXPECT_TRUE(fs::is_empty(temporary));
    const fs::path frame = PicturePathIn(out);
    ASSERT_FALSE(frame.empty()) << out;
    EXPECT_NE(frame.parent_path(), program);
    if (!named.empty()) {
      EXPECT_EQ(frame, named / "GRAPTH1.bmp");
      EXPECT_EQ(testsupport::FileBytes(kept / "GRAPTH1.bmp").substr(0, 2), "BM");
      EXPECT_EQ(testsupport::FileBytes(kept / "GRAPTH2.bmp").substr(0, 2), "BM");
      if (named == link) {
        EXPECT_TRUE(fs::is_symlink(link));
      }
    } else {
      EXPECT_EQ(frame.parent_path().parent_path(), temporary);
      EXPECT_FALSE(fs::exists(frame));
    }
  }
  // A frames folder that takes no file sends the frames nowhere else: not to the user's data folder,
  // where the desktop program keeps them when its own folder takes none; the run says so at its end.
  std::ofstream(temp.Path() / "plain") << "x";
  const fs::path data_home = temp.Path() / "data";
  int status = -1;
  const std::string out = Output("XDG_DATA_HOME='" + data_home.string() + "' " + run + "--frames '" +
                                     (temp.Path() / "plain" / "frames").string() + "'" + script,
                                 status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
  EXPECT_NE(out.find("frmAg14.Picture1.Picture\t\"\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\ntarvelo-script: cannot keep the frame files in "), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(data_home));
  EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 3);
}

// Folder names are bytes: a --frames folder or a TMPDIR whose name is not UTF-8 takes the frames as it
// is named, and the folder that reading the name as text would give keeps its own files as they were.
TEST(TarveloScript, FramesGoToExactlyTheFolderNamedWhateverItsBytes) {
  namespace fs = std::filesystem;
  testsupport::ScopedTempDir temp;
  const fs::path named = temp.Path() / "nb\xff\xfe";
  const fs::path as_text = temp.Path() / "nb\xEF\xBF\xBD\xEF\xBF\xBD";
  fs::create_directories(as_text);
  std::ofstream(as_text / "GRAPTH1.bmp", std::ios::binary) << "a frame";
  std::ofstream(temp.Path() / "frames.script") << FrameSavingScript();
  for (const bool by_frames : {true, false}) {
    SCOPED_TRACE(by_frames ? "--frames" : "TMPDIR");
    if (!by_frames) fs::create_directories(named);
    int status = -1;
    const std::string out =
        Output("TMPDIR='" + (by_frames ? temp.Path() : named).string() + "' QT_QPA_PLATFORM=offscreen " +
                   TARVELO_BINARY_DIR + "/tarvelo-script " +
                   (by_frames ? "--frames '" + named.string() + "' " : "") + "'" +
                   (temp.Path() / "frames.script").string() + "' 2>&1",
               status);
    EXPECT_EQ(status, 0) << out;
    // The path shown is text, each byte that is no UTF-8 shown as U+FFFD; the frame was kept.
    const std::string shown = PicturePathIn(out).string();
    EXPECT_EQ(shown.rfind(model::ToUtf8(model::FromUtf8(named.string())) + "/", 0), 0u) << out;
    if (by_frames) {
      EXPECT_EQ(testsupport::FileBytes(named / "GRAPTH1.bmp").substr(0, 2), "BM");
      EXPECT_EQ(testsupport::FileBytes(named / "GRAPTH2.bmp").substr(0, 2), "BM");
    } else {
      EXPECT_TRUE(fs::is_empty(named));  // the run's own folder, removed at its end
    }
    EXPECT_EQ(testsupport::FileBytes(as_text / "GRAPTH1.bmp"), "a frame");
    EXPECT_EQ(std::distance(fs::directory_iterator(as_text), fs::directory_iterator()), 1);
    fs::remove_all(named);
  }
}

// Where the frames cannot be kept, the run still goes to its end, then says why on standard error and
// ends with status 1: a --frames name that is no folder or cannot be made one, a folder that takes no
// file, a folder or a FIFO at a frame's name, a full disk (a file-size limit, whether or not its signal
// is ignored when the run starts) in the folder named or in the run's own, which is not named, being
// gone by then. A frame kept there from an earlier run stays whole, what is at a frame's name stays as
// it was, nothing is left beside it, and the run's own folder goes.
TEST(TarveloScript, SaysWhyItCannotKeepTheFramesAndEndsWithStatusOne) {
  namespace fs = std::filesystem;
  // The signal of a file grown too long at its default action for the runs, whatever this program was
  // started with, as a shell gives it to a program.
  struct sigaction by_default {
  }, was{};
  by_default.sa_handler = SIG_DFL;
  ::sigaction(SIGXFSZ, &by_default, &was);
  testsupport::ScopedTempDir temp;
  const fs::path plain = temp.Path() / "plain", dangling = temp.Path() / "dangling",
                 loop = temp.Path() / "loop", full = temp.Path() / "full";
  const fs::path tmp = temp.Path() / "tmp";
  const fs::path folder_at_name = temp.Path() / "folder at name", fifo_at_name = temp.Path() / "fifo at name";
  std::ofstream(plain) << "x";
  fs::create_symlink(temp.Path() / "nowhere", dangling);
  fs::create_symlink(loop, loop);
  fs::create_directories(tmp);
  fs::create_directories(folder_at_name / "GRAPTH1.bmp");
  fs::create_directories(fifo_at_name);
  ASSERT_EQ(::mkfifo((fifo_at_name / "GRAPTH1.bmp").c_str(), 0600), 0);
  std::ofstream(temp.Path() / "frames.script") << FrameSavingScript();
  const std::string err_file = (temp.Path() / "err.txt").string();
  const auto run = [&](const std::string& before, const std::string& frames, int& status) {
    return Output(before + "TMPDIR='" + tmp.string() + "' QT_QPA_PLATFORM=offscreen " + TARVELO_BINARY_DIR +
                      "/tarvelo-script " + (frames.empty() ? "" : "--frames '" + frames + "' ") + "'" +
                      (temp.Path() / "frames.script").string() + "' 2>'" + err_file + "'",
                  status);
  };
  // A whole frame in the folder that will fill, from a run with room, changed since (a pixel of another
  // colour), so that each run below has to write it again.
  int status = -1;
  run("", full.string(), status);
  ASSERT_EQ(status, 0);
  std::string earlier_frame = testsupport::FileBytes(full / "GRAPTH1.bmp");
  ASSERT_EQ(earlier_frame.substr(0, 2), "BM");
  earlier_frame.back() = static_cast<char>(earlier_frame.back() ^ 1);
  std::ofstream(full / "GRAPTH1.bmp", std::ios::binary | std::ios::trunc) << earlier_frame;

  // Far below a frame's 284,054 bytes, in blocks of 512; the signal of a file grown too long ignored,
  // or left to the driver.
  const std::string full_disk = "trap '' XFSZ; ulimit -f 100; ";
  const std::string size_limit = "ulimit -f 100; ";
  struct Case {
    const char* what;
    std::string before, frames, said;
  };
  const Case cases[] = {
      {"a file", "", plain.string(), ": it is not a folder"},
      {"a link to nothing", "", dangling.string(), ": it is a symbolic link that leads nowhere"},
      {"below a link to nothing", "", (dangling / "sub").string(),
       ": it cannot be made: " + dangling.string() + " is a symbolic link that leads nowhere"},
      {"a loop of links", "", loop.string(), ": Too many levels of symbolic links"},
      {"a device", "", "/dev/null", ": it is not a folder"},
      {"below a file", "", (plain / "frames").string(), ": it cannot be made: Not a directory"},
      {"a folder that takes no file", "", "/proc", ": cannot write /proc/GRAPTH1.bmp: "},
      {"a folder at a frame's name", "", folder_at_name.string(),
       ": cannot write " + (folder_at_name / "GRAPTH1.bmp").string() + ": Is a directory\n"},
      {"a FIFO at a frame's name", "", fifo_at_name.string(),
       ": cannot write " + (fifo_at_name / "GRAPTH1.bmp").string() + ": it is not a regular file\n"},
      {"a full disk", full_disk, full.string(),
       ": cannot write " + (full / "GRAPTH1.bmp").string() + ": File too large"},
      {"its own folder on a full disk", full_disk, "", " GRAPTH1.bmp: File too large\n"},
      {"a file-size limit", size_limit, full.string(),
       ": cannot write " + (full / "GRAPTH1.bmp").string() + ": File too large"},
      {"its own folder under a file-size limit", size_limit, "", " GRAPTH1.bmp: File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = run(c.before, c.frames, status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Every line of the script was carried out.
    EXPECT_NE(out.find("frmAg14.Picture1.Picture\t"), std::string::npos) << out;
    const std::string err = testsupport::FileBytes(err_file);
    // The run's own folder is gone by the time it is told: the frame is named without it.
    const std::string told = c.frames.empty() ? "cannot write the graph window's frame"
                                              : "cannot keep the frame files in " + c.frames + c.said;
    EXPECT_EQ(err.rfind("tarvelo-script: " + told, 0), 0u) << err;
    EXPECT_EQ(err.find(tmp.string()), std::string::npos) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.ends_with("\n")) << err;
    EXPECT_TRUE(fs::is_empty(tmp));
  }
  EXPECT_TRUE(testsupport::FileBytes(full / "GRAPTH1.bmp") == earlier_frame);
  EXPECT_EQ(std::distance(fs::directory_iterator(full), fs::directory_iterator()), 2);
  EXPECT_EQ(testsupport::FileBytes(plain), "x");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(fs::read_symlink(loop), loop);
  EXPECT_FALSE(fs::exists(temp.Path() / "nowhere"));
  EXPECT_TRUE(fs::is_empty(folder_at_name / "GRAPTH1.bmp"));
  EXPECT_TRUE(fs::is_fifo(fifo_at_name / "GRAPTH1.bmp"));
  ::sigaction(SIGXFSZ, &was, nullptr);
}

// Whether a file appears within half a minute.
bool Appears(const std::function<std::filesystem::path()>& file) {
  for (int wait = 0; wait < 3000; ++wait) {
    std::error_code error;
    if (const std::filesystem::path f = file(); !f.empty() && std::filesystem::exists(f, error)) return true;
    ::usleep(10000);
  }
  return false;
}

// The one entry of a folder; empty while there is none.
std::filesystem::path OnlyEntry(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(folder, error);
  return error || entries == std::filesystem::directory_iterator() ? std::filesystem::path()
                                                                   : entries->path();
}

// Whether a child is still running half a second on; one that ended is left to be waited for.
bool RunsOn(pid_t pid) {
  for (int wait = 0; wait < 50; ++wait) {
    siginfo_t ended{};
    if (::waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0) return false;
    ::usleep(10000);
  }
  return true;
}

// Interrupted by SIGINT, SIGTERM or SIGHUP while it waits for the script's next line, with its frames
// saved, a run removes the folder it made for them before the signal ends it; a --frames folder, the
// user's, stays with its frames. Under nohup, SIGHUP ignored when the run starts stays ignored: the
// run goes on to its end, which removes the folder.
TEST(TarveloScript, AnInterruptedRunRemovesItsOwnFolderAndNoOther) {
  namespace fs = std::filesystem;
  struct Interruption {
    int signal;
    bool under_nohup;
  };
  for (const auto [signal, under_nohup] :
       {Interruption{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}}) {
    for (const bool named : {false, true}) {
      SCOPED_TRACE(std::to_string(signal) + (under_nohup ? " under nohup" : "") +
                   (named ? " --frames" : " its own folder"));
      testsupport::ScopedTempDir temp;
      const fs::path tmp = temp.Path() / "tmp", kept = temp.Path() / "kept";
      fs::create_directories(tmp);
      int script[2];
      ASSERT_EQ(::pipe(script), 0);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_adddup2(&actions, script[0], 0);
      posix_spawn_file_actions_addclose(&actions, script[1]);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      std::vector<std::string> args = {TARVELO_BINARY_DIR "/tarvelo-script"};
      if (under_nohup) args.insert(args.begin(), "nohup");
      if (named) args.insert(args.end(), {"--frames", kept.string()});
      args.push_back("-");
      std::vector<std::string> environment = EnvironmentWith(tmp.string());
      pid_t pid = 0;
      ASSERT_EQ(::posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, Pointers(args).data(),
                               Pointers(environment).data()),
                0);
      posix_spawn_file_actions_destroy(&actions);
      ::close(script[0]);
      const std::string lines = FrameSavingScript();
      ASSERT_EQ(::write(script[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
      const fs::path folder = named ? kept : fs::path();
      EXPECT_TRUE(Appears([&] { return (named ? kept : OnlyEntry(tmp)) / "GRAPTH2.bmp"; }));
      ::kill(pid, signal);
      if (under_nohup) {
        // The run goes on, and ends when its script does.
        EXPECT_TRUE(RunsOn(pid));
        EXPECT_TRUE(testsupport::IgnoresSignal(pid, signal));
        ::close(script[1]);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      if (!under_nohup) ::close(script[1]);
      if (under_nohup) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
      }
      EXPECT_TRUE(fs::is_empty(tmp));
      if (!named) continue;
      // A frame's name shows it only once it is whole, however early the run was ended: each kept
      // frame is a bitmap as long as its header says.
      for (const char* frame : {"GRAPTH1.bmp", "GRAPTH2.bmp"}) {
        SCOPED_TRACE(frame);
        const std::string bytes = testsupport::FileBytes(kept / frame);
        ASSERT_GE(bytes.size(), 6u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        size_t length = 0;
        for (int k = 3; k >= 0; --k) length = (length << 8) | static_cast<unsigned char>(bytes[2 + k]);
        EXPECT_EQ(length, bytes.size());
      }
    }
  }
}

// --help names every command and option, and each example it gives is a line the driver takes.
TEST(TarveloScript, HelpListsEveryCommandWithExamplesTheDriverTakes) {
  int status = -1;
  const std::string help = Output(std::string(TARVELO_BINARY_DIR) + "/tarvelo-script --help 2>&1", status);
  EXPECT_EQ(status, 0) << help;
  for (const char* word :
       {"click ", "folder ", "mousedown ", "select ", "type ", "tick ", "answer ", "dump FORM",
        "dump FORM.CONTROL", "dump table ", "dump forms", "dump messages", "dump printed", "shot ",
        "printto ", "--screen ", "--timing", "--frames ", "--help"})
    EXPECT_NE(help.find("\n  " + std::string(word)), std::string::npos) << word;
  std::istringstream lines(help);
  std::string line;
  int examples = 0;
  while (std::getline(lines, line)) {
    if (line.rfind(std::string(39, ' '), 0) != 0) continue;
    ++examples;
    program::Program app;
    app.Start();
    std::istringstream script(line);
    std::ostringstream out, err;
    RunScript(app, script, out, err);
    // Lines that run into the state of this program are fine; lines the driver cannot read are not.
    for (const char* refusal : {"unknown command", "unknown answer", "too many arguments", "bad ",
                                "expected FORM", "needs a PATH", "needs FORM", "needs FILE"})
      EXPECT_EQ(err.str().find(refusal), std::string::npos) << err.str();
  }
  EXPECT_GE(examples, 12);
  const std::string usage = Output(std::string(TARVELO_BINARY_DIR) + "/tarvelo-script 2>&1", status);
  EXPECT_NE(status, 0);
  EXPECT_NE(usage.find("--help"), std::string::npos) << usage;
}

// A standard output that cannot be written ends the run at the line whose facts were lost, with status
// 1 and one line on standard error that says why: /dev/full, a file under a size limit (its signal at
// its default action, as a shell gives it, or ignored). A closed pipe (`| head -1`) ends the run by
// SIGPIPE without a word, or with status 1 when the caller ignores SIGPIPE. The line after is never
// carried out (it would be told on standard error), and the run's own folder goes either way.
TEST(TarveloScript, AnOutputItCannotWriteEndsTheRunAndSaysWhyUnlessAPipeClosed) {
  namespace fs = std::filesystem;
  struct sigaction by_default {
  }, was{};
  by_default.sa_handler = SIG_DFL;
  ::sigaction(SIGXFSZ, &by_default, &was);
  // The facts of one window, far more than any buffer holds, then a line that cannot be carried out;
  // or a few facts, which are written out before the next line runs all the same.
  const std::string lines = "dump frmAg1\nclick frmAg9.Command1\n";
  const std::string few_lines = "dump forms\nclick frmAg9.Command1\n";
  const std::string run = "$DRIVER lines.script 2>err.txt";
  struct Case {
    const char* what;
    std::string script;
    std::string shell;
    int status;
    std::string said;
  };
  const std::string cannot = "tarvelo-script: cannot write the standard output: ";
  const Case cases[] = {
      {"/dev/full", lines, run + " >/dev/full; echo $? >status.txt", 1, cannot + "No space left on device\n"},
      {"/dev/full, a few facts", few_lines, run + " >/dev/full; echo $? >status.txt", 1,
       cannot + "No space left on device\n"},
      {"a size limit", lines, "ulimit -f 100; " + run + " >out.txt; echo $? >status.txt", 1,
       cannot + "File too large\n"},
      {"a size limit, its signal ignored", lines,
       "trap '' XFSZ; ulimit -f 100; " + run + " >out.txt; echo $? >status.txt", 1,
       cannot + "File too large\n"},
      {"a closed pipe", lines, run + " | head -1 >out.txt; echo ${PIPESTATUS[0]} >status.txt", 128 + SIGPIPE,
       ""},
      {"a closed pipe, SIGPIPE ignored", lines,
       "trap '' PIPE; " + run + " | head -1 >out.txt; echo ${PIPESTATUS[0]} >status.txt", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedTempDir temp;
    fs::create_directory(temp.Path() / "tmp");
    std::ofstream(temp.Path() / "lines.script") << c.script;
    EXPECT_EQ(testsupport::ShellStatus(temp.Path(), c.shell), c.status);
    EXPECT_EQ(testsupport::FileBytes(temp.Path() / "err.txt"), c.said);
    EXPECT_TRUE(fs::is_empty(temp.Path() / "tmp"));
    // What was written before the failure is the facts' beginning.
    if (fs::exists(temp.Path() / "out.txt")) {
      EXPECT_EQ(testsupport::FileBytes(temp.Path() / "out.txt").rfind("frmAg1.", 0), 0u);
    }
  }
  ::sigaction(SIGXFSZ, &was, nullptr);
}

// However a run ends, it leaves no folder of its own behind: at the script's end, by a closed pipe or
// by any signal that ends a program, sent while it waits for the script's next line with its frames
// saved in that folder. A signal ends the run as it would have ended it (a core dump kept off the
// disk here).
TEST(TarveloScript, NoEndingLeavesTheRunsOwnFolderBehind) {
  namespace fs = std::filesystem;
  struct rlimit no_core {
  }, core_was{};
  ::getrlimit(RLIMIT_CORE, &core_was);
  no_core.rlim_max = core_was.rlim_max;
  ::setrlimit(RLIMIT_CORE, &no_core);
  constexpr int kScriptEnd = 0, kClosedPipe = -1;
  const int endings[] = {kScriptEnd, kClosedPipe, SIGINT,  SIGTERM,  SIGHUP,    SIGQUIT,
                         SIGPIPE,    SIGALRM,     SIGUSR1, SIGUSR2,  SIGVTALRM, SIGXCPU,
                         SIGPWR,     SIGPOLL,     SIGPROF, SIGRTMIN, SIGRTMAX};
  for (const int ending : endings) {
    SCOPED_TRACE(ending == kScriptEnd    ? std::string("the script's end")
                 : ending == kClosedPipe ? std::string("a closed pipe")
                                         : "signal " + std::to_string(ending));
    testsupport::ScopedTempDir temp;
    const fs::path tmp = temp.Path() / "tmp";
    fs::create_directories(tmp);
    int script[2], output[2];
    ASSERT_EQ(::pipe(script), 0);
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, script[0], 0);
    posix_spawn_file_actions_addclose(&actions, script[1]);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const testsupport::EverySignalAtItsDefault attributes;
    std::vector<std::string> args = {TARVELO_BINARY_DIR "/tarvelo-script", "-"};
    std::vector<std::string> environment = EnvironmentWith(tmp.string());
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, args[0].c_str(), &actions, attributes.Get(), Pointers(args).data(),
                            Pointers(environment).data()),
              0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(script[0]);
    ::close(output[1]);
    const std::string lines = FrameSavingScript();
    ASSERT_EQ(::write(script[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    EXPECT_TRUE(Appears([&] { return OnlyEntry(tmp) / "GRAPTH2.bmp"; }));
    if (ending == kClosedPipe) {
      // Read by nobody from now on: the run finds the pipe closed when the next line's facts go out.
      ::close(output[0]);
      const std::string more = "dump frmAg3\n";
      EXPECT_EQ(::write(script[1], more.data(), more.size()), static_cast<ssize_t>(more.size()));
    } else if (ending != kScriptEnd) {
      ::kill(pid, ending);
    }
    // The script ends only after the signal has ended the run, which would otherwise end it first; the
    // facts, a few lines, wait in the pipe.
    if (ending == kScriptEnd) ::close(script[1]);
    const int status = testsupport::StatusWithin(pid, 30);
    if (ending != kScriptEnd) ::close(script[1]);
    if (ending != kClosedPipe) ::close(output[0]);
    if (ending == kScriptEnd) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      const int signal = ending == kClosedPipe ? SIGPIPE : ending;
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
    EXPECT_TRUE(fs::is_empty(tmp));
  }
  ::setrlimit(RLIMIT_CORE, &core_was);
}

// A run whose own folder cannot be made says which folder and why, and ends with status 1.
TEST(TarveloScript, SaysWhichFolderForTheRunItCannotMakeAndWhy) {
  int status = -1;
  const std::string err = Output("echo 'dump forms' | TMPDIR=/proc " + std::string(TARVELO_BINARY_DIR) +
                                     "/tarvelo-script - 2>&1 >/dev/null",
                                 status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(err,
            "tarvelo-script: cannot make a folder for the run: /proc/tarvelo-script-XXXXXX: No such file or "
            "directory\n");
}

}  // namespace
}  // namespace driver
