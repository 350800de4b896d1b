/*
 * Asks for the units of a data base in a loop that ends with a valid answer or the prompt's quit
 * key. The other functions are narrower forms of AskUnitsOrQuit, down to a callable that carries
 * its console along.
 */
#include "map/console/units_question.h"

#include <string>

#include "text/keyboard_answer.h"

namespace orv::console {

std::optional<database::Units> AskUnitsOrQuit(const platform::Console& console,
                                              const UnitsPrompt& prompt, const KeyWait& wait) {
  platform::Display& display = console.display;
  for (;;) {
    if (prompt.lineBefore)
      display.NewLine();
    std::string answer = text::Ask<std::string>(console, {.prompt = prompt.prompt});
    // The default goes through the same check as a typed answer, so one that names no units is
    // refused too.
    if (answer.empty())
      answer = prompt.emptyAnswer;
    if (const auto units = database::UnitsFromAnswer(answer))
      return *units;
    if (prompt.refusalKeyPrompt.empty()) {
      display.PrintLine(prompt.refusal);
      continue;
    }
    display.Clear();
    const platform::Key key =
        ShowKeyRefusal(console, {.keyPrompt = prompt.refusalKeyPrompt, .beeps = 0},
                       {prompt.refusal}, wait)
            .Upper();
    // Both sides are upper-cased, so a quitKey of 'q' matches q and Q.
    if (prompt.quitKey != 0 && key == platform::Key::Character(prompt.quitKey).Upper())
      return std::nullopt;
    display.Clear();
  }
}

database::Units AskUnits(const platform::Console& console, const UnitsPrompt& prompt) {
  // A prompt passed here must have no quitKey: value() throws std::bad_optional_access on an
  // abandoned question.
  return AskUnitsOrQuit(console, prompt).value();
}

database::Units AskDataBaseUnits(const platform::Console& console) {
  return AskUnits(console, kDataBaseUnitsPrompt);
}

database::UnitsQuestion UnitsQuestionOn(const platform::Console& console) {
  // Captures the Console by copy, so the callable does not hold on to the caller's reference.
  return [console] { return AskDataBaseUnits(console); };
}

}  // namespace orv::console
