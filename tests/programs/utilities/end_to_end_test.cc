// The real executable in stream mode: keys piped in, the screen read as lines of standard
// output. An exchange file is imported, subset and exported again.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/scratch_directory.h"

namespace orv::orvtools {
namespace {

using ::testing::HasSubstr;

struct ProgramRun {
  int status = -1;
  std::string out;
};

class EndToEndTest : public platform::ScratchDirectory {
 protected:
  static ProgramRun RunTools(std::string_view keys);
};

ProgramRun EndToEndTest::RunTools(std::string_view keys) {
  Put("KEYS.IN", keys);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "KEYS.IN", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "OUT.LOG", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string program = ORV_ORVTOOLS;
  char* argv[] = {program.data(), nullptr};
  std::string display = "ORV_DISPLAY=stream";
  char* envp[] = {display.data(), nullptr};
  pid_t pid = 0;
  ProgramRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp) != 0)
    return run;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Contents("OUT.LOG");
  return run;
}

TEST_F(EndToEndTest, ImportSubsetAndExportThroughTheExecutable) {
  const std::string exchange =
      "CARTESIAN       \r\n"
      "FIELD, 2        \r\n"
      "     0.000000     10.000000\r\n"
      "     0.000000      0.000000\r\n"
      "    10.000000      0.000000\r\n"
      "    10.000000     10.000000\r\n"
      "     1    2    5      0      0\r\n"
      "                    1.000000        2.000000\r\n"
      "                    3.500000        4.250000\r\n"
      "     2    1  150      7     45\r\n"
      "                    6.000000        6.000000\r\n";
  Put("IN.TXT", exchange);
  const ProgramRun run = RunTools(
      "4\nIN.TXT\nMAP\n"
      "1\nMAP\nLINES\n5\n0\n"
      "2\nMAP\nBACK.TXT\n-1\n"
      "16\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("OUTPUT DATA BASE HAS  2  ENTRIES"));
  EXPECT_THAT(run.out, HasSubstr("OUTPUT DATA BASE HAS  1  ENTRIES"));
  // The title of eight characters, comma and all, and every entry come back as they went in.
  EXPECT_EQ(Contents("BACK.TXT"), exchange);
}

TEST_F(EndToEndTest, AGridTrimmedAndMeasuredThroughTheExecutable) {
  // A grid of 5 by 5 on 0 to 10, trimmed to the inside of 0 to 6, measured into a file:
  // in the border, x = 0 and 5 run 6 long, y = 0 and 5 run 6 long: 24 units of code 5.
  Put("BORDER.TXT", "0,0\r\n6,0\r\n6,6\r\n0,6\r\n");
  const ProgramRun run = RunTools(
      "13\nC\nGRID\nT\n5\n0\n10\n5\n0\n10\n5\n"
      "5\nBORDER.TXT\nC\nGRID\n\nINNER\nI\n"
      "8\nINNER\nD\nLENGTHS.TXT\n5\n0\n"
      "16\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(Contents("LENGTHS.TXT"),
              HasSubstr("TOTAL FOR CODE   5 =                                    24.00\r\n"));
}

TEST_F(EndToEndTest, TheEndOfInputEndsTheProgramNonZero) {
  const ProgramRun run = RunTools("1\n");
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr("ENTER INPUT DATA BASE NAME:"));
}

}  // namespace
}  // namespace orv::orvtools
