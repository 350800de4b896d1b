#pragma once

// Digitizing from the tablet: menu item 3, and the corners of a new cartesian data base.

#include <optional>

#include "main/session.h"
#include "map/database/records.h"
#include "platform/host.h"

namespace orv::orvane {

/// Menu item 3: digitizes new entries into the current data base until the code 999,
/// registering the map first unless `session.registered`.
void RunDigitizing(Session& session, platform::Platform& platform);

/// Digitizes the four corners of a new data base on the tablet, in the order NW, SW, SE, NE;
/// std::nullopt when the run ends without them.
std::optional<database::Corners> DigitizeNewDataBaseCorners(Session& session,
                                                            platform::Platform& platform);

}  // namespace orv::orvane
