/*
 * Checks the window that reads a meeting's record files, driving it the way a user would through a
 * full program::Program. The fixture shows the window and builds folders of record files in a
 * temporary directory. Picking a folder runs the folder check, which unlocks Command1. The steps
 * then run in order: Command1 reads the race card, Command7 the past runs, and Command8 the build,
 * whose second Timer1 tick hands over to analysis::frmAg3. Each step lights its lamp label red and
 * the next lamp blue. Two small file-system subclasses make a drive or a folder fail on purpose,
 * to show how the window reports and recovers.
 */
#include "intake/frm_ag2.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frm_ag3.h"
#include "card_fixture.h"
#include "intake/meeting_files.h"
#include "intake/race_card_tables.h"
#include "model/meeting.h"
#include "program/program.h"
#include "shell/app.h"
#include "shell/frm_ag0.h"
#include "tests/support/temp_dir.h"

namespace intake {
namespace {

namespace fs = std::filesystem;
using model::Text;

// Lamp and caption colours that the tests compare BackColor and ForeColor against.
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kGreen = 0x0000FF00;
constexpr ui::Color kLightYellow = 0x00C0FFFF;
constexpr ui::Color kButtonFace = 0x8000000F;

// Label1 and the folder list show paths in generic form, converted from UTF-8, so expected
// captions are built the same way.
Text PathText(const fs::path& p) {
  return model::FromUtf8(p.generic_string());
}

// The data-read window shown on its own, with folders of record files to pick from.
class DataReadWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh program for each call, so calling SetUp again inside a test starts over with a new
    // window and an empty message log.
    app_ = std::make_unique<program::Program>();
    w_ = &app_->Show<frmAg2>();
  }

  // A folder holding files of these names; "good" names get a small two-race meeting.
  fs::path Folder(const std::string& name, const std::vector<std::string>& files) {
    // Every folder lives under the one temp_ directory, which outlives any repeated SetUp, so each
    // folder in a test needs its own name.
    const fs::path folder = temp_.Path() / name;
    fs::create_directories(folder);
    for (const std::string& f : files) card_fixture::Touch(folder / f);
    return folder;
  }
  fs::path GoodFolder(const std::string& name = "good") {
    // The meeting writer adds the race and runner files, and the horse file is touched here. The
    // folder therefore holds all three names, with two races of three and two runners.
    const fs::path folder = Folder(name, {kHorseFileName});
    card_fixture::WriteMeeting(folder, {"03", "02"});
    return folder;
  }
  // Goes through the folder list as a user pick, so the window's own folder-change handling runs
  // rather than a bare path assignment.
  void Pick(const fs::path& folder) { w_->Dir1.UserPick(folder); }

  // Declared before app_, so the folders outlive the program that may still hold them open while
  // members are destroyed.
  testsupport::ScopedTempDir temp_;
  std::unique_ptr<shell::App> app_;
  frmAg2* w_ = nullptr;
};

// Captions, places and looks are the design table's; here what loading leaves, and what the
// steps rely on: every lamp white, each lamp as wide as its button, only the hint timer running.
TEST_F(DataReadWindowTest, LoadsUnderTheMainWindowWithEveryStepLocked) {
  EXPECT_EQ(w_->Width(), 13000);
  EXPECT_EQ(w_->Height(), 8225);
  EXPECT_EQ(w_->Left(), (28800 - 13000) / 2);
  // Worked: (16200 - 9475) / 2 = 3362.5, then + 1250 - 200 gives 4412.5. The 16200.0 keeps the
  // half, so Top is compared as a double.
  EXPECT_EQ(w_->Top(), (16200.0 - 9475) / 2 + 1250 - 200);
  for (const ui::Control* c : std::vector<const ui::Control*>{&w_->Command1, &w_->Command6, &w_->Command7,
                                                              &w_->Command8, &w_->File1, &w_->Combo1})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_TRUE(w_->Dir1.Enabled());
  EXPECT_TRUE(w_->Drive1.Enabled());
  for (const ui::Label* lamp :
       {&w_->Label6, &w_->Label7, &w_->Label29, &w_->Label2, &w_->Label3, &w_->Label4})
    EXPECT_EQ(lamp->BackColor(), kWhite) << lamp->Name();
  EXPECT_EQ(w_->Label6.Width(), w_->Command1.Width());
  EXPECT_EQ(w_->Label4.Width(), w_->Command8.Width());
  EXPECT_FALSE(w_->Text1.Visible());
  EXPECT_FALSE(w_->Text2.Visible());
  EXPECT_FALSE(w_->Label32.Visible());
  EXPECT_EQ(w_->Label1.Caption(), u"");
  EXPECT_EQ(w_->Text2.Text(), u"0");
  EXPECT_TRUE(w_->Timer2.Running());
  EXPECT_EQ(w_->Timer2.Interval(), 400);
  EXPECT_FALSE(w_->Timer1.Running());
  // Only the record extension is listed, so files such as notes.txt never reach the check.
  EXPECT_EQ(w_->File1.Pattern(), u"*.kd2");  // what the folder check sees of a folder
}

