#pragma once
// A path a box names (the rest of a line after its label, "ファイル：/…/Tarvelo-printout-….pdf") is
// broken, where its line must break, only after one of its '/', never within a folder's or the file's
// name: a word-wrapping label would break after any hyphen or between any two Japanese characters,
// and leave "Tarvelo-" at the end of one line and "printout-….pdf" on the next. The text itself is
// left as it is, since a reader may copy the path from the box; the label is made wide enough instead.

#include <QFont>
#include <QString>
#include <vector>

class QMessageBox;

namespace desktop {

// Where each line but the first starts, as a word-wrapping label of the font lays out the text at that
// width: positions in the text.
std::vector<qsizetype> LabelLineStarts(const QString& text, const QFont& font, int width);

// The label width at which every path in the text (the rest of a line after "：" that begins with '/')
// that must break does so only after a '/': width itself when it does already, else the nearest wider
// one up to widest, else the nearest narrower one down to half of width. Where no such width keeps every
// name whole (a folder's name longer than the widest line), the nearest at which each path's last name,
// the file's, stays on one line; where none keeps even that, widest, so that the file's name is broken
// as seldom as the line allows.
int WidthBreakingPathsAtFolders(const QString& text, const QFont& font, int width, int widest);

// Widens a shown box whose word-wrapping label breaks a path within a name, as far as the screen's free
// area allows, until it breaks the path only after its '/' (so that a file's name stays on one line),
// and moves it left where its frame would then reach past the area's right edge. Whether it resized the
// box; Qt's box must then be kept from sizing itself afresh, back to its own width (half the screen's at
// most: 400 pixels on a screen 800 wide).
bool KeepPathNamesWhole(QMessageBox& box);

}  // namespace desktop
