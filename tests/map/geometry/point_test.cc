// A point of doubles built from two singles keeps the singles' values: every plot position and
// stored coordinate that passes through single precision depends on it.

#include "map/geometry/point.h"

#include <gtest/gtest.h>

namespace orv::geometry {
namespace {

[[gnu::noinline]] PointD RoundedToSingles(double x, double y) {
  return PointD{static_cast<float>(x), static_cast<float>(y)};
}

TEST(PointTest, APairBuiltFromSinglesHoldsTheSingles) {
  volatile double x = 0.1;
  volatile double y = 0.3;
  const PointD rounded = RoundedToSingles(x, y);
  // 0.1 and 0.3 in single precision, exactly: 13421773 / 2^27 and 10066330 / 2^25.
  EXPECT_EQ(rounded.x, 13421773.0 / 134217728.0);
  EXPECT_EQ(rounded.y, 10066330.0 / 33554432.0);
}

}  // namespace
}  // namespace orv::geometry
