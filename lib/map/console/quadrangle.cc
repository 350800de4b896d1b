/*
 * Derives a map's UTM projection parameters from its two southern corners alone.
 */
#include "map/console/quadrangle.h"

#include <cmath>

namespace orv::console {

double UtmZoneCentralMeridian(double lonSouthWest, double lonSouthEast) {
  // For -105 and -104.875 the half sum is 104.9375, cut to 104; 104 / 6 is cut to 17, and 6 * 17 +
  // 3 gives 105.
  const double halfSum = std::trunc(std::fabs(lonSouthWest + lonSouthEast) / 2);
  const double zone = std::trunc(halfSum / 6);
  // The sum above lost its sign, so the west corner alone decides the side: here -1, giving -105.
  const double side = lonSouthWest > 0 ? 1.0 : (lonSouthWest < 0 ? -1.0 : 0.0);
  return side * (6 * zone + 3);
}

projection::ProjectionParameters QuadrangleUtmParameters(const database::Corners& corners) {
  const auto& southWest = corners[static_cast<std::size_t>(database::Corner::kSouthWest)];
  const auto& southEast = corners[static_cast<std::size_t>(database::Corner::kSouthEast)];
  const double meridian = UtmZoneCentralMeridian(southWest.longitude(), southEast.longitude());
  projection::ProjectionParameters parameters;
  parameters.code = static_cast<int>(projection::ProjectionCode::kTransverseMercator);
  parameters.values[0] = kClarke1866SemiMajor;
  parameters.values[1] = kClarke1866SemiMinor;
  parameters.values[2] = meridian;
  parameters.values[3] = kUtmScaleFactor;
  parameters.centralMeridian = meridian;
  return parameters;
}

}  // namespace orv::console
