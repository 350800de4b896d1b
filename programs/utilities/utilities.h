#pragma once

// ORVTOOLS: a menu of batch operations on map data bases and text files.

#include <array>
#include <string_view>
#include <variant>

#include "platform/host.h"
#include "platform/ports.h"

namespace orv::orvtools {

using Operation = void (*)(platform::Console&);
/// An operation that can send its report to the printer.
using PrintingOperation = void (*)(platform::Console&, platform::Printer&);

struct MenuItem {
  std::string_view line;
  /// Empty: the choice has no operation and is refused like a number off the menu.
  std::variant<std::monostate, Operation, PrintingOperation> operation;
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
void ShowUtilitiesMenu(platform::Console& console, platform::Printer& printer);

/// The whole program: the title screen, then the menu. Returns 0 at the exit.
int Run(platform::Platform& platform);

}  // namespace orv::orvtools
