/*
 * Cuts a record into its fields and decodes them into a position and a key. The position comes
 * first, because in MENU mode the key is looked up from it; in KEYPAD mode the key comes from the
 * record's own text. The functions work on their arguments alone and keep no state.
 */
#include "digitizer/reading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/numbers.h"

namespace orv::digitizer {

std::string_view FieldText(std::string_view record, FieldColumns columns) {
  // Clamped before the subtraction, since a start of 0 would wrap to a huge offset. Start 5 and
  // length 3 take "567" from "1234567".
  const auto start = static_cast<std::size_t>(std::max(columns.start, 1) - 1);
  if (start >= record.size() || columns.length <= 0)
    return {};
  return record.substr(start, static_cast<std::size_t>(columns.length));
}

double DecodeCoordinate(std::string_view record, const CoordinateField& field) {
  const text::ParsedNumber number = text::ParseNumber(FieldText(record, field.columns));
  // A field too large for a double cannot be a position on a tablet; it reads as no number.
  const double value = number.ToDouble().value_or(0.0);
  return static_cast<double>(field.scale) * value;
}

std::optional<char> MenuKeyAt(const MenuRectangle& menu, geometry::PointD position) {
  // Written as a negated test so that a NaN coordinate, which fails these comparisons, counts as
  // outside.
  if (!(menu.xLL <= position.x && position.x <= menu.xTR && menu.yLL <= position.y &&
        position.y <= menu.yTR)) {
    return std::nullopt;
  }
  // In a rectangle 2.0 units wide the right edge gives 2.0 / 0.5 = 4, which the clamp brings back
  // to column 3.
  auto cell = [](double offset) {
    const double index = std::floor(offset / kMenuCellSize);
    return static_cast<std::size_t>(std::clamp(index, 0.0, 3.0));
  };
  const std::size_t column = cell(position.x - menu.xLL);
  const std::size_t row = cell(position.y - menu.yLL);  // 0 is the bottom row
  // The labels stand top row first, so the row is turned over: offsets (1.2, 0.3) give column 2,
  // row 0 and the key 'E'.
  return kMenuCellLabels[3 - row][column];
}

DigitizerReading DecodeDigitizerRecord(std::string_view record, const DigitizerConfig& config,
                                       const MenuRectangle& menu) {
  DigitizerReading reading;
  reading.position = {DecodeCoordinate(record, config.xField),
                      DecodeCoordinate(record, config.yField)};
  if (config.mode == DigitizerMode::kKeypad) {
    // A record too short for the key field is compared as if blanks filled it.
    std::string field(FieldText(record, config.keyField));
    // With length 3 a field "7" becomes "7" and two blanks, so a code in the table must carry its
    // trailing blanks to match.
    field.resize(static_cast<std::size_t>(std::max(config.keyField.length, 0)), ' ');
    const auto row = std::find_if(config.keypadCodes.begin(), config.keypadCodes.end(),
                                  [&](const KeypadCode& code) { return code.code == field; });
    reading.unknownCode = row == config.keypadCodes.end();
    reading.key = reading.unknownCode ? kBlankKey : row->key;
  } else if (const std::optional<char> key = MenuKeyAt(menu, reading.position)) {
    reading.key = *key;
    reading.onMenu = true;
  } else {
    reading.key = '0';
  }
  return reading;
}

int KeyDigitValue(char key) {
  return key >= '0' && key <= '9' ? key - '0' : 0;
}

}  // namespace orv::digitizer
