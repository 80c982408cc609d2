// Printing: a recorded document becomes a page of its paper and orientation with its texts and rules in
// place; without a printer a new PDF file is written in the documents folder and a box names it; a
// failure is told with the program's message box.
#include "desktop/printing.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/offscreen.h"
#include "desktop/painting.h"
#include "desktop/picture_store.h"
#include "tests/desktop/qt_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/hang_guard.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {
namespace {

using testsupport::ScopedEnv;
using namespace std::literals;

// Output of a command, or nothing when it cannot run.
std::optional<QString> RunCommand(const QString& command) {
  FILE* pipe = popen((command + QStringLiteral(" 2>/dev/null")).toUtf8().constData(), "r");
  if (pipe == nullptr) return std::nullopt;
  QByteArray out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, static_cast<qsizetype>(n));
  int status = pclose(pipe);
  if (status != 0) return std::nullopt;
  return QString::fromUtf8(out);
}

// The printouts in a folder. A home folder is never counted whole: the libraries the program uses put
// files of their own there (fontconfig its cache, for a user who is not root).
std::vector<std::filesystem::path> PrintoutsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> printouts = FilesIn(folder);
  std::erase_if(printouts, [](const std::filesystem::path& file) {
    return file.filename().native().find("Tarvelo-printout-") == std::string::npos;
  });
  return printouts;
}

bool HavePoppler() {
  return system("pdftotext -v >/dev/null 2>&1") == 0;
}

ui::DrawOp Text(double x, double y, const ui::Text& text, double size = 9) {
  ui::DrawOp op;
  op.kind = ui::DrawOpKind::kText;
  op.x1 = x;
  op.y1 = y;
  op.text = text;
  op.font_size = size;
  return op;
}

ui::DrawOp Rule(double x1, double y1, double x2, double y2) {
  ui::DrawOp op;
  op.kind = ui::DrawOpKind::kLine;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

ui::PrintedDocument B4Sheet() {
  ui::PrintedDocument doc;
  doc.scale_mode = ui::kScaleMillimeters;
  doc.paper_size = ui::kPaperB4;
  doc.orientation = ui::kLandscape;
  doc.font_size = 9;
  doc.ops = {Text(27.5, 10, u"基本タイム　チェック"), Rule(20, 30, 270, 30), Text(100, 50, u"東京　1600"),
             Text(300, 150, u"右下")};
  return doc;
}

// xMin and yMin of each word pdftotext finds, in millimetres.
std::map<QString, QPointF> WordPlaces(const QString& pdf) {
  std::map<QString, QPointF> places;
  std::optional<QString> html = RunCommand(QStringLiteral("pdftotext -bbox '%1' -").arg(pdf));
  if (!html) return places;
  QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = word.globalMatch(*html); it.hasNext();) {
    auto m = it.next();
    places[m.captured(3)] =
        QPointF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72);
  }
  return places;
}

// The lowest row of ink in an area of the first page (millimetres from its top left), as the bottom
// edge of that row in millimetres from the page's top; nothing when the area cannot be rendered or
// holds no ink.
std::optional<double> InkBottom(const QString& pdf, const QTemporaryDir& dir, const QRectF& area) {
  constexpr double kDpi = 1200;
  const double px_per_mm = kDpi / 25.4;
  const QRect pixels(static_cast<int>(area.x() * px_per_mm), static_cast<int>(area.y() * px_per_mm),
                     static_cast<int>(area.width() * px_per_mm), static_cast<int>(area.height() * px_per_mm));
  const QString stem = dir.filePath(QStringLiteral("area"));
  if (!RunCommand(QStringLiteral("pdftoppm -r %1 -x %2 -y %3 -W %4 -H %5 -gray -singlefile '%6' '%7'")
                      .arg(kDpi)
                      .arg(pixels.x())
                      .arg(pixels.y())
                      .arg(pixels.width())
                      .arg(pixels.height())
                      .arg(pdf, stem)))
    return std::nullopt;
  const QImage image(stem + QStringLiteral(".pgm"));
  for (int row = image.height() - 1; row >= 0; --row) {
    for (int column = 0; column < image.width(); ++column) {
      if (qGray(image.pixel(column, row)) < 128) return (pixels.y() + row + 1) / px_per_mm;
    }
  }
  return std::nullopt;
}

