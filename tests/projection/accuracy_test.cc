// One table drives the accuracy of every projection: each case names the parameters, points of
// the projection's normal area and an independent implementation written here in long double
// (closed forms of the isometric and authalic latitudes, the meridian arc by numerical
// integration, the Krueger series for the Transverse Mercator, spherical trigonometry for the
// azimuthal projections). Forward results must agree with it, and the inverse must return the
// point.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "projection/parameters_fixture.h"
#include "projection/projection.h"

namespace orv::projection {
namespace {

using Real = long double;
constexpr Real kPiL = 3.141592653589793238462643383279502884L;
constexpr Real kRad = kPiL / 180;

using fixture::kClarkeA;
using fixture::kClarkeB;
using fixture::kSphere;
using fixture::Parameters;

/// 5 cm on the ground, in kilometres.
constexpr double kFiveCentimetres = 5e-5;

struct Shape {
  // Members are initialised in the order they are declared, so e2 has to stand before e, whose
  // initialiser takes its root.
  Real a, e2, e;
  // Equal axes give an e2 of exactly 0, not a rounding residue, because Q and the Transverse
  // Mercator reference choose their spherical branch by comparing e with 0.
  Shape(double major, double minor)
      : a(major),
        e2(major == minor ? 0 : 1 - (Real(minor) / major) * (Real(minor) / major)),
        e(std::sqrt(e2)) {}
  /// Isometric latitude.
  Real Psi(Real phi) const {
    // On the sphere the second term vanishes. At a pole sin(phi) reaches 1 and the result is
    // infinite, so the grids of the references built on Psi stop short of the poles.
    const Real s = std::sin(phi);
    return std::atanh(s) - e * std::atanh(e * s);
  }
  /// Authalic function q.
  Real Q(Real phi) const {
    const Real s = std::sin(phi);
    // The general formula divides by e. As e goes to 0, atanh(e * s) / e tends to s and the whole
    // expression to s + s, which is the value returned here.
    if (e == 0)
      return 2 * s;
    return (1 - e2) * (s / (1 - e2 * s * s) + std::atanh(e * s) / e);
  }
  /// Parallel radius on a unit axis.
  Real M(Real phi) const {
    return std::cos(phi) / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
  }
  /// Meridian arc from the equator, by Simpson's rule.
  Real Arc(Real phi) const {
    // Simpson's rule needs an even number of steps, weighted 1, 4, 2, ..., 4, 1. On the sphere f
    // is the constant a, the weights add up to 6000, and 6000 * h / 3 is exactly phi, so the arc
    // is a * phi. A southern latitude makes h negative and so gives a negative arc.
    constexpr int kSteps = 2000;
    const Real h = phi / kSteps;
    auto f = [&](Real t) {
      const Real s = std::sin(t);
      return a * (1 - e2) / std::pow(1 - e2 * s * s, Real(1.5));
    };
    Real sum = f(0) + f(phi);
    for (int i = 1; i < kSteps; ++i)
      sum += (i % 2 ? 4 : 2) * f(i * h);
    return sum * h / 3;
  }
  Real N(Real phi) const { return a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi)); }
};

// Brings a longitude difference into -pi to pi, leaving both ends as they are. The Mercator grid
// needs it: 170 seen from -96 is 266 degrees and becomes -94. The argument must be finite, since
// the loops work by whole turns.
Real Wrap(Real dlon) {
  while (dlon > kPiL)
    dlon -= 2 * kPiL;
  while (dlon < -kPiL)
    dlon += 2 * kPiL;
  return dlon;
}

using Reference = std::function<PlanePoint(GeoPoint)>;

