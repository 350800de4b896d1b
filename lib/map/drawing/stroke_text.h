#pragma once

// Lettering in stroke fonts: every text of a map is drawn as pen strokes, so that it looks the
// same on the screen, the plotter and in a plot file.

#include <string_view>

#include "map/drawing/device.h"
#include "map/formats/stroke_font.h"

namespace orv::drawing {

/// Where the programs' text routines differ: which codes have glyphs, what a character without
/// a glyph does, and whether the pen is lifted and moved to each next character's origin.
struct TextRules {
  /// Whether "~" (126) is drawn; otherwise it is skipped like a control code.
  bool drawsTilde = true;
  /// Whether a character the font lacks advances like a blank (else it is skipped in place).
  bool missingAdvances = true;
  /// Whether each glyph ends with a pen-up and a move to the next character's origin.
  bool movesAfterGlyph = false;
};

/// The map programs (`DrawText`).
inline constexpr TextRules kMapTextRules{};
/// The posting program and the rose diagrams.
inline constexpr TextRules kPostingTextRules{
    .drawsTilde = false, .missingAdvances = true, .movesAfterGlyph = true};

struct TextLook {
  int angle = 0;   ///< degrees, counter-clockwise
  int slant = 0;   ///< degrees; the glyphs lean right for a positive slant
  int width = 0;   ///< device units; a character advances by 1.5 widths
  int height = 0;  ///< device units; a glyph's 32-unit cell is scaled to it, width playing no part
  int colour = 0;
};

/// Strokes `text` from `origin`, the lower left of its first character cell. A carriage return
/// starts the next line two heights straight down the device y axis at the starting x,
/// whatever the angle; a blank advances; codes below 32 (but 13) and 127 do nothing.
void DrawText(Device& device, DevicePoint origin, std::string_view text,
              const formats::StrokeFont& font, const TextLook& look,
              const TextRules& rules = kMapTextRules);

}  // namespace orv::drawing