TEST(PrintingTest, DocumentBecomesAPageOfItsPaperWithTextsAtTheirTopLeft) {
  Application();
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_EQ(WritePdf(pdf.toStdString(), {B4Sheet()}), QString());
  std::optional<QString> info = RunCommand(QStringLiteral("pdfinfo '%1'").arg(pdf));
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info->toStdString();
  // JIS B4 on its side: 364 by 257 millimetres.
  EXPECT_TRUE(info->contains(
      QRegularExpression(QStringLiteral("Page size:\\s+103[12](\\.[0-9]+)? x 72[89](\\.[0-9]+)? pts"))))
      << info->toStdString();
  std::map<QString, QPointF> words = WordPlaces(pdf);
  ASSERT_TRUE(words.count(QStringLiteral("基本タイム"))) << words.size();
  EXPECT_NEAR(words[QStringLiteral("基本タイム")].x(), 27.5, 0.3);
  EXPECT_NEAR(words[QStringLiteral("基本タイム")].y(), 10, 1.0);
  ASSERT_TRUE(words.count(QStringLiteral("東京")));
  EXPECT_NEAR(words[QStringLiteral("東京")].x(), 100, 0.3);
  EXPECT_NEAR(words[QStringLiteral("東京")].y(), 50, 1.0);
  ASSERT_TRUE(words.count(QStringLiteral("右下")));
  EXPECT_NEAR(words[QStringLiteral("右下")].x(), 300, 0.3);
  // The digits stand on the baseline, 0.88 em of 9 points (2.79 mm) below the top the text was given,
  // whatever the font says of its own ascent; some fonts' digits stand a tenth of a millimetre above it.
  ASSERT_TRUE(words.count(QStringLiteral("1600")));
  const std::optional<double> digits_bottom =
      InkBottom(pdf, dir, QRectF(words[QStringLiteral("1600")].x(), 45, 6, 12));
  ASSERT_TRUE(digits_bottom);
  EXPECT_NEAR(*digits_bottom, 50 + kBaselineShare * 9 * 25.4 / 72, 0.3);

  // The rule at y 30 mm from x 20 to 270 mm: dark pixels on that row of a rendered page, none above.
  ASSERT_TRUE(
      RunCommand(QStringLiteral("pdftoppm -r 50 -png -singlefile '%1' '%2'").arg(pdf, dir.filePath("page"))));
  QImage page(dir.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(page.isNull());
  double px_per_mm = 50 / 25.4;
  int row = static_cast<int>(30 * px_per_mm);
  EXPECT_LT(QColor(page.pixel(static_cast<int>(150 * px_per_mm), row)).lightness(), 200);
  EXPECT_EQ(QColor(page.pixel(static_cast<int>(150 * px_per_mm), row - 6)).lightness(), 255);
  EXPECT_EQ(QColor(page.pixel(static_cast<int>(10 * px_per_mm), row)).lightness(), 255);
}

// A PDF written where a longer file was leaves exactly the new PDF, nothing of the old file after it.
TEST(PrintingTest, APdfWrittenOverALongerFileLeavesExactlyThePdf) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path path = dir.path().toStdString() + "/all.pdf";
  std::ofstream(path, std::ios::binary) << std::string(1 << 20, 'x');
  ASSERT_EQ(WritePdf(path, {B4Sheet()}), QString());
  const std::string pdf = testsupport::FileBytes(path);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_LT(pdf.size(), 1u << 20);
  EXPECT_EQ(pdf.find("xxxxxxxx"), std::string::npos);
  EXPECT_EQ(pdf.substr(pdf.rfind("%%EOF")), "%%EOF\n");
}

// A name holding a NUL byte is refused: the system would write the file its first part names.
TEST(PrintingTest, APdfWhoseNameHoldsANulByteIsNotWritten) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path path = dir.path().toStdString() + "/all.pdf\0.x"s;
  EXPECT_EQ(WritePdf(path, {B4Sheet()}), QStringLiteral("the name holds a NUL byte, which no file name can"));
  EXPECT_TRUE(FilesIn(dir.path().toStdString()).empty());
}