TEST_F(DataReadWindowTest, LaysOutTheThreeGridsWithRowsMatchingTheClickBands) {
  const ui::FlexGrid& runners = w_->MSFlexGrid2;
  EXPECT_EQ(runners.Rows(), 19);
  EXPECT_EQ(runners.Cols(), 7);
  EXPECT_EQ(runners.FixedRows(), 1);
  EXPECT_EQ(runners.FixedCols(), 3);
  // FlexGrid merge mode 3 is compared as a raw value, as the window sets it.
  EXPECT_EQ(runners.MergeCells(), 3);
  const double widths[] = {400, 400, 1625, 450, 450, 450, 750};
  const int alignments[] = {4, 4, 1, 4, 4, 4, 1};
  const Text headings[] = {u"枠", u"馬", u"      馬     名", u"性別", u"年齢", u"斤量", u"  騎 手"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(runners.ColWidth(c), widths[c]);
    EXPECT_EQ(runners.ColAlignment(c), alignments[c]);
    EXPECT_EQ(runners.TextMatrix(0, c), headings[c]);
  }
  const Text race_rows[] = {u"",           u"レ－ス 名",  u"条　    件", u"タ  －  フ",
                            u"距      離", u"頭      数", u"推定タイム", u"予想ペ－ス"};
  // Both race grids share the row headings: MSFlexGrid3 holds races 1 to 6 and MSFlexGrid4 races 7
  // to 12, one race per column from column 1.
  for (const ui::FlexGrid* races : {&w_->MSFlexGrid3, &w_->MSFlexGrid4}) {
    EXPECT_EQ(races->Rows(), 8);
    EXPECT_EQ(races->Cols(), 7);
    EXPECT_EQ(races->ColWidth(0), 1400);
    EXPECT_EQ(races->ColWidth(6), 1000);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(races->TextMatrix(r, 0), race_rows[r]);
    EXPECT_EQ(races->CellAlignmentAt(1, 3), 1);
    EXPECT_EQ(races->CellAlignmentAt(2, 3), 4);
  }
  EXPECT_EQ(w_->MSFlexGrid3.TextMatrix(0, 1), u"　１Ｒ");
  EXPECT_EQ(w_->MSFlexGrid3.TextMatrix(0, 6), u"  ６Ｒ");
  EXPECT_EQ(w_->MSFlexGrid4.TextMatrix(0, 4), u"１０Ｒ");
  EXPECT_EQ(w_->MSFlexGrid3.CellFontSizeAt(1, 2), 7);
  EXPECT_EQ(w_->MSFlexGrid4.CellFontSizeAt(1, 2), 8);
  EXPECT_EQ(w_->MSFlexGrid4.CellFontSizeAt(2, 2), 10);
  for (const ui::FlexGrid* g : {&w_->MSFlexGrid2, &w_->MSFlexGrid3, &w_->MSFlexGrid4}) {
    // Every row, heading rows included, is 230 high; click handling elsewhere relies on that fixed
    // band height.
    for (int r = 0; r < g->Rows(); ++r) EXPECT_EQ(g->RowHeight(r), 230) << g->Name() << " row " << r;
  }
}

TEST_F(DataReadWindowTest, KeepsTheFiveRunSheetBelowTheVisibleArea) {
  const ui::FlexGrid& sheet = w_->MSFlexGrid1;
  // The sheet is kept but placed at or past the window's bottom edge, so it is filled without
  // being seen.
  EXPECT_GE(sheet.Top(), w_->Height());
  EXPECT_EQ(sheet.Rows(), 20);
  EXPECT_EQ(sheet.Cols(), 6);
  EXPECT_EQ(sheet.FixedRows(), 2);
  EXPECT_EQ(sheet.FixedCols(), 1);
  EXPECT_EQ(sheet.TextMatrix(1, 1), u"５走前");
  EXPECT_EQ(sheet.TextMatrix(1, 5), u"前　走");
  EXPECT_EQ(sheet.TextMatrix(2, 0), u"競馬場名");
  EXPECT_EQ(sheet.TextMatrix(19, 0), u"不　　利");
  EXPECT_EQ(sheet.TextMatrix(0, 0), u"");
  EXPECT_EQ(sheet.TextMatrix(1, 0), u"");
}

