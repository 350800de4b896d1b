/*
 * Checks the scan-line filling of polygons, from the crossings of one line up to hatches, symbol
 * positions and device spans. A polygon is a flat list of points in which a ring closes by
 * repeating its first point and the next point opens another ring. The crossing tests settle which
 * edges count at a vertex; the hatch and span tests pair sorted crossings and reverse direction
 * from line to line. A line with too many crossings ends a fill, which returns a flag together
 * with what it had gathered.
 */
#include "map/geometry/scan_fill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orv::geometry {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A 4-inch square with a 2-inch square island, as one polygon of two rings.
const std::vector<Point> kSquareWithIsland{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0},
                                           {1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}};
const std::vector<Point> kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
constexpr Box kLargeWindow{.xMin = -10, .yMin = -10, .xMax = 100, .yMax = 100};

// A ring with `teeth` teeth standing on y = 0: a line at height 1 crosses it twice per tooth.
std::vector<Point> Comb(int teeth) {
  std::vector<Point> ring;
  for (int i = 0; i < teeth; ++i) {
    ring.push_back({static_cast<float>(i), 0});
    ring.push_back({static_cast<float>(i) + 0.5F, 2});
  }
  ring.push_back({static_cast<float>(teeth), 0});
  // The base below the teeth has upright sides at x = 0 and x = teeth, so a line between -1 and 0
  // meets the ring just twice, however many teeth there are.
  ring.push_back({static_cast<float>(teeth), -1});
  ring.push_back({0, -1});
  ring.push_back({0, 0});
  return ring;
}

// Unwraps the list for comparison. A refused line fails the expectation and yields an empty
// vector, so the empty optional is not dereferenced.
std::vector<float> Crossings(float y, const std::vector<Point>& polygon) {
  const std::optional<CrossingList> list = ScanLineIntersections(y, polygon);
  EXPECT_TRUE(list.has_value());
  return list ? std::vector<float>(list->values().begin(), list->values().end())
              : std::vector<float>{};
}

TEST(ScanLineIntersections, FindsSortedCrossingsOfEveryRing) {
  struct Case {
    const char* what;
    std::vector<Point> polygon;
    float y;
    std::vector<float> crossings;
  };
  // In the second case (0, 0) and (1, 1) are neighbours in the list; were they joined by an edge,
  // y = 0.5 would also cross at 0.5. In the last, the edge from (9, 0) to (0, 8) reaches y = 4 at
  // 9 - 9 * 4 / 8 = 4.5.
  const Case cases[] = {
      {"outer ring and island", kSquareWithIsland, 2, {0, 1, 3, 4}},
      {"the joining edge between the rings is no edge", kSquareWithIsland, 0.5F, {0, 4}},
      {"vertices on the line left and right count once",
       {{2, 0}, {4, 2}, {2, 4}, {0, 2}, {2, 0}},
       2,
       {0, 4}},
      {"touching the highest vertex only", {{0, 0}, {2, 2}, {4, 0}, {0, 0}}, 2, {2}},
      {"touching the lowest vertex only", {{2, 0}, {4, 2}, {0, 2}, {2, 0}}, 0, {2}},
      {"on the top edge only the edge that starts there counts", kUnitSquare, 1, {0}},
      {"crossing formula", {{0, 0}, {9, 0}, {0, 8}, {0, 0}}, 4, {0, 4.5F}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Crossings(c.y, c.polygon), ElementsAreArray(c.crossings)) << c.what;
  }
}

TEST(ScanLineIntersections, RefusesMoreThanTheLimit) {
  // Fifty teeth give 100 crossings, exactly the limit, which is still accepted; one more tooth
  // makes 102.
  EXPECT_EQ(Crossings(1, Comb(50)).size(), kMaxCrossings);
  EXPECT_FALSE(ScanLineIntersections(1, Comb(51)).has_value());
}

TEST(SortIntersections, SortsAscending) {
  std::vector<float> values{3, -1, 2, 2, 0.5F};
  SortIntersections(values);
  EXPECT_THAT(values, ElementsAre(-1, 0.5F, 2, 2, 3));
}

// Compares segments in list order and by direction, so a line drawn from the wrong end fails.
// Sizes come first because the loop indexes both vectors up to arg.size().
MATCHER_P(SegmentsNear, expected, "") {
  if (arg.size() != expected.size()) {
    *result_listener << "has " << arg.size() << " segments";
    return false;
  }
  const auto near = [](Point a, Point b) {
    return std::abs(a.x - b.x) < 1E-4F && std::abs(a.y - b.y) < 1E-4F;
  };
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (!near(arg[i].from, expected[i].from) || !near(arg[i].to, expected[i].to)) {
      *result_listener << "differs at segment " << i << ": (" << arg[i].from.x << ", "
                       << arg[i].from.y << ") to (" << arg[i].to.x << ", " << arg[i].to.y << ")";
      return false;
    }
  }
  return true;
}