TEST(PrintingTest, EveryScaleModeMeetsOnTheSamePlace) {
  EXPECT_DOUBLE_EQ(MillimetresPerUnit(ui::kScaleMillimeters) * 25.4, 25.4);
  EXPECT_DOUBLE_EQ(MillimetresPerUnit(ui::kScaleTwips) * 1440, 25.4);
  EXPECT_DOUBLE_EQ(MillimetresPerUnit(ui::kScalePoints) * 72, 25.4);
  QPageLayout a4 = PageLayoutOf(ui::PrintedDocument{});
  EXPECT_EQ(a4.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(a4.orientation(), QPageLayout::Portrait);
}

// Prints one sheet, "印刷", from a new program into the user's printout folders as the desktop does; the
// boxes it showed are in notices.
std::unique_ptr<shell::App> PrintOneSheetForTheUser(NoticeReader& notices) {
  auto app = MakeApp();
  DesktopPrinting printing(*app, PrintoutFoldersOfUser(), notices.Notice(), false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  app->printer.Print(u"印刷");
  app->printer.EndDoc();
  app->printer.SetSink(nullptr);
  return app;
}

void PrintTwice(shell::App& app) {
  for (int i = 0; i < 2; ++i) {
    app.printer.SetCurrentX(10);
    app.printer.SetCurrentY(10);
    app.printer.Print(u"印刷");
    app.printer.EndDoc();
  }
}

TEST(PrintingTest, WithoutPrinterEachDocumentGoesToANewPdfThatABoxNames) {
  Application();
  QTemporaryDir dir;
  auto app = MakeApp();
  NoticeReader notices;
  DesktopPrinting printing(*app, {dir.path().toStdString()}, notices.Notice(), false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  PrintTwice(*app);
  const std::vector<std::filesystem::path> files = FilesIn(dir.path().toStdString());
  ASSERT_EQ(files.size(), 2u);
  ASSERT_EQ(notices.texts.size(), 2);
  for (const std::filesystem::path& file : files) {
    EXPECT_TRUE(QString::fromStdString(file.filename())
                    .contains(QRegularExpression(
                        QStringLiteral("^Tarvelo-printout-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.pdf$"))))
        << file;
  }
  // One box per printout, naming its file; the program's own message boxes are not involved.
  const QString before =
      QStringLiteral("プリンタが設定されていないため、印刷をファイルに保存しました。\nファイル：");
  std::vector<std::filesystem::path> named;
  for (const QString& text : notices.texts) {
    EXPECT_TRUE(text.startsWith(before)) << text.toStdString();
    named.push_back(text.mid(before.size()).toStdString());
  }
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, files);
  EXPECT_TRUE(app->Messages().empty());
  EXPECT_EQ(app->printer.Documents().size(), 2u);
}

// The frontend's printing as the desktop program sets it up: the box is a real dialog over the windows.
TEST(PrintingTest, TheFrontendTellsInABoxWhereThePrintoutWent) {
  Application();
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is configured: it would print";
  QTemporaryDir dir;
  auto app = MakeApp();
  Frontend frontend(*app, false);
  frontend.UseDesktopServices({dir.path().toStdString()});
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown = box->text();
    box->buttons().front()->click();
  });
  app->printer.Print(u"印刷");
  app->printer.EndDoc();
  const std::vector<std::filesystem::path> files = FilesIn(dir.path().toStdString());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("\nファイル：") + PathText(files[0]))) << shown.toStdString();
  EXPECT_TRUE(app->Messages().empty());
}

TEST(PrintingTest, ANewPrintoutNeverTakesTheNameOfAnythingThere) {
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  const QDateTime when(QDate(2002, 10, 19), QTime(9, 30, 5));
  const std::filesystem::path first = folder / "Tarvelo-printout-20021019-093005.pdf";
  EXPECT_EQ(PrintoutFileName(folder, when), first);
  std::ofstream(first) << "an earlier printout";
  // A link that leads nowhere: writing through it would make a file elsewhere.
  std::filesystem::create_symlink(folder / "gone" / "x.pdf",
                                  folder / "Tarvelo-printout-20021019-093005-2.pdf");
  EXPECT_EQ(PrintoutFileName(folder, when), folder / "Tarvelo-printout-20021019-093005-3.pdf");
  // Every other name of that second taken: the last one is still given.
  for (int n = 3; n < kPrintoutNamesASecond; ++n)
    std::ofstream(folder / ("Tarvelo-printout-20021019-093005-" + std::to_string(n) + ".pdf"));
  const std::filesystem::path last = folder / "Tarvelo-printout-20021019-093005-1000.pdf";
  EXPECT_EQ(PrintoutFileName(folder, when), last);
  // Every name of that second taken: none is left, however long it is looked for.
  std::ofstream(last) << "";
  EXPECT_EQ(PrintoutFileName(folder, when), std::nullopt);
  EXPECT_EQ(PrintoutFileName(folder, when.addSecs(1)), folder / "Tarvelo-printout-20021019-093006.pdf");
  // A NUL byte would end the folder's name at "a", where nothing is.
  EXPECT_EQ(PrintoutFileName(folder / "a\0b"s, when), std::nullopt);
}

