#pragma once

// Lines of a map: a polyline in plot inches clipped to the drawing window and drawn on a device.

#include <cstdint>
#include <span>

#include "map/drawing/device.h"

namespace orv::drawing {

/// What a polyline is drawn with, besides the device.
struct Ink {
  Point offset;  ///< plot offsets in inches, added to every point after clipping
  int colour = 0;
  std::uint16_t style = 0;
};

/// Draws `line` (plot inches) clipped to `window` (`DrawClippedPolyline`): a move to where each
/// visible run starts, a draw to each further point, and a pen-up at the end, also when nothing
/// was visible. A polyline that stays inside costs one move.
void DrawClippedPolyline(Device& device, std::span<const Point> line, const Box& window,
                         const Ink& ink);

}  // namespace orv::drawing