TEST_F(DataReadWindowTest, HintBlinksUntilAFolderIsChosenAndThenKeepsItsState) {
  // Each tick flips Label37 and bumps the count in Text2: starting visible and at 0, three ticks
  // leave it hidden and at 3.
  w_->Timer2.Tick();
  EXPECT_FALSE(w_->Label37.Visible());
  w_->Timer2.Tick();
  EXPECT_TRUE(w_->Label37.Visible());
  w_->Timer2.Tick();
  EXPECT_FALSE(w_->Label37.Visible());
  EXPECT_EQ(w_->Text2.Text(), u"3");
  // Even a folder that fails the check stops the blinking, because the hint is about choosing a
  // folder, not about passing.
  Pick(Folder("two", {kRaceFileName, kRunnerFileName}));
  EXPECT_FALSE(w_->Timer2.Running());
  // Tick reports whether the timer ran, so false here shows a stopped timer does nothing.
  EXPECT_FALSE(w_->Timer2.Tick());
  EXPECT_FALSE(w_->Label37.Visible());
}

TEST_F(DataReadWindowTest, FolderCheckWantsTheThreeExactNames) {
  struct Case {
    std::string folder;
    std::vector<std::string> files;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"exact", {"kol_den1.kd2", "kol_den2.kd2", "kol_uma.kd2"}, true},
      {"among_others", {"a.kd2", "kol_den1.kd2", "kol_den2.kd2", "kol_uma.kd2", "notes.txt", "z.kd2"}, true},
      {"capitals", {"KOL_DEN1.KD2", "kol_den2.kd2", "kol_uma.kd2"}, false},
      {"two", {"kol_den1.kd2", "kol_den2.kd2"}, false},
      {"near_names", {"kol_den1.kd2.kd2", "kol_den2.kd2", "kol_uma.kd2", "kol_den1.txt"}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Restarts the program for each case, so Command1, the lamps and the lists carry nothing over
    // from the previous case.
    SetUp();
    const fs::path folder = Folder(c.folder, c.files);
    Pick(folder);
    EXPECT_EQ(w_->Label1.Caption(), PathText(folder));
    EXPECT_EQ(w_->File1.Path(), folder);
    // A passing folder locks the drive and folder lists, so the folder cannot change under the
    // read. A failing folder leaves them open for another pick.
    EXPECT_EQ(w_->Command1.Enabled(), c.passes);
    EXPECT_EQ(w_->Label6.BackColor(), c.passes ? kBlue : kWhite);
    EXPECT_EQ(w_->Drive1.Enabled(), !c.passes);
    EXPECT_EQ(w_->Dir1.Enabled(), !c.passes);
    EXPECT_FALSE(w_->Timer2.Running());
    // Neither passing nor failing shows a message box; the lamp and Command1 are the only
    // feedback.
    EXPECT_TRUE(app_->Messages().empty());
  }
}

// The menu opens this window once only, so closing it by its title bar would strand the user.
TEST_F(DataReadWindowTest, StaysOpenWhenClosedByItsTitleBar) {
  // The window refuses a title-bar close, so UserClose leaves it loaded and visible with the hint
  // timer still running.
  EXPECT_FALSE(w_->UserClosable());
  w_->UserClose();
  EXPECT_TRUE(w_->Loaded());
  EXPECT_TRUE(w_->Visible());
  EXPECT_TRUE(w_->Timer2.Running());
}

