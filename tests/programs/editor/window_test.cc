// The editor in its window on a private X display, driven with a real pointer: a click must
// select the entry under it, also after the window was resized.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_fixture.h"
#include "support/processes.h"

namespace orv::orvrevise {
namespace {

/// Runs the window script: opens MAP, resizes the window, optionally draws a grid (`extra`
/// "grid"), and deletes the entry under window pixel (x, y). Returns the script's output, and
/// fails the test when the script fails.
std::string ClickInWindow(const std::filesystem::path& folder, int x, int y,
                          std::string_view extra = {}) {
  const std::string command = std::string("timeout 150 bash ") + ORV_EDITOR_TEST_DIR +
                              "/click_on_entry.sh " + ORVREVISE_EXECUTABLE + " " + folder.string() +
                              " " + std::to_string(x) + " " + std::to_string(y) + " " +
                              std::string(extra) + " 2>&1";
  const testing::ProgramRun run = testing::RunCommand(command);
  EXPECT_EQ(run.status, 0) << run.out;
  return run.out;
}

// The 1000 x 600 window shows the 640 x 480 picture as 800 x 600 from x = 100. The first line
// lies at mode pixel row 359 - 2.5 x 51.9 = 229.25, and x = 5 inches at column 259.5: in the
// window (100 + 259.5 x 1.25, 229.25 x 1.25) = (424, 287).
TEST_F(EditorTest, ClickInTheResizedWindowSelectsTheEntryUnderThePointer) {
  if (!testing::WindowToolsPresent())
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  MakeMap({{{1, 2.5}, {9, 2.5}}, {{1, 1}, {9, 1}}});
  const std::string output = ClickInWindow(root(), 424, 287);
  database::MapDataBase db = Reopen();
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive()) << output;
  EXPECT_TRUE(db.ReadIndexEntry(2).record.isLive());
}

// A grid, its step asked twice, leaves the picture where it was drawn: a scroll of one text
// row (20 window pixels here) would put the click 0.31 inch off the line.
TEST_F(EditorTest, AClickOnALineSeenAfterAGridSelectsIt) {
  if (!testing::WindowToolsPresent())
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  MakeMap({{{1, 2.5}, {9, 2.5}}, {{1, 1}, {9, 1}}});
  const std::string output = ClickInWindow(root(), 424, 287, "grid");
  database::MapDataBase db = Reopen();
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive()) << output;
  EXPECT_TRUE(db.ReadIndexEntry(2).record.isLive());
}

}  // namespace
}  // namespace orv::orvrevise
