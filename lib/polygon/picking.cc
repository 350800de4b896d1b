#include "polygon/picking.h"

#include "map/geometry/picking.h"

namespace orv::polygon {

bool IsPickable(const database::IndexEntry& entry) {
  return entry.record.isLive() && entry.count > 1 &&
         geometry::PickRuleOfCode(entry.record.code) == geometry::PickRule::kSegments;
}

}  // namespace orv::polygon
