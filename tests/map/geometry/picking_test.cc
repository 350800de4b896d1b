// Picking: the hit rules of a line, the break position and the nearest point, by hand.

#include "map/geometry/picking.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::geometry {
namespace {

// An L of two segments: (0, 0) to (4, 0) to (4, 3).
const std::vector<Point> kEll{{0, 0}, {4, 0}, {4, 3}};

TEST(Picking, PolylineHitRules) {
  struct Case {
    const char* what;
    std::vector<Point> line;
    Point at;
    float reach;
    bool hit;
  };
  const Case cases[] = {
      {"square to the middle of a segment", kEll, {2, 0.1F}, 0.1F, true},
      {"just beyond the reach square to it", kEll, {2, 0.11F}, 0.1F, false},
      // Beyond the end of the line square to its direction, the foot test fails but the end
      // point is within reach.
      {"past the end, near the end point", kEll, {4, 3.08F}, 0.1F, true},
      {"past the end, out of reach", kEll, {4, 3.2F}, 0.1F, false},
      // On the line's extension far beyond its end: square distance 0, but the foot is off
      // the segment.
      {"on the extension of a segment", kEll, {-3, 0}, 0.1F, false},
      {"a single point", {{1, 1}}, {1.05F, 1}, 0.1F, true},
      {"two equal points count as their point", {{1, 1}, {1, 1}}, {1, 1.05F}, 0.1F, true},
      {"an equal pair inside a longer line is passed over",
       {{1, 1}, {1, 1}, {9, 9}},
       {1, 0.95F},
       0.01F,
       false},
      {"a negative reach picks nothing", kEll, {2, 0}, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PolylineWithin(c.line, c.at, c.reach), c.hit) << c.what;
}

TEST(Picking, FirstPointWithinTakesThePointsInOrder) {
  const std::vector<Point> points{{0, 0}, {1, 0}, {1.05F, 0}};
  EXPECT_EQ(FirstPointWithin(points, {1.04F, 0}, 0.1F), 1U);
  EXPECT_EQ(FirstPointWithin(points, {5, 5}, 0.1F), std::nullopt);
}

TEST(Picking, BreakPositionIsTheFootOnTheSegment) {
  // Square to the second segment at y = 1 from x = 4.05: foot (4, 1).
  const auto onSecond = FindBreakPosition(kEll, {4.05F, 1}, 0.1F);
  ASSERT_TRUE(onSecond);
  EXPECT_EQ(onSecond->segment, 1U);
  EXPECT_FLOAT_EQ(onSecond->at.x, 4);
  EXPECT_FLOAT_EQ(onSecond->at.y, 1);

  // Near the start of segment 1 but outside its foot band and beyond segment 0's end: the
  // start-point rule chooses segment 1. The distance along it is unsigned, sqrt(d1^2 - d^2)
  // = 0.06, so the break falls 0.06 into the segment: (4, 0.06).
  const auto nearCorner = FindBreakPosition(kEll, {4.06F, -0.06F}, 0.1F);
  ASSERT_TRUE(nearCorner);
  EXPECT_EQ(nearCorner->segment, 1U);
  EXPECT_FLOAT_EQ(nearCorner->at.x, 4);
  EXPECT_NEAR(nearCorner->at.y, 0.06, 1e-6);

  EXPECT_EQ(FindBreakPosition(kEll, {2, 1}, 0.1F), std::nullopt);
}

TEST(Picking, NearestPointInsideTheWindowLaterWinsTies) {
  const std::vector<Point> points{{1, 1}, {3, 1}, {2, 5}, {9, 1}};
  const Box window{0, 0, 5, 4};
  EXPECT_EQ(NearestPointInside(points, {2, 1}, window), 1U);  // 1 and 3 are equally near
  EXPECT_EQ(NearestPointInside(points, {2, 6}, window), 1U);  // (2, 5) lies outside
  EXPECT_EQ(NearestPointInside(points, {2, 1}, Box{20, 20, 30, 30}), std::nullopt);
}

}  // namespace
}  // namespace orv::geometry
