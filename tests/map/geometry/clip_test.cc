#include "map/geometry/clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace orv::geometry {
namespace {

constexpr Box kWindow{.xMin = 0, .yMin = 0, .xMax = 10, .yMax = 10};

TEST(Outcode, SinglesAndDoublesGiveTheSameCodes) {
  struct Case {
    float x, y;
    unsigned code;
  };
  const Case cases[] = {
      {5, 5, 0},   {0, 10, 0},  {10, 0, 0},  // borders are inside
      {-1, 5, 1},  {11, 5, 2},  {5, -1, 4},  {5, 11, 8},
      {-1, -1, 5}, {11, -1, 6}, {-1, 11, 9}, {11, 11, 10},
  };
  const BoxD extent{.xMin = 0, .yMin = 0, .xMax = 10, .yMax = 10};
  for (const Case& c : cases) {
    EXPECT_EQ(WindowOutcode({c.x, c.y}, kWindow), c.code) << c.x << "," << c.y;
    EXPECT_EQ(ClipOutcode({c.x, c.y}, extent), c.code) << c.x << "," << c.y;
  }
}

PenStep Move(float x, float y) {
  return {PenAction::kMove, {x, y}};
}
PenStep Draw(float x, float y) {
  return {PenAction::kDraw, {x, y}};
}

MATCHER_P(StepsNear, expected, "") {
  if (arg.size() != expected.size()) {
    *result_listener << "has " << arg.size() << " steps";
    return false;
  }
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (arg[i].action != expected[i].action || std::abs(arg[i].to.x - expected[i].to.x) > 1E-4F ||
        std::abs(arg[i].to.y - expected[i].to.y) > 1E-4F) {
      *result_listener << "differs at step " << i << ": (" << arg[i].to.x << ", " << arg[i].to.y
                       << ")";
      return false;
    }
  }
  return true;
}

