#pragma once

// The corners of a new data base, asked by the units' own dialogue. The programs differ in the
// methods their cartesian menu offers and in its lines; those are data (CornerMenu), the
// dialogue is one.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "map/console/map_frame.h"
#include "map/database/records.h"
#include "platform/host.h"
#include "projection/dms.h"

namespace orv::console {

/// Digitizes the four corners of a new data base on the tablet; std::nullopt when that run
/// ends without them. Empty where no tablet dialogue is part of the program.
using CornerDigitizer = std::function<std::optional<database::Corners>()>;

/// A way of giving the four corners of a cartesian data base.
enum class CornerMethod : std::uint8_t {
  kDigitizer,            ///< all four from the tablet
  kUpperRight,           ///< the upper right corner; the lower left is (0, 0)
  kLowerLeftUpperRight,  ///< two opposite corners
  kAllFour,              ///< all four typed
};

/// The cartesian corner menu of one program: the lines printed under the common heading, and
/// the method of each option number (option n is methods[n - 1]).
struct CornerMenu {
  std::span<const std::string_view> lines;
  std::span<const CornerMethod> methods;
};

namespace detail {
inline constexpr std::array<std::string_view, 6> kMainCornerLines{
    "FROM DIGITIZER",
    "           1 - ALL FOUR CORNERS FROM DIGITIZER",
    "FROM KEYBOARD",
    "           2 - SPECIFY UPPER RIGHT CORNER(X,Y)",
    "           3 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)",
    "           4 - ALL FOUR CORNERS"};
inline constexpr std::array<CornerMethod, 4> kMainCornerMethods{
    CornerMethod::kDigitizer, CornerMethod::kUpperRight, CornerMethod::kLowerLeftUpperRight,
    CornerMethod::kAllFour};
inline constexpr std::array<std::string_view, 3> kUtilitiesCornerLines{
    "           1 - SPECIFY UPPER RIGHT CORNER(X,Y)",
    "           2 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)", "           3 - ALL FOUR CORNERS"};
inline constexpr std::array<CornerMethod, 3> kUtilitiesCornerMethods{
    CornerMethod::kUpperRight, CornerMethod::kLowerLeftUpperRight, CornerMethod::kAllFour};
}  // namespace detail

/// The main program's four methods, the first from the tablet.
inline constexpr CornerMenu kMainCornerMenu{detail::kMainCornerLines, detail::kMainCornerMethods};
/// The data base utilities' three, all from the keyboard.
inline constexpr CornerMenu kUtilitiesCornerMenu{detail::kUtilitiesCornerLines,
                                                 detail::kUtilitiesCornerMethods};

/// The corners as answered, with the number chosen for them: the option of the cartesian
/// corner menu or the map type (1 to 5) of a geodetic map, which a program may write down.
struct CornerAnswer {
  database::Corners corners{};
  int choice = 0;
};

/// SpecifyDatabaseCorners with the number chosen; `letters` is the program's hemisphere letter
/// rule for the typed latitudes and longitudes.
std::optional<CornerAnswer> AskCorners(
    platform::Console& console, database::Units units, const CornerMenu& menu,
    const CornerDigitizer& digitize = {},
    projection::LetterRule letters = projection::LetterRule::kStrict);

/// AskMapTypeCorners with the map type chosen.
CornerAnswer AskMapType(platform::Console& console,
                        projection::LetterRule letters = projection::LetterRule::kStrict);

/// Asks for the corners of a new data base: for a cartesian one by the methods of `menu` (the
/// tablet method only when `digitize` is given; else it is refused like a number off the
/// menu), for a geodetic one by map type. std::nullopt when the tablet run ends without
/// corners.
std::optional<database::Corners> SpecifyDatabaseCorners(platform::Console& console,
                                                        database::Units units,
                                                        const CornerMenu& menu,
                                                        const CornerDigitizer& digitize = {});

/// Asks the map type and the corners it needs.
database::Corners AskMapTypeCorners(platform::Console& console);

}  // namespace orv::console
