// The real executable in stream mode: keys piped in, the screen read as lines of standard
// output. An exchange file is imported, subset and exported again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/scratch_directory.h"
#include "support/exchange_sample.h"
#include "support/processes.h"

namespace orv::orvtools {
namespace {

using ::testing::HasSubstr;

using testing::ProgramRun;

class EndToEndTest : public platform::ScratchDirectory {
 protected:
  /// Runs the program on `keys` with nothing of the test's environment but the stream front
  /// end; what it showed, errors and all, is `out`.
  static ProgramRun RunTools(std::string_view keys) {
    Put("KEYS.IN", keys);
    testing::ChildProcess tools({.program = ORV_ORVTOOLS,
                                 .directory = std::filesystem::current_path(),
                                 .keys = "KEYS.IN",
                                 .out = "OUT.LOG",
                                 .err = "OUT.LOG",
                                 .environment = {"ORV_DISPLAY=stream"}});
    tools.WaitForEnd(std::chrono::minutes(2));
    return {.status = tools.status(), .out = Contents("OUT.LOG"), .err = {}};
  }
};

TEST_F(EndToEndTest, ImportSubsetAndExportThroughTheExecutable) {
  const std::string_view exchange = testing::kSmallExchange;
  Put("IN.TXT", exchange);
  const ProgramRun run = RunTools(
      "4\nIN.TXT\nMAP\n"
      "1\nMAP\nLINES\n5\n0\n"
      "2\nMAP\nBACK.TXT\n-1\n"
      "16\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("OUTPUT DATA BASE HAS  3  ENTRIES"));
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
