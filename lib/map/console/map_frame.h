#pragma once

// The map frame: the extent of a map in projected units (geodetic data bases) or data base
// units (cartesian), and the standard quadrangle sizes of geodetic maps. No screen.

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "map/database/records.h"
#include "map/geometry/point.h"
#include "projection/core.h"
#include "projection/projection.h"

namespace orv::console {

/// The standard quadrangle sizes of geodetic maps; type 5 has no size and all four corners are
/// typed.
struct MapType {
  std::string_view menuText;
  double latitudeExtent = 0;   ///< degrees
  double longitudeExtent = 0;  ///< degrees
};

inline constexpr std::array<MapType, 5> kMapTypes{{
    {" 7 1/2 MINUTE", 0.125, 0.125},
    {" 15 MINUTE", 0.25, 0.25},
    {" 30 MIN LAT x 1 DEG LONG", 0.5, 1},
    {" 1 DEG LAT x 2 DEG LONG", 1, 2},
    {" OTHER", 0, 0},
}};

/// Whether `degrees` lies on the grid of `extent` degrees. Compared in whole seconds to a
/// millionth of a second, so that a corner typed on the grid is not refused for the rounding
/// of its degrees, minutes and seconds into a double.
bool OnMapTypeGrid(double degrees, double extent);

/// The corners of a quadrangle of `type` (one of kMapTypes with a size) from its north-west
/// corner: SW one latitude extent south, SE one longitude extent east of it, NE north of SE.
database::Corners QuadrangleCorners(const MapType& type, database::Point northWest);

/// The projection that frames a geodetic map.
struct FrameProjection {
  const projection::ProjectionParameters& parameters;
  projection::Projector& projector;
};

struct MapFrame {
  /// The corners NW, SW, SE, NE in frame units, then (geodetic maps) the central meridian at
  /// the lowest and at the highest corner latitude.
  std::array<geometry::PointD, 6> projected{};
  /// The extent of the map in frame units.
  geometry::BoxD frame;
  /// The extent of the four corners as stored: latitude as x and longitude as y for a
  /// geodetic map, X and Y for a cartesian one.
  geometry::BoxD cornerExtent;
};

/// The map frame of `corners`. A geodetic map needs its projection: the four corners are
/// projected, and a central-meridian point whose x lies within the corners' x range widens
/// the y range to its y (the bulge of parallels on conic projections). Throws
/// projection::ProjectionError when a point cannot be projected.
MapFrame ComputeMapFrame(const database::Corners& corners, database::Units units,
                         std::optional<FrameProjection> projection);

/// Whether a map's extent (frame units or plot inches) has a width or a height of 0, or of no
/// number: four equal corners, or a projection whose scale factor is 0, leave a map of no size,
/// which no screen can be fitted to and no sheet can show.
template <typename T>
bool HasNoSize(const geometry::BasicBox<T>& extent) {
  return !(std::abs(extent.xMax - extent.xMin) > 0) || !(std::abs(extent.yMax - extent.yMin) > 0);
}

/// The refusal of a map of no size, before anything is drawn.
inline constexpr std::string_view kNoSizeMessage =
    "THE MAP HAS NO SIZE - ONE OR MORE DIMENSION IS 0";
inline constexpr std::string_view kNoSizeAdvice =
    "CHECK THE MAP CORNERS, THE SCALES AND THE PROJECTION";

}  // namespace orv::console
