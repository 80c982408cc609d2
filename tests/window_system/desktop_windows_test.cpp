// The desktop's windows under a real window manager (openbox, icewm with its taskbar, or twm, on Xvfb),
// as a user meets them: the analysis window's companions stay in front of it and go with it when it is
// minimised, closing a window by its title bar does what the window means by it, Return presses the
// focused button, the focus shows, every window that fits lies wholly on a small screen and is brought
// onto a screen that shrinks, the main window's title bar stays in sight, and a window stands where it was
// placed or dragged.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/frm_ag3.h"
#include "desktop/form_window.h"
#include "desktop/frontend.h"
#include "desktop/painting.h"
#include "desktop/window_frame.h"
#include "desktop/window_placement.h"
#include "intake/frm_ag2.h"
#include "program/program.h"
#include "shell/frm_ag0.h"
#include "tests/support/case_names.h"
#include "tests/support/sample_road.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/window_system/x_server.h"

namespace window_system {
namespace {

using std::chrono::milliseconds;

// Long enough for the window manager and Qt to finish what an action set going (an activation that
// waited for the window to be mapped, a raise).
constexpr milliseconds kSettling(500);

// The companion windows the analysis window owns.
const char* const kCompanions[] = {"frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"};

// Race 1 of the sample meeting analysed up to the colouring, which brings the switches into view.
const char kAnalysedRace[] =
    "click frmAg3.Command16\n"
    "click frmAg3.Command16\n"
    "click frmAg3.Command17\n"
    "click frmAg3.Command18\n"
    "select frmAg3.Combo1 0\n"
    "click frmAg3.Command20\n"
    "click frmAg3.Command5\n"
    "click frmAg3.Command3\n"
    "click frmAg3.Command4\n"
    "click frmAg3.Command9\n";

// Every switch ticked and every launcher pressed: all seven companions open.
const char kEveryCompanion[] =
    "click frmAg3.Check4\n"
    "click frmAg3.Check5\n"
    "click frmAg3.Check7\n"
    "click frmAg3.Command6\n"
    "click frmAg3.Command7\n"
    "click frmAg3.Command8\n"
    "click frmAg3.Command13\n";

// The program's windows on the display, driven by script lines as the user's clicks would.
class OnTheDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!DisplayReady(why, Screen(), Manager()))
      GTEST_FAIL() << "no X display for the window-system tests: " << why;
    // The program takes the screen's size, as the desktop program does.
    app_.screen.SetSizePixels(Screen().width(), Screen().height());
    frontend_.emplace(app_, false);
    app_.Start();
    frontend_->Sync();
  }
  void TearDown() override { frontend_.reset(); }
  virtual QSize Screen() const { return kLargeScreen; }
  virtual WindowManager Manager() const { return WindowManager::kOpenbox; }

  void Do(const std::string& lines) {
    ASSERT_EQ(testsupport::RunLines(app_, lines), "");
    frontend_->Sync();
  }

  desktop::FormWindow* WindowOf(const char* name) {
    ui::Form* form = app_.FindLoaded(name);
    return form != nullptr ? frontend_->WindowOf(*form) : nullptr;
  }
  std::string IdOf(const char* name) {
    desktop::FormWindow* window = WindowOf(name);
    return window != nullptr ? WindowIdOf(window) : std::string();
  }
  // Waits until the named windows are mapped by the window manager.
  bool Mapped(std::initializer_list<const char*> names) {
    return WaitUntil([&] {
      for (const char* name : names)
        if (WindowOf(name) == nullptr || !Viewable(IdOf(name))) return false;
      return true;
    });
  }

  void OpenEveryCompanion() {
    ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
    Do(kAnalysedRace);
    Do(kEveryCompanion);
    ASSERT_TRUE(
        Mapped({"frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
    Settled("frmAg12");
  }

  // Waits until the window shown last is the active one: each window asks for the focus when it is
  // mapped, and an action taken before the last has done so would be undone by it. A window with no
  // control for the keys (the graph window) leaves them with the one that had them (active). twm, which
  // names no active window, is given the time alone.
  void Settled(const char* shown_last, const char* active = nullptr) {
    if (Manager() != WindowManager::kTwm) {
      EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == IdOf(active != nullptr ? active : shown_last); }));
    }
    Settle(kSettling);
  }

  // A click of the first button there, its press and its release sent apart as a slow hand sends them: a
  // window manager that held the server from the press on (as twm's move from a title bar does) would hold
  // the release behind its grab for ever, and the tool's limit fails the test.
  static void ClickAt(QPoint where) {
    RunTool("xdotool mousemove " + std::to_string(where.x()) + " " + std::to_string(where.y()) +
            " mousedown 1");
    RunTool("xdotool mouseup 1");
  }

  // A point of the window that no other window covers, in screen pixels.
  std::optional<QPoint> UncoveredPointOf(QWidget* widget, const std::vector<QPoint>& candidates) {
    for (QPoint local : candidates) {
      const QPoint global = widget->mapToGlobal(local);
      bool covered = false;
      for (const char* name : kCompanions)
        if (desktop::FormWindow* w = WindowOf(name); w != nullptr && w->frameGeometry().contains(global))
          covered = true;
      if (!covered) return global;
    }
    return std::nullopt;
  }

  // Waits for the window manager to restack, then checks that the order holds.
  void ExpectAbove(const std::vector<const char*>& companions, const std::string& owner, const char* after) {
    WaitUntil([&] {
      for (const char* name : companions)
        if (!Above(IdOf(name), owner)) return false;
      return true;
    });
    Settle(kSettling);
    for (const char* name : companions) EXPECT_TRUE(Above(IdOf(name), owner)) << name << " after " << after;
  }
  void ExpectEveryCompanionAbove(const std::string& owner, const char* after) {
    ExpectAbove({std::begin(kCompanions), std::end(kCompanions)}, owner, after);
  }

  program::Program app_;
  std::optional<desktop::Frontend> frontend_;
};

TEST_F(OnTheDisplay, TheCompanionsAreTransientForTheAnalysisWindowAndStayInFrontOfIt) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  const std::string owner = IdOf("frmAg3");
  for (const char* name : kCompanions) {
    SCOPED_TRACE(name);
    EXPECT_EQ(TransientFor(IdOf(name)), owner);
    const std::string type = WindowType(IdOf(name));
    EXPECT_TRUE(type.find("_NET_WM_WINDOW_TYPE_UTILITY") != std::string::npos ||
                type.find("_NET_WM_WINDOW_TYPE_DIALOG") != std::string::npos)
        << type;
  }
  // Each keeps the place the program gives it: its client area inside the platform's border and caption.
  for (const char* name : kCompanions) {
    const ui::Form& form = *app_.FindLoaded(name);
    const desktop::NonClient frame = desktop::NonClientOf(form);
    const QPoint placed(desktop::TwipsToPixels(form.Left()) + frame.border,
                        desktop::TwipsToPixels(form.Top()) + frame.border + frame.caption);
    EXPECT_EQ(ClientOrigin(IdOf(name)), placed) << name;
  }
  // The windows nobody owns stay ordinary windows.
  for (const char* name : {"frmAg0", "frmAg3"}) {
    EXPECT_EQ(TransientFor(IdOf(name)), "") << name;
    EXPECT_NE(WindowType(IdOf(name)).find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos) << name;
  }

  // The main window activated, then the analysis window, as a task list would.
  const std::string main = IdOf("frmAg0");
  RunTool("xdotool windowactivate " + main);
  ASSERT_TRUE(WaitUntil([&] { return Above(main, owner); }));
  RunTool("xdotool windowactivate " + owner);
  ASSERT_TRUE(WaitUntil([&] { return Above(owner, main); }));
  ExpectEveryCompanionAbove(owner, "its activation");
}

