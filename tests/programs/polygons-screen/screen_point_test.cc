/*
 * Drives GetScreenPoint with scripted mouse clicks and keys from PointingFixture and checks the
 * point it returns in plot inches, along with which inputs end the pointing and which are passed
 * over.
 */
#include "polygons-screen/screen_point.h"

#include <gtest/gtest.h>

#include "pointing/fixture.h"

namespace orv::orvpolys {
namespace {

using geometry::Point;
using platform::ExtendedKey;
using platform::MouseButton;
using pointing::CrossStart;
using pointing::PointingDevice;
using pointing::testing::PointingFixture;

void ExpectInches(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << "y";
}

TEST(PolysPointing, LeftClickOnlyInPlotInches) {
  const pointing::ScreenFrame frame{
      .viewBox = {100, 50, 300, 150}, .world = {2, 1, 4, 2}, .scale = pointing::kPlotInchWorld};
  PointingFixture f(PointingDevice::kMouse, frame);
  // The frame puts 100 pixels to the inch and y grows upward from the bottom edge: x = 2 + (150 -
  // 100) / 100 = 2.5, y = 1 + (150 - 125) / 100 = 1.25.
  f.fake.mouse.Click(MouseButton::kRight, {120, 60}).Click(MouseButton::kLeft, {150, 125});
  ExpectInches(GetScreenPoint(f.pointer, f.frame, CrossStart::kLowerLeft), {2.5F, 1.25F});
  EXPECT_EQ(f.fake.mouse.remaining(), 0U);
}

TEST(PolysPointing, PassedPointStartsTenPixelsAStepAndOnlyEnterEnds) {
  PointingFixture f(PointingDevice::kCursorKeys);
  f.pointer.cross = pointing::CrossHair{14};
  // The literal is split because \x1B followed directly by 0 would be read as one longer hex
  // escape.
  f.fake.keys
      .Type(
          "E\x1B"
          "0")
      .Press(ExtendedKey::kRight)
      .Type("\r");
  const Point p = GetScreenPoint(f.pointer, f.frame, CrossStart::kAtPoint, {1.0F, 0.5F});
  ExpectInches(p, {1.1F, 0.5F});
  EXPECT_EQ(f.PixelAtInches({1.1F, 0.5F}), 14);
  EXPECT_EQ(f.fake.keys.remaining(), 0U);
}

}  // namespace
}  // namespace orv::orvpolys
