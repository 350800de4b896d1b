#include "platform/window/picture_layout.h"

#include <gtest/gtest.h>

namespace orv::platform::window {
namespace {

TEST(FitPicture, KeepsFourToThreeCentredInAnyWindow) {
  struct Case {
    int width, height;
    WindowRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1000, 600, {100, 0, 800, 600}},  // bars left and right
      {640, 1000, {0, 260, 640, 480}},  // bars above and below
      {801, 600, {0, 0, 800, 600}},     // an odd pixel left over goes to the right
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(PictureLayout, ClickAfterResizeLandsOnTheModePixelDrawnThere) {
  // A VGA screen in a window resized to 1000 x 600: the picture is 800 x 600 from x = 100,
  // 1.25 window pixels a mode pixel. Window (350, 120) is mode ((350 - 100) / 1.25,
  // 120 / 1.25) = (200, 96).
  const PictureLayout layout(FitPicture(1000, 600), GridOf(GeometryOf(ScreenMode::kVga)));
  EXPECT_EQ(layout.ToMode(350, 120), (PixelPoint{200, 96}));
  // In the bars the pointer stays on the picture's nearest edge.
  EXPECT_EQ(layout.ToMode(20, 700), (PixelPoint{0, 479}));
  EXPECT_EQ(layout.ToMode(990, -5), (PixelPoint{639, 0}));
}

TEST(PictureLayout, EveryWindowPixelMapsToThePixelThatCoversIt) {
  const ScreenMode modes[] = {ScreenMode::kVga, ScreenMode::kCga, ScreenMode::kHercules};
  const std::pair<int, int> windows[] = {{640, 480}, {1000, 600}, {333, 250}, {1920, 1080}};
  for (ScreenMode mode : modes) {
    for (auto [w, h] : windows) {
      const PictureLayout layout(FitPicture(w, h), GridOf(GeometryOf(mode)));
      const WindowRect& picture = layout.picture();
      EXPECT_EQ(layout.XEdge(0), picture.x);
      EXPECT_EQ(layout.XEdge(layout.grid().width), picture.x + picture.w);
      for (int y = picture.y; y < picture.y + picture.h; y += 7) {
        for (int x = picture.x; x < picture.x + picture.w; ++x) {
          const PixelPoint p = layout.ToMode(x, y);
          const WindowRect r = layout.PixelRect(p.x, p.y);
          ASSERT_TRUE(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h)
              << "window " << w << "x" << h << " pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST(PictureLayout, TextModeHasAGridOfEightByEightCells) {
  const ModeGrid grid = GridOf(GeometryOf(ScreenMode::kText, 25));
  EXPECT_EQ(grid.width, 640);
  EXPECT_EQ(grid.height, 200);
  const PictureLayout layout(FitPicture(640, 480), grid);
  // Row 25 ends at the bottom of the picture; column 80 at its right edge.
  EXPECT_EQ(layout.CellRect(25, 80), (WindowRect{632, 460, 8, 20}));
}

TEST(PictureLayout, HerculesLastRowIsCutToTheScreen) {
  // 25 rows of 14 pixels are 350 pixels, two more than the screen's 348.
  const PictureLayout layout(FitPicture(720, 540), GridOf(GeometryOf(ScreenMode::kHercules)));
  const WindowRect last = layout.CellRect(25, 1);
  EXPECT_EQ(last.y + last.h, 540);
}

}  // namespace
}  // namespace orv::platform::window
