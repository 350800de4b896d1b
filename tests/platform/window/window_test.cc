#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/processes.h"

namespace {

TEST(WindowFrontEnd, ClickAfterResizeAndKeysReachTheProgram) {
  if (!orv::testing::WindowToolsPresent()) {
    GTEST_SKIP() << "Xvfb or xdotool is missing";
  }
  const orv::testing::ProgramRun run =
      orv::testing::RunCommand(std::string("timeout 60 bash ") + ORV_WINDOW_TEST_DIR +
                               "/click_after_resize.sh " + ORV_WINDOW_PROBE + " 2>&1");
  const std::string& text = run.out;

  EXPECT_EQ(run.status, 0) << text;
  // The 1000 x 600 window shows the 640 x 480 picture as 800 x 600 from x = 100, so window
  // (350, 120) is mode pixel ((350 - 100) / 1.25, 120 / 1.25) = (200, 96).
  EXPECT_THAT(text, testing::HasSubstr("position 200 96\n"));
  // "A", "z", F9 (scan code 67) and Enter.
  EXPECT_THAT(text, testing::HasSubstr("keys 65 122 x67 13\n"));
}

}  // namespace
