#pragma once

// Picking: which entry, which point and which place on a line a pointed position names. All
// positions are plot inches and `reach` is the edit distance, in single precision as the
// screen positions are; a position exactly at the reach is within it. A negative reach picks
// nothing.

#include <cstddef>
#include <optional>
#include <span>

#include "map/geometry/point.h"

namespace orv::geometry {

/// The distance between two positions.
float Distance(Point a, Point b);

/// Whether `at` lies within `reach` of `point`.
bool WithinReach(Point at, Point point, float reach);

/// The first of `points`, in order, within `reach` of `at`.
std::optional<std::size_t> FirstPointWithin(std::span<const Point> points, Point at, float reach);

/// Whether a polyline passes within `reach` of `at`: near one of its segments, measured
/// square to it where the foot falls on the segment (both ends no farther from `at` than the
/// segment is long), or near either end of a segment. A segment whose ends are equal counts
/// only in a line of two points, as the point it is. A single point is tested as a point.
bool PolylineWithin(std::span<const Point> line, Point at, float reach);

/// Where a pointed position breaks a line: the segment from point `segment` to `segment` + 1
/// (from 0) and the foot of the position on that segment.
struct BreakPosition {
  std::size_t segment = 0;
  Point at;
};

/// The first segment, in order, on which `at` falls square within `reach`; failing that, the
/// segment whose start lies nearest to `at` within `reach`. Segments of equal ends are passed
/// over. std::nullopt when no segment is within reach.
std::optional<BreakPosition> FindBreakPosition(std::span<const Point> line, Point at, float reach);

/// Among the points inside `window`, the one nearest to `at`; of equal distances the later
/// one. std::nullopt when no point lies inside the window.
std::optional<std::size_t> NearestPointInside(std::span<const Point> points, Point at,
                                              const Box& window);

}  // namespace orv::geometry
