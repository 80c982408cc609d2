#include "desktop/printing.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/painting.h"
#include "desktop/user_dirs.h"
#include "ui/frame_file.h"

namespace desktop {

namespace {

// Rules are drawn a tenth of a millimetre wide: the platform's one printer dot is too thin to see on a
// high-resolution page.
constexpr double kLineWidthMm = 0.1;

QPageSize::PageSizeId PageSizeIdOf(int paper_size) {
  switch (paper_size) {
    case 1:
    case 2:
      return QPageSize::Letter;
    case 3:
      return QPageSize::Tabloid;
    case 4:
      return QPageSize::Ledger;
    case 5:
      return QPageSize::Legal;
    case 7:
      return QPageSize::Executive;
    case 8:
      return QPageSize::A3;
    case 11:
      return QPageSize::A5;
    case ui::kPaperB4:
      return QPageSize::JisB4;
    case 13:
      return QPageSize::JisB5;
    default:
      return QPageSize::A4;
  }
}

QPageLayout::Orientation OrientationOf(int orientation) {
  return orientation == ui::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Tells the user that a printout could not be made, naming where it was to go and why.
void ReportPrintFailure(ui::Desktop& desktop, const QString& target_label, const QString& target,
                        const QString& reason) {
  ui::Text text = FromQString(
      QStringLiteral("印刷できませんでした。\n%1：%2\n理由：%3").arg(target_label, target, reason));
  desktop.MsgBox(text, ui::kOkOnly | ui::kExclamation);
}

std::string_view BytesOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// Reason text for an error writing the file at path; empty for none.
QString ReasonOf(int error, const std::filesystem::path& path) {
  return error == 0 ? QString() : QString::fromStdString(ui::WriteFailureText(error, path));
}

// Whether a name holds a NUL byte: the system would read it only up to there, and so act on another
// file. Such a name never reaches a system call.
bool HoldsNul(const std::filesystem::path& path) {
  return path.native().find('\0') != std::string::npos;
}

const QString kNameHoldsNul = QStringLiteral("the name holds a NUL byte, which no file name can");

// Anything at all at path, a link that leads nowhere included.
bool Taken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && !HoldsNul(path) && std::filesystem::is_directory(path, error);
}

// $HOME when it names an absolute folder; nothing when it is unset, empty or relative.
std::optional<std::filesystem::path> HomeFromEnvironment() {
  const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe): read before any thread
  if (home == nullptr || *home != '/') return std::nullopt;
  return std::filesystem::path(home);
}

}  // namespace

std::filesystem::path HomeFromUserDatabase() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> room(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  while (::getpwuid_r(::getuid(), &entry, room.data(), room.size(), &found) == ERANGE &&
         room.size() < (1u << 20))
    room.resize(room.size() * 2);
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return {};
  return found->pw_dir;
}

QPageLayout PageLayoutOf(const ui::PrintedDocument& doc, const QMarginsF& margins) {
  return QPageLayout(QPageSize(PageSizeIdOf(doc.paper_size)), OrientationOf(doc.orientation), margins,
                     QPageLayout::Millimeter);
}

double MillimetresPerUnit(int scale_mode) {
  switch (scale_mode) {
    case ui::kScalePoints:
      return 25.4 / 72;
    case ui::kScalePixels:
      return 25.4 / 96;
    case 5:
      return 25.4;  // inches
    case ui::kScaleMillimeters:
      return 1;
    case 7:
      return 10;  // centimetres
    default:
      return 25.4 / 1440;  // twips
  }
}

void RenderDocument(QPainter& painter, const ui::PrintedDocument& doc) {
  double dots_per_mm = painter.device()->logicalDpiX() / 25.4;
  double dots_per_point = painter.device()->logicalDpiY() / 72.0;
  double k = MillimetresPerUnit(doc.scale_mode) * dots_per_mm;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QPen pen(Qt::black);
  pen.setWidthF(kLineWidthMm * dots_per_mm);
  pen.setCapStyle(Qt::SquareCap);
  QString family = PrintFamily();
  for (const ui::DrawOp& op : doc.ops) {
    switch (op.kind) {
      case ui::DrawOpKind::kText: {
        QFont font(family);
        font.setPointSizeF(op.font_size > 0 ? op.font_size : doc.font_size);
        painter.setFont(font);
        painter.setPen(ToQColor(op.color));
        double em = font.pointSizeF() * dots_per_point;
        painter.drawText(QPointF(op.x1 * k, op.y1 * k + em * kBaselineShare), ToQString(op.text));
        break;
      }
      case ui::DrawOpKind::kLine:
        painter.setPen(pen);
        painter.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
        break;
      case ui::DrawOpKind::kBox: {
        QRectF box = QRectF(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k)).normalized();
        painter.setPen(pen);
        painter.setBrush(op.filled ? QBrush(ToQColor(op.color)) : QBrush(Qt::NoBrush));
        painter.drawRect(box);
        break;
      }
    }
  }
  painter.restore();
}

namespace {

// The documents as the pages of one PDF, in memory; nothing when the PDF cannot be started.
std::optional<QByteArray> PdfOf(const std::vector<ui::PrintedDocument>& docs) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tarvelo"));
    writer.setTitle(QStringLiteral("Tarvelo printout"));
    writer.setResolution(1200);
    if (!docs.empty()) writer.setPageLayout(PageLayoutOf(docs.front()));
    QPainter painter;
    if (!painter.begin(&writer)) return std::nullopt;
    for (size_t i = 0; i < docs.size(); ++i) {
      if (i > 0) {
        writer.setPageLayout(PageLayoutOf(docs[i]));
        writer.newPage();
      }
      RenderDocument(painter, docs[i]);
    }
    painter.end();
  }
  return pdf;
}

