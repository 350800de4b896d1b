/*
 * Asks its question again and again until the typed line splits into the kinds asked for, then
 * returns the items.
 */
#include "text/keyboard_answer.h"

#include "platform/line_input.h"

namespace orv::text {

std::vector<Item> AskItems(platform::Display& display, platform::Keyboard& keyboard,
                           const Question& question, std::span<const ItemKind> kinds) {
  for (;;) {
    display.Print(question.prompt);
    display.Print(question.mark);
    std::string line = platform::ReadLine(display, keyboard,
                                          {.stayOnLine = question.after == AfterAnswer::kSameRow});
    // SplitAnswer gives all the items or none, so no part of a refused answer reaches the caller.
    if (auto items = SplitAnswer(line, kinds))
      return std::move(*items);
    display.NewLine();
    display.Print(kRedoFromStart);
    display.NewLine();
  }
}

}  // namespace orv::text
