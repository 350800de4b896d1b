/*
 * Smooths a line by fitting x and y separately as cubic functions of the distance travelled along
 * it. SmoothLine drives the work: PrepareSpline removes repeats and picks the output size, then
 * SplineSmooth runs once per coordinate over the same chord table. SplineSmooth solves a
 * tridiagonal system for the slope at each knot, turns the slopes into cubic pieces and steps
 * along them.
 */
#include "map/geometry/spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orv::geometry {

PreparedSpline PrepareSpline(std::span<const Point> line) {
  // The limit applies to the line as given, before repeats are dropped.
  if (line.size() > kMaxSplinePoints) {
    throw std::length_error("A LINE OF " + std::to_string(line.size()) +
                            " POINTS EXCEEDS THE SPLINE LIMIT OF " +
                            std::to_string(kMaxSplinePoints));
  }
  PreparedSpline prepared;
  prepared.points.reserve(line.size());
  prepared.chord.reserve(line.size());
  for (const Point p : line) {
    if (prepared.points.empty()) {
      prepared.chord.push_back(0);
    } else {
      const Point last = prepared.points.back();
      // A repeat would add a zero chord step, and SplineSmooth divides by each step.
      if (p == last) {
        continue;
      }
      const float dx = p.x - last.x;
      const float dy = p.y - last.y;
      prepared.chord.push_back(prepared.chord.back() + std::sqrt(dx * dx + dy * dy));
    }
    prepared.points.push_back(p);
  }
  const std::size_t n = prepared.points.size();
  if (n > 0) {
    // With n = 1500 the terms are 1500 * 3 = 4500, 7500 and 5000, so 4500 is chosen; n = 100 gives
    // 500.
    prepared.outputCount = std::min({n * (kMaxSplinePoints / n), 5 * n, kMaxSplinePoints});
  }
  return prepared;
}

std::vector<float> SplineSmooth(std::span<const float> values, std::span<const float> chord,
                                std::size_t outputCount) {
  const std::size_t n = values.size();
  // Only the counts are tested: the chord must also start at 0 and rise strictly.
  if (n < kMinSplinePoints || n > kMaxSplinePoints || chord.size() != n || outputCount < 2 ||
      outputCount > kMaxSplinePoints) {
    throw std::invalid_argument("THE SPLINE TAKES 4 TO 5000 POINTS AND GIVES 2 TO 5000, NOT " +
                                std::to_string(n) + " AND " + std::to_string(outputCount));
  }
  // Tables indexed 1..n, as the formulas are written. The coefficient tables start at zero,
  // which makes the last knot's piece a straight continuation when rounding carries the final
  // parameter a little past the end.
  const auto V = [values](std::size_t i) { return values[i - 1]; };
  const auto S = [chord](std::size_t i) { return chord[i - 1]; };
  std::vector<float> dtau(n + 1);
  std::vector<float> dd(n + 1);
  std::vector<float> slope(n + 1);
  std::vector<float> c2(n + 1, 0.0F);
  std::vector<float> c3(n + 1, 0.0F);

  for (std::size_t i = 2; i <= n; ++i) {
    dtau[i] = S(i) - S(i - 1);
    dd[i] = (V(i) - V(i - 1)) / dtau[i];
  }
  // Not-a-knot at the start.
  dd[1] = dtau[3];
  // No interval ends at the first knot, so slot 1 holds the first row's coefficient of slope[2],
  // which the elimination and back substitution read.
  dtau[1] = dtau[2] + dtau[3];
  slope[1] = ((dtau[2] + 2 * dtau[1]) * dd[2] * dtau[3] + dtau[2] * dtau[2] * dd[3]) / dtau[1];
  for (std::size_t i = 2; i <= n - 1; ++i) {
    const float g = -dtau[i + 1] / dd[i - 1];
    // Here dd[i - 1] is already a pivot while dd[i] and dd[i + 1] are still divided differences,
    // so slope[i] must be computed before dd[i] is overwritten.
    slope[i] = g * slope[i - 1] + 3 * (dtau[i] * dd[i + 1] + dtau[i + 1] * dd[i]);
    dd[i] = g * dtau[i - 1] + 2 * (dtau[i] + dtau[i + 1]);
  }
  // Not-a-knot at the end.
  float g = dtau[n - 1] + dtau[n];
  // dd[n - 1] has become a pivot, so that divided difference is formed afresh from the values.
  slope[n] = ((dtau[n] + 2 * g) * dd[n] * dtau[n - 1] +
              dtau[n] * dtau[n] * (V(n - 1) - V(n - 2)) / dtau[n - 1]) /
             g;
  g = -g / dd[n - 1];
  dd[n] = g * dtau[n - 1] + dtau[n - 1];
  slope[n] = (g * slope[n - 1] + slope[n]) / dd[n];
  for (std::size_t i = n - 1; i >= 1; --i) {
    slope[i] = (slope[i] - dtau[i] * slope[i + 1]) / dd[i];
  }
  for (std::size_t i = 2; i <= n; ++i) {
    const float d1 = (V(i) - V(i - 1)) / dtau[i];
    const float d3 = slope[i - 1] + slope[i] - 2 * d1;
    // c2 and c3 are the second and third derivatives at the piece's left knot.
    c2[i - 1] = 2 * (d1 - slope[i - 1] - d3) / dtau[i];
    c3[i - 1] = d3 / (dtau[i] * dtau[i]) * 6;
  }

  std::vector<float> result(outputCount);
  const float step = S(n) / static_cast<float>(outputCount - 1);
  float t = 0;
  std::size_t j = 1;
  for (float& r : result) {
    // t never decreases, so the search resumes from the last piece.
    while (j < n && S(j + 1) < t) {
      ++j;
    }
    const float h = t - S(j);
    r = ((c3[j] * h / 3 + c2[j]) * h / 2 + slope[j]) * h + V(j);
    t = t + step;
  }
  return result;
}

std::vector<Point> SmoothLine(std::span<const Point> line) {
  PreparedSpline prepared = PrepareSpline(line);
  if (prepared.points.size() < kMinSplinePoints) {
    return std::move(prepared.points);
  }
  std::vector<float> xs;
  std::vector<float> ys;
  xs.reserve(prepared.points.size());
  ys.reserve(prepared.points.size());
  for (const Point p : prepared.points) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  // Sharing chord and outputCount makes sx[k] and sy[k] belong to the same distance.
  const std::vector<float> sx = SplineSmooth(xs, prepared.chord, prepared.outputCount);
  const std::vector<float> sy = SplineSmooth(ys, prepared.chord, prepared.outputCount);
  std::vector<Point> smoothed(prepared.outputCount);
  for (std::size_t k = 0; k < smoothed.size(); ++k) {
    smoothed[k] = {sx[k], sy[k]};
  }
  return smoothed;
}

}  // namespace orv::geometry
