// The desktop frontend under Qt's offscreen platform: windows render at their size, user input reaches
// the model as the model's events, and the windows follow the model after every event.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/form_window.h"
#include "desktop/grid_view.h"
#include "desktop/painting.h"
#include "desktop/window_frame.h"
#include "desktop/window_placement.h"
#include "program/program.h"
#include "tests/desktop/qt_fixture.h"
#include "tests/support/sample_road.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {
namespace {

class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    app_ = MakeApp();
    frontend_ = std::make_unique<Frontend>(*app_, false);
    form_ = &static_cast<SampleForm&>(app_->FormByName("frmSample"));
    form_->Show();
    frontend_->Sync();
  }
  void TearDown() override {
    frontend_.reset();
    app_.reset();
  }

  FormWindow& Window() { return *frontend_->WindowOf(*form_); }
  QWidget* WidgetOf(const ui::Control& c) { return Window().WidgetOf(c); }
  QImage Render() { return Window().Render(); }
  // The control of the sample window that has the keyboard focus (a combo box for its text field, not
  // the frame round a button).
  const ui::Control* FocusedControl() {
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
      for (const ui::Control* c : form_->Controls())
        if (WidgetOf(*c) == w) return c;
    return nullptr;
  }
  // Where a control's widget lies in the rendered picture of its window.
  QRect AreaInPicture(const ui::Control& c) {
    QWidget* w = WidgetOf(c);
    NonClient nc = NonClientOf(*form_);
    QPoint origin = w->mapTo(&Window(), QPoint(0, 0)) + QPoint(nc.border, nc.border + nc.caption);
    return QRect(origin, w->size());
  }
  void Press(QWidget* target, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), button, button, modifiers);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), button, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(target, &release);
  }

  std::unique_ptr<shell::App> app_;
  std::unique_ptr<Frontend> frontend_;
  SampleForm* form_ = nullptr;
};

TEST(WindowSizeTest, EveryRegisteredWindowRendersAtItsSize) {
  Application();
  std::vector<std::string> names = MakeApp()->RegisteredNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto app = MakeApp();
    ui::Form& form = app->FormByName(name);
    NoInput no_input;
    FormWindow window(form, no_input, false);
    window.Sync();
    QImage image = window.Render();
    EXPECT_EQ(image.width(), TwipsToPixels(form.Width()));
    EXPECT_EQ(image.height(), TwipsToPixels(form.Height()));
    NonClient nc = NonClientOf(form);
    EXPECT_EQ(window.Surface()->height(), image.height() - 2 * nc.border - nc.caption - nc.menu);
  }
}

TEST_F(FrontendTest, GridPressArrivesAsMouseDownInTwipsFromTheCellArea) {
  auto* grid = qobject_cast<QAbstractScrollArea*>(WidgetOf(form_->MSFlexGrid1));
  ASSERT_NE(grid, nullptr);
  Press(grid->viewport(), QPoint(30, 20), Qt::RightButton, Qt::ShiftModifier);
  EXPECT_EQ(form_->grid_presses, 1);
  EXPECT_EQ(form_->last_button, 2);
  EXPECT_EQ(form_->last_shift, 1);
  EXPECT_EQ(form_->last_x, 450);
  EXPECT_EQ(form_->last_y, 300);

  // Scrolled rows do not move the coordinates: they are the control's, not the sheet's.
  ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
  grid->verticalScrollBar()->setValue(3);
  Press(grid->viewport(), QPoint(7, 100), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(form_->grid_presses, 2);
  EXPECT_EQ(form_->last_button, 1);
  EXPECT_EQ(form_->last_shift, 2);
  EXPECT_EQ(form_->last_x, 105);
  EXPECT_EQ(form_->last_y, 1500);

  form_->MSFlexGrid1.SetEnabled(false);
  frontend_->Sync();
  Press(grid->viewport(), QPoint(30, 20), Qt::LeftButton);
  EXPECT_EQ(form_->grid_presses, 2);
}

TEST_F(FrontendTest, GridShowsScrollBarsOnlyWhereTheCellsDoNotFit) {
  auto* grid = qobject_cast<QAbstractScrollArea*>(WidgetOf(form_->MSFlexGrid1));
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
  EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
  form_->MSFlexGrid1.SetRows(3);
  form_->MSFlexGrid1.SetCols(2);
  frontend_->Sync();
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  form_->MSFlexGrid1.SetRows(40);
  form_->MSFlexGrid1.SetScrollBars(1);  // horizontal only
  frontend_->Sync();
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
}

TEST_F(FrontendTest, GridPaintsCellColoursWhereTheCellsAre) {
  QImage image = Render();
  QRect area = AreaInPicture(form_->MSFlexGrid1);
  // Cell (2, 2) is yellow: columns 400 + 960 twips and rows 240 + 240 twips in from the cell area;
  // its top left corner lies clear of the centred text.
  QPoint inside = area.topLeft() + QPoint(2 + 27 + 64 + 1, 2 + 16 + 16 + 1);
  EXPECT_EQ(PixelAt(image, inside.x(), inside.y()), (Rgb{255, 255, 0}));
  EXPECT_GT(CountColor(image, area, QColor(255, 255, 0)), 40 * 10);
}

TEST_F(FrontendTest, GridDrawsEqualFrameCellsAboveEachOtherAsOneCell) {
  // The fixed frame column reads 1, 1, 2, 2, ... from row 1 on and merges equal neighbours.
  auto* grid = dynamic_cast<GridWidget*>(WidgetOf(form_->MSFlexGrid1));
  ASSERT_NE(grid, nullptr);
  const std::vector<Band> rows = grid->VisibleRows();
  const Band frames = grid->VisibleCols().at(0);
  ASSERT_GE(rows.size(), 5u);
  ASSERT_EQ(rows[4].index, 4);
  NonClient nc = NonClientOf(*form_);
  QPoint origin =
      grid->viewport()->mapTo(&Window(), QPoint(0, 0)) + QPoint(nc.border, nc.border + nc.caption);
  // The bottom line of row r in the frame column, from just inside its left edge to clear of the
  // centred text.
  const int width = frames.size / 3;
  auto bottom_of = [&](int r) {
    return QRect(origin.x() + frames.start + 2, origin.y() + rows[r].start + rows[r].size - 1, width, 1);
  };
  const QImage image = Render();
  const QColor shadow = ToQColor(0x80000010);
  EXPECT_EQ(CountColor(image, bottom_of(1), shadow), 0) << "frame 1 over frame 1";
  EXPECT_EQ(CountColor(image, bottom_of(2), shadow), width) << "frame 1 over frame 2";
  EXPECT_EQ(CountColor(image, bottom_of(3), shadow), 0) << "frame 2 over frame 2";
  EXPECT_EQ(CountColor(image, bottom_of(0), shadow), width) << "the heading over frame 1";
}

TEST_F(FrontendTest, CheckBoxSetFromCodeShowsItsTick) {
  QRect box = AreaInPicture(form_->Check1);
  int before = CountColor(Render(), box, Qt::black);
  form_->Check1.SetValue(ui::kChecked);
  frontend_->Sync();
  int after = CountColor(Render(), box, Qt::black);
  EXPECT_GE(after, before + 7);  // the tick
  form_->Check1.SetValue(ui::kUnchecked);
  frontend_->Sync();
  EXPECT_EQ(CountColor(Render(), box, Qt::black), before);
}

TEST_F(FrontendTest, ControlMovedBelowTheVisibleAreaIsNotDrawn) {
  const QColor magenta(255, 0, 255);
  form_->Label2.SetBackColor(0x00FF00FF);
  frontend_->Sync();
  QImage image = Render();
  EXPECT_GT(CountColor(image, image.rect(), magenta), 200);
  form_->Label2.SetTop(form_->Height() + 500);
  frontend_->Sync();
  image = Render();
  EXPECT_EQ(CountColor(image, image.rect(), magenta), 0);

  // The same inside a frame: moved below the frame, a control is gone although the window goes on.
  form_->Label1.SetBackColor(0x00FF00FF);
  frontend_->Sync();
  EXPECT_GT(CountColor(Render(), image.rect(), magenta), 100);
  form_->Label1.SetTop(form_->Frame1.Height() + 50);
  frontend_->Sync();
  EXPECT_EQ(CountColor(Render(), image.rect(), magenta), 0);
}

TEST_F(FrontendTest, WindowBackgroundShowsItsDrawing) {
  QImage image = Render();
  NonClient nc = NonClientOf(*form_);
  QPoint origin =
      Window().Surface()->mapTo(&Window(), QPoint(0, 0)) + QPoint(nc.border, nc.border + nc.caption);
  // The first line of the band: from x 6000 at y 5600 twips, pure blue.
  EXPECT_EQ(PixelAt(image, origin.x() + 410, origin.y() + 373), (Rgb{0, 0, 255}));
}

TEST_F(FrontendTest, UserClicksReachTheModel) {
  Press(WidgetOf(form_->Check1), QPoint(5, 5), Qt::LeftButton);
  EXPECT_EQ(form_->Check1.Value(), ui::kChecked);
  EXPECT_EQ(form_->check_clicks, 1);
  Press(WidgetOf(form_->Option2), QPoint(5, 5), Qt::LeftButton);
  EXPECT_TRUE(form_->Option2.Value());
  Press(WidgetOf(form_->Option1), QPoint(5, 5), Qt::LeftButton);
  EXPECT_TRUE(form_->Option1.Value());
  EXPECT_FALSE(form_->Option2.Value());

  form_->Check1.SetEnabled(false);
  frontend_->Sync();
  Press(WidgetOf(form_->Check1), QPoint(5, 5), Qt::LeftButton);
  EXPECT_EQ(form_->check_clicks, 1);
}

// Return and the keypad's Enter press a focused command button as Space does; a check box or an option
// button takes only Space, and a disabled button takes nothing.
TEST_F(FrontendTest, ReturnAndEnterPressTheFocusedCommandButtonOnly) {
  ASSERT_TRUE(Activate(&Window()));
  struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool ticks;  // whether it ticks a check box and picks an option button
  };
  const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier, false},
                      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false},
                      {"Space", Qt::Key_Space, Qt::NoModifier, true}};
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    WidgetOf(form_->Command2)->setFocus(Qt::TabFocusReason);
    int clicks = form_->command_clicks;
    PressKey(k.key, k.modifiers);
    EXPECT_EQ(form_->command_clicks, clicks + 1);

    int tick = form_->Check2.Value();
    WidgetOf(form_->Check2)->setFocus(Qt::TabFocusReason);
    PressKey(k.key, k.modifiers);
    EXPECT_EQ(form_->Check2.Value() != tick, k.ticks);

    form_->Option1.SetValue(true);
    frontend_->Sync();
    WidgetOf(form_->Option2)->setFocus(Qt::TabFocusReason);
    PressKey(k.key, k.modifiers);
    EXPECT_EQ(form_->Option2.Value(), k.ticks);
  }

  // A held Return presses once.
  WidgetOf(form_->Command2)->setFocus(Qt::TabFocusReason);
  int clicks = form_->command_clicks;
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(WidgetOf(form_->Command2), &repeat);
  EXPECT_EQ(form_->command_clicks, clicks);

  form_->Command2.SetEnabled(false);
  frontend_->Sync();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(form_->Command2), &enter);
  EXPECT_EQ(form_->command_clicks, clicks);
}