TEST_F(DataReadWindowTest, CancelReopensTheListsAndAFolderWithoutTheFilesCannotBeRead) {
  const fs::path good = GoodFolder();
  Pick(good);
  ASSERT_TRUE(w_->Command1.Enabled());
  // Clicking Option14 offers cancel through Command6 and clears the option again, so it acts like
  // a button.
  w_->Option14.UserClick();
  EXPECT_TRUE(w_->Command6.Enabled());
  EXPECT_FALSE(w_->Option14.Value());
  // Cancel locks itself and reopens the drive, folder and file lists that the passing pick had
  // locked.
  w_->Command6.UserClick();
  EXPECT_FALSE(w_->Command6.Enabled());
  EXPECT_TRUE(w_->Drive1.Enabled());
  EXPECT_TRUE(w_->Dir1.Enabled());
  EXPECT_TRUE(w_->File1.Enabled());

  const fs::path two = Folder("two", {kRaceFileName, kRunnerFileName});
  Pick(two);
  EXPECT_EQ(w_->Label1.Caption(), PathText(two));
  // After a cancel, Command1 stays enabled and its lamp blue even for a folder the check would
  // refuse. The read step itself must therefore refuse a folder without the horse file.
  EXPECT_TRUE(w_->Command1.Enabled());
  EXPECT_EQ(w_->Label6.BackColor(), kBlue);
  // The folder shown lacks the horse file: the click does nothing at all.
  w_->Command1.UserClick();
  EXPECT_TRUE(w_->Command1.Enabled());
  EXPECT_FALSE(w_->Command7.Enabled());
  EXPECT_EQ(w_->Label2.BackColor(), kWhite);
  const RaceCardTables& card = app_->meeting.Group<RaceCardTables>();
  // Course code of race 1 still empty shows that no part of the read ran, and the main window was
  // not loaded by it either.
  EXPECT_EQ(card.RaceCourseCode(1), u"");
  EXPECT_FALSE(app_->IsLoaded<shell::frmAg0>());
  // The refused click also writes nothing into the folder.
  EXPECT_FALSE(fs::exists(two / kHorseFileName));

  // Back to the folder with the files: the read runs.
  Pick(good);
  w_->Command1.UserClick();
  // The good fixture's race 1 carries course code 05, so its appearance shows the read ran this
  // time.
  EXPECT_EQ(card.RaceCourseCode(1), u"05");
}

TEST_F(DataReadWindowTest, RaceCardReadFillsTheTablesAndTheMeetingLineAndOpensTheNextStep) {
  Pick(GoodFolder());
  w_->Command1.UserClick();
  const RaceCardTables& card = app_->meeting.Group<RaceCardTables>();
  EXPECT_EQ(card.RaceCourseName(1), u"中山");
  EXPECT_EQ(card.HorseCode(1, 3), u"0000003");
  EXPECT_EQ(card.HorseCode(2, 1), u"0000004");
  const shell::frmAg0& main_window = app_->Form<shell::frmAg0>();
  // The meeting line returned by the read is put on the main window's Label2 in red. Worked:
  // meeting 01, course 05, day 06, date 20010106 give this caption.
  EXPECT_EQ(main_window.Label2.Caption(), u"１回 中山 ６日   H13.01.06");
  EXPECT_EQ(main_window.Label2.ForeColor(), kRed);

  EXPECT_TRUE(w_->Command7.Enabled());
  EXPECT_EQ(w_->Label2.BackColor(), kRed);
  EXPECT_EQ(w_->Label7.BackColor(), kBlue);
  // After the card read, only Command7 is open; Option14 is locked too, so cancel can no longer be
  // offered.
  for (const ui::Control* c : std::vector<const ui::Control*>{&w_->Command1, &w_->Command6, &w_->Dir1,
                                                              &w_->Drive1, &w_->Option14, &w_->Command8})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  // Each step resets the pointer to 0 when it finishes, including the waiting cursor it may have
  // set.
  EXPECT_EQ(app_->screen.MousePointer(), 0);
  // The cancel path is closed for good.
  w_->Option14.UserClick();
  EXPECT_FALSE(w_->Command6.Enabled());
}

