// Filtering and snapping.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "utilities/filter.h"
#include "utilities/operations.h"
#include "utilities/snap.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;
using geometry::PointD;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

/// A Mercator projection on a sphere, central meridian 0.
constexpr std::string_view kMercatorFile = "4\r\n6370\r\n6370\r\n0,0,0,E\r\n";
const database::Corners kGeodeticCorners{{{46, -121}, {45, -121}, {45, -119}, {46, -119}}};

// --- filtering ------------------------------------------------------------------------------

TEST(SimplifyPolyline, KeepsWhatLiesAtTheToleranceOrFarther) {
  struct Case {
    std::vector<PointD> line;
    double tolerance;
    std::vector<std::size_t> kept;
  };
  const Case cases[] = {
      // An open line keeps the inner point farthest from its start in any case.
      {{{0, 0}, {1, 0}, {2, 0}}, 0.5, {0, 1, 2}},
      {{{0, 0}, {1, 0.1}, {2, 0}, {3, 0}}, 0.5, {0, 2, 3}},
      // At exactly the tolerance a point is kept.
      {{{0, 0}, {1, 0.1}, {2, 0}, {3, 0}}, 0.1, {0, 1, 2, 3}},
      // A closed ring keeps its corners.
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1, {0, 1, 2, 3, 4}},
      {{{0, 0}, {5, 0.2}, {10, 0}, {10, 10}, {5, 10.2}, {0, 10}, {0, 0}}, 1, {0, 2, 3, 5, 6}},
      {{{0, 0}, {4, 4}}, 1, {0, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SimplifyPolyline(c.line, c.tolerance), c.kept) << c.tolerance;
}

TEST(FilteredPoints, RepeatsAndRingsByClass) {
  const std::vector<Point> line{{0, 0}, {0, 0}, {5, 5}};
  const std::vector<PointD> linePlane{{0, 0}, {0, 0}, {5, 5}};
  EXPECT_THAT(FilteredPoints(5, line, linePlane, 1), ElementsAre(0, 2));
  EXPECT_THAT(FilteredPoints(150, line, linePlane, 1), ElementsAre(0, 1, 2));
  EXPECT_THAT(FilteredPoints(650, line, linePlane, 1), ElementsAre(0, 1, 2));
  // Two rings, each thinned by itself ((3, 2) lies 0.71 from the chord of the second); the
  // point after the last ring is dropped.
  const std::vector<Point> area{{0, 0}, {5, 0.2}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                {2, 2}, {3, 2},   {3, 3},  {2, 2},   {9, 9}};
  std::vector<PointD> plane;
  for (const Point& p : area)
    plane.push_back({p.first, p.second});
  EXPECT_THAT(FilteredPoints(410, area, plane, 1), ElementsAre(0, 2, 3, 4, 5, 6, 8, 9));
}

TEST_F(UtilitiesTest, AGeodeticFilterWritesTheStoredCoordinatesOfThePointsKept) {
  // Points with every bit of a double in use; the second lies some 14 m off the projected
  // chord of its neighbours, within the tolerance of 61 m.
  const std::vector<Point> points{{45.123456789012345, -120.98765432109876},
                                  {45.2234567890123, -120.88765432109876},
                                  {45.3234567890123, -120.78765432109876},
                                  {45.2, -120.1}};
  const TestEntry entries[] = {Entry(5, points), Entry(150, {{45.5, -120.5}, {45.5, -120.5}})};
  MakeDataBase("GEO", Units::kGeodetic, "G", kGeodeticCorners, entries);
  Put("GEO.PRJ", kMercatorFile);
  // A tolerance of 0 cannot work: refused, with a key, and asked again.
  RunMenu("9\rGEO\rOUT\r\r24000\r0\rK0.1\r-1\r16\r");
  EXPECT_THAT(transcript(),
              HasSubstr("THE TOLERANCE MUST BE GREATER THAN 0\nHIT ANY KEY TO RETRY"));
  EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  2  ENTRIES"));
  const std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 2u);
  ASSERT_EQ(out[0].points.size(), 3u);
  // Bit for bit the stored points, not the inverse projection of their plane positions.
  EXPECT_EQ(out[0].points[0], points[0]);
  EXPECT_EQ(out[0].points[1], points[2]);
  EXPECT_EQ(out[0].points[2], points[3]);
  EXPECT_EQ(out[1].points.size(), 2u);
}

TEST_F(UtilitiesTest, AFilterByCodeAsksAgainAfterEachPass) {
  const TestEntry entries[] = {Entry(7, {{0, 0}, {1, 0.1}, {2, 0}, {3, 0}}),
                               Entry(8, {{0, 0}, {1, 0.1}, {2, 0}, {3, 0}})};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  RunMenu("9\rIN\rOUT\r0.5\r7\r-7\r0\r16\r");
  const std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_THAT(out[0].points, ElementsAre(Point{0, 0}, Point{2, 0}, Point{3, 0}));
  EXPECT_EQ(out[0].record.p2, 4);
}

