#pragma once

// The title and disclaimer screen that every program shows at start.
//
// TitleScreenLayout: a double-line box from column 5 to 75 and row 2 to 24; the banner on row
// 6, the version line on row 8, the maker on row 16 and the disclaimer heading on row 19, all
// from one column (23 in ORVANE, whose texts carry their own blanks, 29 elsewhere), so that
// DISCLAIMER always stands at column 34; the three disclaimer lines on rows 21 to 23 from
// column 10. The screen stays until the program's next screen clears it.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/host.h"

namespace orv::console {

enum class TitleColours : std::uint8_t {
  kByScreenType,  ///< white on blue when the screen word's fourth letter is "C", else grey on black
  kWhiteOnBlue,   ///< whatever the screen type
};

/// What the program does while the title screen stands.
enum class TitleFollowUp : std::uint8_t {
  kNone,
  kLoadSymbolSet,     ///< load CONFIG8.SYM; its message stands at row 25, column 40
  kLoadStandardFont,  ///< load stroke font 0
};

struct TitleScreen {
  std::string_view banner = {};   ///< row 6
  std::string_view version = {};  ///< row 8
  int column = 29;
  std::string_view maker = "KELMARSH";                               ///< row 16
  std::string_view disclaimerHeading = "     DISCLAIMER          ";  ///< row 19
  TitleColours colours = TitleColours::kByScreenType;
  std::string_view followUpMessage = {};  ///< at row 25, column 40 when not empty
  std::chrono::duration<double> pause{0};
  TitleFollowUp followUp = TitleFollowUp::kNone;
};

inline constexpr int kTitleBoxLeft = 5;
inline constexpr int kTitleBoxRight = 75;
inline constexpr int kTitleBoxTop = 2;
inline constexpr int kTitleBoxBottom = 24;
inline constexpr int kDisclaimerColumn = 10;
inline constexpr std::string_view kDisclaimerLines[] = {
    "Although program tests have been made, no guarantee (expressed",
    "or implied) is made by the author regarding program correctness,",
    "accuracy, or proper execution on all computer systems.",
};

inline constexpr TitleScreen kOrvaneTitle{.banner = "          O  R  V  A  N  E",
                                          .version = "           System 8.00",
                                          .column = 23,
                                          .maker = "      KELMARSH",
                                          .disclaimerHeading = "           DISCLAIMER          ",
                                          .followUpMessage = "LOADING SYMBOL SET",
                                          .followUp = TitleFollowUp::kLoadSymbolSet};
inline constexpr TitleScreen kOrvreviseTitle{.banner = "    O  R  V  R  E  V  I  S  E",
                                             .version = "        System 8.00 ",
                                             .followUpMessage = "LOADING SYMBOL FILE",
                                             .followUp = TitleFollowUp::kLoadSymbolSet};
inline constexpr TitleScreen kOrvspotTitle{.banner = "  O  R  V  S  P  O  T",
                                           .version = "    System 8.00     ",
                                           .followUpMessage = "LOADING SYMBOL SET",
                                           .followUp = TitleFollowUp::kLoadSymbolSet};
inline constexpr TitleScreen kOrvtoolsTitle{.banner = "     O  R  V  T  O  O  L  S",
                                            .version = "        System 8.00",
                                            .colours = TitleColours::kWhiteOnBlue,
                                            .pause = std::chrono::seconds{2}};
inline constexpr TitleScreen kOrvpolysTitle{.banner = "        O R V P O L Y S",
                                            .version = "        System 8.00",
                                            .pause = std::chrono::seconds{4}};
inline constexpr TitleScreen kOrvpolydTitle{.banner = "       O R V P O L Y D",
                                            .version = "        System 8.00",
                                            .pause = std::chrono::seconds{2}};
inline constexpr TitleScreen kOrvazimTitle{.banner = "    O  R  V  A  Z  I  M ",
                                           .version = "        System 8.00",
                                           .followUp = TitleFollowUp::kLoadStandardFont};
inline constexpr TitleScreen kOrvsampleTitle{.banner = "        O  R  V  S  A  M  P  L  E",
                                             .version = "         System 8.00",
                                             .colours = TitleColours::kWhiteOnBlue,
                                             .pause = std::chrono::seconds{4}};
/// ORVPROFILE and ORVJOIN.
inline constexpr TitleScreen kOrvprofileTitle{.banner = "  O  R  V  P  R  O  F  I  L  E",
                                              .version = "    System 8.00",
                                              .colours = TitleColours::kWhiteOnBlue,
                                              .pause = std::chrono::seconds{4}};
inline constexpr TitleScreen kOrvspoolTitle{.banner = "      O  R  V  S  P  O  O  L   ",
                                            .version = "      Version 8.0       ",
                                            .colours = TitleColours::kWhiteOnBlue,
                                            .pause = std::chrono::seconds{1}};

/// Draws the title screen in text mode, 80 columns, in the colours of `title` (by `screenWord`
/// where they depend on it), prints the follow-up message and makes the pause. Returns what
/// the program loads next, while the screen stands.
TitleFollowUp ShowTitleScreen(platform::Console& console, const TitleScreen& title,
                              std::string_view screenWord = {});

}  // namespace orv::console
