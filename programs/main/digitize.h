#pragma once

// Digitizing from the tablet: menu item 3, and the corners of a new cartesian data base.

#include <optional>
#include <string>

#include "digitizer/registration.h"
#include "main/digitize_state.h"
#include "main/session.h"
#include "map/database/records.h"
#include "platform/host.h"

namespace orv::orvane {

/// What opening the tablet reads: the directory of CONFIG8.DIG, the row of the tablet's
/// feedback, and the printed menu of the last registration.
struct TabletSetting {
  std::string configDirectory;
  int messageRow = 0;
  digitizer::MenuRectangle menu;
};
TabletSetting TabletSettingOf(const Session& session);

/// Menu item 3: digitizes new entries into the current data base until the code 999,
/// registering the map first unless `session.registered`.
void RunDigitizing(Session& session, platform::Platform& platform);

/// Digitizes the four corners of a new data base on the tablet, in the order NW, SW, SE, NE,
/// and returns the registration they make; std::nullopt when the run ends without them.
std::optional<DigitizingState> DigitizeNewDataBaseCorners(const TabletSetting& setting,
                                                          platform::Platform& platform);

/// The corners of a new data base in the order digitized, from its registration.
database::Corners CornersOf(const digitizer::Registration& registration);

}  // namespace orv::orvane
