/*
 * Changes the editor's view of the map, either to a window given by two pointed corners or
 * outwards by a step. The commands handle prompts and refusals and leave the arithmetic to
 * ApplyCorners and ZoomOut, which write the view only when the request is accepted. The window is
 * in plot inches but the shift in device units, and only OriginalView sets the shift.
 */
#include "pointing/window_commands.h"

#include <algorithm>
#include <cmath>

#include "map/drawing/device.h"
#include "pointing/screen_point.h"

namespace orv::pointing {

Point FullFrameSize(const MapExtent& map) {
  const BoxD& limits = map.plotLimits;
  return {drawing::ToPlotInches(map.unitFactor, limits.xMax, limits.xMin, map.xScale),
          drawing::ToPlotInches(map.unitFactor, limits.yMax, limits.yMin, map.yScale)};
}

ZoomFactor RoundZoom(const Zoom& zoom) {
  // The whole part of z + 0.5, held within the range of the shown field's integer.
  const auto round = [](double z) {
    // A zoom of 2.5 becomes 3, and one of 40000 is held at 32767, because casting a value beyond
    // the 16-bit range is undefined.
    return static_cast<std::int16_t>(std::clamp(std::floor(z + 0.5), -32768.0, 32767.0));
  };
  return {round(zoom.x), round(zoom.y)};
}

EditorView OriginalView(const MapExtent& map) {
  const Point size = FullFrameSize(map);
  EditorView view;
  view.window = {0, 0, size.x, size.y};
  // Half the size in device units brings the centre to 0: a map 10 inches wide has its centre at 5
  // x 1016 = 5080, which the shift takes away.
  view.shift = {size.x / 2 * drawing::kPlotterUnitsPerInch,
                size.y / 2 * drawing::kPlotterUnitsPerInch};
  view.zoom = {1, 1};
  return view;
}

Zoom EditorZoom(const MapExtent& map, Point lowerLeft, Point upperRight) {
  const BoxD& limits = map.plotLimits;
  const auto plane = [&](float inches, double vmin, float scale) {
    return FromPlotInches(map.unitFactor, inches, vmin, scale);
  };
  // Full extent over window extent, so a window half as wide gives 2. The corners must differ on
  // both axes, or the divisor is zero.
  return {(limits.xMax - limits.xMin) / (plane(upperRight.x, limits.xMin, map.xScale) -
                                         plane(lowerLeft.x, limits.xMin, map.xScale)),
          (limits.yMax - limits.yMin) / (plane(upperRight.y, limits.yMin, map.yScale) -
                                         plane(lowerLeft.y, limits.yMin, map.yScale))};
}

CornerVerdict ApplyCorners(const MapExtent& map, Point lowerLeft, Point upperRight,
                           EditorView& view) {
  if (!CornersInOrder(lowerLeft, upperRight))
    return CornerVerdict::kInvalid;
  const Zoom zoom = EditorZoom(map, lowerLeft, upperRight);
  // The limit is tested on the exact zoom, not on the rounded one stored below.
  if (!WithinZoomLimit(zoom))
    return CornerVerdict::kZoomTooMuch;
  view.window = {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
  view.zoom = RoundZoom(zoom);
  return CornerVerdict::kAccepted;
}

bool ZoomOut(const MapExtent& map, EditorView& view) {
  const Point size = FullFrameSize(map);
  const Box whole{0, 0, size.x, size.y};
  if (view.window == whole)
    return false;
  view.window = GrowByQuarter(view.window, whole);
  view.zoom = RoundZoom(ZoomOf(whole, view.window));
  return true;
}

WindowOutcome WindowCommand(Pointer& pointer, const ScreenFrame& frame, const MapExtent& map,
                            EditorView& view) {
  platform::Console& console = pointer.console;
  BlankMessageRow(console.display);
  ShowMessage(console.display, "ENTER LOWER LEFT CORNER");
  const ScreenPoint first = GetScreenPoint(pointer, frame, PointStatus::kPoint);
  if (first.status == PointStatus::kCancel)
    return WindowOutcome::kCancelled;
  // Marks the first corner while the second is pointed out; the cancel and refusal paths below
  // erase it again.
  pointer.cross.Draw(console.display, frame, InchesToWorld(frame.scale, first.inches));

  ShowMessage(console.display, "ENTER UPPER RIGHT CORNER");
  const ScreenPoint second = GetScreenPoint(pointer, frame, PointStatus::kEnd);
  if (second.status == PointStatus::kCancel) {
    pointer.cross.Erase(console.display);
    return WindowOutcome::kCancelled;
  }

  switch (ApplyCorners(map, first.inches, second.inches, view)) {
    case CornerVerdict::kAccepted:
      break;
    case CornerVerdict::kInvalid:
      pointer.cross.Erase(console.display);
      ShowRefusal(console, kInvalidWindow);
      break;
    case CornerVerdict::kZoomTooMuch:
      pointer.cross.Erase(console.display);
      ShowRefusal(console, kZoomTooMuch);
      break;
  }
  BlankMessageRow(console.display);
  // A refused window also ends in kDone, with the view unchanged, so the outcome alone does not
  // tell the caller whether the window moved.
  return WindowOutcome::kDone;
}

WindowOutcome ZoomOutCommand(platform::Console& console, const MapExtent& map, EditorView& view) {
  BlankMessageRow(console.display);
  if (!ZoomOut(map, view)) {
    ShowRefusal(console, kAtPlotLimits);
    // Unlike a refused window, a refused zoom-out is reported as kCancelled.
    return WindowOutcome::kCancelled;
  }
  return WindowOutcome::kDone;
}

}  // namespace orv::pointing
