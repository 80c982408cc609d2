// tarvelo-script [--screen WxH] [--timing] [--frames DIR] SCRIPT|-: runs the program headless and acts
// on it from a script; --timing writes each line's wall time to standard error; --help lists every
// command.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "program/program.h"
#include "shell/app.h"
#include "tools/driver/checked_input.h"
#include "tools/driver/checked_output.h"
#include "tools/driver/frame_keeping.h"
#include "tools/driver/run_folder.h"
#include "tools/driver/script_driver.h"
#include "tools/driver/shown_text.h"
#include "tools/driver/standard_streams.h"
#ifdef TARVELO_WITH_QT
#include "desktop/offscreen.h"
#endif

namespace {

constexpr char kUsage[] = "usage: tarvelo-script [--screen WxH] [--timing] [--frames DIR] SCRIPT|-\n";

constexpr char kHelp[] = R"(
Runs the program headless and acts on it as a user would, one line of SCRIPT at a time (- reads the
script from standard input). What the program shows is printed one fact a line, PATH<TAB>VALUE, texts
as JSON strings; each script line's facts are written out as soon as the line is done (in pieces of
64 KiB for a line with more), to a terminal each fact as it is printed. The first line that cannot be
carried out stops the script: "line N: REASON: LINE" on standard error and exit status 1; a wrong
command line gives status 2. An action on a control that is disabled, hidden or out of view, or on a
window that is hidden or not loaded, does nothing, as the mouse would do nothing there; the script goes
on after "line N: ignored, WHY: LINE" on standard error. A line holds at most 65,536 bytes, its end not
counted: a longer one stops the script, read no further, with "line N: longer than 65,536 bytes" and
exit status 1. Where a message repeats a script line or a word of it, it shows its first 80 characters
and then "…", control characters and bytes that are not UTF-8 as \xNN (\x1b, \x00); a file or folder
name, from the script, the command line or TMPDIR, is escaped so and shown up to 4,096 characters.
Facts that cannot be written (a full disk, a file-size limit) stop the script: "tarvelo-script: cannot
write the standard output: REASON" on standard error and exit status 1; a standard output closed when
the run starts (>&-) stops it so before any line, with "Bad file descriptor". A standard error closed
when it starts takes the messages nowhere, and the run goes on. A closed pipe (| head), on standard
output or standard error, ends the run by SIGPIPE without a word (status 1 when SIGPIPE is ignored or
blocked); a SIGPIPE the caller blocked, pending at the start or sent later, changes nothing. A script
that cannot be read, at its start or part way (a folder, a closed standard input, a read error), stops
the run: "tarvelo-script: cannot read SCRIPT: REASON" on standard error and exit status 2. A desktop frontend that cannot start for shot or printto (no platform Qt can load) stops the
run: "tarvelo-script: the desktop frontend could not start: REASON" and exit status 1.

Options:
  --screen WxH   the screen's size in pixels (default 1920x1080)     --screen 1280x1024
  --timing       each line's wall time in microseconds, to standard error
  --frames DIR   keep the graph window's frame files in DIR (made when missing) after the run; without
                 it they go to a folder made for the run and removed at its end, however it ends: at
                 the script's end, by a closed pipe, or by SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM,
                 SIGTERM, SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR or SIGRTMIN to
                 SIGRTMAX, each unless ignored or blocked when the run starts (a blocked one stays
                 pending, for the caller, and the run goes on); not by a fault such as SIGSEGV or
                 SIGABRT, nor by SIGKILL. Such a signal, sent to the program or to its main thread
                 alone, stops the script at once: no line starts after it, the new file of a picture
                 or PDF being written beside its name is removed (with --frames too), and the run ends
                 by it. A folder that could not be removed is named on standard error, with exit
                 status 1.
                 Never beside the program nor to the user's data folder, where the desktop program keeps
                 its own. Frames that cannot be written (DIR no folder, a full disk) are told on
                 standard error at the run's end, with exit status 1. When XDG_RUNTIME_DIR names no
                 folder of the user's own of mode 0700 (unset, empty, after sudo -E), the run's folder
                 is made and holds Qt's runtime folder too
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

// What the command line asks for.
struct Arguments {
  int width = 1920, height = 1080;
  std::string script_name;
  std::filesystem::path frames_name;
  driver::ScriptOptions options;
  bool help = false;
};

// False for a command line that is wrong.
bool ParseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.help = true;
      return true;
    }
    if (arg == "--screen") {
      if (++i >= argc || !ParseScreen(argv[i], args.width, args.height)) return false;
    } else if (arg == "--frames") {
      if (++i >= argc || *argv[i] == '\0') return false;
      args.frames_name = argv[i];
    } else if (arg == "--timing") {
      args.options.timing = true;
    } else if (args.script_name.empty()) {
      args.script_name = arg;
    } else {
      return false;
    }
  }
  return !args.script_name.empty();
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
  for (const std::string& failure : failures)
    std::cerr << "tarvelo-script: " << driver::Escaped(failure) << '\n';
  return failures.empty() ? status : 1;
}

