#pragma once

// A screen with a viewport of 200 x 100 pixels at (100, 50) onto a map of 2 x 1 inches, drawn in
// device units centred on the map: every pixel is 10.16 device units, 0.01 inch, on both axes.

#include "platform/display.h"
#include "pointing/frame.h"
#include "pointing/pointer.h"
#include "support/console_fakes.h"

namespace orv::pointing::testing {

inline ScreenFrame TwoByOneInchFrame() {
  return {.viewBox = {100, 50, 300, 150},
          .world = {-1016, -508, 1016, 508},
          .scale = {1016.0F, {1016.0F, 508.0F}, 0}};
}

struct PointingFixture {
  explicit PointingFixture(PointingDevice device, ScreenFrame screenFrame = TwoByOneInchFrame())
      : frame(screenFrame), pointer{fake.console(), device, CrossHair{15}, {}} {
    fake.display.SetMode(platform::ScreenMode::kEga);
    ApplyScreenFrame(frame, fake.display);
  }

  int PixelAtInches(Point inches) const {
    const PixelPoint p = WorldToPixel(frame, InchesToWorld(frame.scale, inches));
    return fake.display.PixelAt(p.x, p.y);
  }
  std::string MessageRowText() const { return fake.display.RowText(fake.display.rows()); }

  orv::testing::FakeConsole fake;
  ScreenFrame frame;
  Pointer pointer;
};

}  // namespace orv::pointing::testing
