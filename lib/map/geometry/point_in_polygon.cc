#include "map/geometry/point_in_polygon.h"

#include <algorithm>
#include <cmath>

namespace orv::geometry {

BoxD BoundingBox(std::span<const PointD> points) {
  constexpr double kFar = 1e23;
  BoxD box{.xMin = kFar, .yMin = kFar, .xMax = -kFar, .yMax = -kFar};
  for (const PointD& p : points) {
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
  }
  return box;
}

PolygonSide PointInPolygon(std::span<const PointD> ring, const BoxD& box, PointD p) {
  if (ring.empty() || p.x < box.xMin || p.x > box.xMax || p.y < box.yMin || p.y > box.yMax)
    return PolygonSide::kOutside;
  // An edge seen at 180 degrees has a cosine of -1; rounding keeps it a little above.
  constexpr double kStraight = 0.9999999998;
  double c = 1;
  double s = 0;
  double lastNonZeroS = 0;
  int halfTurns = 0;
  PointD u{ring.back().x - p.x, ring.back().y - p.y};
  double ru = std::hypot(u.x, u.y);
  if (ru == 0)
    return PolygonSide::kOnVertex;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const PointD v{ring[k].x - p.x, ring[k].y - p.y};
    const double rv = std::hypot(v.x, v.y);
    if (rv == 0)
      return PolygonSide::kOnVertex;
    const double sinD = (u.x * v.y - v.x * u.y) / (ru * rv);
    const double cosD = (u.x * v.x + u.y * v.y) / (ru * rv);
    if (cosD + kStraight <= 0)
      return PolygonSide::kOnEdge;
    // The turn of the last edge would bring the direction back to its start: the half-turns
    // counted up to it decide.
    if (k + 1 == ring.size())
      break;
    const double newS = cosD * s + c * sinD;
    c = cosD * c - s * sinD;
    if (newS * sinD < 0 && s * newS <= 0 && newS * lastNonZeroS <= 0)
      ++halfTurns;
    s = newS;
    if (newS != 0)
      lastNonZeroS = newS;
    u = v;
    ru = rv;
  }
  return halfTurns % 2 == 1 ? PolygonSide::kInside : PolygonSide::kOutside;
}

}  // namespace orv::geometry
