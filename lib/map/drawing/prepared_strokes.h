#pragma once

// A symbol's strokes made ready for drawing: sized, turned and rounded to device offsets once,
// then drawn at any number of positions by adding the offsets. Both the map symbols and the
// posting program's symbols are drawn this way; they differ in how a polygon is filled.

#include <functional>
#include <span>
#include <vector>

#include "map/drawing/device.h"
#include "map/formats/symbol_set.h"

namespace orv::drawing {

/// One stroke in device units: a PU or PD offset, a CI diameter (dx) or a PM mode (dx).
struct PreparedStroke {
  formats::StrokeOp op = formats::StrokeOp::kPenUp;
  DevicePoint d;
  friend bool operator==(const PreparedStroke&, const PreparedStroke&) = default;
};

/// The strokes multiplied by `size` (all but PM) and turned clockwise by `angle` radians (all
/// but CI and PM, which keep their rounded dx and 0): (round(dx c + dy s), round(dy c - dx s)),
/// halves to even.
std::vector<PreparedStroke> PrepareStrokes(std::span<const formats::Stroke> strokes, float size,
                                           float angle);

/// Fills a closed polygon of device positions in `colour`.
using PolygonFill = std::function<void(Device&, std::span<const Point>, int colour)>;

/// Draws prepared strokes from `at`: a move there, then PU moves and PD draws by the offsets,
/// CI circles of half the diameter about the pen, and between PM 0 and PM 2 a polygon of the
/// pen positions (a CI adding 37 points of its circle), closed on its first vertex, filled by
/// `fill` and outlined through its rounded vertices. Other PM values do nothing.
void DrawPreparedStrokes(Device& device, DevicePoint at, std::span<const PreparedStroke> strokes,
                         int colour, const PolygonFill& fill);

}  // namespace orv::drawing
