#pragma once

// A geodetic position typed at the keyboard as two degree-minute-second groups.

#include <string_view>

#include "platform/host.h"
#include "projection/core.h"
#include "projection/dms.h"

namespace orv::projection {

/// The prompt of the typed position; no question mark follows it.
inline constexpr std::string_view kLatLonPrompt = "DD,MM,SS,C,DDD,MM,SS,C: ";

/// Shows kLatLonPrompt at the cursor and reads the eight items of a latitude and a longitude
/// group as one answer. An answer that does not hold eight items gets "Redo from start" and the
/// prompt again. By the strict letter rule a group whose letter is none of N, S, E and W (and
/// whose value is not 0) prints "INVALID CODE " on a line of its own and the whole position is
/// asked again. Nothing checks that the first letter is N or S and the second E or W. Throws
/// platform::InputEnded when input ends.
GeoPoint InputLatLonDms(const platform::Console& console, LetterRule letters = LetterRule::kStrict);

}  // namespace orv::projection
