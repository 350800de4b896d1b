#pragma once

// ORVTOOLS: a menu of batch operations on map data bases and text files.

#include <array>
#include <string_view>

#include "platform/host.h"

namespace orv::orvtools {

using Operation = void (*)(platform::Console&);

struct MenuItem {
  std::string_view line;
  /// nullptr: the choice has no operation and is refused like a number off the menu.
  Operation operation = nullptr;
};

inline constexpr std::string_view kMenuBanner =
    "                       O  R  V  T  O  O  L  S         ";
inline constexpr std::string_view kMenuVersion = "                          System 8.00";
inline constexpr std::string_view kChoicePrompt =
    "                                 ENTER CHOICE BY NUMBER: ";
inline constexpr std::string_view kInvalidChoice = "INVALID CHOICE - HIT ANY KEY TO RETRY";
inline constexpr std::string_view kFailureKeyPrompt = "HIT ANY KEY TO RETURN TO THE MENU";
/// The choice that ends the program.
inline constexpr int kExitChoice = 16;

/// The menu lines, choice 1 first, and the operation of each; the last is the exit.
extern const std::array<MenuItem, kExitChoice> kMenu;

/// Shows the menu and runs the operations chosen until the exit. An operation that fails
/// shows its message until a key is hit, and the menu comes again.
void ShowUtilitiesMenu(platform::Console& console);

/// The whole program: the title screen, then the menu. Returns 0 at the exit.
int Run(platform::Platform& platform);

}  // namespace orv::orvtools
