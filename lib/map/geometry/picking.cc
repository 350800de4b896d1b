#include "map/geometry/picking.h"

#include <cmath>

#include "map/geometry/clip.h"

namespace orv::geometry {
namespace {

/// The measures of `at` against the segment a-b: its length, the distances from `at` to both
/// ends and the distance square to the segment's line.
struct SegmentMeasures {
  float length = 0;
  float toStart = 0;
  float toEnd = 0;
  float square = 0;

  bool FootOnSegment() const { return toStart <= length && toEnd <= length; }
};

SegmentMeasures Measure(Point a, Point b, Point at) {
  SegmentMeasures m;
  m.length = Distance(a, b);
  m.toStart = Distance(at, a);
  m.toEnd = Distance(at, b);
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  m.square = std::abs(dy * at.x - dx * at.y + dx * a.y - dy * a.x) / m.length;
  return m;
}

}  // namespace

float Distance(Point a, Point b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool WithinReach(Point at, Point point, float reach) {
  return Distance(at, point) <= reach;
}

std::optional<std::size_t> FirstPointWithin(std::span<const Point> points, Point at, float reach) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (WithinReach(at, points[i], reach))
      return i;
  }
  return std::nullopt;
}

bool PolylineWithin(std::span<const Point> line, Point at, float reach) {
  if (line.size() == 1)
    return WithinReach(at, line[0], reach);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i];
    const Point b = line[i + 1];
    if (a == b) {
      if (line.size() == 2 && WithinReach(at, a, reach))
        return true;
      continue;
    }
    const SegmentMeasures m = Measure(a, b, at);
    if ((m.FootOnSegment() && m.square <= reach) || m.toStart <= reach || m.toEnd <= reach)
      return true;
  }
  return false;
}

std::optional<BreakPosition> FindBreakPosition(std::span<const Point> line, Point at, float reach) {
  float best = 1e23F;
  std::optional<std::size_t> chosen;
  SegmentMeasures measures;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == line[i + 1])
      continue;
    const SegmentMeasures m = Measure(line[i], line[i + 1], at);
    if (m.toStart < best && m.toStart <= reach) {
      best = m.toStart;
      chosen = i;
      measures = m;
    }
    if (m.FootOnSegment() && m.square <= reach) {
      chosen = i;
      measures = m;
      break;
    }
  }
  if (!chosen)
    return std::nullopt;
  const Point a = line[*chosen];
  const Point b = line[*chosen + 1];
  // Rounding can make the square distance a hair longer than the distance to the start.
  const float along2 = measures.toStart * measures.toStart - measures.square * measures.square;
  const float along = along2 > 0 ? std::sqrt(along2) : 0.0F;
  const float length = measures.length;
  return BreakPosition{*chosen,
                       {a.x + (b.x - a.x) * along / length, a.y + (b.y - a.y) * along / length}};
}

std::optional<std::size_t> NearestPointInside(std::span<const Point> points, Point at,
                                              const Box& window) {
  float best = 1e23F;
  std::optional<std::size_t> nearest;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (WindowOutcode(points[i], window) != 0)
      continue;
    const float d = Distance(at, points[i]);
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace orv::geometry