// Says at the run's end why the frames could not be kept in the folder named for them, when they could
// not, or which frame could not be written in the run's own folder, which is gone by then; the run's
// status, made 1 when one could not.
int ReportFrames(const std::filesystem::path& named, const std::string& unusable,
                 const driver::FrameKeepingStore& frames, int status) {
  if (named.empty()) {
    const std::string failure = frames.FailureByName();
    if (failure.empty()) return status;
    std::cerr << "tarvelo-script: " << failure << '\n';
    return 1;
  }
  const std::string& why = unusable.empty() ? frames.Failure() : unusable;
  if (why.empty()) return status;
  std::cerr << "tarvelo-script: cannot keep the frame files in " << driver::ShownName(named.native()) << ": "
            << driver::Escaped(why) << '\n';
  return 1;
}

// Says why the standard output cannot be written; the run's status, 1.
int SayOutputUnwritable(int error) {
  std::cerr << "tarvelo-script: cannot write the standard output: "
            << std::error_code(error, std::generic_category()).message() << '\n';
  return 1;
}

// Says why the standard output could not be written, when it could not; the run's status, made 1 then.
int ReportOutput(const driver::CheckedOutput& output, int status) {
  return output.Error() == 0 ? status : SayOutputUnwritable(output.Error());
}

// Whether the run's standard output or error was a pipe closed under it, as the run's own write there
// found: a SIGPIPE that waits, blocked, may be the caller's, which is the caller's to take.
bool PipeClosed(const driver::CheckedOutput& output, const driver::CheckedOutput& errors) {
  return output.Error() == EPIPE || errors.Error() == EPIPE;
}

// A closed pipe (`| head`) ends the run as it ends any program that writes to one, by SIGPIPE and
// without a word, once the run's folder is gone; a caller that ignores or blocks SIGPIPE gets status 1.
int EndByClosedPipe(std::optional<driver::RunFolder>& run) {
  run.reset();
  if (!driver::SignalIgnored(SIGPIPE) && !driver::SignalBlocked(SIGPIPE)) driver::EndBySignal(SIGPIPE);
  return 1;
}

// What the script is called in what is said of it: its name as given, or the standard input.
std::string ScriptName(const std::string& given) {
  return given == "-" ? "the standard input" : given;
}

// The script's descriptor: standard input for "-", else the file named, opened; -1, errno set, when it
// cannot be read. A standard input the run was started without is told as closed: /dev/null only
// holds its number.
int OpenScript(const std::string& given, bool input_closed) {
  if (given != "-") return ::open(given.c_str(), O_RDONLY | O_CLOEXEC);
  if (!input_closed) return STDIN_FILENO;
  errno = EBADF;
  return -1;
}

// Says why the script could not be read, when it could not; the run's status, made 2 then.
int ReportScript(const std::string& given, int error, int status) {
  if (error == 0) return status;
  std::cerr << "tarvelo-script: cannot read " << driver::ShownName(ScriptName(given)) << ": "
            << std::error_code(error, std::generic_category()).message() << '\n';
  return 2;
}

// The script's descriptor, closed once no more of it is read, standard input too: under a low limit of
// open files the removal of the run's folder needs its number.
class ScriptDescriptor {
 public:
  explicit ScriptDescriptor(int descriptor) : descriptor_(descriptor) {}
  ScriptDescriptor(const ScriptDescriptor&) = delete;
  ScriptDescriptor& operator=(const ScriptDescriptor&) = delete;
  ~ScriptDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int Get() const { return descriptor_; }
  // Hands it to the run's folder, which closes it before it is removed, at the run's end or by a signal.
  void HandTo(driver::RunFolder& run) {
    run.CloseBeforeRemoval(descriptor_);
    descriptor_ = -1;
  }

 private:
  int descriptor_;
};

// A desktop frontend that cannot start (no platform under a low limit of open files) ends the run with
// status 1 and a line that says why, its folder removed, rather than by Qt's abort with the folder left.
void EndOnFrontendFailure([[maybe_unused]] std::optional<driver::RunFolder>& run) {
#ifdef TARVELO_WITH_QT
  desktop::OnFrontendFailure([&run](const std::string& why) {
    // A failure that a signal's removal of the runtime folder brought about is the signal's.
    if (run) run->EndBySignalComing();
    std::cerr << "tarvelo-script: " << why << '\n';
    // No more of the script is read: its descriptor goes to the removal, with the run's own.
    if (run) run->Remove();
    std::_Exit(1);
  });
#endif
}

