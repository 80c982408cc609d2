#include "desktop/path_breaks.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace desktop {

namespace {

// What a path's line begins with: its label, ended by a full-width colon, then the path itself.
constexpr char16_t kPathAfter[] = u"：/";

// Room left beside a widened box for its frame and the screen's edge.
constexpr int kScreenEdgeRoom = 40;

// Where each path in the text begins and ends.
std::vector<std::pair<qsizetype, qsizetype>> PathsIn(const QString& text) {
  std::vector<std::pair<qsizetype, qsizetype>> paths;
  for (qsizetype line = 0; line <= text.size();) {
    qsizetype end = text.indexOf(u'\n', line);
    if (end < 0) end = text.size();
    const qsizetype label_end = QStringView(text).mid(line, end - line).indexOf(kPathAfter);
    if (label_end >= 0) paths.emplace_back(line + label_end + 1, end);
    line = end + 1;
  }
  return paths;
}

// A document laid out as a word-wrapping label lays out its plain text: a word longer than the line
// is left whole.
void LayOutAsALabel(QTextDocument& document, const QString& text, const QFont& font) {
  document.setDocumentMargin(0);
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(text);
}

std::vector<qsizetype> LineStartsOf(QTextDocument& document, int width) {
  document.setTextWidth(width);
  document.size();  // lays it out
  std::vector<qsizetype> starts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i)
      starts.push_back(block.position() + layout->lineAt(i).textStart());
  }
  return starts;
}

bool BreaksAtFoldersOnly(QTextDocument& document, const QString& text,
                         const std::vector<std::pair<qsizetype, qsizetype>>& paths, int width) {
  for (const qsizetype start : LineStartsOf(document, width)) {
    for (const auto& [from, to] : paths) {
      if (start > from && start < to && text[start - 1] != u'/') return false;
    }
  }
  return true;
}

}  // namespace

std::vector<qsizetype> LabelLineStarts(const QString& text, const QFont& font, int width) {
  QTextDocument document;
  LayOutAsALabel(document, text, font);
  return LineStartsOf(document, width);
}

int WidthBreakingPathsAtFolders(const QString& text, const QFont& font, int width, int widest) {
  const std::vector<std::pair<qsizetype, qsizetype>> paths = PathsIn(text);
  if (paths.empty()) return width;
  QTextDocument document;
  LayOutAsALabel(document, text, font);
  for (int wider = width; wider <= std::max(width, widest); ++wider) {
    if (BreaksAtFoldersOnly(document, text, paths, wider)) return wider;
  }
  for (int narrower = width - 1; narrower >= width / 2; --narrower) {
    if (BreaksAtFoldersOnly(document, text, paths, narrower)) return narrower;
  }
  return width;
}

void KeepPathNamesWhole(QMessageBox& box) {
  // The label Qt's box shows its text in; a label that does not wrap breaks no line of its own.
  const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->wordWrap()) return;
  const int width = label->contentsRect().width();
  const QScreen* screen = box.screen();
  const int room =
      screen != nullptr ? screen->availableGeometry().width() - kScreenEdgeRoom - box.width() : 0;
  const int wanted = WidthBreakingPathsAtFolders(label->text(), label->font(), width, width + room);
  if (wanted == width) return;
  const int box_width = box.width() + wanted - width;
  const QLayout* layout = box.layout();
  box.setFixedSize(box_width, layout != nullptr && layout->hasHeightForWidth()
                                  ? layout->totalHeightForWidth(box_width)
                                  : box.height());
}

}  // namespace desktop
