#pragma once

// ORVANE: start-up, the main menu and its DOS command item.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/digitize.h"
#include "main/session.h"
#include "map/database/records.h"
#include "platform/host.h"

namespace orv::orvane {

/// What one menu item does with the session and the platform.
using MenuAction = std::function<void(Session&, platform::Platform&)>;

/// The menu items by number (1 to 9; 10 ends the program). A number without an action redraws
/// the menu.
struct MenuItems {
  std::map<int, MenuAction> actions;
};

/// Digitizes the corners of a new data base on the tablet, and returns the registration they
/// make (`DigitizeNewDataBaseCorners`).
using CornerDigitizing =
    std::function<std::optional<DigitizingState>(const TabletSetting&, platform::Platform&)>;

/// The menu of the program; a new cartesian data base offers its corners from the tablet when
/// `digitizeCorners` is given.
MenuItems OrvaneMenu(CornerDigitizing digitizeCorners = {});

/// The data base name of a command line: the whole tail, blanks around it removed, the letters
/// a to z upper-cased.
std::string CommandLineName(const std::vector<std::string>& arguments);

/// Starts up (configuration checks, screen type, plotter configuration, title screen, the data
/// base of the command line) and runs `menu` until item 10. Returns the exit status.
int RunWithMenu(platform::Platform& platform, const MenuItems& menu);
int Run(platform::Platform& platform);

/// Menu item 9: runs typed commands in the user's shell until an empty line.
void DosCommandLoop(platform::Console& console, platform::Shell& shell);

}  // namespace orv::orvane
