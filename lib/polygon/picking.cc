#include "polygon/picking.h"

#include <cmath>

#include "map/database/records.h"

namespace orv::polygon {
namespace {

double Distance(geometry::PointD a, geometry::PointD b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

bool IsPickable(const database::IndexEntry& entry) {
  if (!entry.record.isLive() || entry.count <= 1)
    return false;
  switch (database::ClassOfCode(entry.record.code)) {
    case database::CodeClass::kSymbol:
    case database::CodeClass::kOrientedSymbol:
    case database::CodeClass::kSymbolSet:
    case database::CodeClass::kText:
      return false;
    default:
      return true;
  }
}

SegmentDistances MeasureSegment(geometry::PointD at, geometry::PointD a, geometry::PointD b) {
  const double ca = b.y - a.y;
  const double cb = -(b.x - a.x);
  const double cc = (b.x - a.x) * a.y - a.x * (b.y - a.y);
  return {.length = Distance(a, b),
          .toLine = std::abs(ca * at.x + cb * at.y + cc) / std::sqrt(ca * ca + cb * cb),
          .toFirst = Distance(at, a),
          .toSecond = Distance(at, b)};
}

}  // namespace orv::polygon
