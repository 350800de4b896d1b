/*
 * Refuses a plot that the device's 16-bit coordinates cannot hold. CheckDeviceRange tests the four
 * edges of the extent with coordinates not yet held to the range; when one fails, DeviceHolds
 * works the range back into inches for the message lines.
 */
#include "map/drawing/device_range.h"

#include <cmath>
#include <utility>

#include "map/drawing/device.h"
#include "text/using_template.h"

namespace orv::drawing {
namespace {

using geometry::kHighestDeviceUnit;
using geometry::kLowestDeviceUnit;

// The device coordinate of v as ToDeviceCoordinate computes it, before it is held to the range.
double UnheldCoordinate(float v, float shift, std::int16_t margin) {
  const float units = v * kPlotterUnitsPerInch - shift;
  return std::nearbyint(static_cast<double>(units)) + margin;
}

bool Holds(float v, float shift, std::int16_t margin) {
  const double unit = UnheldCoordinate(v, shift, margin);
  // Both comparisons are false for a NaN, so an extent with such an edge is refused.
  return unit >= kLowestDeviceUnit && unit <= kHighestDeviceUnit;
}

}  // namespace

// The base class is initialised before lines_, so the first line is copied for what() before the
// vector is moved from.
DeviceRangeError::DeviceRangeError(std::vector<std::string> lines)
    : std::runtime_error(lines.empty() ? std::string() : lines.front()), lines_(std::move(lines)) {}

geometry::Box DeviceHolds(geometry::Point centreOffset, std::int16_t margin) {
  const auto inches = [margin](double limit, float shift) {
    // Solves the coordinate formula for v, leaving out the rounding: with margin 50 and shift 0
    // the limits come to about -32.301 and 32.202 inches.
    return static_cast<float>((limit - margin + static_cast<double>(shift)) /
                              static_cast<double>(kPlotterUnitsPerInch));
  };
  return {inches(kLowestDeviceUnit, centreOffset.x), inches(kLowestDeviceUnit, centreOffset.y),
          inches(kHighestDeviceUnit, centreOffset.x), inches(kHighestDeviceUnit, centreOffset.y)};
}

void CheckDeviceRange(const geometry::Box& extent, geometry::Point centreOffset,
                      std::int16_t margin) {
  if (Holds(extent.xMin, centreOffset.x, margin) && Holds(extent.xMax, centreOffset.x, margin) &&
      Holds(extent.yMin, centreOffset.y, margin) && Holds(extent.yMax, centreOffset.y, margin)) {
    return;
  }
  const geometry::Box holds = DeviceHolds(centreOffset, margin);
  throw DeviceRangeError({
      text::FormatUsing("PLOT SIZE(X,Y)= ###.###### ###.######", extent.xMax, extent.yMax),
      std::string(),
      "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED",
      text::FormatUsing("SINCE THIS SHEET TAKES X FROM ####.### TO ####.###", holds.xMin,
                        holds.xMax),
      text::FormatUsing("AND Y FROM ####.### TO ####.### INCHES", holds.yMin, holds.yMax),
      "CHANGE SCALE OR OFFSETS TO REDUCE SIZE",
  });
}

}  // namespace orv::drawing
