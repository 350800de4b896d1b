#pragma once

// What both builders share in finding the line a position designates: the entries they look
// at. The distances of the position from a segment are geometry::MeasureSegment, measured in
// the plane in which the line is shown (plot inches on the screen, map units on the tablet).

#include "map/database/map_data_base.h"

namespace orv::polygon {

/// Whether an entry can be picked at all: live, of two points or more, and picked by its
/// segments (database::PickRuleOfCode): neither a symbol, an oriented symbol, a symbol set nor
/// a text.
bool IsPickable(const database::IndexEntry& entry);

}  // namespace orv::polygon
