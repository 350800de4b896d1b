/*
 * Runs one-line dialogues on a single screen row, with the line reads told to stay on that row. A
 * place whose row is 0 is resolved to the last text row on entry, and clearing stops at
 * kLastMessageColumn. ShowOnRow is the printing step shared by refusals and paged messages; the
 * prompt loop clears and prints for itself because it may need two texts on the row at once.
 */
#include "map/console/message_row.h"

#include "map/console/text_screen.h"
#include "platform/line_input.h"

namespace orv::console {

int LastTextRow(const platform::Display& display) {
  return display.rows();
}

void ShowOnRow(platform::Display& display, int row, int first, std::string_view text) {
  ClearScreenArea(display, row, first, row, kLastMessageColumn);
  formats::PrintInRow(display, row, first, text);
}

std::vector<text::Item> AskItemsOnRow(const platform::Console& console, RowPrompt place,
                                      const text::Question& question,
                                      std::span<const text::ItemKind> kinds) {
  platform::Display& display = console.display;
  const int row = place.row == 0 ? LastTextRow(display) : place.row;
  bool redo = false;
  for (;;) {
    ClearScreenArea(display, row, place.column, row, kLastMessageColumn);
    if (redo) {
      // Right-aligned, so that the prompt and most answers leave it readable while the
      // question is answered again.
      formats::PrintInRow(display, row, kLastMessageColumn, text::kRedoFromStart);
    }
    const std::string prompt = std::string(question.prompt) + std::string(question.mark);
    // Printed after the redo notice, so that the cursor ends behind the prompt, where the answer
    // is typed.
    formats::PrintInRow(display, row, place.column, prompt);
    const std::string line = platform::ReadLine(display, console.keyboard, {.stayOnLine = true});
    if (auto items = text::SplitAnswer(line, kinds)) {
      if (redo) {
        // The notice still stands to the right of the answer. Blanking starts at the cursor, and
        // ClearScreenArea returns the cursor there, so the answer and its end position are kept.
        const int end = display.cursorColumn();
        ClearScreenArea(display, row, end, row, kLastMessageColumn);
      }
      return std::move(*items);
    }
    redo = true;
  }
}

void ShowRefusal(const platform::Console& console, const Refusal& refusal, RowPrompt place,
                 const KeyWait& wait) {
  const int row = place.row == 0 ? LastTextRow(console.display) : place.row;
  console.speaker.Beeps(refusal.beeps);
  ShowOnRow(console.display, row, place.column, refusal.message);
  if (refusal.end == RefusalEnd::kPause) {
    console.clock.PauseForUser(refusal.pause);
    return;
  }
  ReadOneKey(console.keyboard, wait);
  ClearScreenArea(console.display, row, place.column, row, kLastMessageColumn);
}

void ShowUntilKey(platform::Console& console, int row, std::string_view text, const KeyWait& wait) {
  // An empty text still yields one row, so a key is awaited even then.
  for (const std::string& part : MessageRows(text, kLastMessageColumn)) {
    ShowOnRow(console.display, row, 1, part);
    ReadOneKey(console.keyboard, wait);
  }
  ClearScreenArea(console.display, row, 1, row, kLastMessageColumn);
}

std::string ReadLineOnRow(const platform::Console& console) {
  return platform::ReadLine(console.display, console.keyboard, {.stayOnLine = true});
}

}  // namespace orv::console
