#pragma once

// The part of a sheet that a device can address. Device coordinates are 16-bit integers: a
// position beyond -32768..32767 cannot be written, and holding it at the limit would draw that
// part of the map squashed against the edge. A plot that would reach beyond is refused before
// anything is drawn, with its size and what the device holds.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/geometry/point.h"

namespace orv::drawing {

/// A plot that reaches beyond the device coordinates; the message lines say its size and the
/// part of the sheet the device holds.
class DeviceRangeError : public std::runtime_error {
 public:
  explicit DeviceRangeError(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

/// The plot inches, offsets included, that a device with this centre offset and margin holds:
/// those whose device coordinate round(v x 1016 - shift) + margin lies within -32768..32767.
geometry::Box DeviceHolds(geometry::Point centreOffset, std::int16_t margin);

/// Throws DeviceRangeError when a corner of `extent` (plot inches, the offsets added: the part
/// of the sheet the plot covers) lies outside DeviceHolds. The size shown is that of the 60-inch
/// check: the upper right corner of the extent.
void CheckDeviceRange(const geometry::Box& extent, geometry::Point centreOffset,
                      std::int16_t margin);

}  // namespace orv::drawing
