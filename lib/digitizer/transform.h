#pragma once

// Registration maths: from the four digitized corners of a paper map and their plane
// coordinates to the DigitizerTransform, and from a reading to the map.
//
// Digitizer units are what the tablet's fields give with their factors (inches when the
// factors are chosen so). Plane units are the data base's: projected kilometres for a
// geodetic data base (the caller projects and inversely projects), X and Y for a cartesian
// one. Angles are radians; azimuths run clockwise from the +y axis.
//
// The tablet frame: a reading (x, y) has the frame coordinates
//     u = (x - x0) cos r + (y - y0) sin r,   v = (y - y0) cos r - (x - x0) sin r
// with (x0, y0) the digitized south-west corner and r the rotation. The plane point is
//     X = u scaleX + SWm.x,   Y = v scaleY + SWm.y.
// A sheet turned on the tablet therefore comes back upright, its south-west corner at the
// frame's origin; the display window and the points of a digitizing run are held in this frame.

#include <array>
#include <optional>

#include "map/database/records.h"
#include "map/geometry/point.h"

namespace orv::digitizer {

/// Corners in the order NW, SW, SE, NE (database::Corner indexes them).
using DigitizedCorners = std::array<geometry::Point, 4>;  ///< singles, digitizer units
/// Digitized corners as doubles, digitizer units: the readings as the tablet gave them, or
/// singles widened where a program keeps its corners as singles.
using ExactCorners = std::array<geometry::PointD, 4>;
using PlaneCorners = std::array<geometry::PointD, 4>;  ///< plane units

/// The corners widened to doubles, each the same value.
ExactCorners Widened(const DigitizedCorners& corners);

template <typename P>
constexpr const P& CornerOf(const std::array<P, 4>& corners, database::Corner corner) {
  return corners[static_cast<std::size_t>(corner)];
}

/// The azimuth of the direction (dx, dy), clockwise from +y, in 0 .. 2 pi, with the rounded
/// constants 1.5707963, 3.1415927 and 4.712389 for the axes and quadrants. (0, 0) gives
/// 3.1415927.
double EdgeAzimuth(double dx, double dy);

struct DigitizerTransform {
  double rotation = 0;  ///< r: the plane azimuth of the west edge minus the digitized one
  double sine = 0;
  double cosine = 1;
  double scaleX = 1;             ///< plane units per digitizer unit along the turned south edge
  double scaleY = 1;             ///< plane units per digitizer unit along the turned west edge
  geometry::PointD origin;       ///< (x0, y0): the digitized south-west corner
  geometry::PointD planeOrigin;  ///< SWm: the south-west corner in the plane

  /// The reading less the digitized south-west corner.
  geometry::PointD Offset(geometry::PointD reading) const;
  /// An offset turned by the rotation into the tablet frame.
  geometry::PointD Turn(geometry::PointD offset) const;
  /// Turn(Offset(reading)).
  geometry::PointD ToTabletFrame(geometry::PointD reading) const;
  /// Tablet frame to plane: scaled and shifted.
  geometry::PointD FrameToPlane(geometry::PointD frame) const;
  /// Plane to tablet frame (for drawing stored points): ((X - SWm.x) / scaleX, ...).
  geometry::PointD PlaneToFrame(geometry::PointD plane) const;
  /// The plane point of a reading: rotated, scaled, shifted.
  geometry::PointD ToPlane(geometry::PointD reading) const;
};

/// Whether two successive corners NW-SW, SW-SE or SE-NE lie at distance exactly 0.
bool HasDuplicateCorner(const ExactCorners& digitized);

/// The transform of a map whose corners were digitized at `digitized` and lie at `plane`:
/// rotation from the west edges (SW to NW), X scale from the south edge (SW to SE) turned into
/// the frame, Y scale from the turned west edge; the north-east corner takes no part.
/// std::nullopt when a turned edge has no length or a scale comes out 0 or infinite, so
/// that a degenerate registration can never carry a reading to an infinite point.
std::optional<DigitizerTransform> ComputeDigitizerTransform(const ExactCorners& digitized,
                                                            const PlaneCorners& plane);
std::optional<DigitizerTransform> ComputeDigitizerTransform(const DigitizedCorners& digitized,
                                                            const PlaneCorners& plane);

/// The largest relative difference of the two scales that passes without a warning, in %.
inline constexpr double kScaleTolerancePercent = 2.0;

/// Whether |(scaleX - scaleY) x 100 / scaleX| exceeds kScaleTolerancePercent. The magnitude of
/// the relative difference is compared, so that a rotation near 180 degrees, which makes both
/// scales negative, is checked the same as the opposite rotation with positive scales.
bool ScalesDiffer(const DigitizerTransform& transform);

/// The scales as the registration shows them (and as the plot control table then uses them):
/// for a geodetic data base |39370.1 x scale|, the map scale denominators when the digitizer
/// unit is the inch; for a cartesian one |scale|. Singles.
struct ShownScales {
  float x = 0;
  float y = 0;
  friend bool operator==(const ShownScales&, const ShownScales&) = default;
};
ShownScales ScalesShown(const DigitizerTransform& transform, database::Units units);

/// The display window: x and y minimum and maximum in the tablet frame (singles).
using TabletWindow = geometry::Box;

/// A registered map: its transform, the digitized corners in the tablet frame, and the
/// display window they span.
struct Registration {
  DigitizerTransform transform;
  DigitizedCorners frameCorners{};  ///< NW, SW, SE, NE as (u, v)

  /// x from min(NW.u, SW.u) to max(SE.u, NE.u), y from min(SW.v, SE.v) to max(NW.v, NE.v):
  /// where the display window starts and where RESTART returns it.
  TabletWindow CornerWindow() const;
};

/// The registration of a computed transform: x0, y0 = SWd and the corners turned into the frame.
Registration RegistrationOf(const DigitizerTransform& transform, const ExactCorners& digitized);
Registration RegistrationOf(const DigitizerTransform& transform, const DigitizedCorners& digitized);

/// The corners of a new data base digitized on the tablet: the turn that puts the west edge on
/// the y axis (r = minus its digitized azimuth), scales 1, the south-west corner at the origin.
/// The frame corners of the result are the data base's corners, in digitizer units.
Registration NewDataBaseRegistration(const ExactCorners& digitized);

/// The window between two readings, turned into the tablet frame and ordered, or
/// std::nullopt when they are not more than 0.1 digitizer units apart in both directions.
std::optional<TabletWindow> WindowBetween(const DigitizerTransform& transform,
                                          geometry::PointD first, geometry::PointD second);

/// The smallest edit distance that two readings may set, in digitizer units (exclusive).
inline constexpr double kMinEditDistance = 0.005;

/// The distance of two readings (digitizer units, not turned, not scaled), or std::nullopt
/// when it is not greater than kMinEditDistance.
std::optional<double> EditDistanceBetween(geometry::PointD first, geometry::PointD second);

}  // namespace orv::digitizer