// An owned window asks for no taskbar button of its own, also when it is shown again after being
// hidden; the main and analysis windows keep theirs.
TEST_F(OnTheDisplay, OnlyTheMainAndAnalysisWindowsAskForATaskbarButton) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  Do("click frmAg3.Check5\n");
  EXPECT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(Mapped({"frmAg14"}));
  // The keys stay with the window shown before it.
  Settled("frmAg14", "frmAg12");
  for (const char* name : kCompanions)
    EXPECT_NE(WindowState(IdOf(name)).find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << name;
  for (const char* name : {"frmAg0", "frmAg3"})
    EXPECT_EQ(WindowState(IdOf(name)).find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << name;
}

// The graph window opens over the runner grid's values; a click on a runner's name draws that runner's
// graph and raises the analysis window, and the graph must stay in view.
TEST_F(OnTheDisplay, AClickOnTheAnalysisWindowLeavesItsCompanionsInFront) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  // The navigator, the evaluation and the training windows would lie over the runners' names.
  Do("click frmAg3.Check5\nclick frmAg3.Command6\nclick frmAg3.Command7\nclick frmAg3.Command8\n");
  const std::vector<const char*> open = {"frmAg14", "frmAg10", "frmAg8", "frmAg9"};
  ASSERT_TRUE(Mapped({"frmAg3", "frmAg14", "frmAg10", "frmAg8", "frmAg9"}));
  Settled("frmAg9");
  const std::string owner = IdOf("frmAg3"), main = IdOf("frmAg0");
  desktop::FormWindow* window = WindowOf("frmAg3");
  analysis::frmAg3& w = *app_.FindLoaded<analysis::frmAg3>();
  std::vector<QPoint> names;
  for (int row = 1; row <= 8; ++row) names.emplace_back(40, (575 + (row - 1) * 230) / 15);
  std::optional<QPoint> name = UncoveredPointOf(window->WidgetOf(w.MSFlexGrid2), names);
  ASSERT_TRUE(name) << "every runner's name lies under a companion window";
  std::vector<QPoint> title_bar;
  for (int x = 20; x < window->width(); x += 40) title_bar.emplace_back(x, -8);
  std::optional<QPoint> title = UncoveredPointOf(window, title_bar);
  ASSERT_TRUE(title) << "the analysis window's title bar lies under its companions";

  const struct {
    const char* what;
    QPoint where;
  } clicks[] = {{"a click on a runner's name", *name}, {"a click on the title bar", *title}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.what);
    RunTool("xdotool windowactivate " + main);
    ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == main; }));
    const uint64_t graph_drawn = app_.FindLoaded("frmAg14")->LastChange();
    ClickAt(click.where);
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == owner; }));
    ExpectAbove(open, owner, click.what);
    if (&click == &clicks[0]) {
      EXPECT_NE(app_.FindLoaded("frmAg14")->LastChange(), graph_drawn) << "no graph was drawn";
    }
  }
}

TEST_F(OnTheDisplay, MinimisingTheAnalysisWindowTakesItsCompanionsWithIt) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  const std::string owner = IdOf("frmAg3");
  RunTool("xdotool windowminimize " + owner);
  EXPECT_TRUE(WaitUntil([&] {
    for (const char* name : kCompanions)
      if (Viewable(IdOf(name))) return false;
    return !Viewable(owner);
  })) << "a companion stayed on the screen";
  EXPECT_TRUE(Viewable(IdOf("frmAg0")));

  RunTool("xdotool windowactivate " + owner);
  EXPECT_TRUE(Mapped({"frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
  ExpectEveryCompanionAbove(owner, "restoring");
}

TEST_F(OnTheDisplay, ClosingASwitchedWindowByItsTitleBarUnticksItsSwitch) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  analysis::frmAg3& w = *app_.FindLoaded<analysis::frmAg3>();
  ui::Form* graph = app_.FindLoaded("frmAg14");
  ASSERT_EQ(w.Check5.Value(), ui::kChecked);
  RunTool("wmctrl -i -c " + IdOf("frmAg14"));
  EXPECT_TRUE(WaitUntil([&] { return !graph->Visible(); }));
  EXPECT_EQ(w.Check5.Value(), ui::kUnchecked);
  EXPECT_EQ(w.Check5.Caption(), u"グラフOFF");
  EXPECT_EQ(app_.FindLoaded("frmAg14"), graph) << "the graph window keeps its content";
  EXPECT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));

  // One click on the switch shows it again.
  Do("click frmAg3.Check5\n");
  EXPECT_TRUE(Mapped({"frmAg14"}));
  EXPECT_EQ(w.Check5.Caption(), u"グラフO N");
}

// A launched window closed by its title bar goes, and its launcher is enabled again: one click opens
// the window afresh.
TEST_F(OnTheDisplay, ClosingALaunchedWindowByItsTitleBarEnablesItsLauncherAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  analysis::frmAg3& w = *app_.FindLoaded<analysis::frmAg3>();
  ASSERT_FALSE(w.Command13.Enabled()) << "調教 was pressed last";
  RunTool("wmctrl -i -c " + IdOf("frmAg12"));
  EXPECT_TRUE(WaitUntil([&] { return app_.FindLoaded("frmAg12") == nullptr; }));
  EXPECT_TRUE(w.Command13.Enabled());

  Do("click frmAg3.Command13\n");
  EXPECT_TRUE(Mapped({"frmAg12"}));
  EXPECT_FALSE(w.Command13.Enabled());
}

TEST_F(OnTheDisplay, TheDataReadWindowStaysOpenWhenClosedByItsTitleBar) {
  Do("click frmAg1.Command1\n");
  ASSERT_TRUE(Mapped({"frmAg2"}));
  const std::string reading = IdOf("frmAg2");
  EXPECT_EQ(MotifFunctions(reading) & kMotifClose, 0u) << "the window asks for a close button";
  RunTool("wmctrl -i -c " + reading);
  Settle(kSettling);
  ASSERT_NE(app_.FindLoaded("frmAg2"), nullptr);
  EXPECT_TRUE(app_.FindLoaded("frmAg2")->Visible());
  EXPECT_TRUE(Viewable(reading));
}

// What the windows ask of the window manager: no maximising, as none can be resized, and a close only
// where closing does something (openbox keeps its close button all the same; others honour the hint).
TEST_F(OnTheDisplay, TheWindowsAskForNoMaximiseAndForACloseOnlyWhereItDoesSomething) {
  ASSERT_NO_FATAL_FAILURE(OpenEveryCompanion());
  for (const char* name :
       {"frmAg0", "frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}) {
    SCOPED_TRACE(name);
    const unsigned functions = MotifFunctions(IdOf(name));
    EXPECT_EQ(functions & kMotifMaximise, 0u);
    EXPECT_EQ((functions & kMotifClose) != 0, std::string(name) != "frmAg3");
    EXPECT_EQ(AllowedActions(IdOf(name)).find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos);
  }
}

// The main window activated as the user would (a task list, Alt+Tab, its title bar) holds the focus
// itself: no single key ends the program. Tab reaches "ＥＮＤ", and Ctrl+X ends the program at once.
TEST_F(OnTheDisplay, NoSingleKeyOnTheActivatedMainWindowEndsTheProgram) {
  ASSERT_TRUE(Mapped({"frmAg0", "frmAg1"}));
  Settled("frmAg1");
  desktop::FormWindow* main = WindowOf("frmAg0");
  RunTool("xdotool windowactivate " + IdOf("frmAg0"));
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == main; }));
  Settle(kSettling);
  EXPECT_EQ(QApplication::focusWidget(), main);
  for (const char* key : {"Return", "space", "KP_Enter"}) {
    RunTool(std::string("xdotool key ") + key);
    Settle(kSettling);
    ASSERT_TRUE(app_.Running()) << key << " ended the program";
  }
  const ui::Control& end = *app_.FindLoaded("frmAg0")->FindControl("Command5");
  RunTool("xdotool key Tab");
  EXPECT_TRUE(WaitUntil([&] { return main->WidgetOf(end)->hasFocus(); }));
  RunTool("xdotool key ctrl+x");
  EXPECT_TRUE(WaitUntil([&] { return !app_.Running(); }));
}

// After the recommendation the main window, activated as the user would, hands the focus to the print
// box, which has no caption: the screen shows the mark round the box on every side, the box itself
// unchanged, until Tab moves the focus on.
TEST_F(OnTheDisplay, TheActivatedMainWindowShowsTheFocusRoundThePrintBox) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  Do("click frmAg3.Command10\nclick frmAg3.Command11\n");
  ASSERT_TRUE(Mapped({"frmAg0", "frmAg3"}));
  Settled("frmAg3");
  desktop::FormWindow* main = WindowOf("frmAg0");
  QWidget* box = main->WidgetOf(*app_.FindLoaded("frmAg0")->FindControl("Check1"));
  RunTool("xdotool windowactivate " + IdOf("frmAg0"));
  ASSERT_TRUE(WaitUntil([&] { return box->hasFocus(); }));
  Settle(kSettling);
  // The tick box and a pixel round it, as the screen shows them.
  const QRect round(box->mapToGlobal(QPoint(-1, (box->height() - 13) / 2 - 1)), QSize(15, 15));
  auto shown = [&] {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, round.x(), round.y(), round.width(), round.height())
        .toImage();
  };
  const QImage focused = shown();
  RunTool("xdotool key Tab");
  ASSERT_TRUE(WaitUntil([&] { return !box->hasFocus(); }));
  Settle(kSettling);
  const QImage unfocused = shown();
  ASSERT_EQ(focused.size(), round.size());
  ASSERT_EQ(unfocused.size(), round.size());
  auto changed = [&](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(changed(QRect(1, 1, 13, 13)), 0) << "the mark lies on the box";
  EXPECT_GE(changed(QRect(0, 0, 15, 1)), 5) << "above the box";
  EXPECT_GE(changed(QRect(0, 14, 15, 1)), 5) << "below the box";
  EXPECT_GE(changed(QRect(0, 0, 1, 15)), 5) << "left of the box";
  EXPECT_GE(changed(QRect(14, 0, 1, 15)), 5) << "right of the box";
}

