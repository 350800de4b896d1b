// The stored point read by name: which stored value is the latitude, and the plane order that
// geometry and the projections take.

#include "map/database/records.h"

#include <gtest/gtest.h>

namespace orv::database {
namespace {

TEST(StoredPoint, NamedReadingsFollowTheRecordOrder) {
  // A geodetic point record holds the latitude first, a cartesian one X first.
  const Point geodetic = Point::Geodetic(45.5, -120.25);
  EXPECT_EQ(geodetic, (Point{45.5, -120.25}));
  EXPECT_EQ(geodetic.latitude(), 45.5);
  EXPECT_EQ(geodetic.longitude(), -120.25);
  const Point cartesian = Point::Cartesian(3.5, 7.25);
  EXPECT_EQ(cartesian, (Point{3.5, 7.25}));
  EXPECT_EQ(cartesian.x(), 3.5);
  EXPECT_EQ(cartesian.y(), 7.25);
}

TEST(StoredPoint, PlaneOrderPutsTheEastwardValueFirst) {
  struct Case {
    Units units;
    Point stored;
    geometry::PointD plane;
  };
  const Case cases[] = {
      {Units::kGeodetic, Point::Geodetic(45.5, -120.25), {-120.25, 45.5}},
      {Units::kGeodetic, Point::Geodetic(-33.75, 151.0), {151.0, -33.75}},
      {Units::kCartesian, Point::Cartesian(3.5, 7.25), {3.5, 7.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnitsLetter(c.units));
    EXPECT_EQ(PlaneOrder(c.stored, c.units), c.plane);
    EXPECT_EQ(FromPlaneOrder(c.plane, c.units), c.stored);
  }
}

}  // namespace
}  // namespace orv::database
