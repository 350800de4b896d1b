#include "posting/pointer_position.h"

#include <gtest/gtest.h>

#include "pointing/fixture.h"

namespace orv::orvspot {
namespace {

using platform::ExtendedKey;
using platform::MouseButton;
using pointing::PointingDevice;
using pointing::testing::PointingFixture;

TEST(SpotPointing, RightButtonLeavesAndLeftGivesWorldCoordinates) {
  PointingFixture f(PointingDevice::kMouse);
  f.fake.mouse.Click(MouseButton::kRight, {150, 125});
  EXPECT_FALSE(GetPointerPosition(f.pointer, f.frame, {0, 0}));
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125});
  const auto p = GetPointerPosition(f.pointer, f.frame, {0, 0});
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, -508, 1e-9);
  EXPECT_NEAR(p->y, -254, 1e-9);
}

TEST(SpotPointing, KeysMoveFromTheStartAndOtherKeysReturnToTheLastMove) {
  PointingFixture f(PointingDevice::kCursorKeys);
  const platform::WorldPoint start{3.3, -4.4};  // between pixels: Enter at once returns it as it is
  f.fake.keys.Type("\r");
  const auto same = GetPointerPosition(f.pointer, f.frame, start);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->x, start.x);
  EXPECT_EQ(same->y, start.y);
  EXPECT_EQ(f.MessageRowText(),
            "\u2191\u2193\u2192\u2190 F= FASTMODE,S=SLOWMODE,SPACE=LAST POINT,ESC=EXIT,"
            "RETURN=FIX POINT");

  // "S" then one arrow: exactly one pixel (10.16 units). The letters of the numeric pad's codes
  // do not move here; like any other key they send the cross to the last movement's pixel.
  f.fake.keys.Type("S").Press(ExtendedKey::kRight).Type("\x1B");
  EXPECT_FALSE(GetPointerPosition(f.pointer, f.frame, {0, 0}));
  f.fake.keys.Type("M ").Type("\r");
  const auto back = GetPointerPosition(f.pointer, f.frame, {-1016, -508});
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, 10.16, 1e-9);
  EXPECT_NEAR(back->y, 0, 1e-9);
}

}  // namespace
}  // namespace orv::orvspot
