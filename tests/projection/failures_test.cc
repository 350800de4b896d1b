// Refusals and failures of the transformation, the shared functions at the ends of their
// ranges, and the set-up that a Projector keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "projection/functions.h"
#include "projection/parameters_fixture.h"
#include "projection/projection.h"

namespace orv::projection {
namespace {

using fixture::Parameters;

constexpr double kA = fixture::kClarkeA;
constexpr double kB = fixture::kClarkeB;
constexpr double kR = fixture::kSphere;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Direction { kForward, kInverse };

struct FailureCase {
  const char* what;
  ProjectionParameters parameters;
  Direction direction;
  // Longitude and latitude for a forward case, x and y in kilometres for an inverse one.
  std::array<double, 2> input;
  ProjectionErrorCode expected;
  const char* message;
};

// Pins both the code and the exact text of each refusal, leading blanks and line breaks included.
// Several codes share one text, so the text alone would not tell which check had fired.
TEST(Projector, RefusalsAreFailuresWithTheirMessages) {
  using enum ProjectionErrorCode;
  const auto forward = Direction::kForward;
  const auto inverse = Direction::kInverse;
  // The inputs sit just past a limit or right on a singular point. The antipode of the centre
  // (-100, 40) is (80, -40); an equidistant map ends at pi radii, a Lambert azimuthal one at 2
  // radii and an orthographic one at 1. The rows with opposite parallels are refused for their
  // parameters, so their point does not matter.
  const FailureCase cases[] = {
      {"unknown code",
       Parameters(14, kA, kB, {}),
       forward,
       {0, 0},
       kInvalidProjection,
       "ILLEGAL PROJECTION"},
      {"code 0",
       Parameters(0, kA, kB, {}),
       inverse,
       {0, 0},
       kInvalidProjection,
       "ILLEGAL PROJECTION"},
      {"Albers 30 N 30 S",
       Parameters(2, kA, kB, {30, -30, 0}),
       forward,
       {0, 0},
       kAlbersParallels,
       " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR"},
      {"Lambert 20 N 20 S",
       Parameters(3, kA, kB, {20, -20, 0}),
       forward,
       {0, 0},
       kLambertParallels,
       " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR"},
      {"Equidistant 20 N 20 S",
       Parameters(8, kA, kB, {20, -20, 0}),
       forward,
       {0, 0},
       kLambertParallels,
       " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR"},
      {"Lambert south pole",
       Parameters(3, kA, kB, {33, 45, -96}),
       forward,
       {-96, -90},
       kLambertPole,
       "POINT CANNOT BE PROJECTED"},
      {"Mercator pole",
       Parameters(4, kA, kB, {0}),
       forward,
       {10, 90},
       kMercatorPole,
       "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES"},
      {"TM sphere 90 degrees",
       Parameters(1, kR, kR, {0, 1}),
       forward,
       {90, 0},
       kTransverseMercatorInfinity,
       "POINT PROJECTS INTO INFINITY"},
      {"Oblique equal latitudes",
       Parameters(7, kA, kB, {1, 40, 0, 30, -100, 30, -80}),
       forward,
       {0, 0},
       kObliqueMercatorParameters,
       " IMPROPER PARAMETER"},
      {"Oblique origin at pole",
       Parameters(7, kA, kB, {1, 90, 0, 30, -100, 40, -80}),
       forward,
       {0, 0},
       kObliqueMercatorParameters,
       " IMPROPER PARAMETER"},
      {"Oblique first point at pole",
       Parameters(7, kA, kB, {1, 40, 0, 90, -100, 40, -80}),
       forward,
       {0, 0},
       kObliqueMercatorParameters,
       " IMPROPER PARAMETER"},
      {"Van der Grinten outside",
       Parameters(9, kR, kR, {0}),
       inverse,
       {15000, 15000},
       kVanDerGrintenRange,
       "IMPROPER PARAMETER"},
      {"Stereographic antipode",
       Parameters(10, kR, kR, {40, -100}),
       forward,
       {80, -40},
       kStereographicInfinity,
       "POINT PROJECTS INTO INFINITY"},
      {"Orthographic 100 degrees",
       Parameters(11, kR, kR, {0, 0}),
       forward,
       {100, 0},
       kOrthographicFarSide,
       "POINT CANNOT BE PROJECTED"},
      {"Orthographic outside",
       Parameters(11, kR, kR, {0, 0}),
       inverse,
       {kR * 1.001, 0},
       kOrthographicRange,
       "IMPROPER PARAMETER"},
      {"Equidistant antipode",
       Parameters(12, kR, kR, {40, -100}),
       forward,
       {80, -40},
       kAzimuthalEquidistantCircle,
       "POINT PROJECTS INTO A CIRCLE"},
      {"Equidistant outside",
       Parameters(12, kR, kR, {0, 0}),
       inverse,
       {kPi * kR + 1, 0},
       kAzimuthalEquidistantRange,
       "IMPROPER PARAMETER"},
      {"Lambert azimuthal antipode",
       Parameters(13, kR, kR, {0, 0}),
       forward,
       {180, 0},
       kLambertAzimuthalCircle,
       "POINT PROJECTS INTO A CIRCLE"},
      // g comes out a rounding error above -1 here.
      {"Lambert azimuthal antipode off the equator",
       Parameters(13, kR, kR, {40, -100}),
       forward,
       {80, -40},
       kLambertAzimuthalCircle,
       "POINT PROJECTS INTO A CIRCLE"},
      {"Lambert azimuthal outside",
       Parameters(13, kR, kR, {0, 0}),
       inverse,
       {0, 2 * kR + 1},
       kLambertAzimuthalRange,
       "IMPROPER PARAMETER"},
      {"infinite longitude",
       Parameters(1, kA, kB, {0, 1}),
       forward,
       {kInf, 10},
       kNotFinite,
       "POINT CANNOT BE PROJECTED"},
      {"NaN easting",
       Parameters(4, kA, kB, {0}),
       inverse,
       {kNaN, 10},
       kNotFinite,
       "POINT CANNOT BE PROJECTED"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Projector for every row, because it keeps its set-up by code. With a shared one, the
    // second row of code 12 could run with the centre left by the first.
    Projector projector;
    try {
      if (c.direction == Direction::kForward)
        projector.Forward(c.parameters, {.longitude = c.input[0], .latitude = c.input[1]});
      else
        projector.Inverse(c.parameters, {.x = c.input[0], .y = c.input[1]});
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test by itself.
      ADD_FAILURE() << "returned as if it had succeeded";
    } catch (const ProjectionError& error) {
      EXPECT_EQ(error.code(), c.expected);
      // Made into a string so that the characters are compared and not two pointers.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// A good set-up comes first, so that the 0 seen later shows it was dropped and not that there
// never was one.
TEST(Projector, AFailedSetUpLeavesNoneInForceAndIsTriedAgain) {
  Projector projector;
  const ProjectionParameters good = Parameters(1, kA, kB, {-111, 0.9996});
  projector.Forward(good, {-111, 0});
  EXPECT_EQ(projector.lastCode(), 1);
  const ProjectionParameters bad = Parameters(2, kA, kB, {30, -30, 0});
  // The second round shows that the failed code is not remembered as set up: the same call must
  // throw again instead of projecting with half-made constants.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(projector.Forward(bad, {0, 0}), ProjectionError);
    EXPECT_EQ(projector.lastCode(), 0);
  }
}

// The set-up is keyed on the code alone, so a caller that changes parameters under the same code
// must call Reset. The sign of x tells which set-up is in force: -110 lies east of -111, giving a
// positive x, but west of -105, giving a negative one.
TEST(Projector, SetUpIsKeptUntilTheCodeChangesOrReset) {
  Projector projector;
  ProjectionParameters p = Parameters(1, kA, kB, {-111, 0.9996});
  const PlanePoint before = projector.Forward(p, {-110, 40});
  p.values[2] = -105;  // a new file with the same code
  // Exact equality is right here, since the same constants are applied to the same point and the
  // changed longitude is not looked at.
  EXPECT_EQ(projector.Forward(p, {-110, 40}), before);
  projector.Reset();
  EXPECT_LT(projector.Forward(p, {-110, 40}).x, 0);
  // Another code replaces the set-up; coming back computes it from the parameters given.
  projector.Forward(Parameters(4, kA, kB, {0}), {0, 0});
  EXPECT_EQ(projector.lastCode(), 4);
  // p still holds -105, so a negative x shows that the return to code 1 read the parameters
  // afresh.
  EXPECT_LT(projector.Forward(p, {-110, 40}).x, 0);
}

// The round trip starts in the plane and must come back within 1e-6 km, a millimetre. One
// Projector serves both directions with the same parameters.
TEST(Projector, ForwardAndInverseMirrorEachOther) {
  Projector projector;
  const ProjectionParameters p = Parameters(1, kA, kB, {-111, 0.9996});
  const PlanePoint plane = projector.Forward(p, {.longitude = -111, .latitude = 0});
  EXPECT_NEAR(plane.x, 0, 1e-12);
  EXPECT_NEAR(plane.y, 0, 1e-12);
  const GeoPoint geo = projector.Inverse(p, {.x = 100, .y = 4000});
  const PlanePoint again = projector.Forward(p, geo);
  EXPECT_NEAR(again.x, 100, 1e-6);
  EXPECT_NEAR(again.y, 4000, 1e-6);
}

TEST(Projections, SpecialPointsOfTheFormulas) {
  // Points where the formulas take their separate branches.
  const ProjectionSetup tmSphere(Parameters(1, kR, kR, {0, 1}));
  // 120 degrees is past the quarter turn from the central meridian. The northing angle is
  // atan2(tan 30, cos 120), about 130.9 degrees, so y exceeds a quarter of the circumference; a
  // plain arctangent would fold the point back to the near side.
  const GeoPoint far{120, 30};
  const GeoPoint farBack = tmSphere.Inverse(tmSphere.Forward(far));
  EXPECT_NEAR(farBack.longitude, 120, 1e-9);
  EXPECT_NEAR(farBack.latitude, 30, 1e-9);
  EXPECT_GT(tmSphere.Forward(far).y, kR * kHalfPi);

  const ProjectionSetup mercator(Parameters(4, kA, kB, {0}));
  EXPECT_EQ(mercator.Inverse({500, 0}).latitude, 0);

  const ProjectionSetup polyconic(Parameters(5, kA, kB, {-96}));
  // The general polyconic formula divides by the tangent of the latitude, so the equator needs its
  // own branch: y is exactly 0 and x is the plain arc of 10 degrees, about 1113.2 km.
  const PlanePoint equator = polyconic.Forward({-86, 0});
  EXPECT_EQ(equator.y, 0);
  EXPECT_NEAR(equator.x, kA * 10 * kDegreesToRadians, 1e-9);

  const ProjectionSetup lambert(Parameters(3, kA, kB, {33, 45, -96}));
  // The north pole is the apex of this cone, with radius 0, so x is 0 even 96 degrees from the
  // central meridian. The longitude is not checked on the way back, as all meridians meet there.
  const PlanePoint apex = lambert.Forward({0, 90});
  EXPECT_NEAR(apex.x, 0, 1e-9);
  EXPECT_NEAR(lambert.Inverse(apex).latitude, 90, 1e-9);

  // A point more than 90 degrees of cone angle from the central meridian.
  const ProjectionSetup albers(Parameters(2, kA, kB, {60, 70, 0}));
  for (double lon : {-175.0, 175.0}) {
    const GeoPoint back = albers.Inverse(albers.Forward({lon, 65}));
    EXPECT_NEAR(back.longitude, lon, 1e-7);
    EXPECT_NEAR(back.latitude, 65, 1e-7);
  }

  // Cones of one standard parallel take its sine as the cone constant: the parallel is true
  // to scale, so a small step along it measures its length.
  for (int code : {2, 3, 8}) {
    // With equal parallels the usual quotient for the cone constant is 0 / 0. The step of 1e-4
    // degrees is about 8.5 m long here and is compared to a micrometre.
    const ProjectionSetup cone(Parameters(code, kR, kR, {40, 40, 0}));
    const PlanePoint p0 = cone.Forward({0, 40});
    const PlanePoint p1 = cone.Forward({1e-4, 40});
    EXPECT_NEAR(std::hypot(p1.x - p0.x, p1.y - p0.y),
                kR * std::cos(40 * kDegreesToRadians) * 1e-4 * kDegreesToRadians, 1e-9)
        << code;
  }

  for (int code = 10; code <= 13; ++code) {
    const ProjectionSetup azimuthal(Parameters(code, kR, kR, {40, -100}));
    const PlanePoint centre = azimuthal.Forward({-100, 40});
    EXPECT_NEAR(centre.x, 0, 1e-12);
    EXPECT_NEAR(centre.y, 0, 1e-12);
    // At distance 0 the azimuth is undefined, so the inverse has to return the centre itself, and
    // exactly.
    EXPECT_EQ(azimuthal.Inverse({0, 0}), (GeoPoint{-100, 40}));
  }
  const ProjectionSetup north(Parameters(12, kR, kR, {90, 20}));
  // -160 is half a turn from the central meridian 20, so the point lies straight across the pole
  // and y is positive.
  const PlanePoint beyond = north.Forward({-160, 80});
  EXPECT_GT(beyond.y, 0);
  EXPECT_NEAR(std::fabs(north.Inverse(beyond).longitude), 160, 1e-9);
  const ProjectionSetup orthographic(Parameters(11, kR, kR, {0, 0}));
  // Half the radius is the sine of 30 degrees.
  EXPECT_NEAR(orthographic.Inverse({kR / 2, 0}).longitude, 30, 1e-9);
}

// Both ends of the range stay as they are, and 3.5 pi loses two whole turns. Doubles near 1e17 are
// 16 apart, so taking away 2 pi there changes nothing and a loop of subtractions would not end.
// Infinities become NaN.
TEST(Functions, AdjustLongitudeWrapsByWholeTurnsAndNeverHangs) {
  EXPECT_DOUBLE_EQ(AdjustLongitude(3.5 * kPi), -0.5 * kPi);
  EXPECT_EQ(AdjustLongitude(-kPi), -kPi);
  EXPECT_EQ(AdjustLongitude(kPi), kPi);
  EXPECT_NEAR(AdjustLongitude(1e300), std::remainder(1e300, kTwoPi), 1e-9);
  EXPECT_LE(std::fabs(AdjustLongitude(-1e17)), kPi);
  EXPECT_TRUE(std::isnan(AdjustLongitude(kInf)));
  EXPECT_TRUE(std::isnan(AdjustLongitude(-kInf)));
  EXPECT_TRUE(std::isnan(AdjustLongitude(kNaN)));
}

// Rounding can carry a sine or cosine slightly past 1, where the library functions give NaN. These
// return the nearest end of the range instead, however far outside the argument lies.
TEST(Functions, InverseTrigonometryAcceptsEveryArgument) {
  EXPECT_EQ(ClampedArcSine(1.0000001), kHalfPi);
  EXPECT_EQ(ClampedArcSine(-7), -kHalfPi);
  EXPECT_EQ(ArcCosine(-1), kPi);
  EXPECT_DOUBLE_EQ(ArcCosine(-0.5), 2 * kPi / 3);
  EXPECT_EQ(ArcCosine(1.5), 0);
}

TEST(Functions, SolversOnTheSphereReturnTheirStart) {
  const double phi = 0.7;
  // An eccentricity of 0 reduces q to twice the sine, and the next line must undo exactly that.
  EXPECT_DOUBLE_EQ(AuthalicQ(0, std::sin(phi), std::cos(phi)), 2 * std::sin(phi));
  EXPECT_DOUBLE_EQ(LatitudeFromAuthalicQ(0, 2 * std::sin(phi)), phi);
  // A t of 1 belongs to the equator at any eccentricity. Below, the coefficients 1, 0, 0, 0 make
  // the distance equal to the latitude, and a NaN must end in an exception rather than come back
  // as a latitude.
  EXPECT_EQ(LatitudeFromConformalT(0.08, 1), 0);
  EXPECT_EQ(LatitudeFromMeridianDistance(0.3, 1, 0, 0, 0), 0.3);
  EXPECT_THROW(LatitudeFromConformalT(0.08, kNaN), ProjectionError);
}

}  // namespace
}  // namespace orv::projection
