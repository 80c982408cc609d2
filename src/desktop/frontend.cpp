#include "desktop/frontend.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <iostream>

#include "desktop/message_boxes.h"
#include "desktop/painting.h"
#include "desktop/picture_store.h"
#include "desktop/printing.h"
#include "desktop/x11_window_manager.h"
#include "shell/frame_geometry.h"
#include "shell/frm_ag0.h"

namespace desktop {

namespace {

Qt::CursorShape CursorOf(int pointer) {
  switch (pointer) {
    case ui::pointer::kCross:
      return Qt::CrossCursor;
    case ui::pointer::kIBeam:
      return Qt::IBeamCursor;
    case ui::pointer::kHourglass:
      return Qt::WaitCursor;
    case ui::pointer::kNoDrop:
      return Qt::ForbiddenCursor;
    case ui::pointer::kArrowHourglass:
      return Qt::BusyCursor;
    case ui::pointer::kSizeAll:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

}  // namespace desktop

// For the sanitizer build's leak check: fontconfig keeps its caches for the life of the process;
// D-Bus, which Qt reaches on a real display, its connection's buffers; and Qt 6.8's X11 platform the
// objects its desktop services make when it starts, which it never frees.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:QGenericUnixServices::QGenericUnixServices\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace desktop {

void ConfigureApplication(QApplication& application) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) application.setStyle(style);
  application.setPalette(StandardPalette());
  application.setFont(MapFont(ui::Font{}));
  application.setQuitOnLastWindowClosed(false);
  application.setApplicationName(QStringLiteral("Tarvelo"));
}

Frontend::Frontend(ui::Desktop& desktop, bool quit_when_done)
    : desktop_(desktop), quit_when_done_(quit_when_done) {
  desktop_.SetUnloadWatcher([this](ui::Form& form) { Unloaded(form); });
  desktop_.screen.SetPointerWatcher([this](int pointer) { ApplyPointer(pointer); });
  WatchTheScreens();
}

Frontend::~Frontend() {
  desktop_.SetUnloadWatcher({});
  desktop_.screen.SetPointerWatcher({});
  if (printing_) desktop_.printer.SetSink({});
  ApplyPointer(ui::pointer::kDefault);
  for (auto& [form, window] : windows_) {
    window->Detach();
    delete window;
  }
  // Deleting a window drops its pending deferred deletion.
  for (const QPointer<FormWindow>& window : unloaded_) delete window.data();
}

void Frontend::UseDesktopServices(const std::vector<std::filesystem::path>& print_folders) {
  desktop_.SetMessageBoxService(std::make_unique<DialogMessageBoxes>([this] { Sync(); }));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QSize size = screen->size();
    desktop_.screen.SetSizePixels(size.width(), size.height());
  }
  desktop_.SetPictureStore(std::make_unique<ImagePictureStore>());
  // The program keeps its picture files beside itself (else in the user's data folder).
  desktop_.SetProgramFolder(ProgramFolder());
  printing_ = std::make_unique<DesktopPrinting>(desktop_, print_folders, [this](const QString& text) {
    Sync();
    ShowNotice(text);
  });
  desktop_.printer.SetSink([this](const ui::PrintedDocument& doc) { printing_->Print(doc); });
}

void Frontend::Dispatch(const std::function<void()>& action) {
  ++depth_;
  try {
    // One user action is one event: a window it unloads is destroyed only after all of it has run.
    ui::Desktop::EventScope scope(desktop_);
    action();
  } catch (const std::exception& e) {
    // A fault in a handler must not take the program down; it is left for the developer to see.
    std::cerr << "tarvelo: " << e.what() << '\n';
  }
  --depth_;
  Sync();
}

FormWindow* Frontend::WindowOf(const ui::Form& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second : nullptr;
}

