#pragma once

// What both builders share in finding the line a position designates: the entries they look
// at, and the distances of the position from one segment of a line, measured in the plane in
// which the line is shown (plot inches on the screen, map units on the tablet).

#include "map/database/map_data_base.h"
#include "map/geometry/point.h"

namespace orv::polygon {

/// Whether an entry can be picked at all: live, of two points or more, and neither a symbol,
/// an oriented symbol, a symbol set nor a text.
bool IsPickable(const database::IndexEntry& entry);

/// A position measured against one segment A-B of nonzero length.
struct SegmentDistances {
  double length = 0;    ///< |AB|
  double toLine = 0;    ///< from the infinite line through A and B
  double toFirst = 0;   ///< from A
  double toSecond = 0;  ///< from B

  /// Whether the position lies beside the segment rather than beyond one of its ends: neither
  /// end is farther from it than the segment is long.
  bool beside() const { return toFirst <= length && toSecond <= length; }
};

/// The distances of `at` from the segment `a`-`b`, which must differ. The distance from the
/// line is |a x + b y + c| / sqrt(a^2 + b^2) of the line a x + b y + c = 0 through them.
SegmentDistances MeasureSegment(geometry::PointD at, geometry::PointD a, geometry::PointD b);

}  // namespace orv::polygon