// Krueger's series to third order in the third flattening.
Reference TransverseMercatorReference(Shape s, double lon0, double k0) {
  return [=](GeoPoint p) {
    const Real phi = p.latitude * kRad, dlon = Wrap((p.longitude - lon0) * kRad);
    // The sphere has a closed form and needs no series. b reaches 1 on the equator 90 degrees from
    // the central meridian, where x is infinite; the grid stays within 3 degrees of it.
    if (s.e == 0) {
      const Real b = std::cos(phi) * std::sin(dlon);
      return PlanePoint{double(s.a * k0 * std::atanh(b)),
                        double(s.a * k0 * std::atan2(std::tan(phi), std::cos(dlon)))};
    }
    const Real b = s.a * std::sqrt(1 - s.e2);
    const Real n = (s.a - b) / (s.a + b), n2 = n * n, n3 = n2 * n;
    // The radius of the sphere whose meridian is as long as that of the ellipsoid, so that the
    // series only has to add small periodic corrections.
    const Real bigA = s.a / (1 + n) * (1 + n2 / 4 + n2 * n2 / 64);
    const Real alpha[3] = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16, 13 * n2 / 48 - 3 * n3 / 5,
                           61 * n3 / 240};
    // t is the tangent of the conformal latitude. xi and eta are then the spherical Transverse
    // Mercator coordinates of the point on the conformal sphere; on the central meridian eta is 0
    // and so is x.
    const Real t = std::sinh(s.Psi(phi));
    const Real xi = std::atan2(t, std::cos(dlon));
    const Real eta = std::atanh(std::sin(dlon) / std::sqrt(1 + t * t));
    Real x = eta, y = xi;
    // Every term is taken from the uncorrected xi and eta. The sums go into x and y, so that one
    // correction does not feed into the next.
    for (int j = 1; j <= 3; ++j) {
      x += alpha[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
      y += alpha[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
    }
    return PlanePoint{double(k0 * bigA * x), double(k0 * bigA * y)};
  };
}

/// A cone with the apex at (0, rho0): rho(phi) and the cone constant.
Reference Cone(Real n, Real rho0, double lon0, std::function<Real(Real)> rho) {
  // For a southern cone n is negative and the references below give a negative rho too. The signs
  // cancel in r * sin(theta), so east stays positive, and the apex falls below the equator without
  // a separate branch.
  return [=](GeoPoint p) {
    const Real theta = n * Wrap((p.longitude - lon0) * kRad);
    const Real r = rho(p.latitude * kRad);
    return PlanePoint{double(r * std::sin(theta)), double(rho0 - r * std::cos(theta))};
  };
}

Reference AlbersReference(Shape s, double lat1, double lat2, double lon0) {
  const Real p1 = lat1 * kRad, p2 = lat2 * kRad;
  // The parallels must be neither equal nor opposite, or n becomes 0 / 0 or 0. On the sphere this
  // reduces to the mean of the two sines, about 0.6028 for 29.5 and 45.5.
  const Real n = (s.M(p1) * s.M(p1) - s.M(p2) * s.M(p2)) / (s.Q(p2) - s.Q(p1));
  // Chosen so that c - n * Q(p1) is M(p1) squared, which makes the radius at the first parallel a
  // * M(p1) / n, its true length on the cone.
  const Real c = s.M(p1) * s.M(p1) + n * s.Q(p1);
  auto rho = [=](Real phi) { return s.a * std::sqrt(c - n * s.Q(phi)) / n; };
  // Passing rho(0) as the height of the apex puts y = 0 where the central meridian crosses the
  // equator.
  return Cone(n, rho(0), lon0, rho);
}

Reference LambertReference(Shape s, double lat1, double lat2, double lon0) {
  const Real p1 = lat1 * kRad, p2 = lat2 * kRad;
  const Real n = std::log(s.M(p1) / s.M(p2)) / (s.Psi(p2) - s.Psi(p1));
  // f carries the sign of n and scales the exponential so that rho(p1) is a * M(p1) / n. Psi(0) is
  // 0, so the radius at the equator is simply a * f.
  const Real f = s.M(p1) * std::exp(n * s.Psi(p1)) / n;
  auto rho = [=](Real phi) { return s.a * f * std::exp(-n * s.Psi(phi)); };
  return Cone(n, rho(0), lon0, rho);
}

Reference EquidistantReference(Shape s, double lat1, double lat2, double lon0) {
  const Real p1 = lat1 * kRad, p2 = lat2 * kRad;
  const Real n = s.a * (s.M(p1) - s.M(p2)) / (s.Arc(p2) - s.Arc(p1));
  // g already includes the axis and is in kilometres. It is the radius at the equator, where the
  // arc is 0, so it serves as rho0 directly.
  const Real g = s.a * s.M(p1) / n + s.Arc(p1);
  return Cone(n, g, lon0, [=](Real phi) { return g - s.Arc(phi); });
}

Reference MercatorReference(Shape s, double lon0) {
  return [=](GeoPoint p) {
    return PlanePoint{double(s.a * Wrap((p.longitude - lon0) * kRad)),
                      double(s.a * s.Psi(p.latitude * kRad))};
  };
}

Reference PolyconicReference(Shape s, double lon0) {
  return [=](GeoPoint p) {
    const Real phi = p.latitude * kRad, dlon = Wrap((p.longitude - lon0) * kRad);
    // On the equator N / tan(phi) has no finite value, so the limit is written out. The grid from
    // -70 in steps of 7 lands on 0 exactly and takes this branch.
    if (phi == 0)
      return PlanePoint{double(s.a * dlon), 0.0};
    const Real e = dlon * std::sin(phi);
    const Real cot = s.N(phi) / std::tan(phi);
    return PlanePoint{double(cot * std::sin(e)), double(s.Arc(phi) + cot * (1 - std::cos(e)))};
  };
}

/// Distance and azimuth from the centre by spherical trigonometry; rho(z) of the projection.
Reference AzimuthalReference(double radius, double lat0, double lon0,
                             std::function<Real(Real)> rho) {
  return [=](GeoPoint p) {
    const Real phi = p.latitude * kRad, phi0 = lat0 * kRad;
    const Real dlon = Wrap((p.longitude - lon0) * kRad);
    // z is the angular distance from the centre and az the azimuth counted clockwise from north,
    // which is why x takes the sine and y the cosine.
    const Real z =
        std::acos(std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(dlon));
    const Real az = std::atan2(
        std::cos(phi) * std::sin(dlon),
        std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(dlon));
    const Real r = radius * rho(z);
    return PlanePoint{double(r * std::sin(az)), double(r * std::cos(az))};
  };
}

std::vector<GeoPoint> Grid(double lat1, double lat2, double dlat, double lon1, double lon2,
                           double dlon) {
  std::vector<GeoPoint> points;
  // The slack of 1e-9 keeps the last row and column when repeated addition overshoots the limit by
  // rounding. Grid(20, 55, 5, -126, -66, 10) gives 8 latitudes by 7 longitudes, 56 points.
  for (double lat = lat1; lat <= lat2 + 1e-9; lat += dlat) {
    for (double lon = lon1; lon <= lon2 + 1e-9; lon += dlon)
      points.push_back({lon, lat});
  }
  return points;
}

// One row of the table. The default round trip tolerance of 1e-7 degrees is about 1 cm along a
// meridian.
struct AccuracyCase {
  std::string name;
  ProjectionParameters parameters;
  std::vector<GeoPoint> points;
  Reference reference;               // empty: round trip only
  double forwardTolerance;           // kilometres
  double roundTripTolerance = 1e-7;  // degrees
};

std::vector<AccuracyCase> Cases() {
  const Shape clarke(kClarkeA, kClarkeB), sphere(kSphere, kSphere);
  const auto usa = Grid(20, 55, 5, -126, -66, 10);
  const auto southern = Grid(-55, -20, 5, 110, 170, 10);
  std::vector<AccuracyCase> cases;
  for (const auto& [label, shape, a, b] : {std::tuple{"ellipsoid", clarke, kClarkeA, kClarkeB},
                                           std::tuple{"sphere", sphere, kSphere, kSphere}}) {
    // A string literal and a char pointer cannot be added, so the label becomes a string before
    // the names are put together.
    const std::string l = label;
    // Both codes are held to the same reference with the same parameters, so they must agree with
    // each other as well.
    for (int code : {1, 6}) {
      cases.push_back({"TransverseMercator" + std::to_string(code) + l,
                       Parameters(code, a, b, {-111, 0.9996}), Grid(-80, 84, 4, -114, -108, 1.5),
                       TransverseMercatorReference(shape, -111, 0.9996), kFiveCentimetres});
    }
    cases.push_back({"Albers" + l, Parameters(2, a, b, {29.5, 45.5, -96}), usa,
                     AlbersReference(shape, 29.5, 45.5, -96), kFiveCentimetres});
    cases.push_back({"AlbersSouth" + l, Parameters(2, a, b, {-30, -45, 140}), southern,
                     AlbersReference(shape, -30, -45, 140), kFiveCentimetres});
    cases.push_back({"Lambert" + l, Parameters(3, a, b, {33, 45, -96}), usa,
                     LambertReference(shape, 33, 45, -96), kFiveCentimetres});
    cases.push_back({"LambertSouth" + l, Parameters(3, a, b, {-30, -45, 140}), southern,
                     LambertReference(shape, -30, -45, 140), kFiveCentimetres});
    cases.push_back({"Mercator" + l, Parameters(4, a, b, {-96}), Grid(-80, 80, 10, -180, 170, 35),
                     MercatorReference(shape, -96), kFiveCentimetres});
    cases.push_back({"Polyconic" + l, Parameters(5, a, b, {-96}), Grid(-70, 70, 7, -111, -81, 5),
                     PolyconicReference(shape, -96), kFiveCentimetres});
    // No reference is given, so the forward tolerance of 0 is not used. The forward side of this
    // code is tied down by the worked example with the same parameters in PublishedValues.
    cases.push_back({"ObliqueMercator" + l,
                     Parameters(7, a, b, {0.9996, 40, 0, 47.5, -122.3, 25.7, -80.2}),
                     Grid(24, 50, 2, -125, -67, 4), nullptr, 0});
    cases.push_back({"EquidistantConic" + l, Parameters(8, a, b, {29.5, 45.5, -96}), usa,
                     EquidistantReference(shape, 29.5, 45.5, -96), kFiveCentimetres, 3e-7});
    cases.push_back({"EquidistantConicSouth" + l, Parameters(8, a, b, {-30, -45, 140}), southern,
                     EquidistantReference(shape, -30, -45, 140), kFiveCentimetres, 3e-7});
  }
  const double r = kSphere;
  // The longitudes run ..., -105, -95, ..., so no point falls on the central meridian -100 or on a
  // centre, where the azimuth is undefined.
  const auto near = Grid(-30, 85, 5, -175, -25, 10);
  struct Azimuth {
    int code;
    std::function<Real(Real)> rho;
    double reach;  // degrees from the centre
  };
  // rho is in units of the radius: at z = 90 degrees the four give 2, 1, 1.571 and 1.414. The
  // reach stops short of the place where each fails, 90 degrees for code 11 and the antipode for
  // the others.
  const Azimuth azimuths[] = {
      {10, [](Real z) { return 2 * std::tan(z / 2); }, 120},
      {11, [](Real z) { return std::sin(z); }, 85},
      {12, [](Real z) { return z; }, 150},
      {13, [](Real z) { return 2 * std::sin(z / 2); }, 150},
  };
  for (const Azimuth& azimuth : azimuths) {
    for (const auto& [label, lat0] : {std::pair{"Oblique", 40.0}, std::pair{"North", 90.0},
                                      std::pair{"South", -90.0}, std::pair{"Equator", 0.0}}) {
      std::vector<GeoPoint> inReach;
      for (GeoPoint p : near) {
        // The grid lies mostly in the north, so for the south pole it is mirrored; otherwise few
        // of its points would be in reach.
        GeoPoint q = lat0 < 0 ? GeoPoint{p.longitude, -p.latitude} : p;
        const Real c = std::sin(lat0 * kRad) * std::sin(q.latitude * kRad) +
                       std::cos(lat0 * kRad) * std::cos(q.latitude * kRad) *
                           std::cos((q.longitude + 100) * kRad);
        // With a pole as centre and a reach of 85, for example, only latitudes more than 5 degrees
        // on that pole's side of the equator stay.
        if (std::acos(c) < azimuth.reach * kRad)
          inReach.push_back(q);
      }
      cases.push_back({"Azimuthal" + std::to_string(azimuth.code) + label,
                       Parameters(azimuth.code, r, r, {lat0, -100}), inReach,
                       AzimuthalReference(r, lat0, -100, azimuth.rho), kFiveCentimetres});
    }
  }
  // The grid starts at -208, which is 178 degrees west of the central meridian -30, and so covers
  // almost the full width of the map.
  cases.push_back(
      {"VanDerGrinten", Parameters(9, r, r, {-30}), Grid(-88, 88, 4, -208, 148, 8), nullptr, 0});
  return cases;
}

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// AccuracyCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const AccuracyCase& c, std::ostream* os) {
  *os << c.name;
}

