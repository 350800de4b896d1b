#pragma once

// Typing a line of text at the cursor, with echo and editing.

#include <cstddef>
#include <string>

#include "platform/display.h"
#include "platform/input.h"

namespace orv::platform {

struct LineInputOptions {
  /// After Enter the cursor stays on the row instead of going to the next line.
  bool stayOnLine = false;
  /// Characters the line may hold (the rest of the screen row at most, unless it scrolls).
  std::size_t maxLength = 255;
  /// A line longer than the rest of the row scrolls within it, so that `maxLength` characters
  /// are taken whatever room the row leaves.
  bool scrollsWithinRow = false;
};

/// Reads one line from the keyboard at the cursor and returns it (code page 437, without the
/// Enter). Printable keys are inserted at the edit position; Backspace and Delete remove, Left,
/// Right, Home and End move, Escape clears the line. Throws InputEnded when input ends.
std::string ReadLine(Display& display, Keyboard& keyboard, LineInputOptions options = {});

}  // namespace orv::platform