TEST_F(DataReadWindowTest, PastRunsFillTheRaceGridsAndTheBuildHandsOverOnTheSecondTick) {
  Pick(GoodFolder());
  w_->Command1.UserClick();
  w_->Command7.UserClick();
  EXPECT_FALSE(w_->Command7.Enabled());
  EXPECT_TRUE(w_->Command8.Enabled());
  EXPECT_EQ(w_->Label3.BackColor(), kRed);
  EXPECT_EQ(w_->Label29.BackColor(), kBlue);
  // Label32 appears once the past runs are read.
  EXPECT_TRUE(w_->Label32.Visible());
  EXPECT_EQ(app_->screen.MousePointer(), 0);
  const auto race2 = RaceGridTexts(app_->meeting, 2);
  // RaceGridTexts gives seven texts for race 2, placed in column 2 of rows 1 to 7.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(w_->MSFlexGrid3.TextMatrix(r, 2), race2[static_cast<size_t>(r - 1)]);
  // Row 5 is the fifth text, the runner count, and the good fixture gives race 2 the count 02.
  EXPECT_EQ(w_->MSFlexGrid3.TextMatrix(5, 2), u"02");
  // Races without a record still get their column.
  EXPECT_EQ(w_->MSFlexGrid4.TextMatrix(1, 6), u"       ***");

  w_->Command8.UserClick();
  EXPECT_FALSE(w_->Command8.Enabled());
  EXPECT_EQ(w_->Label4.BackColor(), kRed);
  EXPECT_EQ(app_->screen.MousePointer(), 0);
  EXPECT_EQ(w_->Timer1.Interval(), 400);
  // The first Timer1 tick keeps this window loaded; only the second unloads it and shows
  // analysis::frmAg3.
  EXPECT_TRUE(w_->Timer1.Tick());
  EXPECT_TRUE(app_->IsLoaded<frmAg2>());
  EXPECT_FALSE(app_->IsLoaded<analysis::frmAg3>());
  EXPECT_TRUE(w_->Timer1.Tick());
  EXPECT_FALSE(app_->IsLoaded<frmAg2>());
  const analysis::frmAg3* analysis_window = app_->FindLoaded<analysis::frmAg3>();
  ASSERT_NE(analysis_window, nullptr);
  EXPECT_TRUE(analysis_window->Visible());
  // The analysis window is shown with no owner and takes the same size and place as this one.
  EXPECT_EQ(analysis_window->Owner(), nullptr);
  EXPECT_EQ(analysis_window->Left(), (28800 - 13000) / 2);
  EXPECT_EQ(analysis_window->Top(), (16200.0 - 9475) / 2 + 1250 - 200);
  EXPECT_EQ(analysis_window->Width(), 13000);
  EXPECT_EQ(analysis_window->Height(), 8225);
}

// A second drive that cannot be read, beside the real file system.
class UnreadableDriveFiles : public ui::RealFileSystem {
 public:
  // Drive index 1 in Drive1 is the unreadable one.
  std::vector<Text> Drives() override { return {u"/", u"/nodrive"}; }
  std::vector<fs::path> Folders(const fs::path& folder) override {
    // Listing anything on that drive throws, which the window must turn into a message rather than
    // let escape.
    if (folder.native().starts_with("/nodrive")) throw ui::PathError("The drive is not ready.");
    return ui::RealFileSystem::Folders(folder);
  }
};

TEST(DataReadWindowDrive, AnUnreadableDriveAsksRetryOrCancelAndCancelRestoresTheList) {
  program::Program app;
  app.SetFileSystem(std::make_unique<UnreadableDriveFiles>());
  frmAg2& w = app.Show<frmAg2>();
  const fs::path start = w.Dir1.Path();
  w.Label1.SetCaption(u"shown before");
  // Answers are taken in order by the program's message boxes: the first asks to retry, the second
  // cancels.
  app.ScriptedAnswers()->Queue(ui::kRetry);
  app.ScriptedAnswers()->Queue(ui::kCancel);
  w.Drive1.UserSelect(1);
  // Two records: the first failure, then the same failure after the retry. Cancel puts back the
  // previous drive without asking again.
  ASSERT_EQ(app.Messages().size(), 2u);  // the retry asked again; the restore asked nothing
  for (const ui::MessageRecord& m : app.Messages()) {
    EXPECT_EQ(m.text, u"The drive is not ready.");
    // The style is compared as the raw value the window passes, the same for both boxes.
    EXPECT_EQ(m.style, 69);
    EXPECT_EQ(m.title, u"");
  }
  EXPECT_EQ(w.Drive1.Drive(), u"/");
  EXPECT_EQ(w.Dir1.Path(), start);
  // Restoring the drive clears the caption, whatever it showed before.
  EXPECT_EQ(w.Label1.Caption(), u"");
  EXPECT_TRUE(w.Timer2.Running());  // no folder was chosen
}

