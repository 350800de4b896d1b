/*
 * Rounds positions to 16-bit device units, with ToDeviceUnit alone settling range and NaN, and
 * tests points against corners.
 */
#include "map/geometry/point.h"

#include <cmath>
#include <limits>

namespace orv::geometry {

std::int16_t ToDeviceUnit(double v) {
  // A NaN would fail both limit tests below and reach the cast, which is undefined for it.
  if (std::isnan(v)) {
    return 0;
  }
  // The default rounding mode rounds halves to the even neighbour.
  const double rounded = std::nearbyint(v);
  if (rounded <= kLowestDeviceUnit) {
    return std::numeric_limits<std::int16_t>::min();
  }
  if (rounded >= kHighestDeviceUnit) {
    return std::numeric_limits<std::int16_t>::max();
  }
  return static_cast<std::int16_t>(rounded);
}

DevicePoint ToDevicePoint(Point p) {
  return {ToDeviceUnit(p.x), ToDeviceUnit(p.y)};
}

DevicePoint Shifted(DevicePoint at, DevicePoint by) {
  // The sums are formed as int, so 32000 + 1000 arrives as 33000 and is held at 32767.
  return {ToDeviceUnit(at.x + by.x), ToDeviceUnit(at.y + by.y)};
}

bool NearCorner(Point p, std::span<const Point> corners, float tolerance) {
  for (const Point corner : corners) {
    if (std::abs(p.x - corner.x) < tolerance && std::abs(p.y - corner.y) < tolerance) {
      return true;
    }
  }
  return false;
}

}  // namespace orv::geometry
