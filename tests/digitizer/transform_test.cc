#include "digitizer/transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv::digitizer {
namespace {

using geometry::PointD;

// A sheet 7.5 by 5 inches showing the plane rectangle (1000, 2000) to (1015, 2010), two plane
// units to the inch, laid on the tablet turned 30 degrees counter-clockwise with its
// south-west corner at (3, 2). By hand: the west edge (0, 5) turns to (-2.5, 4.330127), the
// south edge (7.5, 0) to (6.495191, 3.75).
constexpr PlaneCorners kPlane{{{1000, 2010}, {1000, 2000}, {1015, 2000}, {1015, 2010}}};
constexpr DigitizedCorners kTurnedSheet{
    {{0.5F, 6.330127F}, {3.0F, 2.0F}, {9.495191F, 5.75F}, {6.995191F, 10.080127F}}};

TEST(ComputeDigitizerTransform, ATurnedAndShiftedSheetGivesTheTrueMapCoordinates) {
  const std::optional<DigitizerTransform> t = ComputeDigitizerTransform(kTurnedSheet, kPlane);
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(t->cosine, std::sqrt(3.0) / 2, 1e-6);
  EXPECT_NEAR(t->sine, 0.5, 1e-6);
  EXPECT_NEAR(t->scaleX, 2.0, 1e-5);
  EXPECT_NEAR(t->scaleY, 2.0, 1e-5);
  EXPECT_FALSE(ScalesDiffer(*t));

  struct Case {
    PointD reading;
    PointD plane;
  };
  // The sheet point (5, 2) inches is the plane point (1010, 2004); on the tablet it lies at
  // (3, 2) + (5 cos 30 - 2 sin 30, 5 sin 30 + 2 cos 30).
  const Case cases[] = {
      {{6.330127, 6.232051}, {1010, 2004}},
      {{3.0, 2.0}, {1000, 2000}},
      {{6.995191, 10.080127}, {1015, 2010}},
  };
  for (const Case& c : cases) {
    const PointD plane = t->ToPlane(c.reading);
    EXPECT_NEAR(plane.x, c.plane.x, 1e-4);
    EXPECT_NEAR(plane.y, c.plane.y, 1e-4);
    // And a stored point comes back to where it lies on the upright sheet.
    const PointD frame = t->PlaneToFrame(c.plane);
    const PointD expected = t->ToTabletFrame(c.reading);
    EXPECT_NEAR(frame.x, expected.x, 1e-5);
    EXPECT_NEAR(frame.y, expected.y, 1e-5);
  }

  const Registration registration = RegistrationOf(*t, kTurnedSheet);
  const TabletWindow window = registration.CornerWindow();
  EXPECT_NEAR(window.xMin, 0.0F, 1e-5F);
  EXPECT_NEAR(window.yMin, 0.0F, 1e-5F);
  EXPECT_NEAR(window.xMax, 7.5F, 1e-5F);
  EXPECT_NEAR(window.yMax, 5.0F, 1e-5F);
}

TEST(ComputeDigitizerTransform, RotationsOfTheEdgeCases) {
  // Corners digitized at the plane corners' own positions.
  const DigitizedCorners aligned{{{0, 5}, {0, 0}, {7, 0}, {7, 5}}};
  const PlaneCorners plane{{{0, 5}, {0, 0}, {7, 0}, {7, 5}}};
  const std::optional<DigitizerTransform> t = ComputeDigitizerTransform(aligned, plane);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->rotation, 0.0);
  EXPECT_EQ(t->scaleX, 1.0);
  EXPECT_EQ(t->scaleY, 1.0);

  // A north-up map turned by 90 degrees: its west edge points along +x on the tablet.
  const DigitizedCorners turned{{{6, 1}, {1, 1}, {1, -6}, {6, -6}}};
  EXPECT_EQ(EdgeAzimuth(5, 0), 1.5707963);
  const std::optional<DigitizerTransform> quarter = ComputeDigitizerTransform(turned, plane);
  ASSERT_TRUE(quarter.has_value());
  EXPECT_EQ(quarter->rotation, -1.5707963);
  EXPECT_NEAR(quarter->scaleX, 1.0, 1e-6);
  EXPECT_NEAR(quarter->scaleY, 1.0, 1e-6);
}

