#pragma once

// Small pieces of the cross-section dialogues.

#include <cctype>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::sections {

/// A typed answer, upper-cased; `empty` stands for an empty one.
inline std::string AskLetter(const platform::Console& console, std::string_view prompt,
                             std::string_view empty) {
  std::string answer = text::UpperCased(text::Ask<std::string>(console, {.prompt = prompt}));
  return answer.empty() ? std::string(empty) : answer;
}

/// A refusal: two beeps, the message, and a key before the dialogue goes on.
inline void Refuse(platform::Console& console, std::string_view message) {
  console.speaker.Beeps(2);
  console.display.PrintLine(message);
  console.display.PrintLine("HIT ANY KEY TO CONTINUE");
  console.keyboard.ReadKey();
}

}  // namespace orv::sections
