#include "map/console/quadrangle.h"

#include <gtest/gtest.h>

#include "projection/projection.h"

namespace orv::console {
namespace {

database::Corners Quadrangle(double northLat, double westLon, double latExtent, double lonExtent) {
  return {database::Point{northLat, westLon}, database::Point{northLat - latExtent, westLon},
          database::Point{northLat - latExtent, westLon + lonExtent},
          database::Point{northLat, westLon + lonExtent}};
}

TEST(UtmZoneCentralMeridian, FollowsTheMeanOfTheSouthEdgeOnItsSide) {
  struct Case {
    double sw, se, meridian;
  };
  const Case cases[] = {
      {-105, -104.875, -105},  // 7 1/2 minute map at 105 W: z = 17
      {-110, -108, -111},      // 1 x 2 degree map: mean 109, z = 18
      {10, 12, 9},             // east of Greenwich: mean 11, z = 1
      {0, 0.125, 0},           // SGN of 0 is 0
      {-0.5, 0.5, -3},         // a map across Greenwich takes the side of its SW corner
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(UtmZoneCentralMeridian(c.sw, c.se), c.meridian) << c.sw << " " << c.se;
  }
}

TEST(QuadrangleUtmParameters, IsTransverseMercatorOnClarke1866InTheZone) {
  const auto parameters = QuadrangleUtmParameters(Quadrangle(41, -110, 1, 2));
  EXPECT_EQ(parameters.code, 1);
  EXPECT_DOUBLE_EQ(parameters.parameter(1), 6378.2064);
  EXPECT_DOUBLE_EQ(parameters.parameter(2), 6356.5838);
  EXPECT_DOUBLE_EQ(parameters.parameter(3), -111);
  EXPECT_DOUBLE_EQ(parameters.parameter(4), 0.9996);
  for (int n = 5; n <= 9; ++n)
    EXPECT_EQ(parameters.parameter(n), 0) << n;
  EXPECT_DOUBLE_EQ(parameters.centralMeridian, -111);

  // Points on the central meridian project onto x = 0; points equally far east and west of it
  // mirror each other.
  projection::Projector projector;
  const auto onMeridian = projector.Forward(parameters, {-111, 40.5});
  EXPECT_NEAR(onMeridian.x, 0, 1e-9);
  const auto west = projector.Forward(parameters, {-112, 40.5});
  const auto east = projector.Forward(parameters, {-110, 40.5});
  EXPECT_NEAR(west.x, -east.x, 1e-9);
  EXPECT_NEAR(west.y, east.y, 1e-9);
}

TEST(QuadrangleUtmParameters, TwoMapsInDifferentZonesGetTheirOwnMeridians) {
  EXPECT_DOUBLE_EQ(QuadrangleUtmParameters(Quadrangle(40.125, -105, 0.125, 0.125)).parameter(3),
                   -105);
  EXPECT_DOUBLE_EQ(QuadrangleUtmParameters(Quadrangle(48, 10, 1, 2)).parameter(3), 9);
}

}  // namespace
}  // namespace orv::console
