/*
 * Tests a pointed position against the points and segments of an entry, and finds where a line is
 * to be broken or which point is nearest. The templates hold the hit and break rules once, and the
 * public overloads only choose double or float. Both rules measure segments through Measure, which
 * divides by the segment length, so their loops pass over segments of two equal points before
 * calling it.
 */
#include "map/geometry/picking.h"

#include <algorithm>
#include <cmath>

#include "map/geometry/clip.h"

namespace orv::geometry {
namespace {

template <typename T>
T Distance(BasicPoint<T> a, BasicPoint<T> b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

template <typename T>
SegmentDistances<T> Measure(BasicPoint<T> at, BasicPoint<T> a, BasicPoint<T> b) {
  SegmentDistances<T> d;
  d.length = Distance(a, b);
  d.toFirst = Distance(at, a);
  d.toSecond = Distance(at, b);
  // Twice the area of the triangle A, B, P over its base gives the height. With A (0, 0), B (4, 0)
  // and P (1, 2) that is 8 / 4 = 2. Equal A and B would give 0 / 0, a NaN.
  d.toLine =
      std::abs((b.y - a.y) * at.x - (b.x - a.x) * at.y + (b.x - a.x) * a.y - (b.y - a.y) * a.x) /
      d.length;
  return d;
}

template <typename T>
bool Beside(const SegmentDistances<T>& d, T distance) {
  // toLine alone would accept positions far along the infinite line: with A (0, 0), B (10, 0) and
  // P (30, 0) it is 0, but toFirst is 30 against a length of 10.
  return d.beside() && d.toLine <= distance;
}

template <typename T>
bool SegmentsHit(std::span<const BasicPoint<T>> points, BasicPoint<T> at, T distance) {
  if (points.size() == 1)
    return Distance(points[0], at) <= distance;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const BasicPoint<T> a = points[i];
    const BasicPoint<T> b = points[i + 1];
    if (a == b) {
      if (points.size() == 2 && Distance(a, at) <= distance)
        return true;
      continue;
    }
    const SegmentDistances<T> d = Measure(at, a, b);
    if (Beside(d, distance) || d.toFirst <= distance || d.toSecond <= distance)
      return true;
  }
  return false;
}

template <typename T>
bool Hit(std::span<const BasicPoint<T>> points, PickRule rule, BasicPoint<T> at, T distance) {
  if (points.empty())
    return false;
  switch (rule) {
    case PickRule::kFirstPoint:
      return Distance(points[0], at) <= distance;
    case PickRule::kAnyPoint:
      return std::ranges::any_of(points,
                                 [&](BasicPoint<T> p) { return Distance(p, at) <= distance; });
    case PickRule::kSegments:
      return SegmentsHit(points, at, distance);
  }
  return false;
}

template <typename T>
std::optional<BasicBreakPosition<BasicPoint<T>>> BreakOf(std::span<const BasicPoint<T>> points,
                                                         BasicPoint<T> at, T distance) {
  std::optional<std::size_t> chosen;
  T best = static_cast<T>(1e23);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i] == points[i + 1])
      continue;
    const SegmentDistances<T> d = Measure(at, points[i], points[i + 1]);
    // Only first ends compete here, so a position just past the last point can satisfy EntryHit
    // and still find no break. The strict comparison keeps the earlier segment on equal distances.
    if (d.toFirst < best && d.toFirst <= distance) {
      best = d.toFirst;
      chosen = i;
    }
    // Lying beside a segment outranks a first point chosen earlier, however near, and ends the
    // search.
    if (Beside(d, distance)) {
      chosen = i;
      break;
    }
  }
  if (!chosen)
    return std::nullopt;
  const BasicPoint<T> a = points[*chosen];
  const BasicPoint<T> b = points[*chosen + 1];
  // The loop may have gone on past the chosen segment, so its distances are taken again.
  const SegmentDistances<T> d = Measure(at, a, b);
  // e = sqrt(d1^2 - d^2) from A towards B: the foot of the perpendicular for a position beside
  // the segment (0 where rounding makes the difference negative). A position taken by its
  // nearness to A alone may lie beyond B on a segment shorter than the reach; the break point
  // then stays at B, so that neither piece runs back over the other. One just behind A comes
  // as far from A into the segment, so that the first piece is not two equal points.
  const T e =
      std::min(std::sqrt(std::max(d.toFirst * d.toFirst - d.toLine * d.toLine, T{0})), d.length);
  // For A (0, 0), B (10, 0) and a position (3, 4), d1 is 5 and d is 4, so e is 3 and the break
  // falls at (3, 0).
  return BasicBreakPosition<BasicPoint<T>>{
      *chosen, {a.x + (b.x - a.x) * e / d.length, a.y + (b.y - a.y) * e / d.length}};
}

}  // namespace

SegmentDistances<double> MeasureSegment(PointD at, PointD a, PointD b) {
  return Measure(at, a, b);
}

SegmentDistances<float> MeasureSegment(Point at, Point a, Point b) {
  return Measure(at, a, b);
}

bool EntryHit(std::span<const PointD> points, PickRule rule, PointD at, double distance) {
  return Hit(points, rule, at, distance);
}

bool EntryHit(std::span<const Point> points, PickRule rule, Point at, float distance) {
  return Hit(points, rule, at, distance);
}

std::optional<BreakPosition> FindBreakPosition(std::span<const PointD> points, PointD at,
                                               double distance) {
  return BreakOf(points, at, distance);
}

std::optional<ScreenBreakPosition> FindBreakPosition(std::span<const Point> points, Point at,
                                                     float distance) {
  return BreakOf(points, at, distance);
}

std::size_t NearestPoint(std::span<const PointD> points, PointD at) {
  std::size_t nearest = 0;
  double best = 1e23;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = Distance(points[i], at);
    // With <=, a line that closes on its first point yields the last index rather than 0.
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

std::optional<std::size_t> NearestPointInside(std::span<const Point> points, Point at,
                                              const Box& window) {
  std::optional<std::size_t> nearest;
  float best = 1e23F;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Tested before the distance, so that a nearer point outside cannot displace one inside.
    if (WindowOutcode(points[i], window) != 0)
      continue;
    const float d = Distance(points[i], at);
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace orv::geometry
