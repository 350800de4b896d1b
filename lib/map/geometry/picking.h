#pragma once

// Picking an entry, a point or a break position by a pointed position: the search of the
// digitizing edit mode and of the screen editor.
//
// Positions and distances are in whatever plane the caller compares in (the tablet frame in
// digitizer units, or plot inches on the screen); the rules only need both in the same one.
// Segments of two equal points have no direction and are passed over, except where they are
// all a two-point entry has.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "map/geometry/point.h"

namespace orv::geometry {

/// How a pointed position hits an entry, by the entry's code class.
enum class PickRule : std::uint8_t {
  kFirstPoint,  ///< symbols and oriented symbols: their first point alone, never a label point
  kAnyPoint,    ///< symbol sets and texts: any of their points
  kSegments,    ///< every other code (lines and areas): any segment, or the point of a one-point
                ///< entry
};

/// A position measured against one segment A-B of nonzero length, in the plane of the three.
template <typename T>
struct SegmentDistances {
  T length = 0;    ///< L = |AB|
  T toLine = 0;    ///< d, from the infinite line through A and B
  T toFirst = 0;   ///< d1 = |PA|
  T toSecond = 0;  ///< d2 = |PB|

  /// Whether the position lies beside the segment rather than beyond one of its ends: neither
  /// end is farther from it than the segment is long.
  bool beside() const { return toFirst <= length && toSecond <= length; }
};

/// The distances of `at` from the segment `a`-`b`, which must differ. The distance from the
/// line is |(By - Ay) Px - (Bx - Ax) Py + (Bx - Ax) Ay - (By - Ay) Ax| / L, which is
/// |a x + b y + c| / sqrt(a^2 + b^2) of the line a x + b y + c = 0 through A and B.
SegmentDistances<double> MeasureSegment(PointD at, PointD a, PointD b);
SegmentDistances<float> MeasureSegment(Point at, Point a, Point b);

// Every routine comes in double precision (the tablet frame) and in single precision (plot
// inches on the screen, as the editor keeps them); both follow one set of rules.

/// Whether `at` hits the entry of `points` within `distance`. A segment from A to B of length
/// L hits when `at` lies within `distance` of its line while no farther than L from either end
/// (it is beside the segment), or within `distance` of either end. An entry of no points is
/// never hit.
bool EntryHit(std::span<const PointD> points, PickRule rule, PointD at, double distance);
bool EntryHit(std::span<const Point> points, PickRule rule, Point at, float distance);

/// Where a line is broken: on the segment from point `segment` to point `segment` + 1
/// (0-based), at the distance sqrt(d1^2 - d^2) from its first point, d1 the distance of the
/// pointed position from that point and d from the segment's line: the foot of the
/// perpendicular, for a position beside the segment.
template <typename P>
struct BasicBreakPosition {
  std::size_t segment = 0;
  P point;
};
using BreakPosition = BasicBreakPosition<PointD>;
using ScreenBreakPosition = BasicBreakPosition<Point>;

/// The first segment beside which `at` lies within `distance`; failing that, the segment whose
/// first point is nearest to `at`, within `distance`. The break point is kept on the segment:
/// at most its length from the first point.
/// std::nullopt when no segment is within reach.
std::optional<BreakPosition> FindBreakPosition(std::span<const PointD> points, PointD at,
                                               double distance);
std::optional<ScreenBreakPosition> FindBreakPosition(std::span<const Point> points, Point at,
                                                     float distance);

/// The index of the point nearest to `at`; of equal distances the later point. `points` is not
/// empty.
std::size_t NearestPoint(std::span<const PointD> points, PointD at);

/// The same among the points inside `window` (WindowOutcode 0); std::nullopt when none is.
std::optional<std::size_t> NearestPointInside(std::span<const Point> points, Point at,
                                              const Box& window);

}  // namespace orv::geometry
