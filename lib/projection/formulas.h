#pragma once

// The set-up, forward and inverse formulas of each projection. A set-up is made once from the
// parameters and is then read by every point; its constructor throws ProjectionError when the
// parameters are refused. Forward takes radians and gives plane coordinates; Inverse the
// reverse. Both throw ProjectionError for a point that cannot be transformed.

#include "projection/core.h"

namespace orv::projection {

/// The ellipsoid of a set-up: es = 1 - (b / a)^2 and e = sqrt(es), both 0 when a equals b.
struct Ellipsoid {
  double a = 0;
  double b = 0;
  double es = 0;
  double e = 0;
  static Ellipsoid FromAxes(double a, double b);
};

/// Codes 1 and 6: the ellipsoid series, or the sphere formulas when e < 1e-5.
class TransverseMercator {
 public:
  TransverseMercator(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, es_, esp_ = 0, k0_, lon0_, lat0_ = 0, ml0_;
  double e0_ = 1, e1_ = 0, e2_ = 0, e3_ = 0;
  bool sphere_;
};

/// Code 2.
class AlbersEqualArea {
 public:
  AlbersEqualArea(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, e_, es_, lon0_, ns_, c_, rh_;
};

/// Code 3.
class LambertConformalConic {
 public:
  LambertConformalConic(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, e_, lon0_, ns_, f_, rh_;
};

/// Code 8, with two standard parallels.
class EquidistantConic {
 public:
  EquidistantConic(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, lon0_, ns_, g_, rh_;
  double e0_ = 1, e1_ = 0, e2_ = 0, e3_ = 0;
};

/// Code 4, true to scale on the equator.
class Mercator {
 public:
  Mercator(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, e_, lon0_, m1_;
};

/// Code 5.
class Polyconic {
 public:
  Polyconic(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double a_, e_, es_, lon0_, ml0_;
  double e0_ = 1, e1_ = 0, e2_ = 0;
};

/// Code 7: the centre line through two points.
class ObliqueMercator {
 public:
  ObliqueMercator(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  double e_, lon0_, bl_, al_, el_;
  double sinGamma_, cosGamma_, sinAlpha_, cosAlpha_;
};

/// Code 9, on the sphere of radius a.
class VanDerGrinten {
 public:
  VanDerGrinten(const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  /// |x| and |y| of the point at latitude |lat| (radians, 0 to pi/2) and longitude
  /// difference dlon from the central meridian.
  PlanePoint NorthernPoint(double absLatitude, double dlon) const;
  double a_, lon0_;
};

/// Codes 10 to 13, on the sphere of radius a, centred on a point.
class Azimuthal {
 public:
  enum class Kind : int {
    kStereographic = 10,
    kOrthographic = 11,
    kEquidistant = 12,
    kLambertEqualArea = 13,
  };
  Azimuthal(Kind kind, const Ellipsoid& ellipsoid, const ProjectionParameters& parameters);
  PlanePoint Forward(Radians point) const;
  Radians Inverse(PlanePoint point) const;

 private:
  Kind kind_;
  double a_, lat0_, lon0_, sinLat0_, cosLat0_;
};

}  // namespace orv::projection
