/*
 * Converts positions between screen pixels, world coordinates and plot inches, and builds the
 * frames those conversions read. A pixel becomes inches in two steps: PixelToWorld uses the
 * frame's viewport and window, then WorldToInches uses its scale; InchesToWorld and WorldToPixel
 * lead back. Nothing is kept between calls, so the frame passed in must describe the picture being
 * pointed at.
 */
#include "pointing/frame.h"

#include <algorithm>
#include <cmath>

#include "map/drawing/device.h"
#include "map/drawing/viewport.h"

namespace orv::pointing {
namespace {

// Pixels per world unit along one axis; a window of no extent maps everything onto its edge,
// as the display does.
double Scale(int pixels, double from, double to) {
  return to > from ? static_cast<double>(pixels) / (to - from) : 0.0;
}

int RoundToPixel(double v) {
  // NaN has no defined conversion to int and the clamp would not remove it, so it is caught first.
  if (std::isnan(v))
    return 0;
  // The clamp keeps the cast within int for positions far outside the window. Halves go up on both
  // sides of zero: 2.5 gives 3 and -2.5 gives -2.
  constexpr double kFar = 1.0e6;
  return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar) + 0.5));
}

}  // namespace

WorldPoint PixelToWorld(const ScreenFrame& frame, PixelPoint pixel) {
  const PixelRect& v = frame.viewBox;
  const WorldRect& w = frame.world;
  const double sx = Scale(v.right - v.left, w.x1, w.x2);
  const double sy = Scale(v.bottom - v.top, w.y1, w.y2);
  // Pixel rows grow downwards and world y upwards, so y is measured from the bottom edge. With 100
  // pixels across a window from 0 to 50, sx is 2 and a pixel 30 right of the edge lies at 15. A
  // zero scale gives the lower corner instead of a division by zero.
  return {sx > 0 ? w.x1 + (pixel.x - v.left) / sx : w.x1,
          sy > 0 ? w.y1 + (v.bottom - pixel.y) / sy : w.y1};
}

PixelPoint WorldToPixel(const ScreenFrame& frame, WorldPoint world) {
  const PixelRect& v = frame.viewBox;
  const WorldRect& w = frame.world;
  const double x = v.left + (world.x - w.x1) * Scale(v.right - v.left, w.x1, w.x2);
  const double y = v.bottom - (world.y - w.y1) * Scale(v.bottom - v.top, w.y1, w.y2);
  return {RoundToPixel(x), RoundToPixel(y)};
}

float FromDeviceCoordinate(double units, float shift, std::int16_t margin) {
  return (static_cast<float>(units) - static_cast<float>(margin) + shift) /
         drawing::kPlotterUnitsPerInch;
}

double FromPlotInches(float factor, float inches, double vmin, float scale) {
  return static_cast<double>(inches * scale / factor) + vmin;
}

Point WorldToInches(const WorldScale& scale, WorldPoint world) {
  const auto convert = [&](double units, float shift) {
    return (static_cast<float>(units) - static_cast<float>(scale.margin) + shift) /
           scale.unitsPerInch;
  };
  return {convert(world.x, scale.shift.x), convert(world.y, scale.shift.y)};
}

WorldPoint InchesToWorld(const WorldScale& scale, Point inches) {
  const auto convert = [&](float v, float shift) {
    return static_cast<double>(v * scale.unitsPerInch - shift) + scale.margin;
  };
  return {convert(inches.x, scale.shift.x), convert(inches.y, scale.shift.y)};
}

ScreenFrame EditorScreenFrame(const Box& window, Point shift,
                              const formats::ScreenGeometry& screen) {
  ScreenFrame frame;
  // The fit takes the window's size in inches, while the world corners below are in device units.
  frame.viewBox = FitViewBox(window.xMax - window.xMin, window.yMax - window.yMin,
                             screen.maxX - kPanelPixels, screen.maxY, screen.pixelAspect);
  frame.scale = WorldScale{drawing::kPlotterUnitsPerInch, shift, 0};
  const auto device = [](float v, float s) {
    return static_cast<double>(drawing::ToDeviceCoordinate(v, s, 0));
  };
  frame.world = {device(window.xMin, shift.x), device(window.yMin, shift.y),
                 device(window.xMax, shift.x), device(window.yMax, shift.y)};
  return frame;
}

ScreenFrame FitScreenFrame(const WorldRect& window, const WorldScale& scale,
                           const formats::ScreenGeometry& screen) {
  ScreenFrame frame;
  frame.viewBox = FitViewBox(static_cast<float>(window.x2 - window.x1),
                             static_cast<float>(window.y2 - window.y1), screen.maxX - kPanelPixels,
                             screen.maxY, screen.pixelAspect);
  // The scale is not applied to the window, which must already be in the units that the scale
  // describes.
  frame.world = window;
  frame.scale = scale;
  return frame;
}

void ApplyScreenFrame(const ScreenFrame& frame, platform::Display& display) {
  display.SetViewport(frame.viewBox);
  display.SetWindow(frame.world);
}

}  // namespace orv::pointing