// Puts a buffer under a stream for as long as it lives, the one it had back after.
class BufferUnder {
 public:
  BufferUnder(std::ostream& stream, std::streambuf& buffer) : stream_(stream), was_(stream.rdbuf(&buffer)) {}
  BufferUnder(const BufferUnder&) = delete;
  BufferUnder& operator=(const BufferUnder&) = delete;
  ~BufferUnder() { stream_.rdbuf(was_); }

 private:
  std::ostream& stream_;
  std::streambuf* was_;
};

// Runs the script on the program, its frames in the folder named for them, else in the run's own, and
// says at its end which of its files it could not write; the run's status.
int RunProgram(const Arguments& args, std::istream& script, std::ostream& out,
               const std::optional<driver::RunFolder>& run) {
  std::string unusable;
  const std::filesystem::path frames = FramesFolder(args.frames_name, run, unusable);
  std::vector<std::string> unwritten;
  program::Program app;
  app.screen.SetSizePixels(args.width, args.height);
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
    return desktop::PrintTo(a, pdf, [&unwritten, pdf](const std::string& failure) {
      const std::string shown = driver::ShownFileFailure(failure, pdf);
      if (std::find(unwritten.begin(), unwritten.end(), shown) == unwritten.end()) unwritten.push_back(shown);
    });
  };
#endif
  const int status = driver::RunScript(app, script, out, std::cerr, hooks, args.options);
  // A signal that came ends the run by it, with nothing more said.
  if (run) run->EndBySignalComing();
  return ReportFrames(args.frames_name, unusable, frame_files, ReportUnwritten(unwritten, status));
}

}  // namespace

int main(int argc, char** argv) {
  // First, while the run has no descriptor of its own: a standard stream it was started without gets
  // /dev/null in its place, so that no file or descriptor of Qt's is ever taken for it.
  const driver::ClosedStreams closed = driver::HoldClosedStandardStreams();
  // A write past a file-size limit then fails with EFBIG and is told as any failed write, and the run
  // folder goes with the run.
  std::signal(SIGXFSZ, SIG_IGN);
  // Standard error through a buffer too, each piece written as it is said (std::cerr's unitbuf): one
  // in non-blocking mode is waited for, and a closed pipe there is known.
  driver::CheckedOutput errors(STDERR_FILENO);
  const BufferUnder to_errors(std::cerr, errors);
  Arguments args;
  if (!ParseArguments(argc, argv, args)) return Usage();
  // Standard output through a buffer that keeps why a write failed: the facts are the run's result.
  driver::CheckedOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  // Facts with nowhere to go: told before any line is carried out. A standard error the run was started
  // without takes its messages into /dev/null, and the run goes on.
  if (closed.output) return SayOutputUnwritable(EBADF);
  std::optional<driver::RunFolder> run;
  if (args.help) {
    out << kUsage << kHelp << std::flush;
    if (PipeClosed(output, errors)) return EndByClosedPipe(run);
    return ReportOutput(output, 0);
  }

  ScriptDescriptor script_descriptor(OpenScript(args.script_name, closed.input));
  if (script_descriptor.Get() < 0) return ReportScript(args.script_name, errno, 0);
  driver::CheckedInput input(script_descriptor.Get());
  std::istream script(&input);

  // The run's own folder, for its frames when no folder is named for them, and for the runtime folder
  // when none is named that can be used: the run then writes nothing but that folder, the frames
  // folder and the files the script names.
  const bool runtime_unusable = driver::RuntimeFolderUnusable();
  const bool own_folder = args.frames_name.empty() || runtime_unusable;
  // Made without a folder too: a signal still ends the run at once, taking the new file of a picture
  // or printout being written with it.
  run.emplace(own_folder);
  if (own_folder && (run->Path().empty() || (runtime_unusable && !run->MakeRuntimeFolder()))) {
    std::cerr << "tarvelo-script: cannot make a folder for the run: " << run->Failure() << '\n';
    return 1;
  }
  // No line is carried out once a signal has come, or once what is said of the run meets a closed pipe.
  args.options.ended = [&errors, &run] { return (run && run->SignalComing()) || errors.Error() == EPIPE; };
  script_descriptor.HandTo(*run);
  EndOnFrontendFailure(run);
  int status = 1;
  try {
    status = RunProgram(args, script, out, run);
  } catch (const std::exception& e) {
    // A failure while a line runs is told as that line's; this is one in starting the program or in
    // ending the run.
    std::cerr << "tarvelo-script: the run failed: " << driver::Escaped(e.what()) << '\n';
  } catch (...) {
    std::cerr << "tarvelo-script: the run failed: an exception of no standard kind\n";
  }
  if (PipeClosed(output, errors)) return EndByClosedPipe(run);
  status = ReportOutput(output, ReportScript(args.script_name, input.Error(), status));
  // A folder it could not remove is named, and a run that went well ends with status 1 then.
  if (run && !run->Remove() && status == 0) status = 1;
  return status;
}