TEST(HatchLines, SweepsBackAndForthAcrossTheArea) {
  // The lines y = x - 3 and y = x - 1 lie 2 / sqrt(2) = 1.414 apart, which equals twice the cosine
  // of 45 degrees, so this spacing gives the 45-degree case whole-number end points.
  const float c45 = std::cos(45 * 0.01745329F);
  struct Case {
    const char* what;
    std::vector<Point> polygon;
    float angle;
    float spacing;
    Box window;
    std::vector<Segment> lines;
  };
  // The first line lies half a spacing inside the polygon, at 0.125 for 0.25. At 90 degrees the
  // sweep moves towards smaller x and so starts at 1 - 0.125 = 0.875. The island case crosses y =
  // 1.5 at 0, 1, 3 and 4; right to left these pair as 4 to 3 and 1 to 0. In the odd case y = 3
  // crosses at 1.5, 2.5 and 5.5: 5.5 pairs with 2.5, and 1.5 is dropped.
  const Case cases[] = {
      {"square at 0 degrees",
       kUnitSquare,
       0,
       0.25F,
       kLargeWindow,
       {{{0, 0.125F}, {1, 0.125F}},
        {{1, 0.375F}, {0, 0.375F}},
        {{0, 0.625F}, {1, 0.625F}},
        {{1, 0.875F}, {0, 0.875F}}}},
      {"square at 90 degrees",
       kUnitSquare,
       90,
       0.25F,
       kLargeWindow,
       {{{0.875F, 0}, {0.875F, 1}},
        {{0.625F, 1}, {0.625F, 0}},
        {{0.375F, 0}, {0.375F, 1}},
        {{0.125F, 1}, {0.125F, 0}}}},
      {"the window limits the lines",
       kUnitSquare,
       0,
       0.25F,
       {.xMin = 0, .yMin = 0, .xMax = 1, .yMax = 0.5F},
       {{{0, 0.125F}, {1, 0.125F}}, {{1, 0.375F}, {0, 0.375F}}}},
      {"ring with an island at 0 degrees: the spans skip the island",
       kSquareWithIsland,
       0,
       1,
       kLargeWindow,
       {{{0, 0.5F}, {4, 0.5F}},
        {{4, 1.5F}, {3, 1.5F}},
        {{1, 1.5F}, {0, 1.5F}},
        {{0, 2.5F}, {1, 2.5F}},
        {{3, 2.5F}, {4, 2.5F}},
        {{4, 3.5F}, {0, 3.5F}}}},
      {"ring with an island at 45 degrees: lines y = x - 3, x - 1, x + 1, x + 3",
       kSquareWithIsland,
       45,
       2 * c45,
       {.xMin = 0, .yMin = 0, .xMax = 4, .yMax = 4},
       {{{3, 0}, {4, 1}},
        {{4, 3}, {3, 2}},
        {{2, 1}, {1, 0}},
        {{0, 1}, {1, 2}},
        {{2, 3}, {3, 4}},
        {{1, 4}, {0, 3}}}},
      {"odd crossings: the last one of each sweep has no partner",
       {{0, 0}, {2, 4}, {4, 0}, {6, 4}},
       0,
       2,
       kLargeWindow,
       {{{0.5F, 1}, {3.5F, 1}}, {{5.5F, 3}, {2.5F, 3}}}},
  };
  for (const Case& c : cases) {
    const FillResult<Segment> hatch = HatchLines(c.polygon, c.angle, c.spacing, c.window);
    EXPECT_FALSE(hatch.tooManyCrossings) << c.what;
    EXPECT_THAT(hatch.items, SegmentsNear(c.lines)) << c.what;
  }
}

TEST(HatchLines, StopsAtALineWithTooManyCrossings) {
  // Lines at -0.75 and -0.25 cross the comb's base twice; the line at 0.25 crosses 102 times.
  const FillResult<Segment> hatch = HatchLines(Comb(51), 0, 0.5F, kLargeWindow);
  // The two lines finished before the crowded one are kept, so a caller needs the flag to tell a
  // cut-off hatch from a complete one.
  EXPECT_TRUE(hatch.tooManyCrossings);
  EXPECT_THAT(hatch.items, SegmentsNear(std::vector<Segment>{{{0, -0.75F}, {51, -0.75F}},
                                                             {{51, -0.25F}, {0, -0.25F}}}));
}

