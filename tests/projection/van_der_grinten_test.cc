// The Van der Grinten projection checked against its geometry: every meridian is a circular arc
// through both poles and its point on the equator, the meridians 180 degrees from the centre
// form the bounding circle of radius pi a, and the inverse must undo the forward everywhere
// inside that circle.

#include <gtest/gtest.h>

#include <cmath>

#include "projection/projection.h"

namespace orv::projection {
namespace {

constexpr double kRadius = 6370.997;
constexpr double kOneMetre = 1e-3;

ProjectionParameters VanDerGrintenParameters(double centralMeridian) {
  ProjectionParameters p;
  p.code = 9;
  p.values = {kRadius, kRadius, centralMeridian};
  return p;
}

TEST(VanDerGrinten, MeridiansAreArcsThroughThePoles) {
  const ProjectionSetup setup(VanDerGrintenParameters(0));
  const double piA = kPi * kRadius;
  for (double lon = -180; lon <= 180; lon += 15) {
    if (lon == 0)
      continue;
    // The circle through (0, +-pi a) and (a dlon, 0) has its centre on the x axis at c.
    const double ex = kRadius * lon * kDegreesToRadians;
    const double c = (ex * ex - piA * piA) / (2 * ex);
    for (double lat = -85; lat <= 85; lat += 5) {
      const PlanePoint p = setup.Forward({lon, lat});
      EXPECT_NEAR(std::hypot(p.x - c, p.y), std::fabs(ex - c), kOneMetre)
          << "lat " << lat << " lon " << lon;
    }
  }
  EXPECT_NEAR(setup.Forward({0, 60}).x, 0, 1e-12);
  EXPECT_NEAR(setup.Forward({180, 50}).x * setup.Forward({180, 50}).x +
                  setup.Forward({180, 50}).y * setup.Forward({180, 50}).y,
              piA * piA, 1e-6 * piA * piA);
}

TEST(VanDerGrinten, EquatorAndCentralMeridianInvertToDegrees) {
  const ProjectionSetup setup(VanDerGrintenParameters(-30));
  const PlanePoint onEquator = setup.Forward({20, 0});
  EXPECT_NEAR(onEquator.x, kRadius * 50 * kDegreesToRadians, 1e-9);
  EXPECT_EQ(onEquator.y, 0);
  const GeoPoint back = setup.Inverse(onEquator);
  EXPECT_NEAR(back.longitude, 20, 1e-9);
  EXPECT_EQ(back.latitude, 0);
  const GeoPoint meridian = setup.Inverse(setup.Forward({-30, 62.5}));
  EXPECT_NEAR(meridian.longitude, -30, 1e-12);
  EXPECT_NEAR(meridian.latitude, 62.5, 1e-9);
}

TEST(VanDerGrinten, InverseUndoesForwardAtHighLatitudes) {
  const ProjectionSetup setup(VanDerGrintenParameters(0));
  // Points where iterating on the formulas' own corrections fails or passes the pole.
  for (GeoPoint p : {GeoPoint{60, 77}, GeoPoint{30, 80}, GeoPoint{10, 85}, GeoPoint{18, 83}}) {
    const GeoPoint back = setup.Inverse(setup.Forward(p));
    EXPECT_NEAR(back.latitude, p.latitude, 1e-7);
    EXPECT_NEAR(back.longitude, p.longitude, 1e-7);
  }
  for (double lat = 70; lat < 90; lat += 0.25) {
    for (double lon = -180; lon <= 180; lon += 2.5) {
      for (double sign : {1.0, -1.0}) {
        const GeoPoint p{lon, sign * lat};
        const GeoPoint back = setup.Inverse(setup.Forward(p));
        ASSERT_LE(std::fabs(back.latitude), 90.0);
        ASSERT_NEAR(back.latitude, p.latitude, 1e-7) << "lat " << p.latitude << " lon " << lon;
        ASSERT_NEAR(std::remainder(back.longitude - lon, 360.0), 0,
                    1e-7 / std::cos(lat * kDegreesToRadians))
            << "lat " << p.latitude << " lon " << lon;
      }
    }
  }
}

TEST(VanDerGrinten, InverseOfAnyPointInsideTheCircleIsOnTheGlobe) {
  const ProjectionSetup setup(VanDerGrintenParameters(0));
  const double piA = kPi * kRadius;
  for (double fx = -0.995; fx < 1; fx += 0.03) {
    for (double fy = -0.995; fy < 1; fy += 0.03) {
      if (std::hypot(fx, fy) >= 1)
        continue;
      const PlanePoint p{fx * piA, fy * piA};
      const GeoPoint g = setup.Inverse(p);
      ASSERT_LE(std::fabs(g.latitude), 90.0);
      const PlanePoint again = setup.Forward(g);
      ASSERT_NEAR(again.x, p.x, kOneMetre) << fx << " " << fy;
      ASSERT_NEAR(again.y, p.y, kOneMetre) << fx << " " << fy;
    }
  }
}

}  // namespace
}  // namespace orv::projection
