// Where a window is kept as the screen changes, under Qt's offscreen platform (a screen of 800 x 600,
// no window manager).
#include "desktop/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "tests/desktop/qt_fixture.h"

namespace desktop::testing {
namespace {

// A window manager may move a window of its own accord just after the screen changed (icewm puts a
// window wider than the screen with its client area at the edge): such a move is corrected, the window
// brought back onto the screen with its frame. A window hidden while the screen changed stood on no
// screen that changed: the window manager frames it when it is shown (openbox's frame first stands at
// the screen's corner, the window in it), and where it stands meanwhile is not corrected, or the window
// would be left at the corner.
TEST(WindowPlacementTest, AMoveJustAfterTheScreenChangedIsCorrectedOnlyForAWindowOnTheScreenThen) {
  Application();
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  const NonClient nc{4, 18, 0};
  const QSize size(200, 100);
  const QPoint given(100, 100);
  // Where the window manager's move leaves the window: its frame off the screen's top and left.
  const QPoint moved(0, 0);
  for (const bool hidden_during_the_change : {false, true}) {
    SCOPED_TRACE(hidden_during_the_change ? "hidden during the change" : "on the screen during the change");
    QWidget window;
    window.setFixedSize(size);
    WindowPlacement placement(window, [nc] { return nc; });
    placement.Place(QRect(given, size), nc);
    placement.TakeThePlaceGivenWhileHidden();
    window.show();
    if (hidden_during_the_change) window.hide();
    placement.StandAsAtAStart(QRect(given, size), nc);
    if (hidden_during_the_change) {
      placement.TakeThePlaceGivenWhileHidden();
      window.show();
    }
    ASSERT_EQ(window.geometry().topLeft(), given);
    window.setGeometry(QRect(moved, size));
    placement.Moved();
    if (hidden_during_the_change) {
      EXPECT_EQ(window.geometry().topLeft(), moved);
    } else {
      // With the frame the platform draws, or one drawn round a window before.
      EXPECT_NE(window.geometry().topLeft(), moved);
      EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    }
  }
}

}  // namespace
}  // namespace desktop::testing
