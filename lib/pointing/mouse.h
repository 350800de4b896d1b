#pragma once

// The mouse as the pointing uses it: whether there is one, the cross-hair cursor shape, and
// the wait for a click inside the viewport.

#include <cstdint>

#include "platform/host.h"
#include "platform/input.h"

namespace orv::pointing {

/// How a program points, fixed at start-up: the mouse when a driver answers, else the cursor
/// keys.
enum class PointingDevice : char {
  kMouse = 'M',
  kCursorKeys = 'C',
};

/// Resets the mouse driver (`ResetMouse`) and tells which way the program points.
PointingDevice ResetMouse(platform::Mouse& mouse);

/// The cross-hair cursor of every pointing form: a ring of four ticks about an open centre,
/// hot spot (8, 8).
inline constexpr platform::MouseCursorShape kCrossHairCursor{
    .screenMask = {0xFBBF, 0xFD7F, 0xFEFF, 0xFEFF, 0xFEFF, 0x7FFD, 0xBFFB, 0xC6C7, 0xBFFB, 0x7FFD,
                   0xFEFF, 0xFEFF, 0xFEFF, 0xFD7F, 0xFBBF, 0xFFFF},
    .cursorMask = {0x0440, 0x0280, 0x0100, 0x0100, 0x0100, 0x8002, 0x4004, 0x3938, 0x4004, 0x8002,
                   0x0100, 0x0100, 0x0100, 0x0280, 0x0440, 0x0000},
    .hotX = 8,
    .hotY = 8};

/// The button that ended a wait and where the pointer was then (absolute pixels).
struct MouseClick {
  platform::MouseButton button = platform::MouseButton::kLeft;
  platform::PixelPoint at;
};

/// Forgets earlier presses of both buttons, holds the pointer inside `area`, shows the
/// cross-hair cursor and waits, using no CPU, until a button is pressed; then reads the
/// position and hides the cursor. The right button wins when both were pressed.
enum class RightButton : std::uint8_t {
  kEndsTheWait,
  kHasNoFunction,  ///< its presses are taken and forgotten
};
MouseClick WaitForClick(platform::Console& console, platform::PixelRect area,
                        RightButton right = RightButton::kEndsTheWait);

}  // namespace orv::pointing