// Each analysis step that disables itself leaves the focus on the next step that can take it, so that
// Return alone runs them one after another.
TEST_F(OnTheDisplay, ReturnRunsTheAnalysisStepsOneAfterAnother) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do("click frmAg3.Command16\nclick frmAg3.Command18\nselect frmAg3.Combo1 0\n");
  ASSERT_TRUE(Mapped({"frmAg3"}));
  Settled("frmAg3");
  analysis::frmAg3& w = *app_.FindLoaded<analysis::frmAg3>();
  desktop::FormWindow* window = WindowOf("frmAg3");
  // The focus put on "基本解析", as Tab from "取消" puts it.
  window->WidgetOf(w.Command20)->setFocus(Qt::TabFocusReason);
  const struct {
    ui::CommandButton* step;
    int tabs;  // from where the step before left the focus
    ui::Control* next;
  } steps[] = {{&w.Command20, 0, &w.Command5},
               {&w.Command5, 0, &w.Command6},
               {&w.Command9, 4, &w.Command10},
               {&w.Command10, 0, &w.Command11},
               {&w.Command11, 0, &w.Option1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step->Name());
    for (int i = 0; i < s.tabs; ++i) RunTool("xdotool key Tab");
    ASSERT_TRUE(WaitUntil([&] { return window->WidgetOf(*s.step)->hasFocus(); }));
    RunTool("xdotool key Return");
    EXPECT_TRUE(WaitUntil([&] { return !s.step->Enabled(); }));
    EXPECT_TRUE(WaitUntil([&] { return window->WidgetOf(*s.next)->hasFocus(); }));
  }
}

class ReturnOnAButton : public OnTheDisplay, public ::testing::WithParamInterface<const char*> {};