// A button that gives up the focus inside its own click hands it on, once the click is handled, to
// the next control in the tab order that can take it then (also one the click has just enabled, though
// its view is brought up after the button's), passing over a control the window may not hand it to;
// to the window itself when no control can take it.
TEST_F(FrontendTest, AButtonThatGivesUpTheFocusInItsClickPassesItToTheNextControlThatCanTakeIt) {
  ASSERT_TRUE(Activate(&Window()));
  SampleForm& f = *form_;
  ui::CommandButton& pressed = f.Command2;
  std::vector<ui::Control*> others;
  for (ui::Control* c : f.Controls())
    if (c != &pressed) others.push_back(c);
  const struct {
    const char* what;
    std::function<void()> before;  // set up ahead of the click
    std::function<void()> click;   // what the button does to itself and the others
    QWidget* expected;             // null: the window itself
  } cases[] = {
      {"disabled, enabling the next", [&] { f.Check2.SetEnabled(false); },
       [&] {
         pressed.SetEnabled(false);
         f.Check2.SetEnabled(true);
       },
       WidgetOf(f.Check2)},
      {"hidden", [] {}, [&] { pressed.SetVisible(false); }, WidgetOf(f.Check2)},
      {"moved out of view", [] {}, [&] { pressed.Move(4500, 9000); }, WidgetOf(f.Check2)},
      {"the next may not be handed it", [&] { f.Check2.SetTakesFocusUnasked(false); },
       [&] { pressed.SetEnabled(false); }, WidgetOf(f.Option1)},
      {"round to the first", [] {},
       [&] {
         pressed.SetEnabled(false);
         for (ui::Control* c : others)
           if (c != &f.Frame1 && c != &f.Command1) c->SetEnabled(false);
       },
       WidgetOf(f.Command1)},
      {"none can", [] {},
       [&] {
         for (ui::Control* c : f.Controls()) c->SetEnabled(false);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (ui::Control* control : f.Controls()) {
      control->SetEnabled(true);
      control->SetVisible(true);
      control->SetTakesFocusUnasked(true);
    }
    pressed.Move(4500, 520);
    c.before();
    pressed.OnClick = c.click;
    frontend_->Sync();
    WidgetOf(pressed)->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), c.expected != nullptr ? c.expected : &Window());
  }
  // With the focus on the window itself, Return and Space act on nothing.
  const int clicks = f.command_clicks;
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(QApplication::focusWidget(), &Window());
  EXPECT_EQ(f.command_clicks, clicks);
}

// An activated window gives the focus back where it was, or to its first tab stop; a control it may
// not hand the focus to is passed over, though Tab reaches it.
TEST_F(FrontendTest, AnActivatedWindowPassesOverAControlItMayNotHandTheFocusTo) {
  form_->Command1.SetTakesFocusUnasked(false);
  QWidget elsewhere;
  elsewhere.show();
  const struct {
    const char* what;
    std::function<void()> before;
  } activations[] = {
      {"first tab stop", [] {}},
      {"tabbed to before", [&] { WidgetOf(form_->Command1)->setFocus(Qt::TabFocusReason); }},
  };
  for (const auto& a : activations) {
    SCOPED_TRACE(a.what);
    ASSERT_TRUE(Activate(&Window()));
    a.before();
    ASSERT_TRUE(Activate(&elsewhere));
    ASSERT_TRUE(Activate(&Window()));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form_->Check1));
  }
  PressKey(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form_->Command1));
}

