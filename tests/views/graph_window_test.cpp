// The graph window: its empty frames, kept as bitmap files and restored by every press on the
// analysis window's runner grid, and a runner's plot on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysed_race.h"
#include "analysis/frm_ag3.h"
#include "basic/basic_analysis_tables.h"
#include "basic/past_run_view_tables.h"
#include "intake/past_run_tables.h"
#include "intake/race_card_tables.h"
#include "program/program.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "ui/bitmap_file.h"
#include "ui/file_lists.h"
#include "ui/palette.h"
#include "views/frm_ag14.h"
#include "views/frm_ag8.h"
#include "views/graph_frame_files.h"
#include "views/runner_graph.h"
#include "views/stage_handlers.h"

namespace views {
namespace {

using model::Text;
namespace fs = std::filesystem;

// One operation in a line: "text 5600,860 ▲ #0000FF" (colours as &HBBGGRR), "line 1200,1600
// 6600,1600 #00FF00 w1 solid", "box ...".
std::string Describe(const ui::DrawOp& op) {
  // Rounds to the nearest whole twip with llround before printing, so a computed 859.6 prints as
  // "860" and a tiny float error cannot change the text.
  auto number = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  char colour[16];
  // Prints the colour value as it is stored, six upper-case hex digits with no reordering of its
  // bytes, so 0x0000FF prints "#0000FF".
  std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(op.color));
  std::string at = number(op.x1) + "," + number(op.y1);
  // Text operations carry only a start point, their text and a colour, so their line has no second
  // point, width or style.
  if (op.kind == ui::DrawOpKind::kText) return "text " + at + " " + model::ToUtf8(op.text) + " " + colour;
  return std::string(ui::DrawOpKindName(op.kind)) + " " + at + " " + number(op.x2) + "," + number(op.y2) +
         " " + colour + " w" + std::to_string(op.width) + " " + ui::DrawStyleName(op.style);
}

// Keeps the drawing's order, so a test can compare a whole picture as a list of lines and a
// failure shows the line that differs.
std::vector<std::string> Describe(const std::vector<ui::DrawOp>& ops) {
  std::vector<std::string> out;
  for (const ui::DrawOp& op : ops) out.push_back(Describe(op));
  return out;
}

using testsupport::ScopedEnv;

// Press points: the middle of a runner's name cell, and of a value cell.
constexpr double kNameX = 800;
// Rows are 230 twips high and 115 is half of that, so this gives a row's middle: RowY(3) = 805.
// Runner r sits on row r + 1, below two heading rows.
double RowY(int row) {
  return row * 230 + 115;
}

// Cells are {row, column}, and each pair of cases sits on either side of an edge: y 459.9 is row 1
// and 460 is row 2, x 1574.9 is column 0 and 1575 is column 1.
TEST(RunnerGridBands, CellUnderThePointer) {
  struct Case {
    double x, y;
    std::optional<GridCell> cell;
  };
  // NaN in either coordinate must give no cell rather than being turned into some row or column.
  const double nan = std::nan("");
  // There are 20 rows (0 to 19), so y 4600 = 20 × 230 is outside the grid; x must be above 0 and
  // below 8675; any y above the grid counts as row 0.
  const Case cases[] = {
      {1, 460, GridCell{2, 0}},     {1574.9, 459.9, GridCell{1, 0}}, {1575, 460, GridCell{2, 1}},
      {2124, 0, GridCell{0, 1}},    {2125, 0, GridCell{0, 2}},       {2425, 229, GridCell{0, 3}},
      {2474, 230, GridCell{1, 3}},  {3025, 800, GridCell{3, 5}},     {3374, 800, GridCell{3, 6}},
      {5949, 800, GridCell{3, 13}}, {6849, 800, GridCell{3, 16}},    {7399, 800, GridCell{3, 18}},
      {8124, 800, GridCell{3, 20}}, {8125, 800, GridCell{3, 21}},    {8674, 4599, GridCell{19, 21}},
      {100, -1, GridCell{0, 0}},    {3500, -5000, GridCell{0, 7}},  // above the grid is row 0
      {0, 800, std::nullopt},       {-3, 800, std::nullopt},         {8675, 800, std::nullopt},
      {9000, 800, std::nullopt},    {100, 4600, std::nullopt},       {100, 9999, std::nullopt},
      {nan, 800, std::nullopt},     {100, nan, std::nullopt},
  };
  for (const Case& c : cases) {
    // Puts the coordinates on a failure, since the case table has no names.
    EXPECT_EQ(RunnerGridCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

// Race 3 with runner 2 set up run by run; runner 4 holds a race card but was never analysed.
class GraphWindow : public ::testing::Test {
 protected:
  // The race that every table below is filled for and that Confirm marks as analysed.
  static constexpr int kRace = 3;

  GraphWindow() {
    // Points the program folder at the temporary folder, so frame files written by the FrameFiles
    // tests land there and are removed with it.
    app_.SetProgramFolder(folder_.Path());
    auto& card = app_.meeting.Group<intake::RaceCardTables>();
    // 1 minute 12.5 seconds, the 72.5 s estimate that RaceLineY compares against the standard
    // times below.
    card.RaceEstTimeLabel(kRace) = u"1.12.5";
    card.RaceSurfaceCode(kRace) = u"1";
    // Twelve letters, of which the caption shows the first ten.
    card.HorseName(kRace, 2) = u"ABCDEFGHIJKL";
    card.SexLabel(kRace, 2) = u"牝";
    card.AgeLabel(kRace, 2) = u"4才";
    // Runner 4 gets only a name here; the loop below gives it dates, margins and positions but no
    // evaluations.
    card.HorseName(kRace, 4) = u"Debut";
    auto& runs = app_.meeting.Group<intake::PastRunTables>();
    // Padded with spaces, which the caption keeps within its cut width instead of trimming.
    runs.SireName(kRace, 2) = u"SIRE" + Text(30, u' ');
    // Thirteen letters, cut to "DAMNAMELON" in the caption.
    runs.DamName(kRace, 2) = u"DAMNAMELONGER";
    auto& basic = app_.meeting.Group<basic::BasicAnalysisTables>();
    // The turf and dirt standard times; the race surface chooses which one RaceLineY subtracts.
    basic.TodayTurfStdTime() = u"70.5";
    basic.TodayDirtStdTime() = u"99";
    auto& days = app_.meeting.Group<basic::PastRunViewTables>().RunDaysAgo;
    struct Run {
      const char16_t *days, *turf, *dirt, *margin, *position;
    };
    const Run run[] = {
        {u"30", u" -12", u"---", u"0.5", u"03"},  // turf, in every frame
        {u"180", u"---", u" 70", u"3.0", u"20"},  // dirt, on every limit
        {u"181", u" 5", u"---", u"0.1", u"01"},   // too far back
        {u"", u" 10", u"---", u"0.1", u"01"},     // no date
        {u"90", u"", u" 71", u"3.1", u"なし"},    // dirt, beyond the value and margin limits
    };
    // Past runs are numbered from 1, so run b takes run[b - 1].
    for (int b = 1; b <= 5; ++b) {
      const Run& r = run[b - 1];
      days[b](kRace, 2) = r.days;
      basic.RunTurfEval[b](2) = r.turf;
      basic.RunDirtEval[b](2) = r.dirt;
      runs.RunMarginText[b](kRace, 2) = r.margin;
      runs.RunPositionText[b](kRace, 2) = r.position;
      // Runner 4's runs are dated within range, so only the missing evaluations keep them off the
      // graph.
      days[b](kRace, 4) = u"30";  // dated, but neither evaluation was written
      runs.RunMarginText[b](kRace, 4) = u"0.2";
      runs.RunPositionText[b](kRace, 4) = u"02";
    }
  }

  // Without this, a press on a name only restores the empty frames and plots nothing, as
  // NamePressBeforeAnyRaceIsConfirmedOnlyRestoresTheFrames shows.
  void Confirm() { analysis::SetAnalysedRace(app_.meeting, kRace); }
  // A button-1 press with no shift keys on the analysis window's runner grid.
  void Press(double x, double y) { Grid().UserMouseDown(1, 0, x, y); }
  ui::FlexGrid& Grid() { return window_.MSFlexGrid2; }
  // Loads the graph window on first use, which draws its frames; LoadsWithBothEmptyFrames depends
  // on this without any press.
  frmAg14& Graph() { return app_.Form<frmAg14>(); }

  // Members are built in declaration order, so the folder exists before app_ is given it, and app_
  // is built before window_ is shown from it; the folder is also removed only after the program is
  // gone.
  testsupport::ScopedTempDir folder_;
  program::Program app_;
  analysis::frmAg3& window_ = app_.Show<analysis::frmAg3>();
};

TEST_F(GraphWindow, LoadsWithBothEmptyFrames) {
  frmAg14& g = Graph();
  EXPECT_EQ(g.Caption(), u"  <  グラフ表示  >");
  EXPECT_EQ(g.Width(), 7275);
  EXPECT_EQ(g.Height(), 6615);
  // Centred on the screen as a 13000 by 9475 layout would be, then shifted by fixed offsets within
  // it.
  EXPECT_EQ(g.Left(), (app_.screen.Width() - 13000) / 2 + 5650);
  EXPECT_EQ(g.Top(), (app_.screen.Height() - 9475) / 2 + 1250 - 200 + 1475);
  for (ui::PictureBox* p : {&g.Picture1, &g.Picture2}) {
    EXPECT_EQ(p->BackColor(), ui::Rgb(255, 224, 192));
    EXPECT_TRUE(p->AutoRedraw());
    // Frames are drawn dotted; the plot later sets the style to solid.
    EXPECT_EQ(p->DrawStyle(), ui::kDrawDot);
    EXPECT_EQ(p->DrawWidth(), 1);
  }
  EXPECT_EQ(g.Picture1.Left(), 50);
  EXPECT_EQ(g.Picture1.Top(), 150);
  EXPECT_EQ(g.Picture2.Top(), 3250);
  EXPECT_EQ(g.Picture2.Height(), 2900);

  const std::vector<std::string> p1 = Describe(g.Picture1.Drawing().Ops());
  // One box, the solid ± 0 line, 7 solid verticals, 11 dotted horizontals, 12 dotted verticals and
  // 14 labels: 46 operations, the count that later tests check as the background.
  ASSERT_EQ(p1.size(), 1u + 1 + 7 + 11 + 12 + 14);
  EXPECT_EQ(p1[0], "box 900,200 6900,2600 #000000 w2 solid");
  EXPECT_EQ(p1[1], "line 900,1200 6900,1200 #000000 w1 solid");
  EXPECT_EQ(p1[2], "line 1200,200 1200,2600 #000000 w1 solid");
  // The solid verticals run from 1200 to 6600 every 900 twips, taking indices 2 to 8.
  EXPECT_EQ(p1[8], "line 6600,200 6600,2600 #000000 w1 solid");
  EXPECT_EQ(p1[9], "line 1200,1400 6600,1400 #000000 w1 dotted");
  EXPECT_EQ(p1[15], "line 1200,1200 6600,1200 #000000 w1 dotted");  // over the solid ± 0 line
  EXPECT_EQ(p1[19], "line 1200,400 6600,400 #000000 w1 dotted");
  // The dotted verticals fill the 300-twip steps that the solid ones skip: 19 steps from 1200 to
  // 6600 less 7 solid ones leaves 12, at indices 20 to 31.
  EXPECT_EQ(p1[20], "line 1500,200 1500,2600 #000000 w1 dotted");
  EXPECT_EQ(p1[31], "line 6300,200 6300,2600 #000000 w1 dotted");
  const std::vector<std::string> p1_texts(p1.begin() + 32, p1.end());
  // Texts are black: nothing set the picture's colour before the frames were drawn.
  EXPECT_EQ(p1_texts,
            (std::vector<std::string>{
                "text 450,100 - 50 #000000", "text 450,1100 ± 0 #000000", "text 450,2100 + 50 #000000",
                "text 450,2500 + 70 #000000", "text 1100,2700 180 #000000", "text 2000,2700 150 #000000",
                "text 2900,2700 120 #000000", "text 3800,2700  90 #000000", "text 4700,2700  60 #000000",
                "text 5600,2700  30 #000000", "text 6500,2700   0 #000000", "text 150,500 評 #000000",
                "text 150,1100 価 #000000", "text 150,1750 値 #000000"}));

  const std::vector<std::string> p2 = Describe(g.Picture2.Drawing().Ops());
  // Two frames in one picture: the margin frame of 1 + 7 + 5 + 12 + 6 = 31 operations, then the
  // position frame of 1 + 7 + 3 + 12 + 5 = 28, 59 in all.
  ASSERT_EQ(p2.size(), (1u + 7 + 5 + 12 + 6) + (1 + 7 + 3 + 12 + 5));
  EXPECT_EQ(p2[0], "box 900,100 6900,1300 #000000 w2 solid");
  EXPECT_EQ(p2[1], "line 1200,100 1200,1300 #000000 w1 solid");
  EXPECT_EQ(p2[8], "line 1200,300 6600,300 #000000 w1 dotted");
  EXPECT_EQ(p2[13], "line 1500,100 1500,1300 #000000 w1 dotted");
  EXPECT_EQ(p2[25], "text 450,50   0 #000000");
  EXPECT_EQ(p2[30], "text 150,800 差 #000000");
  // The second frame starts at index 31, right after the first frame's 31 operations.
  EXPECT_EQ(p2[31], "box 900,1500 6900,2700 #000000 w2 solid");
  EXPECT_EQ(p2[32], "line 1200,1500 1200,2700 #000000 w1 solid");
  EXPECT_EQ(p2[39], "line 1200,1800 6600,1800 #000000 w1 dotted");
  EXPECT_EQ(p2[42], "line 1500,1500 1500,2700 #000000 w1 dotted");
  // 31 + 1 + 7 + 3 + 12 = 54, where the position frame's labels begin.
  const std::vector<std::string> p2_texts(p2.begin() + 54, p2.end());
  EXPECT_EQ(p2_texts, (std::vector<std::string>{"text 450,1450    1 #000000", "text 450,2000   10 #000000",
                                                "text 450,2600   20 #000000", "text 150,1800 順 #000000",
                                                "text 150,2200 位 #000000"}));
}

TEST_F(GraphWindow, PlotsTheRunnerOnTheRestoredFrames) {
  Confirm();
  // Row 3 is runner 2, the runner with past runs.
  Press(kNameX, RowY(3));
  frmAg14& g = Graph();
  // A press fills the graph window but does not show it.
  EXPECT_FALSE(g.Visible());
  // The name and the dam are cut to ten characters; sex and age follow the name.
  EXPECT_EQ(g.Caption(), u" < グラフ表示 >  ABCDEFGHIJ  牝  4才  ( 父\u3000SIRE       )  ( 母 DAMNAMELON )");
  // The frames are the background now; the drawing is the plot alone.
  EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
  EXPECT_EQ(g.Picture2.BackgroundOps().size(), 59u);
  // 72.5 s estimated against 70.5 s: 20 tenths, the lines at 20 and 30.
  EXPECT_EQ(Describe(g.Picture1.Drawing().Ops()),
            (std::vector<std::string>{"text 5600,860 ▲ #0000FF", "text 1100,2500 ▲ #FF0000",
                                      "line 1200,1600 6600,1600 #00FF00 w1 solid",
                                      "line 1200,1800 6600,1800 #00FF00 w1 solid"}));
  // Runs 1 and 2 each get a margin mark and a position mark; run 5, 90 days back at x 3800, gives
  // one mark; runs 3 and 4 give none.
  EXPECT_EQ(Describe(g.Picture2.Drawing().Ops()),
            (std::vector<std::string>{"text 5600,200 ▲ #0000FF", "text 1100,1200 ▲ #FF0000",
                                      "text 5600,1580 ▲ #0000FF", "text 1100,2600 ▲ #FF0000",
                                      "text 3800,1400 ▲ #FF0000"}));
  EXPECT_EQ(g.Picture1.DrawStyle(), ui::kDrawSolid);

  // Every press starts from the empty frames: the same runner again gives the same plot.
  const std::vector<ui::DrawOp> first = g.Picture2.Drawing().Ops();
  Press(kNameX, RowY(3));
  EXPECT_EQ(g.Picture2.Drawing().Ops(), first);
  EXPECT_EQ(g.Picture1.Drawing().Ops().size(), 4u);
}

TEST_F(GraphWindow, RunnerNeverAnalysedGetsOnlyCaptionAndRaceLines) {
  Confirm();
  // Row 5 is runner 4, which was never analysed.
  Press(kNameX, RowY(5));
  frmAg14& g = Graph();
  EXPECT_TRUE(g.Caption().starts_with(u" < グラフ表示 >  Debut  "));
  EXPECT_EQ(Describe(g.Picture1.Drawing().Ops()),
            (std::vector<std::string>{"line 1200,1600 6600,1600 #00FF00 w1 solid",
                                      "line 1200,1800 6600,1800 #00FF00 w1 solid"}));
  // Empty even though runner 4 has margins and positions, because no evaluation was written for
  // it.
  EXPECT_TRUE(g.Picture2.Drawing().Ops().empty());
}

TEST_F(GraphWindow, RaceLinesFollowTheRaceSurface) {
  Confirm();
  auto& card = app_.meeting.Group<intake::RaceCardTables>();
  struct Case {
    const char16_t* surface;
    double y;
  };
  // 72.5 s against turf 70.5, dirt 99, or nothing.
  const Case cases[] = {{u"1", 1600}, {u"0", -4100}, {u"2", 15700}, {u"", 15700}};
  for (const Case& c : cases) {
    card.RaceSurfaceCode(kRace) = c.surface;
    EXPECT_DOUBLE_EQ(RaceLineY(app_.meeting, kRace), c.y) << model::ToUtf8(c.surface);
  }
  card.RaceEstTimeLabel(kRace) = u"";
  card.RaceSurfaceCode(kRace) = u"1";
  // An empty estimate counts as 0 s, so with turf the line is −70.5 × 200 + 1200.
  EXPECT_DOUBLE_EQ(RaceLineY(app_.meeting, kRace), -70.5 * 200 + 1200);
}

TEST_F(GraphWindow, OtherPressesWipeThePlotAndKeepTheCaption) {
  Confirm();
  Press(kNameX, RowY(3));
  const Text caption = Graph().Caption();
  // The other window's grid header, which none of these presses may refill.
  const Text filled = app_.Form<frmAg8>().MSFlexGrid1.TextMatrix(0, 1);
  struct Case {
    double x, y;
    bool paints;
  };
  const Case cases[] = {
      {kNameX, RowY(0), false}, {kNameX, RowY(1), false}, {kNameX, -50, false},   // the name heads
      {8700, RowY(3), false},   {0, RowY(3), false},      {kNameX, 4600, false},  // in no cell
      {3500, RowY(3), true},                                                      // a value cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Every case starts from runner 2's plot, so the wipe is seen each time.
    Press(kNameX, RowY(3));
    Grid().SetCol(7);
    Grid().SetRow(3);
    // Whitens cell (3, 7) so that only a press that paints turns it pink.
    Grid().SetCellBackColor(ui::palette::kWhite);
    Press(c.x, c.y);
    frmAg14& g = Graph();
    EXPECT_TRUE(g.Picture1.Drawing().Ops().empty());
    EXPECT_TRUE(g.Picture2.Drawing().Ops().empty());
    EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
    EXPECT_EQ(g.Caption(), caption);
    EXPECT_EQ(app_.Form<frmAg8>().MSFlexGrid1.TextMatrix(0, 1), filled);
    // Only the value cell under x 3500, column 7, is painted; the name heads and presses outside
    // the grid leave it white.
    EXPECT_EQ(Grid().CellBackColorAt(3, 7), c.paints ? ui::palette::kPink : ui::palette::kWhite);
  }
}

TEST_F(GraphWindow, NamePressBeforeAnyRaceIsConfirmedOnlyRestoresTheFrames) {
  Press(kNameX, RowY(3));
  ASSERT_TRUE(app_.IsLoaded<frmAg14>());
  frmAg14& g = Graph();
  EXPECT_FALSE(g.Visible());
  EXPECT_EQ(g.Caption(), u"  <  グラフ表示  >");
  EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
  EXPECT_TRUE(g.Picture1.Drawing().Ops().empty());
  EXPECT_TRUE(g.Picture2.Drawing().Ops().empty());
  // A press before any race is confirmed leaves the other window unloaded.
  EXPECT_FALSE(app_.IsLoaded<frmAg8>());
  // Palette painting works all the same.
  Press(3500, RowY(3));
  EXPECT_EQ(Grid().CellBackColorAt(3, 7), ui::palette::kPink);
}

// The files themselves: the headless program's bitmap store, as the script driver uses it.
class FrameFiles : public GraphWindow {
 protected:
  // Replaces the program's picture store with one that writes real bitmap files.
  FrameFiles() { app_.SetPictureStore(std::make_unique<ui::BitmapFilePictureStore>()); }
  fs::path data_home_ = folder_.Path() / "data";
  // Declared after data_home_ so the path exists when the variable is set; the data folder lies
  // inside the temporary folder.
  ScopedEnv xdg_{"XDG_DATA_HOME", data_home_.string()};
};

// Decodes the file's whole bytes, empty when it cannot be opened; tests use the result's presence
// to check that a file holds a bitmap.
std::optional<ui::Raster> ReadBitmap(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ui::DecodeBitmap(bytes);
}

TEST_F(FrameFiles, AreWrittenToTheProgramFolderAndReadBack) {
  frmAg14& g = Graph();
  const std::vector<ui::DrawOp> frame1 = g.Picture1.Drawing().Ops();
  for (const char* name : {"GRAPTH1.bmp", "GRAPTH2.bmp"}) {
    const std::optional<ui::Raster> bitmap = ReadBitmap(folder_.Path() / name);
    ASSERT_TRUE(bitmap) << name;
    // 15 twips to a pixel: 7100 / 15 = 473 pixels wide.
    EXPECT_EQ(bitmap->width, 7100 / 15);
    EXPECT_EQ(bitmap->pixels[0], ui::Rgb(255, 224, 192));
  }
  EXPECT_EQ(ReadBitmap(folder_.Path() / "GRAPTH2.bmp")->height, 2900 / 15);
  // The box's top left corner, 900 and 200 twips in.
  EXPECT_EQ(ReadBitmap(folder_.Path() / "GRAPTH1.bmp")->pixels[(200 / 15) * (7100 / 15) + 60],
            ui::colors::kBlack);
  // A writable program folder keeps the data folder from being made at all.
  EXPECT_FALSE(fs::exists(data_home_));

  g.RestoreFrames();
  EXPECT_EQ(g.Picture1.PicturePath(), ui::DisplayPath(folder_.Path() / "GRAPTH1.bmp"));
  // A file unchanged since it was written restores as the very operations that were drawn, not as
  // pixels.
  EXPECT_EQ(g.Picture1.BackgroundOps(), frame1);
  EXPECT_TRUE(g.Picture1.Drawing().Ops().empty());

  // A file changed since it was written is read as the bitmap it now holds.
  ui::Raster other{2, 1, {ui::palette::kRed, ui::palette::kBlue}};
  std::ofstream(folder_.Path() / "GRAPTH1.bmp", std::ios::binary | std::ios::trunc)
      << ui::EncodeBitmap(other);
  g.RestoreFrames();
  EXPECT_EQ(g.Picture1.BackgroundRaster(), other);
  // A changed file restores as a raster, with no operations behind it.
  EXPECT_TRUE(g.Picture1.BackgroundOps().empty());

  // A file that is gone, or no bitmap, leaves the frame drawn at load.
  fs::remove(folder_.Path() / "GRAPTH1.bmp");
  std::ofstream(folder_.Path() / "GRAPTH2.bmp", std::ios::trunc) << "not a bitmap";
  g.RestoreFrames();
  // A missing file falls back to the operations drawn at load, with no raster.
  EXPECT_EQ(g.Picture1.BackgroundOps(), frame1);
  EXPECT_TRUE(g.Picture1.BackgroundRaster().Empty());
  // Picture 2's file is not a bitmap, so it too keeps its drawn frames.
  EXPECT_EQ(g.Picture2.BackgroundOps().size(), 59u);
}

TEST_F(FrameFiles, LoadingAgainWritesTheSameFiles) {
  Graph();
  std::ifstream first_in(folder_.Path() / "GRAPTH2.bmp", std::ios::binary);
  const std::string first((std::istreambuf_iterator<char>(first_in)), std::istreambuf_iterator<char>());
  app_.UnloadIfLoaded<frmAg14>();
  // Removing the file makes the second load write it again from scratch rather than keep it.
  fs::remove(folder_.Path() / "GRAPTH2.bmp");
  Graph();
  std::ifstream second_in(folder_.Path() / "GRAPTH2.bmp", std::ios::binary);
  const std::string second((std::istreambuf_iterator<char>(second_in)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(first.empty());
  // Two loads write byte-identical bitmaps, and the first must not be empty, so the check cannot
  // pass on two empty reads.
  EXPECT_EQ(first, second);
}

TEST_F(FrameFiles, AnUnwritableProgramFolderSendsThemToTheDataFolder) {
  // A folder below a plain file can be written by nobody, root included.
  std::ofstream(folder_.Path() / "plain") << "x";
  // Nothing can be created below a plain file, so this program folder is never writable.
  app_.SetProgramFolder(folder_.Path() / "plain");
  Confirm();
  Press(kNameX, RowY(3));
  frmAg14& g = Graph();
  // The frames go to "tarvelo" under XDG_DATA_HOME instead.
  EXPECT_TRUE(ReadBitmap(data_home_ / "tarvelo" / "GRAPTH1.bmp"));
  EXPECT_TRUE(ReadBitmap(data_home_ / "tarvelo" / "GRAPTH2.bmp"));
  EXPECT_EQ(g.Frame1().Path(), data_home_ / "tarvelo" / "GRAPTH1.bmp");
  EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
  // The plot still comes out: 4 operations, as with a writable program folder.
  EXPECT_EQ(g.Picture1.Drawing().Ops().size(), 4u);
}

TEST_F(FrameFiles, NoWritableFolderAtAllKeepsTheFramesInMemory) {
  std::ofstream(folder_.Path() / "plain") << "x";
  app_.SetProgramFolder(folder_.Path() / "plain");
  // The data folder is below the plain file too, so neither folder can be written.
  ScopedEnv unwritable("XDG_DATA_HOME", (folder_.Path() / "plain" / "data").string());
  Confirm();
  Press(kNameX, RowY(3));
  frmAg14& g = Graph();
  // An empty path marks a frame that is kept only in memory.
  EXPECT_TRUE(g.Frame1().Path().empty());
  EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
  EXPECT_EQ(g.Picture2.BackgroundOps().size(), 59u);
  EXPECT_EQ(g.Picture2.Drawing().Ops().size(), 5u);
}

// Frames that no folder takes whole, as on a full disk: neither folder keeps a frame cut short, and the
// frames are drawn as they were saved.
TEST_F(FrameFiles, FramesCutShortInBothFoldersLeaveNoFileAndKeepTheirDrawing) {
  Confirm();
  {
    // 4096 bytes is far below a 473 by 200 bitmap, so both folders fail partway; the limit ends
    // with the block, before the checks.
    testsupport::ScopedFileSizeLimit limit(4096);
    Press(kNameX, RowY(3));
  }
  frmAg14& g = Graph();
  EXPECT_TRUE(g.Frame1().Path().empty());
  EXPECT_TRUE(g.Frame2().Path().empty());
  // The data folder's "tarvelo" folder is made but must hold nothing.
  EXPECT_TRUE(fs::is_empty(data_home_ / "tarvelo"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "GRAPTH1.bmp"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "GRAPTH2.bmp"));
  EXPECT_EQ(g.Picture1.BackgroundOps().size(), 46u);
  EXPECT_EQ(g.Picture2.BackgroundOps().size(), 59u);
}

// Folder names are bytes, which need not be UTF-8: the frames land in exactly the folder named, the
// program's or the data folder, and never in the folder that reading the name as text would give,
// whose own files stay as they were; only what the picture shows is text.
TEST_F(FrameFiles, AFolderWhoseNameIsNotUtf8TakesTheFramesAsItIs) {
  // A name that is not UTF-8; as_text is the name a lossy reading of it as text would give, made
  // beforehand with a user's file in it that must stay untouched.
  const fs::path named = folder_.Path() / "nb\xff\xfe";
  const fs::path as_text = folder_.Path() / "nb\xEF\xBF\xBD\xEF\xBF\xBD";
  fs::create_directories(as_text);
  std::ofstream(as_text / "GRAPTH1.bmp") << "the user's file";
  std::ofstream(folder_.Path() / "plain") << "x";
  struct Case {
    const char* what;
    fs::path program_folder;
    fs::path data_home;
    fs::path kept_in;
  };
  const Case cases[] = {
      {"the program's folder", named, data_home_, named},
      {"the data folder", folder_.Path() / "plain", named / "data", named / "data" / "tarvelo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made again on each pass, since the pass ends by removing it.
    fs::create_directories(named);
    app_.SetProgramFolder(c.program_folder);
    ScopedEnv xdg("XDG_DATA_HOME", c.data_home.string());
    // Unloading makes Graph() load the window again and write its frames into the folders this
    // case sets.
    app_.UnloadIfLoaded<frmAg14>();
    frmAg14& g = Graph();
    const std::vector<ui::DrawOp> frame1 = g.Picture1.Drawing().Ops();
    EXPECT_EQ(g.Frame1().Path(), c.kept_in / "GRAPTH1.bmp");
    EXPECT_TRUE(ReadBitmap(c.kept_in / "GRAPTH1.bmp"));
    EXPECT_TRUE(ReadBitmap(c.kept_in / "GRAPTH2.bmp"));
    g.RestoreFrames();
    EXPECT_EQ(g.Picture1.PicturePath(), ui::DisplayPath(c.kept_in / "GRAPTH1.bmp"));
    // The frames come back as drawn operations, which shows the file written is the one read back.
    EXPECT_EQ(g.Picture1.BackgroundOps(), frame1);  // the drawing saved, its file read back
    EXPECT_EQ(testsupport::FileBytes(as_text / "GRAPTH1.bmp"), "the user's file");
    // Nothing beyond the user's one file was added to the lossy-named folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(as_text), fs::directory_iterator()), 1);
    fs::remove_all(named);
  }
}

// The data folder as the environment names it, byte for byte.
TEST(FramePaths, UserDataFolder) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/share");
    // An absolute XDG_DATA_HOME is used as given, with "tarvelo" appended.
    EXPECT_EQ(UserDataFolder(), std::optional<fs::path>("/srv/share/tarvelo"));
  }
  for (const char* home : {"/home/someone", "/home/h\xff\xfe\x93\xfa"}) {
    ScopedEnv home_env("HOME", home);
    // An empty or relative XDG_DATA_HOME is passed over for HOME/.local/share, and a HOME that is
    // not UTF-8 is kept byte for byte.
    for (const char* xdg_value : {"", "relative/share"}) {
      ScopedEnv xdg("XDG_DATA_HOME", xdg_value);
      EXPECT_EQ(UserDataFolder(), std::optional<fs::path>(fs::path(home) / ".local/share/tarvelo"))
          << xdg_value;
    }
  }
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/\x8e\x9e");
  EXPECT_EQ(UserDataFolder(), std::optional<fs::path>("/srv/\x8e\x9e/tarvelo"));
  ScopedEnv no_home("HOME", "");
  ScopedEnv no_xdg("XDG_DATA_HOME", "");
  // With neither variable set there is no data folder at all.
  EXPECT_EQ(UserDataFolder(), std::nullopt);
}

}  // namespace
}  // namespace views
