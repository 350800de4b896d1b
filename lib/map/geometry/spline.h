#pragma once

// Smoothing of digitized lines by a parametric cubic spline.
//
// Each coordinate is fitted over the cumulative chord length by the interpolating cubic spline
// with not-a-knot end conditions, and evaluated at equally spaced chord lengths from the first
// point to the last. All arithmetic is single precision, in a fixed order, so that a smoothed
// line always plots to the same device positions. The spline reproduces any cubic in the chord
// length exactly, straight lines among them.

#include <cstddef>
#include <span>
#include <vector>

#include "map/geometry/point.h"

namespace orv::geometry {

/// Points of a line that can be smoothed, and points of a smoothed line.
inline constexpr std::size_t kMaxSplinePoints = 5000;
/// The fewest distinct points the spline formulas can take.
inline constexpr std::size_t kMinSplinePoints = 4;

struct PreparedSpline {
  std::vector<Point> points;    ///< the line without repeated consecutive points
  std::vector<float> chord;     ///< cumulative chord length at each of `points`, from 0
  std::size_t outputCount = 0;  ///< points of the smoothed line
};

/// Drops every point equal to the one before it, measures the chord lengths, and chooses the
/// size of the smoothed line: five points for each point while that stays within
/// kMaxSplinePoints, otherwise the largest multiple of the point count up to it.
/// Throws std::length_error for a line longer than kMaxSplinePoints.
PreparedSpline PrepareSpline(std::span<const Point> line);

/// One coordinate of the smoothed line: `values` fitted over `chord` and evaluated at
/// `outputCount` equally spaced chord lengths. Throws std::invalid_argument unless there are
/// kMinSplinePoints to kMaxSplinePoints values, one per chord length, and 2 to kMaxSplinePoints
/// outputs.
std::vector<float> SplineSmooth(std::span<const float> values, std::span<const float> chord,
                                std::size_t outputCount);

/// The line as it is drawn smoothed: both coordinates through the spline. A line with fewer
/// than kMinSplinePoints distinct points cannot take the spline and is drawn through its
/// distinct points as they are.
std::vector<Point> SmoothLine(std::span<const Point> line);

/// The points from which an entry of a smoothed class is drawn smoothed; one of fewer points is
/// drawn as digitized.
inline constexpr std::size_t kFewestSmoothedPoints = 6;

}  // namespace orv::geometry
