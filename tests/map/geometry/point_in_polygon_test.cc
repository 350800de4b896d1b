#include "map/geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::geometry {
namespace {

struct Case {
  const char* what;
  PointD p;
  RingPosition expected;
};

// A quadrilateral whose right edge (4,0)-(4,1) is short, so that its extension up to (4,4)
// still lies inside the ring's box.
const std::vector<PointD> kQuad{{0, 0}, {4, 0}, {4, 1}, {0, 4}, {0, 0}};

TEST(PointInRingTest, TellsTheFourPositions) {
  const Case cases[] = {
      {"inside", {1, 1}, RingPosition::kInside},
      {"outside the box", {5, 1}, RingPosition::kOutside},
      {"in the box, outside the ring", {3.5, 3}, RingPosition::kOutside},
      {"on the extension of an edge", {4, 2}, RingPosition::kOutside},
      {"on an edge", {2, 0}, RingPosition::kOnEdge},
      {"on a slanted edge", {2, 2.5}, RingPosition::kOnEdge},
      {"on a vertex", {4, 1}, RingPosition::kOnVertex},
      {"on the closing vertex", {0, 0}, RingPosition::kOnVertex},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointInRing(kQuad, c.p), c.expected) << c.what;
}

TEST(PointInRingTest, WindingDirectionDoesNotMatter) {
  const std::vector<PointD> clockwise{{0, 0}, {0, 4}, {4, 1}, {4, 0}, {0, 0}};
  EXPECT_EQ(PointInRing(clockwise, {1, 1}), RingPosition::kInside);
  EXPECT_EQ(PointInRing(clockwise, {3.5, 3}), RingPosition::kOutside);
}

TEST(PointInRingTest, ConcaveRingLeavesItsNotchOut) {
  // A square with a notch cut from its top down to (2, 1).
  const std::vector<PointD> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}, {0, 0}};
  EXPECT_EQ(PointInRing(notched, {2, 3}), RingPosition::kOutside);
  EXPECT_EQ(PointInRing(notched, {2, 0.5}), RingPosition::kInside);
  EXPECT_EQ(PointInRing(notched, {0.3, 3}), RingPosition::kInside);
  EXPECT_EQ(PointInRing(notched, {1, 3}), RingPosition::kOutside);
}

}  // namespace
}  // namespace orv::geometry