void Frontend::Sync() {
  if (syncing_) return;
  syncing_ = true;
  for (ui::Form* form : desktop_.LoadedForms()) {
    FormWindow*& window = windows_[form];
    if (window == nullptr) {
      window = new FormWindow(*form, *this, true);
      if (FormWindow* main = MainWindow(); main != nullptr && main != window)
        window->KeepBelowTheTitleBarOf(main);
    }
    // An owned window stays in front of its owner.
    if (const ui::Form* owner = form->Owner(); owner != nullptr && form->Visible()) {
      window->SetOwnerWindow(WindowOf(*owner));
    }
    window->Sync();
  }
  ApplyPointer(desktop_.screen.MousePointer());
  syncing_ = false;
  if (quit_when_done_ && !desktop_.Running()) QCoreApplication::quit();
}

FormWindow* Frontend::MainWindow() const {
  for (const ui::Form* form : desktop_.LoadedForms())
    if (dynamic_cast<const shell::frmAg0*>(form) != nullptr) return WindowOf(*form);
  return nullptr;
}

void Frontend::Unloaded(ui::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* window = it->second;
  windows_.erase(it);
  window->Detach();
  window->hide();
  // The window may be the one whose button or timer is running this very event.
  if (depth_ > 0 || desktop_.InEvent()) {
    window->deleteLater();
    std::erase_if(unloaded_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    unloaded_.emplace_back(window);
  } else {
    delete window;
  }
}

void Frontend::WatchTheScreens() {
  screen_watch_ = std::make_unique<QObject>();
  for (QScreen* screen : QGuiApplication::screens()) WatchTheScreen(screen);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, screen_watch_.get(), [this](QScreen* screen) {
    WatchTheScreen(screen);
    KeepTheWindowsOnTheScreens();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, screen_watch_.get(),
                   [this] { KeepTheWindowsOnTheScreens(); });
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, screen_watch_.get(),
                   [this] { KeepTheWindowsOnTheScreens(); });
}

void Frontend::WatchTheScreen(QScreen* screen) {
  QObject::connect(screen, &QScreen::geometryChanged, screen_watch_.get(),
                   [this] { KeepTheWindowsOnTheScreens(); });
  QObject::connect(screen, &QScreen::availableGeometryChanged, screen_watch_.get(),
                   [this] { KeepTheWindowsOnTheScreens(); });
}

// The signals of one change come together (the screen's size, its free area, a screen gone while its
// windows move to another): the windows are kept on the screens once, after all of them.
void Frontend::KeepTheWindowsOnTheScreens() {
  if (keeping_on_screen_) return;
  keeping_on_screen_ = true;
  QTimer::singleShot(0, screen_watch_.get(), [this] {
    keeping_on_screen_ = false;
    const QPointF shift = TakeTheScreensSize();
    // What the window manager does of its own accord at the change comes first; it handles what it is
    // sent in order, so that its word on one window will do for all.
    for (auto& [form, window] : windows_) {
      if (window->isVisible()) {
        WaitForTheWindowManagersWord(*window);
        break;
      }
    }
    // The main window first: the others stop below its title bar where a start on the new screen puts it.
    FormWindow* main = MainWindow();
    if (main != nullptr) main->StandAsAtAStart(shift);
    for (auto& [form, window] : windows_)
      if (window != main) window->StandAsAtAStart(shift);
  });
}

// The windows stand in a frame centred on the screen (shell::MainFrameOrigin): the program takes the
// screen's new size, as at a start on it, and the frame moves by as much as its centring does.
QPointF Frontend::TakeTheScreensSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const shell::FrameOrigin before = shell::MainFrameOrigin(desktop_.screen);
  desktop_.screen.SetSizePixels(screen->size().width(), screen->size().height());
  const shell::FrameOrigin after = shell::MainFrameOrigin(desktop_.screen);
  return {after.left - before.left, after.top - before.top};
}

void Frontend::ApplyPointer(int pointer) {
  if (pointer == pointer_) return;
  if (pointer_ != ui::pointer::kDefault) QGuiApplication::restoreOverrideCursor();
  if (pointer != ui::pointer::kDefault) QGuiApplication::setOverrideCursor(QCursor(CursorOf(pointer)));
  pointer_ = pointer;
}

}  // namespace desktop
