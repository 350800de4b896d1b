#include "map/console/units_question.h"

#include <string>

#include "text/keyboard_answer.h"

namespace orv::console {

database::Units AskUnits(const platform::Console& console, const UnitsPrompt& prompt) {
  for (;;) {
    if (prompt.lineBefore)
      console.display.NewLine();
    std::string answer = text::Ask<std::string>(console, {.prompt = prompt.prompt});
    if (answer.empty())
      answer = prompt.emptyAnswer;
    if (const auto units = database::UnitsFromAnswer(answer))
      return *units;
    console.display.PrintLine(prompt.refusal);
  }
}

database::Units AskDataBaseUnits(const platform::Console& console) {
  return AskUnits(console, kDataBaseUnitsPrompt);
}

database::UnitsQuestion UnitsQuestionOn(const platform::Console& console) {
  return [console] { return AskDataBaseUnits(console); };
}

}  // namespace orv::console
