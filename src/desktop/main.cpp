// The desktop program: Qt's application, the frontend and the program's windows.
#include <QApplication>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>

#include "desktop/frontend.h"
#include "desktop/printing.h"
#include "desktop/start_up.h"
#include "program/program.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  // A write past a file-size limit then fails with EFBIG, as on a full disk, and is told as any failed
  // write, instead of ending the program with the race's work.
  std::signal(SIGXFSZ, SIG_IGN);
  const desktop::DisplayEnvironment env = desktop::ReadDisplayEnvironment();
  if (const std::string reason = desktop::NoDisplayReason(env); !reason.empty()) {
    std::cerr << "tarvelo: " << reason << '\n';
    return 1;
  }
  // X11 or Wayland, whichever the session has, with the other to fall back on.
  if (const std::string platforms = desktop::PlatformsToTry(env); !platforms.empty())
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platforms));
  desktop::StartUpGuard guard("tarvelo", env);
  QApplication application(argc, argv);
  guard.Started();
  desktop::ConfigureApplication(application);
  try {
    program::Program app;
    desktop::Frontend frontend(app);
    frontend.UseDesktopServices(desktop::PrintoutFoldersOfUser());
    app.Start();
    frontend.Sync();
    if (!app.Running()) return 0;
    return QApplication::exec();
  } catch (const std::exception& e) {
    std::cerr << "tarvelo: " << e.what() << '\n';
    return 1;
  }
}