TEST(Fills, SpacingsThatWouldNeverEndFillNothing) {
  // Zero and negative spacings make no headway, 1E-30 would need some 1E30 lines for a square one
  // unit high, and NaN fails every ordered comparison, so a plain test for spacing <= 0 would let
  // it through.
  for (const float spacing : {0.0F, -0.25F, 1E-30F, std::nanf("")}) {
    EXPECT_THAT(HatchLines(kUnitSquare, 0, spacing, kLargeWindow).items, IsEmpty()) << spacing;
    EXPECT_THAT(SymbolFillPositions(kUnitSquare, spacing, 0.25F, kLargeWindow).items, IsEmpty())
        << spacing;
    EXPECT_THAT(SymbolFillPositions(kUnitSquare, 0.25F, spacing, kLargeWindow).items, IsEmpty())
        << spacing;
  }
}

TEST(SymbolFillPositions, PutsRowsASpacingApartAndSymbolsAStepApart) {
  // The step is 0.5 and the row spacing 1. Symbols start half a step in, at 0.25; the first row
  // lies a quarter of the row spacing above the lowest point, also at 0.25.
  const std::vector<Point> rectangle{{0, 0}, {2, 0}, {2, 2.5F}, {0, 2.5F}, {0, 0}};
  std::vector<Point> expected;
  for (const float y : {0.25F, 1.25F, 2.25F}) {
    for (const float x : {0.25F, 0.75F, 1.25F, 1.75F}) {
      expected.push_back({x, y});
    }
  }
  EXPECT_THAT(SymbolFillPositions(rectangle, 0.5F, 1, kLargeWindow).items,
              ElementsAreArray(expected));

  // A window above the lowest point raises the first row; positions outside it are left out.
  const Box window{.xMin = 0, .yMin = 0.5F, .xMax = 1, .yMax = 10};
  // The window begins at y = 0.5, so the first row moves to 0.5 + 0.25 = 0.75; x = 1.25 and 1.75
  // lie beyond xMax.
  EXPECT_THAT(SymbolFillPositions(rectangle, 0.5F, 1, window).items,
              ElementsAre(Point{0.25F, 0.75F}, Point{0.75F, 0.75F}, Point{0.25F, 1.75F},
                          Point{0.75F, 1.75F}));
}

// Scan lines lie half a row spacing apart and the ones between the rows get no symbols: with a
// spacing of 2 the first is at -1 + 0.5, the next one unit higher.
TEST(SymbolFillPositions, RowsWithoutSymbolsStillEndTheFill) {
  // The first row (y = -0.5) crosses only the comb's base; the next, at 0.5, receives no
  // symbols but crosses the teeth 102 times, which ends the fill.
  const FillResult<Point> fill = SymbolFillPositions(Comb(51), 10, 2, kLargeWindow);
  EXPECT_TRUE(fill.tooManyCrossings);
  EXPECT_THAT(fill.items, ElementsAre(Point{5, -0.5F}, Point{15, -0.5F}, Point{25, -0.5F},
                                      Point{35, -0.5F}, Point{45, -0.5F}));
}

TEST(SymbolPolygonSpans, FillsEveryEightUnitsBackAndForth) {
  const std::vector<Point> square{{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}};
  std::vector<DeviceSegment> expected;
  bool rightward = true;
  for (std::int16_t y = 4; y <= 50; y += 8) {
    const DevicePoint left{0, y};
    const DevicePoint right{50, y};
    expected.push_back(rightward ? DeviceSegment{left, right} : DeviceSegment{right, left});
    rightward = !rightward;
  }
  EXPECT_THAT(SymbolPolygonSpans(square).items, ElementsAreArray(expected));

  // The crossing at 4.5 is rounded to the even neighbour.
  EXPECT_THAT(SymbolPolygonSpans(std::vector<Point>{{0, 0}, {9, 0}, {0, 8}, {0, 0}}).items,
              ElementsAre(DeviceSegment{{0, 4}, {4, 4}}));
}

TEST(SymbolPolygonSpans, ScansOnlyTheRowsADeviceCanHold) {
  // A polygon a million units high: its rows lie at -999996 + 8k, and of them only
  // k = 120904 (y = -32764, a left-to-right row as k is even) to k = 129095 (y = 32764,
  // right to left) lie within -32768..32767: 8192 rows.
  const std::vector<Point> tall{
      {0, -1.0e6F}, {10, -1.0e6F}, {10, 1.0e6F}, {0, 1.0e6F}, {0, -1.0e6F}};
  const FillResult<DeviceSegment> fill = SymbolPolygonSpans(tall);
  // The 65536 rows a 16-bit coordinate can name, taken 8 apart, make 8192. The assertion ends the
  // test on an empty result, where front() and back() would be undefined.
  ASSERT_EQ(fill.items.size(), 8192U);
  EXPECT_EQ(fill.items.front(), (DeviceSegment{{0, -32764}, {10, -32764}}));
  EXPECT_EQ(fill.items.back(), (DeviceSegment{{10, 32764}, {0, 32764}}));
}

}  // namespace
}  // namespace orv::geometry
