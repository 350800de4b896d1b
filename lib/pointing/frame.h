#pragma once

// The frames a pointed position passes through: absolute screen pixels, the world coordinates
// that the screen's window maps onto its viewport, and plot inches.
//
// The screen editor and the posting program draw in device units (1016 to the inch, less a
// shift that puts the map's centre at 0, plus a margin that is 0 on the screen); the polygon
// builder's window is in plot inches themselves. `WorldScale` says which. Every conversion here
// is a pure function of a `ScreenFrame`, the record that a redraw leaves behind; it maps as the
// display does, so that a position computed here lies on the pixel the display draws it on.

#include <cstdint>

#include "map/drawing/viewport.h"
#include "map/formats/screen_type.h"
#include "map/geometry/point.h"
#include "map/geometry/units.h"
#include "platform/display.h"

namespace orv::pointing {

using geometry::Box;
using geometry::BoxD;
using geometry::Point;
using geometry::PointD;
using platform::PixelPoint;
using platform::PixelRect;
using platform::WorldPoint;
using platform::WorldRect;

/// The screen's text panel: the rightmost pixels that no viewport takes, below text columns 69
/// to 79.
inline constexpr int kPanelPixels = 120;

/// How world coordinates relate to plot inches: world = inches x unitsPerInch - shift + margin.
struct WorldScale {
  float unitsPerInch = geometry::kPlotterUnitsPerInch;
  Point shift;  ///< device units; the screen shift of the editor, the centre offset of ORVSPOT
  std::int16_t margin = 0;
};

/// The polygon builder's world: plot inches as they are.
inline constexpr WorldScale kPlotInchWorld{1.0F, {}, 0};

/// Where pointing happens: the viewport of the last redraw and the world window on it.
struct ScreenFrame {
  /// Absolute pixels: (left, top) to (left + width, top + height), as `ViewBox` holds them.
  PixelRect viewBox;
  /// World coordinates of the viewport's lower-left (x1, y1) and upper-right (x2, y2) corners.
  WorldRect world;
  WorldScale scale;
};

/// The world position of an absolute pixel: the inverse of the viewport mapping.
WorldPoint PixelToWorld(const ScreenFrame& frame, PixelPoint pixel);
/// The absolute pixel of a world position, rounded to the nearest pixel.
PixelPoint WorldToPixel(const ScreenFrame& frame, WorldPoint world);

/// Plot inches of a device coordinate: (units - margin + shift) / 1016, in single precision.
float FromDeviceCoordinate(double units, float shift, std::int16_t margin);
/// The plane coordinate of a value in plot inches: inches x scale / factor + vmin. The product
/// and quotient are singles, as the plot inches are; the sum is a double.
double FromPlotInches(float factor, float inches, double vmin, float scale);

/// Plot inches of a world position, and the world position of plot inches (not rounded).
Point WorldToInches(const WorldScale& scale, WorldPoint world);
WorldPoint InchesToWorld(const WorldScale& scale, Point inches);

/// The fit of a window onto the screen's pixels, shared with the drawing layer.
using drawing::FitViewBox;

/// The frame of the editor's redraw: the drawing window (plot inches) fitted left of the panel,
/// its world corners the device coordinates of the window's corners with the screen shift.
ScreenFrame EditorScreenFrame(const Box& window, Point shift,
                              const formats::ScreenGeometry& screen);
/// The frame of a world window fitted left of the panel by its own extent: the polygon
/// builder's window in plot inches (`kPlotInchWorld`), the posting program's in device units.
ScreenFrame FitScreenFrame(const WorldRect& window, const WorldScale& scale,
                           const formats::ScreenGeometry& screen);

/// Sets the frame's viewport and window on the display.
void ApplyScreenFrame(const ScreenFrame& frame, platform::Display& display);

}  // namespace orv::pointing
