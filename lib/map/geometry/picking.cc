#include "map/geometry/picking.h"

#include <algorithm>
#include <cmath>

namespace orv::geometry {
namespace {

double Distance(PointD a, PointD b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

/// The distances that decide whether a position is beside a segment.
struct SegmentDistances {
  double length = 0;  ///< L, the segment's length
  double fromA = 0;   ///< d1
  double fromB = 0;   ///< d2
  double toLine = 0;  ///< d, from the segment's line
};

SegmentDistances Measure(PointD a, PointD b, PointD p) {
  SegmentDistances d;
  d.length = Distance(a, b);
  d.fromA = Distance(p, a);
  d.fromB = Distance(p, b);
  d.toLine =
      std::abs((b.y - a.y) * p.x - (b.x - a.x) * p.y + (b.x - a.x) * a.y - (b.y - a.y) * a.x) /
      d.length;
  return d;
}

bool Beside(const SegmentDistances& d, double distance) {
  return d.fromA <= d.length && d.fromB <= d.length && d.toLine <= distance;
}

bool SegmentsHit(std::span<const PointD> points, PointD at, double distance) {
  if (points.size() == 1)
    return Distance(points[0], at) <= distance;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const PointD a = points[i];
    const PointD b = points[i + 1];
    if (a == b) {
      if (points.size() == 2 && Distance(a, at) <= distance)
        return true;
      continue;
    }
    const SegmentDistances d = Measure(a, b, at);
    if (Beside(d, distance) || d.fromA <= distance || d.fromB <= distance)
      return true;
  }
  return false;
}

}  // namespace

bool EntryHit(std::span<const PointD> points, PickRule rule, PointD at, double distance) {
  if (points.empty())
    return false;
  switch (rule) {
    case PickRule::kFirstPoint:
      return Distance(points[0], at) <= distance;
    case PickRule::kAnyPoint:
      return std::ranges::any_of(points, [&](PointD p) { return Distance(p, at) <= distance; });
    case PickRule::kSegments:
      return SegmentsHit(points, at, distance);
  }
  return false;
}

std::optional<BreakPosition> FindBreakPosition(std::span<const PointD> points, PointD at,
                                               double distance) {
  std::optional<std::size_t> chosen;
  double best = 1e23;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i] == points[i + 1])
      continue;
    const SegmentDistances d = Measure(points[i], points[i + 1], at);
    if (d.fromA < best && d.fromA <= distance) {
      best = d.fromA;
      chosen = i;
    }
    if (Beside(d, distance)) {
      chosen = i;
      break;
    }
  }
  if (!chosen)
    return std::nullopt;
  const PointD a = points[*chosen];
  const PointD b = points[*chosen + 1];
  const double length = Distance(a, b);
  // The foot of the perpendicular, at e from A towards B. A position taken by its nearness to
  // A alone may lie beyond an end of the segment; the break point then stays at that end, so
  // that neither piece runs back over the other.
  const double e =
      std::clamp(((at.x - a.x) * (b.x - a.x) + (at.y - a.y) * (b.y - a.y)) / length, 0.0, length);
  return BreakPosition{*chosen, {a.x + (b.x - a.x) * e / length, a.y + (b.y - a.y) * e / length}};
}

std::size_t NearestPoint(std::span<const PointD> points, PointD at) {
  std::size_t nearest = 0;
  double best = 1e23;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = Distance(points[i], at);
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace orv::geometry