// Where the printouts go without a printer: the documents folder the user's desktop names, else
// ~/Documents, else the home folder itself; alike for a home whose name is not UTF-8, which Qt cannot
// name.
TEST(PrintingTest, PrintoutsGoToTheDocumentsFolderElseHome) {
  Application();
  struct Case {
    const char* user_dirs;  // the desktop's list of the user's folders; null: none
    std::vector<std::string> folders;
    std::string expected;         // under home
    bool config_in_home = false;  // the list is read from ~/.config: XDG_CONFIG_HOME unset, or set to
                                  // config_home, which names no absolute folder and so counts for nothing
    std::optional<std::string> config_home = std::nullopt;
  };
  const Case cases[] = {
      {nullptr, {"Documents"}, "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書"},
      {nullptr, {}, ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {}, ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書", true},
      {"# documents\nXDG_DOWNLOAD_DIR=\"$HOME/文書\"\r\n", {"文書", "Documents"}, "Documents"},
      {"# documents\r\nXDG_DOCUMENTS_DIR=\"$HOME/文書\"\r\n", {"文書", "Documents"}, "文書"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書", true, ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", {"文書", "Documents"}, "文書", true, "config"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/一\"\nXDG_DOCUMENTS_DIR=\"$HOME/文書/\"\n", {"一", "文書"}, "文書"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", {"Documents"}, ""},
      {"XDG_DOCUMENTS_DIR=文書\n", {"文書", "Documents"}, ""},
  };
  for (const char* home_name : {"home", "h\xff\xfe\x93\xfa"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(home_name) + ": " + (c.user_dirs ? c.user_dirs : "no user-dirs.dirs") +
                   (c.config_home ? "XDG_CONFIG_HOME=\"" + *c.config_home + "\"" : ""));
      QTemporaryDir dir;
      // Where an empty XDG_CONFIG_HOME taken for a folder would lead: no list is here.
      const testsupport::ScopedCurrentPath in_dir(dir.path().toStdString());
      const std::filesystem::path home = dir.path().toStdString() + "/" + home_name;
      const std::filesystem::path config =
          c.config_in_home ? home / ".config" : std::filesystem::path(dir.path().toStdString()) / "config";
      std::filesystem::create_directories(home);
      std::filesystem::create_directories(config);
      for (const std::string& f : c.folders) std::filesystem::create_directory(home / f);
      if (c.user_dirs != nullptr) std::ofstream(config / "user-dirs.dirs") << c.user_dirs;
      ScopedEnv home_env("HOME", home.string());
      ScopedEnv config_env("XDG_CONFIG_HOME",
                           c.config_in_home ? c.config_home : std::optional<std::string>(config.string()));
      const PrintoutFolders expected =
          c.expected.empty() ? PrintoutFolders{home} : PrintoutFolders{home / c.expected, home};
      EXPECT_EQ(PrintoutFoldersOfUser(), expected);
      // Qt cannot name the folder to remove it.
      std::filesystem::remove_all(home);
    }
  }
}

// With a home whose name is not UTF-8, the printout goes into its documents folder and the box names
// the file.
TEST(PrintingTest, AHomeWhoseNameIsNotUtf8KeepsItsPrintoutsInItsDocumentsFolder) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path home = dir.path().toStdString() + "/\xff\xfe\x93\xfa";
  std::filesystem::create_directories(home / "Documents");
  ScopedEnv home_env("HOME", home.string());
  ScopedEnv config_env("XDG_CONFIG_HOME", dir.path().toStdString() + "/config");
  NoticeReader notices;
  auto app = PrintOneSheetForTheUser(notices);
  const std::vector<std::filesystem::path> files = FilesIn(home / "Documents");
  ASSERT_EQ(files.size(), 1u);
  ASSERT_EQ(notices.texts.size(), 1);
  EXPECT_TRUE(notices.texts[0].endsWith(QStringLiteral("\nファイル：") + PathText(files[0])))
      << notices.texts[0].toStdString();
  EXPECT_TRUE(PrintoutsIn(home).empty());
  app->printer.SetSink({});
  std::filesystem::remove_all(home);
}