// At start "Ｓｔａｒｔ" has the focus, so the key starts the data-read window.
TEST_P(ReturnOnAButton, PressesTheFocusedButton) {
  const std::string opening = IdOf("frmAg1");
  ASSERT_TRUE(Mapped({"frmAg1"}));
  RunTool("xdotool windowactivate " + opening);
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == WindowOf("frmAg1"); }));
  ui::Control* start = app_.FindLoaded("frmAg1")->FindControl("Command1");
  ASSERT_TRUE(WaitUntil([&] { return WindowOf("frmAg1")->WidgetOf(*start)->hasFocus(); }));
  RunTool(std::string("xdotool key ") + GetParam());
  EXPECT_TRUE(WaitUntil([&] { return app_.FindLoaded("frmAg2") != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReturnOnAButton, ::testing::Values("Return", "KP_Enter"));

class ReturnOnTheFolderList : public OnTheDisplay, public ::testing::WithParamInterface<const char*> {};

// The data-read window gives its folder list the focus; Down moves to the first subfolder of the folder
// the program was started from, and the key opens it, so that the folder check finds the meeting.
TEST_P(ReturnOnTheFolderList, OpensTheHighlightedFolder) {
  testsupport::ScopedTempDir temp;
  const std::filesystem::path meeting = testsupport::CopySampleMeeting(temp.Path());
  testsupport::ScopedCurrentPath started_in(temp.Path());
  Do("click frmAg1.Command1\n");
  ASSERT_TRUE(Mapped({"frmAg2"}));
  RunTool("xdotool windowactivate " + IdOf("frmAg2"));
  auto& reading = *app_.FindLoaded<intake::frmAg2>();
  ASSERT_TRUE(WaitUntil([&] { return WindowOf("frmAg2")->WidgetOf(reading.Dir1)->hasFocus(); }));
  RunTool("xdotool key Down");
  Settle();
  EXPECT_FALSE(reading.Command1.Enabled()) << "the arrow key alone opened a folder";
  RunTool(std::string("xdotool key ") + GetParam());
  EXPECT_TRUE(WaitUntil([&] { return reading.Command1.Enabled(); }));
  EXPECT_EQ(reading.Dir1.Path(), meeting);
  EXPECT_EQ(reading.Label1.Caption(), ui::DisplayPath(meeting));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReturnOnTheFolderList, ::testing::Values("Return", "KP_Enter"));

// Every screen size on which a window may be moved (1024 x 600, 800 x 600) or must stand as given
// (1024 x 768), under each window manager.
const Desktop kDesktops[] = {
    {{1024, 600}, WindowManager::kOpenbox}, {{800, 600}, WindowManager::kOpenbox},
    {{1024, 768}, WindowManager::kOpenbox}, {{1024, 600}, WindowManager::kIcewm},
    {{800, 600}, WindowManager::kIcewm},    {{1024, 768}, WindowManager::kIcewm},
    {{1024, 600}, WindowManager::kTwm},     {{800, 600}, WindowManager::kTwm},
    {{1024, 768}, WindowManager::kTwm},
};

class OnADesktop : public OnTheDisplay {
 protected:
  virtual Desktop Given() const = 0;
  QSize Screen() const override { return Given().screen; }
  WindowManager Manager() const override { return Given().manager; }

  // The window's frame, as the window manager draws it, lies on the screen's free area (the screen less
  // the panels). Where the place the program gives it (the client area inside the platform's border and
  // caption) puts that frame on the area, the window stands there; else it is moved just enough, its
  // frame's edge on the area's: wholly onto the area where the frame fits, its left edge and title bar
  // onto it where the frame is wider, resp. taller.
  void ExpectOnTheScreen(const char* name) {
    SCOPED_TRACE(name);
    const ui::Form& form = *app_.FindLoaded(name);
    const desktop::NonClient nc = desktop::NonClientOf(form);
    const QSize size = WindowOf(name)->size();
    const QPoint given(desktop::TwipsToPixels(form.Left()) + nc.border,
                       desktop::TwipsToPixels(form.Top()) + nc.border + nc.caption);
    const QMargins drawn = DrawnFrame(IdOf(name));
    const QRect area = FreeArea();
    ASSERT_FALSE(area.isEmpty());
    const QRect given_frame = QRect(given, size).marginsAdded(drawn);
    const QPoint client = ClientOrigin(IdOf(name));
    const QRect framed = QRect(client, size).marginsAdded(drawn);
    const bool fits_across = given_frame.width() <= area.width(),
               fits_down = given_frame.height() <= area.height();
    EXPECT_GE(framed.left(), area.left());
    EXPECT_GE(framed.top(), area.top());
    EXPECT_LE(client.y(), area.bottom() + 1);
    if (fits_across) {
      EXPECT_LE(framed.right(), area.right());
    }
    if (fits_down) {
      EXPECT_LE(framed.bottom(), area.bottom());
    }
    if (Screen().width() >= 1024 && Screen().height() >= 768) {
      EXPECT_EQ(client, given) << "moved on a screen of 1024 x 768 or more";
    }

    if (given_frame.left() >= area.left() && given_frame.right() <= area.right()) {
      EXPECT_EQ(client.x(), given.x());
    } else if (given_frame.left() < area.left() || !fits_across) {
      EXPECT_EQ(framed.left(), area.left());
    } else {
      EXPECT_EQ(framed.right(), area.right());
    }
    const bool title_bar_on = given_frame.top() >= area.top() && given.y() <= area.bottom() + 1;
    if (given_frame.top() >= area.top() && given_frame.bottom() <= area.bottom()) {
      EXPECT_EQ(client.y(), given.y());
    } else if (given_frame.top() < area.top()) {
      EXPECT_EQ(framed.top(), area.top());
    } else if (fits_down) {
      EXPECT_EQ(framed.bottom(), area.bottom());
    } else if (title_bar_on) {
      EXPECT_EQ(client.y(), given.y());
    } else {
      EXPECT_EQ(client.y(), area.bottom() + 1);
    }
  }
};

class OnAScreenOfItsSize : public OnADesktop, public ::testing::WithParamInterface<Desktop> {
 protected:
  Desktop Given() const override { return GetParam(); }
};

// On a small screen the places the program gives would put title bars above the top (1024 x 600),
// bottom rows under icewm's taskbar (1024 x 600), and left edges and close buttons off the sides
// (800 x 600); from 1024 x 768 on every place stays as given.
TEST_P(OnAScreenOfItsSize, EveryWindowThatFitsIsWhollyOnTheScreen) {
  ASSERT_TRUE(Mapped({"frmAg0", "frmAg1"}));
  // twm draws its frame only round a window shown, which is then kept on the screen again in it.
  Settle(kSettling);
  ExpectOnTheScreen("frmAg0");
  ExpectOnTheScreen("frmAg1");
  Do("click frmAg1.Command1\n");
  ASSERT_TRUE(Mapped({"frmAg2"}));
  ExpectOnTheScreen("frmAg2");
  Do("folder " TARVELO_SOURCE_DIR
     "/sample\n"
     "click frmAg2.Command1\n"
     "click frmAg2.Command7\n"
     "click frmAg2.Command8\n"
     "tick frmAg2.Timer1 2\n");
  Do(kAnalysedRace);
  Do(kEveryCompanion);
  ASSERT_TRUE(Mapped({"frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
  Settled("frmAg12");
  ExpectOnTheScreen("frmAg3");
  for (const char* name : kCompanions) ExpectOnTheScreen(name);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnAScreenOfItsSize, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return NameOf(info.param); });

// Before a window is shown under a window manager that says nothing of the frame it will get (twm), it is
// placed with the widest frame the window manager has drawn round the program's windows, or with the
// platform's before it has drawn any. A frame another window manager drew before this one took the
// screen is not one of them: after a window framed by icewm (sides of 5 pixels), the first window under
// twm is placed with the platform's frame (sides of 1 here), its bottom edge at the screen's.
TEST(AnotherWindowManager, IsNotTakenToDrawTheFramesOfTheOneBefore) {
  const QSize screen(1024, 600), size(300, 200);
  const desktop::NonClient nc{1, 18, 0};
  std::string why;
  ASSERT_TRUE(DisplayReady(why, screen, WindowManager::kIcewm)) << why;
  {
    QWidget window;
    window.setFixedSize(size);
    desktop::WindowPlacement placement(window, [nc] { return nc; });
    placement.Place(QRect(QPoint(100, 100), size), nc);
    placement.TakeThePlaceGivenWhileHidden();
    window.show();
    ASSERT_TRUE(WaitUntil(
        [&] { return Viewable(WindowIdOf(&window)) && window.frameGeometry() != window.geometry(); }));
    placement.NoteTheWindowManagersFrame();
    ASSERT_GT(window.frameGeometry().bottom() - window.geometry().bottom(), nc.border);
  }
  ASSERT_TRUE(DisplayReady(why, screen, WindowManager::kTwm)) << why;
  QWidget window;
  window.setFixedSize(size);
  desktop::WindowPlacement placement(window, [nc] { return nc; });
  const QPoint given(100, screen.height() - nc.border - size.height());
  placement.Place(QRect(given, size), nc);
  EXPECT_EQ(window.geometry().topLeft(), given);
}

// How the graph window comes to be shown: by its switch at once, or loaded hidden by a click on a
// runner's name (which draws that runner's graph) and shown by the switch afterwards.
enum class GraphShown { kAtOnce, kHiddenFirst };

void PrintTo(GraphShown shown, std::ostream* out) {
  *out << (shown == GraphShown::kAtOnce ? "shown at once" : "hidden first");
}

class TheGraphWindow : public OnADesktop,
                       public ::testing::WithParamInterface<std::tuple<Desktop, GraphShown>> {
 protected:
  Desktop Given() const override { return std::get<0>(GetParam()); }
  bool HiddenFirst() const { return std::get<1>(GetParam()) == GraphShown::kHiddenFirst; }
};

// A window manager that answers the frame-size request of a hidden window moves that unmapped window to
// where a window framed at the screen's corner would stand; the window, shown later, still stands where
// the program puts it (on a small screen, on the free area), and stays there when switched off and on.
TEST_P(TheGraphWindow, StandsInItsPlaceWhetherShownAtOnceOrHiddenFirst) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  ASSERT_TRUE(Mapped({"frmAg3"}));
  Settled("frmAg3");
  if (HiddenFirst()) {
    Do("mousedown frmAg3.MSFlexGrid2 800 575\n");
    const ui::Form* graph = app_.FindLoaded("frmAg14");
    ASSERT_NE(graph, nullptr);
    ASSERT_FALSE(graph->Visible());
    // The window manager's answers reach Qt meanwhile.
    Settle(kSettling);
  }
  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(Mapped({"frmAg14"}));
  Settled("frmAg14", "frmAg3");
  ExpectOnTheScreen("frmAg14");
  const QPoint shown = ClientOrigin(IdOf("frmAg14"));

  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
  Settle(kSettling);
  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(Mapped({"frmAg14"}));
  Settled("frmAg14", "frmAg3");
  EXPECT_EQ(ClientOrigin(IdOf("frmAg14")), shown) << "switched off and on";
}

INSTANTIATE_TEST_SUITE_P(Orders, TheGraphWindow,
                         ::testing::Combine(::testing::ValuesIn(kDesktops),
                                            ::testing::Values(GraphShown::kAtOnce, GraphShown::kHiddenFirst)),
                         [](const auto& info) {
                           return NameOf(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == GraphShown::kAtOnce ? "_ShownAtOnce"
                                                                                  : "_HiddenFirst");
                         });

// A window manager and a screen of 1024 x 768, where every window stands as the program gives it.
class OnALargeScreen : public OnTheDisplay, public ::testing::WithParamInterface<WindowManager> {
 protected:
  QSize Screen() const override { return {1024, 768}; }
  WindowManager Manager() const override { return GetParam(); }

  void ShowTheGraph() {
    ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
    Do(kAnalysedRace);
    Do("click frmAg3.Check5\n");
    ASSERT_TRUE(Mapped({"frmAg3", "frmAg14"}));
    Settled("frmAg14", "frmAg3");
  }
  void SwitchTheGraph(bool on) {
    Do("click frmAg3.Check5\n");
    if (on) {
      ASSERT_TRUE(Mapped({"frmAg14"}));
      Settled("frmAg14", "frmAg3");
    } else {
      ASSERT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
      Settle(kSettling);
    }
  }
  // Moves the window as a user's drag does, and waits until the program sees it there; where it went.
  QPoint Dragged(const char* name, QPoint to) {
    const std::string id = IdOf(name);
    const QPoint from = ClientOrigin(id);
    RunTool("xdotool windowmove " + id + " " + std::to_string(to.x()) + " " + std::to_string(to.y()));
    EXPECT_TRUE(WaitUntil([&] {
      const QPoint now = ClientOrigin(id);
      return now != from && WindowOf(name)->geometry().topLeft() == now;
    })) << name
        << " was not moved";
    Settle(kSettling);
    return ClientOrigin(id);
  }
};

using AWindowShownAgain = OnALargeScreen;

// A place given while a window is hidden is taken once, when it is shown, and only a place given while
// it was hidden: the graph window, placed before it was first shown, then moved by the program while
// shown, then dragged by the user, hidden and shown again, comes back where it was dragged.
TEST_P(AWindowShownAgain, ComesBackWhereTheUserDraggedIt) {
  ASSERT_NO_FATAL_FAILURE(ShowTheGraph());
  ui::Form& graph = *app_.FindLoaded("frmAg14");
  const QPoint first = ClientOrigin(IdOf("frmAg14"));
  // 40 pixels left and 30 up, in twips.
  graph.Move(graph.Left() - 600, graph.Top() - 450, graph.Width(), graph.Height());
  frontend_->Sync();
  ASSERT_TRUE(WaitUntil([&] { return ClientOrigin(IdOf("frmAg14")) == first - QPoint(40, 30); }))
      << "the program's move while shown";
  Settle(kSettling);
  const QPoint dragged = Dragged("frmAg14", QPoint(200, 120));
  ASSERT_NE(dragged, first);
  ASSERT_NE(dragged, first - QPoint(40, 30));
  ASSERT_NO_FATAL_FAILURE(SwitchTheGraph(false));
  ASSERT_NO_FATAL_FAILURE(SwitchTheGraph(true));
  EXPECT_EQ(ClientOrigin(IdOf("frmAg14")), dragged);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, AWindowShownAgain,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kIcewm,
                                           WindowManager::kTwm),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// How the graph window meets the screen's change: shown, or switched off until after it.
enum class GraphDuring { kShown, kSwitchedOff };

void PrintTo(GraphDuring during, std::ostream* out) {
  *out << (during == GraphDuring::kShown ? "graph shown" : "graph switched off");
}

class TheScreenShrinks : public OnTheDisplay,
                         public ::testing::WithParamInterface<std::tuple<WindowManager, GraphDuring>> {
 protected:
  QSize Screen() const override { return {1024, 768}; }
  WindowManager Manager() const override { return std::get<0>(GetParam()); }
  bool GraphShownDuring() const { return std::get<1>(GetParam()) == GraphDuring::kShown; }

  std::string Where(const char* name) {
    const QRect area = FreeArea();
    const QMargins m = DrawnFrame(IdOf(name));
    const QRect framed = QRect(ClientOrigin(IdOf(name)), WindowOf(name)->size()).marginsAdded(m);
    std::ostringstream out;
    out << "frame " << framed.left() << "," << framed.top() << "-" << framed.right() << "," << framed.bottom()
        << " (" << m.left() << " " << m.top() << " " << m.right() << " " << m.bottom() << ") on the area "
        << area.left() << "," << area.top() << "-" << area.right() << "," << area.bottom();
    return out.str();
  }
  // The window's frame lies on the free area where it fits; a wider or taller one has its left edge and
  // title bar on it (icewm, asked to move a window wider than the screen, keeps its client area's left
  // edge at the screen's and the frame's border beyond it).
  bool OnTheFreeArea(const char* name) {
    const QRect area = FreeArea();
    const QPoint client = ClientOrigin(IdOf(name));
    const QRect framed = QRect(client, WindowOf(name)->size()).marginsAdded(DrawnFrame(IdOf(name)));
    const bool across = framed.width() <= area.width()
                            ? framed.left() >= area.left() && framed.right() <= area.right()
                            : framed.left() <= area.left() && client.x() >= area.left();
    const bool down = framed.height() <= area.height()
                          ? framed.top() >= area.top() && framed.bottom() <= area.bottom()
                          : framed.top() >= area.top() && ClientOrigin(IdOf(name)).y() <= area.bottom() + 1;
    return across && down;
  }
};

// A screen that shrinks (a laptop leaving its monitor, a lower resolution) brings every window of the
// program onto it as a start on it does: at its place in the frame centred on the smaller screen, moved
// just enough to lie on the free area with its frame, a window larger than the area with its left edge
// and title bar on it; a window the user dragged to where it still fits stays there. The graph window,
// shown during the change or switched on after it, stands where a start puts it, and comes back there
// when switched off and on.
TEST_P(TheScreenShrinks, EveryWindowIsBroughtOntoItAndADraggedOneThatFitsStays) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  Do(kEveryCompanion);
  ASSERT_TRUE(Mapped({"frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
  Settled("frmAg12");
  // The smallest companion but the graph dragged where it fits on the smaller screen too.
  const char* moved = nullptr;
  for (const char* name : kCompanions)
    if (std::string(name) != "frmAg14" &&
        (moved == nullptr || WindowOf(name)->width() * WindowOf(name)->height() <
                                 WindowOf(moved)->width() * WindowOf(moved)->height()))
      moved = name;
  const std::string dragged_id = IdOf(moved);
  const QPoint from = ClientOrigin(dragged_id);
  RunTool("xdotool windowmove " + dragged_id + " 60 90");
  ASSERT_TRUE(WaitUntil([&] {
    return ClientOrigin(dragged_id) != from &&
           WindowOf(moved)->geometry().topLeft() == ClientOrigin(dragged_id);
  }));
  Settle(kSettling);
  const QPoint dragged = ClientOrigin(dragged_id);
  const QRect dragged_frame = QRect(dragged, WindowOf(moved)->size()).marginsAdded(DrawnFrame(dragged_id));
  ASSERT_TRUE(QRect(0, 0, 800, 560).contains(dragged_frame)) << moved << " does not fit";
  const QMargins graph_frame = DrawnFrame(IdOf("frmAg14"));
  const QPoint graph_before = ClientOrigin(IdOf("frmAg14"));
  if (!GraphShownDuring()) {
    Do("click frmAg3.Check5\n");
    ASSERT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
  }

  std::string why;
  ASSERT_TRUE(ResizeScreen({800, 600}, why)) << why;
  ASSERT_TRUE(WaitUntil([] {
    const QRect area = FreeArea();
    return area.right() < 800 && QGuiApplication::primaryScreen()->availableGeometry() == area;
  })) << "the program did not see the screen shrink";
  if (!GraphShownDuring()) {
    Do("click frmAg3.Check5\n");
    ASSERT_TRUE(Mapped({"frmAg14"}));
  }
  const char* const windows[] = {"frmAg0",  "frmAg3", "frmAg13", "frmAg14", "frmAg15",
                                 "frmAg10", "frmAg8", "frmAg9",  "frmAg12"};
  WaitUntil([&] {
    for (const char* name : windows)
      if (!OnTheFreeArea(name)) return false;
    return true;
  });
  Settle(kSettling);
  for (const char* name : windows)
    EXPECT_TRUE(OnTheFreeArea(name)) << name << " is not on the screen: " << Where(name);
  EXPECT_EQ(ClientOrigin(dragged_id), dragged) << "the dragged " << moved << " moved";
  // Where a start on the smaller screen puts the graph window: its place in the frame centred on that
  // screen, moved just enough.
  program::Program small;
  small.screen.SetSizePixels(800, 600);
  small.Start();
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(small), "");
  ASSERT_EQ(testsupport::RunLines(small, std::string(kAnalysedRace) + kEveryCompanion), "");
  const ui::Form& graph_at_start = *small.FindLoaded("frmAg14");
  const desktop::NonClient nc = desktop::NonClientOf(graph_at_start);
  const QPoint given(desktop::TwipsToPixels(graph_at_start.Left()) + nc.border,
                     desktop::TwipsToPixels(graph_at_start.Top()) + nc.border + nc.caption);
  const QPoint graph =
      desktop::KeptOnScreen(QRect(given, WindowOf("frmAg14")->size()), graph_frame, FreeArea());
  EXPECT_EQ(ClientOrigin(IdOf("frmAg14")), graph)
      << "the graph window does not stand as at a start: " << Where("frmAg14") << ", from " << given.x()
      << "," << given.y() << " in a frame " << graph_frame.left() << " " << graph_frame.top() << " "
      << graph_frame.right() << " " << graph_frame.bottom() << " (at " << graph_before.x() << ","
      << graph_before.y() << " before)";

  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
  Settle(kSettling);
  Do("click frmAg3.Check5\n");
  ASSERT_TRUE(Mapped({"frmAg14"}));
  Settled("frmAg14", "frmAg12");
  EXPECT_EQ(ClientOrigin(IdOf("frmAg14")), graph) << "switched off and on";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TheScreenShrinks,
    ::testing::Combine(::testing::Values(WindowManager::kOpenbox, WindowManager::kIcewm, WindowManager::kTwm),
                       ::testing::Values(GraphDuring::kShown, GraphDuring::kSwitchedOff)),
    [](const auto& info) {
      return std::string(NameOf(std::get<0>(info.param))) +
             (std::get<1>(info.param) == GraphDuring::kShown ? "_GraphShown" : "_GraphSwitchedOff");
    });

// After the analysis the main window is the frame's top bar and the analysis window fills the rest of
// it. A screen that changes under them puts each where a start on the new screen puts it, at its place in
// the frame centred on that screen, kept on it with the frame the window manager draws: a shrink (1024 x
// 768 to 800 x 600) no longer leaves the analysis window over the whole main window, whose menu, "印刷"
// and "ＥＮＤ" were lost under it, nor a window wider than the screen with its frame's left border off it
// (icewm, which moves the windows to the screen's corner when it changes, telling nothing, keeps the
// client area of such a window at the screen's edge when asked to move it across).
class AfterTheAnalysisTheScreenShrinks : public OnTheDisplay,
                                         public ::testing::WithParamInterface<WindowManager> {
 protected:
  QSize Screen() const override { return {1024, 768}; }
  WindowManager Manager() const override { return GetParam(); }

  // The window's frame on the screen, as the window manager draws it.
  QRect Framed(const char* name) {
    return QRect(ClientOrigin(IdOf(name)), WindowOf(name)->size()).marginsAdded(DrawnFrame(IdOf(name)));
  }
  // What of the window's frame no other window of the program in front of it covers.
  QRegion Uncovered(const char* name, const std::vector<const char*>& names) {
    QRegion uncovered(Framed(name));
    for (const char* other : names)
      if (std::string(other) != name && FramedInFront(IdOf(other), IdOf(name))) uncovered -= Framed(other);
    return uncovered;
  }

  // Waits until every one of the windows stands as a start on a screen of `size` puts it, and a while
  // more for a window manager's late move.
  void WaitUntilEachStandsAsAStartPutsIt(const std::vector<const char*>& names, const QSize& size) {
    WaitUntil([&] {
      return std::all_of(names.begin(), names.end(),
                         [&](const char* name) { return StandsAsAStartPutsIt(name, size); });
    });
    Settle(kSettling);
  }

  // The analysis done, its window and the main window shown.
  void Analysed() {
    ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
    Do(kAnalysedRace);
    ASSERT_TRUE(Mapped({"frmAg0", "frmAg3"}));
    Settled("frmAg3");
  }

  // Resizes the screen and waits until the program has taken in the new screen and the window manager's
  // free area on it.
  void ResizeTo(QSize size) {
    std::string why;
    ASSERT_TRUE(ResizeScreen(size, why)) << why;
    ASSERT_TRUE(WaitUntil([size] {
      const QScreen* screen = QGuiApplication::primaryScreen();
      const QRect area = FreeArea();
      return screen->size() == size && area.right() < size.width() && area.bottom() < size.height() &&
             screen->availableGeometry() == area;
    })) << "the program did not see the screen change to "
        << size.width() << " x " << size.height();
  }

  // Where a start on a screen of the size puts the window's client area: its place in the frame centred
  // on that screen, kept on the free area with the frame the window manager draws round it, below the
  // main window's title bar.
  QPoint StartPlace(const char* name, QSize size) {
    auto& started = starts_[{size.width(), size.height()}];
    if (started == nullptr) {
      started = std::make_unique<program::Program>();
      started->screen.SetSizePixels(size.width(), size.height());
      started->Start();
      EXPECT_EQ(testsupport::RoadToAnalysisWindow(*started), "");
      EXPECT_EQ(testsupport::RunLines(*started, kAnalysedRace), "");
    }
    // A companion is opened there as here.
    if (started->FindLoaded(name) == nullptr) {
      EXPECT_EQ(testsupport::RunLines(*started, kEveryCompanion), "");
    }
    const ui::Form& form = *started->FindLoaded(name);
    const desktop::NonClient nc = desktop::NonClientOf(form);
    const QPoint given(desktop::TwipsToPixels(form.Left()) + nc.border,
                       desktop::TwipsToPixels(form.Top()) + nc.border + nc.caption);
    std::optional<desktop::LineKept> kept;
    if (std::string(name) != "frmAg0")
      kept = desktop::LineKept{StartPlace("frmAg0", size).y(), size.height() - 1};
    return desktop::KeptOnScreen(QRect(given, WindowOf(name)->size()), DrawnFrame(IdOf(name)), FreeArea(),
                                 kept);
  }
  // A window wider than the free area that the window manager holds at the area's edge once moved
  // (IcewmHoldsWideWindowsAtTheEdge): no move request puts its frame's left border on the screen. The
  // icewm of Debian 12 holds every such window so, but itself moves the windows that no other owns to the
  // screen's corner at a change, which puts them there: an owned one (the workout window) it leaves held.
  bool HeldAtTheEdge(const char* name) {
    const bool owned = app_.FindLoaded(name) != nullptr && app_.FindLoaded(name)->Owner() != nullptr;
    return Manager() == WindowManager::kIcewm && (IcewmHoldsWideWindowsAtTheEdge() || owned) &&
           Framed(name).width() > FreeArea().width();
  }
  // Where a start puts it, or, held at the edge, as near as the window manager lets it come.
  bool StandsAsAStartPutsIt(const char* name, QSize size) {
    const QPoint at = ClientOrigin(IdOf(name)), start = StartPlace(name, size);
    return at == start || (HeldAtTheEdge(name) && at == QPoint(FreeArea().left(), start.y()));
  }
  // The frame's left edge on the free area, but for the border of one held at the edge.
  int LeftEdgeOnTheArea(const char* name) {
    return Framed(name).left() + (HeldAtTheEdge(name) ? DrawnFrame(IdOf(name)).left() : 0);
  }
  std::string Where(const char* name, QSize size) {
    const QRect framed = Framed(name), area = FreeArea();
    const QPoint start = StartPlace(name, size);
    std::ostringstream out;
    out << name << " on " << size.width() << " x " << size.height() << " stands at "
        << ClientOrigin(IdOf(name)).x() << "," << ClientOrigin(IdOf(name)).y() << " (frame " << framed.left()
        << "," << framed.top() << "-" << framed.right() << "," << framed.bottom() << " on the area "
        << area.left() << "," << area.top() << "-" << area.right() << "," << area.bottom() << "), not at "
        << start.x() << "," << start.y();
    return out.str();
  }

  std::map<std::pair<int, int>, std::unique_ptr<program::Program>> starts_;
};

TEST_P(AfterTheAnalysisTheScreenShrinks, EveryWindowStandsAsAStartOnTheSmallerScreenPutsIt) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  const std::vector<const char*> names = {"frmAg0", "frmAg3"};
  const QSize smaller(800, 600);
  ASSERT_NO_FATAL_FAILURE(ResizeTo(smaller));
  WaitUntilEachStandsAsAStartPutsIt(names, smaller);
  for (const char* name : names) {
    EXPECT_TRUE(StandsAsAStartPutsIt(name, smaller)) << Where(name, smaller);
    EXPECT_FALSE(Uncovered(name, names).isEmpty()) << name << " lies wholly under another window";
  }
}

using AfterTheAnalysisTheScreenChanges = AfterTheAnalysisTheScreenShrinks;

// Back and forth between a large screen and small ones, each change puts the windows where a start on the
// new screen puts them, frames and all on the free area: the main and analysis windows, wider than a
// screen 800 pixels wide, with their frames' left edge at the screen's. Under icewm, which moves them to
// the screen's corner at each change without telling, they stand there only where the program waits for
// the window manager's word and asks it to move them only where they stand elsewhere.
TEST_P(AfterTheAnalysisTheScreenChanges, BackAndForthEveryWindowStandsAsAStartOnEachScreenPutsIt) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  for (const QSize size :
       {QSize(800, 600), QSize(1024, 768), QSize(800, 600), QSize(1024, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    ASSERT_NO_FATAL_FAILURE(ResizeTo(size));
    WaitUntil([&] { return StandsAsAStartPutsIt("frmAg0", size) && StandsAsAStartPutsIt("frmAg3", size); });
    Settle(kSettling);
    for (const char* name : {"frmAg0", "frmAg3"}) {
      EXPECT_TRUE(StandsAsAStartPutsIt(name, size)) << Where(name, size);
      EXPECT_GE(LeftEdgeOnTheArea(name), FreeArea().left()) << Where(name, size);
      EXPECT_GE(Framed(name).top(), FreeArea().top()) << Where(name, size);
    }
  }
}

// A window manager held up when the screen shrinks (a busy machine) handles the change only after the
// program has taken it in, and then its own moves (icewm's to the screen's corner, telling nothing) come
// before whatever the program asks of it meanwhile: the program waits for its word, a moment at most,
// before it asks it to move the windows, so that the main and analysis windows still stand as a start
// puts them, their frames' left edge at the screen's.
TEST_P(AfterTheAnalysisTheScreenChanges, UnderABusyWindowManagerEveryWindowStandsAsAStartPutsIt) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  const QSize smaller(800, 600);
  ASSERT_TRUE(HoldTheWindowManager(std::chrono::milliseconds(400)));
  ASSERT_NO_FATAL_FAILURE(ResizeTo(smaller));
  WaitUntil(
      [&] { return StandsAsAStartPutsIt("frmAg0", smaller) && StandsAsAStartPutsIt("frmAg3", smaller); });
  Settle(kSettling);
  for (const char* name : {"frmAg0", "frmAg3"}) {
    EXPECT_TRUE(StandsAsAStartPutsIt(name, smaller)) << Where(name, smaller);
    EXPECT_GE(LeftEdgeOnTheArea(name), FreeArea().left()) << Where(name, smaller);
  }
}

// A window manager moves a window of its own accord, in answer to the program's place or at a change: icewm
// moves the analysis window onto its free area on a screen 576 or 580 pixels high, over the main window's
// title bar. No user dragged it there: once the screen changes again every window stands as a start on the
// new screen puts it, where it would otherwise have stayed over the whole main window.
TEST_P(AfterTheAnalysisTheScreenChanges, AfterTheWindowManagersOwnMovesEveryWindowStandsAsAStartPutsIt) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  // Each screen the windows meet, and whether they stand there as a start puts them (under icewm, on a
  // screen too short for the analysis window below the main window's title bar, they need not).
  const std::pair<QSize, bool> changes[] = {
      {{1024, 576}, false}, {{1024, 768}, true}, {{1024, 576}, false}, {{1024, 600}, true},
      {{800, 580}, false},  {{800, 600}, true},  {{1024, 768}, true},
  };
  for (const auto& [size, as_at_a_start] : changes) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    ASSERT_NO_FATAL_FAILURE(ResizeTo(size));
    // As a user changes the screen: after the program has done with the last change (the screen's
    // signals of one change may come two seconds apart) and the window manager's own moves are done.
    Settle(milliseconds(2500));
    if (!as_at_a_start) continue;
    for (const char* name : {"frmAg0", "frmAg3"})
      EXPECT_TRUE(StandsAsAStartPutsIt(name, size)) << Where(name, size);
  }
}

// A window the user drags after the window manager's own move stays where the user put it: the analysis
// window, moved by icewm onto its free area on a screen 576 pixels high, then dragged aside, stays there
// when the screen grows again, where it still lies wholly on the screen.
TEST_P(AfterTheAnalysisTheScreenChanges, AWindowDraggedAfterTheWindowManagersOwnMoveStays) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  ASSERT_NO_FATAL_FAILURE(ResizeTo({1024, 576}));
  Settle(milliseconds(2500));
  const std::string id = IdOf("frmAg3");
  const QPoint from = ClientOrigin(id);
  RunTool("xdotool windowmove " + id + " 120 40");
  ASSERT_TRUE(WaitUntil([&] {
    return ClientOrigin(id) != from && WindowOf("frmAg3")->geometry().topLeft() == ClientOrigin(id);
  })) << "the analysis window was not dragged";
  Settle(milliseconds(2500));
  const QPoint dragged = ClientOrigin(id);
  ASSERT_NO_FATAL_FAILURE(ResizeTo({1024, 768}));
  Settle(milliseconds(2500));
  EXPECT_EQ(ClientOrigin(id), dragged) << Where("frmAg3", {1024, 768});
  EXPECT_TRUE(StandsAsAStartPutsIt("frmAg0", {1024, 768})) << Where("frmAg0", {1024, 768});
}