class Accuracy : public testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, ForwardAgreesAndInverseReturnsThePoint) {
  const AccuracyCase& c = GetParam();
  const ProjectionSetup setup(c.parameters);
  // An empty list, such as a reach that lets nothing through, would otherwise pass without
  // checking anything.
  ASSERT_FALSE(c.points.empty());
  for (GeoPoint p : c.points) {
    SCOPED_TRACE(testing::Message() << "lat " << p.latitude << " lon " << p.longitude);
    const PlanePoint plane = setup.Forward(p);
    if (c.reference) {
      const PlanePoint expected = c.reference(p);
      EXPECT_NEAR(plane.x, expected.x, c.forwardTolerance);
      EXPECT_NEAR(plane.y, expected.y, c.forwardTolerance);
    }
    // The inverse is fed the computed plane point, not the reference, so its error is measured
    // apart from the forward tolerance.
    const GeoPoint back = setup.Inverse(plane);
    EXPECT_NEAR(back.latitude, p.latitude, c.roundTripTolerance);
    // At a pole the longitude is arbitrary and the cosine below goes to 0. Elsewhere the remainder
    // accepts 152 for -208, and the division by the cosine keeps the tolerance the same length on
    // the ground: at 60 degrees it doubles.
    if (std::fabs(p.latitude) < 89.999) {
      EXPECT_NEAR(std::remainder(back.longitude - p.longitude, 360.0), 0.0,
                  c.roundTripTolerance / std::cos(p.latitude * kDegreesToRadians));
    }
  }
}