TEST(EdgeAzimuth, RunsClockwiseFromNorthWithTheRoundedConstants) {
  EXPECT_EQ(EdgeAzimuth(0, 1), 0.0);
  EXPECT_EQ(EdgeAzimuth(0, -1), 3.1415927);
  EXPECT_EQ(EdgeAzimuth(0, 0), 3.1415927);
  EXPECT_EQ(EdgeAzimuth(-2, 0), 4.712389);
  EXPECT_NEAR(EdgeAzimuth(1, 1), 0.785398, 1e-6);
  EXPECT_NEAR(EdgeAzimuth(-1, 1), 5.497787, 1e-6);
  EXPECT_NEAR(EdgeAzimuth(-1, -1), 3.926991, 1e-6);
}

TEST(ComputeDigitizerTransform, RefusesCornersThatGiveNoScale) {
  // South-east straight below south-west: the turned south edge has no length.
  const DigitizedCorners along{{{0, 5}, {0, 0}, {0, -3}, {4, 5}}};
  EXPECT_FALSE(HasDuplicateCorner(Widened(along)));
  EXPECT_EQ(ComputeDigitizerTransform(along, kPlane), std::nullopt);
  // A plane rectangle without width gives a scale of 0.
  const PlaneCorners flat{{{0, 5}, {0, 0}, {0, 0}, {0, 5}}};
  const DigitizedCorners aligned{{{0, 5}, {0, 0}, {7, 0}, {7, 5}}};
  EXPECT_EQ(ComputeDigitizerTransform(aligned, flat), std::nullopt);
}

TEST(ScalesDiffer, ComparesTheMagnitudeOfTheRelativeDifference) {
  struct Case {
    double scaleX, scaleY;
    bool differ;
  };
  const Case cases[] = {
      {1.00, 1.03, true},   {1.00, 1.015, false},   {1.00, 0.97, true},
      {-1.00, -1.03, true}, {-1.00, -1.015, false}, {2.0, 2.0, false},
  };
  for (const Case& c : cases) {
    DigitizerTransform t;
    t.scaleX = c.scaleX;
    t.scaleY = c.scaleY;
    EXPECT_EQ(ScalesDiffer(t), c.differ) << c.scaleX << " " << c.scaleY;
  }
}

TEST(ScalesShown, GeodeticScalesAreMapScaleDenominators) {
  DigitizerTransform t;
  t.scaleX = 24000 / 39370.1;  // kilometres per inch at 1:24000
  t.scaleY = -0.5;
  EXPECT_EQ(ScalesShown(t, database::Units::kGeodetic),
            (ShownScales{24000.0F, static_cast<float>(0.5 * 39370.1)}));
  EXPECT_EQ(ScalesShown(t, database::Units::kCartesian).y, 0.5F);
}

TEST(NewDataBaseRegistration, PutsTheWestEdgeOnTheYAxis) {
  const Registration r = NewDataBaseRegistration(Widened(kTurnedSheet));
  const PointD expected[] = {{0, 5}, {0, 0}, {7.5, 0}, {7.5, 5}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(r.frameCorners[i].x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(r.frameCorners[i].y, expected[i].y, 1e-5) << i;
  }
  EXPECT_EQ(r.transform.scaleX, 1.0);
  // A reading then lands in the data base's own units: the sheet point (5, 2).
  const PointD plane = r.transform.ToPlane({6.330127, 6.232051});
  EXPECT_NEAR(plane.x, 5.0, 1e-5);
  EXPECT_NEAR(plane.y, 2.0, 1e-5);
}

}  // namespace
}  // namespace orv::digitizer
