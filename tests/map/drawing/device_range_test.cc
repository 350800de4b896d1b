#include "map/drawing/device_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::drawing {
namespace {

using geometry::Box;
using geometry::Point;

TEST(CheckDeviceRange, RefusesAPlotThatReachesBeyondSixteenBits) {
  struct Case {
    const char* what;
    Box extent;
    Point centre;
    std::int16_t margin;
    bool refused;
  };
  // Device coordinate = round(v x 1016 - centre) + margin, held by -32768..32767.
  const Case cases[] = {
      {"32.25 inches: 32766", {0, 0, 32.25F, 10}, {}, 0, false},
      {"32.252 inches: 32768", {0, 0, 32.252F, 10}, {}, 0, true},
      {"32.2 inches on a plotter: 32715 + 50", {0, 0, 32.2F, 10}, {}, 50, false},
      {"32.23 inches on a plotter: 32746 + 50", {0, 0, 32.23F, 10}, {}, 50, true},
      {"40 inches high", {0, 0, 10, 40}, {}, 0, true},
      {"60 inches on a centred sheet: -30480 to 30480", {0, 0, 60, 10}, {30480, 5080}, 0, false},
      {"an offset of -33 inches: -33528", {-33, 0, 1, 1}, {}, 0, true},
  };
  for (const Case& c : cases) {
    bool refused = false;
    try {
      CheckDeviceRange(c.extent, c.centre, c.margin);
    } catch (const DeviceRangeError&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.refused) << c.what;
  }
}

TEST(CheckDeviceRange, SaysHowLargeThePlotIsAndWhatTheSheetTakes) {
  // A 40 by 10 inch map on a sheet whose origin is its corner: the sheet takes
  // -32768 / 1016 = -32.252 to 32767 / 1016 = 32.251 inches either way.
  try {
    CheckDeviceRange({0, 0, 40, 10}, {}, 0);
    ADD_FAILURE() << "not refused";
  } catch (const DeviceRangeError& refusal) {
    EXPECT_EQ(refusal.lines(), (std::vector<std::string>{
                                   "PLOT SIZE(X,Y)=  40.000000  10.000000",
                                   "",
                                   "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED",
                                   "SINCE THIS SHEET TAKES X FROM  -32.252 TO   32.251",
                                   "AND Y FROM  -32.252 TO   32.251 INCHES",
                                   "CHANGE SCALE OR OFFSETS TO REDUCE SIZE",
                               }));
  }
  // The plotter's margin of 50 and a centred origin move what the sheet takes:
  // (32767 - 50 + 20320) / 1016 = 52.202.
  EXPECT_FLOAT_EQ(DeviceHolds({20320, 0}, 50).xMax, (32767.0F - 50 + 20320) / 1016);
}

}  // namespace
}  // namespace orv::drawing
