/*
 * Checks PointInPolygon in two ways: hand-picked points in, on and around a square, and random
 * points on concave rings compared with InsideByRay, a separate even-odd count. Each ring's
 * BoundingBox is computed first and passed in with it.
 */
#include "map/geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace orv::geometry {
namespace {

const std::vector<PointD> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PointInPolygon, TheSquareOpenAndStoredClosed) {
  struct Case {
    PointD p;
    PolygonSide side;
  };
  const Case cases[] = {
      {{5, 5}, PolygonSide::kInside},   {{5, 0}, PolygonSide::kOnEdge},
      {{0, 7}, PolygonSide::kOnEdge},   {{10, 10}, PolygonSide::kOnVertex},
      {{0, 0}, PolygonSide::kOnVertex}, {{15, 5}, PolygonSide::kOutside},
      {{5, 12}, PolygonSide::kOutside}, {{9.999, 0.001}, PolygonSide::kInside},
  };
  // Repeating the first corner adds an edge of no length, which must change no answer, not even at
  // (0, 0) itself.
  std::vector<PointD> closed = kSquare;
  closed.push_back(kSquare.front());
  for (const std::vector<PointD>& ring : {kSquare, closed}) {
    const BoxD box = BoundingBox(ring);
    EXPECT_EQ(box, (BoxD{0, 0, 10, 10}));
    for (const Case& c : cases)
      EXPECT_EQ(PointInPolygon(ring, box, c.p), c.side) << c.p.x << ", " << c.p.y;
  }
}

/// The even-odd count of the crossings of a ray to the right: the reference for points off
/// the border.
bool InsideByRay(const std::vector<PointD>& ring, PointD p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const PointD& a = ring[i];
    const PointD& b = ring[j];
    // An end level with p counts as not above it, so a ray through a vertex is not counted twice.
    // Level edges fail the first test, which also keeps the division from meeting zero. For (5, 5)
    // in the square only the edge at x = 10 toggles, giving inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

TEST(PointInPolygon, AgreesWithARayCountOnConcaveRingsInBothWindings) {
  // A comb with three teeth, and a star whose points reach past its neighbours' hollows.
  std::vector<PointD> comb{{0, 0}, {9, 0}, {9, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6},
                           {5, 6}, {5, 2}, {3, 2}, {3, 6}, {2, 6}, {2, 2}, {0, 2}};
  std::vector<PointD> star;
  for (int k = 0; k < 14; ++k) {
    const double r = k % 2 == 0 ? 10 : 3;
    star.push_back({r * std::cos(k * 3.14159265 / 7), r * std::sin(k * 3.14159265 / 7)});
  }
  std::mt19937 random(7);
  for (std::vector<PointD> ring : {comb, star}) {
    for (int winding = 0; winding < 2; ++winding) {
      const BoxD box = BoundingBox(ring);
      // The margin of 1 lets points fall outside the box as well as in the hollows of the ring.
      std::uniform_real_distribution<double> x(box.xMin - 1, box.xMax + 1);
      std::uniform_real_distribution<double> y(box.yMin - 1, box.yMax + 1);
      for (int n = 0; n < 2000; ++n) {
        const PointD p{x(random), y(random)};
        const PolygonSide expected =
            InsideByRay(ring, p) ? PolygonSide::kInside : PolygonSide::kOutside;
        ASSERT_EQ(PointInPolygon(ring, box, p), expected) << p.x << ", " << p.y;
      }
      // The second pass runs the same ring the other way round, on the loop's own copy.
      std::reverse(ring.begin(), ring.end());
    }
  }
}

}  // namespace
}  // namespace orv::geometry
