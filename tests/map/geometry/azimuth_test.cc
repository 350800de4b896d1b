#include "map/geometry/azimuth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace orv::geometry {
namespace {

// Clockwise from +y, from 0 up to 2 pi, by another road than the rule's.
double ClockwiseFromNorth(double dx, double dy) {
  const double a = std::atan2(dx, dy);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

TEST(Azimuth, AgreesWithTheAngleClockwiseFromNorthInEveryQuadrant) {
  const double directions[][2] = {{1, 1},  {1, -1},  {-1, -1}, {-1, 1}, {3, 0.5}, {-0.2, 7},
                                  {5, -2}, {-4, -9}, {0, 1},   {0, -3}, {2, 0},   {-2, 0}};
  for (const auto& [dx, dy] : directions) {
    SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
    const double expected = ClockwiseFromNorth(dx, dy);
    EXPECT_NEAR(Azimuth(dx, dy, kQuarterTurns), expected, 1e-15);
    EXPECT_NEAR(Azimuth(dx, dy, kRoundedQuarterTurns), expected, 1e-7);
    EXPECT_NEAR(Azimuth(dx, dy, kRegistrationQuarterTurns), expected, 1e-7);
    const auto fx = static_cast<float>(dx);
    const auto fy = static_cast<float>(dy);
    EXPECT_NEAR(Azimuth(fx, fy, kQuarterTurnsSingle), expected, 1e-6);
    EXPECT_NEAR(Azimuth(fx, fy, kRoundedQuarterTurnsSingle), expected, 1e-6);
  }
}

TEST(Azimuth, OnTheAxesIsTheCallersOwnQuarterTurn) {
  // The decimals the registrations and the rose diagram have always used, not pi's own bits.
  EXPECT_EQ(Azimuth(0.0, 2.0, kRoundedQuarterTurns), 0.0);
  EXPECT_EQ(Azimuth(0.0, -2.0, kRoundedQuarterTurns), 3.1415927);
  EXPECT_EQ(Azimuth(0.0, 0.0, kRoundedQuarterTurns), 3.1415927);  // no length: taken as south
  EXPECT_EQ(Azimuth(2.0, 0.0, kRoundedQuarterTurns), 1.5707963);
  EXPECT_EQ(Azimuth(-2.0, 0.0, kRoundedQuarterTurns), 4.712389);
  EXPECT_EQ(Azimuth(-2.0, 0.0, kRegistrationQuarterTurns), 4.71238899230957);
  EXPECT_EQ(Azimuth(2.0F, 0.0F, kRoundedQuarterTurnsSingle), 1.5707963F);
  EXPECT_EQ(Azimuth(2.0F, 0.0F, kQuarterTurnsSingle), std::numbers::pi_v<float> / 2);
}

}  // namespace
}  // namespace orv::geometry
