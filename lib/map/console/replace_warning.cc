/*
 * Beeps, then prints a fixed three-line warning naming the data base; asking the question is left
 * to the caller.
 */
#include "map/console/replace_warning.h"

#include <string>

namespace orv::console {

void WarnThatDataBaseExists(const platform::Console& console, std::string_view name,
                            std::optional<int> firstRow) {
  platform::Display& display = console.display;
  console.speaker.Beeps(3);
  const std::string lines[] = {
      "A DATA BASE WITH THE NAME OF " + std::string(name) + " ALREADY EXISTS",
      "IF YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL ",
      "LOSE ALL DATA STORED IN THE DATA BASE.  SO BE CAREFUL!!!!"};
  if (firstRow)
    display.Locate(*firstRow, 1);
  else if (display.cursorColumn() != 1)
    display.NewLine();
  // With firstRow 22 the lines take rows 22 to 24, and the last line end takes the cursor to row
  // 25.
  for (const std::string& line : lines) {
    display.Print(line);
    display.NewLine();
  }
}

}  // namespace orv::console
