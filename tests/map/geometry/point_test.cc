// A point of doubles built from two singles keeps the singles' values: every plot position and
// stored coordinate that passes through single precision depends on it. Turning a point goes
// clockwise one way and back the other.

#include "map/geometry/point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

TEST(PointTest, AQuarterTurnClockwiseTakesEastToSouthAndBackAgain) {
  // sine 1, cosine 0: a quarter turn, exact.
  EXPECT_EQ(TurnedClockwise(PointD{1, 0}, 1.0, 0.0), (PointD{0, -1}));
  EXPECT_EQ(TurnedClockwise(PointD{0, 1}, 1.0, 0.0), (PointD{1, 0}));
  EXPECT_EQ(TurnedAnticlockwise(PointD{0, -1}, 1.0, 0.0), (PointD{1, 0}));

  const double a = std::numbers::pi / 6;
  const PointD p{3, -2};
  const PointD there = TurnedClockwise(p, std::sin(a), std::cos(a));
  EXPECT_NEAR(std::hypot(there.x, there.y), std::hypot(p.x, p.y), 1e-12);
  const PointD back = TurnedAnticlockwise(there, std::sin(a), std::cos(a));
  EXPECT_NEAR(back.x, p.x, 1e-12);
  EXPECT_NEAR(back.y, p.y, 1e-12);
}

TEST(PointTest, ADevicePointIsRoundedHalvesToEvenAndHeldInRange) {
  EXPECT_EQ(ToDevicePoint(Point{2.5F, -3.5F}), (DevicePoint{2, -4}));
  EXPECT_EQ(ToDevicePoint(Point{1.0e6F, -1.0e6F}), (DevicePoint{32767, -32768}));
  EXPECT_EQ(Shifted(DevicePoint{32000, -32000}, DevicePoint{1000, -1000}),
            (DevicePoint{32767, -32768}));
}

}  // namespace
}  // namespace orv::geometry
