#pragma once

// The status panel of both builders: the feature being built, right of the map.

#include "map/database/map_data_base.h"
#include "platform/display.h"

namespace orv::polygon {

/// The feature's code, P1 and P2 at rows 18 to 20 of the text panel, through "CODE  ###",
/// "P1 ######" and "P2 ######".
void ShowStatusPanel(platform::Display& display, const database::EntryValues& values);

}  // namespace orv::polygon
