#pragma once

// Creating and opening a data base: menu items 1 and 2, and the name on the command line.

#include <optional>
#include <string>
#include <string_view>

#include "main/session.h"
#include "map/console/corners.h"
#include "map/database/map_data_base.h"
#include "platform/host.h"

namespace orv::orvane {

/// Lists the files of the current directory that match `pattern` ("*.NDX", "*.PLT") in print
/// zones from the cursor on; nothing when there are none, or the listing fails.
void ListMatchingFiles(platform::Display& display, std::string_view pattern);

/// Asks for the name, and before a data base of that name is replaced, whether to go on; then
/// the units, the title and the corners, and writes the new, empty data base. The old pair is
/// deleted only when the new one is complete, so that an answer never given (the end of
/// input) or corners never digitized leave it as it was. Returns the data base made, or
/// std::nullopt when the name prompt was answered with an empty line or the corners were not
/// digitized.
std::optional<CurrentDataBase> CreateDatabase(platform::Console& console,
                                              const console::CornerDigitizer& digitizeCorners);

/// Opens an existing data base: `name` when given (the command line), else the name asked.
/// Shows its units, title and corners, waits for a key and writes its header back. A data base
/// that does not open, or whose files are damaged, is reported and the name asked again.
/// Returns std::nullopt when a name prompt was answered with an empty line.
std::optional<CurrentDataBase> OpenDatabase(platform::Console& console,
                                            std::optional<std::string> name);

/// Opens the pair of the current data base for a menu item. A pair that has gone since it was
/// opened is not made afresh: the failure is shown with the data base message and a key, and
/// std::nullopt returned.
std::optional<database::MapDataBase> ReopenDatabase(
    platform::Console& console, const CurrentDataBase& dataBase,
    database::MapDataBase::Access access = database::MapDataBase::Access::kUpdate);

/// The corner picture of the open screen and of the listing heading, one line of text per
/// corner pair: NW and NE (UL and UR), then SW and SE (LL and LR).
std::string CornerLine(database::Units units, const database::Corners& corners, bool top,
                       std::string_view pattern);

}  // namespace orv::orvane
