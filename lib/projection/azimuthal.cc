// Van der Grinten and the four azimuthal projections, all on the sphere of radius a.

#include <cmath>

#include "projection/formulas.h"
#include "projection/functions.h"

namespace orv::projection {

// --- Van der Grinten ---------------------------------------------------------------------------

VanDerGrinten::VanDerGrinten(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : a_(ellipsoid.a), lon0_(parameters.parameter(3) * kDegreesToRadians) {}

PlanePoint VanDerGrinten::NorthernPoint(double absLatitude, double dlon) const {
  const double piA = kPi * a_;
  if (absLatitude <= kTolerance)
    return {a_ * std::fabs(dlon), 0.0};
  const double theta = ClampedArcSine(absLatitude / kHalfPi);
  if (std::fabs(dlon) <= kTolerance || std::fabs(absLatitude - kHalfPi) <= kTolerance) {
    return {0.0, piA * std::tan(theta / 2)};
  }
  const double al = 0.5 * std::fabs(kPi / dlon - dlon / kPi);
  const double asq = al * al;
  const double sinTheta = std::sin(theta);
  const double cosTheta = std::cos(theta);
  const double g = cosTheta / (sinTheta + cosTheta - 1.0);
  const double gsq = g * g;
  const double m = g * (2.0 / sinTheta - 1.0);
  const double msq = m * m;
  const double gm = g - msq;
  const double x =
      piA * (al * gm + std::sqrt(asq * gm * gm - (msq + asq) * (gsq - msq))) / (msq + asq);
  const double con = x / piA;
  // Rounding can take the radicand a hair below 0 on the bounding circle, where it is 0.
  return {x, piA * std::sqrt(std::fmax(1.0 - con * con - 2.0 * al * con, 0.0))};
}

PlanePoint VanDerGrinten::Forward(Radians point) const {
  const double dlon = AdjustLongitude(point.longitude - lon0_);
  if (std::fabs(point.latitude) <= kTolerance)
    return {a_ * dlon, 0.0};
  const PlanePoint north = NorthernPoint(std::fabs(point.latitude), dlon);
  return {Sign(dlon) * north.x, Sign(point.latitude) * north.y};
}

Radians VanDerGrinten::Inverse(PlanePoint point) const {
  const double piA = kPi * a_;
  const double con = std::fabs(point.y / piA);
  if (std::fabs(point.x) <= kTolerance) {
    return {lon0_, Sign(point.y) * std::sin(2.0 * std::atan(con)) * kHalfPi};
  }
  if (std::fabs(point.y) <= kTolerance)
    return {AdjustLongitude(point.x / a_ + lon0_), 0.0};
  // The forward's own points on the bounding circle may round a hair beyond it.
  if (std::hypot(point.x, point.y) > piA + kTolerance) {
    throw ProjectionError(ProjectionErrorCode::kVanDerGrintenRange);
  }
  // The meridian through the point is a circular arc through both poles, so the longitude
  // follows directly. sqrt(al^2 + 1) - al is formed without cancellation for either sign of al.
  const double xx = std::fabs(point.x / piA);
  const double al = (1.0 - xx * xx - con * con) / (2.0 * xx);
  const double root = std::sqrt(al * al + 1.0);
  const double dlon = Sign(point.x) * (al >= 0 ? 1.0 / (root + al) : root - al) * kPi;

  // Along that meridian the northing grows steadily from the equator to the pole, so the
  // latitude is bracketed by [0, pi/2] and found by halving. Iterating on the formulas' own
  // corrections instead can step past the pole or fail to settle at high latitudes.
  const double target = std::fabs(point.y);
  double low = 0;
  double high = kHalfPi;
  while (high - low > 1e-13) {
    const double middle = 0.5 * (low + high);
    if (middle <= low || middle >= high)
      break;
    (NorthernPoint(middle, dlon).y < target ? low : high) = middle;
  }
  return {AdjustLongitude(dlon + lon0_), Sign(point.y) * 0.5 * (low + high)};
}

// --- Azimuthal projections ---------------------------------------------------------------------

Azimuthal::Azimuthal(Kind kind, const Ellipsoid& ellipsoid, const ProjectionParameters& parameters)
    : kind_(kind),
      a_(ellipsoid.a),
      lat0_(parameters.parameter(3) * kDegreesToRadians),
      lon0_(parameters.parameter(4) * kDegreesToRadians),
      sinLat0_(std::sin(lat0_)),
      cosLat0_(std::cos(lat0_)) {}

PlanePoint Azimuthal::Forward(Radians point) const {
  const double dlon = AdjustLongitude(point.longitude - lon0_);
  const double sinLat = std::sin(point.latitude);
  const double cosLat = std::cos(point.latitude);
  const double cosDlon = std::cos(dlon);
  // The cosine of the angular distance from the centre.
  const double g = sinLat0_ * sinLat + cosLat0_ * cosLat * cosDlon;
  double ksp = 1.0;
  switch (kind_) {
    case Kind::kStereographic:
      if (std::fabs(g + 1.0) <= kTolerance) {
        throw ProjectionError(ProjectionErrorCode::kStereographicInfinity);
      }
      ksp = 2.0 / (1.0 + g);
      break;
    case Kind::kOrthographic:
      if (!(g > 0 || std::fabs(g) <= kTolerance)) {
        throw ProjectionError(ProjectionErrorCode::kOrthographicFarSide);
      }
      break;
    case Kind::kEquidistant:
      if (std::fabs(std::fabs(g) - 1.0) < kEpsilon) {
        if (g < 0)
          throw ProjectionError(ProjectionErrorCode::kAzimuthalEquidistantCircle);
      } else {
        const double z = ArcCosine(g);
        ksp = z / std::sin(z);
      }
      break;
    case Kind::kLambertEqualArea:
      // The antipode's g comes out a rounding error above -1 for most centres; within the
      // tolerance it is the antipode all the same, as for the stereographic projection.
      if (g + 1.0 <= kTolerance)
        throw ProjectionError(ProjectionErrorCode::kLambertAzimuthalCircle);
      ksp = std::sqrt(2.0 / (1.0 + g));
      break;
  }
  return {a_ * ksp * cosLat * std::sin(dlon),
          a_ * ksp * (cosLat0_ * sinLat - sinLat0_ * cosLat * cosDlon)};
}

Radians Azimuthal::Inverse(PlanePoint point) const {
  const double rh = std::hypot(point.x, point.y);
  double z = 0;
  switch (kind_) {
    case Kind::kStereographic:
      z = 2.0 * std::atan(rh / (2.0 * a_));
      break;
    case Kind::kOrthographic:
      if (rh > a_)
        throw ProjectionError(ProjectionErrorCode::kOrthographicRange);
      z = ClampedArcSine(rh / a_);
      break;
    case Kind::kEquidistant:
      if (rh > kPi * a_)
        throw ProjectionError(ProjectionErrorCode::kAzimuthalEquidistantRange);
      z = rh / a_;
      break;
    case Kind::kLambertEqualArea: {
      const double con = rh / (2.0 * a_);
      if (con > 1.0)
        throw ProjectionError(ProjectionErrorCode::kLambertAzimuthalRange);
      z = 2.0 * ClampedArcSine(con);
      break;
    }
  }
  if (std::fabs(rh) <= kTolerance)
    return {lon0_, lat0_};
  const double sinZ = std::sin(z);
  const double cosZ = std::cos(z);
  const double lat = ClampedArcSine(cosZ * sinLat0_ + point.y * sinZ * cosLat0_ / rh);
  double lon = lon0_;
  if (std::fabs(std::fabs(lat0_) - kHalfPi) <= kTolerance) {
    lon = lat0_ >= 0 ? AdjustLongitude(lon0_ + std::atan2(point.x, -point.y))
                     : AdjustLongitude(lon0_ - std::atan2(-point.x, point.y));
  } else {
    const double con = cosZ - std::sin(lat) * sinLat0_;
    if (std::fabs(con) >= kTolerance || std::fabs(point.x) >= kTolerance) {
      lon = AdjustLongitude(lon0_ + std::atan2(point.x * sinZ * cosLat0_, con * rh));
    }
  }
  return {lon, lat};
}

}  // namespace orv::projection