// A window the user dragged stays where it was dragged at a change of the screen that leaves it wholly on
// the screen; at a later change, where that place no longer fits, it is brought onto the screen as a start
// there puts it, not sent back where it was dragged.
TEST_P(AfterTheAnalysisTheScreenChanges, ADraggedWindowStaysWhereItFitsAndComesOnWhereItNoLongerDoes) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  // The analysis window dragged up, to where a screen 600 pixels high holds it too.
  const std::string id = IdOf("frmAg3");
  const QPoint placed = ClientOrigin(id);
  const QMargins frame = DrawnFrame(id);
  RunTool("xdotool windowmove " + id + " " + std::to_string(frame.left() + 60) + " " +
          std::to_string(frame.top() + 10));
  ASSERT_TRUE(WaitUntil([&] {
    const QPoint now = ClientOrigin(id);
    return now != placed && WindowOf("frmAg3")->geometry().topLeft() == now;
  })) << "the analysis window was not dragged";
  Settle(kSettling);
  const QPoint dragged = ClientOrigin(id);

  ASSERT_NO_FATAL_FAILURE(ResizeTo({1024, 600}));
  Settle(kSettling);
  ASSERT_EQ(ClientOrigin(id), dragged)
      << "dragged to where it fits, it moved: " << Where("frmAg3", {1024, 600});
  // The change is over: the next is one of its own.
  Settle(std::chrono::milliseconds(2500));
  const QSize narrower(800, 600);
  ASSERT_NO_FATAL_FAILURE(ResizeTo(narrower));
  WaitUntil([&] { return StandsAsAStartPutsIt("frmAg3", narrower); });
  Settle(kSettling);
  EXPECT_TRUE(StandsAsAStartPutsIt("frmAg3", narrower)) << Where("frmAg3", narrower);
  EXPECT_GE(LeftEdgeOnTheArea("frmAg3"), FreeArea().left()) << Where("frmAg3", narrower);
}

