/*
 * Checks the smoothing of a polyline by a cubic spline: first the dropping of repeated points and
 * the measuring of chords, then the evaluation of one coordinate at equal steps, and last the
 * whole path through SmoothLine.
 */
#include "map/geometry/spline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace orv::geometry {
namespace {

using ::testing::ElementsAre;

// x counts up with i, so no two points are equal and dropping repeats cannot change the count
// under test.
std::vector<Point> DistinctPoints(std::size_t n) {
  std::vector<Point> line;
  for (std::size_t i = 0; i < n; ++i) {
    line.push_back({static_cast<float>(i), static_cast<float>(i % 3)});
  }
  return line;
}

TEST(PrepareSpline, ChoosesTheSizeOfTheSmoothedLine) {
  struct Case {
    std::size_t points, smoothed;
  };
  // 5 n while that fits; beyond, the largest multiple of n up to 5000.
  for (const Case c : {Case{6, 30}, Case{7, 35}, Case{1000, 5000}, Case{1001, 4004},
                       Case{1200, 4800}, Case{2501, 2501}, Case{5000, 5000}}) {
    // 1001 points would need 5005, so the factor falls to 4 and 4 * 1001 = 4004 result. From 2501
    // points on, one output per point is all that fits.
    EXPECT_EQ(PrepareSpline(DistinctPoints(c.points)).outputCount, c.smoothed) << c.points;
  }
}

TEST(PrepareSpline, DropsRepeatedPointsAndMeasuresChords) {
  const PreparedSpline prepared =
      PrepareSpline(std::vector<Point>{{0, 0}, {3, 4}, {3, 4}, {3, 4}, {3, 5}, {0, 1}});
  EXPECT_THAT(prepared.points, ElementsAre(Point{0, 0}, Point{3, 4}, Point{3, 5}, Point{0, 1}));
  // The chord is cumulative: 5 for the first step, then 5 + 1 = 6, then 6 + 5 = 11. Four points
  // remain, hence 4 * 5 = 20 outputs.
  EXPECT_THAT(prepared.chord, ElementsAre(0, 5, 6, 11));
  EXPECT_EQ(prepared.outputCount, 20U);
}

TEST(PrepareSpline, RefusesMoreThanTheLimit) {
  EXPECT_THROW(PrepareSpline(DistinctPoints(kMaxSplinePoints + 1)), std::length_error);
}

TEST(SplineSmooth, ReproducesACubicExactly) {
  // Not-a-knot end conditions leave a cubic unchanged: v = s^3 - 2 s over uneven knots,
  // evaluated at s = 0, 1, ..., 6.
  const std::vector<float> s{0, 1, 2.5F, 3, 4.5F, 6};
  std::vector<float> v;
  for (const float t : s) {
    v.push_back(t * t * t - 2 * t);
  }
  const std::vector<float> smoothed = SplineSmooth(v, s, 7);
  const float expected[] = {0, -1, 4, 21, 56, 115, 204};
  ASSERT_EQ(smoothed.size(), 7U);
  for (std::size_t k = 0; k < 7; ++k) {
    // The tolerance grows with the value, as float error does: 2E-4 at 0, but 0.041 at 204.
    EXPECT_NEAR(smoothed[k], expected[k], 2E-4F * (1 + std::abs(expected[k]))) << k;
  }
}

TEST(SplineSmooth, RefusesWhatTheFormulasCannotTake) {
  // Three knots are too few, values and knots must be equal in number, and a single output point
  // is refused.
  const std::vector<float> three{0, 1, 2};
  EXPECT_THROW(SplineSmooth(three, three, 15), std::invalid_argument);
  const std::vector<float> four{0, 1, 2, 3};
  EXPECT_THROW(SplineSmooth(four, three, 20), std::invalid_argument);
  EXPECT_THROW(SplineSmooth(four, four, 1), std::invalid_argument);
}

TEST(SmoothLine, KeepsCollinearPointsOnTheirLine) {
  // y = 2 x + 1, unevenly spaced, with one repeated point.
  std::vector<Point> line;
  for (const float x : {0.0F, 0.5F, 2.0F, 2.0F, 2.25F, 4.0F, 7.0F}) {
    line.push_back({x, 2 * x + 1});
  }
  const std::vector<Point> smoothed = SmoothLine(line);
  ASSERT_EQ(smoothed.size(), 30U);  // six distinct points
  // x runs from 0 to 7 and y from 1 to 15, so the length is sqrt(49 + 196) = 7 * sqrt(5).
  const float length = 7 * std::sqrt(5.0F);
  for (std::size_t k = 0; k < smoothed.size(); ++k) {
    // Equally spaced along the line: the k-th point lies k / 29 of the way.
    const float x = 7 * static_cast<float>(k) / 29;
    EXPECT_NEAR(smoothed[k].x, x, 1E-4F * length) << k;
    EXPECT_NEAR(smoothed[k].y, 2 * x + 1, 1E-4F * length) << k;
  }
}

TEST(SmoothLine, DrawsTooFewDistinctPointsAsTheyAre) {
  // Three distinct points remain, a number SplineSmooth refuses, so they come back unsmoothed.
  const std::vector<Point> line{{0, 0}, {1, 1}, {1, 1}, {2, 0}, {2, 0}, {2, 0}};
  EXPECT_THAT(SmoothLine(line), ElementsAre(Point{0, 0}, Point{1, 1}, Point{2, 0}));
}

}  // namespace
}  // namespace orv::geometry
