/*
 * Starts the program and loops on the main menu. Start-up fills one Session with the screen type,
 * plotter configuration and symbols, and that Session is handed to each menu action for the rest
 * of the run. The actions sit in a map by number, so the loop in RunWithMenu knows nothing of what
 * they do. It keeps one rule for them: items 3 to 8 are not called until the session holds a data
 * base. Creating and opening both end in TakeDataBase, which swaps the current data base and drops
 * the file names remembered for the old one.
 */
#include "main/orvane.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <tuple>

#include "main/data_base_dialogue.h"
#include "main/digitize.h"
#include "main/entry_edits.h"
#include "main/listing.h"
#include "main/plot.h"
#include "map/console/command_line.h"
#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/formats/config_files.h"
#include "map/formats/load_dialogues.h"
#include "map/formats/plotter_config.h"
#include "map/formats/screen_type.h"
#include "platform/errors.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::orvane {
namespace {

// Tested before the action map is searched, so an action stored under this number would not run.
constexpr int kExitChoice = 10;

using console::PrintAt;

/// A created or opened data base replaces the current one; none when the dialogue ended
/// without one. The file prompts then offer the new data base's names. The registration is
/// the caller's: a create whose corners were digitized on the tablet leaves the sheet
/// registered, an open never does.
void TakeDataBase(Session& session, std::optional<CurrentDataBase> dataBase) {
  // The tablet can set the registration while the create dialogue is still going on; when that
  // dialogue then ends without a data base, the flag must not outlive it.
  if (!dataBase)
    session.registered = false;
  // Done for an empty result too: a cancelled dialogue leaves the session without a data base, and
  // items 3 to 8 are refused until one is taken.
  session.dataBase = std::move(dataBase);
  session.lastPlotControlFile.clear();
  session.lastProjectionFile.clear();
}

/// The menu in the text colours of `screenWord`, beside the name, units and title of the
/// current data base, when there is one.
void ShowMainMenu(platform::Display& display, std::string_view screenWord,
                  const std::optional<CurrentDataBase>& current) {
  const formats::TextColours colours = formats::TextColoursFor(screenWord);
  display.SetColours(colours.foreground, colours.background);
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  console::DrawTextBox(display, 5, 75, 2, 24);
  if (current) {
    PrintAt(display, 3, 59, current->name);
    PrintAt(display, 4, 59,
            current->units == database::Units::kGeodetic ? "GEODETIC" : "CARTESIAN");
    PrintAt(display, 5, 59, current->title);
  }
  PrintAt(display, 7, 10, "                        O  R  V  A  N  E   ");
  PrintAt(display, 8, 10, "                         System 8.00");
  PrintAt(display, 10, 10, "  1  -  START A NEW DATA BASE");
  PrintAt(display, 11, 10, "  2  -  OPEN AN EXISTING DATA BASE");
  PrintAt(display, 12, 10, "  3  -  DIGITIZE NEW ENTRIES");
  PrintAt(display, 13, 10, "  4  -  DELETE ENTRIES");
  PrintAt(display, 14, 10, "  5  -  RECOVER ENTRIES");
  PrintAt(display, 15, 10, "  6  -  CHANGE PARAMETERS FOR ENTRIES");
  PrintAt(display, 16, 10, "  7  -  LIST CONTENTS OF DATA BASE");
  PrintAt(display, 17, 10, "  8  -  PLOT DATABASE ON SCREEN/PLOTTER/DISK");
  PrintAt(display, 18, 10, "  9  -  ISSUE DOS COMMANDS AND STAY IN ORVANE");
  PrintAt(display, 19, 10, " 10  -  EXIT TO DOS");
  display.Locate(21, 10);
}

// Waits for a key because the caller redraws the menu straight afterwards, which would wipe the
// message before it could be read.
void RefuseWithoutDataBase(platform::Console& console) {
  console.display.Clear();
  PrintAt(console.display, 1, 1, "You must START or OPEN a DATA BASE before using options 3-8");
  PrintAt(console.display, 24, 1, "Press any key to continue.");
  console.keyboard.ReadKey();
}

}  // namespace

// An empty result means that no name was typed; RunWithMenu then starts without a data base.
std::string CommandLineName(const std::vector<std::string>& arguments) {
  return text::UpperCased(console::CommandTail(arguments));
}

