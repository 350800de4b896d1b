#pragma once

// The units question: geodetic or cartesian, answered G or C. The programs differ in the
// wording, in the refusal and in what an empty answer counts as; each passes its UnitsPrompt.

#include <optional>
#include <string_view>

#include "map/console/text_screen.h"
#include "map/database/map_data_base.h"
#include "platform/host.h"

namespace orv::console {

/// The wording of a units question and its refusal.
struct UnitsPrompt {
  std::string_view prompt;
  /// Printed on its own line after an answer that names no units; the prompt comes again.
  std::string_view refusal;
  /// What an empty answer counts as; none: it is refused as any other.
  std::string_view emptyAnswer = {};
  /// An empty line before each asking.
  bool lineBefore = false;
  /// Empty: the prompt comes again right after the refusal. Else the refusal stands on a
  /// cleared screen with this line below it until a key, and the screen is cleared again
  /// before the prompt.
  std::string_view refusalKeyPrompt = {};
  /// The letter whose key, in either case, after such a refusal abandons the question; 0: none.
  char quitKey = 0;
};

/// The question for a data base whose header holds no units letter.
inline constexpr UnitsPrompt kDataBaseUnitsPrompt{
    .prompt = database::kUnitsPrompt, .refusal = database::kUnitsRefusal, .lineBefore = true};

/// Asks `prompt` at the cursor, one string item, the cursor going to the next line after
/// Enter, until the answer is G or C in either case (database::UnitsFromAnswer); the key after a
/// refusal is read by `wait`, or the keyboard. Returns std::nullopt when that key is the
/// prompt's quit key. Throws platform::InputEnded when input ends.
std::optional<database::Units> AskUnitsOrQuit(const platform::Console& console,
                                              const UnitsPrompt& prompt, const KeyWait& wait = {});

/// AskUnitsOrQuit for a prompt that has no quit key.
database::Units AskUnits(const platform::Console& console, const UnitsPrompt& prompt);

/// Asks kDataBaseUnitsPrompt.
database::Units AskDataBaseUnits(const platform::Console& console);

/// The units question that OpenDataBaseFiles takes, asking on `console`.
database::UnitsQuestion UnitsQuestionOn(const platform::Console& console);

}  // namespace orv::console
