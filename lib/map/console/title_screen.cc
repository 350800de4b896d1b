/*
 * Draws a start screen from the texts and settings in a TitleScreen, holds it if asked, and hands
 * back the loading step, which the caller carries out itself.
 */
#include "map/console/title_screen.h"

#include "map/console/text_screen.h"
#include "map/formats/screen_type.h"

namespace orv::console {
TitleFollowUp ShowTitleScreen(platform::Console& console, const TitleScreen& title,
                              std::string_view screenWord) {
  platform::Display& display = console.display;
  // The screen word is looked at only for kByScreenType, so a kWhiteOnBlue title can leave it
  // empty.
  const formats::TextColours colours = title.colours == TitleColours::kWhiteOnBlue
                                           ? formats::kWhiteOnBlue
                                           : formats::TextColoursFor(screenWord);
  display.SetColours(colours.foreground, colours.background);
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  DrawTextBox(display, kTitleBoxLeft, kTitleBoxRight, kTitleBoxTop, kTitleBoxBottom);
  PrintAt(display, 6, title.column, title.banner);
  PrintAt(display, 8, title.column, title.version);
  PrintAt(display, 16, title.column, title.maker);
  PrintAt(display, 19, title.column, title.disclaimerHeading);
  // Three lines from here fill rows 21, 22 and 23, just above the box's bottom edge on row 24.
  int row = 21;
  for (std::string_view line : kDisclaimerLines)
    PrintAt(display, row++, kDisclaimerColumn, line);
  // Row 25 is below the box, so this text does not overwrite its border.
  if (!title.followUpMessage.empty())
    PrintAt(display, 25, 40, title.followUpMessage);
  if (title.pause.count() > 0)
    console.clock.PauseForUser(title.pause);
  return title.followUp;
}

}  // namespace orv::console
