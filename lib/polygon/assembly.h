#pragma once

// The polygon engine: picked lines in, one feature out.
//
// BuildFeature checks a SelectionList (polygon/selection.h) and joins its lines, in the order
// picked, into one point list:
//
// - Each line is taken from its first stored point to its last, or reversed. A line that
//   continues (SELECT) is turned to meet the line after it, testing its ends for equality in
//   the order (last, next first), (first, next first), (last, next last), (first, next last),
//   and failing all four by the nearest of the same pairs, the earlier pair winning a tie. A
//   line that ends a ring, and the last line, are turned to start at the end of the line
//   before them, exactly or else by the nearer end, the first end winning a tie. So a line's
//   direction never depends on the lines before the one it is oriented against.
// - Where two lines meet exactly the joint is stored once. Where they do not, both ends stay
//   and the gap between them becomes a segment of the feature.
// - A ring ended by END INT is closed exactly: its first point is appended unless the ring
//   already ends on it. The next ring starts with the next point. The last ring of a polygon
//   (END POL) is closed within kClosureTolerance: a last point that near its ring's start is
//   moved onto it, else the start is appended. A feature ended by END LN stays open.
//
// So every ring ends on the first point of the ring, as the readers of polygons expect. Line
// ends are compared in the plane of ComparisonPlane: the stored X and Y of a cartesian data
// base, the projected x and y of a geodetic one. The points of the result are the stored ones,
// in data base units.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "map/database/map_data_base.h"
#include "map/database/records.h"
#include "map/geometry/point.h"
#include "polygon/selection.h"
#include "projection/core.h"
#include "projection/projection.h"

namespace orv::polygon {

/// What the dialogues show while the lines are joined, once the list has passed
/// CheckSelectionList.
constexpr std::string_view kAssemblingLinesMessage = "ASSEMBLING LINES";

/// How near, in data base units (degrees for a geodetic data base) and in each coordinate, the
/// end of a polygon must come to its start to be moved onto it: 1E-5 as a single.
constexpr double kClosureTolerance = static_cast<double>(1e-5F);

/// A stored point in the plane in which line ends are compared, or nothing when the point
/// cannot be placed there (a geodetic point that the projection refuses).
using ComparisonPlane = std::function<std::optional<geometry::PointD>(const database::Point&)>;

/// The stored X and Y.
ComparisonPlane CartesianPlane();
/// Latitude and longitude projected forward with `parameters`. The projector and the
/// parameters are referenced, not copied, and must outlive the plane.
ComparisonPlane GeodeticPlane(projection::Projector& projector,
                              const projection::ProjectionParameters& parameters);
/// The plane of a data base's units.
ComparisonPlane PlaneFor(database::Units units, projection::Projector& projector,
                         const projection::ProjectionParameters& parameters);

/// An assembled feature, ready to be appended as one entry.
struct AssembledPolygon {
  database::EntryValues values;         ///< the code and parameters of the feature
  std::vector<database::Point> points;  ///< in data base units, at most kMaxFeaturePoints
  /// The index of the first point of each ring, ascending, the first 0. Every ring ends on its
  /// first point, but for the open last part of a merged line.
  std::vector<std::size_t> ringStarts;
  /// The point, in the comparison plane, against which the next feature of the run orients a
  /// first line that ends a ring: the run's current end point after this feature.
  geometry::PointD endPoint;
};

using FeatureResult = std::variant<AssembledPolygon, Refusal>;

/// Checks and assembles one feature. `currentEnd` is the end point that the previous feature of
/// the run left (its AssembledPolygon::endPoint; 0, 0 for the first feature); a refused
/// feature leaves it as it was. The refusals, in the order they are tested: more than
/// kMaxSelectedLines lines; a polygon not ended with END POL; an entry twice in one group; a
/// line end that cannot be placed in the comparison plane (only when there are two or more
/// lines to compare); a result of more than kMaxFeaturePoints points, which includes every line
/// whose stored points were more than a reader takes. Throws std::invalid_argument for an
/// empty list or a line without points, which no dialogue hands over.
FeatureResult BuildFeature(const database::EntryValues& values, const SelectionList& lines,
                           const ComparisonPlane& plane, geometry::PointD currentEnd);

}  // namespace orv::polygon
