/*
 * Keeps the pointer and button state that window events change and program queries read, and works
 * out how the cursor alters a pixel. The pointer is stored as reported and fitted to the limits
 * and the screen at each query, so a change of limits acts at once without a new movement. Button
 * counts grow with events until a query takes them.
 */
#include "platform/window/mouse_driver.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace orv::platform::window {

namespace {

// The default cursor, drawn: "#" lights a pixel, "X" blackens it (its rim), "." leaves it.
constexpr std::array<std::string_view, 16> kArrow = {
    "X...............",  //
    "XX..............",  //
    "X#X.............",  //
    "X##X............",  //
    "X###X...........",  //
    "X####X..........",  //
    "X#####X.........",  //
    "X######X........",  //
    "X#######X.......",  //
    "X########X......",  //
    "X#####XXXXX.....",  //
    "X##X##X.........",  //
    "X#X.X##X........",  //
    "XX..X##X........",  //
    "X....X##X.......",  //
    ".....XXXX.......",  //
};

}  // namespace

// Bit 15 of a mask row is the leftmost pixel. A rim pixel sets neither mask and turns to index 0,
// a lit one sets the cursor mask alone, and an untouched one the screen mask alone.
MouseCursorShape DefaultCursorShape() {
  MouseCursorShape shape;
  for (std::size_t row = 0; row < kArrow.size(); ++row) {
    for (std::size_t column = 0; column < 16; ++column) {
      const auto bit = static_cast<std::uint16_t>(0x8000u >> column);
      const char c = kArrow[row][column];
      if (c == '.')
        shape.screenMask[row] |= bit;
      if (c == '#')
        shape.cursorMask[row] |= bit;
    }
  }
  return shape;
}

// With 16 colours and both mask bits set, a pixel of index 5 becomes 5 ^ 15 = 10; with the cursor
// bit alone it becomes 15 whatever lay there.
std::optional<int> CursorPixel(const MouseCursorShape& shape, int dx, int dy, int under,
                               int colours) {
  if (dx < 0 || dx > 15 || dy < 0 || dy > 15)
    return std::nullopt;
  const auto row = static_cast<std::size_t>(dy);
  const auto bit = static_cast<unsigned>(0x8000u >> dx);
  const bool keep = (shape.screenMask[row] & bit) != 0;
  const bool flip = (shape.cursorMask[row] & bit) != 0;
  if (keep && !flip)
    return std::nullopt;
  // A pixel holds colours - 1 at most: 1 in the two-colour modes, 15 in the others.
  const int all = std::max(colours, 2) - 1;
  return (keep ? under : 0) ^ (flip ? all : 0);
}

// The pointer position is kept. A button held during a reset counts as up, so its later release is
// no change and is not counted.
void MouseDriverState::Reset() {
  limits_.reset();
  buttons_ = {};
  cursorShown_ = false;
  shape_ = DefaultCursorShape();
}

void MouseDriverState::PointerAt(PixelPoint p) {
  pointer_ = p;
}

// Counts changes of state, so a repeated report of the same state adds nothing.
void MouseDriverState::ButtonChanged(MouseButton button, bool down) {
  Button& b = ButtonOf(button);
  if (down == b.down)
    return;
  b.down = down;
  ++(down ? b.presses : b.releases);
}

// Width and height must be at least 1, or the clamp ranges would be the wrong way round. On a 640
// pixel wide screen, limits of 600 to 700 become 600 to 639.
PixelPoint MouseDriverState::Position(int width, int height) const {
  PixelRect area{.left = 0, .top = 0, .right = width - 1, .bottom = height - 1};
  if (limits_) {
    // Limits that reach past the screen are cut to it, so the pointer never leaves it.
    area = {.left = std::clamp(limits_->left, 0, width - 1),
            .top = std::clamp(limits_->top, 0, height - 1),
            .right = std::clamp(limits_->right, 0, width - 1),
            .bottom = std::clamp(limits_->bottom, 0, height - 1)};
  }
  return {.x = std::clamp(pointer_.x, area.left, area.right),
          .y = std::clamp(pointer_.y, area.top, area.bottom)};
}

void MouseDriverState::LimitArea(PixelRect area) {
  // As the driver does, a range given the wrong way round is taken the right way round.
  limits_ = PixelRect{.left = std::min(area.left, area.right),
                      .top = std::min(area.top, area.bottom),
                      .right = std::max(area.left, area.right),
                      .bottom = std::max(area.top, area.bottom)};
}

// Reading empties the press count, so a second call without a new press gives 0. The release count
// stays, and `down` is the state now, not at the press.
ButtonCount MouseDriverState::TakePresses(MouseButton button) {
  Button& b = ButtonOf(button);
  return {.count = std::exchange(b.presses, 0), .down = b.down};
}

ButtonCount MouseDriverState::TakeReleases(MouseButton button) {
  Button& b = ButtonOf(button);
  return {.count = std::exchange(b.releases, 0), .down = b.down};
}

}  // namespace orv::platform::window
