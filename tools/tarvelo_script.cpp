// tarvelo-script [--screen WxH] [--timing] [--frames DIR] SCRIPT|-: runs the program headless and acts
// on it from a script; --timing writes each line's wall time to standard error; --help lists every
// command.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "program/program.h"
#include "shell/app.h"
#include "tools/driver/frame_keeping.h"
#include "tools/driver/run_folder.h"
#include "tools/driver/script_driver.h"
#ifdef TARVELO_WITH_QT
#include "desktop/offscreen.h"
#endif

namespace {

constexpr char kUsage[] = "usage: tarvelo-script [--screen WxH] [--timing] [--frames DIR] SCRIPT|-\n";

constexpr char kHelp[] = R"(
Runs the program headless and acts on it as a user would, one line of SCRIPT at a time (- reads the
script from standard input). What the program shows is printed one fact a line, PATH<TAB>VALUE, texts
as JSON strings. The first line that cannot be carried out stops the script: "line N: REASON: LINE"
on standard error and exit status 1; a wrong command line gives status 2. An action on a control that
is disabled, hidden or out of view, or on a window that is hidden or not loaded, does nothing, as the
mouse would do nothing there; the script goes on after "line N: ignored, WHY: LINE" on standard error.

Options:
  --screen WxH   the screen's size in pixels (default 1920x1080)     --screen 1280x1024
  --timing       each line's wall time in microseconds, to standard error
  --frames DIR   keep the graph window's frame files in DIR (made when missing) after the run; without
                 it they go to a folder made for the run and removed at its end, or when SIGINT, SIGTERM
                 or SIGHUP ends the run; never beside the program nor to the user's data folder, where
                 the desktop program keeps its own. Frames that cannot be kept (DIR no folder, a full
                 disk) are told on standard error at the run's end, with exit status 1. Without
                 XDG_RUNTIME_DIR, the run's folder is made and holds Qt's runtime folder too
  --help         this text

Script lines (blank lines and lines starting with # are skipped). FORM.CONTROL names a control of a
loaded window; a TEXT in double quotes is a JSON string ("競馬", "a "b""), else the rest of
the line as it stands. A file or folder name holding a NUL byte is refused.
  click FORM.CONTROL                 click a button, check box, option button, menu or label
                                       click frmAg1.Command1
  folder PATH                        pick PATH in the folder list of the loaded window that has one;
                                     unquoted, PATH is the line's bytes as they stand
                                       folder sample
  mousedown FORM.GRID X Y [BUTTON [SHIFT]]
                                     press a mouse button (1 unless given) on a grid at X, Y twips
                                       mousedown frmAg2.MSFlexGrid3 1900 100
  select FORM.CONTROL INDEX          pick entry INDEX (from 0) of a list, combo, drive, folder or file list
                                       select frmAg2.File1 0
  type FORM.CONTROL TEXT             type TEXT into a text box or a combo box
                                       type frmAg2.Combo1 *.kd2
  tick FORM.TIMER [N]                fire a timer N times (1 unless given)
                                       tick frmAg2.Timer1 2
  answer WORD                        answer the next message box with WORD: ok, cancel, abort, retry,
                                     ignore, yes or no (a box without one gets its first button)
                                       answer retry
  dump FORM                          every property of a window and of each of its controls
                                       dump frmAg2
  dump FORM.CONTROL                  every property of one control
                                       dump frmAg2.Label1
  dump table NAME                    every cell of a shared table (tarvelo-table-names lists them)
                                       dump table RaceName
  dump forms                         the loaded windows in load order
  dump messages                      the message boxes shown so far, with their answers
  dump printed                       the documents printed so far, operation by operation
  shot FORM FILE.png                 save a picture of a loaded window as the desktop draws it
                                       shot frmAg2 ag2.png
  printto FILE.pdf                   write every document printed from now on into FILE.pdf; one
                                     that cannot be written is told in the program's box, then on
                                     standard error at the run's end, with exit status 1
                                       printto sheet.pdf
)";

int Usage() {
  std::cerr << kUsage << "(tarvelo-script --help tells more)\n";
  return 2;
}

bool ParseScreen(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = std::from_chars(text.data(), text.data() + x, width);
  auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
  return w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
         h.ptr == text.data() + text.size() && width > 0 && height > 0;
}

// The folder the graph window's frame files go to: the one named (made when missing; `unusable` says
// why it cannot be used, when it cannot), else the run's own. The desktop program built beside this one
// keeps its frames beside itself, and this program draws them without their axis texts: sharing the
// folder would change what it shows.
std::filesystem::path FramesFolder(const std::filesystem::path& named,
                                   const std::optional<driver::RunFolder>& run, std::string& unusable) {
  if (!named.empty()) {
    unusable = driver::MakeFramesFolder(named);
    std::error_code ignored;
    return std::filesystem::absolute(named, ignored);
  }
  return run->Path();
}

// Says at the run's end each file it could not write (a printto PDF), once each; the run's status, made
// 1 when there was one.
int ReportUnwritten(const std::vector<std::string>& failures, int status) {
  for (const std::string& failure : failures) std::cerr << "tarvelo-script: " << failure << '\n';
  return failures.empty() ? status : 1;
}

// Says at the run's end why the frames could not be kept in the folder, when they could not; the
// run's status, made 1 when they could not.
int ReportFrames(const std::filesystem::path& folder, const std::string& unusable, const std::string& failure,
                 int status) {
  const std::string& why = unusable.empty() ? failure : unusable;
  if (why.empty()) return status;
  std::cerr << "tarvelo-script: cannot keep the frame files in " << folder.native() << ": " << why << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past a file-size limit then fails with EFBIG and is told as any failed write, and the run
  // folder goes with the run.
  std::signal(SIGXFSZ, SIG_IGN);
  int width = 1920, height = 1080;
  std::string script_name;
  std::filesystem::path frames_name;
  driver::ScriptOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << kHelp;
      return 0;
    }
    if (arg == "--screen") {
      if (++i >= argc || !ParseScreen(argv[i], width, height)) return Usage();
    } else if (arg == "--frames") {
      if (++i >= argc || *argv[i] == '\0') return Usage();
      frames_name = argv[i];
    } else if (arg == "--timing") {
      options.timing = true;
    } else if (script_name.empty()) {
      script_name = arg;
    } else {
      return Usage();
    }
  }
  if (script_name.empty()) return Usage();

  std::ifstream file;
  std::istream* script = &std::cin;
  if (script_name != "-") {
    file.open(script_name);
    if (!file) {
      std::cerr << "tarvelo-script: cannot read " << script_name << '\n';
      return 2;
    }
    script = &file;
  }

  // The run's own folder, for its frames when no folder is named for them, and for the runtime folder
  // when none is named: the run then writes nothing but that folder, the frames folder and the files
  // the script names.
  std::optional<driver::RunFolder> run;
  const bool runtime_unnamed = driver::RuntimeFolderUnnamed();
  if (frames_name.empty() || runtime_unnamed) {
    if (run.emplace().Path().empty() || (runtime_unnamed && !run->MakeRuntimeFolder())) {
      std::cerr << "tarvelo-script: cannot make a folder for the run\n";
      return 1;
    }
  }
  std::string unusable;
  const std::filesystem::path frames = FramesFolder(frames_name, run, unusable);
  std::vector<std::string> unwritten;
  try {
    program::Program app;
    app.screen.SetSizePixels(width, height);
    // Pictures are saved as real bitmap files, as the desktop program saves them, but only in the
    // frames folder: not in the user's data folder either, where the desktop program keeps its frames
    // when its own folder takes none.
    app.SetProgramFolder(frames);
    app.SetFallsBackToDataFolder(false);
    auto store = std::make_unique<driver::FrameKeepingStore>();
    const driver::FrameKeepingStore& frame_files = *store;
    app.SetPictureStore(std::move(store));
    app.Start();
    driver::FrontendHooks hooks;
#ifdef TARVELO_WITH_QT
    hooks.shot = [](shell::App& a, const std::string& form, const std::string& png) {
      return desktop::ShotWindow(a, form, png);
    };
    hooks.print_to = [&unwritten](shell::App& a, const std::string& pdf) {
      return desktop::PrintTo(a, pdf, [&unwritten](const std::string& failure) {
        if (std::find(unwritten.begin(), unwritten.end(), failure) == unwritten.end())
          unwritten.push_back(failure);
      });
    };
#endif
    const int status =
        ReportUnwritten(unwritten, driver::RunScript(app, *script, std::cout, std::cerr, hooks, options));
    return ReportFrames(frames_name.empty() ? frames : frames_name, unusable, frame_files.Failure(), status);
  } catch (const std::exception& e) {
    std::cerr << "tarvelo-script: start-up failed: " << e.what() << '\n';
    return 1;
  }
}
