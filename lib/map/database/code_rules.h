#pragma once

// What an entry's code class decides beyond its drawing: whether its points make a line, how a
// pointed position picks it and whether it is drawn smoothed. Each rule is asked by every
// program that picks, draws or builds polygons.

#include <cstddef>

#include "map/database/records.h"
#include "map/geometry/picking.h"

namespace orv::database {

/// The two classes of areas, 400-499 and 800-899: a ring or rings of points, outlined and
/// filled.
bool IsAreaClass(CodeClass codeClass);
/// The classes whose points are joined into lines: lines and smoothed lines (1-99, 600-699) and
/// the outlines of areas. They are drawn in the row's line type, and they are what the polygon
/// builders take.
bool IsLineClass(CodeClass codeClass);

/// The pick rule of an entry code (ClassOfCode): symbols and oriented symbols by their first
/// point, symbol sets and texts (500-599) by any point, every other code by its segments.
geometry::PickRule PickRuleOfCode(float code);

/// Whether an entry of `code` and `pointCount` points is drawn through geometry::SmoothLine: a
/// smoothed line (600-699) or smoothed text (700-799) of geometry::kFewestSmoothedPoints points
/// or more.
bool IsDrawnSmoothed(float code, std::size_t pointCount);

}  // namespace orv::database
