// The box that names a printout's file, under a real window manager on a small screen: Qt makes a box
// half the screen wide at most (400 pixels on a screen 800 wide), narrower than a long home folder's
// path needs, and sizes it afresh after it is shown. The box, shown as "印刷" shows it, keeps the file's
// name on one line, breaks the path only after a '/', and lies on the screen's free area with the frame
// the window manager drew (a box that shrank and grew again while openbox placed it was put, now and then,
// at the screen's corner with its title bar off the screen).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "desktop/message_boxes.h"
#include "desktop/path_breaks.h"
#include "desktop/printing.h"
#include "program/program.h"
#include "tests/window_system/x_server.h"

namespace window_system {
namespace {

// What the box showed: its text, whether the file's name or a folder's was broken, and whether its frame
// lay on the free area.
struct Seen {
  QString text;
  bool shown = false;
  std::vector<qsizetype> breaks_within_names;
  bool file_name_broken = false;
  QRect frame, area;
};

// The box shown now, looked at once the window manager has framed it and Qt has sized it afresh, then
// closed by its OK.
Seen LookAtTheBoxAndCloseIt() {
  Seen seen;
  QMessageBox* box = nullptr;
  seen.shown = WaitUntil([&] {
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && Viewable(WindowIdOf(box));
  });
  if (box == nullptr) return seen;
  Settle();
  const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  seen.text = box->text();
  const std::string id = WindowIdOf(box);
  seen.frame = QRect(ClientOrigin(id), box->size()).marginsAdded(DrawnFrame(id));
  seen.area = FreeArea();
  if (label != nullptr) {
    const QString& text = seen.text;
    const qsizetype path_start = text.indexOf(QStringLiteral("：/")) + 1;
    const qsizetype file_start = text.lastIndexOf(u'/') + 1;
    const qsizetype path_end =
        text.indexOf(u'\n', path_start) < 0 ? text.size() : text.indexOf(u'\n', path_start);
    for (const qsizetype start :
         desktop::LabelLineStarts(text, label->font(), label->contentsRect().width())) {
      if (start > path_start && start < path_end && text[start - 1] != u'/')
        seen.breaks_within_names.push_back(start);
      if (start > file_start && start < path_end) seen.file_name_broken = true;
    }
  }
  box->buttons().front()->click();
  return seen;
}

// A folder of its own under /tmp, whose name has the same length wherever the test runs (unlike the
// test's temporary folder, which holds the test's name and may lie under another TMPDIR), so that the
// path breaks in the same places; removed with everything in it.
class FolderOfItsOwn {
 public:
  FolderOfItsOwn() {
    char name[] = "/tmp/tvXXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~FolderOfItsOwn() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  FolderOfItsOwn(const FolderOfItsOwn&) = delete;
  FolderOfItsOwn& operator=(const FolderOfItsOwn&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ThePrintBox : public ::testing::TestWithParam<Desktop> {};

// Long home folders, the printout in the home itself or in its documents folder, each of which a box of
// Qt's width (400 pixels) breaks within a name: the file's after "Tarvelo-", or a Japanese folder's.
TEST_P(ThePrintBox, KeepsTheFileNameOnOneLineOnTheFreeArea) {
  std::string why;
  ASSERT_TRUE(DisplayReady(why, GetParam().screen, GetParam().manager)) << why;
  const FolderOfItsOwn root;
  ASSERT_FALSE(root.Path().empty());
  for (const std::u8string_view folder : {u8"home/a-rather-long-user-name/with/more/folders",
                                          u8"home/a-rather-long-user-name/with/more/folders/Documents",
                                          u8"home/someone/とても長い名前のフォルダの中のドキュメント"}) {
    SCOPED_TRACE(std::string(folder.begin(), folder.end()));
    const std::filesystem::path documents = root.Path() / std::filesystem::path(folder);
    std::filesystem::create_directories(documents);
    program::Program app;
    desktop::DesktopPrinting printing(app, {documents}, desktop::ShowNotice, false);
    app.printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
    Seen seen;
    QTimer::singleShot(0, [&] { seen = LookAtTheBoxAndCloseIt(); });
    app.printer.Print(u"印刷");
    app.printer.EndDoc();
    app.printer.SetSink(nullptr);

    ASSERT_TRUE(seen.shown) << "no box";
    EXPECT_TRUE(seen.text.contains(desktop::PathText(documents) + QStringLiteral("/Tarvelo-printout-")))
        << seen.text.toStdString();
    EXPECT_FALSE(seen.file_name_broken) << seen.text.toStdString();
    EXPECT_EQ(seen.breaks_within_names, std::vector<qsizetype>()) << seen.text.toStdString();
    EXPECT_TRUE(seen.area.contains(seen.frame))
        << "the box's frame at " << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width()
        << "x" << seen.frame.height() << " reaches off the free area";
  }
}

// Every window manager on a screen 800 pixels wide, where the box widens, and icewm's taskbar on one
// 1024 wide.
INSTANTIATE_TEST_SUITE_P(Screens, ThePrintBox,
                         ::testing::Values(Desktop{{800, 600}, WindowManager::kOpenbox},
                                           Desktop{{800, 600}, WindowManager::kIcewm},
                                           Desktop{{800, 600}, WindowManager::kTwm},
                                           Desktop{{1024, 600}, WindowManager::kIcewm}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace window_system