TEST(ClipPolyline, TurnsAPolylineIntoMovesAndDraws) {
  struct Case {
    const char* what;
    std::vector<Point> line;
    std::vector<PenStep> steps;
  };
  const Case cases[] = {
      {"inside: one move, then a draw per point",
       {{1, 1}, {2, 2}, {3, 1}},
       {Move(1, 1), Draw(2, 2), Draw(3, 1)}},
      {"leaving and re-entering costs a new move",
       {{5, 5}, {15, 5}, {5, 7}},
       {Move(5, 5), Draw(10, 5), Move(10, 6), Draw(5, 7)}},
      {"wholly left, then wholly below, are dropped; the visible one starts clipped",
       {{-5, 5}, {-1, 6}, {-1, -2}, {4, -3}, {4, 5}},
       {Move(4, 0), Draw(4, 5)}},
      {"through the top right corner: cut at the top edge",
       {{5, 5}, {15, 15}},
       {Move(5, 5), Draw(10, 10)}},
      {"towards code 9, cut point on the top edge",
       {{5, 5}, {-5, 20}},
       {Move(5, 5), Draw(5.0F / 3, 10)}},
      {"towards code 9, top cut left of the window: then the left edge",
       {{5, 5}, {-15, 15}},
       {Move(5, 5), Draw(0, 7.5F)}},
      {"towards code 10: top cut right of the window, then the right edge",
       {{5, 5}, {20, 12}},
       {Move(5, 5), Draw(10, 22.0F / 3)}},
      {"crossing the window with both ends outside", {{-5, 2}, {15, 2}}, {Move(0, 2), Draw(10, 2)}},
      {"both ends outside, passing the corner: dropped after clipping", {{-1, 9}, {1, 12}}, {}},
      {"a single point draws nothing", {{5, 5}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(ClipPolyline(c.line, kWindow), StepsNear(c.steps)) << c.what;
  }
}

TEST(ClipPolyline, DrawsWhatLiesWithinAPlotterUnitOfTheBorderWhole) {
  // A box digitized on the window's corners that came back 0.0009 inch (under a plotter unit,
  // 1/1016 inch) outside them: every edge is drawn, on the border.
  const std::vector<Point> box{{-0.0009F, 10.0009F},
                               {-0.0009F, -0.0009F},
                               {10.0009F, -0.0009F},
                               {10.0009F, 10.0009F},
                               {-0.0009F, 10.0009F}};
  EXPECT_THAT(ClipPolyline(box, kWindow), testing::ElementsAre(Move(0, 10), Draw(0, 0), Draw(10, 0),
                                                               Draw(10, 10), Draw(0, 10)));

  // A corner 0.0009 off across the border on one axis: the edge runs from inside to the
  // border, not half of it.
  EXPECT_THAT(ClipPolyline(std::vector<Point>{{10.0009F, 0}, {9.9991F, 10}}, kWindow),
              testing::ElementsAre(Move(10, 0), Draw(9.9991F, 10)));

  // Two plotter units out is outside: such an edge is dropped, and a line crossing there is cut
  // at the border as always.
  EXPECT_THAT(ClipPolyline(std::vector<Point>{{10.002F, 0}, {10.002F, 10}}, kWindow),
              testing::IsEmpty());
  EXPECT_THAT(ClipPolyline(std::vector<Point>{{5, 5}, {10.002F, 5}}, kWindow),
              testing::ElementsAre(Move(5, 5), Draw(10, 5)));
}

TEST(WidenedByBorderTolerance, AddsTwoPlotterUnitsOfTheShorterSide) {
  // 100 by 50 data base units plotted 5 by 2.5 inches: two plotter units of the 2.5 inch side
  // are 2 / 1016 / 2.5 of each extent.
  const BoxD widened = WidenedByBorderTolerance({0, 0, 100, 50}, {5, 2.5F});
  const double k = 2.0 * static_cast<double>(1.0F / 1016) / 2.5;
  EXPECT_DOUBLE_EQ(widened.xMin, -100 * k);
  EXPECT_DOUBLE_EQ(widened.xMax, 100 + 100 * k);
  EXPECT_DOUBLE_EQ(widened.yMin, -50 * k);
  EXPECT_DOUBLE_EQ(widened.yMax, 50 + 50 * k);
  // A map of no size keeps its limits.
  EXPECT_EQ(WidenedByBorderTolerance({1, 2, 1, 2}, {0, 0}), (BoxD{1, 2, 1, 2}));
}

TEST(ToDeviceUnit, RoundsHalvesToEvenAndHoldsTheRange) {
  EXPECT_EQ(ToDeviceUnit(2.5), 2);
  EXPECT_EQ(ToDeviceUnit(3.5), 4);
  EXPECT_EQ(ToDeviceUnit(-2.5), -2);
  EXPECT_EQ(ToDeviceUnit(-7.6), -8);
  EXPECT_EQ(ToDeviceUnit(32767.4), 32767);
  EXPECT_EQ(ToDeviceUnit(40000), 32767);
  EXPECT_EQ(ToDeviceUnit(-1E30), -32768);
  EXPECT_EQ(ToDeviceUnit(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NearCorner, IsJudgedAtThePlottedCornersNotAtTheWindows) {
  // A projected quadrangle in its window 0..10 by 0..5 inches: the north corners lie 0.1 inch
  // inside the window's sides, as a sheet between two meridians narrows northward.
  const Point corners[] = {{0.1F, 5}, {0, 0}, {10, 0}, {9.9F, 5}};
  struct Case {
    Point node;
    bool near;
  };
  const Case cases[] = {
      {{0.1F, 5}, true},             // on the NW corner
      {{9.90005F, 4.99995F}, true},  // within 0.0001 of the NE corner both ways
      {{0, 5}, false},               // the window's corner is no map corner
      {{10, 5}, false},
      {{0.1F, 4.999F}, false},  // the right x, too far in y
      {{5, 0}, false},          // on an edge only
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearCorner(c.node, corners, 0.0001F), c.near) << c.node.x << "," << c.node.y;
  EXPECT_TRUE(NearCorner({0.0005F, 0}, corners, 0.001F));
}

}  // namespace
}  // namespace orv::geometry
