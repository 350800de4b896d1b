#pragma once

// The arithmetic of a plot, apart from its dialogue: the plot corners of a plot control file,
// the conversion of stored points to plot inches, the pieces a line is cut into at the map
// frame, and the nodes of the tick marks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/console/corners.h"
#include "map/database/records.h"
#include "map/geometry/point.h"
#include "projection/core.h"
#include "projection/projection.h"

namespace orv::orvane {

/// A corner line of a plot control file that cannot be read as a corner.
class PlotCornerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The plot corners NW, SW, SE, NE from the corner lines of a plot control file: X and Y for a
/// cartesian data base, a latitude and a longitude as two degree-minute-second groups (DD, MM,
/// SS, letter) for a geodetic one. Throws PlotCornerError naming the line that cannot be read.
database::Corners PlotCornersFromLines(const std::array<std::string, 4>& lines,
                                       database::Units units);

/// How a point of the data base becomes plot inches: frame units (projected kilometres or data
/// base units) from the frame's lower left corner, times the unit factor, over the scale.
class PlotConversion {
 public:
  /// `projection` is needed for a geodetic data base.
  PlotConversion(database::Units units, const geometry::BoxD& frame, float xScale, float yScale,
                 std::optional<console::FrameProjection> projection);

  /// Plot inches of a point in frame units.
  geometry::Point FrameToInches(geometry::PointD frameUnits) const;
  /// Plot inches of a stored point; a geodetic point is projected first. Throws
  /// projection::ProjectionError when it cannot be.
  geometry::Point ToInches(database::Point stored) const;
  /// The drawing window: (0, 0) to the inches of the frame's upper right corner.
  geometry::Box Window() const;

  float unitFactor() const { return unitFactor_; }

 private:
  database::Units units_;
  geometry::BoxD frame_;
  float xScale_;
  float yScale_;
  float unitFactor_;
  std::optional<console::FrameProjection> projection_;
};

/// The pieces a line is drawn in, as indices of its points: it is cut against `limits` (the map
/// frame in stored coordinates) so that a segment wholly beyond one side is left out, a piece
/// begins or ends with the point just outside, and a last segment that leaves the frame leaves
/// the last point behind as a piece of its own. A line of one point has no pieces.
std::vector<std::vector<std::size_t>> CutLineAtFrame(std::span<const database::Point> points,
                                                     const geometry::BoxD& limits);

/// Called for each tick node in turn; returns false to stop.
template <typename T>
using NodeVisit = std::function<bool(T)>;

/// The nodes of a cartesian tick grid of step `delta` (data base units): x from
/// floor(x min / delta) x delta to (floor(x max / delta) + 1) x delta and, within each x, y
/// likewise, both inclusive. A step of 0 or less, or one that is not a number, has no nodes.
void ForEachCartesianNode(const geometry::BoxD& frame, double delta,
                          const NodeVisit<geometry::PointD>& visit);

/// The step of a geodetic tick grid in whole seconds: degrees x 3600 + minutes x 60 + seconds,
/// rounded.
std::int64_t TickSeconds(double degrees, double minutes, double seconds);

/// The nodes of a geodetic tick grid of `deltaSeconds`, as latitude and longitude in degrees,
/// inside `limits` (latitude as x, longitude as y): the parallels from the southern to the
/// northern corners and the meridians from the western to the eastern ones, each bound taken to
/// whole seconds and down to a multiple of the step. A step of 0 or less has no nodes.
void ForEachGeodeticNode(const database::Corners& corners, std::int64_t deltaSeconds,
                         const geometry::BoxD& limits, const NodeVisit<database::Point>& visit);

/// The corner tolerance of the tick marks when corner braces were drawn.
constexpr float CornerTolerance(database::Units units) {
  return units == database::Units::kCartesian ? 0.001F : 0.0001F;
}

}  // namespace orv::orvane
