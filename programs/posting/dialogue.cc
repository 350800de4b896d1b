/*
 * Passes the program's text questions and row blanking on to the shared console and text helpers,
 * fixing the answer type as a string and keeping no state of its own.
 */
#include "posting/dialogue.h"

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "text/keyboard_answer.h"

namespace orv::orvspot {

void ClearRow(platform::Display& display, int row) {
  console::ClearScreenArea(display, row, 1, row, 79);
}

std::string AskText(const platform::Console& console, std::string_view prompt) {
  return text::Ask<std::string>(console, {.prompt = prompt});
}

std::string AskOnRow(const platform::Console& console, int row, std::string_view prompt) {
  return console::AskOnRow<std::string>(console, {.row = row}, {.prompt = prompt});
}

}  // namespace orv::orvspot
