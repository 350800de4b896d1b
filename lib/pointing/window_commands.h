#pragma once

// The window commands: a window pointed by two corners, zooming out by a quarter of the window
// on each side, and the whole map again. The arithmetic is shared; each program that has a
// window builds its own dialogue around it (what can be cancelled, how a refusal is shown,
// whether a window at the map's limits can still be zoomed out). The screen editor's is here.

#include <cstdint>

#include "pointing/frame.h"
#include "pointing/keys.h"
#include "pointing/pointer.h"

namespace orv::pointing {

/// No window may show less than this part of the map along either axis.
inline constexpr double kZoomLimit = 500.0;

/// The map's extent over the window's, per axis.
struct Zoom {
  double x = 1;
  double y = 1;
};

/// Whether the second corner lies strictly right of and above the first.
template <typename T>
bool CornersInOrder(geometry::BasicPoint<T> lowerLeft, geometry::BasicPoint<T> upperRight) {
  return upperRight.x > lowerLeft.x && upperRight.y > lowerLeft.y;
}

/// Whether a zoom reaches no further than `kZoomLimit` on either axis.
inline bool WithinZoomLimit(const Zoom& zoom) {
  return zoom.x <= kZoomLimit && zoom.y <= kZoomLimit;
}

/// The zoom of `window` against `whole`: the widths' ratio and the heights'.
template <typename T>
Zoom ZoomOf(const geometry::BasicBox<T>& whole, const geometry::BasicBox<T>& window) {
  return {
      static_cast<double>(whole.xMax - whole.xMin) / static_cast<double>(window.xMax - window.xMin),
      static_cast<double>(whole.yMax - whole.yMin) /
          static_cast<double>(window.yMax - window.yMin)};
}

/// `window` grown by a quarter of its width on the left and on the right and a quarter of its
/// height below and above; a side that reaches or passes the side of `limits` is set to it.
template <typename T>
geometry::BasicBox<T> GrowByQuarter(const geometry::BasicBox<T>& window,
                                    const geometry::BasicBox<T>& limits) {
  const T dx = (window.xMax - window.xMin) * static_cast<T>(0.25);
  const T dy = (window.yMax - window.yMin) * static_cast<T>(0.25);
  geometry::BasicBox<T> grown{window.xMin - dx, window.yMin - dy, window.xMax + dx,
                              window.yMax + dy};
  if (grown.xMin <= limits.xMin)
    grown.xMin = limits.xMin;
  if (grown.yMin <= limits.yMin)
    grown.yMin = limits.yMin;
  if (grown.xMax >= limits.xMax)
    grown.xMax = limits.xMax;
  if (grown.yMax >= limits.yMax)
    grown.yMax = limits.yMax;
  return grown;
}

/// How a window command ended: `kCancelled` shows the menu again without a redraw; `kDone`
/// redraws, also after a refusal.
enum class WindowOutcome : std::uint8_t { kCancelled, kDone };

// --- the screen editor ------------------------------------------------------------------------

/// What the editor's window commands need of its frame.
struct MapExtent {
  float unitFactor = 1.0F;
  float xScale = 1.0F;
  float yScale = 1.0F;
  BoxD plotLimits;  ///< the map frame in plane coordinates
};

/// The map frame's width and height in plot inches.
Point FullFrameSize(const MapExtent& map);

/// `ZoomFactor`: each zoom rounded, halves upward.
struct ZoomFactor {
  std::int16_t x = 1;
  std::int16_t y = 1;
  friend bool operator==(const ZoomFactor&, const ZoomFactor&) = default;
};
ZoomFactor RoundZoom(const Zoom& zoom);

/// The part of the map that the editor shows, and what follows from it.
struct EditorView {
  Box window;   ///< the drawing window, plot inches
  Point shift;  ///< the screen shift, device units
  ZoomFactor zoom;
};

/// The whole frame (`RestoreOriginalWindow`): its centre is device coordinate (0, 0).
EditorView OriginalView(const MapExtent& map);

/// The zoom of the window between two corners, measured in plane coordinates.
Zoom EditorZoom(const MapExtent& map, Point lowerLeft, Point upperRight);

/// What the editor's WINDOW makes of two corners.
enum class CornerVerdict : std::uint8_t { kAccepted, kInvalid, kZoomTooMuch };
CornerVerdict ApplyCorners(const MapExtent& map, Point lowerLeft, Point upperRight,
                           EditorView& view);

/// What the editor's ZOOMOUT makes of the view: false when it is the whole frame already.
bool ZoomOut(const MapExtent& map, EditorView& view);

/// B=WINDOW of the editor (`WindowCommand`).
WindowOutcome WindowCommand(Pointer& pointer, const ScreenFrame& frame, const MapExtent& map,
                            EditorView& view);
/// C=ZOOMOUT of the editor (`ZoomOutCommand`): `kCancelled` when refused at the plot limits.
WindowOutcome ZoomOutCommand(platform::Console& console, const MapExtent& map, EditorView& view);

inline constexpr Refusal kInvalidWindow{"INVALID WINDOW", 0};
inline constexpr Refusal kZoomTooMuch{"ZOOM IS TOO MUCH", 0};
inline constexpr Refusal kAtPlotLimits{"WINDOW IS AT PLOT LIMITS.", 2};

}  // namespace orv::pointing
