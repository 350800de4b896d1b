/*
 * Detects the mouse and waits for a click by polling the presses of both buttons, then reports the
 * button and the pointer position.
 */
#include "pointing/mouse.h"

#include <chrono>

namespace orv::pointing {
namespace {

using platform::MouseButton;

// Long enough to cost nothing, short enough that a click feels immediate.
constexpr std::chrono::milliseconds kPollInterval{20};

}  // namespace

PointingDevice ResetMouse(platform::Mouse& mouse) {
  return mouse.Reset() ? PointingDevice::kMouse : PointingDevice::kCursorKeys;
}

MouseClick WaitForClick(platform::Console& console, platform::PixelRect area,
                        RightButton rightButton) {
  platform::Mouse& mouse = console.mouse;
  mouse.Presses(MouseButton::kLeft);
  mouse.Presses(MouseButton::kRight);
  mouse.LimitArea(area);
  mouse.DefineCursor(kCrossHairCursor);
  mouse.ShowCursor(true);
  MouseButton button = MouseButton::kLeft;
  for (;;) {
    const bool left = mouse.Presses(MouseButton::kLeft).count != 0;
    // The right button's presses are read before the option is tested, so they are taken even when
    // that button has no function.
    const bool right =
        mouse.Presses(MouseButton::kRight).count != 0 && rightButton == RightButton::kEndsTheWait;
    if (left || right) {
      button = right ? MouseButton::kRight : MouseButton::kLeft;
      break;
    }
    console.keyboard.WaitForInput(kPollInterval);
  }
  // The position is read after polling has noticed the press, so it is where the pointer is by
  // then.
  const platform::PixelPoint at = mouse.Position();
  mouse.ShowCursor(false);
  return {button, at};
}

}  // namespace orv::pointing
