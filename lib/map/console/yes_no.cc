/*
 * Turns typed answers into upper-cased letters and those into yes or no. Both asking loops leave
 * the verdict to SaysYes, so the default for an empty answer and the YesMeans rule are applied in
 * one place.
 */
#include "map/console/yes_no.h"

#include <string>

#include "text/letters.h"

namespace orv::console {

std::string AskLetter(const platform::Console& console, const text::Question& question,
                      std::string_view emptyAnswer) {
  std::string letters = text::UpperCased(text::Ask<std::string>(console, question));
  return letters.empty() ? std::string(emptyAnswer) : letters;
}

std::string AskLetter(const platform::Console& console, std::string_view prompt,
                      std::string_view emptyAnswer) {
  return AskLetter(console, text::Question{.prompt = prompt}, emptyAnswer);
}

bool SaysYes(std::string_view answer, const YesNoQuestion& question) {
  std::string letters = text::UpperCased(answer);
  // The default is put in after the upper-casing, so emptyAnswer must itself be a capital.
  if (letters.empty())
    letters = std::string(1, question.emptyAnswer);
  // The whole answer is compared: "YES" is no under kY, while under kNotN even "NO" is yes.
  return question.yes == YesMeans::kNotN ? letters != "N" : letters == "Y";
}

bool AskYesNo(const platform::Console& console, const YesNoQuestion& question) {
  const text::Question asked{
      .prompt = question.prompt, .mark = question.mark, .after = question.after};
  for (;;) {
    // No default is passed, so an empty answer stays empty, ends the loop even for kYOrN, and gets
    // question.emptyAnswer in SaysYes.
    const std::string letters = AskLetter(console, asked);
    if (question.yes != YesMeans::kYOrN || letters.empty() || letters == "Y" || letters == "N")
      return SaysYes(letters, question);
  }
}

bool AskYesNoOnRow(const platform::Console& console, RowPrompt place,
                   const YesNoQuestion& question) {
  for (;;) {
    const std::string letters = text::UpperCased(console::AskOnRow<std::string>(
        console, place, {.prompt = question.prompt, .mark = question.mark}));
    if (question.yes != YesMeans::kYOrN || letters == "Y" || letters == "N" || letters.empty())
      return SaysYes(letters, question);
  }
}

}  // namespace orv::console