// A folder whose subfolders can be listed but whose files cannot, beside a start folder that
// holds the three files.
class UnlistableFiles : public ui::RealFileSystem {
 public:
  explicit UnlistableFiles(fs::path start) : start_(std::move(start)) {}
  // The window opens in start, so the file list begins with start's three record files.
  fs::path CurrentFolder() override { return start_; }
  std::vector<fs::path> Files(const fs::path& folder) override {
    // Only folders whose path ends in "locked" fail, and only when their files are listed; their
    // subfolders can still be listed.
    if (folder.native().ends_with("locked")) throw ui::PathError("Permission denied.");
    return ui::RealFileSystem::Files(folder);
  }

 private:
  fs::path start_;
};

TEST(DataReadWindowFolderCheck, AFolderWhoseFilesCannotBeListedDoesNotPassOnThePreviousFolder) {
  testsupport::ScopedTempDir temp;
  const fs::path start = temp.Path() / "start";
  const fs::path locked = temp.Path() / "locked";
  fs::create_directories(start);
  fs::create_directories(locked);
  for (const char* name : {kRaceFileName, kRunnerFileName, kHorseFileName}) card_fixture::Touch(start / name);
  program::Program app;
  app.SetFileSystem(std::make_unique<UnlistableFiles>(start));
  frmAg2& w = app.Show<frmAg2>();
  ASSERT_EQ(w.File1.ListCount(), 3);  // the start folder's files are listed

  // The check must judge the new folder's files, not the list still left from start.
  w.Dir1.UserPick(locked);
  EXPECT_EQ(w.Label1.Caption(), PathText(locked));
  // The pick counts as choosing a folder, so the hint stops even though the check fails.
  EXPECT_FALSE(w.Timer2.Running());
  EXPECT_FALSE(w.Command1.Enabled());
  EXPECT_EQ(w.Label6.BackColor(), kWhite);
  EXPECT_TRUE(w.Dir1.Enabled());
  EXPECT_TRUE(w.Drive1.Enabled());
}

// A meeting folder named in CP932 (日本), as a Windows archive unpacked here leaves it: the user
// sees U+FFFD in its name, picks it in the folder list, and both reads find its files.
TEST_F(DataReadWindowTest, AFolderWhoseNameIsNotUtf8OpensThroughTheFolderListAndReads) {
  const fs::path parent = temp_.Path() / "archive";
  const fs::path meeting = parent / "\x93\xfa\x96\x7b";
  fs::create_directories(meeting);
  card_fixture::WriteMeeting(meeting, {"03", "02"});
  card_fixture::Touch(meeting / kHorseFileName);
  // Picking the parent lets the folder list show the one subfolder by the name the user would see.
  Pick(parent);
  ASSERT_EQ(w_->Dir1.ListCount(), 1);
  const Text shown = PathText(parent) + u"/\uFFFD\uFFFD\uFFFD{";
  EXPECT_EQ(w_->Dir1.List(0), shown);
  // Picks by the list's stored path, not by the displayed text, so the real bytes of the name
  // reach both reads.
  w_->Dir1.UserPick(w_->Dir1.ListPath(0));
  EXPECT_EQ(w_->Label1.Caption(), shown);
  ASSERT_TRUE(w_->Command1.Enabled());
  w_->Command1.UserClick();
  EXPECT_EQ(app_->Form<shell::frmAg0>().Label2.Caption(), u"１回 中山 ６日   H13.01.06");
  // Race 2's second runner is record 5 of the fixture, after race 1's three.
  EXPECT_EQ(app_->meeting.Group<RaceCardTables>().HorseCode(2, 2), u"0000005");
  w_->Command7.UserClick();
  EXPECT_TRUE(w_->Command8.Enabled());
}

TEST(RaceGridTexts, AreTheRaceCardTextsInRowOrder) {
  model::Meeting m;
  RaceCardTables& c = m.Group<RaceCardTables>();
  c.RaceName(12) = u"NAME";
  c.RaceClassLabel(12) = u"CLASS";
  c.RaceSurfaceLabel(12) = u"SURF";
  c.RaceDistanceLabel(12) = u"1600m";
  c.RunnerCount(12) = u"16";
  c.RaceEstTimeLabel(12) = u"1.34.5";
  c.RacePaceLabel(12) = u"PACE";
  EXPECT_EQ(RaceGridTexts(m, 12),
            (std::array<Text, 7>{u"NAME", u"CLASS", u"SURF", u"1600m", u"16", u"1.34.5", u"PACE"}));
  // A race with nothing set gives seven empty texts.
  EXPECT_EQ(RaceGridTexts(m, 11), (std::array<Text, 7>{}));
}

}  // namespace
}  // namespace intake
