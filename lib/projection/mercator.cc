// Transverse Mercator, Mercator, Polyconic and the Oblique Mercator through two points.

#include <algorithm>
#include <cmath>

#include "projection/formulas.h"
#include "projection/functions.h"

namespace orv::projection {
namespace {

/// Below this eccentricity the Transverse Mercator takes its exact sphere formulas.
constexpr double kTransverseMercatorSphere = 1e-5;

}  // namespace

// --- Transverse Mercator -----------------------------------------------------------------------

TransverseMercator::TransverseMercator(const Ellipsoid& ellipsoid,
                                       const ProjectionParameters& parameters)
    : a_(ellipsoid.a),
      es_(ellipsoid.es),
      k0_(parameters.parameter(4)),
      lon0_(parameters.parameter(3) * kDegreesToRadians),
      sphere_(ellipsoid.e < kTransverseMercatorSphere) {
  // On a sphere the member defaults (1, 0, 0, 0) stand, and the meridian distance is simply the
  // latitude times a_.
  if (ellipsoid.a != ellipsoid.b) {
    e0_ = SeriesE0(es_);
    e1_ = SeriesE1(es_);
    e2_ = SeriesE2(es_);
  }
  // Held in the units of a_, already multiplied by it, whereas the Polyconic keeps its ml0_ for a
  // unit axis. With lat0_ at 0 it is 0.
  ml0_ = a_ * MeridianDistance(e0_, e1_, e2_, lat0_);
  if (!sphere_)
    esp_ = es_ / (1.0 - es_);
}

PlanePoint TransverseMercator::Forward(Radians point) const {
  // Wrapping keeps a point across the 180 degree meridian close: with the central meridian at -177
  // and the point at 179, the difference of 356 becomes -4 degrees.
  const double dlon = AdjustLongitude(point.longitude - lon0_);
  const double lat = point.latitude;
  const double sinLat = std::sin(lat);
  const double cosLat = std::cos(lat);
  if (sphere_) {
    const double b = cosLat * std::sin(dlon);
    // |b| = 1 is the point on the equator a quarter turn from the central meridian, where the
    // logarithm below has no finite value.
    if (std::fabs(std::fabs(b) - 1.0) <= kTolerance) {
      throw ProjectionError(ProjectionErrorCode::kTransverseMercatorInfinity);
    }
    double con = ArcCosine(cosLat * std::cos(dlon) / std::sqrt(1.0 - b * b));
    // The arc cosine gives no sign, so the southern half takes it from the latitude: -30 degrees
    // on the central meridian gives 30, then -30.
    if (lat < 0)
      con = -con;
    return {0.5 * a_ * k0_ * std::log((1.0 + b) / (1.0 - b)), a_ * k0_ * (con - lat0_)};
  }
  // The ellipsoid branch is a power series in al, the longitude difference shrunk by the cosine of
  // the latitude. Its terms grow with distance from the central meridian, so it suits points near
  // it.
  const double al = cosLat * dlon;
  const double als = al * al;
  const double c = esp_ * cosLat * cosLat;
  const double tq = sinLat / cosLat;
  const double t = tq * tq;
  const double n = a_ / std::sqrt(1.0 - es_ * sinLat * sinLat);
  const double ml = a_ * MeridianDistance(e0_, e1_, e2_, lat, sinLat, cosLat);
  const double x =
      k0_ * n * al *
      (1.0 +
       als / 6.0 * (1.0 - t + c + als / 20.0 * (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * esp_)));
  // The distance along the meridian plus the rise of the parallel away from it. On the central
  // meridian al is 0, so x is 0 and y is k0_ * (ml - ml0_).
  const double y =
      k0_ * (ml - ml0_ +
             n * tq * als *
                 (0.5 + als / 24.0 *
                            (5.0 - t + 9.0 * c + 4.0 * c * c +
                             als / 30.0 * (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * esp_))));
  return {x, y};
}

Radians TransverseMercator::Inverse(PlanePoint point) const {
  if (sphere_) {
    const double f = std::exp(point.x / (a_ * k0_));
    const double g = 0.5 * (f - 1.0 / f);
    const double temp = lat0_ + point.y / (a_ * k0_);
    const double h = std::cos(temp);
    // The square root loses the sign of the latitude; temp, the angle along the central meridian,
    // restores it.
    double lat = ClampedArcSine(std::sqrt((1.0 - h * h) / (1.0 + g * g)));
    if (temp < 0)
      lat = -lat;
    // With g and h both 0 the point is a pole, where any longitude fits, so the central meridian
    // is given.
    const double lon = (g == 0 && h == 0) ? lon0_ : AdjustLongitude(lon0_ + std::atan2(g, h));
    return {lon, lat};
  }
  // The latitude on the central meridian that has this y; the series below corrects it for the
  // distance x. k0_ is divided out before a_ because ml0_ carries a_ but not the scale factor.
  const double phi = LatitudeFromMeridianDistance((ml0_ + point.y / k0_) / a_, e0_, e1_, e2_, e3_);
  // At or past a pole the tangent and the division by cosPhi below would fail, so the pole itself
  // is the answer.
  if (std::fabs(phi) >= kHalfPi)
    return {lon0_, std::copysign(kHalfPi, phi)};
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double tanPhi = sinPhi / cosPhi;
  const double c = esp_ * cosPhi * cosPhi;
  const double cs = c * c;
  const double t = tanPhi * tanPhi;
  const double ts = t * t;
  const double con = 1.0 - es_ * sinPhi * sinPhi;
  const double n = a_ / std::sqrt(con);
  const double r = n * (1.0 - es_) / con;
  // x as a fraction of the radius n, with the scale factor removed; the two series below run in
  // powers of it.
  const double d = point.x / (n * k0_);
  const double ds = d * d;
  const double lat =
      phi -
      (n * tanPhi * ds / r) *
          (0.5 -
           ds / 24.0 *
               (5.0 + 3.0 * t + 10.0 * c - 4.0 * cs - 9.0 * esp_ -
                ds / 30.0 * (61.0 + 90.0 * t + 298.0 * c + 45.0 * ts - 252.0 * esp_ - 3.0 * cs)));
  const double lon = AdjustLongitude(
      lon0_ +
      d *
          (1.0 - ds / 6.0 *
                     (1.0 + 2.0 * t + c -
                      ds / 20.0 * (5.0 - 2.0 * c + 28.0 * t - 3.0 * cs + 8.0 * esp_ + 24.0 * ts))) /
          cosPhi);
  return {lon, lat};
}

// --- Mercator ----------------------------------------------------------------------------------

Mercator::Mercator(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : a_(ellipsoid.a), e_(ellipsoid.e), lon0_(parameters.parameter(3) * kDegreesToRadians) {
  // The file gives no latitude of true scale for this code: parameter 4 stays 0, the equator.
  const double lat1 = parameters.parameter(4) * kDegreesToRadians;
  const double sinLat1 = std::sin(lat1);
  // With lat1 at 0 this is 1, so a_ * m1_ is then just the semi-major axis.
  m1_ = std::cos(lat1) / std::sqrt(1.0 - ellipsoid.es * sinLat1 * sinLat1);
}

PlanePoint Mercator::Forward(Radians point) const {
  const double lat = point.latitude;
  // At the poles t tends to 0 or to infinity, and its logarithm has no finite value.
  if (std::fabs(std::fabs(lat) - kHalfPi) <= kTolerance) {
    throw ProjectionError(ProjectionErrorCode::kMercatorPole);
  }
  const double ts = ConformalT(e_, lat, std::sin(lat));
  // t is below 1 north of the equator, so the minus sign makes northern y positive.
  return {a_ * m1_ * AdjustLongitude(point.longitude - lon0_), -a_ * m1_ * std::log(ts)};
}

Radians Mercator::Inverse(PlanePoint point) const {
  const double ts = std::exp(-point.y / (a_ * m1_));
  return {AdjustLongitude(point.x / (a_ * m1_) + lon0_), LatitudeFromConformalT(e_, ts)};
}

// --- Polyconic ---------------------------------------------------------------------------------

Polyconic::Polyconic(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : a_(ellipsoid.a),
      e_(ellipsoid.e),
      es_(ellipsoid.es),
      lon0_(parameters.parameter(3) * kDegreesToRadians) {
  if (ellipsoid.a != ellipsoid.b) {
    e0_ = SeriesE0(es_);
    e1_ = SeriesE1(es_);
    e2_ = SeriesE2(es_);
  }
  // Unlike the Transverse Mercator's, this is for a unit axis; Forward and Inverse apply a_
  // themselves.
  ml0_ = MeridianDistance(e0_, e1_, e2_, 0.0);
}

PlanePoint Polyconic::Forward(Radians point) const {
  const double lat = point.latitude;
  double con = AdjustLongitude(point.longitude - lon0_);
  // The general form divides by sinLat. Near the equator the parallel is a straight line, so x is
  // simply the longitude difference times a_.
  if (std::fabs(lat) <= kEpsilon)
    return {a_ * con, a_ * ml0_};
  const double sinLat = std::sin(lat);
  const double cosLat = std::cos(lat);
  const double ml = MeridianDistance(e0_, e1_, e2_, lat, sinLat, cosLat);
  const double ms = ParallelRadiusFactor(e_, sinLat, cosLat);
  // From here con is the angle along the parallel's arc, whose radius is ms / sinLat: the sine of
  // con gives x, and 1 - cos(con) the rise above the meridian point.
  con *= sinLat;
  return {a_ * ms * std::sin(con) / sinLat, a_ * (ml - ml0_ + ms * (1.0 - std::cos(con)) / sinLat)};
}

Radians Polyconic::Inverse(PlanePoint point) const {
  const double xa = point.x / a_;
  const double big_a = point.y / a_ + ml0_;
  // LatitudeFromPolyconic starts at big_a and divides by terms that are 0 at latitude 0, so the
  // equator is answered here.
  if (std::fabs(big_a) <= kEpsilon)
    return {xa + lon0_, 0.0};
  const double big_b = big_a * big_a + xa * xa;
  const PolyconicLatitude solved = LatitudeFromPolyconic(es_, e0_, e1_, e2_, 0.0, big_a, big_b);
  // xa * c is the sine of Forward's con, the longitude difference times sin(latitude), so dividing
  // the arc sine by that sine gives the difference back. The clamp absorbs rounding past 1.
  return {AdjustLongitude(ClampedArcSine(xa * solved.c) / std::sin(solved.latitude) + lon0_),
          solved.latitude};
}

// --- Oblique Mercator --------------------------------------------------------------------------

ObliqueMercator::ObliqueMercator(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : e_(ellipsoid.e) {
  const double k0 = parameters.parameter(3);
  const double lat0 = parameters.parameter(4) * kDegreesToRadians;
  const double lat1 = parameters.parameter(6) * kDegreesToRadians;
  const double lon1 = parameters.parameter(7) * kDegreesToRadians;
  const double lat2 = parameters.parameter(8) * kDegreesToRadians;
  double lon2 = parameters.parameter(9) * kDegreesToRadians;
  // Equal latitudes would make p 0, a first point at a pole leaves h without a usable finite
  // value, and an origin at a pole makes cosLat0 vanish in d; each is divided by or depended on
  // below.
  if (std::fabs(lat1 - lat2) <= kTolerance || std::fabs(std::fabs(lat1) - kHalfPi) <= kTolerance ||
      std::fabs(std::fabs(lat0) - kHalfPi) <= kTolerance) {
    throw ProjectionError(ProjectionErrorCode::kObliqueMercatorParameters);
  }
  const double es = ellipsoid.es;
  const double sinLat0 = std::sin(lat0);
  const double cosLat0 = std::cos(lat0);
  const double con = 1.0 - es * sinLat0 * sinLat0;
  const double com = std::sqrt(1.0 - es);
  // On a sphere bl_ is 1 and al_ is the radius times k0.
  bl_ = std::sqrt(1.0 + es * std::pow(cosLat0, 4.0) / (1.0 - es));
  al_ = ellipsoid.a * bl_ * k0 * com / con;

  const double ts0 = ConformalT(e_, lat0, sinLat0);
  const double d = bl_ * com / (cosLat0 * std::sqrt(con));
  // At latitude 0 d is 1 in theory, and rounding can leave d * d - 1 just below 0. Without the max
  // the root would be NaN, and even the factor 0 from Sign would not remove it.
  double f = d + Sign(lat0) * std::sqrt(std::max(d * d - 1.0, 0.0));
  el_ = f * std::pow(ts0, bl_);

  const double h = std::pow(ConformalT(e_, lat1, std::sin(lat1)), bl_);
  const double l = std::pow(ConformalT(e_, lat2, std::sin(lat2)), bl_);
  f = el_ / h;
  const double g = 0.5 * (f - 1.0 / f);
  const double j = (el_ * el_ - l * h) / (el_ * el_ + l * h);
  const double p = (l - h) / (l + h);

  double dlon = lon1 - lon2;
  // Puts the two points within half a turn so that their mean lies between them: 179 and -179
  // degrees become 179 and 181, mean 180 instead of 0.
  if (dlon < -kPi)
    lon2 -= kTwoPi;
  if (dlon > kPi)
    lon2 += kTwoPi;
  dlon = lon1 - lon2;
  lon0_ = 0.5 * (lon1 + lon2) - std::atan(j * std::tan(0.5 * bl_ * dlon) / p) / bl_;

  dlon = AdjustLongitude(lon1 - lon0_);
  // gamma turns the sphere coordinates to the centre line and alpha turns the plane axes. Only
  // their sines and cosines are kept, and Inverse must use the same ones to undo Forward.
  const double gamma = std::atan(std::sin(bl_ * dlon) / g);
  const double alpha = ClampedArcSine(d * std::sin(gamma));
  sinGamma_ = std::sin(gamma);
  cosGamma_ = std::cos(gamma);
  sinAlpha_ = std::sin(alpha);
  cosAlpha_ = std::cos(alpha);
}

PlanePoint ObliqueMercator::Forward(Radians point) const {
  const double lat = point.latitude;
  const double dlon = AdjustLongitude(point.longitude - lon0_);
  const double vl = std::sin(bl_ * dlon);
  double ul;
  double us;
  // At a pole the power of t leads to a division by 0 or an overflow, so the limits of ul and us
  // are written out.
  if (std::fabs(std::fabs(lat) - kHalfPi) <= kTolerance) {
    ul = Sign(lat) * sinGamma_;
    us = al_ * lat / bl_;
  } else {
    const double ts = ConformalT(e_, lat, std::sin(lat));
    const double q = el_ / std::pow(ts, bl_);
    const double s = 0.5 * (q - 1.0 / q);
    const double t = 0.5 * (q + 1.0 / q);
    ul = (s * sinGamma_ - vl * cosGamma_) / t;
    const double con = std::cos(bl_ * dlon);
    if (std::fabs(con) >= kEpsilon) {
      us = al_ * std::atan((s * cosGamma_ + vl * sinGamma_) / con) / bl_;
      // The arc tangent covers only half a turn; a negative cosine means the other half, hence the
      // added pi * al_ / bl_.
      if (con < 0)
        us += kPi * al_ / bl_;
    } else {
      us = al_ * bl_ * dlon;
    }
  }
  if (std::fabs(std::fabs(ul) - 1.0) <= kTolerance) {
    throw ProjectionError(ProjectionErrorCode::kObliqueMercatorInfinity);
  }
  const double vs = 0.5 * al_ * std::log((1.0 - ul) / (1.0 + ul)) / bl_;
  return {vs * cosAlpha_ + us * sinAlpha_, us * cosAlpha_ - vs * sinAlpha_};
}

Radians ObliqueMercator::Inverse(PlanePoint point) const {
  // Undoes the rotation by alpha that ends Forward.
  const double vs = point.x * cosAlpha_ - point.y * sinAlpha_;
  const double us = point.y * cosAlpha_ + point.x * sinAlpha_;
  const double q = std::exp(-bl_ * vs / al_);
  const double s = 0.5 * (q - 1.0 / q);
  const double t = 0.5 * (q + 1.0 / q);
  const double vl = std::sin(bl_ * us / al_);
  const double ul = (vl * cosGamma_ + s * sinGamma_) / t;
  // ul at +1 or -1 is a pole; the quotient below would divide by 0 or give 0, so the pole is
  // returned with lon0_.
  if (std::fabs(std::fabs(ul) - 1.0) < kTolerance)
    return {lon0_, Sign(ul) * kHalfPi};
  // The root is Forward's q, so this solves q = el_ / t^bl_ for t.
  const double ts = std::pow(el_ / std::sqrt((1.0 + ul) / (1.0 - ul)), 1.0 / bl_);
  const double lat = LatitudeFromConformalT(e_, ts);
  const double con = std::cos(bl_ * us / al_);
  // atan2 takes the half turn from the sign of con, so no separate correction is needed as in
  // Forward.
  const double lon = AdjustLongitude(lon0_ - std::atan2(s * cosGamma_ - vl * sinGamma_, con) / bl_);
  return {lon, lat};
}

}  // namespace orv::projection
