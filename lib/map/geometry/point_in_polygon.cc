#include "map/geometry/point_in_polygon.h"

#include <algorithm>
#include <cmath>

namespace orv::geometry {

RingPosition PointInRing(std::span<const PointD> ring, PointD p) {
  if (ring.size() < 2)
    return RingPosition::kOutside;
  BoxD box{1E23, 1E23, -1E23, -1E23};
  for (const PointD v : ring) {
    box.xMin = std::min(box.xMin, v.x);
    box.yMin = std::min(box.yMin, v.y);
    box.xMax = std::max(box.xMax, v.x);
    box.yMax = std::max(box.yMax, v.y);
  }
  if (p.x < box.xMin || p.x > box.xMax || p.y < box.yMin || p.y > box.yMax)
    return RingPosition::kOutside;

  double pdx = ring.back().x - p.x;
  double pdy = ring.back().y - p.y;
  if (pdx == 0 && pdy == 0)
    return RingPosition::kOnVertex;
  double pr = std::hypot(pdx, pdy);

  // (c, s): cosine and sine of the summed turning angle.
  double c = 0;
  double s = 1;
  double lastNonZeroC = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double dx = ring[i].x - p.x;
    const double dy = ring[i].y - p.y;
    if (dx == 0 && dy == 0)
      return RingPosition::kOnVertex;
    const double r = std::hypot(dx, dy);
    const double sine = (pdx * dy - dx * pdy) / (pr * r);
    const double cosine = (pdx * dx + pdy * dy) / (pr * r);
    if (!(cosine + 0.9999999998 > 0))
      return RingPosition::kOnEdge;
    if (i + 1 == ring.size())
      return crossings % 2 == 1 ? RingPosition::kInside : RingPosition::kOutside;
    const double turnedC = c * cosine + s * sine;
    const double turnedS = s * cosine - c * sine;
    if (turnedC * c <= 0 && turnedC * lastNonZeroC <= 0 && turnedC * sine < 0)
      ++crossings;
    c = turnedC;
    s = turnedS;
    pdx = dx;
    pdy = dy;
    pr = r;
    if (c != 0)
      lastNonZeroC = c;
  }
  return RingPosition::kOutside;
}

}  // namespace orv::geometry
