#pragma once

// The warning every program gives before a data base of the name asked for is replaced. What
// the user is asked next, and how the answer is read, is each program's own.

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace orv::console {

/// Three beeps and the three lines "A DATA BASE WITH THE NAME OF <name> ALREADY EXISTS", "IF
/// YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL " and "LOSE ALL DATA STORED IN THE DATA
/// BASE.  SO BE CAREFUL!!!!", each ended by a line end: from the cursor's row (a new line first
/// when the cursor is not at column 1), or at column 1 of `firstRow` and the two rows below it.
void WarnThatDataBaseExists(const platform::Console& console, std::string_view name,
                            std::optional<int> firstRow = std::nullopt);

}  // namespace orv::console
