/*
 * Sends a clipped polyline to a device as moves and draws, adding the ink's offset only after
 * clipping, so the window is compared with the unshifted points.
 */
#include "map/drawing/polyline.h"

#include "map/geometry/clip.h"

namespace orv::drawing {

void DrawClippedPolyline(Device& device, std::span<const Point> line, const Box& window,
                         const Ink& ink) {
  for (const geometry::PenStep& step : geometry::ClipPolyline(line, window)) {
    const DevicePoint to = device.ToDevice({step.to.x + ink.offset.x, step.to.y + ink.offset.y});
    if (step.action == geometry::PenAction::kMove) {
      device.MoveTo(to, 0);
    } else {
      device.DrawTo(to, ink.colour, ink.style);
    }
  }
  device.PenUpDown(false);
}

}  // namespace orv::drawing
