/*
 * Formats single plotter lines, converts plot inches to device units and draws through three
 * devices, comparing the text that comes out. A recording device keeps its lines in memory, a
 * PlotterDevice sends them to a fake port and a PlotFileDevice writes them to a file in a scratch
 * directory. Plot inches pass through ToDevice, which takes off the centre offset and adds the
 * device's margin, before a primitive turns them into lines.
 */
#include "map/drawing/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/hpgl.h"
#include "map/drawing/polyline.h"
#include "map/drawing/recording_device.h"
#include "platform/scratch_directory.h"
#include "support/fake_ports.h"

namespace orv::drawing {
namespace {

using testing::RecordingHpgl;
using Lines = std::vector<std::string>;

TEST(HpglLines, PositionLinesHaveABlankBeforeANonNegativeXOnly) {
  struct Case {
    int x, y;
    const char* line;
  } cases[] = {{-5, 7, "PA-5,7;"},
               {12, -3, "PA 12,-3;"},
               {0, 0, "PA 0,0;"},
               {-32768, 32767, "PA-32768,32767;"}};
  for (const Case& c : cases) {
    // The blank stands where a minus sign would, so it is there for 0 too; Y follows the comma
    // with no blank.
    EXPECT_EQ(hpgl::PositionLine(c.x, c.y), c.line);
  }
  EXPECT_EQ(hpgl::PositionLine(3, -4, hpgl::Positioning::kRelative), "PR 3,-4;");
}

TEST(HpglLines, CirclePenLineTypeAndSettings) {
  EXPECT_EQ(hpgl::CircleLine(100), "CI 100 ,5;");
  EXPECT_EQ(hpgl::CircleLine(-7), "CI-7 ,5;");
  EXPECT_EQ(hpgl::SelectPenLine(3), "SP 3;");
  EXPECT_EQ(hpgl::SelectPenLine(12), "SP 12;");
  // "LT ##, ###.###;": the comma belongs to the first field, which groups digits.
  EXPECT_EQ(hpgl::LineTypeLine(2, 1.5F), "LT   2   1.500;");
  EXPECT_EQ(hpgl::LineTypeLine(6, 14.4F), "LT   6  14.400;");
  // Two blanks come before 10 and before 4 alike, so the value is not padded to a fixed width.
  EXPECT_EQ(hpgl::SettingLine("VS", 10), "VS  10;");
  EXPECT_EQ(hpgl::SettingLine("FS", 4), "FS  4;");
}

TEST(DeviceCoordinate, RoundsHalvesToEvenThenAddsTheMargin) {
  // v x 1016 - shift = 2.5 and 3.5.
  EXPECT_EQ(ToDeviceCoordinate(0.0F, -2.5F, 0), 2);
  EXPECT_EQ(ToDeviceCoordinate(0.0F, -3.5F, 0), 4);
  EXPECT_EQ(ToDeviceCoordinate(0.0F, -2.5F, 50), 52);
  EXPECT_EQ(ToDeviceCoordinate(1.0F, 500.0F, 0), 516);
  EXPECT_EQ(ToDeviceCoordinate(-0.5F, 0.0F, 50), -458);
}

TEST(DeviceCoordinate, IsLimitedToTheSixteenBitRangeNeverWrapped) {
  // 32.25 inches is 32766 units; the plotter's margin carries it past the range.
  EXPECT_EQ(ToDeviceCoordinate(32.25F, 0, 0), 32766);
  // 32766 + 50 = 32816, which would wrap to -32720 in sixteen bits.
  EXPECT_EQ(ToDeviceCoordinate(32.25F, 0, 50), 32767);
  EXPECT_EQ(ToDeviceCoordinate(40.0F, 0, 50), 32767);
  EXPECT_EQ(ToDeviceCoordinate(-40.0F, 0, 50), -32768);
}

TEST(DeviceCoordinate, PlotInches) {
  // A geodetic map at 1:24000: 39370.1 / 24000 inches per projected kilometre.
  EXPECT_FLOAT_EQ(ToPlotInches(kGeodeticUnitFactor, 12.0, 10.0, 24000.0F), 3.2808416F);
  // A cartesian data base with XSCALE 2 keeps the reciprocal 0.5: 2 inches per unit.
  EXPECT_FLOAT_EQ(ToPlotInches(kCartesianUnitFactor, 7.0, 4.0, 0.5F), 6.0F);
}

TEST(LineStyles, MasksOfThePatterns) {
  // Patterns outside 1 to 6 give mask 0, which stands for a solid line.
  const std::uint16_t masks[] = {0, 0xCCCC, 0xF0F0, 0xFF00, 0xFF10, 0xFFF0, 0xFFFE, 0};
  for (int pattern = 0; pattern <= 7; ++pattern) {
    EXPECT_EQ(LineStyleMask(pattern), masks[pattern]) << pattern;
  }
  EXPECT_EQ(LineStyleMask(-2), 0);
}

TEST(HpglDevice, PrimitivesWriteOneInstructionGroupPerLine) {
  RecordingHpgl device;
  device.MoveTo({-5, 7}, 0);
  device.DrawTo({12, -3}, 4, 0xCCCC);
  device.DrawCircle({12, -3}, 100, 4);
  EXPECT_EQ(device.SelectPen(12), 12);
  device.PenUpDown(true);
  device.PenUpDown(false);
  EXPECT_EQ(device.lines,
            (Lines{"PU;", "PA-5,7;", "PD;", "PA 12,-3;", "CI 100 ,5;", "SP 12;", "PD;", "PU;"}));
}

TEST(HpglDevice, LineTypesFromTheTable) {
  LineTypes types;
  // Type n is row n - 1 of the table, so type 2 reads row 1. The length written is the rescaled
  // 1.5, not 0.75, and the mask returned is that of pattern 2.
  types.table[1] = {2, 0.75F};
  types.rescaled[1] = 1.5F;
  types.table[17] = {6, 3.0F};
  types.rescaled[17] = 6.0F;
  RecordingHpgl device;
  EXPECT_EQ(SetLineType(device, 2, types), 0xF0F0);
  EXPECT_EQ(SetLineType(device, 0, types), 0);
  EXPECT_EQ(SetLineType(device, 18, types), 0xFFFE);
  // An outline type beyond the table (an 800 row is not checked) is drawn solid.
  EXPECT_EQ(SetLineType(device, 40, types), 0);
  EXPECT_EQ(device.lines, (Lines{"LT   2   1.500;", "LT;", "LT   6   6.000;", "LT;"}));
}

TEST(HpglDevice, ThePlotterGetsCrLfLinesAndTheMargin) {
  orv::testing::FakePlotter port;
  PlotterDevice plotter(port);
  EXPECT_EQ(plotter.margin(), 50);
  // 1 x 1016 + 50 = 1066, and the margin moves Y from 0 to 50 as well.
  plotter.MoveTo(plotter.ToDevice({1.0F, 0.0F}), 0);
  EXPECT_EQ(port.state().written, "PU;\r\nPA 1066,50;\r\n");
}

using PlotFileTest = platform::ScratchDirectory;

TEST_F(PlotFileTest, APlotFileHasNoMarginAndCrLfLines) {
  {
    platform::TextWriter file("PLOT.HPG", platform::TextWriter::Mode::kCreate);
    PlotFileDevice device(file);
    EXPECT_EQ(device.margin(), 0);
    EXPECT_EQ(device.letter(), DeviceLetter::kPlotFile);
    // The offset is in device units and is taken off: 1016 - 500 = 516 and 508 - 400 = 108.
    device.SetCentreOffset({500, 400});
    device.DrawTo(device.ToDevice({1.0F, 0.5F}), 1, 0);
    // The file is read back below, so its text must have left the writer first.
    file.Close();
  }
  EXPECT_EQ(Contents("PLOT.HPG"), "PD;\r\nPA 516,108;\r\n");
}

TEST(ClippedPolyline, SegmentsOutsideAreDroppedAndTheNextStartsWithAMove) {
  const Box window{0, 0, 10, 10};
  // Wholly left, left and below, wholly below, then up through the bottom edge and on inside.
  const Point line[] = {{-3, 2}, {-1, 4}, {-1, -2}, {3, -1}, {3, 5}, {6, 6}};
  RecordingHpgl device;
  // The first three segments give no lines at all. The fourth enters at (3, 0), so the first move
  // goes to 3 x 1016 = 3048, 0.
  DrawClippedPolyline(device, line, window, {.offset = {0, 0}, .colour = 3});
  EXPECT_EQ(device.lines,
            (Lines{"PU;", "PA 3048,0;", "PD;", "PA 3048,5080;", "PD;", "PA 6096,6096;", "PU;"}));
}

TEST(ClippedPolyline, AddsOffsetsAfterClippingAndEndsWithPenUpWhenNothingShows) {
  const Box window{0, 0, 1, 1};
  const Point inside[] = {{0, 0}, {1, 1}};
  RecordingHpgl device;
  device.SetCentreOffset({100, 0});
  // Clipping sees (1, 1), on the window's edge; the offset then carries it to 1.5 x 1016 - 100 =
  // 1424, beyond the window.
  DrawClippedPolyline(device, inside, window, {.offset = {0.5F, 0.25F}});
  const Point outside[] = {{2, 2}, {3, 3}};
  DrawClippedPolyline(device, outside, window, {});
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 408,254;", "PD;", "PA 1424,1270;", "PU;", "PU;"}));
}

}  // namespace
}  // namespace orv::drawing
