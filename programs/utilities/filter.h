#pragma once

// Filtering (menu choice 9): repeated points are dropped and lines and polygon rings thinned
// by the Douglas-Peucker rule. No screen.

#include <cstddef>
#include <span>
#include <vector>

#include "map/database/records.h"
#include "map/geometry/point.h"

namespace orv::orvtools {

/// The squared distance of `p` from the line through `a` and `f` (from `a` when they are one
/// point).
double SquaredOffsetDistance(geometry::PointD p, geometry::PointD a, geometry::PointD f);

/// Thins a line so that no dropped point lies `tolerance` or farther from the result (a point
/// at exactly the tolerance is kept). Returns the indices of the points kept, ascending; both
/// ends are always kept, and of an open line also the inner point farthest from its first.
/// Lines of two points or fewer are kept whole. `tolerance` is above 0.
std::vector<std::size_t> SimplifyPolyline(std::span<const geometry::PointD> line, double tolerance);

/// The indices of the points of an entry that the filter keeps, in order, computed on `plane`
/// (the entry's points in the plane of the tolerance): for a line (codes 1-99) repeated
/// points dropped and the line thinned; for an area (400-499, 800-899) repeated points dropped
/// and each ring thinned by itself (a single point left after the last ring is dropped); every
/// point of other codes.
std::vector<std::size_t> FilteredPoints(float code, std::span<const database::Point> stored,
                                        std::span<const geometry::PointD> plane, double tolerance);

}  // namespace orv::orvtools
