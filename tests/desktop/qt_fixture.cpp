/*
 * Sets up the Qt application shared by the frontend tests, along with helpers around it. The
 * helpers read pixels from rendered images, build a sample form with one control of each kind
 * whose handlers bump counters, and rerun the current test in a child process whose offscreen
 * screen has a given size. Others pump events with a two-second limit, send key presses to the
 * focused widget, and reduce printed documents and PDF text layers to their non-space characters
 * for comparison. Application() must exist before any widget; ElsewhereOnAScreenOf calls it itself
 * before reading the screen.
 */
#include "tests/desktop/qt_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "desktop/message_boxes.h"
#include "desktop/painting.h"
#include "program/program.h"
#include "tests/support/temp_dir.h"

namespace desktop::testing {

namespace {

// Qt's application, made by the first test that asks for it and ended once the tests are done, before
// the program exits: a window whose deletion was deferred is deleted while Qt still stands, whatever
// order the program's statics go in at exit.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  QApplication& Get() {
    if (application_ == nullptr) {
      // The last argument 0 keeps a QT_QPA_PLATFORM already set, so a child started by
      // ElsewhereOnAScreenOf keeps its offscreen screen config file.
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
      application_ = std::make_unique<QApplication>(argc_, argv_);
      ConfigureApplication(*application_);
    }
    return *application_;
  }

  void TearDown() override {
    // Does nothing when no test asked for the application.
    if (application_ == nullptr) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application_.reset();
  }

 private:
  // Qt keeps these for the application's life.
  int argc_ = 1;
  // A writable array, so argv_ points at storage that lives as long as this object and the
  // application.
  char name_[8] = "test_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// Google Test owns it and never deletes it.
ApplicationEnvironment* const kApplication = static_cast<ApplicationEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment));  // NOLINT(cert-err58-cpp)

}  // namespace

QApplication& Application() {
  return kApplication->Get();
}

Rgb PixelAt(const QImage& image, int x, int y) {
  QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

// The area is clipped to the image first: for a 100 x 100 image, an area at (-5,-5) of size 10 x
// 10 checks only (0,0) to (4,4), 25 pixels. rgb() reports the colour as opaque, so alpha never
// decides a match.
int CountColor(const QImage& image, const QRect& area, QColor color) {
  int n = 0;
  QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y).rgb() == color.rgb()) ++n;
  return n;
}