// Tab and Shift+Tab pass over a control the user cannot see: wholly under a control in front of it, in
// a frame that is, or off the client area though inside the window's outer size, where the model takes
// it as in view; so they do over one of which the user sees only a sliver of where it shows the focus
// (less than half of its tick box and caption across or down). Seen so far, a control keeps its stop;
// moved back into view, it takes its place again. Shift+Tab goes the same round backwards.
TEST_F(FrontendTest, TabPassesOverAControlTheUserCannotSee) {
  ASSERT_TRUE(Activate(&Window()));
  SampleForm& f = *form_;
  auto put_back = [&] {
    f.Check2.Move(5800, 520, 1800, 250);
    f.Picture1.Move(5700, 1550, 2400, 1200);
    f.Picture1.SetVisible(true);
    frontend_->Sync();
  };
  // The controls that Tab (or Shift+Tab) reaches once round from "成績読込".
  auto round = [&](int key) {
    QWidget* start = WidgetOf(f.Command2);
    start->setFocus(Qt::TabFocusReason);
    std::vector<const ui::Control*> stops;
    for (int i = 0; i < 100; ++i) {
      PressKey(key);
      stops.push_back(FocusedControl());
      if (start->hasFocus()) break;
    }
    return stops;
  };
  auto reached = [](const std::vector<const ui::Control*>& stops, const ui::Control& c) {
    return std::find(stops.begin(), stops.end(), &c) != stops.end();
  };
  // The client area's height, in twips.
  const int bottom = WidgetOf(f.Check2)->parentWidget()->height() * 15;
  const struct {
    const char* what;
    std::function<void()> move;
    std::vector<const ui::Control*> unseen;
  } cases[] = {
      {"under a control declared after it", [&] { f.Check2.Move(5800, 1600); }, {&f.Check2}},
      {"in a frame under another control",
       [&] { f.Picture1.Move(60, 30, 4400, 1500); },
       {&f.Command1, &f.Check1}},
      {"below the client area", [&] { f.Check2.Move(5800, 7300); }, {&f.Check2}},
      // Picture1 begins at 5700: more than half of the 1800 twips shows, then less, then 2 pixels.
      {"partly under another", [&] { f.Check2.Move(4700, 1600); }, {}},
      {"under another but for less than half", [&] { f.Check2.Move(5000, 1600); }, {&f.Check2}},
      {"under another but for a sliver", [&] { f.Check2.Move(5670, 1600); }, {&f.Check2}},
      {"under a hidden control",
       [&] {
         f.Picture1.Move(5700, 450, 2400, 340);
         f.Picture1.SetVisible(false);
       },
       {}},
      {"partly below the client area", [&] { f.Check2.Move(5800, 6400); }, {}},
      {"below the client area but for a sliver", [&] { f.Check2.Move(5800, bottom - 45); }, {&f.Check2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put_back();
    c.move();
    frontend_->Sync();
    const std::vector<const ui::Control*> forward = round(Qt::Key_Tab);
    std::vector<const ui::Control*> backward = round(Qt::Key_Backtab);
    ASSERT_EQ(forward.back(), &f.Command2);
    EXPECT_GE(forward.size(), 8u);
    for (const ui::Control* unseen : c.unseen) {
      EXPECT_FALSE(reached(forward, *unseen)) << unseen->Name();
      EXPECT_FALSE(reached(backward, *unseen)) << unseen->Name();
    }
    for (const ui::Control* seen :
         std::vector<const ui::Control*>{&f.Command1, &f.Check1, &f.Check2, &f.Option1}) {
      if (std::find(c.unseen.begin(), c.unseen.end(), seen) == c.unseen.end()) {
        EXPECT_TRUE(reached(forward, *seen)) << seen->Name();
      }
    }
    // The same stops, backwards.
    std::reverse(backward.begin(), backward.end() - 1);
    EXPECT_EQ(backward, forward);
    put_back();
    for (const ui::Control* unseen : c.unseen)
      EXPECT_TRUE(reached(round(Qt::Key_Tab), *unseen)) << unseen->Name();
  }
}

// The window hands no control the focus while the user cannot see it: where the program asks for it, it
// goes on to the next control the user sees, which shows it; a button that gave it up passes it over;
// and a control that goes out of sight while it holds the focus passes it on to the next one the user
// sees. Where no control is seen the window keeps it itself (null below), keys acting on nothing.
TEST_F(FrontendTest, TheWindowHandsTheFocusOnlyToAControlTheUserSees) {
  ASSERT_TRUE(Activate(&Window()));
  SampleForm& f = *form_;
  const struct {
    const char* what;
    ui::Control* holder;          // has the focus first
    std::function<void()> act;    // run on the model, then synced
    const ui::Control* expected;  // has the focus then; null: the window itself
  } cases[] = {
      {"asked for by the program", &f.Command2,
       [&] {
         f.Text1.Move(5800, 1600);
         f.Text1.SetFocus();
       },
       &f.Combo1},
      {"asked for by the program where no control is seen", &f.Command2,
       [&] {
         f.Text1.Move(5800, 1600);
         for (ui::Control* c : f.Controls())
           if (c != &f.Text1) c->SetEnabled(false);
         f.Text1.SetFocus();
       },
       nullptr},
      {"passed on from a button that disabled itself", &f.Command2,
       [&] {
         f.Check2.Move(5800, 1600);
         f.Command2.SetEnabled(false);
       },
       &f.Option1},
      {"passed on from a button that hid itself", &f.Command2,
       [&] {
         f.Check2.Move(5800, 7300);
         f.Command2.SetVisible(false);
       },
       &f.Option1},
      {"held by a control that went under another", &f.Check2, [&] { f.Picture1.Move(5700, 450, 2400, 340); },
       &f.Option1},
      {"held by a control that moved off the client area", &f.Check2, [&] { f.Check2.Move(5800, 7300); },
       &f.Option1},
      {"held by a control the window narrowed away from", &f.Check2, [&] { f.SetWidth(5500); }, &f.Text1},
      {"held by a control whose frame moved off the client area", &f.Command1,
       [&] { f.Frame1.Move(120, 9000); }, &f.Command2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.SetWidth(9000);
    f.Frame1.Move(120, 60);
    for (ui::Control* control : f.Controls()) control->SetEnabled(true);
    f.Command2.SetVisible(true);
    f.Check2.Move(5800, 520, 1800, 250);
    f.Text1.Move(4500, 1000, 1200, 300);
    f.Picture1.Move(5700, 1550, 2400, 1200);
    frontend_->Sync();
    WidgetOf(*c.holder)->setFocus(Qt::TabFocusReason);
    // A sync that moves nothing near the focus comes first: the change itself must be noticed.
    f.Label2.Move(4500, f.Label2.Top() == 120 ? 150 : 120);
    frontend_->Sync();
    ASSERT_EQ(FocusedControl(), c.holder);
    c.act();
    frontend_->Sync();
    EXPECT_EQ(FocusedControl(), c.expected);
  }
}

// An activated window that had no control with the focus hands it to the first tab stop the user sees,
// passing over the buttons of a frame that a picture lies over.
TEST_F(FrontendTest, AnActivatedWindowHandsTheFocusToTheFirstControlTheUserSees) {
  QWidget elsewhere;
  elsewhere.show();
  ASSERT_TRUE(Activate(&elsewhere));
  if (QWidget* had = Window().focusWidget()) had->clearFocus();
  ASSERT_EQ(Window().focusWidget(), nullptr);
  form_->Picture1.Move(60, 30, 4400, 1500);
  frontend_->Sync();
  ASSERT_TRUE(Activate(&Window()));
  EXPECT_EQ(FocusedControl(), &form_->Command2);
}

// A control that holds the focus as its window is activated, but that the user no longer sees (a picture
// came over it while another window was active, its model unchanged, so that no sync passed the focus
// on), hands the focus on to the next control seen.
TEST_F(FrontendTest, AnActivatedWindowTakesTheFocusFromAControlTheUserNoLongerSees) {
  QWidget elsewhere;
  elsewhere.show();
  ASSERT_TRUE(Activate(&Window()));
  WidgetOf(form_->Check2)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(FocusedControl(), &form_->Check2);
  ASSERT_TRUE(Activate(&elsewhere));
  WidgetOf(form_->Picture1)->setGeometry(WidgetOf(form_->Check2)->geometry().adjusted(-2, -2, 2, 2));
  ASSERT_TRUE(Activate(&Window()));
  EXPECT_EQ(FocusedControl(), &form_->Option1);
}

TEST_F(FrontendTest, TypingAndChoosingReachTheModelAndCodeChangesShow) {
  auto* line = qobject_cast<QLineEdit*>(WidgetOf(form_->Text1));
  ASSERT_NE(line, nullptr);
  emit line->textEdited(QStringLiteral("入力"));
  EXPECT_EQ(form_->Text1.Text(), u"入力");
  form_->Text1.SetText(u"コードから");
  frontend_->Sync();
  EXPECT_EQ(line->text(), QStringLiteral("コードから"));

  auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->List1));
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(1);
  EXPECT_EQ(form_->List1.ListIndex(), 1);
  form_->List1.SetListIndex(2);
  frontend_->Sync();
  EXPECT_EQ(list->currentRow(), 2);

  auto* combo = qobject_cast<QComboBox*>(WidgetOf(form_->Combo1));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 1);
  // Leaving the field with a text that matches an entry picks nothing: only a click in the list does.
  emit combo->lineEdit()->editingFinished();
  emit combo->lineEdit()->returnPressed();
  EXPECT_EQ(form_->Combo1.ListIndex(), -1);
  emit combo->activated(0);
  EXPECT_EQ(form_->Combo1.ListIndex(), 0);
}

// The button that holds the focus shows it, also when the window handed it the focus as it was
// activated: a dotted frame round its caption, or, without a caption, round the tick box or dot itself,
// a pixel outside it on every side, the box left as it is. The mark goes with the focus.
TEST_F(FrontendTest, AButtonHoldingTheFocusShowsItRoundItsCaptionOrItsBox) {
  ASSERT_TRUE(Activate(&Window()));
  form_->Option2.SetCaption(u"");
  frontend_->Sync();
  const struct {
    const char* what;
    ui::Button* button;
  } cases[] = {{"a command button", &form_->Command2},
               {"a tick box with a caption", &form_->Check2},
               {"an option button with a caption", &form_->Option1},
               {"a tick box without a caption", &form_->Check1},
               {"an option dot without a caption", &form_->Option2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window().setFocus(Qt::OtherFocusReason);
    const QImage unfocused = Render();
    WidgetOf(*c.button)->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(WidgetOf(*c.button)->hasFocus());
    const QImage focused = Render();
    const QRect area = AreaInPicture(*c.button);
    auto changed = [&](const QImage& a, const QImage& b, const QRect& r) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
      return n;
    };
    const QRect box(area.left(), area.top() + (area.height() - 13) / 2, 13, 13);
    const QRect round = box.adjusted(-1, -1, 1, 1);
    const QRect sides[] = {{round.topLeft(), QSize(round.width(), 1)},
                           {round.bottomLeft(), QSize(round.width(), 1)},
                           {round.topLeft(), QSize(1, round.height())},
                           {round.topRight(), QSize(1, round.height())}};
    if (!c.button->Caption().empty()) {
      EXPECT_GT(changed(unfocused, focused, area), area.width() / 2);
      // A tick box or dot with a caption has the mark round the caption only.
      if (c.button->Kind() != ui::ControlKind::kCommandButton) {
        for (const QRect& side : sides)
          EXPECT_EQ(changed(unfocused, focused, side), 0) << "a ring round the box";
      }
    } else {
      EXPECT_EQ(changed(unfocused, focused, box), 0) << "the mark lies on the box";
      for (const QRect& side : sides) EXPECT_GE(changed(unfocused, focused, side), 5) << "a side of the box";
    }
    Window().setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(changed(unfocused, Render(), area.adjusted(-2, -2, 2, 2)), 0) << "the mark stayed";
  }
}

