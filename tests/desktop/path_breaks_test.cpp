// A box that names a printout's file keeps the file's name on one line: where the path must break, it
// breaks after one of its '/', never within a name (not after "Tarvelo-"), and the text stays as given.
#include "desktop/path_breaks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSize>
#include <map>
#include <memory>

#include "desktop/message_boxes.h"
#include "desktop/painting.h"
#include "tests/desktop/qt_fixture.h"

namespace desktop::testing {
namespace {

const QString kFile = QStringLiteral("Tarvelo-printout-20261213-041530.pdf");

// The boxes that name a printout's file: the notice that it went to a file, and the failure to write it.
QString Notice(const QString& folder) {
  return QStringLiteral("プリンタが設定されていないため、印刷をファイルに保存しました。\nファイル：") +
         folder + u'/' + kFile;
}
QString Failure(const QString& folder) {
  return QStringLiteral("印刷できませんでした。\nファイル：") + folder + u'/' + kFile +
         QStringLiteral("\n理由：Permission denied");
}

// A folder of many folders, longer than a line of any box the screen takes.
QString DeepFolder() {
  QString folder = QStringLiteral("/home/someone");
  for (int n = 0; n < 24; ++n) folder += QStringLiteral("/folder-%1").arg(n);
  return folder;
}

// A box as the program makes it, shown, and the label it shows its text in.
struct ShownBox {
  std::unique_ptr<QMessageBox> box;
  const QLabel* label = nullptr;
};

ShownBox ShowBox(const QString& text) {
  std::map<QAbstractButton*, int> answers;
  ShownBox shown{MakeMessageBox(FromQString(text), ui::kOkOnly | ui::kInformation, u"", answers)};
  shown.box->show();
  // Qt's box sizes itself afresh on the layout requests that come after it is shown (its button's, once
  // polished): the box is looked at once every one of them has been handled.
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
  shown.label = shown.box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  return shown;
}

// The starts of lines that lie within a stretch of the text, its first character excepted.
std::vector<qsizetype> StartsWithin(const std::vector<qsizetype>& starts, qsizetype from, qsizetype to) {
  std::vector<qsizetype> within;
  for (const qsizetype start : starts)
    if (start > from && start < to) within.push_back(start);
  return within;
}

// Every folder that makes a box of Qt's width break the file's name after one of its hyphens, or between
// two Japanese characters of a folder's name, and a path that no line of the screen holds.
void ExpectEveryBoxKeepsTheFileNameOnOneLine() {
  const QString folders[] = {
      QStringLiteral("/root/Documents"),
      QStringLiteral("/home/someone/Documents"),
      QStringLiteral("/home/a-rather-long-user-name/Documents/further"),
      QStringLiteral("/home/a-rather-long-user-name/with/more/folders/Documents"),
      QStringLiteral("/home/someone/ドキュメント"),
      QStringLiteral("/home/someone/とても長い名前のフォルダの中のドキュメント"),
      DeepFolder(),
      // A name of forty Japanese characters, which widens the box past the screen's edge where it stood.
      QStringLiteral("/home/someone/") + QStringLiteral("競馬の記録").repeated(8),
  };
  for (const QString& folder : folders) {
    for (const QString& text : {Notice(folder), Failure(folder)}) {
      SCOPED_TRACE(text.toStdString());
      const auto [box, label] = ShowBox(text);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(box->text(), text);  // nothing put into the text itself
      const qsizetype file_start = text.indexOf(kFile);
      const qsizetype path_start = text.indexOf(QStringLiteral("：/")) + 1;
      const qsizetype path_end = file_start + kFile.size();
      const std::vector<qsizetype> starts =
          LabelLineStarts(label->text(), label->font(), label->contentsRect().width());
      EXPECT_EQ(StartsWithin(starts, file_start, path_end), std::vector<qsizetype>())
          << "the file's name broken in a box " << box->width() << " wide";
      for (const qsizetype start : StartsWithin(starts, path_start, path_end))
        EXPECT_EQ(text[start - 1], u'/') << "the path broken within a name at " << start;
      // The box is wider than Qt made it only as far as the screen's free area allows, and lies on it.
      const QRect area = box->screen()->availableGeometry();
      const QRect frame = box->frameGeometry();
      EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " reaches off the free area";
    }
  }
}

// Qt makes a box half the screen wide at most, 400 pixels on a screen 800 wide, whatever its text.
TEST(PathBreaks, ABoxKeepsTheFileNameOnOneLineAndBreaksThePathOnlyAfterASlash) {
  Application();
  for (const QSize screen : {QSize(800, 800), QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    if (const auto elsewhere = ElsewhereOnAScreenOf(screen)) {
      EXPECT_EQ(*elsewhere, "");
      continue;
    }
    ExpectEveryBoxKeepsTheFileNameOnOneLine();
  }
}

// Where the widest line the screen allows is too narrow to keep every name of the path whole, the file's
// name still stays on one line (a folder's name is broken instead); where it is too narrow even for
// that, the box takes the widest line, and only then is the file's name broken.
TEST(PathBreaks, ALineTooNarrowForANameBreaksAFoldersNameBeforeTheFilesName) {
  Application();
  const QFont font = QApplication::font();
  const int file_width = QFontMetrics(font).horizontalAdvance(kFile);
  const QString long_folder = QStringLiteral("/home/someone/") + QString(40, QChar(u'長'));
  struct Case {
    const char* what;
    QString folder;
    int width, widest;
    bool folder_broken, file_broken;
  };
  const Case cases[] = {
      {"every name fits", QStringLiteral("/home/someone/Documents"), file_width, 3 * file_width, false,
       false},
      {"a folder's name longer than the widest line", long_folder, file_width, 3 * file_width / 2, true,
       false},
      {"the file's name longer than the widest line", QStringLiteral("/home/someone/Documents"),
       file_width / 2, 3 * file_width / 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = Notice(c.folder);
    const int wanted = WidthBreakingPathsAtFolders(text, font, c.width, c.widest);
    EXPECT_LE(wanted, c.widest);
    EXPECT_GE(wanted, c.width / 2);
    if (c.file_broken) {
      EXPECT_EQ(wanted, c.widest);
    }
    const std::vector<qsizetype> starts = LabelLineStarts(text, font, wanted);
    const qsizetype file_start = text.indexOf(kFile);
    const qsizetype folder_start = text.indexOf(c.folder);
    EXPECT_EQ(StartsWithin(starts, file_start, file_start + kFile.size()).empty(), !c.file_broken);
    bool folder_broken = false;
    for (const qsizetype start : StartsWithin(starts, folder_start, file_start))
      folder_broken = folder_broken || text[start - 1] != u'/';
    EXPECT_EQ(folder_broken, c.folder_broken);
  }
}

// The lines counted are the label's own: as many as its height for each width holds.
TEST(PathBreaks, TheLinesCountedAreTheLabelsOwn) {
  Application();
  const QString text = Notice(QStringLiteral("/home/someone/Documents"));
  const auto [box, label] = ShowBox(text);
  ASSERT_NE(label, nullptr);
  const int line = QFontMetrics(label->font()).lineSpacing();
  for (const int width : {120, 200, 250, 300, 400, 600}) {
    SCOPED_TRACE(width);
    const auto lines = static_cast<int>(LabelLineStarts(text, label->font(), width).size()) + 2;
    EXPECT_NEAR(label->heightForWidth(width), lines * line, line / 2);
  }
}

}  // namespace
}  // namespace desktop::testing
