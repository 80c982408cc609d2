#pragma once
// The sample meeting's road from the opening window to the analysis window, for the tests that start
// where the data-read window hands over. Header-only: the sample's folder is the test program's.

#include <filesystem>
#include <sstream>
#include <string>

#include "shell/app.h"
#include "tools/driver/script_driver.h"

namespace testsupport {

// Runs script lines on a started app; the empty text when every line was carried out, else the
// driver's report of the line that failed.
inline std::string RunLines(shell::App& app, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream out, err;
  driver::RunScript(app, script, out, err);
  return err.str();
}

// "Ｓｔａｒｔ", the sample folder, the three steps of the data-read window and its hand-over.
inline std::string RoadToAnalysisWindow(shell::App& app) {
  return RunLines(app,
                  "click frmAg1.Command1\n"
                  "folder " TARVELO_SOURCE_DIR
                  "/sample\n"
                  "click frmAg2.Command1\n"
                  "click frmAg2.Command7\n"
                  "click frmAg2.Command8\n"
                  "tick frmAg2.Timer1 2\n");
}

// A copy of the sample meeting's three files in a new folder `meeting` of `parent`, for a test that
// starts the program in `parent` and reaches the meeting from there; the folder's path.
inline std::filesystem::path CopySampleMeeting(const std::filesystem::path& parent) {
  const std::filesystem::path meeting = parent / "meeting";
  std::filesystem::create_directories(meeting);
  for (const char* name : {"kol_den1.kd2", "kol_den2.kd2", "kol_uma.kd2"})
    std::filesystem::copy_file(std::filesystem::path(TARVELO_SOURCE_DIR) / "sample" / name, meeting / name);
  return meeting;
}

}  // namespace testsupport
