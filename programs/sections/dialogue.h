#pragma once

// Small pieces of the cross-section dialogues.

#include <string>
#include <string_view>

#include "map/console/yes_no.h"
#include "platform/host.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::sections {

using console::AskLetter;

/// A refusal: two beeps, the message, and a key before the dialogue goes on.
inline void Refuse(platform::Console& console, std::string_view message) {
  console.speaker.Beeps(2);
  console.display.PrintLine(message);
  console.display.PrintLine("HIT ANY KEY TO CONTINUE");
  console.keyboard.ReadKey();
}

}  // namespace orv::sections
