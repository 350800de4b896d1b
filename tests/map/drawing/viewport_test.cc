#include "map/drawing/viewport.h"

#include <gtest/gtest.h>

namespace orv::drawing {
namespace {

TEST(FitMapToScreen, AWideMapFillsTheWidthAndIsCentredInHeight) {
  const formats::ScreenGeometry vga = *formats::LookUpScreenType("VGAC");
  const ScreenFit fit = FitMapToScreen(10, 5, vga);
  EXPECT_EQ(fit.viewport, (platform::PixelRect{0, 70, 639, 389}));
  EXPECT_DOUBLE_EQ(fit.window.x1, -5080);
  EXPECT_DOUBLE_EQ(fit.window.y2, 2540);
  EXPECT_EQ(fit.centreOffset, (Point{5080, 2540}));
}

TEST(FitMapToScreen, ATallMapFillsTheHeightOnThePixelAspect) {
  // CGA pixels are 2.4 times as high as wide: 190 / 10 rows an inch, 45.6 columns an inch.
  const ScreenFit fit = FitMapToScreen(5, 10, formats::kCgaScreen);
  EXPECT_EQ(fit.viewport, (platform::PixelRect{205, 0, 433, 190}));
}

}  // namespace
}  // namespace orv::drawing
