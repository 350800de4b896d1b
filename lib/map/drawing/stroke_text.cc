/*
 * Draws text as pen strokes: the advance, lean and scale are worked out once per call, then a
 * running origin walks along the characters. Each glyph point is scaled, slanted, turned and
 * shifted onto that origin, in this order, before it reaches the device.
 */
#include "map/drawing/stroke_text.h"

#include <cmath>

#include "map/geometry/units.h"

namespace orv::drawing {
namespace {

using geometry::Shifted;
using geometry::ToDeviceUnit;

bool HasGlyphCode(unsigned char code, const TextRules& rules) {
  if (code == 126) {
    return rules.drawsTilde;
  }
  return (code >= 33 && code <= 125) || code >= 128;
}

}  // namespace

void DrawText(Device& device, DevicePoint origin, std::string_view text,
              const formats::StrokeFont& font, const TextLook& look, const TextRules& rules) {
  const float a = static_cast<float>(look.angle) * geometry::kRadiansPerDegreeSingle;
  const float cosA = std::cos(a);
  const float sinA = std::sin(a);
  const float widthAndHalf = 1.5F * static_cast<float>(look.width);
  const DevicePoint advance{ToDeviceUnit(widthAndHalf * cosA), ToDeviceUnit(widthAndHalf * sinA)};
  const float lean = std::tan(static_cast<float>(look.slant) * geometry::kRadiansPerDegreeSingle);
  const float scale = static_cast<float>(look.height) / formats::kFontCellUnits;

  DevicePoint o = origin;
  const auto stepOn = [&] {
    o = Shifted(o, advance);
    device.MoveTo(o, 0);
  };
  for (const char c : text) {
    // Where char is signed, codes from 128 up would be negative and fail the range tests without
    // this cast.
    const auto code = static_cast<unsigned char>(c);
    if (code == 13) {
      o = {origin.x, geometry::ToDeviceUnit(o.y - 2 * look.height)};
      device.MoveTo(o, 0);
      continue;
    }
    if (code == 32) {
      stepOn();
      continue;
    }
    if (!HasGlyphCode(code, rules)) {
      // Skipped in place whatever missingAdvances says; that rule covers only codes that pass this
      // test but have no glyph.
      continue;
    }
    const std::optional<std::span<const formats::GlyphPoint>> glyph = font.Glyph(code);
    if (!glyph) {
      if (rules.missingAdvances) {
        stepOn();
      }
      continue;
    }
    // Raised anew for each glyph, so its first point is a move and no line joins it to the glyph
    // before.
    bool penUp = true;
    for (const formats::GlyphPoint point : *glyph) {
      if (point.isPenUp()) {
        penUp = true;
        continue;
      }
      float gx = static_cast<float>(point.x) * scale;
      const float gy = static_cast<float>(point.y) * scale;
      // Slanting comes before turning, so points on the baseline (gy 0) stay put and the lean
      // follows the text's angle.
      if (look.slant != 0) {
        gx = gx + lean * gy;
      }
      const DevicePoint turned =
          geometry::ToDevicePoint(geometry::TurnedAnticlockwise(Point{gx, gy}, sinA, cosA));
      const DevicePoint at = Shifted(o, turned);
      if (penUp) {
        device.MoveTo(at, 0);
        penUp = false;
      } else {
        device.DrawTo(at, look.colour, 0);
      }
    }
    if (rules.movesAfterGlyph) {
      device.PenUpDown(false);
      stepOn();
    } else {
      o = Shifted(o, advance);
    }
  }
}

}  // namespace orv::drawing
