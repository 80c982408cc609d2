#pragma once
// Printing of recorded printer documents: each document is one page on its paper size and orientation,
// in its scale (millimetres, twips, ...) from the top left of the printable area, texts anchored at
// their top left in the print face. The desktop sends documents to the system's default printer when one
// is configured and otherwise writes them to a new PDF file in the user's documents folder and says
// so in a box; a failure is told with the program's message box.

#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/desktop.h"
#include "ui/printer.h"

class QPainter;

namespace desktop {

// The page a document asks for, with the given margins in millimetres.
QPageLayout PageLayoutOf(const ui::PrintedDocument& doc, const QMarginsF& margins = {});
// Millimetres in one unit of a printer scale mode.
double MillimetresPerUnit(int scale_mode);
// Paints a document on a painter open on a page of its paper; the painter's origin is the top left of
// the printable area.
void RenderDocument(QPainter& painter, const ui::PrintedDocument& doc);
// Writes the documents, one page each, into a PDF file: a new one, or one that replaces the regular file
// there only once it is whole; a symbolic link at path is refused. A failure leaves whatever was at
// path as it was; a path holding a NUL byte is refused untried. Empty on success, else the reason it
// failed.
QString WritePdf(const std::filesystem::path& path, const std::vector<ui::PrintedDocument>& docs);
// How many printouts made in one second a folder gives a name of their own.
constexpr int kPrintoutNamesASecond = 1000;
// A file name in folder for a printout made at `when`, which says what it is and when it was made and
// never names anything that exists already (a dangling link included). Nothing when all
// kPrintoutNamesASecond names of that second are taken, or when the folder's name holds a NUL byte,
// which would end it early where the system reads it.
std::optional<std::filesystem::path> PrintoutFileName(const std::filesystem::path& folder,
                                                      const QDateTime& when);
// Where printouts go without a printer, in the order they are tried.
using PrintoutFolders = std::vector<std::filesystem::path>;
// The user's documents folder when there is one (the one the user's user-dirs.dirs names, else
// ~/Documents), then the home folder: $HOME when it names an absolute folder, else the home the user
// database gives (HOME may be unset, empty or relative). Never the folder the program was started
// from, which may be read-only or a source tree; empty when no home folder is known.
PrintoutFolders PrintoutFoldersOfUser();
// The home folder the user database gives for the user running the program; empty when it gives none
// that is absolute.
std::filesystem::path HomeFromUserDatabase();
// As above, with the user database's home taken from home_of_user, asked only when HOME is unset,
// empty or relative.
using UserDatabaseHome = std::function<std::filesystem::path()>;
PrintoutFolders PrintoutFoldersOfUser(const UserDatabaseHome& home_of_user);
// A path as a message shows it.
QString PathText(const std::filesystem::path& path);

// Where ended documents go on the desktop.
class DesktopPrinting {
 public:
  // Shows the user a text of the desktop's own (not one of the program's message boxes).
  using Notice = std::function<void(const QString& text)>;
  // folders: where printouts go as PDF files when no printer is configured (or use_printer is false),
  // each tried in turn until one takes the file; notice tells the user, once per printout, which file
  // it went to.
  DesktopPrinting(ui::Desktop& desktop, PrintoutFolders folders, Notice notice, bool use_printer = true);
  void Print(const ui::PrintedDocument& doc);

 private:
  // Empty on success, else the reason; names the printer it used.
  QString PrintOnDefaultPrinter(const ui::PrintedDocument& doc, QString& printer_name);
  // Writes the document as a new PDF file in the first folder that takes it. Empty on success, else
  // the last folder's reason; path names the file written, or the last one tried.
  QString WritePrintout(const ui::PrintedDocument& doc, std::filesystem::path& path);

  ui::Desktop& desktop_;
  PrintoutFolders folders_;
  Notice notice_;
  bool use_printer_;
};

// Collects every document ended from now on into one PDF file, written anew as each one ends.
class PdfCollector {
 public:
  PdfCollector(ui::Desktop& desktop, std::filesystem::path path)
      : desktop_(desktop), path_(std::move(path)) {}
  // Writes the file anew with doc added; a failure is told in the program's box. Empty on success, else
  // the reason it failed.
  QString Add(const ui::PrintedDocument& doc);

 private:
  ui::Desktop& desktop_;
  std::filesystem::path path_;
  std::vector<ui::PrintedDocument> docs_;
};

}  // namespace desktop
