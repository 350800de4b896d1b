#include <gtest/gtest.h>

#include "platform/host.h"
#include "support/console_fakes.h"

namespace orv::platform {
namespace {

TEST(HostShell, ShowsOutputAndErrorsAsCodePageTextAndReturnsTheStatus) {
  Display display;
  const auto shell = OpenHostShell();
  const int status = shell->Run(
      "printf 'ONE\\tTWO\\nA\\tB\\n'; printf '\\342\\225\\224\\342\\225\\227 \\303\\251\\n' >&2; "
      "exit 4",
      display);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(display.RowText(1), "ONE     TWO");
  EXPECT_EQ(display.RowText(2), "A       B");
  EXPECT_EQ(display.RowText(3), "╔╗ é");
  EXPECT_EQ(display.RowBytes(3).substr(0, 4), "\xC9\xBB \x82");
}

TEST(HostShell, TheCommandIsOneArgumentAndReadsNothing) {
  Display display;
  const auto shell = OpenHostShell();
  // Quotes and separators are the shell's to interpret; standard input is empty.
  EXPECT_EQ(shell->Run("echo \"A;B\" && cat && echo END", display), 0);
  EXPECT_EQ(testing::ScreenString(display), "A;B\nEND");
}

}  // namespace
}  // namespace orv::platform
