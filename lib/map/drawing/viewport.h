#pragma once

// Fitting a map onto the graphics screen.

#include "map/drawing/device.h"
#include "map/formats/screen_type.h"
#include "platform/display.h"

namespace orv::drawing {

/// Where a map of width x height inches is shown: the pixel box of the largest rectangle of the
/// map's proportions (on the screen's pixel aspect) centred in the drawing area, and the world
/// window on it in plotter units with the map's centre at (0, 0).
struct ScreenFit {
  platform::PixelRect viewport;
  platform::WorldRect window;
  /// The centre offset that puts the map's centre at world (0, 0).
  Point centreOffset;
};

/// The largest box of a window's proportions (`width` x `height`, on the screen's pixel
/// `aspect`, a pixel's height over its width) that fits `usableWidth` x `usableHeight` pixels,
/// centred in them. The axis that fills its extent is the one whose fit leaves the other inside,
/// so the box keeps the window's shape whatever it is; the sizes are truncated to whole pixels.
/// A window of no extent gets an empty box.
platform::PixelRect FitViewBox(float width, float height, int usableWidth, int usableHeight,
                               float aspect);

ScreenFit FitMapToScreen(float width, float height, const formats::ScreenGeometry& screen);

/// Sets the viewport and window of `fit` on the display and its centre offset on the device.
void ApplyScreenFit(const ScreenFit& fit, platform::Display& display, Device& device);

}  // namespace orv::drawing
