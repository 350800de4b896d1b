#pragma once

// The units question on the console, for a data base whose header holds no units letter.

#include "map/database/map_data_base.h"
#include "platform/host.h"

namespace orv::database {

/// Asks for the units: an empty line, kUnitsPrompt and one typed answer, the cursor going to
/// the next line after Enter. An answer UnitsFromAnswer refuses prints kUnitsRefusal on its own
/// line, and the empty line and the prompt come again. Throws InputEnded when input ends.
Units AskDataBaseUnits(const platform::Console& console);

/// The units question that OpenDataBaseFiles takes, asking on `console`.
UnitsQuestion UnitsQuestionOn(const platform::Console& console);

}  // namespace orv::database
