// The editor in its window on a private X display, driven with a real pointer: a click must
// select the entry under it, also after the window was resized.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor_fixture.h"

namespace orv::orvrevise {
namespace {

TEST_F(EditorTest, ClickInTheResizedWindowSelectsTheEntryUnderThePointer) {
  if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  MakeMap({{{1, 2.5}, {9, 2.5}}, {{1, 1}, {9, 1}}});
  // The 1000 x 600 window shows the 640 x 480 picture as 800 x 600 from x = 100. The first line
  // lies at mode pixel row 359 - 2.5 x 51.9 = 229.25, and x = 5 inches at column 259.5: in the
  // window (100 + 259.5 x 1.25, 229.25 x 1.25) = (424, 287).
  const std::string output = (root() / "window.out").string();
  const std::string command = std::string("timeout 120 bash ") + ORV_EDITOR_TEST_DIR +
                              "/click_on_entry.sh " + ORVREVISE_EXECUTABLE + " " + root().string() +
                              " 424 287 >" + output + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_EQ(status, 0) << text.str();

  database::MapDataBase db = Reopen();
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive()) << text.str();
  EXPECT_TRUE(db.ReadIndexEntry(2).record.isLive());
}

}  // namespace
}  // namespace orv::orvrevise
