#pragma once
// Runs a shell script against the script driver, for the tests of how its runs end.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// The exit status of a shell script run in `folder` with the driver named in it as $DRIVER, the run's
// temporary folder `tmp` and Qt's offscreen platform; the script writes the status it wants told to
// status.txt (as ${PIPESTATUS[0]} where the driver's output goes down a pipe). -1 when the shell did
// not end by itself.
inline int ShellStatus(const std::filesystem::path& folder, const std::string& lines) {
  std::ofstream(folder / "run.sh") << "cd '" << folder.string() << "' || exit 99\nexport TMPDIR='"
                                   << (folder / "tmp").string() << "' QT_QPA_PLATFORM=offscreen DRIVER='"
                                   << TARVELO_BINARY_DIR << "/tarvelo-script'\n"
                                   << lines << "\nexit \"$(cat status.txt)\"\n";
  const int status = std::system(("bash '" + (folder / "run.sh").string() + "'").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
