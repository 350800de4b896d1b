#pragma once

// The corners of an output data base that takes none from an input: typed at the keyboard,
// for a cartesian data base by one of three methods, for a geodetic one by map type.

#include <array>
#include <string_view>

#include "map/database/records.h"
#include "platform/host.h"

namespace orv::orvtools {

/// The standard quadrangle sizes of geodetic maps; the last type has no size and all four
/// corners are typed.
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

/// Whether `degrees` lies on the grid of `extent` degrees. Compared in seconds to a millionth
/// of a second, so that a corner typed on the grid is not refused for the rounding of its
/// degrees, minutes and seconds into a double.
bool OnMapTypeGrid(double degrees, double extent);

/// The corners of a quadrangle of `type` from its north-west corner: SW one latitude extent
/// south, SE one longitude extent east of SW, NE north of SE. Signed, for every hemisphere.
database::Corners QuadrangleCorners(const MapType& type, database::Point northWest);

/// Asks for the four corners NW, SW, SE, NE of a data base of `units`.
database::Corners AskDataBaseCorners(platform::Console& console, database::Units units);

}  // namespace orv::orvtools