// A caption taken away from a tick box or option dot while it holds the focus brings the mark round its
// box; put back, the mark goes round the caption again and leaves the box.
TEST_F(FrontendTest, ACaptionPutOrTakenAwayWhileTheButtonHasTheFocusMovesTheMark) {
  ASSERT_TRUE(Activate(&Window()));
  auto changed = [](const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
  };
  for (ui::Button* button :
       {static_cast<ui::Button*>(&form_->Check2), static_cast<ui::Button*>(&form_->Option1)}) {
    SCOPED_TRACE(button->Name());
    const auto caption = button->Caption();
    const QRect area = AreaInPicture(*button);
    const QRect round =
        QRect(area.left(), area.top() + (area.height() - 13) / 2, 13, 13).adjusted(-1, -1, 1, 1);
    // Each side of the ring round the box: how many of its pixels the focus changed.
    auto ring = [&](const QImage& unfocused, const QImage& focused) {
      std::vector<int> sides;
      for (const QRect& side : {QRect(round.topLeft(), QSize(round.width(), 1)),
                                QRect(round.bottomLeft(), QSize(round.width(), 1)),
                                QRect(round.topLeft(), QSize(1, round.height())),
                                QRect(round.topRight(), QSize(1, round.height()))})
        sides.push_back(changed(unfocused, focused, side));
      return sides;
    };
    Window().setFocus(Qt::OtherFocusReason);
    button->SetCaption(u"");
    const QImage bare = Render();
    button->SetCaption(caption);
    const QImage captioned = Render();

    WidgetOf(*button)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WidgetOf(*button)->hasFocus());
    Render();
    button->SetCaption(u"");
    const QImage taken_away = Render();
    for (int side : ring(bare, taken_away)) EXPECT_GE(side, 5) << "a side of the ring round the box";
    button->SetCaption(caption);
    const QImage put_back = Render();
    for (int side : ring(captioned, put_back)) EXPECT_EQ(side, 0) << "the ring stayed round the box";
    EXPECT_GT(changed(captioned, put_back, area), area.width() / 2) << "no mark round the caption";
    ASSERT_TRUE(WidgetOf(*button)->hasFocus());
  }
}

// Taking the focus with Tab chooses nothing in a list, and the list shows the focus on its current row:
// on a chosen row too, in the inverse of the highlight.
TEST_F(FrontendTest, AListShowsTheFocusOnItsCurrentRowAndTabChoosesNothing) {
  ASSERT_TRUE(Activate(&Window()));
  auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->List1));
  ASSERT_NE(list, nullptr);
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form_->List1.ListIndex(), -1);
  // A click on the row the focus is on chooses it, and a key the next one.
  Press(list->viewport(), list->visualItemRect(list->item(0)).center(), Qt::LeftButton);
  EXPECT_EQ(form_->List1.ListIndex(), 0);
  PressKey(Qt::Key_Down);
  ASSERT_EQ(form_->List1.ListIndex(), 1);

  const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor dots(highlight.red() ^ 0xff, highlight.green() ^ 0xff, highlight.blue() ^ 0xff);
  QRect row = list->visualItemRect(list->item(1));
  auto dots_on_row = [&] { return CountColor(list->viewport()->grab().toImage(), row, dots); };
  EXPECT_GT(dots_on_row(), row.width());
  WidgetOf(form_->Text1)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dots_on_row(), 0);
}

TEST_F(FrontendTest, FolderListClickPicksTheFolder) {
  auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->Dir1));
  ASSERT_NE(list, nullptr);
  // The open folder's path from the root down, then its subfolders.
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("/"));
  ASSERT_GT(list->count(), 1);
  QListWidgetItem* parent = list->item(list->currentRow() > 0 ? list->currentRow() - 1 : 0);
  emit list->itemClicked(parent);
  EXPECT_EQ(form_->Dir1.ClickedEntry().native(), parent->data(Qt::UserRole).toByteArray().toStdString());
}

// The arrow keys only move the folder list's highlight; Return and the keypad's Enter then pick the
// highlighted folder, as a click on it does, once however long the key is held.
TEST_F(FrontendTest, FolderListReturnOrEnterPicksTheHighlightedFolder) {
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    testsupport::ScopedTempDir temp;
    for (const char* name : {"first", "second"}) std::filesystem::create_directories(temp.Path() / name);
    form_->Dir1.SetPath(temp.Path());
    frontend_->Sync();
    auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->Dir1));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Activate(&Window()));
    list->setFocus(Qt::TabFocusReason);
    const std::filesystem::path before = form_->Dir1.ClickedEntry();
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("second"));
    EXPECT_EQ(form_->Dir1.ClickedEntry(), before);
    const int clicks = form_->folder_clicks;
    PressKey(key);
    EXPECT_EQ(form_->Dir1.ClickedEntry(), temp.Path() / "second");
    for (int i = 0; i < 3; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(list, &repeat);
    }
    EXPECT_EQ(form_->folder_clicks, clicks + 1);
  }
}

// A folder opened deep down shows its own row at the top and its subfolders under it, not the path
// above it that fills the list; with few subfolders, the list scrolls as far as it goes.
TEST_F(FrontendTest, FolderListShowsTheOpenFolderAtTheTopWithItsSubfolders) {
  for (int subfolders : {2, 12}) {
    testsupport::ScopedTempDir temp;
    const std::filesystem::path open = temp.Path() / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "open";
    for (int i = 0; i < subfolders; ++i)
      std::filesystem::create_directories(open / ("sub" + std::to_string(i)));
    form_->Dir1.SetPath(open);
    frontend_->Sync();
    auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->Dir1));
    ASSERT_NE(list, nullptr);
    const int open_row = list->currentRow();
    ASSERT_EQ(list->item(open_row)->text(), QStringLiteral("open"));
    ASSERT_EQ(list->count(), open_row + 1 + subfolders);
    const QRect in_view = list->viewport()->rect();
    EXPECT_TRUE(in_view.contains(list->visualItemRect(list->item(open_row)))) << subfolders;
    EXPECT_TRUE(in_view.contains(list->visualItemRect(list->item(open_row + 1)))) << subfolders;
    if (subfolders == 2) {
      EXPECT_TRUE(in_view.contains(list->visualItemRect(list->item(open_row + 2))));
    } else {
      EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), open_row);
    }
  }
}

// A folder whose name is not UTF-8 shows U+FFFD in the list, and a click opens it by its bytes.
TEST_F(FrontendTest, FolderListClickOpensAFolderWhoseNameIsNotUtf8) {
  testsupport::ScopedTempDir temp;
  const std::filesystem::path japan = temp.Path() / "\x93\xfa\x96\x7b";
  std::filesystem::create_directories(japan);
  form_->Dir1.SetPath(temp.Path());
  frontend_->Sync();
  auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->Dir1));
  ASSERT_NE(list, nullptr);
  QListWidgetItem* item = list->item(list->count() - 1);
  EXPECT_EQ(item->text(), QString::fromUtf16(u"\uFFFD\uFFFD\uFFFD{"));
  emit list->itemClicked(item);
  EXPECT_EQ(form_->Dir1.ClickedEntry().native(), japan.native());
}

TEST_F(FrontendTest, MenusShowCaptionsSeparatorsAndShortcutsAndClickTheModel) {
  QMenuBar* bar = Window().MenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("ファイル(&F)"));
  EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("印刷(&P)"));
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(file->actions()[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  // The menu bar's items fit in the platform's 19 pixels instead of folding away.
  EXPECT_TRUE(bar->actionGeometry(bar->actions()[1]).isValid());
  EXPECT_LE(bar->actionGeometry(bar->actions()[1]).bottom(), 19);

  Window().ActionOf(form_->mnuOpen)->trigger();
  EXPECT_EQ(form_->menu_clicks, 1);
  form_->mnuOpen.SetEnabled(false);
  form_->mnuPrint.SetVisible(false);
  frontend_->Sync();
  EXPECT_FALSE(Window().ActionOf(form_->mnuOpen)->isEnabled());
  EXPECT_FALSE(Window().ActionOf(form_->mnuPrint)->isVisible());
}

TEST_F(FrontendTest, TimersRunOnQtTimersWhileTheModelRunsThem) {
  form_->Timer1.SetInterval(10);
  frontend_->Sync();
  EXPECT_TRUE(RunEventsUntil([&] { return form_->ticks >= 2; }));
  form_->Timer1.SetEnabled(false);
  frontend_->Sync();
  int ticks = form_->ticks;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(form_->ticks, ticks);
}

TEST_F(FrontendTest, WindowsFollowShowHideAndUnload) {
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("  サンプル　ウィンドウ"));
  // The client area sits inside the platform's 4-pixel border and 19-pixel caption bar.
  EXPECT_EQ(Window().geometry().topLeft(), QPoint(100 + 4, 80 + 4 + 19));
  form_->Hide();
  frontend_->Sync();
  EXPECT_FALSE(Window().isVisible());
  form_->Show();
  frontend_->Sync();
  EXPECT_TRUE(Window().isVisible());
  form_->Unload();
  frontend_->Sync();
  EXPECT_EQ(frontend_->WindowOf(*form_), nullptr);
}

// The frontend's windows that still exist, those whose deletion waits included.
int LiveWindows() {
  const QWidgetList widgets = QApplication::allWidgets();
  return static_cast<int>(std::count_if(widgets.begin(), widgets.end(),
                                        [](QWidget* w) { return dynamic_cast<FormWindow*>(w) != nullptr; }));
}

