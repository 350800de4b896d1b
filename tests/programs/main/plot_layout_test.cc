// The arithmetic of a plot: lines cut at the map frame, tick nodes and plot corners.

#include "main/plot_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::orvane {
namespace {

using database::Point;
using Pieces = std::vector<std::vector<std::size_t>>;

// The order is least x, least y, greatest x, greatest y, so a point with y of 60 lies outside.
const geometry::BoxD kFrame{0, 0, 100, 50};

// Pieces hold indices into the line, not cut coordinates, so a piece that crosses the frame keeps
// the whole segment with its outside end. In "leaves and comes back" the segment from 1 to 2 lies
// wholly at x 120 and is dropped, which splits the line into {0, 1} and {2, 3}. The corner case
// has both ends outside, yet its segment passes through (0, 10) and (10, 0), so testing the end
// points alone would lose it.
TEST(CutLineAtFrame, PiecesKeepThePointJustOutside) {
  struct Case {
    const char* name;
    std::vector<Point> line;
    Pieces pieces;
  };
  const Case cases[] = {
      {"inside", {{10, 10}, {20, 20}, {30, 10}}, {{0, 1, 2}}},
      {"leaves and comes back", {{80, 20}, {120, 20}, {120, 30}, {80, 30}}, {{0, 1}, {2, 3}}},
      {"wholly west", {{-10, 10}, {-20, 20}, {-5, 40}}, {}},
      {"one point", {{10, 10}}, {}},
      {"enters", {{-10, 10}, {20, 20}, {30, 30}}, {{0, 1, 2}}},
      // A last segment that leaves the frame leaves its end behind as a piece of its own.
      {"last segment leaves", {{10, 10}, {20, 20}, {20, 60}}, {{0, 1, 2}, {2}}},
      {"crosses a corner from outside", {{-10, 20}, {20, -10}}, {{0, 1}, {1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CutLineAtFrame(c.line, kFrame), c.pieces);
  }
}

// Keeps a value only when it exceeds the last one kept, so repeats and restarts of the inner axis
// drop out. The values must therefore first appear in ascending order.
std::vector<double> Axis(const std::vector<geometry::PointD>& nodes, bool x) {
  std::vector<double> values;
  for (const geometry::PointD& p : nodes) {
    const double v = x ? p.x : p.y;
    if (values.empty() || values.back() < v)
      values.push_back(v);
  }
  return values;
}

TEST(ForEachCartesianNode, RunsFromBelowTheFrameToOneStepBeyondIt) {
  std::vector<geometry::PointD> nodes;
  ForEachCartesianNode({0, 0, 100, 100}, 30, [&](geometry::PointD p) {
    nodes.push_back(p);
    return true;
  });
  // Five values on each axis: 0, 30, 60 and 90 within the frame, and 120 as the first past 100.
  ASSERT_EQ(nodes.size(), 25u);
  EXPECT_EQ(Axis(nodes, true), (std::vector<double>{0, 30, 60, 90, 120}));
  EXPECT_EQ(nodes[1], (geometry::PointD{0, 30}));  // y runs within each x
  EXPECT_EQ(nodes.back(), (geometry::PointD{120, 120}));
}

TEST(ForEachCartesianNode, StopsWhenAskedAndHasNoNodesForAStepOfZeroOrLess) {
  int visits = 0;
  // The third visit returns false and is itself counted, hence 3.
  ForEachCartesianNode(kFrame, 10, [&](geometry::PointD) { return ++visits < 3; });
  EXPECT_EQ(visits, 3);
  for (const double delta : {0.0, -5.0}) {
    ForEachCartesianNode(kFrame, delta, [&](geometry::PointD) {
      ADD_FAILURE() << "a node for step " << delta;
      return true;
    });
  }
}

TEST(ForEachGeodeticNode, FifteenMinuteSheetAtSevenAndAHalfMinutesIsAThreeByThreeGrid) {
  // NW 45 15 N 120 15 W on a 15-minute sheet.
  const database::Corners corners{Point{45.25, -120.25}, Point{45, -120.25}, Point{45, -120},
                                  Point{45.25, -120}};
  // Latitude takes the place of x here and longitude that of y, as in the points.
  const geometry::BoxD limits{45, -120.25, 45.25, -120};
  // 7 x 60 + 30 = 450 seconds is 0.125 degree, two steps across 0.25 degree. These fractions are
  // exact in binary, so the nodes can be compared for equality.
  const std::int64_t delta = TickSeconds(0, 7, 30);
  EXPECT_EQ(delta, 450);
  std::vector<Point> nodes;
  ForEachGeodeticNode(corners, delta, limits, [&](Point p) {
    nodes.push_back(p);
    return true;
  });
  const std::vector<Point> expected{{45, -120.25},     {45, -120.125},     {45, -120},
                                    {45.125, -120.25}, {45.125, -120.125}, {45.125, -120},
                                    {45.25, -120.25},  {45.25, -120.125},  {45.25, -120}};
  EXPECT_EQ(nodes, expected);
  ForEachGeodeticNode(corners, TickSeconds(0, 0, 0.4), limits, [](Point) {
    ADD_FAILURE() << "a step that rounds to 0 seconds has no nodes";
    return true;
  });
}

TEST(PlotCornersFromLines, CartesianPairsAndGeodeticGroups) {
  EXPECT_EQ(PlotCornersFromLines({"0,50", "0,0", "100,0", "100,50"}, database::Units::kCartesian),
            (database::Corners{Point{0, 50}, Point{0, 0}, Point{100, 0}, Point{100, 50}}));
  const database::Corners geodetic = PlotCornersFromLines(
      {"45,15,0,N,120,15,0,W", "45,0,0,N,120,15,0,W", "45,0,0,N,120,0,0,W", "45,15,0,N,120,0,0,W"},
      database::Units::kGeodetic);
  // NW and SE between them hold both latitudes and both longitudes of the sheet; W makes 120 15
  // negative.
  EXPECT_EQ(geodetic[0], (Point{45.25, -120.25}));
  EXPECT_EQ(geodetic[2], (Point{45, -120}));
}

TEST(PlotCornersFromLines, ALineThatIsNoCornerIsNamed) {
  try {
    // The second line stands for SW, and its X is no hemisphere.
    PlotCornersFromLines({"45,15,0,N,120,15,0,W", "45,0,0,X,120,15,0,W", "", ""},
                         database::Units::kGeodetic);
    FAIL() << "no refusal";
  } catch (const PlotCornerError& e) {
    EXPECT_STREQ(e.what(), "PLOT CORNER SW CANNOT BE READ: 45,0,0,X,120,15,0,W");
  }
}

}  // namespace
}  // namespace orv::orvane
