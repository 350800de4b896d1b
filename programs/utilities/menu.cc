/*
 * Shows the numbered menu and runs what the user picks, round after round, until the exit choice
 * ends it. Run draws the title screen and enters the loop of ShowUtilitiesMenu, where AskChoice
 * reads a number, the number selects a row of kMenu, and RunOperation calls the function in that
 * row. A std::exception from an operation ends there as a message, and the menu comes back.
 * InputEnded and ProgramExit leave the loop and reach the caller of Run.
 */
#include <cstdint>
#include <exception>

#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "platform/errors.h"
#include "text/keyboard_answer.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"
#include "utilities/utilities.h"

namespace orv::orvtools {

// The position of a row is its number: choice n takes kMenu[n - 1], so the order must match the
// numbers in the texts. The exit row carries no operation, as the loop handles that choice itself.
const std::array<MenuItem, kExitChoice> kMenu{{
    {"  1  -  SELECT A SUBSET BY CODE INTO OUTPUT DATA BASE", SelectSubsetByCode},
    {"  2  -  CONVERT SELECTED CODES INTO AN ASCII FILE", ExportAsciiFile},
    {"  3  -  TRIM ON POLYGONAL BORDER(S) DEFINED IN A DATA BASE", TrimOnDataBaseBorder},
    {"  4  -  READ AN ASCII FILE AND CREATE AN OUTPUT DATA BASE", ImportAsciiFile},
    {"  5  -  TRIM ON POLYGONAL BORDER DEFINED IN AN ASCII FILE", TrimOnAsciiBorder},
    {"  6  -  FORMAT A TEXT FILE FOR THE 500/700 CODES", WriteCodedTextFile},
    {"  7  -  MERGE MULTIPLE INPUT DATA SETS INTO ONE OUTPUT DATA SET", MergeDataBases},
    {"  8  -  COMPUTE LENGTHS OF LINES OR AREAS AND PERIMETERS OF POLYGONS", MeasureEntries},
    {"  9  -  FILTER AN INPUT DATA BASE INTO AN OUTPUT DATA BASE", FilterDataBase},
    {" 10  -  READ INPUT DATA BASE, SNAP NODES AND CREATE AN OUTPUT DATA BASE", SnapNodes},
    {" 11  -  CONVERT A GEODETIC DATA BASE TO A CARTESIAN DATA BASE", GeodeticToCartesian},
    {" 12  -  CONVERT A CARTESIAN DATA BASE TO A GEODETIC DATA BASE", CartesianToGeodetic},
    {" 13  -  GENERATE AN OUTPUT DATA BASE CONTAINING A GRID OF LINES", GenerateGrid},
    {" 14  -  PREPARE TABLE OF CODES THAT OCCUR IN A DATA BASE", TabulateCodes},
    {" 15  -  READ A ORVSPOT FILE AND CREATE AN OUTPUT DATA BASE", ImportPostingFile},
    {" 16  -  EXIT", {}},
}};

namespace {

constexpr int kFailureBeeps = 2;

// Draws the whole screen anew for each question. The number comes back unchecked; its range is the
// caller's concern.
int AskChoice(platform::Console& console) {
  platform::Display& display = console.display;
  display.Clear();
  display.NewLine();
  display.NewLine();
  display.PrintLine(kMenuBanner);
  display.PrintLine(kMenuVersion);
  display.NewLine();
  display.NewLine();
  for (const MenuItem& item : kMenu)
    display.PrintLine(item.line);
  display.NewLine();
  return text::Ask<std::int16_t>(console, {.prompt = kChoicePrompt});
}

/// Runs one operation; what stops it is shown until a key is hit. The end of input and a
/// program exit go on to the program's end.
void RunOperation(platform::Console& console, platform::Printer& printer, const MenuItem& item) {
  try {
    if (const auto* operation = std::get_if<Operation>(&item.operation))
      (*operation)(console);
    else
      std::get<PrintingOperation>(item.operation)(console, printer);
  } catch (const platform::InputEnded&) {
    // Handlers are tried in order, so the two rethrowing ones must stand before the one for
    // std::exception, which takes every type derived from it.
    throw;
  } catch (const platform::ProgramExit&) {
    throw;
  } catch (const std::exception& failure) {
    platform::Display& display = console.display;
    // An operation may fail behind a prompt, in the middle of a line; in column 1 no line feed is
    // needed.
    if (display.cursorColumn() != 1)
      display.NewLine();
    console::ShowKeyRefusal(console,
                            {.keyPrompt = kFailureKeyPrompt,
                             .beeps = kFailureBeeps,
                             .end = console::KeyPromptEnd::kBehindPrompt},
                            {failure.what()});
  }
}

}  // namespace

void ShowUtilitiesMenu(platform::Console& console, platform::Printer& printer) {
  for (;;) {
    const int choice = AskChoice(console);
    if (choice == kExitChoice) {
      console.display.Clear();
      return;
    }
    // Choice 15 gives kMenu[14]; 0, -3 or 17 give a null pointer, which the next test catches
    // before it looks at the operation.
    const MenuItem* item = choice >= 1 && choice < kExitChoice
                               ? &kMenu[static_cast<std::size_t>(choice - 1)]
                               : nullptr;
    if (item == nullptr || std::holds_alternative<std::monostate>(item->operation)) {
      console.display.Clear();
      console.display.Print(kInvalidChoice);
      // Without this wait the next AskChoice would clear the message at once.
      console.keyboard.ReadKey();
      continue;
    }
    RunOperation(console, printer, *item);
  }
}

int Run(platform::Platform& platform) {
  console::ShowTitleScreen(platform.console, console::kOrvtoolsTitle);
  ShowUtilitiesMenu(platform.console, platform.printer);
  return 0;
}

}  // namespace orv::orvtools
