#pragma once

// The map window of the polygon builders: the projection of a geodetic input data base and the
// extent of its map in the plane, and the way both programs turn stored points into the plane.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "map/console/map_frame.h"
#include "map/console/prompts.h"
#include "map/database/map_data_base.h"
#include "platform/host.h"
#include "polygon/assembly.h"
#include "projection/projection.h"

namespace orv::polygon {

/// What the builders know of the input's plane.
struct MapPlane {
  database::Units units = database::Units::kCartesian;
  projection::ProjectionParameters parameters;  ///< geodetic data bases only
  console::MapFrame frame;                      ///< `ComputeMapWindow`
};

/// The map frame of `dataBase`'s corners; for a geodetic data base, asks for the projection
/// parameters file first by `prompt` (default: the data base name + ".PRJ"). Corners that the
/// projection cannot place are refused: the message names the corner and the reason, a key is
/// awaited, and the projection file is asked for again, since a window made of the corners that
/// could be placed would be empty or inverted. std::nullopt when the prompt's quit answer is
/// typed.
std::optional<MapPlane> AskMapPlane(const platform::Console& console,
                                    const console::ProjectionPrompt& prompt,
                                    database::MapDataBase& dataBase,
                                    projection::Projector& projector);

/// The comparison plane of a MapPlane (see polygon/assembly.h). `plane` and `projector` are
/// referenced and must outlive the result.
ComparisonPlane PlaneOf(const MapPlane& plane, projection::Projector& projector);

/// The points of a line in the plane, in order; a point that cannot be projected is
/// std::nullopt, so that it is never drawn or measured as if it had been.
std::vector<std::optional<geometry::PointD>> ToPlane(std::span<const database::Point> points,
                                                     const ComparisonPlane& plane);

}  // namespace orv::polygon
