#pragma once

// The posting program's pointing: a position in world coordinates (device units), or nothing
// when the user leaves, with the right button or Esc.

#include <optional>
#include <string_view>

#include "pointing/cross_hair.h"
#include "pointing/frame.h"
#include "pointing/pointer.h"

namespace orv::orvspot {

/// The keyboard cross-hair's keys: the extended keys of the numeric pad move, "F" and "S" set
/// the step, Enter accepts and Esc leaves; any other key sends the cross back to where the
/// movement keys last left it.
extern const pointing::CrossHairKeys kCrossKeys;

/// The key legend of the keyboard pointing: four arrows and their help.
inline constexpr std::string_view kKeyLegend =
    "\x18\x19\x1A\x1B F= FASTMODE,S=SLOWMODE,SPACE=LAST POINT,ESC=EXIT,RETURN=FIX POINT";

/// Pixels inside a corner of the viewport at which a corner's keyboard cross starts.
inline constexpr int kCornerInset = 5;

/// `GetPointerPosition`: a position in world coordinates, or nothing when the user left (right
/// button or Esc). The keyboard cross starts at `start`, ten pixels a step, with the legend on
/// the message row.
std::optional<platform::WorldPoint> GetPointerPosition(pointing::Pointer& pointer,
                                                       const pointing::ScreenFrame& frame,
                                                       platform::WorldPoint start);

}  // namespace orv::orvspot