// Sets each control's caption, place and look, and ties mnuOpen, Check1, Command2, Dir1, the
// grid's mouse-down and Timer1 each to its own counter, which tests read after driving the form.
SampleForm::SampleForm(ui::Desktop& desktop) : ui::Form(desktop, "frmSample") {
  SetCaption(u"  サンプル　ウィンドウ");
  Move(1500, 1200, 9000, 7500);
  mnuFile.SetCaption(u"ファイル(&F)");
  mnuOpen.SetCaption(u"開く～デ－タ読込");
  mnuLine.SetCaption(u"-");
  mnuExit.SetCaption(u"終了(&X)");
  mnuExit.SetShortcut("Ctrl+X");
  mnuPrint.SetCaption(u"印刷(&P)");
  mnuOpen.OnClick = [this] { ++menu_clicks; };

  Frame1.Move(120, 60, 4200, 1400);
  Frame1.SetCaption(u"枠の見出し");
  Label1.Move(200, 300, 1800, 300);
  Label1.SetCaption(u"<   開 催 情 報  >");
  Command1.Move(2100, 260, 1200, 1000);
  Command1.SetCaption(u" 出走馬  読込");
  Command1.SetFontBold(true);
  Check1.Move(200, 800, 200, 200);
  Check1.OnClick = [this] { ++check_clicks; };

  Label2.Move(4500, 120, 3600, 300);
  Label2.SetBackColor(0x00E0E0E0);
  Label2.SetForeColor(0x000000FF);
  Label2.SetFontBold(true);
  Label2.SetBorderStyle(1);
  Label2.SetCaption(u"第３回　東京　８日目");
  Command2.Move(4500, 520, 1200, 400);
  Command2.SetCaption(u"成績読込");
  Command2.SetStyle(1);
  Command2.SetBackColor(0x0000FFFF);
  Command2.OnClick = [this] { ++command_clicks; };
  Check2.Move(5800, 520, 1800, 250);
  Check2.SetCaption(u"チェック");
  Option1.Move(5800, 800, 1600, 250);
  Option1.SetCaption(u" はじめに");
  Option1.SetFontBold(true);
  Option2.Move(5800, 1050, 1600, 250);
  Option2.SetCaption(u" 消     去");
  Text1.Move(4500, 1000, 1200, 300);
  Text1.SetText(u"テキスト");

  Combo1.Move(120, 1550, 1400, 300);
  Combo1.AddItem(u"*.kd2");
  Combo1.SetText(u"*.kd2");
  List1.Move(1600, 1550, 1400, 900);
  List1.AddItem(u"良");
  List1.AddItem(u"稍重");
  List1.AddItem(u"重");
  Shape1.Move(3100, 1550, 900, 600);
  Shape1.SetShapeKind(ui::kShapeOval);
  Shape1.SetFillStyle(ui::kFillSolid);
  Shape1.SetFillColor(0x00FF8080);
  Line1.SetPoints(4100, 1550, 5500, 2100);
  Line1.SetBorderColor(0x00008000);
  Picture1.Move(5700, 1550, 2400, 1200);
  Picture1.SetBackColor(ui::colors::kWhite);
  Drive1.Move(120, 2600, 1800, 300);
  Dir1.Move(120, 3000, 1800, 1500);
  Dir1.OnClick = [this] { ++folder_clicks; };
  File1.Move(2000, 2600, 1800, 1900);
  File1.SetPattern(u"*.txt");

  MSFlexGrid1.Move(3900, 2900, 4800, 2400);
  // Keeps only the latest press's arguments, next to a count of all presses.
  MSFlexGrid1.OnMouseDown = [this](int button, int shift, double x, double y) {
    ++grid_presses;
    last_button = button;
    last_shift = shift;
    last_x = x;
    last_y = y;
  };
  Timer1.OnTimer = [this] { ++ticks; };
}

void SampleForm::Form_Load() {
  Picture1.Line(100, 100, 2000, 100, 0x000000FF);
  Picture1.Box(100, 300, 1000, 900, 0x00FF0000, true);
  Picture1.SetCurrentX(1100);
  Picture1.SetCurrentY(300);
  Picture1.Print(u"グラフ");
  // Forty lines, y = 0, 15, …, 585, each one step darker: blue runs from 255 down to 255 - 585 / 5
  // = 138.
  for (int y = 0; y < 600; y += 15) Line(6000, 5600 + y, 8500, 5600 + y, ui::Rgb(0, 0, 255 - y / 5));

  ui::FlexGrid& g = MSFlexGrid1;
  g.SetRows(12);
  g.SetCols(6);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetColWidth(0, 400);
  g.SetMergeCells(ui::kMergeRestrictColumns);
  g.SetMergeCol(0, true);
  const char16_t* heads[] = {u"枠", u"馬", u"馬名", u"性", u"齢", u"騎手"};
  for (int c = 0; c < 6; ++c) {
    g.SetTextMatrix(0, c, heads[c]);
    g.SetColAlignment(c, ui::kFlexCenterCenter);
  }
  for (int r = 1; r < 12; ++r) {
    // (r + 1) / 2 gives each pair of rows one number: rows 1 and 2 get 1, rows 3 and 4 get 2, and
    // row 11 alone gets 6. Column 0 is the column marked for merging.
    g.SetTextMatrix(r, 0, model::FromUtf8(std::to_string((r + 1) / 2)));
    g.SetTextMatrix(r, 1, model::FromUtf8(std::to_string(r)));
    g.SetTextMatrix(r, 2, u"テストホース");
  }
  g.SetRow(2);
  g.SetCol(2);
  g.SetCellBackColor(0x0000FFFF);
  g.SetCellForeColor(0x000000FF);
}

