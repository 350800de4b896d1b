#pragma once

// What an entry's code class decides beyond its drawing: how a pointed position picks it and
// whether it is drawn smoothed. Each rule is asked by every program that picks or draws.

#include <cstddef>

#include "map/geometry/picking.h"

namespace orv::database {

/// The pick rule of an entry code (ClassOfCode): symbols and oriented symbols by their first
/// point, symbol sets and texts (500-599) by any point, every other code by its segments.
geometry::PickRule PickRuleOfCode(float code);

/// Whether an entry of `code` and `pointCount` points is drawn through geometry::SmoothLine: a
/// smoothed line (600-699) or smoothed text (700-799) of geometry::kFewestSmoothedPoints points
/// or more.
bool IsDrawnSmoothed(float code, std::size_t pointCount);

}  // namespace orv::database
