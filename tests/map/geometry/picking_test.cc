#include "map/geometry/picking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orv::geometry {
namespace {

struct HitCase {
  const char* what;
  std::vector<PointD> points;
  PickRule rule;
  PointD at;
  bool hit;
};

TEST(EntryHitTest, RulesOfTheCodeClasses) {
  const std::vector<PointD> line{{0, 0}, {10, 0}, {10, 10}};
  const std::vector<PointD> labelled{{0, 0}, {5, 5}};
  const HitCase cases[] = {
      {"beside a segment", line, PickRule::kSegments, {5, 0.1}, true},
      {"too far from the segment", line, PickRule::kSegments, {5, 0.2}, false},
      {"beyond the end, near the end point", line, PickRule::kSegments, {10.05, 10.05}, true},
      {"beyond the end, on the line's extension", line, PickRule::kSegments, {10, 10.5}, false},
      {"one-point entry by its point", {{3, 3}}, PickRule::kSegments, {3.05, 3}, true},
      {"two equal points tested as a point",
       {{3, 3}, {3, 3}},
       PickRule::kSegments,
       {3, 3.05},
       true},
      {"equal points inside a line are passed over",
       {{3, 3}, {3, 3}, {3, 3}},
       PickRule::kSegments,
       {3, 3},
       false},
      {"symbol near its first point", labelled, PickRule::kFirstPoint, {0.05, 0}, true},
      {"symbol near its label point only", labelled, PickRule::kFirstPoint, {5, 5}, false},
      {"symbol set near any point", labelled, PickRule::kAnyPoint, {5, 5.05}, true},
      {"no points", {}, PickRule::kSegments, {0, 0}, false},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(EntryHit(c.points, c.rule, c.at, 0.1), c.hit) << c.what;
}

TEST(MeasureSegmentTest, DistancesFromASegmentInEitherPrecision) {
  // A 3-4-5 segment from (0, 0) to (3, 4): the point (4, -3) lies 5 from the line (the
  // segment turned a quarter about A), 5 from A and sqrt(50) from B, so it is not beside it;
  // (1.5, 2) + (0.8, -0.6) lies 1 from the line, beside it.
  struct Case {
    PointD at;
    double toLine, toFirst, toSecond;
    bool beside;
  } cases[] = {
      {{4, -3}, 5, 5, std::sqrt(50.0), false},
      {{2.3, 1.4}, 1, std::sqrt(2.3 * 2.3 + 1.4 * 1.4), std::sqrt(0.7 * 0.7 + 2.6 * 2.6), true},
  };
  for (const Case& c : cases) {
    const SegmentDistances<double> d = MeasureSegment(c.at, {0, 0}, {3, 4});
    EXPECT_DOUBLE_EQ(d.length, 5);
    EXPECT_NEAR(d.toLine, c.toLine, 1e-12);
    EXPECT_NEAR(d.toFirst, c.toFirst, 1e-12);
    EXPECT_NEAR(d.toSecond, c.toSecond, 1e-12);
    EXPECT_EQ(d.beside(), c.beside);
    const SegmentDistances<float> f = MeasureSegment(
        Point{static_cast<float>(c.at.x), static_cast<float>(c.at.y)}, {0, 0}, {3, 4});
    EXPECT_NEAR(f.toLine, c.toLine, 1e-5);
    EXPECT_EQ(f.beside(), c.beside);
  }
}

TEST(FindBreakPositionTest, FootOfThePerpendicularOnTheFirstSegmentBeside) {
  const std::vector<PointD> line{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}};
  const auto position = FindBreakPosition(line, {5, 0.05}, 0.1);
  ASSERT_TRUE(position);
  EXPECT_EQ(position->segment, 2u);
  EXPECT_DOUBLE_EQ(position->point.x, 5);
  EXPECT_DOUBLE_EQ(position->point.y, 0);
}

TEST(FindBreakPositionTest, NearAnEndOnlyTheNearestFirstPointAndStaysOnTheSegment) {
  // Within reach of the first point, beside no segment: the break point lies sqrt(d1^2 - d^2)
  // from it into the segment, and no farther than the segment's far end.
  struct Case {
    const char* what;
    std::vector<PointD> line;
    PointD at;
    double x;
  } cases[] = {
      // d1^2 = 0.06^2 + 0.03^2, d = 0.03: e = 0.06.
      {"behind the first point", {{0, 0}, {2, 0}}, {-0.06, 0.03}, 0.06},
      // e = 0.08, beyond a segment of 0.05.
      {"beyond a short segment", {{0, 0}, {0.05, 0}}, {0.08, 0.01}, 0.05},
  };
  for (const Case& c : cases) {
    const auto position = FindBreakPosition(c.line, c.at, 0.1);
    ASSERT_TRUE(position) << c.what;
    EXPECT_EQ(position->segment, 0u) << c.what;
    EXPECT_NEAR(position->point.x, c.x, 1e-12) << c.what;
    EXPECT_DOUBLE_EQ(position->point.y, 0) << c.what;
  }
  const std::vector<PointD> line{{0, 0}, {2, 0}};
  EXPECT_FALSE(FindBreakPosition(line, {1, 0.5}, 0.1));
  EXPECT_FALSE(FindBreakPosition(std::vector<PointD>{{1, 1}, {1, 1}}, {1, 1}, 0.1));
}

TEST(NearestPointTest, OfEqualDistancesTheLaterPoint) {
  const std::vector<PointD> points{{0, 0}, {2, 0}, {4, 0}};
  EXPECT_EQ(NearestPoint(points, {1.9, 0}), 1u);
  EXPECT_EQ(NearestPoint(points, {3, 0}), 2u);
}

// An L of two segments: (0, 0) to (4, 0) to (4, 3).
const std::vector<Point> kScreenEll{{0, 0}, {4, 0}, {4, 3}};

TEST(Picking, ScreenPrecisionHitRules) {
  struct Case {
    const char* what;
    std::vector<Point> line;
    Point at;
    float reach;
    bool hit;
  };
  const Case cases[] = {
      {"square to the middle of a segment", kScreenEll, {2, 0.1F}, 0.1F, true},
      {"just beyond the reach square to it", kScreenEll, {2, 0.11F}, 0.1F, false},
      // Beyond the end of the line square to its direction, the foot test fails but the end
      // point is within reach.
      {"past the end, near the end point", kScreenEll, {4, 3.08F}, 0.1F, true},
      {"past the end, out of reach", kScreenEll, {4, 3.2F}, 0.1F, false},
      // On the line's extension far beyond its end: square distance 0, but the foot is off
      // the segment.
      {"on the extension of a segment", kScreenEll, {-3, 0}, 0.1F, false},
      {"a single point", {{1, 1}}, {1.05F, 1}, 0.1F, true},
      {"two equal points count as their point", {{1, 1}, {1, 1}}, {1, 1.05F}, 0.1F, true},
      {"an equal pair inside a longer line is passed over",
       {{1, 1}, {1, 1}, {9, 9}},
       {1, 0.95F},
       0.01F,
       false},
      {"a negative reach picks nothing", kScreenEll, {2, 0}, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EntryHit(c.line, PickRule::kSegments, c.at, c.reach), c.hit) << c.what;
}

/// The distance from `p` to the segment from `a` to `b`, by the clamped projection of `p` on it.
double SegmentDistance(PointD a, PointD b, PointD p) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t =
      std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(Picking, ALineIsHitExactlyWithinReachOfOneOfItsSegments) {
  // Beside a segment, or near one of its ends, is being within reach of the segment itself: a
  // grid of positions around a zigzag of a long, a short and a slanting segment.
  const std::vector<PointD> line{{0, 0}, {4, 0}, {4.3, 0.2}, {1, 3}};
  const double reach = 0.25;
  int hits = 0;
  for (double x = -1; x <= 5.5; x += 0.0625) {
    for (double y = -1; y <= 4; y += 0.0625) {
      const PointD at{x + 0.01, y + 0.003};  // off the grid's exact fractions
      double nearest = 1e30;
      for (std::size_t i = 0; i + 1 < line.size(); ++i)
        nearest = std::min(nearest, SegmentDistance(line[i], line[i + 1], at));
      if (std::abs(nearest - reach) < 1e-6)
        continue;  // on the edge of the reach, where rounding decides
      const bool expected = nearest < reach;
      hits += expected ? 1 : 0;
      EXPECT_EQ(EntryHit(line, PickRule::kSegments, at, reach), expected) << x << ", " << y;
      std::vector<Point> screen;
      for (const PointD& p : line)
        screen.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
      if (std::abs(nearest - reach) > 1e-4) {
        EXPECT_EQ(EntryHit(screen, PickRule::kSegments,
                           Point{static_cast<float>(at.x), static_cast<float>(at.y)},
                           static_cast<float>(reach)),
                  expected)
            << x << ", " << y << " on the screen";
      }
    }
  }
  EXPECT_GT(hits, 300);  // the grid reaches into the band around every segment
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