// The windows opened from the analysis window come with it: each stands as a start on the smaller screen
// puts it, the workout window ("調教"), wider than a screen 800 pixels wide, with its frame's left edge at
// the screen's, but under icewm, which holds it at the screen's edge (HeldAtTheEdge).
TEST_P(AfterTheAnalysisTheScreenChanges, EveryCompanionStandsAsAStartOnTheSmallerScreenPutsIt) {
  ASSERT_NO_FATAL_FAILURE(Analysed());
  Do(kEveryCompanion);
  ASSERT_TRUE(Mapped({"frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
  Settled("frmAg12");
  const QSize smaller(800, 600);
  ASSERT_NO_FATAL_FAILURE(ResizeTo(smaller));
  std::vector<const char*> names = {"frmAg0", "frmAg3"};
  names.insert(names.end(), std::begin(kCompanions), std::end(kCompanions));
  WaitUntilEachStandsAsAStartPutsIt(names, smaller);
  for (const char* name : names) {
    EXPECT_TRUE(StandsAsAStartPutsIt(name, smaller)) << Where(name, smaller);
    EXPECT_GE(LeftEdgeOnTheArea(name), FreeArea().left()) << Where(name, smaller);
    EXPECT_GE(Framed(name).top(), FreeArea().top()) << Where(name, smaller);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, AfterTheAnalysisTheScreenShrinks,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kIcewm,
                                           WindowManager::kTwm, WindowManager::kXfwm4),
                         [](const auto& info) { return std::string(NameOf(info.param)); });
INSTANTIATE_TEST_SUITE_P(Changes, AfterTheAnalysisTheScreenChanges,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kIcewm,
                                           WindowManager::kTwm, WindowManager::kXfwm4),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class TheMainWindowsTitleBar : public OnADesktop, public ::testing::WithParamInterface<Desktop> {
 protected:
  Desktop Given() const override { return GetParam(); }

  QRect Framed(const char* name) {
    return QRect(ClientOrigin(IdOf(name)), WindowOf(name)->size()).marginsAdded(DrawnFrame(IdOf(name)));
  }
};

// No window of the program is moved up over the main window's title bar to come onto a small screen: the
// analysis window, every companion open in front of it, leaves it whole in sight, reaching under a
// taskbar where the screen below the title bar holds it but the free area does not (icewm's on a screen
// 580 pixels high, as tint2's under xfwm4 on one 600 high), and a click on the title bar brings the main
// window, its menu with it, in front of the analysis window.
TEST_P(TheMainWindowsTitleBar, StaysWholeInSightAndAClickOnItBringsTheMainWindowForward) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  Do(kEveryCompanion);
  ASSERT_TRUE(Mapped(
      {"frmAg0", "frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}));
  Settled("frmAg12");
  const QPoint client = ClientOrigin(IdOf("frmAg0"));
  const QRect framed = Framed("frmAg0");
  // Where the free area shows it: a frame wider than the area reaches past its side.
  const QRect title_bar = QRect(framed.topLeft(), QPoint(framed.right(), client.y() - 1)) & FreeArea();
  ASSERT_EQ(title_bar.height(), client.y() - framed.top()) << "the title bar reaches off the free area";
  QRegion seen(title_bar);
  std::string over;
  for (const char* name :
       {"frmAg3", "frmAg13", "frmAg14", "frmAg15", "frmAg10", "frmAg8", "frmAg9", "frmAg12"}) {
    if (FramedInFront(IdOf(name), IdOf("frmAg0")) && Framed(name).intersects(title_bar)) {
      seen -= Framed(name);
      over += std::string(" ") + name + " (frame's top at " + std::to_string(Framed(name).top()) + ")";
    }
  }
  EXPECT_EQ(seen, QRegion(title_bar))
      << "over the title bar, " << title_bar.top() << " to " << title_bar.bottom() << ":" << over;
  ASSERT_TRUE(FramedInFront(IdOf("frmAg3"), IdOf("frmAg0")));
  // Its middle, clear of its buttons.
  const QPoint middle = title_bar.center();
  ClickAt(middle);
  EXPECT_TRUE(WaitUntil([&] { return FramedInFront(IdOf("frmAg0"), IdOf("frmAg3")); }))
      << "a click on the title bar did not bring the main window forward";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, TheMainWindowsTitleBar,
    ::testing::Values(Desktop{{1024, 600}, WindowManager::kOpenbox},
                      Desktop{{800, 600}, WindowManager::kOpenbox},
                      Desktop{{1024, 600}, WindowManager::kIcewm}, Desktop{{800, 600}, WindowManager::kIcewm},
                      Desktop{{800, 580}, WindowManager::kIcewm}, Desktop{{1024, 600}, WindowManager::kTwm},
                      Desktop{{800, 600}, WindowManager::kTwm}, Desktop{{1024, 600}, WindowManager::kXfwm4}),
    [](const auto& info) { return NameOf(info.param); });

class TheMainWindowActivated : public OnADesktop, public ::testing::WithParamInterface<Desktop> {
 protected:
  Desktop Given() const override { return GetParam(); }
};

// A window manager may activate a window a moment before it raises it (icewm and xfwm4 at an Alt+Tab):
// the main window, activated while the analysis window still lies over its controls (on a screen 600
// pixels high the analysis window is moved up over it) and raised a moment later, hands the focus to the
// print box once the user sees it, and the first Space ticks the box.
TEST_P(TheMainWindowActivated, BeforeItIsRaisedShowsTheFocusOnceRaised) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  Do("click frmAg3.Command10\nclick frmAg3.Command11\n");
  ASSERT_TRUE(Mapped({"frmAg0", "frmAg3"}));
  Settled("frmAg3");
  desktop::FormWindow* main = WindowOf("frmAg0");
  ui::CheckBox& box = app_.FindLoaded<shell::frmAg0>()->Check1;
  ASSERT_TRUE(box.Enabled());
  ASSERT_TRUE(FramedInFront(IdOf("frmAg3"), IdOf("frmAg0")));
  RunTool("xdotool windowfocus " + IdOf("frmAg0"));
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == main; }));
  ASSERT_FALSE(main->WidgetOf(box)->hasFocus()) << "the box had the focus before the window was raised";
  RunTool("xdotool windowraise " + IdOf("frmAg0"));
  EXPECT_TRUE(WaitUntil([&] { return main->WidgetOf(box)->hasFocus(); })) << "no control took the focus";
  RunTool("xdotool key space");
  EXPECT_TRUE(WaitUntil([&] { return box.Value() == ui::kChecked; })) << "Space did nothing";
}

INSTANTIATE_TEST_SUITE_P(Desktops, TheMainWindowActivated,
                         ::testing::Values(Desktop{{1024, 600}, WindowManager::kOpenbox},
                                           Desktop{{1024, 600}, WindowManager::kIcewm},
                                           Desktop{{800, 600}, WindowManager::kIcewm},
                                           Desktop{{1024, 600}, WindowManager::kTwm},
                                           Desktop{{1024, 600}, WindowManager::kXfwm4}),
                         [](const auto& info) { return NameOf(info.param); });

class TheKeys : public OnADesktop, public ::testing::WithParamInterface<Desktop> {
 protected:
  Desktop Given() const override { return GetParam(); }

  void ExpectAClickRaisesTheGraphWindow();

  // Whether the screen shows some of the widget: a point of it on the free area where the X server finds
  // its window uppermost (Qt's topLevelAt asks it) and the window finds the widget (no control in front).
  bool OnTheScreen(desktop::FormWindow& window, const QWidget* widget) {
    const QRect on_the_area = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) & FreeArea();
    const QWidget* surface = window.Surface();
    // Every fifth pixel, and the area's last row and column, where a sliver beside a window in front shows.
    const auto every_fifth = [](int first, int last) {
      std::vector<int> at;
      for (int i = first; i < last; i += 5) at.push_back(i);
      at.push_back(last);
      return at;
    };
    if (on_the_area.isEmpty()) return false;
    for (const int y : every_fifth(on_the_area.top(), on_the_area.bottom())) {
      for (const int x : every_fifth(on_the_area.left(), on_the_area.right())) {
        const QPoint global(x, y);
        if (QApplication::topLevelAt(global) != &window) continue;
        const QWidget* hit = surface->childAt(surface->mapFromGlobal(global));
        if (hit == widget || widget->isAncestorOf(hit)) return true;
      }
    }
    return false;
  }
};

