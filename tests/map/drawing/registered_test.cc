/*
 * Checks how a saved plot is carried over to a sheet whose corners were digitized again. Measured
 * and saved corners give a turn, two scales and a shift, which are applied to the PA lines of a
 * plot file on their way to the plotter. Further tests cover the file that stores the corners and
 * the plotter dialogues that measure them and read the sheet limits. Those run on fakes whose
 * recorded bytes, pauses and screen text are compared whole, so the order of commands counts.
 */
#include "map/drawing/registered.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/recording_device.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "text/item_reader.h"

namespace orv::drawing {
namespace {

using geometry::PointD;
using testing::RecordingHpgl;
using Lines = std::vector<std::string>;

TEST(RegistrationAzimuth, ClockwiseFromTheYAxis) {
  struct Case {
    double dx, dy, azimuth;
  };
  const Case cases[] = {
      {0, 5, 0},                  // straight up
      {0, -5, 3.1415927},         // straight down
      {0, 0, 3.1415927},          // no length: taken as down
      {5, 0, 1.5707963},          // right
      {-5, 0, 4.71238899230957},  // left
      {1, 1, 1.5707963 - 0.7853981633974483},
      {-1, 1, 4.71238899230957 + 0.7853981633974483},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // EXPECT_DOUBLE_EQ allows 4 ULPs at most, so the rounded constants in the table are binding: a
    // result built on full-precision pi would miss 3.1415927. For (-1, 1) the angle is three
    // quarters of a turn plus atan(1), about 5.498.
    EXPECT_DOUBLE_EQ(RegistrationAzimuth(c.dx, c.dy), c.azimuth);
  }
}

// The order is NW, SW, SE. The SW-NW edge is 2540 long and the SW-SE edge 5080, and the scales are
// relative to these lengths.
const RegistrationCorners kSaved{{508, 3048}, {508, 508}, {5588, 508}};

// Shifts the three corners alike, so edge lengths and directions stay as they were and the
// correction is a pure translation.
RegistrationCorners Moved(PointD by) {
  return {{508 + by.x, 3048 + by.y}, {508 + by.x, 508 + by.y}, {5588 + by.x, 508 + by.y}};
}

TEST(RegistrationCorrection, UntouchedSheetLeavesEveryPositionAsItIs) {
  const RegistrationCorrection correction = ComputeRegistrationCorrection(kSaved, kSaved);
  EXPECT_DOUBLE_EQ(correction.sine, 0);
  EXPECT_DOUBLE_EQ(correction.cosine, 1);
  EXPECT_DOUBLE_EQ(correction.xScale, 1);
  EXPECT_DOUBLE_EQ(correction.yScale, 1);
  EXPECT_EQ(CorrectPositionLine("PA 1016,-3;", correction), "PA 1016,-3;");
  // A negative x has its sign where the blank after PA would be, so both spellings must be read
  // and written back.
  EXPECT_EQ(CorrectPositionLine("PA-5,7;", correction), "PA-5,7;");
}

TEST(RegistrationCorrection, ShiftedSheetShiftsEveryPosition) {
  const RegistrationCorrection correction = ComputeRegistrationCorrection(Moved({10, -5}), kSaved);
  EXPECT_EQ(CorrectPositionLine("PA 1016,1016;", correction), "PA 1026,1011;");
  EXPECT_EQ(CorrectPositionLine("PA-20,3;", correction), "PA-10,-2;");
}

TEST(RegistrationCorrection, TurnedAndStretchedSheet) {
  // Turned clockwise by the angle of cosine 0.8 and sine 0.6 about SW, which lands on
  // (1000, 2000); the SW-SE edge is stretched by 2 and the SW-NW edge by 0.5.
  const RegistrationCorners measured{
      {1000 + 0.5 * 1524, 2000 + 0.5 * 2032}, {1000, 2000}, {1000 + 2 * 4064, 2000 - 2 * 3048}};
  // The saved edges 5080 and 2540 times 0.8 and 0.6 give the offsets 4064, 3048, 2032 and 1524
  // used above.
  const RegistrationCorrection correction = ComputeRegistrationCorrection(measured, kSaved);
  EXPECT_NEAR(correction.cosine, 0.8, 1e-12);
  EXPECT_NEAR(correction.sine, 0.6, 1e-12);
  EXPECT_NEAR(correction.xScale, 2, 1e-12);
  EXPECT_NEAR(correction.yScale, 0.5, 1e-12);
  // (3048, 1778) is (2540, 1270) from SW: turned (2794, -508), scaled (5588, -254).
  EXPECT_EQ(CorrectPositionLine("PA 3048,1778;", correction), "PA 6588,1746;");
}

TEST(RegistrationCorrection, CornersThatSpanNothingAreRefused) {
  // Both measured edges have length zero, which leaves no direction to derive a turn from.
  const RegistrationCorners sameSpot{{1000, 2000}, {1000, 2000}, {1000, 2000}};
  EXPECT_THROW(ComputeRegistrationCorrection(sameSpot, kSaved), RegistrationError);
}

TEST(RegistrationCorrection, HalvesRoundToEven) {
  const RegistrationCorrection correction =
      ComputeRegistrationCorrection(Moved({0.5, 1.5}), kSaved);
  // The exact position is (0.5, 1.5). Rounding halves away from zero would give 1,2 instead.
  EXPECT_EQ(CorrectPositionLine("PA 0,0;", correction), "PA 0,2;");
}

TEST(SendRegisteredPlot, OneLineBehindWithAnEmptyLineFirst) {
  const RegistrationCorrection correction = ComputeRegistrationCorrection(Moved({10, -5}), kSaved);
  struct Case {
    LabelTerminatorLines rule;
    Lines sent;
  };
  // Six lines are read and seven sent, since the output starts with an empty line and runs one
  // behind the input. Under kEndTheLabel the line before the one holding byte 3 goes out with a CR
  // LF inside it, and the byte 3 line goes out empty.
  const Case cases[] = {
      {LabelTerminatorLines::kAsTheyAre, {"", "SP 1;", "PU;", "PA 10,-5;", "LBA", "\x03", "SP 0;"}},
      {LabelTerminatorLines::kEndTheLabel,
       {"", "SP 1;", "PU;", "PA 10,-5;", "LBA\r\n", "", "SP 0;"}},
  };
  for (const Case& c : cases) {
    text::StringSource source("SP 1;\r\nPU;\r\nPA 0,0;\r\nLBA\r\n\x03\r\nSP 0;\r\n");
    text::ItemReader file(source, "REGIST.HPG");
    RecordingHpgl plotter;
    SendRegisteredPlot(file, plotter, correction, c.rule);
    EXPECT_EQ(plotter.lines, c.sent);
  }
}

using RegistrationPointsFile = platform::ScratchDirectory;

TEST_F(RegistrationPointsFile, BothLayoutsAsPlainNumberItems) {
  const RegistrationPoints points{.plotControlFile = "MAP.PLT",
                                  .sheet = {{-500, -400}, {10250, 7796}},
                                  .corners = {{{508, 3048}, {508, -508}, {5588, 508}}}};
  WriteRegistrationPoints("REGIST.PTS", points, RegistrationLayout::kWithPlotControlFile);
  EXPECT_EQ(Contents("REGIST.PTS"),
            "MAP.PLT\r\n-500 -400  10250  7796 \r\n 508  3048 \r\n 508 -508 \r\n 5588  508 \r\n");
  EXPECT_EQ(ReadRegistrationPoints("REGIST.PTS", RegistrationLayout::kWithPlotControlFile), points);

  WriteRegistrationPoints("REGIST.PTS", points, RegistrationLayout::kSheetFirst);
  EXPECT_EQ(Contents("REGIST.PTS"),
            "-500 -400  10250  7796 \r\n 508  3048 \r\n 508 -508 \r\n 5588  508 \r\n");
  // kSheetFirst stores no name, so the points read back have an empty plotControlFile.
  RegistrationPoints withoutName = points;
  withoutName.plotControlFile.clear();
  EXPECT_EQ(ReadRegistrationPoints("REGIST.PTS", RegistrationLayout::kSheetFirst), withoutName);
}

TEST_F(RegistrationPointsFile, AFileThatEndsEarlyIsAnError) {
  Put("REGIST.PTS", "MAP.PLT\r\n 250  596  10250  7796 \r\n 508  3048 \r\n");
  EXPECT_THROW(ReadRegistrationPoints("REGIST.PTS", RegistrationLayout::kWithPlotControlFile),
               platform::DeviceError);
}

TEST(MeasureRegistrationCorners, DigitizesThreeCornersWithTheSight) {
  orv::testing::FakeConsole fake;
  // One key for each of the five prompts that wait on the keyboard. The letters show that prompts
  // asking for ENTER accept other keys too.
  fake.keys.Type("abcde");
  orv::testing::FakePlotter port;
  // The sightings must be queued in the order of the prompts: NW, SW, SE.
  port.state().answers.QueueSighting({100, 900});
  port.state().answers.QueueSighting({100, 100});
  port.state().answers.QueueSighting({800, 100});
  PlotterDevice plotter(port);
  const RegistrationCorners measured = MeasureRegistrationCorners(plotter, fake.console());
  EXPECT_EQ(measured, (RegistrationCorners{{100, 900}, {100, 100}, {800, 100}}));
  EXPECT_EQ(port.state().written,
            "SP 1;\r\nDP;\r\nPU;\r\nOD;\r\nDP;\r\nOD;\r\nDP;\r\nOD;\r\nSP 0;\r\n");
  EXPECT_EQ(fake.keys.remaining(), 0u);
  EXPECT_EQ(fake.speaker.tones.size(), 3u);
  EXPECT_EQ(orv::testing::ScreenString(fake.display),
            "INSERT DIGITIZING SIGHT IN PEN POSITION 1\n"
            "HIT ENTER KEY ON KEYBOARD WHEN READY\n"
            "HIT PEN UP KEY ON PLOTTER TO LOAD DIGITIZING SIGHT.\n"
            "MOVE SIGHT TO APPROXIMATE LOCATION OF NW CORNER USING PLOTTER CONTROLS.\n"
            "HIT PEN DOWN, MOVE TO EXACT POSITION OF NW CORNER, DIGITIZE BY HITTING ENTER\n"
            "KEY ON PLOTTER\n"
            "HIT ENTER ON KEYBOARD TO CONTINUE\n"
            "DIGITIZE SW CORNER\n"
            "HIT ENTER ON KEYBOARD TO CONTINUE\n"
            "DIGITIZE SE CORNER\n"
            "HIT ENTER ON KEYBOARD TO CONTINUE\n"
            "REMOVE DIGITIZING SIGHT AND REPLACE WITH PEN\n"
            "HIT ANY KEY TO CONTINUE");
}

TEST(ResetAndReadSheet, QueriesAndWaits) {
  orv::testing::FakeClock clock;
  orv::testing::FakePlotter port;
  PlotterDevice plotter(port);
  // Uses the same port and clock as the call below, so the expected bytes and the four pauses
  // cover both calls.
  InitialiseAndWait(plotter, clock);
  EXPECT_EQ(ResetAndReadSheet(plotter, clock, true), (SheetCorners{{250, 596}, {10250, 7796}}));
  EXPECT_EQ(port.state().written,
            "IN;\x1b.L\r\nRO;\r\nRO 90;\r\nIP;\x1b.L\r\nIW;\x1b.L\r\nOP;\r\n");
  EXPECT_EQ(clock.devicePauses, (std::vector<double>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace orv::drawing
