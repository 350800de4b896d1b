#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(WindowFrontEnd, ClickAfterResizeAndKeysReachTheProgram) {
  if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  }
  const std::string output = testing::TempDir() + "window_probe.out";
  const std::string command = std::string("timeout 60 bash ") + ORV_WINDOW_TEST_DIR +
                              "/click_after_resize.sh " + ORV_WINDOW_PROBE + " >" + output +
                              " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();

  EXPECT_EQ(status, 0) << text.str();
  // The 1000 x 600 window shows the 640 x 480 picture as 800 x 600 from x = 100, so window
  // (350, 120) is mode pixel ((350 - 100) / 1.25, 120 / 1.25) = (200, 96).
  EXPECT_THAT(text.str(), testing::HasSubstr("position 200 96\n"));
  // "A", "z", F9 (scan code 67) and Enter.
  EXPECT_THAT(text.str(), testing::HasSubstr("keys 65 122 x67 13\n"));
}

}  // namespace
