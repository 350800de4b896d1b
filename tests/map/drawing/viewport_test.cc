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

TEST(FitViewBox, KeepsTheWindowsShapeOnEveryScreen) {
  // The editor's area: 519 columns left of the panel, and the screen type's rows. The expected
  // boxes are worked by hand: filling the width is right when H x U / (W x aspect) <= V.
  struct Case {
    const char* what;
    float width, height;
    int rows;
    float aspect;
    platform::PixelRect box;
  };
  const Case cases[] = {
      // W/H 1.125 lies below 519/460: the height fills at 115 pixels an inch, 517.5 across.
      {"VGA, a little wider than high", 4.5F, 4, 460, 1.0F, {1, 0, 518, 460}},
      // 519/5 = 103.8 columns an inch, 75.6875 rows: 302.75 rows high.
      {"EGA, 5 by 4", 5, 4, 330, 1.3714286F, {0, 14, 519, 316}},
      // 519/8 = 64.875 columns an inch, 27.03 rows: 108.1 rows high.
      {"CGA, 8 by 4", 8, 4, 190, 2.4F, {0, 41, 519, 149}},
      // A tall narrow window: full height, 115 columns, centred in the 519.
      {"VGA, tall and narrow", 2, 8, 460, 1.0F, {202, 0, 317, 460}},
      // 51.9 an inch: 103.8 rows high.
      {"VGA, wide", 10, 2, 460, 1.0F, {0, 178, 519, 281}},
      {"no extent", 0, 0, 460, 1.0F, {259, 230, 259, 230}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitViewBox(c.width, c.height, 519, c.rows, c.aspect), c.box) << c.what;
}

}  // namespace
}  // namespace orv::drawing
