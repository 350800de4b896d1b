#pragma once

// The plane in which the operations measure, compare and fit: a geodetic data base projected
// (kilometres), a cartesian one in its own units.

#include <optional>
#include <string_view>

#include "map/console/prompts.h"
#include "map/database/records.h"
#include "map/geometry/point.h"
#include "platform/host.h"
#include "projection/core.h"
#include "projection/projection.h"
#include "utilities/data_bases.h"

namespace orv::orvtools {

class MapPlane {
 public:
  /// The plane of a cartesian data base: X and Y as they stand.
  MapPlane() = default;
  /// The plane of a geodetic data base under `parameters`.
  explicit MapPlane(const projection::ProjectionParameters& parameters) : parameters_(parameters) {}

  /// A stored point in the plane. Throws projection::ProjectionError when it cannot be
  /// projected.
  geometry::PointD ToPlane(database::Point point) {
    if (!parameters_)
      return database::PlaneOrder(point, database::Units::kCartesian);
    const projection::PlanePoint p = projector_.Forward(
        *parameters_, {.longitude = point.longitude(), .latitude = point.latitude()});
    return {p.x, p.y};
  }
  /// A plane point as it is stored. Throws projection::ProjectionError.
  database::Point FromPlane(geometry::PointD point) {
    if (!parameters_)
      return {point.x, point.y};
    const projection::GeoPoint g = projector_.Inverse(*parameters_, {point.x, point.y});
    return database::Point::Geodetic(g.latitude, g.longitude);
  }

 private:
  std::optional<projection::ProjectionParameters> parameters_;
  projection::Projector projector_;
};

/// The plane of a data base of `units`: for a geodetic one the projection file asked by
/// `prompt` (the default made from `baseName`). std::nullopt when the user quits the prompt.
std::optional<MapPlane> AskMapPlane(platform::Console& console, database::Units units,
                                    const console::ProjectionPrompt& prompt,
                                    std::string_view baseName);

/// A distance typed in map inches, in plane units: for a cartesian data base the answer to
/// `prompt` as it stands (data base units), for a geodetic one after "ENTER MAP SCALE: " the
/// answer times the scale, in kilometres. Numbers that cannot work (0 or less) are refused
/// with `refusal` and asked again.
double AskPlaneDistance(platform::Console& console, database::Units units, std::string_view prompt,
                        std::string_view refusal);

/// What the operations that work on distances in the plane open first: the input and output
/// data bases, the input's plane and the distance asked by `prompt` (see AskPlaneDistance).
struct PlaneOperation {
  DataBasePair pair;
  MapPlane plane;
  double distance = 0;
};
/// std::nullopt when a data base name is left empty or the user quits the projection prompt.
std::optional<PlaneOperation> OpenPlaneOperation(platform::Console& console,
                                                 std::string_view prompt, std::string_view refusal);

}  // namespace orv::orvtools