// The home folder the user database gives, as a test reads it on its own.
std::filesystem::path HomeOfUser() {
  const passwd* entry = ::getpwuid(::getuid());  // NOLINT(concurrency-mt-unsafe): one thread
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// With HOME unset, empty or relative, the home folder is the user's own from the user database: never
// the root folder, and never a folder under the one the program was started from.
TEST(PrintingTest, WithoutAnAbsoluteHomeThePrintoutsGoToTheUsersHome) {
  Application();
  const std::filesystem::path home = HomeOfUser();
  if (home.empty() || !home.is_absolute()) GTEST_SKIP() << "the user database names no home";
  QTemporaryDir start;
  std::filesystem::create_directories(start.path().toStdString() + "/h1/Documents");
  const testsupport::ScopedCurrentPath in_start(start.path().toStdString());
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("h1"),
        std::optional<std::string>("./h1")}) {
    SCOPED_TRACE(value ? "HOME=\"" + *value + "\"" : "HOME unset");
    ScopedEnv home_env("HOME", value);
    const PrintoutFolders folders = PrintoutFoldersOfUser();
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.back(), home);
    EXPECT_EQ(folders.front(), std::filesystem::is_directory(home / "Documents") ? home / "Documents" : home);
    EXPECT_LE(folders.size(), 2u);
  }
}

// With HOME unset, empty or relative, the documents folder of the home the user database gives comes
// first when there is one; a relative HOME is never taken from the folder the program was started from.
TEST(PrintingTest, WithoutAnAbsoluteHomeTheDocumentsFolderOfTheUsersHomeComesFirst) {
  Application();
  QTemporaryDir start;
  std::filesystem::create_directories(start.path().toStdString() + "/h1/Documents");
  const testsupport::ScopedCurrentPath in_start(start.path().toStdString());
  const std::filesystem::path with = start.path().toStdString() + "/with";
  const std::filesystem::path without = start.path().toStdString() + "/without";
  std::filesystem::create_directories(with / "Documents");
  std::filesystem::create_directories(without);
  struct Case {
    std::filesystem::path home;  // as the user database gives it
    PrintoutFolders expected;
  };
  const Case cases[] = {
      {with, {with / "Documents", with}},
      {without, {without}},
      {"", {}},
      {"h1", {}},
  };
  for (const Case& c : cases) {
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("h1")}) {
      SCOPED_TRACE(c.home.string() + (value ? ", HOME=\"" + *value + "\"" : ", HOME unset"));
      ScopedEnv home_env("HOME", value);
      EXPECT_EQ(PrintoutFoldersOfUser([&] { return c.home; }), c.expected);
    }
  }
}

// No user, root included, can make a file in /proc: a documents folder that leads there exists but
// takes nothing.
constexpr const char* kFolderThatTakesNothing = "/proc";

// A documents folder that exists but cannot be written sends the printout to the home folder, with
// the usual box naming it and no failure told.
TEST(PrintingTest, ADocumentsFolderThatCannotBeWrittenSendsThePrintoutHome) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path home = dir.path().toStdString() + "/home";
  std::filesystem::create_directories(home);
  std::filesystem::create_directory_symlink(kFolderThatTakesNothing, home / "Documents");
  ScopedEnv home_env("HOME", home.string());
  ScopedEnv config_env("XDG_CONFIG_HOME", dir.path().toStdString() + "/config");
  const PrintoutFolders folders = PrintoutFoldersOfUser();
  ASSERT_EQ(folders, (PrintoutFolders{home / "Documents", home}));

  auto app = MakeApp();
  NoticeReader notices;
  DesktopPrinting printing(*app, folders, notices.Notice(), false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  PrintTwice(*app);
  EXPECT_EQ(PrintoutsIn(home).size(), 2u);
  EXPECT_TRUE(std::filesystem::is_symlink(home / "Documents"));
  ASSERT_EQ(notices.texts.size(), 2);
  for (const QString& text : notices.texts)
    EXPECT_TRUE(
        text.contains(QStringLiteral("ファイル：") + PathText(home) + QStringLiteral("/Tarvelo-printout-")))
        << text.toStdString();
  EXPECT_TRUE(app->Messages().empty());
}

// Takes every name a printout made in the given seconds from `from` on could have in folder.
void TakeEveryPrintoutName(const std::filesystem::path& folder, const QDateTime& from, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    const std::string stem =
        "Tarvelo-printout-" + from.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::filesystem::create_symlink("gone", folder / (stem + ".pdf"));
    for (int n = 2; n <= kPrintoutNamesASecond; ++n)
      std::filesystem::create_symlink("gone", folder / (stem + "-" + std::to_string(n) + ".pdf"));
  }
}

