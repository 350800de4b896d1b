#include "map/drawing/symbols.h"

#include <cmath>
#include <vector>

#include "map/drawing/prepared_strokes.h"
#include "map/geometry/scan_fill.h"
#include "text/numbers.h"

namespace orv::drawing {
namespace {

std::int16_t Round(float v) {
  return geometry::ToDeviceUnit(static_cast<double>(v));
}

DevicePoint Plus(DevicePoint a, DevicePoint b) {
  return {geometry::ToDeviceUnit(a.x + b.x), geometry::ToDeviceUnit(a.y + b.y)};
}

}  // namespace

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
    const float ox = symbol.labelX * 100;
    const float oy = symbol.labelY * 100;
    const DevicePoint turned{Round(ox * c + oy * s), Round(oy * c - ox * s)};
    const std::int16_t w = Round(symbol.labelSize * 711.2F);
    const std::int16_t h = Round(symbol.labelSize * 1016.0F);
    const DevicePoint centring{Round(-1.5F * static_cast<float>(w)),
                               Round(-0.5F * static_cast<float>(h))};
    DrawText(device, Plus(Plus(at, turned), centring), SymbolLabel(look.labelValue), font,
             {.angle = 0, .slant = 0, .width = w, .height = h, .colour = look.colour});
  }
}

}  // namespace orv::drawing
