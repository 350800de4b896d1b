// The polygon builder's reading of a plot control file: scales and line and area colours.

#include "map/formats/plot_colours.h"

#include <gtest/gtest.h>

#include "map/formats/plot_control.h"
#include "support/console_fakes.h"

namespace orv::formats {
namespace {

PlotColours Read(const std::string& text, platform::Display& display) {
  text::StringSource source(text);
  text::ItemReader items(source, "TEST.PLT");
  return ReadPlotColours(items, display);
}

TEST(PlotColoursTest, KeepsLinesAndAreasAndReadsOverEveryContinuationLine) {
  platform::Display display;
  const PlotColours colours = Read(
      "n\r\n1\r\n2\r\n3\r\n4\r\n"  // lower-case N: four corner lines
      "2,3\r\n0,0\r\nN\r\nN\r\n20,4\r\n"
      "1,7,0,0,\"CONTACT\"\r\n"
      "40,7,98,0,\"ROAD\"\r\n.022\r\n"
      "10,4,0,21,\"FAULT\"\r\n.6,4\r\n"
      "150,5,13,100,\"SAMPLE\"\r\nA\r\nB\r\nC\r\n"
      "201,7,0,0,\"DIP\"\r\n"
      "310,3,0,0,\"SPRINGS\"\r\nN\r\n"
      "950,1,0,0,\"NOT A CLASS\"\r\n"
      "410,6,0,0,\"HATCHED\"\r\n3,45,.06\r\n1\r\n"
      "510,7,0,0,\"TEXT\"\r\nX.TXT\r\n"
      "810,2,0,0,\"V\"\r\n2,62\r\n"
      "1,9,0,0,\"SAME CODE\"\r\n"
      "0,0,0,0,\"END\"\r\n"
      "5,5,0,0,\"AFTER THE END\"\r\n",
      display);
  EXPECT_EQ(colours.xScale, 2);
  EXPECT_EQ(colours.yScale, 3);
  const std::vector<PlotColourRow> expected{{1, 7, 0, 0},   {40, 7, 98, 0}, {10, 4, 0, 21},
                                            {410, 6, 0, 0}, {810, 2, 0, 0}, {1, 9, 0, 0}};
  EXPECT_EQ(colours.rows, expected);
  EXPECT_EQ(display.RowText(1), "INVALID CODE IN PLOT FILE");
  EXPECT_EQ(ColourOfCode(colours, 1), 7);   // the first row of a code
  EXPECT_EQ(ColourOfCode(colours, 5), 14);  // no row
}

TEST(PlotColoursTest, AFractionalCodeIsClassedAsTheFullLoaderClassesIt) {
  // A fraction inside a range is of its class; one between two ranges is of none and is only
  // reported, as the full loader refuses it.
  platform::Display display;
  const PlotColours colours = Read(
      "Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n20,4\r\n"
      "60.5,3,0,0,\"LINE\"\r\n"
      "150.5,5,13,100,\"SAMPLE\"\r\nA\r\nB\r\nC\r\n"
      "99.5,4,0,0,\"BETWEEN\"\r\n"
      "899.5,6,0,0,\"BETWEEN\"\r\n"
      "0,0,0,0,\"END\"\r\n",
      display);
  EXPECT_EQ(colours.rows, (std::vector<PlotColourRow>{{60.5F, 3, 0, 0}}));
  EXPECT_EQ(display.RowText(1), "INVALID CODE IN PLOT FILE");
  EXPECT_EQ(display.RowText(2), "INVALID CODE IN PLOT FILE");
}

TEST(PlotColoursTest, AFileThatEndsInsideARowIsAnError) {
  platform::Display display;
  EXPECT_THROW(Read("Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n20,4\r\n1,7,0,98,\"LINE\"\r\n", display),
               platform::DeviceError);
}

TEST(PlotColoursTest, AScaleOfZeroIsRefused) {
  platform::Display display;
  for (const char* scales : {"0,24000", "24000,0", "O,24000"}) {
    try {
      Read("Y\r\n" + std::string(scales) + "\r\n0,0\r\nN\r\nN\r\n20,4\r\n", display);
      ADD_FAILURE() << scales << " accepted";
    } catch (const PlotControlError& refusal) {
      EXPECT_EQ(refusal.lines(), std::vector<std::string>{"SCALE FOR X OR Y IS EQUAL TO ZERO."});
    }
  }
}

}  // namespace
}  // namespace orv::formats