// A window unloaded by its own button is deleted once the click is over, by the event loop; where no
// event loop runs before the frontend goes (at a test's end, or the program's), the frontend deletes
// it, so that no window is left for Qt's teardown at exit.
TEST_F(FrontendTest, AWindowUnloadedInsideItsOwnEventDoesNotOutliveTheFrontend) {
  const int others = LiveWindows() - 1;
  // Loads the sample window (when it is not loaded), shows it and clicks its button that unloads it.
  auto unload_by_its_own_button = [this] {
    auto& form = static_cast<SampleForm&>(app_->FormByName("frmSample"));
    form.Command2.OnClick = [&form] { form.Unload(); };
    form.Show();
    frontend_->Sync();
    ASSERT_NE(frontend_->WindowOf(form), nullptr);
    Press(frontend_->WindowOf(form)->WidgetOf(form.Command2), QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(app_->FindLoaded("frmSample"), nullptr);
  };
  unload_by_its_own_button();
  EXPECT_EQ(LiveWindows(), others + 1);
  EXPECT_TRUE(RunEventsUntil([&] { return LiveWindows() == others; }));

  unload_by_its_own_button();
  EXPECT_EQ(LiveWindows(), others + 1);
  frontend_.reset();
  EXPECT_EQ(LiveWindows(), others);
}

// A window whose frame reaches off the screen's available area is moved just enough to lie wholly on
// it where the frame fits (also when exactly as tall or as wide as the area); one wider or taller keeps
// its left edge and title bar on it. One that lies on it stays where it was placed.
TEST(KeptOnScreenTest, MovesAWindowOffTheScreenJustEnough) {
  const QMargins frame(3, 22, 3, 3);  // border and caption bar
  const struct {
    const char* what;
    QRect client;
    QRect available;
    QPoint kept;
  } cases[] = {
      {"fits", {100, 100, 600, 400}, {0, 0, 1024, 768}, {100, 100}},
      {"frame on the top left corner", {3, 22, 600, 400}, {0, 0, 1024, 768}, {3, 22}},
      {"title bar above the top", {82, -7, 853, 50}, {0, 0, 1024, 600}, {82, 22}},
      {"left edge cut", {-30, 40, 853, 520}, {0, 0, 1024, 600}, {3, 40}},
      {"close button off the right", {500, 100, 400, 300}, {0, 0, 800, 600}, {397, 100}},
      {"wider than the screen: the left edge", {-30, 40, 853, 520}, {0, 0, 800, 600}, {3, 40}},
      {"title bar below the bottom", {100, 700, 300, 200}, {0, 0, 800, 600}, {100, 397}},
      {"bottom under a taskbar", {83, 77, 859, 521}, {0, 0, 1024, 574}, {83, 50}},
      {"taller than the area, its title bar on it", {100, 50, 300, 700}, {0, 0, 800, 600}, {100, 50}},
      {"taller than the area, its title bar below the bottom",
       {100, 700, 300, 700},
       {0, 0, 800, 600},
       {100, 600}},
      {"under a panel at the top", {100, 10, 300, 200}, {0, 30, 800, 570}, {100, 52}},
      {"left of a second screen's area", {1000, 100, 300, 200}, {1024, 0, 800, 600}, {1027, 100}},
      {"exactly as tall as the area, its bottom below", {100, 50, 300, 575}, {0, 0, 800, 600}, {100, 22}},
      {"exactly as tall as the area, its title bar above", {100, -10, 300, 575}, {0, 0, 800, 600}, {100, 22}},
      {"exactly as tall as the area above a taskbar", {83, 77, 859, 549}, {0, 0, 1024, 574}, {83, 22}},
      {"exactly as wide as the area, its close button off", {50, 100, 794, 300}, {0, 0, 800, 600}, {3, 100}},
      {"exactly as wide as the area, its left edge off", {-20, 100, 794, 300}, {0, 0, 800, 600}, {3, 100}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptOnScreen(c.client, frame, c.available), c.kept) << c.what;
  }
}

// Below the main window's title bar (the line) a window moved up to come onto the free area stops, reaching
// under the panel at the screen's bottom (the area ends at 569, the screen at 599), where the screen below
// the line holds its frame.
TEST(KeptOnScreenTest, StopsBelowTheMainWindowsTitleBarWhereTheScreenHoldsTheFrame) {
  const QMargins frame(3, 22, 3, 3);  // border and caption bar
  const QRect above_a_panel(0, 0, 800, 570);
  const struct {
    const char* what;
    QRect client;
    QRect available;
    LineKept kept;
    QPoint kept_at;
  } cases[] = {
      {"up to the line, under the panel", {3, 80, 859, 521}, above_a_panel, {29, 599}, {3, 51}},
      {"the screen below the line too short: over it", {3, 80, 859, 521}, above_a_panel, {60, 599}, {3, 46}},
      {"fits below the line", {5, 80, 600, 400}, above_a_panel, {29, 599}, {5, 80}},
      {"exactly as tall as the screen below the line", {3, 80, 859, 535}, above_a_panel, {40, 599}, {3, 62}},
      {"above the line already: no higher", {100, 130, 300, 450}, above_a_panel, {120, 599}, {100, 130}},
      {"down onto the area, the line above", {100, -10, 300, 200}, above_a_panel, {29, 599}, {100, 22}},
      {"its own title bar kept on the area", {100, 420, 300, 150}, {0, 0, 800, 400}, {390, 599}, {100, 400}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptOnScreen(c.client, frame, c.available, c.kept), c.kept_at) << c.what;
  }
}

TEST_F(FrontendTest, ClosingTheWindowUnloadsItAndTheProgramEndsWhenNoWindowIsLeft) {
  frontend_.reset();
  Frontend quitting(*app_, true);
  quitting.Sync();
  bool timed_out = false;
  QTimer::singleShot(0, [&] { quitting.WindowOf(*form_)->close(); });
  QTimer::singleShot(3000, [&] {
    timed_out = true;
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_FALSE(timed_out);
  EXPECT_FALSE(app_->Running());
}

// The control box is a fact of the window like its caption: the title bar follows it after the window
// is shown, and without it closing from the title bar leaves the window loaded and shown.
TEST_F(FrontendTest, TheTitleBarFollowsTheControlBox) {
  EXPECT_TRUE(Window().windowFlags() & Qt::WindowCloseButtonHint);
  form_->SetControlBox(false);
  frontend_->Sync();
  EXPECT_FALSE(Window().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(Window().windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(Window().isVisible());
  Window().close();
  QApplication::processEvents();
  EXPECT_TRUE(form_->Loaded());
  EXPECT_TRUE(Window().isVisible());
  form_->SetControlBox(true);
  frontend_->Sync();
  EXPECT_TRUE(Window().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(Window().isVisible());
}

// A window shown with an owner is a tool window transient for its owner's window, so that window
// managers keep it in front of its owner; its picture keeps the title bar its design gives it.
TEST_F(FrontendTest, AnOwnedWindowIsAToolWindowTransientForItsOwner) {
  class OwnedForm : public ui::Form {
   public:
    explicit OwnedForm(ui::Desktop& desktop) : ui::Form(desktop, "frmOwned") {
      SetCaption(u"付属");
      Move(3000, 3000, 4000, 3000);
    }
  };
  app_->RegisterForm("frmOwned", [](shell::App& app) { return std::make_unique<OwnedForm>(app); });
  ui::Form& owned = app_->FormByName("frmOwned");
  owned.Show();
  frontend_->Sync();
  FormWindow* window = frontend_->WindowOf(owned);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowType(), Qt::Window);
  const QImage unowned = window->Render();

  owned.Hide();
  owned.Show(form_);
  frontend_->Sync();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), Window().windowHandle());
  EXPECT_EQ(window->Render(), unowned);
  // The owner stays an ordinary window.
  EXPECT_EQ(Window().windowType(), Qt::Window);
  EXPECT_EQ(Window().windowHandle()->transientParent(), nullptr);
}

// A window that stays open when closed offers the window system no close button, and its picture
// keeps the designed one.
TEST_F(FrontendTest, AWindowThatStaysOpenOffersNoCloseButton) {
  const QImage designed = Render();
  form_->StayOpenOnUserClose();
  frontend_->Sync();
  EXPECT_FALSE(Window().windowFlags() & Qt::WindowCloseButtonHint);
  Window().close();
  QApplication::processEvents();
  EXPECT_TRUE(form_->Loaded());
  EXPECT_TRUE(Window().isVisible());
  // The title bar, with its buttons, as designed (the focus may have moved in the client area).
  const QRect title_bar(0, 0, designed.width(), NonClientOf(*form_).border + NonClientOf(*form_).caption);
  EXPECT_EQ(Render().copy(title_bar), designed.copy(title_bar));
}

TEST_F(FrontendTest, MousePointerFollowsTheModel) {
  app_->screen.SetMousePointer(11);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app_->screen.SetMousePointer(0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Counts the paint events each widget receives.
class PaintLog : public QObject {
 public:
  PaintLog() { QApplication::instance()->installEventFilter(this); }
  ~PaintLog() override { QApplication::instance()->removeEventFilter(this); }
  int PaintsOf(const QObject* widget) const { return paints_.count(widget) ? paints_.at(widget) : 0; }
  int Total() const {
    int n = 0;
    for (const auto& [widget, count] : paints_) n += count;
    return n;
  }
  void Clear() { paints_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_[watched];
    return QObject::eventFilter(watched, event);
  }

 private:
  std::map<const QObject*, int> paints_;
};

// Lets Qt deliver the repaints a sync asked for.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

TEST_F(FrontendTest, ASyncRepaintsOnlyTheControlsThatChanged) {
  // A blinking text cursor would repaint its field by itself.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  PaintLog log;
  Settle();
  log.Clear();
  form_->Label2.SetCaption(u"第４回　中山　１日目");
  frontend_->Sync();
  Settle();
  EXPECT_GT(log.PaintsOf(WidgetOf(form_->Label2)), 0);
  auto* grid = qobject_cast<QAbstractScrollArea*>(WidgetOf(form_->MSFlexGrid1));
  EXPECT_EQ(log.PaintsOf(grid->viewport()), 0);
  EXPECT_EQ(log.PaintsOf(WidgetOf(form_->Picture1)), 0);

  // A timer whose handler changes no control repaints nothing.
  log.Clear();
  form_->Timer1.SetInterval(10);
  frontend_->Sync();
  Settle();
  log.Clear();
  EXPECT_TRUE(RunEventsUntil([&] { return form_->ticks >= 2; }));
  Settle();
  EXPECT_EQ(log.Total(), 0);
}

TEST_F(FrontendTest, AWidgetTheModelRefusesShowsTheModelAgain) {
  auto* line = qobject_cast<QLineEdit*>(WidgetOf(form_->Text1));
  ASSERT_NE(line, nullptr);
  form_->Text1.SetLocked(true);
  frontend_->Sync();
  // What the user typed reaches a locked box, which keeps its text; the field shows it again.
  line->setText(QStringLiteral("入力"));
  emit line->textEdited(QStringLiteral("入力"));
  EXPECT_EQ(form_->Text1.Text(), u"テキスト");
  EXPECT_EQ(line->text(), QStringLiteral("テキスト"));

  auto* list = qobject_cast<QListWidget*>(WidgetOf(form_->List1));
  form_->List1.SetEnabled(false);
  frontend_->Sync();
  list->setCurrentRow(2);
  EXPECT_EQ(form_->List1.ListIndex(), -1);
  EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(FrontendTest, TextsKeepTheirSizeAndAreNotCut) {
  // A 9-point label only 150 twips (10 pixels) high grows to show its line.
  form_->Label2.SetHeight(150);
  frontend_->Sync();
  EXPECT_GE(WidgetOf(form_->Label2)->height(), 12);
  QFont font = MapFont(ui::Font{u"ＭＳ Ｐゴシック", 9, true, false, false});
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_TRUE(font.bold());
}

// At start the opening window is active with "Ｓｔａｒｔ", its first control, holding the focus, so that
// Return alone goes on to the data-read window.
TEST(KeyboardRoadTest, ReturnAtStartOpensTheDataReadWindow) {
  Application();
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  frontend.Sync();
  ui::Form* opening = app.FindLoaded("frmAg1");
  ASSERT_NE(opening, nullptr);
  FormWindow* window = frontend.WindowOf(*opening);
  ASSERT_TRUE(RunEventsUntil([window] { return QApplication::activeWindow() == window; }));
  EXPECT_EQ(QApplication::focusWidget(), window->WidgetOf(*opening->FindControl("Command1")));

  PressKey(Qt::Key_Return);
  EXPECT_EQ(app.FindLoaded("frmAg1"), nullptr);
  ui::Form* reading = app.FindLoaded("frmAg2");
  ASSERT_NE(reading, nullptr);
  ASSERT_NE(frontend.WindowOf(*reading), nullptr);
  EXPECT_TRUE(frontend.WindowOf(*reading)->isVisible());
}

// The control whose widget is w or holds it (a combo box its text field), not the frame around it.
const ui::Control* ControlOf(const FormWindow& window, const QWidget* w) {
  for (; w != nullptr; w = w->parentWidget())
    for (const ui::Control* c : window.Model()->Controls())
      if (window.WidgetOf(*c) == w) return c;
  return nullptr;
}

// What has the keyboard focus: "frmAg3.Command20" for a control, "frmAg0" for a window itself.
std::string FocusName(const shell::App& app, const Frontend& frontend) {
  const QWidget* focus = QApplication::focusWidget();
  for (const ui::Form* form : app.LoadedForms()) {
    const FormWindow* window = frontend.WindowOf(*form);
    if (window == nullptr) continue;
    if (focus == window) return form->Name();
    if (const ui::Control* c = ControlOf(*window, focus)) return form->Name() + "." + c->Name();
  }
  return "nothing";
}

// At start only "ＥＮＤ" could take the main window's focus; the window keeps it itself, so that a
// Return, Space or Enter after switching to it ends nothing. Tab still reaches "ＥＮＤ", where the
// screen shows it (on a screen 800 pixels wide only a sliver of its caption shows).
TEST(KeyboardRoadTest, TheMainWindowHandsNoSingleKeyTheEndButton) {
  if (const auto elsewhere = ElsewhereOnAScreenOf(QSize(1024, 768))) {
    EXPECT_EQ(*elsewhere, "");
    return;
  }
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  frontend.Sync();
  FormWindow* main = frontend.WindowOf(*app.FindLoaded("frmAg0"));
  FormWindow* opening = frontend.WindowOf(*app.FindLoaded("frmAg1"));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Activate(opening));
    ASSERT_TRUE(Activate(main));
    EXPECT_EQ(FocusName(app, frontend), "frmAg0");
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) PressKey(key);
    EXPECT_TRUE(app.Running());
    PressKey(Qt::Key_Tab);
    // The second time round the window was left with "ＥＮＤ" holding the focus.
    EXPECT_EQ(FocusName(app, frontend), "frmAg0.Command5");
  }
}

// The whole road by keys: Return on "Ｓｔａｒｔ", the folder picked with the arrow keys and Return, the three
// reading steps, the race stepped to and confirmed, today's going chosen, the two analyses, the
// colouring, the filter and the recommendation, then the sheet printed from the main window. Each step
// leaves the focus on the next control in the tab order that can take it; only the switch to the main
// window, which the window manager does (Alt+Tab), is not a key of the program's.
TEST(KeyboardRoadTest, FromStartToThePrintedSheetByKeysAlone) {
  Application();
  testsupport::ScopedTempDir temp;
  testsupport::CopySampleMeeting(temp.Path());
  testsupport::ScopedCurrentPath started_in(temp.Path());
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  frontend.Sync();
  auto focus = [&] { return FocusName(app, frontend); };
  auto active = [&](const char* name) {
    const ui::Form* form = app.FindLoaded(name);
    return form != nullptr && QApplication::activeWindow() == frontend.WindowOf(*form);
  };

  ASSERT_TRUE(RunEventsUntil([&] { return active("frmAg1"); }));
  ASSERT_EQ(focus(), "frmAg1.Command1");
  PressKey(Qt::Key_Return);
  ASSERT_TRUE(RunEventsUntil([&] { return active("frmAg2"); }));
  ASSERT_EQ(focus(), "frmAg2.Dir1");
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
  ui::Form& reading = *app.FindLoaded("frmAg2");
  ASSERT_TRUE(reading.FindControl("Command1")->Enabled()) << "the meeting's folder was not taken";
  // The folder list disabled itself: the focus went on to the small button that unlocks "取消".
  EXPECT_EQ(focus(), "frmAg2.Option14");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(focus(), "frmAg2.Command1");
  const struct {
    const char* before;
    const char* after;
  } steps[] = {{"frmAg2.Command1", "frmAg2.Command7"}, {"frmAg2.Command7", "frmAg2.Command8"}};
  for (const auto& step : steps) {
    ASSERT_EQ(focus(), step.before);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(focus(), step.after);
  }
  PressKey(Qt::Key_Return);
  ASSERT_TRUE(RunEventsUntil([&] { return active("frmAg3"); })) << "no hand-over to the analysis window";

  // UP shows race 1; "確定" is the next stop that can take the focus.
  EXPECT_EQ(focus(), "frmAg3.Command16");
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(focus(), "frmAg3.Command18");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(focus(), "frmAg3.Command19");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(focus(), "frmAg3.Combo1");
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Tab);
  // Each step hands the focus to the next: from "基本解析" to "２次解析" with no key between.
  const struct {
    const char* before;
    int tabs_after;  // Tab presses from where the focus went to the next step
    const char* after;
  } analysis[] = {
      {"frmAg3.Command20", 0, "frmAg3.Command5"}, {"frmAg3.Command5", 4, "frmAg3.Command9"},
      {"frmAg3.Command9", 0, "frmAg3.Command10"}, {"frmAg3.Command10", 0, "frmAg3.Command11"},
      {"frmAg3.Command11", 0, "frmAg3.Option1"},
  };
  for (const auto& step : analysis) {
    SCOPED_TRACE(step.before);
    ASSERT_EQ(focus(), step.before);
    PressKey(Qt::Key_Return);
    for (int i = 0; i < step.tabs_after; ++i) PressKey(Qt::Key_Tab);
    EXPECT_EQ(focus(), step.after);
  }

  // To the main window: its print box, now enabled, ticked with Space, and "印刷" pressed.
  ASSERT_TRUE(Activate(frontend.WindowOf(*app.FindLoaded("frmAg0"))));
  EXPECT_EQ(focus(), "frmAg0.Check1");
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(focus(), "frmAg0.Command4");
  ASSERT_TRUE(app.printer.Documents().empty());
  PressKey(Qt::Key_Return);
  EXPECT_EQ(app.printer.Documents().size(), 1u);
  // "印刷" used up the tick and disabled itself; the focus went back to the box, passing "ＥＮＤ" over.
  EXPECT_EQ(focus(), "frmAg0.Check1");
  EXPECT_TRUE(app.Running());
}

// The first race of the sample analysed and coloured: the state in which the analysis window's graphical
// check buttons take input.
constexpr char kColouredRace[] =
    "click frmAg3.Command16\nclick frmAg3.Command18\nselect frmAg3.Combo1 1\nclick frmAg3.Command20\n"
    "click frmAg3.Command5\nclick frmAg3.Command9\n";

// Tab goes round every control of the analysis window that takes the focus, and each shows it has the
// focus: it looks different with the focus than without. Labels, frames, shapes, lines and pictures
// take none. At first, and with the navigator's switches brought into view by the colouring.
TEST(KeyboardRoadTest, EveryTabStopOfTheAnalysisWindowShowsTheFocus) {
  // Where the whole window lies on the screen.
  if (const auto elsewhere = ElsewhereOnAScreenOf(QSize(1024, 768))) {
    EXPECT_EQ(*elsewhere, "");
    return;
  }
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app), "");
  frontend.Sync();
  ui::Form* analysis = app.FindLoaded("frmAg3");
  ASSERT_NE(analysis, nullptr);
  FormWindow* window = frontend.WindowOf(*analysis);
  ASSERT_TRUE(Activate(window));

  const struct {
    const char* what;
    const char* lines;  // driver lines that bring the window there
    std::vector<const char*> among;
  } states[] = {
      // Option and check buttons without a caption (the palette's, the one that arms ＮＥＸＴ and the one
      // that arms "色解除"), a grid whose current cell is out of view, a drop-down list and a text box.
      {"at first",
       "",
       {"Command16", "Option1", "Option2", "Option7", "Check1", "MSFlexGrid3", "Combo1", "Text1"}},
      // Graphical check buttons.
      {"coloured", kColouredRace, {"Check4", "Check5", "Check6", "Check7"}},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.what);
    ASSERT_EQ(testsupport::RunLines(app, state.lines), "");
    frontend.Sync();
    if (ControlOf(*window, QApplication::focusWidget()) == nullptr) PressKey(Qt::Key_Tab);
    // Round the window once from the first stop: each stop as it takes the focus and as it gives it up.
    std::vector<std::string> names;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    do {
      const ui::Control* stop = ControlOf(*window, QApplication::focusWidget());
      ASSERT_NE(stop, nullptr);
      SCOPED_TRACE(stop->Name());
      names.push_back(stop->Name());
      const ui::ControlKind kind = stop->Kind();
      EXPECT_TRUE(kind != ui::ControlKind::kLabel && kind != ui::ControlKind::kFrame &&
                  kind != ui::ControlKind::kShape && kind != ui::ControlKind::kLine &&
                  kind != ui::ControlKind::kPictureBox);
      QWidget* widget = window->WidgetOf(*stop);
      // The control, and what its window shows of it and a pixel round it, where a box without a caption
      // shows the focus.
      auto look = [widget] {
        return std::pair(widget->grab().toImage(),
                         widget->parentWidget()->grab(widget->geometry().adjusted(-1, -1, 1, 1)).toImage());
      };
      const auto focused = look();
      PressKey(Qt::Key_Tab);
      ASSERT_FALSE(widget->hasFocus());
      EXPECT_NE(look(), focused);
    } while (QApplication::focusWidget() != first && names.size() < 200);
    EXPECT_EQ(QApplication::focusWidget(), first);
    for (const char* name : state.among)
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

// The frames of the program's shown windows that stand in front of the window, as Qt has them: those
// transient for it, which window managers keep in front.
std::vector<QRect> FramesInFrontOf(const FormWindow& window) {
  std::vector<QRect> frames;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible() || other->windowHandle() == nullptr) continue;
    for (const QWindow* w = other->windowHandle()->transientParent(); w != nullptr;
         w = w->transientParent()) {
      if (w == window.windowHandle()) {
        frames.push_back(other->frameGeometry());
        break;
      }
    }
  }
  return frames;
}

