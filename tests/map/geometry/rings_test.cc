// Splitting an entry into its rings.

#include "map/geometry/rings.h"

#include <gtest/gtest.h>

#include <vector>

#include "map/geometry/point.h"

namespace orv::geometry {
namespace {

// Entry i of both vectors describes the same ring, so the defaulted comparison checks lengths and
// closure together.
struct Split {
  std::vector<std::size_t> sizes;
  std::vector<bool> closed;
  friend bool operator==(const Split&, const Split&) = default;
};

Split SplitOf(const std::vector<Point>& points) {
  Split split;
  // Each ring starts where the one before ended, so RingAt must return at least one point or the
  // loop would not end. For a, b, c, a, d, e, f the starts are 0 and 4, and 4 + 3 = 7 stops it.
  for (std::size_t start = 0; start < points.size();) {
    const Ring<Point> ring = RingAt(std::span<const Point>(points), start);
    split.sizes.push_back(ring.points.size());
    split.closed.push_back(ring.closed);
    start += ring.points.size();
  }
  return split;
}

TEST(RingsTest, ARingEndsAtTheFirstLaterPointEqualToItsStart) {
  // Equal letters are equal points. In a, a, b, c, b the first ring takes both a's, and b then
  // starts the second.
  const Point a{0, 0}, b{1, 0}, c{1, 1}, d{5, 5}, e{6, 5}, f{6, 6};
  struct Case {
    const char* name;
    std::vector<Point> points;
    Split expected;
  } cases[] = {
      {"one closed ring", {a, b, c, a}, {{4}, {true}}},
      {"two rings", {a, b, c, a, d, e, f, d}, {{4, 4}, {true, true}}},
      {"an open last ring runs to the last point", {a, b, c, a, d, e, f}, {{4, 3}, {true, false}}},
      {"a point met again inside a ring does not end it", {a, b, c, b, a}, {{5}, {true}}},
      {"two equal points are a closed ring", {a, a, b, c, b}, {{2, 3}, {true, true}}},
      {"a point left over is an open ring of one", {a, b, a, d}, {{3, 1}, {true, false}}},
      {"a single point", {a}, {{1}, {false}}},
      {"no points", {}, {}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(SplitOf(each.points), each.expected) << each.name;
  }
}

}  // namespace
}  // namespace orv::geometry
