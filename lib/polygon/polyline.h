#pragma once

// Drawing a line or an assembled feature on the graphics screen (`DrawPolyline`), in the world
// coordinates of the display's window: plot inches in the screen builder, map units in the
// digitizer builder. The display's viewport clips it.

#include <optional>
#include <span>

#include "map/geometry/point.h"
#include "platform/display.h"

namespace orv::polygon {

/// Draws the points in order in `colour`. The first point is set as a single pixel and is the
/// start of a ring; each further point is joined to the one before, and a point equal to the
/// ring's start ends the ring, so that the next point is set alone and starts the next ring:
/// the rings of a feature are drawn without a stroke between them. A point that could not be
/// projected (std::nullopt) is left out and breaks the line: the next point is set alone.
void DrawPolyline(platform::Display& display,
                  std::span<const std::optional<geometry::PointD>> points, int colour);

}  // namespace orv::polygon
