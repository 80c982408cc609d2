#pragma once
// The frontend as the headless script driver uses it, under Qt's offscreen platform (made on first use).
// No Qt type appears here, so that the driver does not depend on Qt.

#include <functional>
#include <string>

#include "ui/desktop.h"

namespace desktop {

// Told why the frontend cannot go on when Qt meets a failure it ends the program for (no platform it
// can start, as under a low limit of open files), before Qt aborts: "the desktop frontend could not
// start: MESSAGE" while it starts, else "the desktop frontend failed: MESSAGE", Qt's message on one
// line. One that returns leaves the program to Qt's abort, Qt's message said first.
using FrontendFailure = std::function<void(const std::string& why)>;
void OnFrontendFailure(FrontendFailure failed);

// Renders the loaded window form_name as the desktop draws it and saves it as a PNG file, named by its
// bytes: a file there is replaced only by the whole picture, and a symbolic link at the name is refused.
// Empty on success, else the reason it failed; a file that cannot be written is refused before the
// window is drawn, in the words PrintTo uses.
std::string ShotWindow(ui::Desktop& desktop, const std::string& form_name, const std::string& png_path);
// Told of each document that could not be written into the printto file (besides the program's box),
// as "cannot write PDF_PATH: REASON".
using PrintFailure = std::function<void(const std::string& failure)>;
// Every document the printer ends from now on is written into the PDF file pdf_path (one page each),
// which replaces the file before it only once whole. Empty on success, else the reason it cannot be
// done: a symbolic link, a folder or anything but a regular file at the name, or no folder to write in.
std::string PrintTo(ui::Desktop& desktop, const std::string& pdf_path, PrintFailure failed = {});

}  // namespace desktop