const QString kPdfNotStarted = QStringLiteral("the PDF could not be started");
const QString kNoFreeName = QStringLiteral("every name a printout of this second can take is in use");

std::string PrintoutStem(const QDateTime& when) {
  return "Tarvelo-printout-" + when.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
}

// The first name a printout made at `when` is given in folder, to name the file a failure was about.
std::filesystem::path FirstPrintoutName(const std::filesystem::path& folder, const QDateTime& when) {
  return folder / (PrintoutStem(when) + ".pdf");
}

// Writes a printout as a new file in folder, under the first free name for `when`. Empty on success,
// else the reason; path names the file written, or the one that could not be.
QString WriteNewPrintout(const std::filesystem::path& folder, const QDateTime& when, std::string_view pdf,
                         std::filesystem::path& path) {
  const std::optional<std::filesystem::path> free = PrintoutFileName(folder, when);
  path = free.value_or(FirstPrintoutName(folder, when));
  if (!free) return HoldsNul(folder) ? kNameHoldsNul : kNoFreeName;
  return ReasonOf(ui::CreateWholeFile(path, pdf), path);
}

}  // namespace

QString WritePdf(const std::filesystem::path& path, const std::vector<ui::PrintedDocument>& docs) {
  if (HoldsNul(path)) return kNameHoldsNul;
  const std::optional<QByteArray> pdf = PdfOf(docs);
  if (!pdf) return kPdfNotStarted;
  // A file that is there is replaced only by the whole PDF; a link at the name is refused, never followed.
  return ReasonOf(ui::WriteWholeFile(path, BytesOf(*pdf), ui::LinkAtName::kRefuse), path);
}

std::optional<std::filesystem::path> PrintoutFileName(const std::filesystem::path& folder,
                                                      const QDateTime& when) {
  if (HoldsNul(folder)) return std::nullopt;
  const std::string stem = PrintoutStem(when);
  std::filesystem::path path = FirstPrintoutName(folder, when);
  for (int n = 2; Taken(path); ++n) {
    if (n > kPrintoutNamesASecond) return std::nullopt;
    path = folder / (stem + "-" + std::to_string(n) + ".pdf");
  }
  return path;
}

PrintoutFolders PrintoutFoldersOfUser(const UserDatabaseHome& home_of_user) {
  std::filesystem::path home, documents;
  if (std::optional<std::filesystem::path> from_environment = HomeFromEnvironment()) {
    home = *from_environment;
    documents = DocumentsFolderNamedFor(home).value_or(home / "Documents");
  } else {
    // The desktop's own documents folder is reckoned from $HOME, which names no folder here.
    home = home_of_user();
    if (!home.is_absolute()) home.clear();
    if (!home.empty()) documents = home / "Documents";
  }
  PrintoutFolders folders;
  if (IsFolder(documents)) folders.push_back(documents);
  if (!home.empty() && (folders.empty() || folders.front() != home)) folders.push_back(home);
  return folders;
}

PrintoutFolders PrintoutFoldersOfUser() {
  return PrintoutFoldersOfUser(HomeFromUserDatabase);
}

QString PathText(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

DesktopPrinting::DesktopPrinting(ui::Desktop& desktop, PrintoutFolders folders, Notice notice,
                                 bool use_printer)
    : desktop_(desktop),
      folders_(std::move(folders)),
      notice_(std::move(notice)),
      use_printer_(use_printer) {}

void DesktopPrinting::Print(const ui::PrintedDocument& doc) {
  if (use_printer_ && !QPrinterInfo::defaultPrinter().isNull()) {
    QString printer_name;
    QString reason = PrintOnDefaultPrinter(doc, printer_name);
    if (!reason.isEmpty()) ReportPrintFailure(desktop_, QStringLiteral("プリンタ"), printer_name, reason);
    return;
  }
  std::filesystem::path path;
  QString reason = WritePrintout(doc, path);
  if (!reason.isEmpty()) {
    ReportPrintFailure(desktop_, QStringLiteral("ファイル"), PathText(path), reason);
    return;
  }
  std::cerr << "tarvelo: no printer is configured; the printout was written to " << path.native() << '\n';
  if (notice_) {
    notice_(QStringLiteral("プリンタが設定されていないため、印刷をファイルに保存しました。\nファイル：%1")
                .arg(PathText(path)));
  }
}

QString DesktopPrinting::WritePrintout(const ui::PrintedDocument& doc, std::filesystem::path& path) {
  if (folders_.empty()) return QStringLiteral("no home folder is known to write it to");
  const QDateTime now = QDateTime::currentDateTime();
  const std::optional<QByteArray> pdf = PdfOf({doc});
  if (!pdf) {
    path = FirstPrintoutName(folders_.front(), now);
    return kPdfNotStarted;
  }
  QString reason;
  for (const std::filesystem::path& folder : folders_) {
    reason = WriteNewPrintout(folder, now, BytesOf(*pdf), path);
    if (reason.isEmpty()) break;
  }
  return reason;
}

QString DesktopPrinting::PrintOnDefaultPrinter(const ui::PrintedDocument& doc, QString& printer_name) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  printer_name = info.printerName();
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tarvelo"));
  printer.setPageSize(QPageSize(PageSizeIdOf(doc.paper_size)));
  printer.setPageOrientation(OrientationOf(doc.orientation));
  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("the print job could not be started");
  RenderDocument(painter, doc);
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return QStringLiteral("the printer reported an error");
  return {};
}

QString PdfCollector::Add(const ui::PrintedDocument& doc) {
  docs_.push_back(doc);
  QString reason = WritePdf(path_, docs_);
  if (!reason.isEmpty()) ReportPrintFailure(desktop_, QStringLiteral("ファイル"), PathText(path_), reason);
  return reason;
}

}  // namespace desktop
