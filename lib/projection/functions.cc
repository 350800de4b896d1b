/*
 * Evaluates the trigonometric, longitude and ellipsoid functions that the projection formulas are
 * built from, and finds latitudes by iteration where no closed form serves. Each latitude solver
 * hands Solve a lambda that returns the correction to add at phi: a Newton step, or a new estimate
 * less the old one. Solve repeats it until the correction is small, and throws the solver's own
 * error code when it does not settle. Nothing is kept between calls.
 */
#include "projection/functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "projection/core.h"

namespace orv::projection {
namespace {

constexpr int kSolverSteps = 15;

/// The solvers' common frame: the correction is computed at phi; when it is within the
/// tolerance phi itself is the answer, otherwise it is applied and the next step follows.
template <typename Correction>
double Solve(double phi, double tolerance, ProjectionErrorCode failure, Correction correction) {
  for (int step = 0; step < kSolverSteps; ++step) {
    const double dphi = correction(phi);
    // A NaN correction fails this comparison, so bad input uses up the steps and ends in the throw
    // instead of being returned as a latitude.
    if (std::fabs(dphi) <= tolerance)
      return phi;
    phi += dphi;
  }
  throw ProjectionError(failure);
}

}  // namespace

double ClampedArcSine(double x) {
  return std::asin(std::clamp(x, -1.0, 1.0));
}

double ArcCosine(double x) {
  return std::acos(std::clamp(x, -1.0, 1.0));
}

double AdjustLongitude(double longitude) {
  if (std::fabs(longitude) <= kPi)
    return longitude;
  if (!std::isfinite(longitude))
    return std::numeric_limits<double>::quiet_NaN();
  // Beyond a few turns the stepwise subtraction would take as many steps as turns (for ever
  // on a huge value); the exact remainder brings it within one turn first.
  constexpr double kStepwiseLimit = 16 * kTwoPi;
  if (std::fabs(longitude) > kStepwiseLimit)
    longitude = std::fmod(longitude, kTwoPi);
  // Each pass moves one turn toward zero: 3.5 pi becomes 1.5 pi, then -0.5 pi.
  while (std::fabs(longitude) > kPi)
    longitude -= std::copysign(kTwoPi, longitude);
  return longitude;
}

double SeriesE0(double es) {
  // Multiplied out: 1 - es/4 - 3 es^2/64 - 5 es^3/256. With es = 0 this is 1 and the other three
  // coefficients are 0, so the distance is phi itself.
  return 1.0 - 0.25 * es * (1.0 + es * (3.0 + 1.25 * es) / 16.0);
}
double SeriesE1(double es) {
  return 0.375 * es * (1.0 + 0.25 * es * (1.0 + 0.46875 * es));
}
double SeriesE2(double es) {
  return 0.05859375 * es * es * (1.0 + 0.75 * es);
}
double SeriesE3(double es) {
  return es * es * es * 0.0113932291666667;
}

double MeridianDistance(double e0, double e1, double e2, double phi) {
  return e0 * phi - e1 * std::sin(2.0 * phi) + e2 * std::sin(4.0 * phi);
}

double MeridianDistance(double e0, double e1, double e2, double phi, double sinPhi, double cosPhi) {
  const double sin2 = 2.0 * sinPhi * cosPhi;
  const double cos2 = (cosPhi - sinPhi) * (cosPhi + sinPhi);
  // sin(4 phi) is taken as 2 sin(2 phi) cos(2 phi).
  return e0 * phi - e1 * sin2 + e2 * (2.0 * sin2 * cos2);
}

double ParallelRadiusFactor(double e, double sinPhi, double cosPhi) {
  const double con = e * sinPhi;
  return cosPhi / std::sqrt(1.0 - con * con);
}

double AuthalicQ(double e, double sinPhi, double /*cosPhi*/) {
  // The general form divides by e, so a near-sphere takes the limit instead.
  if (e < 1e-7)
    return 2.0 * sinPhi;
  const double con = e * sinPhi;
  return (1.0 - e * e) *
         (sinPhi / (1.0 - con * con) - (0.5 / e) * std::log((1.0 - con) / (1.0 + con)));
}

double ConformalT(double e, double phi, double sinPhi) {
  const double con = e * sinPhi;
  // t is 1 on the equator, falls toward 0 at the north pole and grows without bound toward the
  // south pole. With e = 0 the power is 1 and only the tangent remains.
  return std::tan(0.5 * (kHalfPi - phi)) / std::pow((1.0 - con) / (1.0 + con), 0.5 * e);
}

double LatitudeFromAuthalicQ(double e, double qs) {
  const double start = ClampedArcSine(0.5 * qs);
  if (e < 1e-7)
    return start;
  const double oneMinusEs = 1.0 - e * e;
  // Newton's step: the difference between qs and q(phi), divided by the derivative of q. The
  // start, arcsin(qs / 2), is the sphere's exact answer.
  return Solve(start, 1e-10, ProjectionErrorCode::kAuthalicLatitude, [&](double phi) {
    const double sinPhi = std::sin(phi);
    const double con = e * sinPhi;
    const double com = 1.0 - con * con;
    return 0.5 * com * com / std::cos(phi) *
           (qs / oneMinusEs - sinPhi / com + (0.5 / e) * std::log((1.0 - con) / (1.0 + con)));
  });
}

double LatitudeFromConformalT(double e, double ts) {
  const double halfE = 0.5 * e;
  return Solve(kHalfPi - 2.0 * std::atan(ts), 1e-10, ProjectionErrorCode::kConformalLatitude,
               [&](double phi) {
                 const double con = e * std::sin(phi);
                 // A fixed-point step: the latitude recomputed with the ellipsoid term at phi,
                 // less phi. With e = 0 the first correction is 0 and the start is returned.
                 return kHalfPi - 2.0 * std::atan(ts * std::pow((1.0 - con) / (1.0 + con), halfE)) -
                        phi;
               });
}

double LatitudeFromMeridianDistance(double ml, double e0, double e1, double e2, double e3) {
  return Solve(ml, 1e-11, ProjectionErrorCode::kMeridianLatitude, [&](double phi) {
    return (ml + e1 * std::sin(2.0 * phi) - e2 * std::sin(4.0 * phi) + e3 * std::sin(6.0 * phi)) /
               e0 -
           phi;
  });
}

PolyconicLatitude LatitudeFromPolyconic(double es, double e0, double e1, double e2, double e3,
                                        double a, double b) {
  double c = 0;
  const double latitude = Solve(a, 1e-11, ProjectionErrorCode::kPolyconicLatitude, [&](double phi) {
    const double sinPhi = std::sin(phi);
    const double sin2 = std::sin(2.0 * phi);
    // Solve returns phi without applying the last correction, so the c left here belongs to
    // exactly the latitude returned.
    c = std::tan(phi) * std::sqrt(1.0 - es * sinPhi * sinPhi);
    const double ml = e0 * phi - e1 * sin2 + e2 * std::sin(4.0 * phi) - e3 * std::sin(6.0 * phi);
    const double mlp = e0 - 2.0 * e1 * std::cos(2.0 * phi) + 4.0 * e2 * std::cos(4.0 * phi) -
                       6.0 * e3 * std::cos(6.0 * phi);
    const double con1 = 2.0 * ml + c * (ml * ml + b) - 2.0 * a * (c * ml + 1.0);
    // Both c and sin2 are 0 at phi = 0, so callers must deal with the equator before calling.
    const double con2 = es * sin2 * (ml * ml + b - 2.0 * a * ml) / (2.0 * c);
    const double con3 = 2.0 * (a - ml) * (c * mlp - 2.0 / sin2) - 2.0 * mlp;
    return con1 / (con2 + con3);
  });
  return {latitude, c};
}

}  // namespace orv::projection
