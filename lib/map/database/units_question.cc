/*
 * Repeats the units question on the console until an answer is accepted, and wraps that loop as a
 * callable.
 */
#include "map/database/units_question.h"

#include <string>

#include "text/keyboard_answer.h"

namespace orv::database {

Units AskDataBaseUnits(const platform::Console& console) {
  for (;;) {
    console.display.NewLine();
    const auto answer = text::Ask<std::string>(console, {.prompt = kUnitsPrompt});
    if (const auto units = UnitsFromAnswer(answer))
      return *units;
    console.display.Print(kUnitsRefusal);
    console.display.NewLine();
  }
}

UnitsQuestion UnitsQuestionOn(const platform::Console& console) {
  // Capturing by copy keeps the callable independent of the caller's reference.
  return [console] { return AskDataBaseUnits(console); };
}

}  // namespace orv::database
