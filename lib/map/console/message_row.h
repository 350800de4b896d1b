#pragma once

// The message row: the text row on which a program that draws shows its one-line prompts and
// messages (the last row of the screen, or a row a dialogue fixes). Nothing written through
// these routines leaves its row: a line end on the bottom row would scroll the whole screen,
// graphics included, while the program still converts pointer positions through the viewport
// of its last redraw. Every prompt, refusal and message on such a row goes through here.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/console/text_screen.h"
#include "map/formats/load_dialogues.h"
#include "platform/display.h"
#include "platform/host.h"
#include "text/keyboard_answer.h"

namespace orv::console {

/// The last column a message uses: a character in column 80 would take the cursor to the next
/// row.
using formats::kLastMessageColumn;

/// The last text row of the screen (25, or 30 in the 30-row modes).
int LastTextRow(const platform::Display& display);

/// Blanks columns `first` to 79 of `row`, so that nothing of an earlier message is left, and
/// prints `text` from `first`. A text that would run past column 79 is moved left to end
/// there; one longer than 79 columns is cut. The cursor stays on the row behind the text.
void ShowOnRow(platform::Display& display, int row, int first, std::string_view text);

/// Where a prompt stands on its row.
struct RowPrompt {
  int row = 0;  ///< 0: the last text row
  int column = 1;
};

/// Blanks columns `place.column` to 79 of the row, prints the prompt (and its mark) there and
/// reads one line on the row; the cursor stays behind the answer whatever `question.after`
/// says. An answer that cannot be read as `kinds` asks again on the blanked row, with "Redo
/// from start" ending at column 79 until an answer is taken. Throws platform::InputEnded when
/// input ends.
std::vector<text::Item> AskItemsOnRow(const platform::Console& console, RowPrompt place,
                                      const text::Question& question,
                                      std::span<const text::ItemKind> kinds);

/// AskItemsOnRow with the kinds as types, as text::Ask gives them.
template <typename... Ts>
auto AskOnRow(const platform::Console& console, RowPrompt place, const text::Question& question) {
  static_assert(sizeof...(Ts) > 0, "ask for at least one item");
  constexpr text::ItemKind kinds[] = {text::KindOf<Ts>()...};
  return text::ItemsAs<Ts...>(AskItemsOnRow(console, place, question, kinds));
}

/// How a refusal leaves its row to the dialogue again.
enum class RefusalEnd : std::uint8_t {
  kPause,  ///< after its pause, the message still standing
  kKey,    ///< after a key, the row blanked from the refusal's column on
};

/// How a dialogue turns down a request on a message row: beeps, the message alone on the row,
/// and a pause while it is read, or a key.
struct Refusal {
  std::string_view message;
  int beeps = 0;
  std::chrono::milliseconds pause{1000};
  RefusalEnd end = RefusalEnd::kPause;
};

/// Sounds the beeps, shows the message on the row from `place.column` (ShowOnRow) and pauses,
/// or waits for a key (`wait`, or the keyboard) and blanks what it showed.
void ShowRefusal(const platform::Console& console, const Refusal& refusal, RowPrompt place = {},
                 const KeyWait& wait = {});

/// Shows `text` from column 1 of `row` and waits for a key (`wait`, or the keyboard); a text
/// longer than the row is shown a row at a time (MessageRows), a key after each. The row is
/// blank afterwards.
void ShowUntilKey(platform::Console& console, int row, std::string_view text,
                  const KeyWait& wait = {});

/// Reads one whole line at the cursor (blanks, commas and quotes kept) and leaves the cursor
/// on its row.
std::string ReadLineOnRow(const platform::Console& console);

}  // namespace orv::console
