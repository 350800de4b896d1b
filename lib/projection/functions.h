#pragma once

// The functions that the projection formulas share: safe inverse trigonometry, the wrapping of
// longitudes, the meridian distance series, three latitude functions of the ellipsoid and the
// four solvers that invert them. Angles are radians; e is the eccentricity and es = e^2.

namespace orv::projection {

/// The two thresholds of the projections' formulas: how near a value must come to a limit (a
/// pole, an axis, a point at infinity) to be taken as on it. The Transverse Mercator's limit of
/// the sphere formulas is its own.
inline constexpr double kEpsilon = 1e-7;
inline constexpr double kTolerance = 1e-10;

/// +1, 0 or -1: the sign of v.
constexpr double Sign(double v) {
  return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

/// arcsin of x, with |x| > 1 taken as its sign (so rounding past 1 gives +-pi/2, never NaN).
double ClampedArcSine(double x);
/// arccos of x in [0, pi], with |x| > 1 taken as its sign.
double ArcCosine(double x);

/// Brings a longitude into [-pi, pi] by whole turns; exactly +-pi is kept, a value within a
/// few turns of the range moves as the formulas always moved it (one turn at a time), a huge
/// one by the exact remainder. A value that is not finite stays not finite, so the caller's
/// finiteness check refuses it.
double AdjustLongitude(double longitude);

/// Coefficients of the meridian distance series.
double SeriesE0(double es);
double SeriesE1(double es);
double SeriesE2(double es);
double SeriesE3(double es);

/// Distance along the meridian from the equator to phi on a unit semi-major axis, three terms.
double MeridianDistance(double e0, double e1, double e2, double phi);
/// The same from the sine and cosine of phi, sparing two sines.
double MeridianDistance(double e0, double e1, double e2, double phi, double sinPhi, double cosPhi);
/// Radius of the parallel of phi on a unit semi-major axis.
double ParallelRadiusFactor(double e, double sinPhi, double cosPhi);
/// The authalic function q of phi (2 sin phi on a sphere).
double AuthalicQ(double e, double sinPhi, double cosPhi);
/// The conformal function t of phi.
double ConformalT(double e, double phi, double sinPhi);

/// The latitude whose AuthalicQ is qs. Throws ProjectionError 21 after 15 steps.
double LatitudeFromAuthalicQ(double e, double qs);
/// The latitude whose ConformalT is ts. Throws ProjectionError 22 after 15 steps.
double LatitudeFromConformalT(double e, double ts);
/// The latitude of meridian distance ml (unit axis), with the e3 term. Throws 23.
double LatitudeFromMeridianDistance(double ml, double e0, double e1, double e2, double e3);

struct PolyconicLatitude {
  double latitude = 0;
  double c = 0;  ///< tan(phi) sqrt(1 - es sin(phi)^2) of the step that gave the latitude
};
/// The Polyconic inverse latitude from A and B. Throws ProjectionError 24 after 15 steps.
PolyconicLatitude LatitudeFromPolyconic(double es, double e0, double e1, double e2, double e3,
                                        double a, double b);

}  // namespace orv::projection
