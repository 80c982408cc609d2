#pragma once
// The desktop frontend: a real window for every loaded window of the control model. After every user
// action, timer tick and message box it brings the windows up to date with what changed (each window
// and control stamps its changes); windows that the model shows, hides, loads and unloads appear and
// disappear; the program ends when the model has no window left.

#include <QApplication>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "desktop/control_views.h"
#include "desktop/form_window.h"
#include "ui/desktop.h"
#include "ui/palette.h"

class QScreen;

namespace desktop {

class DesktopPrinting;

// Qt's look for the program: the platform's classic style and colours, and the CJK font.
void ConfigureApplication(QApplication& application);

class Frontend : public Dispatcher {
 public:
  // quit_when_done: leave Qt's event loop once no window is loaded.
  explicit Frontend(ui::Desktop& desktop, bool quit_when_done = true);
  ~Frontend() override;
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // The desktop's own services: message boxes as dialogs, the real screen's size, pictures saved as
  // bitmap files beside the program, and printing to the default printer (or, when there is none, to a
  // PDF file in the first of print_folders that takes it, named to the user in a box).
  void UseDesktopServices(const std::vector<std::filesystem::path>& print_folders);

  void Dispatch(const std::function<void()>& action) override;
  void Sync();
  // The window of a loaded model window (null when there is none yet).
  FormWindow* WindowOf(const ui::Form& form) const;

 private:
  // The main window, the frame's top bar (shell::frmAg0), whose title bar no other window is moved up
  // over; null before it is made.
  FormWindow* MainWindow() const;
  void Unloaded(ui::Form& form);
  void ApplyPointer(int pointer);
  // A screen that changes (a monitor unplugged, a resolution lowered, a panel added) keeps every window
  // on it: each change brings the windows onto the screens once Qt has taken all of it in.
  void WatchTheScreens();
  void WatchTheScreen(QScreen* screen);
  void KeepTheWindowsOnTheScreens();
  // The screen's size given to the program; how far the frame the windows stand in moves (twips).
  QPointF TakeTheScreensSize();

  ui::Desktop& desktop_;
  bool quit_when_done_;
  std::map<const ui::Form*, FormWindow*> windows_;
  // Windows unloaded inside an event, whose deletion waits for the event's end: the frontend deletes
  // those still there when it goes, while Qt's application still exists.
  std::vector<QPointer<FormWindow>> unloaded_;
  std::unique_ptr<DesktopPrinting> printing_;
  int depth_ = 0;
  bool syncing_ = false;
  int pointer_ = ui::pointer::kDefault;
  // What the screens' signals are connected through, for as long as the frontend stands.
  std::unique_ptr<QObject> screen_watch_;
  bool keeping_on_screen_ = false;
};

}  // namespace desktop
