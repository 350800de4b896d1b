#pragma once

// Map symbols: the strokes of a symbol of the symbol set, turned and sized, with their filled
// polygons and the two-character label some symbols carry.

#include <string>

#include "map/drawing/device.h"
#include "map/drawing/stroke_text.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"

namespace orv::drawing {

struct SymbolLook {
  float size = 100;  ///< multiplies the symbol units of PU, PD and CI strokes
  float angle = 0;   ///< radians, clockwise
  int colour = 0;
  /// The value a labelled symbol shows the first two characters of.
  float labelValue = 0;
};

/// The label of a value: the first two characters of its text form after the sign position
/// (12.5 gives "12", 7.25 gives "7.", -3 gives "3").
std::string SymbolLabel(float value);

/// Draws `symbol` at device position `at` (`DrawSymbol`). A polygon between "PM 0" and "PM 2" is
/// filled with scan lines and outlined; a symbol with label offsets or size is labelled in
/// `font` (a font without glyphs labels nothing).
void DrawSymbol(Device& device, DevicePoint at, const formats::Symbol& symbol,
                const SymbolLook& look, const formats::StrokeFont& font);

/// Fills a symbol's polygon, in device units, with scan lines 8 units apart (`FillSymbolPolygon`).
void FillSymbolPolygon(Device& device, std::span<const Point> vertices, int colour);

}  // namespace orv::drawing
