#pragma once

// How a dialogue names the damaged entries that an operation left out: once, when the
// operation is done, so that the operation itself goes on with the sound entries.

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "map/database/map_data_base.h"
#include "platform/host.h"

namespace orv::console {

/// The key prompt after the names, on a row of its own.
inline constexpr std::string_view kLeftOutKeyPrompt = "HIT ANY KEY TO CONTINUE";

/// On a text screen: each sentence of `damage` from the next row on (the cursor's own row
/// when it stands in column 1), on as many rows as it needs, then kLeftOutKeyPrompt and one
/// key. Nothing, and no key, when no entry was left out.
void ShowLeftOutEntries(platform::Console& console, const database::DamageReport& damage,
                        const KeyWait& wait = {});

/// On the message row `row` of a graphics screen, for the entries not shown yet: each short
/// sentence with " - HIT ANY KEY" (a row at a time when it is longer than the row) and a key;
/// the row is blank afterwards. Marks them shown.
void ShowLeftOutOnMessageRow(platform::Console& console, int row, database::DamageReport& damage,
                             const KeyWait& wait = {});

}  // namespace orv::console