// Whether the user sees some of a control's widget: a point of the window's client area where a click
// reaches the widget, no other control lying in front of it there, on a screen's free area and under no
// window of the program in front.
bool SeenOnTheScreen(const FormWindow& window, const QWidget* widget) {
  const QWidget* surface = window.Surface();
  const QRect area = QRect(widget->mapTo(surface, QPoint(0, 0)), widget->size()) & surface->rect();
  const std::vector<QRect> in_front = FramesInFrontOf(window);
  const QList<QScreen*> screens = QGuiApplication::screens();
  auto on_the_screen = [&](const QPoint& point) {
    const QPoint global = surface->mapToGlobal(point);
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->availableGeometry().contains(global); }) &&
           std::none_of(in_front.begin(), in_front.end(), [&](const QRect& f) { return f.contains(global); });
  };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (const QWidget* hit = surface->childAt(x, y);
          (hit == widget || widget->isAncestorOf(hit)) && on_the_screen(QPoint(x, y)))
        return true;
  return false;
}

// How many pixels of the window's picture, on the control and a pixel round it, differ between two
// pictures of the window.
int ChangedOn(const FormWindow& window, const QWidget* widget, const QImage& a, const QImage& b) {
  const NonClient nc = NonClientOf(*window.Model());
  const QPoint origin = widget->mapTo(&window, QPoint(0, 0)) + QPoint(nc.border, nc.border + nc.caption);
  const QRect area = QRect(origin, widget->size()).adjusted(-1, -1, 1, 1) & a.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return n;
}

