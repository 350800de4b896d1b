// Geodetic and cartesian conversion, and grids.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "utilities/conversion.h"
#include "utilities/data_bases.h"
#include "utilities/grid.h"
#include "utilities/operations.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;
using geometry::PointD;
using ::testing::HasSubstr;

/// A Mercator projection on a sphere of radius 6370 km, central meridian 0: x = R lon,
/// y = R ln tan(45 + lat / 2).
constexpr std::string_view kMercatorFile = "4\r\n6370\r\n6370\r\n0,0,0,E\r\n";
constexpr double kRadius = 6370;
constexpr double kRadians = 3.141592653589793 / 180;
double MercatorY(double latitude) {
  return kRadius * std::log(std::tan((45 + latitude / 2) * kRadians));
}
const database::Corners kGeodeticCorners{{{46, -121}, {45, -121}, {45, -119}, {46, -119}}};
constexpr double kInches = 39370.1015625;  // the single nearest 39370.1

// --- conversion -----------------------------------------------------------------------------

TEST_F(UtilitiesTest, GeodeticToInchesAndBack) {
  const std::vector<Point> points{{45.5, -120}, {45.25, -120.75}, {45.9, -119.1}};
  const TestEntry line = Entry(5, points);
  MakeDataBase("GEO", Units::kGeodetic, "A LONG TITLE", kGeodeticCorners, std::span(&line, 1));
  Put("GEO.PRJ", kMercatorFile);
  // A scale of 0 cannot work: refused, with a key, and asked again.
  RunMenu("11\rGEO\rINCH\r\r0,24000\rK24000,24000\r1,1\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("THE MAP SCALES MUST BE GREATER THAN 0"));
  database::MapDataBase inches = Open("INCH");
  const database::DataBaseHeader& header = inches.ReadDataBaseHeader();
  EXPECT_EQ(inches.units(), Units::kCartesian);
  EXPECT_EQ(header.title, "A LONG T");
  const double width = kRadius * 2 * kRadians * kInches / 24000;
  const double height = (MercatorY(46) - MercatorY(45)) * kInches / 24000;
  EXPECT_NEAR(header.corners[0].second, height + 1, 1e-4);
  EXPECT_EQ(header.corners[1], (Point{0, 0}));
  EXPECT_NEAR(header.corners[2].first, width + 1, 1e-4);
  const std::vector<database::Entry> converted = Entries("INCH");
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_NEAR(converted[0].points[0].first, kRadius * 1 * kRadians * kInches / 24000 + 1, 1e-4);
  EXPECT_NEAR(converted[0].points[0].second,
              (MercatorY(45.5) - MercatorY(45)) * kInches / 24000 + 1, 1e-4);

  // Without offsets the frame's corners are the map's, and the way back on the same geodetic
  // corners returns every point.
  RunMenu("11\rGEO\rINCH0\r\r24000,24000\r0,0\r16\r");
  RunMenu(
      "12\rINCH0\rBACK\r\rGEO.PRJ\r46,0,0,N,121,0,0,W\r45,0,0,N,121,0,0,W\r45,0,0,N,119,0,0,W\r"
      "46,0,0,N,119,0,0,W\r16\r");
  const std::vector<database::Entry> back = Entries("BACK");
  ASSERT_EQ(back.size(), 1u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(back[0].points[k].first, points[k].first, 1e-6);
    EXPECT_NEAR(back[0].points[k].second, points[k].second, 1e-6);
  }
  EXPECT_EQ(Open("BACK").ReadDataBaseHeader().corners, kGeodeticCorners);
}

TEST_F(UtilitiesTest, AConversionRefusesAnInputOfTheOtherUnits) {
  MakeDataBase("CART", Units::kCartesian, "C", kSquareCorners, {});
  RunMenu("11\rCART\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("DATA BASE CART IS NOT GEODETIC"));
  EXPECT_FALSE(std::filesystem::exists("OUT.NDX"));
}

TEST(CornerFit, AFrameTurnedAQuarterIsTurnedBack) {
  // The cartesian west edge points east; the projected frame is upright and twice as large.
  const std::array<PointD, 4> cartesian{{{10, 0}, {0, 0}, {0, -10}, {10, -10}}};
  const std::array<PointD, 4> projected{{{100, 120}, {100, 100}, {120, 100}, {120, 120}}};
  const CornerFit fit(cartesian, projected);
  EXPECT_NEAR(std::abs(fit.rotation()), 3.141592653589793 / 2, 1e-12);
  for (std::size_t k = 0; k < 4; ++k) {
    const PointD p = fit.ToProjected(cartesian[k]);
    EXPECT_NEAR(p.x, projected[k].x, 1e-9) << k;
    EXPECT_NEAR(p.y, projected[k].y, 1e-9) << k;
  }
  const std::array<PointD, 4> flat{{{0, 0}, {0, 0}, {10, 0}, {10, 0}}};
  EXPECT_THROW(CornerFit(flat, projected), OperationError);
}

// --- grids ----------------------------------------------------------------------------------

TEST(CountSteps, CountsTheEndThatRoundingWouldLose) {
  EXPECT_EQ(CountSteps(0, 0.3, 0.1), 4);
  EXPECT_EQ(CountSteps(0, 10, 5), 3);
  EXPECT_EQ(CountSteps(0, 0.29, 0.1), 3);
  EXPECT_EQ(CountSteps(10, 0, -5), 3);
  EXPECT_EQ(CountSteps(0, 10, -5), 0);
}

TEST_F(UtilitiesTest, ACartesianGridWithAllItsLines) {
  RunMenu("13\rX\rC\rGRID\rGRID TITLE\r7\r0\r0.3\r0\rK0.1\r0\r0.3\r0.1\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("A DELTA OF 0 MAKES NO GRID"));
  EXPECT_THAT(transcript(), HasSubstr("INVALID RESPONSE-USE G OR C"));
  const std::vector<database::Entry> grid = Entries("GRID");
  // Four lines of three pieces in each direction.
  ASSERT_EQ(grid.size(), 24u);
  EXPECT_EQ(grid[9].points, (std::vector<Point>{{0.3f, 0}, {0.3f, 0.1f}}));
  EXPECT_EQ(grid[23].points, (std::vector<Point>{{0.2f, 0.3f}, {0.3f, 0.3f}}));
  EXPECT_EQ(grid[0].record.code, 7);
  database::MapDataBase out = Open("GRID");
  EXPECT_EQ(out.ReadDataBaseHeader().title, "GRID TIT");
  EXPECT_EQ(out.header().corners[3], (Point{0.3f, 0.3f}));

  RunMenu("13\rC\rTEN\rT\r1\r0\r10\r5\r0\r10\r5\r16\r");
  EXPECT_EQ(Open("TEN").ReadDataBaseHeader().index, (database::IndexHeaderRecord{12, 5, 29}));
}

TEST_F(UtilitiesTest, AGridTooLargeForADataBaseIsRefusedBeforeItIsWritten) {
  // 10,001 lines each way of 10,000 pieces: 400 million points.
  RunMenu("13\rC\rGRID\rT\r1\r0\r10\r0.001\r0\r10\r0.001\rK16\r");
  EXPECT_THAT(transcript(),
              HasSubstr("THE GRID WOULD NEED 400040000 POINTS, MORE THAN A DATA BASE HOLDS"));
  EXPECT_EQ(Open("GRID").ReadDataBaseHeader().index.entryCount, 0);

  // 1e40 steps, and steps beyond every double: counts no integer holds.
  RunMenu("13\rC\rHUGE\rT\r1\r0\r1e30\r1e-10\r0\r10\r5\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("D+41 POINTS, MORE THAN A DATA BASE HOLDS"));
  EXPECT_EQ(Open("HUGE").ReadDataBaseHeader().index.entryCount, 0);
  RunMenu("13\rC\rENDLESS\rT\r1\r-1e308\r1e308\r1\r0\r10\r5\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("THE GRID WOULD NEED MORE POINTS THAN A DATA BASE HOLDS"));
  EXPECT_EQ(Open("ENDLESS").ReadDataBaseHeader().index.entryCount, 0);
}

TEST_F(UtilitiesTest, AGeodeticGridOfQuarterDegrees) {
  RunMenu(
      "13\rG\rGRID\rSHEET, "
      "NORTH\r1\r45,0,0,N\r45,15,0,N\r0,15,0\r120,15,0,X\r120,15,0,W\r120,0,0,W\r"
      "0,15,0\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("INVALID COMPASS CODE"));
  const std::vector<database::Entry> grid = Entries("GRID");
  ASSERT_EQ(grid.size(), 4u);
  for (const database::Entry& entry : grid)
    EXPECT_EQ(entry.points.size(), 11u);
  // The first meridian, 90 seconds a step.
  EXPECT_EQ(grid[0].points[0], (Point{45, -120.25}));
  EXPECT_NEAR(grid[0].points[1].first, 45.025, 1e-12);
  EXPECT_EQ(grid[0].points[10], (Point{45.25, -120.25}));
  EXPECT_EQ(grid[3].points[10], (Point{45.25, -120}));
  database::MapDataBase out = Open("GRID");
  EXPECT_EQ(out.ReadDataBaseHeader().title, "SHEET, NORTH");
  EXPECT_EQ(out.header().corners,
            (database::Corners{{{45.25, -120.25}, {45, -120.25}, {45, -120}, {45.25, -120}}}));
}

TEST_F(UtilitiesTest, GeodeticGridEntriesEndOnTheirIntersections) {
  // A delta of 15 seconds: steps of 2 seconds, and the end at 15.
  RunMenu("13\rG\rGRID\rT\r1\r0,0,0,N\r0,0,30,N\r0,0,15\r0,0,0,E\r0,0,15,E\r0,0,15\r16\r");
  const std::vector<database::Entry> grid = Entries("GRID");
  // Two meridians of two pieces, three parallels of one.
  ASSERT_EQ(grid.size(), 7u);
  EXPECT_EQ(grid[0].points.back(), (Point{15.0 / 3600, 0}));
  EXPECT_EQ(grid[1].points.front(), grid[0].points.back());
  EXPECT_NEAR(grid[0].points[1].first, 2.0 / 3600, 1e-15);
}

TEST_F(UtilitiesTest, GeodeticGridRefusals) {
  // Reversed latitudes: the name is asked again (the empty pair is there: replace it); then a
  // delta that does not divide its range, and Enter: no grid.
  RunMenu(
      "13\rG\rGRID\rT\r1\r45,0,0,N\r44,0,0,N\r0,15,0\r120,15,0,W\r120,0,0,W\r0,15,0\rK"
      "GRID\rY\rT\r1\r45,0,0,N\r45,15,0,N\r0,10,0\r120,15,0,W\r120,0,0,W\r0,15,0\r\r16\r");
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("ENDING LATITUDE IS < STARTING LATITUDE"));
  EXPECT_THAT(text, HasSubstr("WARNING - DELTA OF LATITUDE IS NOT MULTIPLE OF RANGE"));
  EXPECT_EQ(Open("GRID").ReadDataBaseHeader().index.entryCount, 0);
}

}  // namespace
}  // namespace orv::orvtools
