#include "desktop/offscreen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "desktop/form_window.h"
#include "desktop/frontend.h"
#include "desktop/printing.h"
#include "ui/frame_file.h"

namespace desktop {

namespace {

// Pictures are taken of the model as it stands; a picture takes no user input.
class NoInput : public Dispatcher {
 public:
  void Dispatch(const std::function<void()>&) override {}
};

FrontendFailure& FailureHook() {
  static FrontendFailure hook;
  return hook;
}

// Whether the application is being made: a failure then is one of the frontend's start.
bool starting = false;

// Qt's message on one line: its lines joined by a space, the blank ones dropped.
std::string OneLine(const QString& message) {
  return message.split(u'\n', Qt::SkipEmptyParts).join(u' ').toStdString();
}

// Qt's chatter (missing runtime folders and the like) would mix with the driver's own messages.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg && FailureHook()) {
    FailureHook()(
        std::string(starting ? "the desktop frontend could not start: " : "the desktop frontend failed: ") +
        OneLine(message));
  }
  if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  static int argc = 1;
  static char name[] = "tarvelo-script";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends; the driver never tears Qt down.
  starting = true;
  static QApplication* application = new QApplication(argc, argv);
  starting = false;
  ConfigureApplication(*application);
}

// The system's description of an error.
std::string SystemText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Why a picture or a printout cannot go to file in folder, found before anything is drawn or printed
// into it; empty when it may. A folder that is not there is told as such; every other failure of the
// look as the system gives it (a loop of links on the way, say), and "not writable" only where the file
// or the folder may not be written.
std::string WhyTheFileCannotBeWritten(const std::filesystem::path& file,
                                      const std::filesystem::path& folder) {
  struct stat at_folder {};
  if (::stat(folder.c_str(), &at_folder) != 0) return errno == ENOENT ? "no such folder" : SystemText(errno);
  if (!S_ISDIR(at_folder.st_mode)) return SystemText(ENOTDIR);
  // Whatever is at the name is replaced by a new file written beside it: a file that may be written,
  // nothing else (a link is never written through).
  struct stat at {};
  const bool exists = ::lstat(file.c_str(), &at) == 0;
  if (!exists && errno != ENOENT) return SystemText(errno);
  if (exists && S_ISLNK(at.st_mode)) return ui::WriteFailureText(ELOOP);
  if (exists && !S_ISREG(at.st_mode)) return ui::WriteFailureText(EINVAL);
  if ((exists && ::access(file.c_str(), W_OK) != 0) || ::access(folder.c_str(), W_OK) != 0)
    return errno == EACCES || errno == EROFS ? "not writable" : SystemText(errno);
  return {};
}

// Why the file named `path` cannot be written, as said of it ("cannot write PATH: REASON"), found
// before anything is made for it; empty when it may. The same words for a picture as for a printout.
std::string RefusalToWrite(const std::string& path) {
  // The name as the file system has it, byte for byte: it need not be UTF-8.
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(path, error);
  if (error) return "cannot write " + path + ": " + error.message();
  if (std::string why = WhyTheFileCannotBeWritten(file, file.parent_path()); !why.empty())
    return "cannot write " + path + ": " + why;
  return {};
}

}  // namespace

std::string ShotWindow(ui::Desktop& desktop, const std::string& form_name, const std::string& png_path) {
  ui::Form* form = desktop.FindLoaded(form_name);
  if (form == nullptr) return "window \"" + form_name + "\" is not loaded";
  if (std::string refused = RefusalToWrite(png_path); !refused.empty()) return refused;
  EnsureApplication();
  NoInput no_input;
  FormWindow window(*form, no_input, false);
  window.Sync();
  const QImage image = window.Render();
  // Encoded in memory and written under the name's own bytes, which need not be UTF-8: Qt's image
  // I/O would open another name for them, and would write through a link.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return "cannot write " + png_path + ": the picture could not be encoded";
  const int error = ui::WriteWholeFile(
      png_path, std::string_view(png.constData(), static_cast<size_t>(png.size())), ui::LinkAtName::kRefuse);
  if (error != 0) return "cannot write " + png_path + ": " + ui::WriteFailureText(error, png_path);
  return {};
}

std::string PrintTo(ui::Desktop& desktop, const std::string& pdf_path, PrintFailure failed) {
  EnsureApplication();
  if (std::string refused = RefusalToWrite(pdf_path); !refused.empty()) return refused;
  std::error_code error;  // none: RefusalToWrite has made the name whole already
  const std::filesystem::path file = std::filesystem::absolute(pdf_path, error);
  auto collector = std::make_shared<PdfCollector>(desktop, file);
  desktop.printer.SetSink(
      [&desktop, collector, pdf_path, failed = std::move(failed)](const ui::PrintedDocument& doc) {
        const QString reason = collector->Add(doc);
        if (failed && !reason.isEmpty()) failed("cannot write " + pdf_path + ": " + reason.toStdString());
      });
  return {};
}

void OnFrontendFailure(FrontendFailure failed) {
  FailureHook() = std::move(failed);
}

}  // namespace desktop