TEST_F(UtilitiesTest, AnEntryOfMoreThan5000PointsIsCarriedWhole) {
  // A zigzag of 6000 points: subset, merge and snap carry all of them; the filter thins them
  // but works on the whole line, so that its last point, which it always keeps, is written.
  std::vector<Point> zigzag;
  for (int i = 0; i < 6000; ++i)
    zigzag.push_back({i * 0.001, static_cast<double>(i % 2)});
  const TestEntry entries[] = {Entry(5, zigzag)};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  const struct {
    const char* operation;
    const char* keys;
    bool thinned;
  } cases[] = {
      {"subset", "1\rIN\rOUT\r-1\r16\r", false},
      {"merge", "7\rC\rOUT\rT\r\r2\r10,20\r30,40\rIN\r0,0\r1,1\r0\r\r16\r", false},
      {"filter", "9\rIN\rOUT\r0.5\r-1\r16\r", true},
      {"snap", "10\rIN\rOUT\r0.5\r16\r", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    std::filesystem::remove("OUT.NDX");
    std::filesystem::remove("OUT.LSF");
    RunMenu(c.keys);
    database::MapDataBase out = Open("OUT");
    ASSERT_EQ(out.ReadDataBaseHeader().index.entryCount, 1);
    const database::IndexEntryRecord record = out.ReadIndexEntry(1).record;
    if (c.thinned) {
      EXPECT_GT(record.storedCount(), 5000);
    } else {
      EXPECT_EQ(record.storedCount(), 6000);
    }
    EXPECT_EQ(out.header().index.lastPointRecord, 5 + record.storedCount());
    const std::vector<Point> points = out.ReadPoints(record.firstRecord, record.storedCount());
    EXPECT_NEAR(points.back().first, 5.999, 1e-5);
    EXPECT_EQ(points.back().second, 1);
  }
  // The export writes the whole entry too: its count, then every point to the last.
  RunMenu("2\rIN\rOUT.ASC\r-1\r16\r");
  const std::string exported = Contents("OUT.ASC");
  EXPECT_NE(exported.find("\r\n     1 6000    5      3      4\r\n"), std::string::npos);
  EXPECT_TRUE(exported.ends_with("                    5.999000        1.000000\r\n"));
}

// --- snapping -------------------------------------------------------------------------------

TEST(NodeIndex, NearestWithinTheDistanceAndTheFirstOfEquals) {
  NodeIndex nodes(0.05);
  nodes.Append({0.03, 0}, {1, 1});
  nodes.Append({0, 0.02}, {2, 2});
  nodes.Append({0, -0.02}, {3, 3});
  EXPECT_EQ(nodes.FindNearest({0, 0}), (Point{2, 2}));
  EXPECT_EQ(nodes.FindNearest({0.08, 0}), (Point{1, 1}));  // at exactly the distance
  EXPECT_EQ(nodes.FindNearest({0.09, 0}), std::nullopt);
}

TEST(NodeIndex, TheSameWinnerAsASearchThroughEveryNode) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  const double distance = 0.7;
  NodeIndex nodes(distance);
  std::vector<PointD> all;
  for (int n = 0; n < 3000; ++n) {
    // Coordinates on a coarse lattice, so that ties happen.
    const PointD p{std::round(coordinate(random) * 4) / 4, std::round(coordinate(random) * 4) / 4};
    std::optional<std::size_t> expected;
    double best = 1e23;
    for (std::size_t k = 0; k < all.size(); ++k) {
      const double d = (p.x - all[k].x) * (p.x - all[k].x) + (p.y - all[k].y) * (p.y - all[k].y);
      if (d <= distance * distance && d < best) {
        best = d;
        expected = k;
      }
    }
    const std::optional<Point> found = nodes.FindNearest(p);
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (found) {
      EXPECT_EQ(found->first, static_cast<double>(*expected));
    } else {
      nodes.Append(p, {static_cast<double>(all.size()), 0});
      all.push_back(p);
    }
  }
}

TEST_F(UtilitiesTest, SnappingCartesianEnds) {
  const TestEntry entries[] = {Entry(5, {{0, 0}, {10, 0}}), Entry(5, {{10.5, 0}, {20, 0}}),
                               Entry(150, {{0.1, 0}})};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  RunMenu("10\rIN\rOUT\r0.5\r16\r");
  std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_THAT(out[1].points, ElementsAre(Point{10, 0}, Point{20, 0}));
  EXPECT_THAT(out[2].points, ElementsAre(Point{0.1f, 0}));
  EXPECT_FALSE(std::filesystem::exists("OUT.NOD"));

  RunMenu("10\rIN\rOUT2\r0.25\r16\r");
  out = Entries("OUT2");
  EXPECT_THAT(out[1].points, ElementsAre(Point{10.5, 0}, Point{20, 0}));
}

TEST_F(UtilitiesTest, SnappedGeodeticEndsMeetExactlyAndClosedLinesStayClosed) {
  const Point a{45.123456789012345, -120.98765432109876};
  const Point b{45.3234567890123, -120.5};
  const Point nearA{45.12345679, -120.98765433};
  const TestEntry entries[] = {
      Entry(5, {a, b}), Entry(5, {{45.6, -120.3}, nearA}),                  // its end snaps onto a
      Entry(5, {{45.7, -120.1}, {45.8, -120.1}, {45.7000000001, -120.1}}),  // closes on itself
  };
  MakeDataBase("GEO", Units::kGeodetic, "G", kGeodeticCorners, entries);
  Put("GEO.PRJ", kMercatorFile);
  RunMenu("10\rGEO\rOUT\r\r24000\r0.01\r16\r");
  const std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].points.front(), a);
  EXPECT_EQ(out[1].points.back(), a);
  EXPECT_EQ(out[2].points.back(), out[2].points.front());
  EXPECT_EQ(out[2].points.front(), (Point{45.7, -120.1}));
}

}  // namespace
}  // namespace orv::orvtools
