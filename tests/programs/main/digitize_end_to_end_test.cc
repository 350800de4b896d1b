// The real executable in stream mode digitizes from a recorded tablet file: the keys piped in,
// the tablet's records read from the file that ORV_COM1 names.

#include <gtest/gtest.h>

#include <fstream>

#include "digitize_fixture.h"
#include "support/processes.h"

namespace orv::orvane {
namespace {

class DigitizeEndToEndTest : public DigitizeTest {
 protected:
  /// Runs the executable on `keys`; returns its exit status, its output in `output`.
  int RunExecutable(const std::string& keys, std::string& output) {
    Put("keys.txt", keys);
    const std::string command = "ORV_DISPLAY=stream ORV_COM1=tablet.rec ORVFILES='" +
                                configDirectory() + "' '" ORVANE_EXECUTABLE "' <keys.txt 2>&1";
    const testing::ProgramRun run = testing::RunCommand(command);
    output += run.out;
    return run.status;
  }
};

TEST_F(DigitizeEndToEndTest, MapFromATurnedAndShiftedSheetLandsOnItsTrueCoordinates) {
  std::filesystem::remove("MAP.NDX");
  std::filesystem::remove("MAP.LSF");
  constexpr int kA = 10;
  std::vector<std::string> records = Registration();
  for (const std::string& record :
       {Key(1),      Key(kA),  Key(kA),  Key(kA),     At(2, 2), At(6, 3), At(10, 8, 1),
        Key(4),      Key(1),   Key(0),   Key(kA),     Key(kA),  At(1, 1), At(9, 1),
        At(9, 9, 3), At(3, 3), At(5, 3), At(4, 5, 2), Key(9),   Key(9),   Key(9)}) {
    records.push_back(record);
  }
  Put("tablet.rec", testing::TabletRecords(records));

  std::string output;
  const int status = RunExecutable(
      "1\nMAP\nc\nSHEET\n2\n20,10\n3\n" + std::string(kRegistrationAnswers) + "10\n", output);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("X SCALE=        2.000  Y SCALE=        2.000"), std::string::npos)
      << output;

  database::MapDataBase map = OpenMap();
  ASSERT_EQ(map.ReadDataBaseHeader().index.entryCount, 2) << output;
  ExpectPoints(map.ReadEntry(1), {{2, 2}, {6, 3}, {10, 8}});
  ExpectPoints(map.ReadEntry(2), {{1, 1}, {9, 1}, {9, 9}, {1, 1}, {3, 3}, {5, 3}, {4, 5}, {3, 3}});
}

}  // namespace
}  // namespace orv::orvane
