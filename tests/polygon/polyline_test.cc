// Drawing a feature ring by ring.

#include "polygon/polyline.h"

#include <gtest/gtest.h>

namespace orv::polygon {
namespace {

using geometry::PointD;

TEST(PolylineTest, RingsAreNotJoinedAndAnUnprojectablePointBreaksTheLine) {
  platform::Display display;
  display.SetMode(platform::ScreenMode::kVga, 30);
  display.SetWindow(platform::WorldRect{0, 0, 639, 479});
  // The outline (10, 10) to (100, 10) to (100, 100) and back, then an island; a point that
  // could not be projected between (200, 200) and (300, 200).
  const std::vector<std::optional<PointD>> points{
      PointD{10, 10}, PointD{100, 10},  PointD{100, 100}, PointD{10, 10},
      PointD{50, 20}, PointD{60, 20},   PointD{50, 20},   PointD{200, 200},
      std::nullopt,   PointD{300, 200}, PointD{310, 200}};
  DrawPolyline(display, points, 14);
  auto at = [&](int x, int y) { return display.PixelAt(x, 479 - y); };
  EXPECT_EQ(at(55, 10), 14);   // the outline's first side
  EXPECT_EQ(at(55, 20), 14);   // the island
  EXPECT_EQ(at(30, 15), 0);    // nothing from the outline's end to the island's start
  EXPECT_EQ(at(125, 110), 0);  // nor from the island to the next point
  EXPECT_EQ(at(200, 200), 14);
  EXPECT_EQ(at(250, 200), 0);  // no stroke across the missing point
  EXPECT_EQ(at(305, 200), 14);
}

}  // namespace
}  // namespace orv::polygon
