#pragma once

// The screen type: CONFIG8.SCR names the display adapter with one word, and the word selects
// the graphics mode, the part of it that drawing uses, the pixel aspect and the text rows.
//
// The file holds one string item (read by the item rules of lib/text: blanks around the word
// are dropped, and a word that holds a comma must stand in double quotes). Words are compared
// exactly as written, so "vgac" is no VGA word. Programs differ in the words they take and in
// what a word outside them does; each program's rule below is its data.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "map/formats/config_files.h"
#include "platform/display.h"
#include "platform/files.h"

namespace orv::formats {

/// What a screen word selects.
struct ScreenGeometry {
  platform::ScreenMode mode = platform::ScreenMode::kCga;
  int maxX = 639;  ///< highest pixel column that drawing uses
  int maxY = 190;  ///< highest pixel row that drawing uses; the rows below hold prompts
  /// Height of a pixel over its width, single precision as the plots use it.
  float pixelAspect = 2.4F;
  int textRows = 25;  ///< the last of them is the message row
  friend bool operator==(const ScreenGeometry&, const ScreenGeometry&) = default;
};

struct ScreenTypeRow {
  std::string_view word;
  ScreenGeometry geometry;
};

inline constexpr ScreenGeometry kCgaScreen{platform::ScreenMode::kCga, 639, 190, 2.4F, 25};

inline constexpr std::array<ScreenTypeRow, 8> kScreenTypeTable{{
    {"CGAC", kCgaScreen},
    {"CGAM", kCgaScreen},
    {"CIII", {platform::ScreenMode::kCga, 639, 190, 2.04F, 25}},
    {"EGAC", {platform::ScreenMode::kEga, 639, 330, 1.3714286F, 25}},
    {"EGAM", {platform::ScreenMode::kEgaMono, 639, 330, 1.3714286F, 25}},
    {"HERM", {platform::ScreenMode::kHercules, 719, 330, 1.4545455F, 25}},
    {"VGAC", {platform::ScreenMode::kVga, 639, 460, 1.0F, 30}},
    {"VGAM", {platform::ScreenMode::kVga, 639, 460, 1.0F, 30}},
}};

/// The row of `word` in the table, compared exactly; std::nullopt when it has none.
std::optional<ScreenGeometry> LookUpScreenType(std::string_view word);

/// A screen type as read: the word as the file holds it and the geometry it selected.
struct ScreenType {
  std::string word;
  ScreenGeometry geometry;
};

/// Text colours, COLOR foreground, background.
struct TextColours {
  int foreground = 7;
  int background = 0;
  friend bool operator==(const TextColours&, const TextColours&) = default;
};

inline constexpr TextColours kWhiteOnBlue{15, 1};
inline constexpr TextColours kGreyOnBlack{7, 0};

/// The colours of title screens and menus: white on blue when the fourth letter of the word is
/// "C", else light grey on black.
TextColours TextColoursFor(std::string_view screenWord);

/// How a program refuses a word that it does not take.
struct ScreenTypeRefusal {
  std::string_view heading;  ///< followed directly by the file's path
  std::string_view advice;   ///< the second line
};

/// The words a program takes. A word of the table outside `accepted`, or a word of no row, is
/// refused when `refusal` is given and selects the CGA row when it is not.
struct ScreenTypeRule {
  std::span<const std::string_view> accepted;
  std::optional<ScreenTypeRefusal> refusal;
};

namespace detail {
inline constexpr std::array<std::string_view, 8> kAllWords{"CGAC", "CGAM", "CIII", "EGAC",
                                                           "EGAM", "HERM", "VGAC", "VGAM"};
inline constexpr std::array<std::string_view, 7> kAllButVgam{"CGAC", "CGAM", "CIII", "EGAC",
                                                             "EGAM", "HERM", "VGAC"};
inline constexpr std::array<std::string_view, 3> kColourWords{"CGAC", "EGAC", "VGAC"};
}  // namespace detail

/// ORVANE and ORVPOLYD: every word; any other selects the CGA row.
inline constexpr ScreenTypeRule kAllScreenTypes{detail::kAllWords, std::nullopt};
/// ORVAZIM and ORVSAMPLE: every word but VGAM, which selects the CGA row like any other.
inline constexpr ScreenTypeRule kScreenTypesButVgam{detail::kAllButVgam, std::nullopt};
/// ORVREVISE.
inline constexpr ScreenTypeRule kReviseScreenTypes{
    detail::kColourWords,
    ScreenTypeRefusal{"INVALID SCREEN SPECIFICATION IN ", "USE CGAC, EGAC OR VGAC"}};
/// ORVSPOT.
inline constexpr ScreenTypeRule kSpotScreenTypes{
    detail::kColourWords,
    ScreenTypeRefusal{"INVALID SCREEN SPECIFICATIONS IN ", "USE CGAC, EGAC OR VGAC"}};
/// ORVPOLYS.
inline constexpr ScreenTypeRule kPolysScreenTypes{
    detail::kColourWords,
    ScreenTypeRefusal{"INVALID SCREEN SPECIFICATIONS IN ", "USE CGAC,EGAC OR VGAC"}};

/// The screen type of `word` under `rule`. `path` is the file's name as the refusal shows it.
/// Throws ConfigFileError with the program's two lines when the rule refuses the word.
ScreenType SelectScreenType(std::string_view word, const ScreenTypeRule& rule,
                            std::string_view path);

/// Reads the screen word, the first string item of the open CONFIG8.SCR, and selects its row
/// under `rule`. The file stays open for a program that reads on. An empty file is refused
/// with a ConfigFileError that names it.
ScreenType ReadScreenType(platform::TextReader& file, const ScreenTypeRule& rule);

}  // namespace orv::formats
