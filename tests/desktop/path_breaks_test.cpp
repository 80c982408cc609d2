// A box that names a printout's file keeps the file's name on one line: where the path must break, it
// breaks after one of its '/', never within a name (not after "Tarvelo-"), and the text stays as given.
#include "desktop/path_breaks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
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
  QApplication::processEvents();
  shown.label = shown.box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  return shown;
}

// Every folder that makes a box of the default width break the file's name after one of its hyphens,
// or between two Japanese characters of a folder's name, and a path that no line of the screen holds.
TEST(PathBreaks, ABoxKeepsTheFileNameOnOneLineAndBreaksThePathOnlyAfterASlash) {
  Application();
  const QString folders[] = {
      QStringLiteral("/root/Documents"),
      QStringLiteral("/home/someone/Documents"),
      QStringLiteral("/home/a-rather-long-user-name/Documents/further"),
      QStringLiteral("/home/someone/ドキュメント"),
      QStringLiteral("/home/someone/とても長い名前のフォルダの中のドキュメント"),
      DeepFolder(),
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
      for (const qsizetype start : starts) {
        EXPECT_FALSE(start > file_start && start < path_end) << "the file's name broken at " << start;
        if (start > path_start && start < path_end) {
          EXPECT_EQ(text[start - 1], u'/') << "the path broken within a name at " << start;
        }
      }
      // The box is wider than it was only as far as the screen's free area allows.
      EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    }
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
