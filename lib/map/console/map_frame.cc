/*
 * Computes the geometry of a map's corners. OnMapTypeGrid tests a coordinate, QuadrangleCorners
 * derives three corners from the north-west one, and ComputeMapFrame turns four corners into the
 * extent of the map. Corners keep the order NW, SW, SE, NE throughout.
 */
#include "map/console/map_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "map/geometry/point_in_polygon.h"

namespace orv::console {
namespace {
using database::Corners;
using database::Point;
}  // namespace

bool OnMapTypeGrid(double degrees, double extent) {
  constexpr double kSecondsTolerance = 1e-6;
  const double seconds = std::abs(degrees) * 3600;
  const double step = extent * 3600;
  return std::abs(seconds - std::round(seconds / step) * step) < kSecondsTolerance;
}

// Longitude grows eastward: type 3 at (40, -105) gives SW (39.5, -105), SE (39.5, -104) and NE
// (40, -104).
Corners QuadrangleCorners(const MapType& type, Point northWest) {
  const Point southWest =
      Point::Geodetic(northWest.latitude() - type.latitudeExtent, northWest.longitude());
  const Point southEast =
      Point::Geodetic(southWest.latitude(), northWest.longitude() + type.longitudeExtent);
  const Point northEast = Point::Geodetic(northWest.latitude(), southEast.longitude());
  return {northWest, southWest, southEast, northEast};
}

MapFrame ComputeMapFrame(const Corners& corners, database::Units units,
                         std::optional<FrameProjection> projection) {
  MapFrame result;
  std::array<geometry::PointD, 4> stored{};
  for (std::size_t i = 0; i < 4; ++i)
    stored[i] = {corners[i].first, corners[i].second};
  result.cornerExtent = geometry::BoundingBox(stored);

  // This must come before the projection is dereferenced below.
  if (units == database::Units::kGeodetic && !projection)
    throw std::invalid_argument("a geodetic map frame needs its projection");
  if (units == database::Units::kCartesian) {
    // Cartesian corners are already in frame units; the last two projected points keep their
    // default values.
    std::copy(stored.begin(), stored.end(), result.projected.begin());
    result.frame = result.cornerExtent;
    return result;
  }

  const double meridian = projection->parameters.centralMeridian;
  const std::array<Point, 6> geodetic{corners[0],
                                      corners[1],
                                      corners[2],
                                      corners[3],
                                      Point{result.cornerExtent.xMin, meridian},
                                      Point{result.cornerExtent.xMax, meridian}};
  for (std::size_t i = 0; i < geodetic.size(); ++i) {
    const projection::PlanePoint plane = projection->projector.Forward(
        projection->parameters,
        {.longitude = geodetic[i].longitude(), .latitude = geodetic[i].latitude()});
    result.projected[i] = {plane.x, plane.y};
  }
  // Only the four corners set this box, so the meridian points cannot widen the x range.
  result.frame = geometry::BoundingBox(std::span(result.projected).first<4>());
  for (std::size_t i = 4; i < 6; ++i) {
    const geometry::PointD& p = result.projected[i];
    // With corners spanning x -5 to 5 and y up to 10, a meridian point at (0, 10.2) raises yMax to
    // 10.2, while one at x 7 changes nothing.
    if (p.x >= result.frame.xMin && p.x <= result.frame.xMax) {
      result.frame.yMin = std::min(result.frame.yMin, p.y);
      result.frame.yMax = std::max(result.frame.yMax, p.y);
    }
  }
  return result;
}

}  // namespace orv::console
