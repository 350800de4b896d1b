/*
 * Tests an index entry alone, without its points; a single segment already needs a count of two.
 */
#include "polygon/picking.h"

#include "map/database/code_rules.h"
#include "map/geometry/picking.h"

namespace orv::polygon {

bool IsPickable(const database::IndexEntry& entry) {
  return entry.record.isLive() && entry.count > 1 &&
         database::PickRuleOfCode(entry.record.code) == geometry::PickRule::kSegments;
}

}  // namespace orv::polygon
