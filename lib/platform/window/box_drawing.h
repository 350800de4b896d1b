#pragma once

// The line and block characters of code page 437 (179 to 223), drawn as rectangles rather
// than taken from a font, so that the boxes of the dialogues join without a seam at every
// cell size: a line that leaves a cell on one side meets the line of its neighbour at the same
// pixels, and double lines meet at their corners and junctions.

#include <cstdint>
#include <vector>

#include "platform/window/picture_layout.h"

namespace orv::platform::window {

/// Whether `character` is drawn by `BoxCharacterRects` instead of the font.
constexpr bool IsBoxCharacter(std::uint8_t character) {
  return character >= 179 && character <= 223;
}

/// The rectangles, relative to the cell's top left corner, that make up `character` in a cell
/// of `width` x `height` window pixels, in the cell's foreground colour. Empty for a
/// character that is not a box character.
std::vector<WindowRect> BoxCharacterRects(std::uint8_t character, int width, int height);

}  // namespace orv::platform::window
