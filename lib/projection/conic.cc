// The conic projections: Albers Conical Equal Area, Lambert Conformal Conic and the Equidistant
// Conic, each with two standard parallels. The plane origin lies where the central meridian
// meets the equator, so the cone's apex is at (0, rh).

#include <cmath>

#include "projection/formulas.h"
#include "projection/functions.h"

namespace orv::projection {
namespace {

struct StandardParallels {
  double lat1;
  double lat2;
  double lon0;
};

/// Reads parameters 3, 4 and 5 and refuses parallels symmetric about the equator, for which
/// the cone degenerates into a cylinder.
StandardParallels ReadParallels(const ProjectionParameters& parameters,
                                ProjectionErrorCode refusal) {
  const StandardParallels parallels{parameters.parameter(3) * kDegreesToRadians,
                                    parameters.parameter(4) * kDegreesToRadians,
                                    parameters.parameter(5) * kDegreesToRadians};
  // For such parallels the cone constant ns would be 0, and both the constructors and
  // ConeLongitude divide by ns. Parallels of 30 and -30 are refused, and so are 0 and 0; 30 and 30
  // pass and stand for a single parallel.
  if (std::fabs(parallels.lat1 + parallels.lat2) < kTolerance) {
    throw ProjectionError(refusal,
                          {" EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE ", " SIDES OF EQUATOR"});
  }
  return parallels;
}

// Turns a radius about the apex into plane coordinates. The longitude difference is adjusted
// before ns scales it, because a full turn of longitude covers only the fraction ns of a turn
// about the apex. With ns 0.5, a point 90 degrees east of lon0 gets a theta of 45 degrees.
PlanePoint ConeForward(double ns, double rh, double lon0, double rh1, double lon) {
  const double theta = ns * AdjustLongitude(lon - lon0);
  return {rh1 * std::sin(theta), rh - rh1 * std::cos(theta)};
}

/// The polar coordinates of a plane point about the apex: the signed radius and the cone angle.
struct ConePolar {
  // Carries the sign of ns, so it is negative for a cone whose apex lies to the south.
  double rh1;
  double theta;
};

// Undoes ConeForward. With a negative ns both rh and the radius are negative, and s flips both
// arguments of atan2 to keep theta centred on 0. For ns -0.5, rh -10 and the point (0, 2), y1 is
// -12 and theta comes out as 0; without s it would be half a turn.
ConePolar ConeInverse(double ns, double rh, PlanePoint point) {
  const double s = Sign(ns);
  const double y1 = rh - point.y;
  const double rh1 = s * std::sqrt(point.x * point.x + y1 * y1);
  // The apex has no direction; an angle of 0 gives it the central meridian.
  const double theta = rh1 != 0 ? std::atan2(s * point.x, s * y1) : 0.0;
  return {rh1, theta};
}

double ConeLongitude(double ns, double lon0, double theta) {
  return AdjustLongitude(theta / ns + lon0);
}

}  // namespace

AlbersEqualArea::AlbersEqualArea(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : a_(ellipsoid.a), e_(ellipsoid.e), es_(ellipsoid.es) {
  const StandardParallels p = ReadParallels(parameters, ProjectionErrorCode::kAlbersParallels);
  lon0_ = p.lon0;
  const double sin1 = std::sin(p.lat1), cos1 = std::cos(p.lat1);
  const double sin2 = std::sin(p.lat2), cos2 = std::cos(p.lat2);
  const double ms1 = ParallelRadiusFactor(e_, sin1, cos1);
  const double ms2 = ParallelRadiusFactor(e_, sin2, cos2);
  const double qs1 = AuthalicQ(e_, sin1, cos1);
  const double qs2 = AuthalicQ(e_, sin2, cos2);
  const double qs0 = AuthalicQ(e_, 0.0, 1.0);
  // Equal parallels would make this quotient 0 / 0, so the sine of the single parallel, which is
  // its limit, is used.
  ns_ = std::fabs(p.lat1 - p.lat2) < kTolerance ? sin1 : (ms1 * ms1 - ms2 * ms2) / (qs2 - qs1);
  // Chosen so that c_ - ns_ * qs1 is ms1 squared, which makes the radius at lat1 a * ms1 / ns and
  // keeps that parallel true to length. On a sphere, where q is twice the sine, parallels 0 and 90
  // give ns 0.5, c 1 and rh 2a.
  c_ = ms1 * ms1 + ns_ * qs1;
  rh_ = a_ * std::sqrt(c_ - ns_ * qs0) / ns_;
}

PlanePoint AlbersEqualArea::Forward(Radians point) const {
  const double qs = AuthalicQ(e_, std::sin(point.latitude), std::cos(point.latitude));
  const double rh1 = a_ * std::sqrt(c_ - ns_ * qs) / ns_;
  return ConeForward(ns_, rh_, lon0_, rh1, point.longitude);
}

Radians AlbersEqualArea::Inverse(PlanePoint point) const {
  const ConePolar polar = ConeInverse(ns_, rh_, point);
  // This is the square root taken in Forward; squaring it below drops its sign.
  const double con = polar.rh1 * ns_ / a_;
  const double qs = (c_ - con * con) / ns_;
  double lat;
  // The closed form for q at the pole divides by e, so a near-spherical ellipsoid must bypass it.
  if (e_ >= kEpsilon) {
    const double qsPole = 1.0 - 0.5 * (1.0 - es_) * std::log((1.0 - e_) / (1.0 + e_)) / e_;
    // A qs that reaches the polar value or exceeds it, as for a plane point inside the pole's arc,
    // is answered with the pole on the side of qs and never goes to the solver.
    lat = std::fabs(qsPole) - std::fabs(qs) <= kEpsilon ? Sign(qs) * kHalfPi
                                                        : LatitudeFromAuthalicQ(e_, qs);
  } else {
    lat = LatitudeFromAuthalicQ(e_, qs);
  }
  return {ConeLongitude(ns_, lon0_, polar.theta), lat};
}

LambertConformalConic::LambertConformalConic(const Ellipsoid& ellipsoid,
                                             const ProjectionParameters& parameters)
    : a_(ellipsoid.a), e_(ellipsoid.e) {
  const StandardParallels p = ReadParallels(parameters, ProjectionErrorCode::kLambertParallels);
  lon0_ = p.lon0;
  const double sin1 = std::sin(p.lat1), sin2 = std::sin(p.lat2);
  const double ms1 = ParallelRadiusFactor(e_, sin1, std::cos(p.lat1));
  const double ms2 = ParallelRadiusFactor(e_, sin2, std::cos(p.lat2));
  const double ts1 = ConformalT(e_, p.lat1, sin1);
  const double ts2 = ConformalT(e_, p.lat2, sin2);
  const double ts0 = ConformalT(e_, 0.0, 0.0);
  // Equal parallels would give log(1) / log(1), again 0 / 0.
  ns_ = std::fabs(p.lat1 - p.lat2) < kTolerance ? sin1 : std::log(ms1 / ms2) / std::log(ts1 / ts2);
  // Makes the radius at lat1 equal a * ms1 / ns. f_ takes the sign of ns_, and Inverse relies on
  // that.
  f_ = ms1 / (ns_ * std::pow(ts1, ns_));
  rh_ = a_ * f_ * std::pow(ts0, ns_);
}

PlanePoint LambertConformalConic::Forward(Radians point) const {
  const double lat = point.latitude;
  double rh1;
  if (std::fabs(std::fabs(lat) - kHalfPi) > kTolerance) {
    rh1 = a_ * f_ * std::pow(ConformalT(e_, lat, std::sin(lat)), ns_);
  } else if (lat * ns_ > 0) {
    rh1 = 0;  // the pole at the apex
  } else {
    throw ProjectionError(ProjectionErrorCode::kLambertPole);
  }
  return ConeForward(ns_, rh_, lon0_, rh1, point.longitude);
}

Radians LambertConformalConic::Inverse(PlanePoint point) const {
  const ConePolar polar = ConeInverse(ns_, rh_, point);
  // Stands only for the apex of a southern cone, where rh1 is 0 and the negative exponent below
  // would give infinity. A northern apex takes the branch with ts equal to 0.
  double lat = -kHalfPi;
  if (polar.rh1 != 0 || ns_ > 0) {
    // rh1 and f_ share the sign of ns, so the base is not negative; pow of a negative base with a
    // fractional exponent is NaN.
    const double ts = std::pow(polar.rh1 / (a_ * f_), 1.0 / ns_);
    lat = LatitudeFromConformalT(e_, ts);
  }
  return {ConeLongitude(ns_, lon0_, polar.theta), lat};
}

EquidistantConic::EquidistantConic(const Ellipsoid& ellipsoid,
                                   const ProjectionParameters& parameters)
    : a_(ellipsoid.a) {
  const StandardParallels p = ReadParallels(parameters, ProjectionErrorCode::kLambertParallels);
  lon0_ = p.lon0;
  if (ellipsoid.a != ellipsoid.b) {
    e0_ = SeriesE0(ellipsoid.es);
    e1_ = SeriesE1(ellipsoid.es);
    e2_ = SeriesE2(ellipsoid.es);
    e3_ = SeriesE3(ellipsoid.es);
  }
  const double ms1 = ParallelRadiusFactor(ellipsoid.e, std::sin(p.lat1), std::cos(p.lat1));
  const double ms2 = ParallelRadiusFactor(ellipsoid.e, std::sin(p.lat2), std::cos(p.lat2));
  const double ml1 = MeridianDistance(e0_, e1_, e2_, p.lat1);
  const double ml2 = MeridianDistance(e0_, e1_, e2_, p.lat2);
  // The change in parallel radius over the meridian distance between the parallels; equal
  // parallels would again give 0 / 0.
  ns_ = std::fabs(p.lat1 - p.lat2) < kTolerance ? std::sin(p.lat2) : (ms1 - ms2) / (ml2 - ml1);
  // The apex's distance from the equator along the meridian, in units of a, so that the radius at
  // lat1 is a * ms1 / ns.
  g_ = ms1 / ns_ + ml1;
  rh_ = a_ * (g_ - MeridianDistance(e0_, e1_, e2_, 0.0));
}

PlanePoint EquidistantConic::Forward(Radians point) const {
  // The radius shrinks by exactly the meridian distance travelled north, which keeps spacing along
  // meridians true.
  const double rh1 = a_ * (g_ - MeridianDistance(e0_, e1_, e2_, point.latitude));
  return ConeForward(ns_, rh_, lon0_, rh1, point.longitude);
}

Radians EquidistantConic::Inverse(PlanePoint point) const {
  const ConePolar polar = ConeInverse(ns_, rh_, point);
  // Forward is linear in the meridian distance, so the signed radius can be subtracted directly,
  // with no root or power to undo.
  const double ml = g_ - polar.rh1 / a_;
  return {ConeLongitude(ns_, lon0_, polar.theta),
          LatitudeFromMeridianDistance(ml, e0_, e1_, e2_, e3_)};
}

}  // namespace orv::projection
