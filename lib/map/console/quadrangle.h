#pragma once

// The projection of a standard quadrangle: a map of one of the four sized map types is drawn on
// the Transverse Mercator projection of its UTM zone, on the Clarke 1866 ellipsoid, so that it
// needs no projection parameters file. Pure: no screen.

#include "map/database/records.h"
#include "projection/core.h"

namespace orv::console {

/// The Clarke 1866 ellipsoid, kilometres.
inline constexpr double kClarke1866SemiMajor = 6378.2064;
inline constexpr double kClarke1866SemiMinor = 6356.5838;
/// The scale factor on the central meridian of a UTM zone.
inline constexpr double kUtmScaleFactor = 0.9996;

/// The central meridian, in degrees, of the 6-degree zone that holds a map's south edge, from
/// the longitudes of its SW and SE corners (signed degrees, east positive): with z the whole
/// number of 6-degree steps in the mean of |lonSW + lonSE| / 2, the meridian is 6z + 3 degrees
/// on the side of lonSW (0 when lonSW is 0). Maps west and east of Greenwich are mirror
/// images: -105 to -104.875 gives -105, 10 to 12 gives 9.
double UtmZoneCentralMeridian(double lonSouthWest, double lonSouthEast);

/// The projection of a standard quadrangle with these corners (NW, SW, SE, NE; latitude first):
/// code 1 (Transverse Mercator), the Clarke 1866 axes, the zone's central meridian as
/// parameter 3 and as the frame's meridian, the scale factor 0.9996 as parameter 4.
projection::ProjectionParameters QuadrangleUtmParameters(const database::Corners& corners);

}  // namespace orv::console
