// A sample whose location cannot be projected back to a latitude and longitude: the failure is
// shown, no line is written for it, and the samples before and after it are kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "digitizer/tablet_fixture.h"
#include "platform/scratch_directory.h"
#include "support/config_set_directory.h"
#include "support/processes.h"

namespace orv::orvsample {
namespace {

using digitizer::testing::Record;
using ::testing::StartsWith;

using UnprojectableLocation = testing::ConfigSetDirectory;

TEST_F(UnprojectableLocation, IsReportedAndWritesNoLine) {
  // A Polyconic map of 30 by 20 degrees registered on corners two inches apart: a reading 38
  // inches east of the sheet lies some 50 000 km from the central meridian, where the
  // latitude cannot be solved.
  Put("WIDE.PRJ", "5\r\n6378.2064\r\n6356.5838\r\n115,0,0,W\r\n");
  std::string tablet;
  for (const std::string& r : std::vector<std::string>{
           Record(0, 0, '0'), Record(1, 3, '0'), Record(1, 1, '0'), Record(3, 1, '0'),
           Record(3, 3, '0'), Record(0, 0, '1'), Record(2, 2, '1'), Record(0, 0, '2'),
           Record(40, 2, '1'), Record(0, 0, '3'), Record(2.5, 2.5, '1'), Record(0, 0, 'D')})
    tablet += r + "\r\n";
  Put("TABLET.REC", tablet);
  const std::string keys =
      "G\n1\nOUT.TXT\nP\n1\n\nWIDE\n\n5\n"
      "50,0,0,N,130,0,0,W\n30,0,0,N,130,0,0,W\n30,0,0,N,100,0,0,W\n50,0,0,N,100,0,0,W\n"
      "WIDE.PRJ\n\nxQUIT\n";
  testing::RunningProgram program(ORVSAMPLE_EXECUTABLE, root(), keys,
                                  {"ORVFILES=" + configDirectory(), "ORV_COM1=TABLET.REC"});
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.WaitForEnd(std::chrono::seconds(30)));
  const testing::ProgramRun run = program.Result();
  // The refusal waits for its key (x): only then does QUIT end the run.
  EXPECT_EQ(run.status, 0) << run.out << run.err;

  std::ifstream in("OUT.TXT", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 2U) << run.out;
  EXPECT_THAT(lines[0], StartsWith("P1"));
  EXPECT_THAT(lines[1], StartsWith("P3"));
}

}  // namespace
}  // namespace orv::orvsample
