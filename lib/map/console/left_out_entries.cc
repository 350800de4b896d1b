#include "map/console/left_out_entries.h"

#include <string>
#include <vector>

namespace orv::console {

void ShowLeftOutEntries(platform::Console& console, const database::DamageReport& damage,
                        const KeyWait& wait) {
  if (damage.empty())
    return;
  platform::Display& display = console.display;
  if (display.cursorColumn() != 1)
    display.NewLine();
  for (const std::string& sentence : damage.Messages())
    PrintMessage(display, sentence);
  display.Print(kLeftOutKeyPrompt);
  ReadOneKey(console.keyboard, wait);
  display.NewLine();
}

void ShowLeftOutOnMessageRow(platform::Console& console, int row, database::DamageReport& damage,
                             const KeyWait& wait) {
  const std::vector<std::string> sentences = damage.TakeNewSummaries();
  if (sentences.empty())
    return;
  // The message row of a graphics screen is printed only up to column 79, so that it never
  // scrolls the picture.
  constexpr int kRowWidth = 79;
  for (const std::string& sentence : sentences) {
    for (const std::string& part : MessageRows(sentence + " - HIT ANY KEY", kRowWidth)) {
      ClearScreenArea(console.display, row, 1, row, kRowWidth);
      console.display.Print(part);
      ReadOneKey(console.keyboard, wait);
    }
  }
  ClearScreenArea(console.display, row, 1, row, kRowWidth);
}

}  // namespace orv::console
