#pragma once

// Conversion between geodetic and cartesian data bases (menu choices 11 and 12). No screen.

#include "map/console/map_frame.h"
#include "map/database/records.h"
#include "map/geometry/point.h"

namespace orv::orvtools {

/// The map inches of a projected point: from the frame's lower left corner, in kilometres
/// times geometry::kInchesPerKilometreSingle divided by the scale of each axis, plus the offset.
struct InchFrame {
  geometry::PointD origin;  ///< the frame's lower left corner, kilometres
  double xScale = 1;
  double yScale = 1;
  double xOffset = 0;
  double yOffset = 0;

  database::Point ToInches(geometry::PointD projected) const;
  /// The corners NW, SW, SE, NE of the cartesian data base for `frame`.
  database::Corners Corners(const geometry::BoxD& frame) const;
};

/// The fit of a cartesian frame onto projected corners: the rotation from the west edges of
/// the two, the x scale from the south edges and the y scale from the west edges. Its origin
/// is the south-west corner of each.
class CornerFit {
 public:
  /// Both corner sets are NW, SW, SE, NE. Throws OperationError when the cartesian corners
  /// span no width or height along the rotated axes.
  CornerFit(const std::array<geometry::PointD, 4>& cartesian,
            const std::array<geometry::PointD, 4>& projected);

  /// The projected position of a cartesian point.
  geometry::PointD ToProjected(geometry::PointD p) const;
  double rotation() const { return rotation_; }

 private:
  geometry::PointD cartesianOrigin_;
  geometry::PointD projectedOrigin_;
  double rotation_ = 0;
  double sin_ = 0;
  double cos_ = 1;
  double xScale_ = 1;
  double yScale_ = 1;
};

}  // namespace orv::orvtools
