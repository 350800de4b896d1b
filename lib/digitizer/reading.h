#pragma once

// One reading of the tablet: the record it sends, decoded into a position and a key.
//
// A record is one line of text ended by CR; line feeds anywhere in it are dropped. X is the
// X field's factor times the number in its columns, Y likewise; a field that does not begin
// with a number gives 0. The key depends on the mode:
//
// - KEYPAD: the key field is compared exactly (no trimming, case kept) with the codes of the
//   KeypadCodeTable in order; the first equal row gives the key, no row gives the blank key.
//   A record too short for the key field has blanks in the columns it lacks.
// - MENU: the keys are the cells of a 4 x 4 menu of 0.5-unit cells inside the menu rectangle
//   (bounds included), row 1 at the bottom, column 1 at the left. A reading there is only a
//   key: it lies on the menu, not on the map. A reading outside is the key "0", an ordinary
//   point.

#include <array>
#include <optional>
#include <string_view>

#include "digitizer/config.h"
#include "map/geometry/point.h"

namespace orv::digitizer {

/// The key of a code that no row of the KeypadCodeTable holds.
inline constexpr char kBlankKey = ' ';

/// The lower-left and top-right corners of the printed menu, in digitizer units.
struct MenuRectangle {
  /// Where the corners stand before they are digitized: so far out that no reading lies on
  /// the menu.
  static constexpr double kUnset = static_cast<double>(1e23F);
  double xLL = kUnset;
  double yLL = kUnset;
  double xTR = kUnset;
  double yTR = kUnset;
  friend bool operator==(const MenuRectangle&, const MenuRectangle&) = default;
};

/// Side of one menu cell, in digitizer units.
inline constexpr double kMenuCellSize = 0.5;
/// The menu's cells, top row first: row 4 "0123" down to row 1 "CDEF".
inline constexpr std::array<std::array<char, 4>, 4> kMenuCellLabels{{
    {'0', '1', '2', '3'},
    {'4', '5', '6', '7'},
    {'8', '9', 'A', 'B'},
    {'C', 'D', 'E', 'F'},
}};

struct DigitizerReading {
  geometry::PointD position;  ///< digitizer units
  char key = '0';
  /// MENU mode: the reading lies on the menu. Its key is a command; its position is a menu
  /// cell, never a point of the map.
  bool onMenu = false;
  /// KEYPAD mode: the key field matched no code (the key is then kBlankKey).
  bool unknownCode = false;

  /// The position as a point of the map, or std::nullopt for a reading on the menu.
  std::optional<geometry::PointD> mapPoint() const {
    if (onMenu)
      return std::nullopt;
    return position;
  }
};

/// The characters of `record` in `columns`; fewer, or none, where the record is shorter.
std::string_view FieldText(std::string_view record, FieldColumns columns);

/// The factor of `field` times the number its columns hold.
double DecodeCoordinate(std::string_view record, const CoordinateField& field);

/// The menu key at `position`, or std::nullopt outside the rectangle. A reading on the right
/// or top edge of a rectangle 2.0 units or more across falls in the last column or row.
std::optional<char> MenuKeyAt(const MenuRectangle& menu, geometry::PointD position);

/// Decodes one record (its line feeds and CR already taken out) by the mode of `config`.
DigitizerReading DecodeDigitizerRecord(std::string_view record, const DigitizerConfig& config,
                                       const MenuRectangle& menu);

/// The number a key stands for in a keyed number: its digit, or 0 for a letter or the blank
/// key.
int KeyDigitValue(char key);

}  // namespace orv::digitizer
