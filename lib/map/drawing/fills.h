#pragma once

// Area fills on a device: hatching and rows of symbols, over polygons in plot inches that may
// hold several rings.

#include <functional>
#include <span>

#include "map/drawing/polyline.h"
#include "map/drawing/symbols.h"

namespace orv::drawing {

/// Whether a fill ran to its end, or stopped at a scan line of more than 100 crossings (the
/// caller shows "MORE THAN 100 INTERSECTIONS-ABORTING HATCH").
enum class FillOutcome : std::uint8_t { kComplete, kTooManyCrossings };

/// Hatches `polygon` at `angle` degrees counter-clockwise from the x axis, `spacing` inches
/// apart, each span a two-point clipped polyline (`HatchPolygon`). A spacing that is not
/// positive draws nothing.
FillOutcome HatchPolygon(Device& device, std::span<const Point> polygon, float angle, float spacing,
                         const Box& window, const Ink& ink);

/// Rows of symbols over `polygon`, `rowSpacing` apart and `step` apart along each row
/// (`FillWithSymbols`). `turn` gives each symbol's angle in radians (a random turn or 0). A
/// step or spacing that is not positive draws nothing.
struct SymbolFill {
  float step = 0;
  float rowSpacing = 0;
  Point offset;
  const formats::Symbol* symbol = nullptr;  ///< nullptr: the symbol is missing; nothing drawn
  float size = 100;
  int colour = 0;
  std::function<float()> turn;
};

FillOutcome FillWithSymbols(Device& device, std::span<const Point> polygon, const Box& window,
                            const SymbolFill& fill, const formats::StrokeFont& font);

}  // namespace orv::drawing
