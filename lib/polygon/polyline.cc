#include "polygon/polyline.h"

namespace orv::polygon {

void DrawPolyline(platform::Display& display,
                  std::span<const std::optional<geometry::PointD>> points, int colour) {
  std::optional<geometry::PointD> ringStart;
  bool joined = false;  // whether the next point is joined to the graphics cursor
  for (const std::optional<geometry::PointD>& point : points) {
    if (!point) {
      joined = false;
      continue;
    }
    const platform::WorldPoint at{point->x, point->y};
    if (!ringStart) {
      display.SetPoint(at, colour);
      ringStart = point;
      joined = true;
      continue;
    }
    if (joined)
      display.LineTo(at, colour);
    else
      display.SetPoint(at, colour);
    joined = true;
    if (*point == *ringStart)
      ringStart.reset();
  }
}

}  // namespace orv::polygon
