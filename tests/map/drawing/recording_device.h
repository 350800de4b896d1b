#pragma once

// An HP-GL device that keeps the lines it is given, for tests that compare streams.

#include <string>
#include <string_view>
#include <vector>

#include "map/drawing/device.h"

namespace orv::drawing::testing {

class RecordingHpgl final : public HpglDevice {
 public:
  explicit RecordingHpgl(std::int16_t margin = 0) : HpglDevice(margin) {}
  DeviceLetter letter() const override { return DeviceLetter::kPlotFile; }
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

}  // namespace orv::drawing::testing