// When no folder takes the printout, or none is known, the box tells the last reason and nothing is
// written anywhere, the folder the program was started from included.
TEST(PrintingTest, WhenNoFolderTakesThePrintoutTheBoxSaysSoAndNothingIsWritten) {
  Application();
  const testsupport::HangGuard guard{60};
  QTemporaryDir elsewhere;
  const std::filesystem::path full = elsewhere.path().toStdString() + "/full";
  std::filesystem::create_directory(full);
  constexpr int kSecondsTaken = 10;  // far more than the test takes
  TakeEveryPrintoutName(full, QDateTime::currentDateTime(), kSecondsTaken);
  // The system would read the folder's name only up to its NUL byte, and make a file "a".
  const std::filesystem::path with_nul = elsewhere.path().toStdString() + "/a\0b"s;
  struct Case {
    PrintoutFolders folders;
    QString file;  // what the box names
    QString reason;
  };
  const Case cases[] = {
      {{kFolderThatTakesNothing, "/proc/self"},
       QStringLiteral("/proc/self/Tarvelo-printout-"),
       QStringLiteral("理由：")},
      {{}, QStringLiteral(""), QStringLiteral("理由：no home folder is known to write it to")},
      {{full}, PathText(full) + QStringLiteral("/Tarvelo-printout-"), QStringLiteral("理由：every name")},
      {{with_nul}, PathText(with_nul), QStringLiteral("理由：the name holds a NUL byte")},
  };
  QTemporaryDir start;
  const testsupport::ScopedCurrentPath in_start(start.path().toStdString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    auto app = MakeApp();
    NoticeReader notices;
    DesktopPrinting printing(*app, c.folders, notices.Notice(), false);
    app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
    app->printer.Print(u"印刷");
    app->printer.EndDoc();
    ASSERT_EQ(app->Messages().size(), 1u);
    const QString text = ToQString(app->Messages()[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("印刷できませんでした。\nファイル：") + c.file))
        << text.toStdString();
    EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
    EXPECT_TRUE(notices.texts.empty());
  }
  EXPECT_TRUE(FilesIn(start.path().toStdString()).empty());
  EXPECT_EQ(FilesIn(elsewhere.path().toStdString()), std::vector<std::filesystem::path>{full});
  EXPECT_EQ(FilesIn(full).size(), static_cast<size_t>(kSecondsTaken * kPrintoutNamesASecond));
}

// Far below any printout's PDF, which embeds its face.
constexpr rlim_t kCutShort = 512;

// A printout cut short (a full disk, a file-size limit) leaves nothing in any folder tried, and the
// box says that printing failed.
TEST(PrintingTest, APrintoutCutShortLeavesNothingBehindAndTheBoxSaysSo) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path first = dir.path().toStdString() + "/first";
  const std::filesystem::path second = dir.path().toStdString() + "/second";
  std::filesystem::create_directory(first);
  std::filesystem::create_directory(second);
  auto app = MakeApp();
  NoticeReader notices;
  DesktopPrinting printing(*app, {first, second}, notices.Notice(), false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  {
    const testsupport::ScopedFileSizeLimit limit(kCutShort);
    app->printer.Print(u"印刷");
    app->printer.EndDoc();
  }
  ASSERT_EQ(app->Messages().size(), 1u);
  const QString text = ToQString(app->Messages()[0].text);
  EXPECT_TRUE(text.startsWith(QStringLiteral("印刷できませんでした。\nファイル：") + PathText(second) +
                              QStringLiteral("/Tarvelo-printout-")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("理由：File too large"))) << text.toStdString();
  EXPECT_TRUE(notices.texts.empty());
  EXPECT_TRUE(FilesIn(first).empty());
  EXPECT_TRUE(FilesIn(second).empty());
}

// The driver's printto file cut short: a file that was there stays in place, one the printout made is
// removed; the box says that printing failed either way.
TEST(PrintingTest, APrintToFileCutShortStaysOnlyWhenItWasThere) {
  Application();
  for (const bool was_there : {true, false}) {
    SCOPED_TRACE(was_there ? "over a file" : "a new file");
    QTemporaryDir dir;
    const std::filesystem::path file = dir.path().toStdString() + "/all.pdf";
    if (was_there) std::ofstream(file) << "an earlier sheet";
    auto app = MakeApp();
    ASSERT_EQ(PrintTo(*app, file.string()), "");
    {
      const testsupport::ScopedFileSizeLimit limit(kCutShort);
      app->printer.Print(u"印刷");
      app->printer.EndDoc();
    }
    ASSERT_EQ(app->Messages().size(), 1u);
    const QString text = ToQString(app->Messages()[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("印刷できませんでした。\nファイル：") + PathText(file)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("理由：File too large"))) << text.toStdString();
    EXPECT_EQ(std::filesystem::exists(file), was_there);
    EXPECT_EQ(FilesIn(dir.path().toStdString()).size(), was_there ? 1u : 0u);
  }
}

