#include "platform/window/mouse_driver.h"

#include <gtest/gtest.h>

namespace orv::platform::window {
namespace {

// The cross-hair cursor of the pointing routines: hot spot (8, 8).
MouseCursorShape CrossHair() {
  MouseCursorShape shape;
  shape.screenMask = {0xFBBF, 0xFD7F, 0xFEFF, 0xFEFF, 0xFEFF, 0x7FFD, 0xBFFB, 0xC6C7,
                      0xBFFB, 0x7FFD, 0xFEFF, 0xFEFF, 0xFEFF, 0xFD7F, 0xFBBF, 0xFFFF};
  shape.cursorMask = {0x0440, 0x0280, 0x0100, 0x0100, 0x0100, 0x8002, 0x4004, 0x3938,
                      0x4004, 0x8002, 0x0100, 0x0100, 0x0100, 0x0280, 0x0440, 0x0000};
  shape.hotX = 8;
  shape.hotY = 8;
  return shape;
}

TEST(CursorPixel, AndsTheScreenMaskAndXorsTheCursorMask) {
  MouseCursorShape invert;
  invert.screenMask.fill(0xFFFF);
  invert.cursorMask.fill(0xFFFF);
  struct Case {
    const MouseCursorShape shape;
    int dx, dy, under, colours;
    std::optional<int> expected;
  };
  const Case cases[] = {
      // Row 8, C6C7 / 3938: pixel 2 is cleared and lit, pixel 0 left alone.
      {CrossHair(), 2, 7, 4, 16, 15},
      {CrossHair(), 2, 7, 4, 2, 1},
      {CrossHair(), 0, 7, 4, 16, std::nullopt},
      {CrossHair(), 15, 15, 9, 16, std::nullopt},
      // Row 1, FBBF / 0440: pixel 5 lit.
      {CrossHair(), 5, 0, 0, 16, 15},
      // A mask pair of ones inverts whatever lies beneath.
      {invert, 3, 3, 9, 16, 6},
      {invert, 3, 3, 1, 2, 0},
      // Outside the 16 x 16 shape nothing changes.
      {CrossHair(), 16, 0, 0, 16, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorPixel(c.shape, c.dx, c.dy, c.under, c.colours), c.expected)
        << c.dx << "," << c.dy << " over " << c.under;
  }
}

TEST(MouseDriverState, CountsPressesAndReleasesSinceTheLastQuery) {
  MouseDriverState mouse;
  mouse.ButtonChanged(MouseButton::kLeft, true);
  mouse.ButtonChanged(MouseButton::kLeft, false);
  mouse.ButtonChanged(MouseButton::kLeft, true);
  mouse.ButtonChanged(MouseButton::kRight, true);

  EXPECT_EQ(mouse.TakePresses(MouseButton::kLeft).count, 2);
  EXPECT_TRUE(mouse.TakePresses(MouseButton::kLeft).down);
  EXPECT_EQ(mouse.TakePresses(MouseButton::kLeft).count, 0);  // counted once
  EXPECT_EQ(mouse.TakeReleases(MouseButton::kLeft).count, 1);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::kRight).count, 0);
  EXPECT_EQ(mouse.TakePresses(MouseButton::kRight).count, 1);

  mouse.ButtonChanged(MouseButton::kRight, false);
  mouse.Reset();
  EXPECT_EQ(mouse.TakeReleases(MouseButton::kRight).count, 0);
  EXPECT_FALSE(mouse.TakePresses(MouseButton::kLeft).down);
}

TEST(MouseDriverState, PositionStaysWithinTheLimitsAndTheScreen) {
  MouseDriverState mouse;
  mouse.PointerAt({600, 20});
  EXPECT_EQ(mouse.Position(640, 480), (PixelPoint{600, 20}));

  // The viewport of a pointing routine, given right to left as a caller may.
  mouse.LimitArea({.left = 500, .top = 50, .right = 100, .bottom = 400});
  EXPECT_EQ(mouse.Position(640, 480), (PixelPoint{500, 50}));
  mouse.PointerAt({300, 200});
  EXPECT_EQ(mouse.Position(640, 480), (PixelPoint{300, 200}));

  // Limits beyond the screen are cut to it.
  mouse.LimitArea({.left = -50, .top = -50, .right = 9999, .bottom = 9999});
  mouse.PointerAt({700, 500});
  EXPECT_EQ(mouse.Position(640, 350), (PixelPoint{639, 349}));

  mouse.Reset();
  mouse.PointerAt({639, 479});
  EXPECT_EQ(mouse.Position(640, 480), (PixelPoint{639, 479}));
  EXPECT_FALSE(mouse.cursorShown());
}

}  // namespace
}  // namespace orv::platform::window
