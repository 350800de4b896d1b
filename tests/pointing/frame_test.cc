#include "pointing/frame.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace orv::pointing {
namespace {

using testing::TwoByOneInchFrame;

TEST(ScreenFrame, PixelsWorldAndInchesByHand) {
  const ScreenFrame frame = TwoByOneInchFrame();
  struct Case {
    PixelPoint pixel;
    WorldPoint world;
    Point inches;
  };
  for (const Case& c : {
           Case{{200, 100}, {0, 0}, {1.0F, 0.5F}},         // the centre of the map
           Case{{100, 150}, {-1016, -508}, {0.0F, 0.0F}},  // lower left
           Case{{300, 50}, {1016, 508}, {2.0F, 1.0F}},     // upper right
           Case{{150, 125}, {-508, -254}, {0.5F, 0.25F}},
       }) {
    const WorldPoint world = PixelToWorld(frame, c.pixel);
    EXPECT_NEAR(world.x, c.world.x, 1e-9);
    EXPECT_NEAR(world.y, c.world.y, 1e-9);
    EXPECT_EQ(WorldToPixel(frame, c.world), c.pixel);
    const Point inches = WorldToInches(frame.scale, world);
    EXPECT_FLOAT_EQ(inches.x, c.inches.x);
    EXPECT_FLOAT_EQ(inches.y, c.inches.y);
  }
}

TEST(ScreenFrame, MapsAsTheDisplayDraws) {
  const ScreenFrame frame{
      .viewBox = {37, 12, 411, 301}, .world = {-3001, -977, 2963, 1402}, .scale = {}};
  platform::Display display;
  display.SetMode(platform::ScreenMode::kEga);
  ApplyScreenFrame(frame, display);
  for (PixelPoint p : {PixelPoint{37, 12}, PixelPoint{411, 301}, PixelPoint{200, 150},
                       PixelPoint{38, 300}, PixelPoint{0, 0}, PixelPoint{639, 349}}) {
    const WorldPoint ours = PixelToWorld(frame, p);
    const WorldPoint its = display.ToWorld(p);
    EXPECT_DOUBLE_EQ(ours.x, its.x);
    EXPECT_DOUBLE_EQ(ours.y, its.y);
    EXPECT_EQ(WorldToPixel(frame, ours), display.ToPixel(ours));
    EXPECT_EQ(WorldToPixel(frame, ours), p);
  }
}

TEST(ScreenFrame, DeviceCoordinatesAndPlaneCoordinatesBack) {
  EXPECT_FLOAT_EQ(FromDeviceCoordinate(0, 1016.0F, 0), 1.0F);
  EXPECT_FLOAT_EQ(FromDeviceCoordinate(-508, 1016.0F, 0), 0.5F);
  EXPECT_FLOAT_EQ(FromDeviceCoordinate(558, 0.0F, 50), 0.5F);  // the margin comes off
  // Cartesian, the plot control file's scale 0.5 kept as its reciprocal 2: 3 inches are 6 units
  // from the frame's minimum.
  EXPECT_DOUBLE_EQ(FromPlotInches(1.0F, 3.0F, 100.0, 2.0F), 106.0);
  // Geodetic: 39370.1 inches to the kilometre at 1:24000; 1.640421 inches are 1 km.
  EXPECT_NEAR(FromPlotInches(39370.1F, 1.6404208F, 500.0, 24000.0F), 501.0, 1e-6);
}

TEST(ScreenFrame, EditorViewportKeepsTheWindowsShapeLeftOfThePanel) {
  // VGA: usable 519 x 460 pixels. A tall window of 1 x 4 inches takes the full height, 115
  // pixels across, centred in the usable columns.
  const formats::ScreenGeometry vga{platform::ScreenMode::kVga, 639, 460, 1.0F, 30};
  const ScreenFrame tall = EditorScreenFrame({0, 0, 1, 4}, {508, 2032}, vga);
  EXPECT_EQ(tall.viewBox, (PixelRect{202, 0, 317, 460}));
  EXPECT_DOUBLE_EQ(tall.world.x1, -508);
  EXPECT_DOUBLE_EQ(tall.world.y1, -2032);
  EXPECT_DOUBLE_EQ(tall.world.x2, 508);
  EXPECT_DOUBLE_EQ(tall.world.y2, 2032);

  // CGA (aspect 2.4, usable 519 x 190): a wide window of 8 x 1 inches is fitted to the width,
  // 64.875 pixels to the inch across and 27.03 down.
  const ScreenFrame wide = EditorScreenFrame({0, 0, 8, 1}, {4064, 508}, formats::kCgaScreen);
  EXPECT_EQ(wide.viewBox, (PixelRect{0, 81, 519, 108}));

  // A window a little wider than high (4.5 x 4, below 519 / 460) is held by its height: 115
  // pixels to the inch both ways, 517 across, not stretched to 519 by 460.
  const ScreenFrame squarish = EditorScreenFrame({0, 0, 4.5F, 4}, {2286, 2032}, vga);
  EXPECT_EQ(squarish.viewBox, (PixelRect{1, 0, 518, 460}));

  // A zoomed window keeps the device coordinates of the map: the shift stays.
  const ScreenFrame zoomed = EditorScreenFrame({0.5F, 0.25F, 1, 0.5F}, {508, 2032}, vga);
  EXPECT_DOUBLE_EQ(zoomed.world.x1, 0);
  EXPECT_DOUBLE_EQ(zoomed.world.y1, -1778);
}

TEST(ScreenFrame, PlotInchWorldIsTheWindowItself) {
  const ScreenFrame frame = FitScreenFrame({2, 1, 3, 3}, kPlotInchWorld, formats::kCgaScreen);
  // 1 x 2 inches on CGA: the height decides, 95 pixels to the inch down and 228 across.
  EXPECT_EQ(frame.viewBox, (PixelRect{145, 0, 373, 190}));
  const Point inches = WorldToInches(frame.scale, PixelToWorld(frame, {145, 190}));
  EXPECT_FLOAT_EQ(inches.x, 2.0F);
  EXPECT_FLOAT_EQ(inches.y, 1.0F);
}

}  // namespace
}  // namespace orv::pointing
