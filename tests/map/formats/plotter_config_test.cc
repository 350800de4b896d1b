#include "map/formats/plotter_config.h"

#include <gtest/gtest.h>

#include <string>

#include "map/formats/config_files.h"
#include "map/formats/scratch_files.h"

namespace orv::formats {
namespace {

// Line-type row k of the file is "k,0.25k"; lines end with CR LF.
std::string PlotterFile(std::string_view deviceLine, int lineTypeRows) {
  std::string text = std::string(deviceLine) + "\r\n.1,.15,.05\r\n";
  for (int k = 1; k <= lineTypeRows; ++k) {
    text += std::to_string(k) + "," + std::to_string(0.25 * k) + "\r\n";
  }
  return text;
}

TEST(PlotterConfig, ReadsTheFortyItems) {
  testing::ScratchDirectory dir;
  const PlotterConfig config =
      ReadPlotterConfig(dir.Write("CONFIG8.PLT", PlotterFile("\"COM1:9600,N,8,1\"", 18)));
  EXPECT_EQ(config.deviceString, "COM1:9600,N,8,1");
  EXPECT_EQ(config.draftSizes, (DraftSizes{0.1F, 0.15F, 0.05F}));
  for (int k = 1; k <= 18; ++k) {
    EXPECT_EQ(config.lineTypes[static_cast<std::size_t>(k - 1)],
              (LineType{static_cast<std::int16_t>(k), 0.25F * static_cast<float>(k)}))
        << "row " << k;
  }
}

TEST(PlotterConfig, AnUnquotedDeviceWithCommasShiftsTheItems) {
  testing::ScratchDirectory dir;
  const PlotterConfig config =
      ReadPlotterConfig(dir.Write("CONFIG8.PLT", PlotterFile("COM1:9600,N,8,1", 18)));
  // The string ends at the first comma; "N", 8 and 1 become the draft sizes, and the table
  // starts with the file's draft sizes: pairs (.1, .15), (.05, 1), (.25, 2), (.5, 3), ...
  EXPECT_EQ(config.deviceString, "COM1:9600");
  EXPECT_EQ(config.draftSizes, (DraftSizes{0.0F, 8.0F, 1.0F}));
  EXPECT_EQ(config.lineTypes[0], (LineType{0, 0.15F}));
  EXPECT_EQ(config.lineTypes[1], (LineType{0, 1.0F}));
  EXPECT_EQ(config.lineTypes[3], (LineType{0, 3.0F}));  // .5 rounds to the even 0
  EXPECT_EQ(config.lineTypes[17], (LineType{4, 17.0F}));
}

TEST(PlotterConfig, AFileThatEndsEarlyIsRefusedByNameAndCount) {
  testing::ScratchDirectory dir;
  const std::string path = dir.Write("CONFIG8.PLT", PlotterFile("\"COM2:4800,E,7,1\"", 5));
  try {
    ReadPlotterConfig(path);
    ADD_FAILURE() << "a short file was read";
  } catch (const ConfigFileError& error) {
    const std::string& first = error.lines().at(0);
    EXPECT_NE(first.find(path), std::string::npos) << first;
    EXPECT_NE(first.find("ENDS AFTER 14 OF ITS 40 ITEMS"), std::string::npos) << first;
  }
  // The programs that need the device string alone still read it.
  EXPECT_EQ(ReadPlotterDevice(path), "COM2:4800,E,7,1");
}

}  // namespace
}  // namespace orv::formats