// In every state the road passes (at first, a race confirmed, analysed and coloured, the going panel
// shown, the graph window switched on in front of the window, after ＮＥＸＴ) the user sees the control
// that has the focus and the mark that says so: where a step pressed with Space left it, and at every
// stop of one whole round of Tab and of Shift+Tab. The stops keep the window's tab order; the
// navigator's switches and the going panel are stops only while they are in view, the race overview
// only while it is, the grids under it not while it hides their current cells, wholly or all but a
// sliver, and no control under the graph window or off the screen's free area, nor one of which only a
// sliver shows there (on a small screen the window, taller and wider than the screen, keeps only its
// top left on it).
void EveryTabStopOfTheAnalysisWindowIsSeenInEveryState(bool small_screen) {
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app), "");
  frontend.Sync();
  ui::Form& analysis = *app.FindLoaded("frmAg3");
  FormWindow* window = frontend.WindowOf(analysis);
  ASSERT_TRUE(Activate(window));
  const std::vector<ui::Control*> order = analysis.Controls();
  auto position = [&](const ui::Control* c) {
    return std::find(order.begin(), order.end(), c) - order.begin();
  };
  auto focused = [&] { return ControlOf(*window, QApplication::focusWidget()); };
  // The window's picture with the focus on the window itself.
  auto unfocused = [&] {
    QWidget* had = QApplication::focusWidget();
    window->setFocus(Qt::OtherFocusReason);
    QImage picture = window->Render();
    had->setFocus(Qt::OtherFocusReason);
    return picture;
  };
  // Whether the user sees the control that has the focus, and its focus mark.
  auto shows_the_focus = [&](const QImage& without, const char* when) {
    const ui::Control* c = focused();
    if (c == nullptr) {
      ADD_FAILURE() << when << ": the focus is on no control of the window";
      return;
    }
    const QWidget* w = window->WidgetOf(*c);
    EXPECT_TRUE(SeenOnTheScreen(*window, w)) << when << ": " << c->Name() << " is not seen";
    EXPECT_GT(ChangedOn(*window, w, without, window->Render()), 0)
        << when << ": " << c->Name() << " shows no focus";
  };
  // One round of the key from where the focus is: the stops, the first one last.
  auto round = [&](int key) {
    const QWidget* start = QApplication::focusWidget();
    const QImage without = unfocused();
    std::vector<const ui::Control*> stops;
    for (int i = 0; i < 200 && focused() != nullptr; ++i) {
      PressKey(key);
      shows_the_focus(without, key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
      stops.push_back(focused());
      if (QApplication::focusWidget() == start) break;
    }
    return stops;
  };
  auto names = [](const std::vector<const ui::Control*>& stops) {
    std::string all;
    for (const ui::Control* c : stops) all += (c != nullptr ? c->Name() : "nothing") + " ";
    return all;
  };
  const struct {
    const char* what;
    const char* lines;                            // driver lines run first
    std::vector<const char*> presses;             // then buttons pressed with Space, each given the focus
    std::vector<const char*> stops;               // among the stops
    std::vector<const char*> no_stops;            // not
    std::vector<const char*> off_a_small_screen;  // stops, but not on a small screen
  } states[] = {
      {"at first",
       "",
       {},
       {"Command16", "MSFlexGrid1", "MSFlexGrid2"},
       {"MSFlexGrid4", "Check4", "Check5", "Check6", "Check7"},
       {"MSFlexGrid3", "Option7"}},
      {"a race confirmed",
       "",
       {"Command16", "Command18"},
       {"Command19", "Combo1"},
       {"MSFlexGrid3", "MSFlexGrid4", "Check4", "Check5", "Check6", "Check7"},
       {"Option7"}},
      // "評価" lies at the far right of the navigator's switches: on a small screen a sliver of it shows.
      {"analysed and coloured",
       "select frmAg3.Combo1 1\n",
       {"Command20", "Command5", "Command9", "Command10", "Command11"},
       {"MSFlexGrid1", "Check4", "Check5", "Check6", "Text1"},
       {"MSFlexGrid3", "MSFlexGrid4"},
       {"MSFlexGrid2", "Check7"}},
      {"the going panel shown", "", {"Check6"}, {"MSFlexGrid4", "Check6"}, {"MSFlexGrid3"}, {"MSFlexGrid2"}},
      // The runner grid's current cell, the tick box that arms "色解除" and the colour dots lie under it.
      {"the graph window on in front",
       "",
       {"Check5"},
       {"Check5", "Check4", "MSFlexGrid4"},
       {"MSFlexGrid2", "Check1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"},
       {}},
      {"after ＮＥＸＴ",
       "",
       {"Option1", "Command12"},
       {"Command16", "MSFlexGrid3"},
       {"MSFlexGrid1", "MSFlexGrid2", "MSFlexGrid4", "Check4", "Check5", "Check6", "Check7"},
       {"Option7"}},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.what);
    ASSERT_EQ(testsupport::RunLines(app, state.lines), "");
    frontend.Sync();
    for (const char* name : state.presses) {
      window->WidgetOf(*analysis.FindControl(name))->setFocus(Qt::TabFocusReason);
      const QImage without = unfocused();
      PressKey(Qt::Key_Space);
      // A window the key showed takes nothing from this one.
      Settle();
      shows_the_focus(without, name);
    }
    ASSERT_EQ(QApplication::activeWindow(), window);
    const ui::Control* start = focused();
    ASSERT_NE(start, nullptr);
    const std::vector<const ui::Control*> forward = round(Qt::Key_Tab);
    SCOPED_TRACE(names(forward));
    ASSERT_EQ(forward.back(), start);
    // The stops in the window's tab order: round it exactly once.
    int wraps = 0;
    for (size_t i = 0; i < forward.size(); ++i)
      wraps += position(forward[i]) <= position(i == 0 ? start : forward[i - 1]) ? 1 : 0;
    EXPECT_EQ(wraps, 1);
    std::vector<const ui::Control*> backward = round(Qt::Key_Backtab);
    std::reverse(backward.begin(), backward.end() - 1);
    EXPECT_EQ(names(backward), names(forward));
    for (const char* name : state.stops)
      EXPECT_NE(std::find(forward.begin(), forward.end(), analysis.FindControl(name)), forward.end()) << name;
    for (const char* name : state.no_stops)
      EXPECT_EQ(std::find(forward.begin(), forward.end(), analysis.FindControl(name)), forward.end()) << name;
    for (const char* name : state.off_a_small_screen)
      EXPECT_EQ(std::find(forward.begin(), forward.end(), analysis.FindControl(name)) != forward.end(),
                !small_screen)
          << name;
    if (std::string_view(state.what) == "the graph window on in front") {
      const FormWindow* graph = frontend.WindowOf(*app.FindLoaded("frmAg14"));
      EXPECT_TRUE(graph != nullptr && graph->isVisible());
    }
  }
}

