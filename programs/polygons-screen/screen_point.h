#pragma once

// The polygon builder's pointing: a left click or the keyboard cross-hair gives a position in
// plot inches. Nothing cancels it, and the right button has no function.

#include "map/geometry/point.h"
#include "pointing/cross_hair.h"
#include "pointing/frame.h"
#include "pointing/pointer.h"

namespace orv::orvpolys {

/// The keyboard cross-hair's keys: the numeric pad's moves and steps (the letters among them)
/// and Enter; nothing cancels. The cross moves ten pixels a step from wherever it starts.
extern const pointing::CrossHairKeys kCrossKeys;

/// `GetScreenPoint`: the position pointed in plot inches. The keyboard cross starts at `start`
/// (`passed`, plot inches, for `CrossStart::kAtPoint`). The message row is blanked after.
geometry::Point GetScreenPoint(pointing::Pointer& pointer, const pointing::ScreenFrame& frame,
                               pointing::CrossStart start, geometry::Point passed = {});

}  // namespace orv::orvpolys