// Folder names are bytes: one that is not UTF-8 is written to as it is, by the desktop's printing and
// by the driver's printto alike.
TEST(PrintingTest, AFolderWhoseNameIsNotUtf8TakesThePrintouts) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString() + "/\xff\xfe\x93\xfa";
  std::filesystem::create_directory(folder);
  auto app = MakeApp();
  NoticeReader notices;
  DesktopPrinting printing(*app, {folder}, notices.Notice(), false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  PrintTwice(*app);
  EXPECT_EQ(FilesIn(folder).size(), 2u);
  EXPECT_EQ(notices.texts.size(), 2);
  EXPECT_TRUE(app->Messages().empty());

  ASSERT_EQ(PrintTo(*app, (folder / "all.pdf").string()), "");
  PrintTwice(*app);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "all.pdf"));
  EXPECT_EQ(FilesIn(folder).size(), 3u);
  EXPECT_TRUE(app->Messages().empty());
  // Qt cannot name the folder to remove it.
  app->printer.SetSink({});
  std::filesystem::remove_all(folder);
}

TEST(PrintingTest, ADocumentThatCannotBeWrittenIsToldWithTheFileAndTheReason) {
  Application();
  QTemporaryDir dir;
  auto app = MakeApp();
  QString missing = dir.filePath(QStringLiteral("no-such-folder"));
  DesktopPrinting printing(*app, {missing.toStdString()}, {}, false);
  app->printer.SetSink([&](const ui::PrintedDocument& doc) { printing.Print(doc); });
  app->printer.Print(u"印刷");
  app->printer.EndDoc();
  ASSERT_EQ(app->Messages().size(), 1u);
  QString text = ToQString(app->Messages()[0].text);
  EXPECT_TRUE(text.startsWith(QStringLiteral("印刷できませんでした。\nファイル：") + missing +
                              QStringLiteral("/Tarvelo-printout-")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("理由：No such file or directory"))) << text.toStdString();
  EXPECT_EQ(app->Messages()[0].style, ui::kExclamation);
  // The program goes on: the document is recorded all the same.
  EXPECT_EQ(app->printer.Documents().size(), 1u);
}

