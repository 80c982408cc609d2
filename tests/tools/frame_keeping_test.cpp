// The script driver's frame files: why a folder for them cannot be made, and why a frame cannot be
// written, each told as what stands in the way.
#include "tools/driver/frame_keeping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A folder below a symbolic link that leads nowhere cannot be made, and the link is named, however far
// up it is; a loop of links or a file on the way is told as the system tells it. Nothing is made,
// where the link points included.
TEST(FramesFolder, WhatStandsInTheWayOfMakingItIsNamed) {
  testsupport::ScopedTempDir temp;
  const fs::path top = temp.Path() / "lo", dangling = top / "dang", loop = top / "loop", file = top / "file";
  fs::create_directories(top);
  fs::create_symlink(temp.Path() / "nowhere", dangling);
  fs::create_symlink(loop, loop);
  std::ofstream(file) << "x";
  const struct {
    const char* what;
    fs::path folder;
    std::string said;
  } cases[] = {
      {"below a link to nothing", dangling / "sub",
       "it cannot be made: " + dangling.native() + " is a symbolic link that leads nowhere"},
      {"two folders below a link to nothing", dangling / "sub" / "frames",
       "it cannot be made: " + dangling.native() + " is a symbolic link that leads nowhere"},
      {"below a link to nothing, named with a slash at its end", dangling / "sub" / "",
       "it cannot be made: " + dangling.native() + " is a symbolic link that leads nowhere"},
      {"a link to nothing itself", dangling, "it is a symbolic link that leads nowhere"},
      {"below a loop of links", loop / "sub", "it cannot be made: Too many levels of symbolic links"},
      {"below a file", file / "sub", "it cannot be made: Not a directory"},
      {"a folder made anew", top / "new" / "frames", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(driver::MakeFramesFolder(c.folder), c.said);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp.Path() / "nowhere")));
  EXPECT_TRUE(fs::is_directory(top / "new" / "frames"));
}

// A frame that cannot be written through a loop of links on the way is told so, by its path and by its
// name alone: that is no link at the frame's name, which a frame would take the place of.
TEST(FrameKeepingStore, AFrameBeyondALoopOfLinksIsToldAsSuch) {
  testsupport::ScopedTempDir temp;
  const fs::path loop = temp.Path() / "loop";
  fs::create_symlink(loop, loop);
  ui::PictureImage image;
  image.width = image.height = 300;
  driver::FrameKeepingStore store;
  EXPECT_FALSE(store.Save(loop / "GRAPTH1.bmp", image));
  EXPECT_FALSE(store.Save(temp.Path() / "missing" / "GRAPTH2.bmp", image));
  EXPECT_EQ(store.Failure(),
            "cannot write " + (loop / "GRAPTH1.bmp").native() + ": Too many levels of symbolic links");
  EXPECT_EQ(store.FailureByName(),
            "cannot write the graph window's frame GRAPTH1.bmp: Too many levels of symbolic links");
  EXPECT_EQ(fs::read_symlink(loop), loop);
}

}  // namespace
