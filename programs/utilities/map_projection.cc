/*
 * Turns the user's answers into a plane to measure in and a distance in that plane's units. The
 * data bases are opened first, because the input's units decide whether a projection file and a
 * map scale are asked for. Quitting at either of the first two steps ends the sequence with an
 * empty result, before the distance is asked.
 */
#include "utilities/map_projection.h"

#include <string>

#include "map/geometry/units.h"
#include "utilities/data_bases.h"

namespace orv::orvtools {

std::optional<MapPlane> AskMapPlane(platform::Console& console, database::Units units,
                                    const console::ProjectionPrompt& prompt,
                                    std::string_view baseName) {
  if (units == database::Units::kCartesian)
    return MapPlane();
  const std::optional<projection::MapProjection> read =
      console::AskProjectionFile(console, prompt, baseName, {});
  if (!read)
    return std::nullopt;
  return MapPlane(read->parameters);
}

double AskPlaneDistance(platform::Console& console, database::Units units, std::string_view prompt,
                        std::string_view refusal) {
  if (units == database::Units::kCartesian)
    return AskPositiveNumber(console, prompt, refusal);
  const double scale =
      AskPositiveNumber(console, "ENTER MAP SCALE: ", "THE MAP SCALE MUST BE GREATER THAN 0");
  // Map inches times the scale are inches on the ground: 0.5 at a scale of 24000 is 12000 inches,
  // or about 0.305 kilometres.
  return AskPositiveNumber(console, prompt, refusal) * scale / geometry::kInchesPerKilometreSingle;
}

std::optional<PlaneOperation> OpenPlaneOperation(platform::Console& console,
                                                 std::string_view prompt,
                                                 std::string_view refusal) {
  std::optional<DataBasePair> pair = OpenDataBasePair(console);
  if (!pair)
    return std::nullopt;
  const database::Units units = pair->input.units();
  std::optional<MapPlane> plane =
      AskMapPlane(console, units, console::kUtilitiesProjectionPrompt, pair->input.name());
  if (!plane)
    return std::nullopt;
  const double distance = AskPlaneDistance(console, units, prompt, refusal);
  // The pair is moved last, after its units and name have been read.
  return PlaneOperation{std::move(*pair), *plane, distance};
}

}  // namespace orv::orvtools
