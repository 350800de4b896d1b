#pragma once

// The state a mouse driver keeps between calls: the pointer in mode pixels, the limits, press
// and release counts, whether the cursor shows and its shape; and how the cursor is drawn
// over the picture. The window feeds it pointer and button events; the program queries it
// through the Mouse interface.

#include <array>
#include <optional>

#include "platform/display.h"
#include "platform/input.h"

namespace orv::platform::window {

/// The arrow a reset driver shows until a program defines its own cursor, hot spot at its tip.
MouseCursorShape DefaultCursorShape();

/// The palette index that cursor pixel (dx, dy) of `shape` (0..15 each) makes of a screen pixel
/// of index `under` in a mode of `colours` colours: the screen mask is ANDed with the pixel,
/// the cursor mask XORed onto it, each bit standing for the whole pixel. std::nullopt where the
/// pixel stays as it is.
std::optional<int> CursorPixel(const MouseCursorShape& shape, int dx, int dy, int under,
                               int colours);

class MouseDriverState {
 public:
  /// Cursor hidden, counts cleared, buttons up, limits the whole screen, default shape.
  void Reset();

  /// The pointer has moved to mode pixel `p`.
  void PointerAt(PixelPoint p);
  void ButtonChanged(MouseButton button, bool down);

  /// The pointer within the limits and the screen of `width` x `height` pixels.
  PixelPoint Position(int width, int height) const;
  void LimitArea(PixelRect area);
  ButtonCount TakePresses(MouseButton button);
  ButtonCount TakeReleases(MouseButton button);

  void ShowCursor(bool visible) { cursorShown_ = visible; }
  bool cursorShown() const { return cursorShown_; }
  void DefineCursor(const MouseCursorShape& shape) { shape_ = shape; }
  const MouseCursorShape& shape() const { return shape_; }

 private:
  struct Button {
    int presses = 0;
    int releases = 0;
    bool down = false;
  };
  Button& ButtonOf(MouseButton button) { return buttons_[static_cast<std::size_t>(button)]; }

  PixelPoint pointer_;
  std::optional<PixelRect> limits_;
  std::array<Button, 2> buttons_{};
  bool cursorShown_ = false;
  MouseCursorShape shape_ = DefaultCursorShape();
};

}  // namespace orv::platform::window