// The graph window switched on with Space on its switch leaves the keys with the analysis window (it has
// no control for them), and one round of Tab there stops only where the screen shows the control: not
// under the graph window nor off the screen's free area. Space on the switch then switches it off.
TEST_P(TheKeys, StayWithTheAnalysisWindowAndEveryTabStopShowsWithTheGraphWindowOn) {
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app_), "");
  Do(kAnalysedRace);
  ASSERT_TRUE(Mapped({"frmAg3"}));
  Settled("frmAg3");
  desktop::FormWindow* window = WindowOf("frmAg3");
  analysis::frmAg3& w = *app_.FindLoaded<analysis::frmAg3>();
  QWidget* graph_switch = window->WidgetOf(w.Check5);
  graph_switch->setFocus(Qt::TabFocusReason);
  // twm gives the keys to the window under the pointer: the user's pointer rests on the analysis window,
  // clear of where the graph window comes.
  if (Manager() == WindowManager::kTwm) {
    const QPoint rest = window->mapToGlobal(QPoint(5, 5));
    RunTool("xdotool mousemove " + std::to_string(rest.x()) + " " + std::to_string(rest.y()));
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }));
  }
  RunTool("xdotool key space");
  ASSERT_TRUE(Mapped({"frmAg14"}));
  Settle(kSettling);
  // twm names no active window: Qt's own view is taken there.
  if (Manager() == WindowManager::kTwm) {
    EXPECT_EQ(QApplication::activeWindow(), window);
  } else {
    EXPECT_EQ(ActiveWindow(), IdOf("frmAg3"));
  }
  ASSERT_TRUE(graph_switch->hasFocus());
  std::vector<std::string> stops;
  for (int i = 0; i < 80; ++i) {
    const QWidget* before = QApplication::focusWidget();
    RunTool("xdotool key Tab");
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() != before; })) << "Tab did nothing";
    const QWidget* now = QApplication::focusWidget();
    const ui::Control* stop = nullptr;
    for (const QWidget* v = now; v != nullptr && stop == nullptr; v = v->parentWidget())
      for (const ui::Control* c : w.Controls())
        if (window->WidgetOf(*c) == v) stop = c;
    ASSERT_NE(stop, nullptr);
    stops.push_back(stop->Name());
    EXPECT_TRUE(OnTheScreen(*window, window->WidgetOf(*stop))) << stop->Name() << " does not show";
    if (now == graph_switch) break;
  }
  EXPECT_EQ(stops.back(), "Check5");
  EXPECT_GE(stops.size(), 5u);
  // Under openbox a click on the graph window raises it over the evaluation window shown after it (icewm
  // here raises neither on such a click).
  if (Manager() == WindowManager::kOpenbox) ExpectAClickRaisesTheGraphWindow();
  // Space on the switch, the analysis window activated again, switches the graph off.
  if (Manager() == WindowManager::kTwm) {
    window->activateWindow();
  } else {
    RunTool("xdotool windowactivate " + IdOf("frmAg3"));
  }
  ASSERT_TRUE(WaitUntil([&] { return graph_switch->hasFocus(); }));
  RunTool("xdotool key space");
  EXPECT_TRUE(WaitUntil([&] { return !Viewable(IdOf("frmAg14")); }));
}

