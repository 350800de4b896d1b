#pragma once

// Deleting, recovering and changing entries by number or by code: menu items 4, 5 and 6. They
// edit index records only; the points and the entry count stay as they are.

#include "main/session.h"
#include "platform/host.h"

namespace orv::orvane {

/// Asks for entry numbers until 0 and marks each live one deleted.
void DeleteEntries(platform::Console& console, const CurrentDataBase& dataBase);

/// Asks for entry numbers until 0 and makes each deleted one live again.
void RecoverEntries(platform::Console& console, const CurrentDataBase& dataBase);

/// Changes the code and parameters of one entry at a time, or one field of every entry, live
/// or deleted, that has a given code; until the answer Q.
void ChangeEntries(platform::Console& console, const CurrentDataBase& dataBase);

}  // namespace orv::orvane
