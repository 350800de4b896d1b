#pragma once

// Projection parameters as a test writes them: the code, the two semi-axes and the rest of the
// values in the order of the parameter file, with the figures of the Earth the tests use.

#include <cstddef>
#include <vector>

#include "projection/projection.h"

namespace orv::projection::fixture {

/// Clarke 1866, in kilometres.
constexpr double kClarkeA = 6378.2064;
constexpr double kClarkeB = 6356.5838;
/// The sphere of the same area as the Clarke 1866 ellipsoid, in kilometres.
constexpr double kSphere = 6370.997;

/// Parameters of projection `code` on the ellipsoid of semi-axes `a` and `b`; `rest` fills the
/// values after them.
inline ProjectionParameters Parameters(int code, double a, double b,
                                       const std::vector<double>& rest) {
  ProjectionParameters p;
  p.code = code;
  p.values[0] = a;
  p.values[1] = b;
  for (std::size_t i = 0; i < rest.size(); ++i)
    p.values[i + 2] = rest[i];
  return p;
}

}  // namespace orv::projection::fixture
