#pragma once

// Measuring (menu choice 8): lengths of lines, areas and perimeters of polygons with their
// islands. Computed in double precision on the plane coordinates, so that an area of a hectare
// on coordinates of thousands of kilometres is right to its hundredths. No screen.

#include <span>
#include <string_view>
#include <vector>

#include "map/geometry/point.h"

namespace orv::orvtools {

/// The unit a report is in: factors from plane units (kilometres for a geodetic data base)
/// and the labels of the report.
struct MeasureUnits {
  std::string_view menuLine;
  float lengthFactor = 1;
  std::string_view lengthLabel;
  float areaFactor = 1;
  std::string_view areaLabel;
};

inline constexpr MeasureUnits kGeodeticUnits[] = {
    {"1 = KILOMETERS SQUARED", 1, "KM.", 1, "SQ.KM."},
    {"2 = SQUARE MILES", 0.6213709712f, "MI.", 0.3861019015f, "SQ.MI."},
    {"3 = ACRES", 0.6213709712f, "MI.", 247.1052094f, "ACRES "},
    {"4 = HECTARES", 1, "KM.", 100, "HECT."},
};
inline constexpr MeasureUnits kCartesianUnits{{}, 1, "UNT", 1, "SQ.UNT"};

/// The length of a polyline in plane units.
double PolylineLength(std::span<const geometry::PointD> line);

struct RingMeasure {
  double area = 0;  ///< the absolute area, whatever the winding
  double perimeter = 0;
};
/// The area and perimeter of a ring stored closed (its last point equal to its first).
RingMeasure MeasureRing(std::span<const geometry::PointD> ring);

/// The rings of a polygon entry, the exterior first. A ring ends at the first later point
/// equal to its first; the next starts after it. `closed` is false when a ring never returns
/// to its first point: the entry is then no valid polygon, and `rings` holds those before.
struct PolygonMeasure {
  std::vector<RingMeasure> rings;
  bool closed = true;
  /// The exterior's area less the islands'.
  double netArea() const;
};
PolygonMeasure MeasurePolygon(std::span<const geometry::PointD> points);

}  // namespace orv::orvtools
