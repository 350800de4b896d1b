/*
 * Draws a symbol's strokes through the shared stroke code, handing it the polygon fill as a
 * callback, and then letters the label over them. The label's place turns with the symbol, but its
 * text stays level.
 */
#include "map/drawing/symbols.h"

#include <cmath>
#include <vector>

#include "map/drawing/prepared_strokes.h"
#include "map/geometry/scan_fill.h"
#include "text/numbers.h"

namespace orv::drawing {

using geometry::Shifted;
using geometry::ToDeviceUnit;

std::string SymbolLabel(float value) {
  return text::NumberText(value).substr(1, 2);
}

void FillSymbolPolygon(Device& device, std::span<const Point> vertices, int colour) {
  for (const geometry::DeviceSegment& span : geometry::SymbolPolygonSpans(vertices).items) {
    device.MoveTo(span.from, 0);
    device.DrawTo(span.to, colour, 0);
  }
}

void DrawSymbol(Device& device, DevicePoint at, const formats::Symbol& symbol,
                const SymbolLook& look, const formats::StrokeFont& font) {
  DrawPreparedStrokes(device, at, PrepareStrokes(symbol.strokes, look.size, look.angle),
                      look.colour, FillSymbolPolygon);

  const float c = std::cos(look.angle);
  const float s = std::sin(look.angle);
  if (symbol.hasLabel()) {
    // The offsets take a fixed factor of 100, not the look's size, so a larger symbol keeps its
    // label at the same distance.
    const float ox = symbol.labelX * 100;
    const float oy = symbol.labelY * 100;
    const DevicePoint turned =
        geometry::ToDevicePoint(geometry::TurnedClockwise(Point{ox, oy}, s, c));
    const std::int16_t w = ToDeviceUnit(symbol.labelSize * 711.2F);
    const std::int16_t h = ToDeviceUnit(symbol.labelSize * kPlotterUnitsPerInch);
    // Two characters advance 1.5 widths each, 3 in all, so half is 1.5: a width of 70 moves the
    // start 105 left.
    const DevicePoint centring{ToDeviceUnit(-1.5F * static_cast<float>(w)),
                               ToDeviceUnit(-0.5F * static_cast<float>(h))};
    DrawText(device, Shifted(Shifted(at, turned), centring), SymbolLabel(look.labelValue), font,
             {.angle = 0, .slant = 0, .width = w, .height = h, .colour = look.colour});
  }
}

}  // namespace orv::drawing
