#include "pointing/window_commands.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace orv::pointing {
namespace {

using platform::MouseButton;
using testing::PointingFixture;

// A cartesian map 125 x 50 units at scale 1: the full frame is 125 x 50 inches.
constexpr MapExtent kMap{1.0F, 1.0F, 1.0F, {0, 0, 125, 50}};

TEST(EditorWindow, OriginalViewIsTheWholeFrameCentredOnDeviceZero) {
  const EditorView view = OriginalView(kMap);
  EXPECT_EQ(view.window, (Box{0, 0, 125, 50}));
  EXPECT_FLOAT_EQ(view.shift.x, 63500.0F);  // 62.5 inches
  EXPECT_FLOAT_EQ(view.shift.y, 25400.0F);
  EXPECT_EQ(view.zoom, (ZoomFactor{1, 1}));

  // The frame in plot inches follows the unit factor and the scale: 10 km at 1:24000.
  const MapExtent geodetic{39370.1F, 24000.0F, 24000.0F, {500, 4000, 510, 4005}};
  const Point size = FullFrameSize(geodetic);
  EXPECT_NEAR(size.x, 16.404208, 1e-4);
  EXPECT_NEAR(size.y, 8.202104, 1e-4);
}

TEST(EditorWindow, CornersGiveTheWindowAndItsZoomFactor) {
  struct Case {
    Point first;
    Point second;
    CornerVerdict verdict;
    ZoomFactor zoom;
  };
  for (const Case& c : {
           Case{{0, 0}, {50, 20}, CornerVerdict::kAccepted, {3, 3}},  // 2.5 rounds up
           Case{{10, 5}, {35, 15}, CornerVerdict::kAccepted, {5, 5}},
           Case{{0.5F, 0.5F}, {0.75F, 0.625F}, CornerVerdict::kAccepted, {500, 400}},
           Case{{0.5F, 0.5F}, {0.7499F, 0.625F}, CornerVerdict::kZoomTooMuch, {1, 1}},
           Case{{0.5F, 0.5F}, {0.75F, 0.5999F}, CornerVerdict::kZoomTooMuch, {1, 1}},
           Case{{35, 15}, {10, 5}, CornerVerdict::kInvalid, {1, 1}},  // upper right first
           Case{{10, 5}, {10, 15}, CornerVerdict::kInvalid, {1, 1}},  // one vertical line
           Case{{10, 5}, {35, 5}, CornerVerdict::kInvalid, {1, 1}},
       }) {
    EditorView view = OriginalView(kMap);
    EXPECT_EQ(ApplyCorners(kMap, c.first, c.second, view), c.verdict);
    EXPECT_EQ(view.zoom, c.zoom);
    const Box expected = c.verdict == CornerVerdict::kAccepted
                             ? Box{c.first.x, c.first.y, c.second.x, c.second.y}
                             : Box{0, 0, 125, 50};
    EXPECT_EQ(view.window, expected);
  }
}

TEST(EditorWindow, ZoomIsMeasuredInPlaneCoordinates) {
  // Scale 2 (a plot control value of 0.5): 10 to 20 inches are 120 to 140 units of a frame
  // 100 units wide from 100.
  const MapExtent map{1.0F, 2.0F, 2.0F, {100, 0, 200, 100}};
  const Zoom zoom = EditorZoom(map, {10, 10}, {20, 35});
  EXPECT_DOUBLE_EQ(zoom.x, 5.0);
  EXPECT_DOUBLE_EQ(zoom.y, 2.0);
}

TEST(EditorWindow, ZoomOutGrowsAQuarterEachSideWithinTheFrame) {
  struct Case {
    Box from;
    Box to;
    ZoomFactor zoom;
  };
  for (const Case& c : {
           Case{{20, 10, 60, 30}, {10, 5, 70, 35}, {2, 2}},      // 125/60, 50/30
           Case{{0, 10, 40, 20}, {0, 7.5F, 50, 22.5F}, {3, 3}},  // at the left edge
           Case{{100, 40, 125, 50}, {93.75F, 37.5F, 125, 50}, {4, 4}},
           Case{{10, 5, 120, 45}, {0, 0, 125, 50}, {1, 1}},  // clamped to the whole frame
       }) {
    EditorView view = OriginalView(kMap);
    view.window = c.from;
    EXPECT_TRUE(ZoomOut(kMap, view));
    EXPECT_EQ(view.window, c.to);
    EXPECT_EQ(view.zoom, c.zoom);
  }
}

TEST(EditorWindow, ZoomOutAtThePlotLimitsIsRefusedWithTwoBeeps) {
  PointingFixture f(PointingDevice::kMouse);
  platform::Console console = f.fake.console();
  EditorView view = OriginalView(kMap);
  view.window = {10, 5, 120, 45};
  EXPECT_EQ(ZoomOutCommand(console, kMap, view), WindowOutcome::kDone);
  EXPECT_TRUE(f.fake.speaker.tones.empty());
  EXPECT_EQ(ZoomOutCommand(console, kMap, view), WindowOutcome::kCancelled);
  EXPECT_EQ(f.fake.speaker.tones.size(), 2U);
  EXPECT_EQ(f.MessageRowText(), "WINDOW IS AT PLOT LIMITS.");
  EXPECT_EQ(f.fake.clock.pauses, std::vector<double>{1.0});
  EXPECT_EQ(view.window, (Box{0, 0, 125, 50}));
}

// The editor's view of the fixture's screen: a map of 2 x 1 inches.
constexpr MapExtent kSmallMap{1.0F, 1.0F, 1.0F, {0, 0, 2, 1}};

TEST(EditorWindow, TwoClicksMakeTheWindow) {
  PointingFixture f(PointingDevice::kMouse);
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kLeft, {250, 75});
  EditorView view = OriginalView(kSmallMap);
  EXPECT_EQ(WindowCommand(f.pointer, f.frame, kSmallMap, view), WindowOutcome::kDone);
  EXPECT_NEAR(view.window.xMin, 0.5, 1e-6);
  EXPECT_NEAR(view.window.yMin, 0.25, 1e-6);
  EXPECT_NEAR(view.window.xMax, 1.5, 1e-6);
  EXPECT_NEAR(view.window.yMax, 0.75, 1e-6);
  EXPECT_EQ(view.zoom, (ZoomFactor{2, 2}));
  EXPECT_FLOAT_EQ(view.shift.x, 1016.0F);  // the shift stays with the whole frame
}