void TheKeys::ExpectAClickRaisesTheGraphWindow() {
  Do("click frmAg3.Check7\n");
  ASSERT_TRUE(Mapped({"frmAg15"}));
  ASSERT_TRUE(WaitUntil([&] { return Above(IdOf("frmAg15"), IdOf("frmAg14")); }));
  desktop::FormWindow* graph = WindowOf("frmAg14");
  std::optional<QPoint> on_the_graph;
  for (int y = 10; y < graph->height() && !on_the_graph; y += 20)
    for (int x = 10; x < graph->width() && !on_the_graph; x += 20)
      if (const QPoint p = graph->mapToGlobal(QPoint(x, y));
          !WindowOf("frmAg15")->frameGeometry().contains(p) && FreeArea().contains(p))
        on_the_graph = p;
  ASSERT_TRUE(on_the_graph.has_value());
  // The graph window takes input again a second after it was shown (icewm raises no window that takes
  // none).
  Settle(std::chrono::milliseconds(1200));
  ClickAt(*on_the_graph);
  EXPECT_TRUE(WaitUntil([&] { return Above(IdOf("frmAg14"), IdOf("frmAg15")); })) << "not raised by a click";
}

INSTANTIATE_TEST_SUITE_P(Desktops, TheKeys, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace window_system
