#pragma once

// Small pieces of ORVSPOT's dialogue that every part of it uses.

#include <string>
#include <string_view>

#include "map/console/yes_no.h"
#include "platform/host.h"

namespace orv::orvspot {

/// Blanks columns 1 to 79 of `row` and leaves the cursor at its column 1.
void ClearRow(platform::Display& display, int row);

/// Asks a line at the cursor; the cursor goes to the next line.
std::string AskText(const platform::Console& console, std::string_view prompt);
/// The same on `row` (blanked first), the cursor staying on it.
std::string AskOnRow(const platform::Console& console, int row, std::string_view prompt);

// The program's yes-or-no questions.
inline constexpr console::YesNoQuestion kOutlineExclusionsQuestion{
    .prompt = "DO YOU WANT TO OUTLINE THE EXCLUDED AREAS?(Y/n): ", .emptyAnswer = 'Y'};
inline constexpr console::YesNoQuestion kAppendQuestion{.prompt =
                                                            "DO YOU WANT TO APPEND TO IT?(y/N): "};
inline constexpr console::YesNoQuestion kOverwriteQuestion{
    .prompt = "DO YOU WANT TO OVERWRITE THE FILE(y/N): "};
/// Anything but "N" (or an empty answer) specifies the plot area on the screen.
inline constexpr console::YesNoQuestion kInteractiveAreaQuestion{
    .prompt = "DO YOU WANT TO SPECIFY PLOT AREA INTERACTIVELY(y/N): ",
    .yes = console::YesMeans::kNotN};
inline constexpr console::YesNoQuestion kExclusionFileQuestion{
    .prompt = "DO YOU WANT TO USE AN AREAL EXCLUSION FILE?(y/N): "};
inline constexpr console::YesNoQuestion kExitWithoutSavingQuestion{
    .prompt = "DO YOU WANT TO EXIT WITHOUT SAVING?(y/N): "};
inline constexpr console::YesNoQuestion kAnotherFileQuestion{
    .prompt = "DO YOU WANT TO PROCESS ANOTHER FILE(y/N): "};

}  // namespace orv::orvspot
