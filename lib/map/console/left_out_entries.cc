/*
 * Shows the sentences of a DamageReport in two ways: as a list with one closing key, or one at a
 * time on a message row with a key for each.
 */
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
  // Taking the summaries marks them shown, so a second call without new damage returns at once and
  // asks for no key.
  const std::vector<std::string> sentences = damage.TakeNewSummaries();
  if (sentences.empty())
    return;
  for (const std::string& sentence : sentences)
    ShowUntilKey(console, row, sentence + " - HIT ANY KEY", wait);
}

}  // namespace orv::console