// Returns nothing when the screen already fits. It returns empty at once inside a child run for
// another size. Otherwise it writes a one-screen config, starts this test program with a filter
// naming only the current test, and gives empty on a clean exit, or the size and the child's
// merged output.
std::optional<std::string> ElsewhereOnAScreenOf(QSize size) {
  Application();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr && screen->size() == size) return std::nullopt;
  constexpr const char* kScreenOfItsOwn = "TARVELO_TEST_SCREEN";
  // Set only in a child started here, so a child never starts another child.
  if (std::getenv(kScreenOfItsOwn) != nullptr) return std::string();
  const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  // Removed when the function returns, after the wait below.
  testsupport::ScopedTempDir folder;
  const std::filesystem::path config = folder.Path() / "screen.json";
  std::ofstream(config) << R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": )" << size.width()
                        << R"(, "height": )" << size.height()
                        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("offscreen:configfile=") + QString::fromStdString(config.string()));
  environment.insert(QString::fromLatin1(kScreenOfItsOwn), name);
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
  // Ten minutes.
  const bool ended = child.waitForFinished(600000);
  const std::string output = child.readAll().toStdString();
  // A timeout, a crash or a non-zero exit all fall through to the failure text, e.g. "on a screen
  // of 1280x1024:\n" followed by the child's output.
  if (ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return std::string();
  return "on a screen of " + name.toStdString() + ":\n" + output;
}

// Events run in slices of up to 20 ms, and done() is tested before each slice. The last call
// decides the result, so a condition met during the final slice still counts.
bool RunEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

bool Activate(QWidget* window) {
  window->activateWindow();
  return RunEventsUntil([window] { return QApplication::activeWindow() == window; });
}

void PressKey(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  // Without a focused widget nothing is sent, not even the release.
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  // The press may have moved the focus or closed the window.
  if (QWidget* now = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(now, &release);
  }
}

std::unique_ptr<shell::App> MakeApp() {
  auto app = std::make_unique<program::Program>();
  app->RegisterForm<SampleForm>("frmSample");
  return app;
}

std::optional<std::string> PdfText(const QString& pdf, const char* options) {
  // pdftotext's own errors are dropped; "-" sends its text to standard output.
  std::string command = std::string("pdftotext ") + options + " '" + pdf.toStdString() + "' - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // Any non-zero status gives nothing, including the shell's when pdftotext cannot be found.
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

std::u16string WithoutSpaces(const QString& text) {
  std::u16string out;
  // Works on UTF-16 code units; surrogate halves are not white space, so characters outside the
  // BMP stay whole.
  for (QChar c : text) {
    if (!c.isSpace()) out.push_back(c.unicode());
  }
  return out;
}

std::u16string PrintedCharacters(const ui::PrintedDocument& doc) {
  QString texts;
  // Only text operations count, in the order the document holds them.
  for (const ui::DrawOp& op : doc.ops) {
    if (op.kind == ui::DrawOpKind::kText) texts += ToQString(op.text);
  }
  return WithoutSpaces(texts);
}

std::optional<std::u16string> PdfCharacters(const QString& pdf) {
  std::optional<std::string> raw = PdfText(pdf, "-raw -enc UTF-8");
  if (!raw) return std::nullopt;
  return WithoutSpaces(QString::fromStdString(*raw));
}

std::function<void(const QString&)> NoticeReader::Notice() {
  // The zero-delay timer is queued before ShowNotice. When ShowNotice opens a modal box and waits
  // in its loop, the timer fires there, records the box's text and clicks its single button. A box
  // with any other number of buttons is left open and not recorded. Both lambdas hold this, so the
  // reader must outlive them.
  return [this](const QString& text) {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->buttons().size() != 1) return;
      texts << box->text();
      box->buttons().front()->click();
    });
    ShowNotice(text);
  };
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // Every entry of the folder is taken, folders included, without descending. A missing folder
  // makes directory_iterator throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace desktop::testing