// Where two pictures of the window differ on a control and a pixel round it: the changed pixels' bounding
// box, in the picture.
QRect ChangedBox(const FormWindow& window, const QWidget* widget, const QImage& a, const QImage& b) {
  const NonClient nc = NonClientOf(*window.Model());
  const QPoint origin = widget->mapTo(&window, QPoint(0, 0)) + QPoint(nc.border, nc.border + nc.caption);
  const QRect area = QRect(origin, widget->size()).adjusted(-1, -1, 1, 1) & a.rect();
  QRect changed;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

// With "評価" on, "総合評価" fills the evaluation window's grid, disables itself and puts the focus on a
// text box below the window's edge: the focus goes on to the grid, the one control the user sees, whose
// current cell (a bar's spacer, a few pixels wide) holds no mark one can tell: the grid shows it round
// its cell area, after the key and after Tab.
TEST(KeyboardRoadTest, TheEvaluationWindowShowsTheFocusAfterItsOverallEvaluation) {
  Application();
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app), "");
  ASSERT_EQ(testsupport::RunLines(app, std::string(kColouredRace) + "click frmAg3.Check7\n"), "");
  frontend.Sync();
  ui::Form& evaluation = *app.FindLoaded("frmAg15");
  FormWindow* window = frontend.WindowOf(evaluation);
  ASSERT_TRUE(Activate(window));
  window->WidgetOf(*evaluation.FindControl("Command1"))->setFocus(Qt::TabFocusReason);
  PressKey(Qt::Key_Space);
  ASSERT_FALSE(evaluation.FindControl("Command1")->Enabled());
  for (const char* after : {"総合評価", "Tab"}) {
    SCOPED_TRACE(after);
    QWidget* focus = QApplication::focusWidget();
    const ui::Control* holder = ControlOf(*window, focus);
    ASSERT_NE(holder, nullptr) << "the window holds the focus itself";
    EXPECT_EQ(holder->Name(), "MSFlexGrid1");
    EXPECT_TRUE(SeenOnTheScreen(*window, focus));
    const QImage with = window->Render();
    window->setFocus(Qt::OtherFocusReason);
    const QImage without = window->Render();
    focus->setFocus(Qt::TabFocusReason);
    const QRect mark = ChangedBox(*window, focus, with, without);
    EXPECT_GE(mark.width(), 8) << "a mark too narrow to tell";
    EXPECT_GE(mark.height(), 8) << "a mark too low to tell";
    PressKey(Qt::Key_Tab);
  }
}

TEST(KeyboardRoadTest, EveryTabStopOfTheAnalysisWindowIsSeenInEveryState) {
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    SCOPED_TRACE(screen.width() < 1024 ? "800 x 600" : "1024 x 768");
    if (const auto elsewhere = ElsewhereOnAScreenOf(screen)) {
      EXPECT_EQ(*elsewhere, "");
      continue;
    }
    EveryTabStopOfTheAnalysisWindowIsSeenInEveryState(screen.width() < 1024);
  }
}

// The graph window, which has no control for the keys, switched on with Space on its switch leaves the
// keys with the analysis window: Tab goes on round it and Space switches the graph off and on again.
TEST(KeyboardRoadTest, TheGraphWindowSwitchedOnByAKeyLeavesTheKeysWithTheAnalysisWindow) {
  Application();
  program::Program app;
  Frontend frontend(app, false);
  app.Start();
  ASSERT_EQ(testsupport::RoadToAnalysisWindow(app), "");
  ASSERT_EQ(testsupport::RunLines(app, kColouredRace), "");
  frontend.Sync();
  ui::Form& analysis = *app.FindLoaded("frmAg3");
  FormWindow* window = frontend.WindowOf(analysis);
  ASSERT_TRUE(Activate(window));
  QWidget* graph_switch = window->WidgetOf(*analysis.FindControl("Check5"));
  graph_switch->setFocus(Qt::TabFocusReason);
  auto graph = [&]() -> FormWindow* {
    const ui::Form* form = app.FindLoaded("frmAg14");
    return form != nullptr ? frontend.WindowOf(*form) : nullptr;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "shown at first" : "shown again");
    PressKey(Qt::Key_Space);
    ASSERT_NE(graph(), nullptr);
    ASSERT_TRUE(graph()->isVisible());
    Settle();
    ASSERT_TRUE(RunEventsUntil([&] { return QApplication::activeWindow() == window; }));
    EXPECT_TRUE(graph_switch->hasFocus());
    PressKey(Qt::Key_Tab);
    EXPECT_NE(ControlOf(*window, QApplication::focusWidget()), nullptr);
    EXPECT_FALSE(graph_switch->hasFocus());
    PressKey(Qt::Key_Backtab);
    ASSERT_TRUE(graph_switch->hasFocus());
    PressKey(Qt::Key_Space);
    EXPECT_FALSE(graph()->isVisible());
    EXPECT_TRUE(graph_switch->hasFocus());
  }
}

}  // namespace
}  // namespace desktop::testing
