#pragma once

// The corners of a new data base, asked by the units' own dialogue.

#include <functional>
#include <optional>

#include "map/console/map_frame.h"
#include "map/database/records.h"
#include "platform/host.h"
#include "projection/dms.h"

namespace orv::console {

/// Digitizes the four corners of a new data base on the tablet; std::nullopt when that run
/// ends without them. Empty where no tablet dialogue is part of the program.
using CornerDigitizer = std::function<std::optional<database::Corners>()>;

/// The corners as answered, with the number chosen for them: the corner method (1 to 4) of a
/// cartesian map or the map type (1 to 5) of a geodetic one, which a program may write down.
struct CornerAnswer {
  database::Corners corners{};
  int choice = 0;
};

/// SpecifyDatabaseCorners with the number chosen; `letters` is the program's hemisphere letter
/// rule for the typed latitudes and longitudes.
std::optional<CornerAnswer> AskCorners(
    platform::Console& console, database::Units units, const CornerDigitizer& digitize,
    projection::LetterRule letters = projection::LetterRule::kStrict);

/// AskMapTypeCorners with the map type chosen.
CornerAnswer AskMapType(platform::Console& console,
                        projection::LetterRule letters = projection::LetterRule::kStrict);

/// Asks for the corners of a new data base: for a cartesian one by the four methods (the
/// first, from the tablet, only when `digitize` is given), for a geodetic one by map type.
/// std::nullopt when the tablet run ends without corners.
std::optional<database::Corners> SpecifyDatabaseCorners(platform::Console& console,
                                                        database::Units units,
                                                        const CornerDigitizer& digitize);

/// Asks the map type and the corners it needs.
database::Corners AskMapTypeCorners(platform::Console& console);

}  // namespace orv::console
