#pragma once

// Small pieces of ORVSPOT's dialogue that every part of it uses.

#include <string>
#include <string_view>

#include "platform/host.h"

namespace orv::orvspot {

std::string Trim(std::string_view s);

/// Blanks columns 1 to 79 of `row` and leaves the cursor at its column 1.
void ClearRow(platform::Display& display, int row);

/// Asks a line at the cursor; the cursor goes to the next line.
std::string AskText(const platform::Console& console, std::string_view prompt);
/// The same on `row` (blanked first), the cursor staying on it.
std::string AskOnRow(const platform::Console& console, int row, std::string_view prompt);

/// A yes-or-no question: the answer upper-cased, the empty answer meaning `empty`.
bool AskYesNo(const platform::Console& console, std::string_view prompt, bool empty);
bool AskYesNoOnRow(const platform::Console& console, int row, std::string_view prompt, bool empty);

}  // namespace orv::orvspot
