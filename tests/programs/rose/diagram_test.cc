#include "rose/diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/recording_device.h"
#include "platform/scratch_directory.h"

namespace orv::orvazim {
namespace {

using Lines = std::vector<std::string>;

TEST(DrawRoseDiagram, PlotFileStreamOfATwoClassDiagram) {
  drawing::testing::RecordingHpgl file;
  std::array<float, 12> lineTypes{};
  lineTypes[0] = 0.3868F;
  // Radius 1 inch, classes of 90 degrees: the first at full length, the second too short.
  DrawRoseDiagram(file, {1.0, 0.05}, 90, {.pen = 12, .radius = 1, .offset = {0, 0}}, "ROCKS  3",
                  formats::StrokeFont(), lineTypes);
  const Lines expected{
      "PU;", "SP 12;", "LT;",
      // the centre dot and the circles of R, R/2 and R/10
      "PU;", "PA 1016,1016;", "PD;", "PU;", "CI 1016 ,5;", "LT   1   0.387;", "CI 508 ,5;",
      "CI 101 ,5;", "LT;",
      // tick marks at 0, 90, 180, 270 and 360 degrees, from 0.975 R
      "PU;", "PA 2007,1016;", "PD;", "PA 2032,1016;", "PU;", "PA 1016,2007;", "PD;",
      "PA 1016,2032;", "PU;", "PA 25,1016;", "PD;", "PA 0,1016;", "PU;", "PA 1016,25;", "PD;",
      "PA 1016,0;", "PU;", "PA 2007,1016;", "PD;", "PA 2032,1016;",
      // axis marks from 0.95 R
      "PU;", "PA 1981,1016;", "PD;", "PA 2032,1016;", "PU;", "PA 1016,1981;", "PD;",
      "PA 1016,2032;", "PU;", "PA 51,1016;", "PD;", "PA 0,1016;", "PU;", "PA 1016,51;", "PD;",
      "PA 1016,0;",
      // the north mark
      "PU;", "PA 1016,2032;", "PD;", "PA 1016,1930;",
      // the petal from north to east and its opposite, from R/10 out to R
      "PU;", "PA 1016,1118;", "PD;", "PA 1016,2032;", "PD;", "PA 2032,1016;", "PD;",
      "PA 1118,1016;", "PU;", "PU;", "PA 1016,914;", "PD;", "PA 1016,0;", "PD;", "PA 0,1016;",
      "PD;", "PA 914,1016;", "PU;",
      // the label 100 units above the sheet: a font without glyphs only advances, 106 a step
      "PU;", "PA 106,2132;", "PU;", "PA 212,2132;", "PU;", "PA 318,2132;", "PU;", "PA 424,2132;",
      "PU;", "PA 530,2132;", "PU;", "PA 636,2132;", "PU;", "PA 742,2132;", "PU;", "PA 848,2132;",
      "PU;", "SP 0;"};
  EXPECT_EQ(file.lines, expected);
}

TEST(DiagramLabel, JoinsNameAndCodeWithTheSignPosition) {
  EXPECT_EQ(DiagramLabel("ROCKS", 3), "ROCKS  3");
}

TEST(RoseTableLines, LengthAndCountTables) {
  DirectionBins bins(90);
  bins.bins = {30, 10};
  bins.entriesUsed = 40;
  bins.totalLength = 40;
  EXPECT_EQ(
      RoseTableLines("ROCKS", 3, Weighting::kLength, bins, 30),
      (Lines{"DATA BASE= ROCKS", "CODE GROUP   3 CONTAINS     40 ENTRIES",
             "MAXIMUM DISTANCE =     30.00 KILOMETERS", "TOTAL DISTANCE =     40.00", "",
             "FROM TO  DISTANCE    %", "   0  90     30.00  75.00", "  90 180     10.00  25.00"}));
  EXPECT_EQ(RoseTableLines("ROCKS", 3, Weighting::kCount, bins, 30),
            (Lines{"DATA BASE= ROCKS", "CODE GROUP   3 CONTAINS     40 ENTRIES",
                   "MAXIMUM NUMBER =     30 ", "", "FROM TO  NUMBER       %",
                   "   0  90     30.00  75.00", "  90 180     10.00  25.00"}));
}

TEST(CirclePoints, SeventyThreePointsClosingOnTheFirst) {
  const auto points = CirclePoints(2, 2, 1);
  ASSERT_EQ(points.size(), 73U);
  EXPECT_DOUBLE_EQ(points[0].first, 3);
  EXPECT_NEAR(points[18].second, 3, 1e-9);  // 90 degrees
  EXPECT_NEAR(points[72].first, points[0].first, 1e-9);
  EXPECT_NEAR(points[72].second, points[0].second, 1e-9);
}

class DiagramDataBase : public platform::ScratchDirectory {};

TEST_F(DiagramDataBase, ThreeClassesOfThirtyDegreesMake26Entries) {
  // Classes 1, 2 and 6 are drawn; 0.09 is too short.
  const std::vector<double> scaled{1.0, 0.5, 0.09, 0.0, 0.0, 0.2};
  EXPECT_EQ(WriteDiagramDataBase("ROSE", "DIAGRAMS", scaled, 30, 2), 26);

  auto dataBase = database::MapDataBase::OpenDataBaseFiles(
      "ROSE", [] { return database::Units::kGeodetic; }, database::MapDataBase::Access::kReadOnly);
  EXPECT_EQ(dataBase.units(), database::Units::kCartesian);
  const database::DataBaseHeader& header = dataBase.ReadDataBaseHeader();
  EXPECT_EQ(header.index.entryCount, 26);
  EXPECT_EQ(header.index.lastPointRecord, 5 + 6 * 5 + 13 * 2 + 4 * 2 + 3 * 73);  // 288
  EXPECT_EQ(header.index.reservedValue, 1);
  EXPECT_EQ(header.title, "DIAGRAMS");
  EXPECT_EQ(header.corners[0], (database::Point{0, static_cast<double>(4.2F)}));
  EXPECT_EQ(header.corners[2], (database::Point{4, 0}));

  // The first petal: north to 30 degrees, from R/10 out to R about (2, 2), closed.
  const database::Entry petal = dataBase.ReadEntry(1);
  EXPECT_EQ(petal.record.code, 1);
  ASSERT_EQ(petal.points.size(), 5U);
  EXPECT_NEAR(petal.points[0].second, 2.2, 1e-6);
  EXPECT_NEAR(petal.points[1].second, 4, 1e-6);
  EXPECT_NEAR(petal.points[2].first, 2 + 2 * 0.5, 1e-6);  // sin 30
  EXPECT_EQ(petal.points[4], petal.points[0]);
  EXPECT_EQ(dataBase.ReadEntry(7).record.code, 2);       // the first tick mark
  EXPECT_EQ(dataBase.ReadEntry(26).points.size(), 73U);  // the circle of R/10
}

}  // namespace
}  // namespace orv::orvazim
