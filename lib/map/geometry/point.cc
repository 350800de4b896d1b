#include "map/geometry/point.h"

#include <cmath>
#include <limits>

namespace orv::geometry {

std::int16_t ToDeviceUnit(double v) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  if (std::isnan(v)) {
    return 0;
  }
  // The default rounding mode rounds halves to the even neighbour.
  const double rounded = std::nearbyint(v);
  if (rounded <= kLowest) {
    return std::numeric_limits<std::int16_t>::min();
  }
  if (rounded >= kHighest) {
    return std::numeric_limits<std::int16_t>::max();
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace orv::geometry
