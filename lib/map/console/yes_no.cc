#include "map/console/yes_no.h"

#include <string>

#include "text/letters.h"

namespace orv::console {

bool SaysYes(std::string_view answer, const YesNoQuestion& question) {
  std::string letters = text::UpperCased(answer);
  if (letters.empty())
    letters = std::string(1, question.emptyAnswer);
  return question.yes == YesMeans::kY ? letters == "Y" : letters != "N";
}

bool AskYesNo(const platform::Console& console, const YesNoQuestion& question) {
  return SaysYes(
      text::Ask<std::string>(console, {.prompt = question.prompt, .after = question.after}),
      question);
}

bool AskYesNoOnRow(const platform::Console& console, RowPrompt place,
                   const YesNoQuestion& question) {
  return SaysYes(console::AskOnRow<std::string>(console, place, {.prompt = question.prompt}),
                 question);
}

}  // namespace orv::console
