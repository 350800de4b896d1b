#pragma once

// Pointing at the map: with the mouse when the program found one, else with the keyboard
// cross-hair. The screen editor's `GetScreenPoint` is the full form; the programs that point
// otherwise build their own of the pieces in pointing/cross_hair.h.

#include <cstdint>

#include "pointing/cross_hair.h"
#include "pointing/frame.h"
#include "pointing/pointer.h"

namespace orv::pointing {

/// The status of an editor pointing. Passed in, it also chooses where the keyboard cross
/// starts: kPoint at the lower-left corner of the viewport, kEnd at the upper-right one,
/// kEndPolygon at the position passed in (one pixel a step), any other value where the last
/// pointing left it. Enter returns the status passed in.
enum class PointStatus : std::int16_t {
  kPoint = 0,
  kEnd = 1,
  kEndPolygon = 2,
  kEndInterior = 3,
  kCancel = 4,
};

struct ScreenPoint {
  Point inches;
  PointStatus status = PointStatus::kPoint;
};

/// The editor's keyboard cross-hair: keys by their one code, so that the letters G, I, Q, O, H,
/// P, K and M move like the keys of the numeric pad.
extern const CrossHairKeys kEditorCrossKeys;

/// The editor's `GetScreenPoint`. The mouse: a left click gives a point, a right click a point
/// with the status of the key that follows ("1", "2", "3"; "E" or Esc cancel; any other a plain
/// point). The keyboard: see `kEditorCrossKeys`. Either way the message row is blanked after.
ScreenPoint GetScreenPoint(Pointer& pointer, const ScreenFrame& frame, PointStatus status,
                           Point passed = {});

}  // namespace orv::pointing