TEST(EditorWindow, CancellingTheSecondCornerErasesTheLastCross) {
  // With the mouse the first corner's cross is the last one drawn, and goes.
  PointingFixture f(PointingDevice::kMouse);
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kRight, {250, 75});
  f.fake.keys.Type("E");
  EditorView view = OriginalView(kSmallMap);
  EXPECT_EQ(WindowCommand(f.pointer, f.frame, kSmallMap, view), WindowOutcome::kCancelled);
  EXPECT_EQ(view.window, (Box{0, 0, 2, 1}));
  EXPECT_EQ(f.fake.display.PixelAt(150, 125), 0);

  // With the cursor keys the last cross is the keyboard's own: the first corner's stays.
  PointingFixture g(PointingDevice::kCursorKeys);
  g.fake.keys.Type("\r\x1B");
  EXPECT_EQ(WindowCommand(g.pointer, g.frame, kSmallMap, view), WindowOutcome::kCancelled);
  EXPECT_EQ(g.PixelAtInches({0.1F, 0.1F}), 15);
  EXPECT_EQ(g.PixelAtInches({1.9F, 0.9F}), 0);
}

TEST(EditorWindow, RefusedCornersLeaveTheWindowAndStillRedraw) {
  // The second corner, which starts near the upper right, moved 200 pixels left of the first:
  // "INVALID WINDOW" for a second, no beep, and the message row blanked at the end.
  PointingFixture f(PointingDevice::kCursorKeys);
  EditorView view = OriginalView(kSmallMap);
  f.fake.keys.Type("\r");             // lower left (0.1, 0.1)
  f.fake.keys.Type("FKKKKKKKKKK\r");  // (1.9, 0.9) less 2 inches
  EXPECT_EQ(WindowCommand(f.pointer, f.frame, kSmallMap, view), WindowOutcome::kDone);
  EXPECT_EQ(view.window, (Box{0, 0, 2, 1}));
  EXPECT_EQ(f.fake.clock.pauses, std::vector<double>{1.0});
  EXPECT_TRUE(f.fake.speaker.tones.empty());
  EXPECT_EQ(f.MessageRowText(), "");
}

TEST(GrowByQuarter, TheWholeMapStaysWholeAndACornerStopsAtTheLimits) {
  const Box original{0, 0, 2, 1};
  EXPECT_EQ(GrowByQuarter(original, original), original);
  const Box corner{1.5F, 0.75F, 2, 1};
  EXPECT_EQ(GrowByQuarter(corner, original), (Box{1.375F, 0.6875F, 2, 1}));
}

}  // namespace
}  // namespace orv::pointing