// Items 4 to 7 dereference session.dataBase without a test of their own. They rely on the check in
// RunWithMenu, so another caller of these actions must make the same check first.
MenuItems OrvaneMenu(CornerDigitizing digitizeCorners) {
  MenuItems menu;
  menu.actions[1] = [digitizeCorners](Session& session, platform::Platform& platform) {
    session.registered = false;
    platform.console.display.Clear();
    ListMatchingFiles(platform.console.display, "*.NDX");
    // Stays an empty function when no digitizer was given, which tells CreateDatabase that the
    // tablet is not on offer.
    console::CornerDigitizer onTablet;
    if (digitizeCorners) {
      onTablet = [&]() -> std::optional<database::Corners> {
        std::optional<DigitizingState> registered =
            digitizeCorners(TabletSettingOf(session), platform);
        if (!registered)
          return std::nullopt;
        // The whole digitizing state goes into the session and the corners alone go back to the
        // dialogue, so item 3 can go on with the sheet as it was registered here.
        session.digitizing = *registered;
        session.registered = true;
        return CornersOf(session.digitizing.registration);
      };
    }
    // CreateDatabase runs first, being an argument, so a flag set by onTablet is already in the
    // session when TakeDataBase decides whether to keep it.
    TakeDataBase(session, CreateDatabase(platform.console, onTablet));
  };
  menu.actions[2] = [](Session& session, platform::Platform& platform) {
    platform.console.display.Clear();
    ListMatchingFiles(platform.console.display, "*.NDX");
    TakeDataBase(session, OpenDatabase(platform.console, std::nullopt));
    // Cleared whether or not a data base was opened, since a sheet registered for the previous one
    // says nothing about this one.
    session.registered = false;
  };
  menu.actions[3] = RunDigitizing;
  menu.actions[4] = [](Session& session, platform::Platform& platform) {
    DeleteEntries(platform.console, *session.dataBase);
  };
  menu.actions[5] = [](Session& session, platform::Platform& platform) {
    RecoverEntries(platform.console, *session.dataBase);
  };
  menu.actions[6] = [](Session& session, platform::Platform& platform) {
    ChangeEntries(platform.console, *session.dataBase);
  };
  menu.actions[7] = [](Session& session, platform::Platform& platform) {
    ListDatabase(platform.console, platform.printer, *session.dataBase);
  };
  menu.actions[8] = RunPlot;
  menu.actions[9] = [](Session&, platform::Platform& platform) {
    DosCommandLoop(platform.console, platform.shell);
  };
  return menu;
}

void DosCommandLoop(platform::Console& console, platform::Shell& shell) {
  platform::Display& display = console.display;
  for (;;) {
    display.Clear();
    display.PrintLine("ENTER DOS COMMAND FOLLOWED BY A RETURN(RETURN ONLY TO EXIT)");
    const auto command =
        text::Ask<std::string>(console, {.prompt = "", .mark = text::kQuestionMark});
    if (command.empty())
      return;
    shell.Run(command, display);
    // A command whose output ends in the middle of a line leaves the cursor past column 1; without
    // the line break the prompt would be joined to that output.
    if (display.cursorColumn() != 1)
      display.NewLine();
    display.PrintLine("HIT ANY KEY TO CONTINUE");
    console.keyboard.ReadKey();
  }
}

int Run(platform::Platform& platform) {
  return RunWithMenu(platform, OrvaneMenu(DigitizeNewDataBaseCorners));
}

int RunWithMenu(platform::Platform& platform, const MenuItems& menu) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  Session session;
  // Found first because the configuration files and the symbol table below are both read from this
  // directory.
  session.configDirectory = console::FindConfigDirectory(platform.environment);
  display.SetMode(platform::ScreenMode::kText);
  auto [screen, plotter] = console::ReadDrawingConfigurationOrEnd(
      display, session.configDirectory, console::kOrvaneConfigFiles, formats::kAllScreenTypes);
  session.screen = std::move(screen);
  session.plotter = std::move(plotter);
  console::ShowTitleScreen(console, console::kOrvaneTitle, session.screen.word);
  std::optional<formats::SymbolSet> symbols =
      formats::LoadSymbolTable(console, session.configDirectory);
  if (!symbols)
    throw platform::ProgramExit(1);  // the loader's message stays on the title screen
  // Loaded once for the whole run; each plot looks its symbols up in this session copy.
  session.symbols = std::move(*symbols);

  const std::string commandLineName = CommandLineName(platform.arguments);
  if (!commandLineName.empty()) {
    display.Clear();
    // Passing a name, where menu item 2 passes std::nullopt, is what sets the command line apart
    // from the dialogue.
    TakeDataBase(session, OpenDatabase(console, commandLineName));
  }

  for (;;) {
    ShowMainMenu(display, session.screen.word, session.dataBase);
    const auto choice = text::Ask<std::int16_t>(console, {.prompt = "  ENTER CHOICE BY NUMBER: "});
    // With no data base open, 7 is refused here, while 1, 2 and 9 go on to their actions.
    if (!session.dataBase && choice >= 3 && choice <= 8) {
      RefuseWithoutDataBase(console);
      continue;
    }
    if (choice == kExitChoice) {
      display.Clear();
      return 0;
    }
    const auto action = menu.actions.find(choice);
    if (action != menu.actions.end())
      action->second(session, platform);
  }
}

}  // namespace orv::orvane