// Google Test requires unique names of letters, digits and underscores, hence names such as
// TransverseMercator1ellipsoid without spaces.
INSTANTIATE_TEST_SUITE_P(AllCodes, Accuracy, testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

// Worked examples on the Clarke 1866 ellipsoid; the conic ones give x only, since the
// published y is measured from another origin.
TEST(PublishedValues, ForwardMatchesWorkedExamples) {
  // The second row can be followed by hand: -75 is 105 degrees east of -180, or 1.8325957 radians,
  // which times the axis of 6378.2064 km gives 11688.6737.
  struct Example {
    ProjectionParameters parameters;
    GeoPoint point;
    double x, y;
    bool hasY;
  } examples[] = {
      {Parameters(1, kClarkeA, kClarkeB, {-75, 0.9996}), {-73.5, 40.5}, 127.1065, 4484.1244, true},
      {Parameters(4, kClarkeA, kClarkeB, {-180}), {-75, 35}, 11688.6737, 4139.1456, true},
      {Parameters(2, kClarkeA, kClarkeB, {29.5, 45.5, -96}), {-75, 35}, 1885.4727, 0, false},
      {Parameters(3, kClarkeA, kClarkeB, {33, 45, -96}), {-75, 35}, 1894.4109, 0, false},
      {Parameters(7, kClarkeA, kClarkeB, {0.9996, 40, 0, 47.5, -122.3, 25.7, -80.2}),
       {-74, 40.8},
       -3036.5639,
       3869.1428,
       true},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.parameters.code);
    const PlanePoint p = ProjectionSetup(e.parameters).Forward(e.point);
    // The tolerance is one unit in the last decimal of the values given, 10 cm on the ground.
    EXPECT_NEAR(p.x, e.x, 1e-4);
    if (e.hasY) {
      EXPECT_NEAR(p.y, e.y, 1e-4);
    }
  }
}

}  // namespace
}  // namespace orv::projection
