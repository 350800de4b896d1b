#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/host.h"
#include "platform/scratch_directory.h"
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

using LentShellTest = ScratchDirectory;

TEST_F(LentShellTest, ALentTerminalIsTheCommandsOwnAndADeclinedOneLeavesItsInputClosed) {
  // The command notes where its input comes from and says a word on its output.
  const std::string command = "readlink /proc/self/fd/0 > INPUT.TXT; echo SAID; exit 3";
  const std::string ours = std::filesystem::read_symlink("/proc/self/fd/0").string();
  for (const bool lends : {true, false}) {
    SCOPED_TRACE(lends);
    Display display;
    int lent = 0;
    const auto shell = OpenHostShell([&](const std::function<void()>& run) {
      ++lent;
      if (lends)
        run();
      return lends;
    });
    EXPECT_EQ(shell->Run(command, display), 3);
    EXPECT_EQ(lent, 1);
    const std::string input = Contents("INPUT.TXT");
    if (lends) {
      EXPECT_EQ(input, ours + "\n");  // the program's own terminal, keys and screen
      EXPECT_EQ(testing::ScreenString(display), "");
    } else {
      EXPECT_EQ(input, "/dev/null\n");  // nothing to wait for
      EXPECT_EQ(testing::ScreenString(display), "SAID");
    }
  }
}

}  // namespace
}  // namespace orv::platform
