#pragma once

// Pointing at the map: with the mouse when the program found one, else with the keyboard
// cross-hair. The screen editor's `GetScreenPoint` is the full form; the polygon builder and the
// posting program have their own, which differ in the keys they take, what they return and how
// they start, and are built of the same pieces.

#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "pointing/cross_hair.h"
#include "pointing/frame.h"
#include "pointing/mouse.h"

namespace orv::pointing {

/// What a program's pointing works with and keeps between calls.
struct Pointer {
  platform::Console console;
  PointingDevice device = PointingDevice::kCursorKeys;
  CrossHair cross{15};
  CrossState keyboard;
};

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

namespace polys {

/// Where the polygon builder's keyboard cross starts.
enum class StartMode : std::int16_t {
  kLowerLeft = 0,
  kUpperRight = 1,
  kAtPoint = 2,  ///< the position passed in, ten pixels a step as always
  kWhereLeft = 3,
};

/// The polygon builder's keys: movement, step and Enter; nothing cancels.
extern const CrossHairKeys kCrossKeys;

/// The polygon builder's `GetScreenPoint`: a left click or Enter gives the position in plot
/// inches; the right button has no function. The message row is blanked after.
Point GetScreenPoint(Pointer& pointer, const ScreenFrame& frame, StartMode mode, Point passed = {});

}  // namespace polys

namespace spot {

/// The posting program's keys: the extended keys move, F and S set the step, Enter accepts and
/// Esc leaves; any other key sends the cross back to where the movement keys last left it.
extern const CrossHairKeys kCrossKeys;

/// The key legend of the posting program's keyboard pointing: four arrows and their help.
inline constexpr std::string_view kKeyLegend =
    "\x18\x19\x1A\x1B F= FASTMODE,S=SLOWMODE,SPACE=LAST POINT,ESC=EXIT,RETURN=FIX POINT";

/// The posting program's `GetPointerPosition`: a position in world coordinates, or nothing
/// when the user left (right button or Esc). The keyboard cross starts at `start`.
std::optional<WorldPoint> GetPointerPosition(Pointer& pointer, const ScreenFrame& frame,
                                             WorldPoint start);

}  // namespace spot

}  // namespace orv::pointing