// A home that is a loop of symbolic links, or a folder reached through one, is told as what it is:
// too many levels of links on the way, not a link at the file's name (which is never written through);
// a documents folder that is such a loop sends the printout home.
TEST(PrintingTest, ALoopOfLinksOnTheWayIsToldAsSuch) {
  Application();
  QTemporaryDir dir;
  const std::filesystem::path root = dir.path().toStdString();
  const std::filesystem::path loop = root / "loop", home = root / "home";
  std::filesystem::create_symlink(loop, loop);
  std::filesystem::create_directories(home);
  std::filesystem::create_symlink(loop, home / "Documents");
  ScopedEnv config_env("XDG_CONFIG_HOME", (root / "config").string());
  const QString loops = QStringLiteral("理由：Too many levels of symbolic links");
  const struct {
    std::filesystem::path home;
    QString told;  // in the box; empty when the printout is written
  } cases[] = {
      {loop, loops},
      {loop / "home", loops},
      {home, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home.string());
    ScopedEnv home_env("HOME", c.home.string());
    NoticeReader notices;
    auto app = PrintOneSheetForTheUser(notices);
    if (c.told.isEmpty()) {
      EXPECT_TRUE(app->Messages().empty());
      EXPECT_EQ(PrintoutsIn(home).size(), 1u);
      continue;
    }
    ASSERT_EQ(app->Messages().size(), 1u);
    const QString text = ToQString(app->Messages()[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("印刷できませんでした。\nファイル：") + PathText(c.home) +
                                QStringLiteral("/Tarvelo-printout-")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(c.told)) << text.toStdString();
  }
  // The driver's printto file alike; a link at its name itself is refused as a link.
  EXPECT_EQ(WritePdf(loop / "all.pdf", {B4Sheet()}).toStdString(), "Too many levels of symbolic links");
  std::filesystem::create_symlink(root / "gone.pdf", root / "linked.pdf");
  EXPECT_TRUE(WritePdf(root / "linked.pdf", {B4Sheet()}).startsWith(QStringLiteral("it is a symbolic link")));
}

TEST(PrintingTest, PrintToCollectsTheFollowingDocumentsInOneFile) {
  Application();
  QTemporaryDir dir;
  auto app = MakeApp();
  QString pdf = dir.filePath(QStringLiteral("all.pdf"));
  app->printer.Print(u"前の印刷");
  app->printer.EndDoc();
  ASSERT_EQ(PrintTo(*app, pdf.toStdString()), "");
  EXPECT_FALSE(QFile::exists(pdf));
  for (int i = 0; i < 2; ++i) {
    app->printer.SetPaperSize(i == 0 ? ui::kPaperB4 : ui::kPaperA4);
    app->printer.Print(u"印刷");
    app->printer.EndDoc();
  }
  ASSERT_TRUE(QFile::exists(pdf));
  if (HavePoppler()) {
    std::optional<QString> info = RunCommand(QStringLiteral("pdfinfo -f 1 -l 2 '%1'").arg(pdf));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info->toStdString();
    // Each sheet keeps its own paper: JIS B4 (257 by 364 millimetres), then A4 (210 by 297).
    EXPECT_TRUE(info->contains(
        QRegularExpression(QStringLiteral("Page +1 size:\\s+72[89](\\.[0-9]+)? x 103[12](\\.[0-9]+)? pts"))))
        << info->toStdString();
    EXPECT_TRUE(info->contains(
        QRegularExpression(QStringLiteral("Page +2 size:\\s+59[56](\\.[0-9]+)? x 84[12](\\.[0-9]+)? pts"))))
        << info->toStdString();
  }
  EXPECT_NE(PrintTo(*app, dir.filePath(QStringLiteral("missing/x.pdf")).toStdString()), "");
}

TEST(PrintingTest, ShotSavesTheWindowAtItsSize) {
  Application();
  QTemporaryDir dir;
  auto app = MakeApp();
  EXPECT_EQ(ShotWindow(*app, "frmSample", dir.filePath("x.png").toStdString()),
            "window \"frmSample\" is not loaded");
  ui::Form& form = app->FormByName("frmSample");
  QString png = dir.filePath(QStringLiteral("sample.png"));
  ASSERT_EQ(ShotWindow(*app, "frmSample", png.toStdString()), "");
  QImage image(png);
  EXPECT_EQ(image.size(), QSize(TwipsToPixels(form.Width()), TwipsToPixels(form.Height())));
  EXPECT_NE(ShotWindow(*app, "frmSample", dir.filePath("missing/x.png").toStdString()), "");
}

TEST(PictureStoreTest, SavedPictureIsABitmapFileAndLoadsBackAsItsPixels) {
  Application();
  QTemporaryDir dir;
  ImagePictureStore store;
  ui::PictureImage image;
  image.back_color = ui::colors::kWhite;
  image.width = 1500;
  image.height = 750;
  ui::DrawOp line;
  line.x1 = 0;
  line.y1 = 300;
  line.x2 = 1500;
  line.y2 = 300;
  line.color = 0x000000FF;
  image.ops.push_back(line);
  ui::Text path = FromQString(dir.filePath(QStringLiteral("GRAPTH1.bmp")));
  ASSERT_TRUE(store.Save(path, image));
  QImage bitmap(ToQString(path));
  ASSERT_EQ(bitmap.size(), QSize(100, 50));
  EXPECT_EQ(bitmap.pixelColor(50, 20), QColor(255, 0, 0));
  EXPECT_EQ(bitmap.pixelColor(50, 10), QColor(255, 255, 255));
  const std::optional<ui::PictureImage> loaded = store.Load(path, image.width, image.height);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->raster, FromQImage(bitmap.convertToFormat(QImage::Format_RGB32)));
  EXPECT_TRUE(loaded->ops.empty());
  EXPECT_EQ(loaded->width, image.width);
  EXPECT_FALSE(store.Load(FromQString(dir.filePath(QStringLiteral("other.bmp"))), image.width, image.height));
  EXPECT_FALSE(store.Save(FromQString(dir.filePath(QStringLiteral("missing/GRAPTH2.bmp"))), image));
}

}  // namespace
}  // namespace desktop::testing
