#include "polygon/polyline.h"

#include "map/geometry/rings.h"

namespace orv::polygon {

void DrawPolyline(platform::Display& display,
                  std::span<const std::optional<geometry::PointD>> points, int colour) {
  std::size_t start = 0;
  while (start < points.size()) {
    if (!points[start]) {  // a ring starts at its first point that could be projected
      ++start;
      continue;
    }
    // A missing point never equals the ring's start, so it cannot end the ring.
    const std::span<const std::optional<geometry::PointD>> ring =
        geometry::RingAt(points, start).points;
    start += ring.size();
    display.SetPoint({ring.front()->x, ring.front()->y}, colour);
    bool joined = true;  // whether the next point is joined to the graphics cursor
    for (const std::optional<geometry::PointD>& point : ring.subspan(1)) {
      if (!point) {
        joined = false;
        continue;
      }
      const platform::WorldPoint at{point->x, point->y};
      if (joined)
        display.LineTo(at, colour);
      else
        display.SetPoint(at, colour);
      joined = true;
    }
  }
}

}  // namespace orv::polygon
