#pragma once

// Numbers in text: the conversion of a number item to a value, and the form of a number
// written without a template.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/decimal.h"

namespace orv::text {

/// A number taken from text and kept as its exact decimal value until it is stored, so that
/// each kind of variable rounds it once: an int16 to the nearest integer with halves to even,
/// a single or a double to the nearest value of its precision.
struct ParsedNumber {
  Decimal value;
  /// Characters of the text the conversion used, leading blanks included.
  std::size_t length = 0;
  /// Whether any digit was met; text without one converts to 0.
  bool hasDigits = false;

  /// std::nullopt when the value lies outside -32768 .. 32767 after rounding.
  std::optional<std::int16_t> ToInt16() const;
  /// std::nullopt when the value is too large for a single; values too small become 0.
  std::optional<float> ToSingle() const;
  /// std::nullopt when the value is too large for a double; values too small become 0.
  std::optional<double> ToDouble() const;
};

/// Converts text to a number by the rules of every item read: leading blanks, tabs and line
/// feeds are skipped; an optional sign, digits, an optional decimal point with digits and an
/// optional exponent (E or D, either case, an optional sign, digits) form the number; &H and
/// hexadecimal digits, &O or & alone and octal digits give the unsigned value of their digits.
/// The conversion stops at the first character that cannot continue the number; text with no
/// number in it converts to 0. An &H or &O value beyond 64 bits is too large for every kind.
ParsedNumber ParseNumber(std::string_view text);

/// The text form of a number (what a plain write shows, without the blank after it): a sign
/// position ("-" or a blank), then the value rounded to 7 significant digits (int16 and single)
/// or 16 (double), a half rounded away from zero, trailing zeros removed. With the digits
/// d1...dn and the value d1...dn x 10^e, the fixed form is written when |e| <= 7 and
/// e + n <= 7 (16 and 16 for doubles): the point in place, no point for whole numbers, no 0
/// before the point below 1 (".25"). Otherwise the exponent form "1.234568E+07", with "D" for
/// doubles and at least two exponent digits. Zero is " 0".
///
/// A single's digits are those of the single's own value: 0.1f gives " .1".
/// A value that is not finite has no form: DeviceError 6 (overflow).
std::string NumberText(std::int16_t value);
std::string NumberText(float value);
std::string NumberText(double value);

/// The number as a plain write puts it: the text form and one blank.
std::string PrintedNumber(std::int16_t value);
std::string PrintedNumber(float value);
std::string PrintedNumber(double value);

/// The exponent form of the text form whatever the size of the number, and without the sign
/// position of a positive value ("1.23456E+05", "-1D+20"): what a template writes after "%"
/// for a number far too wide for its field.
std::string ExponentForm(std::int16_t value);
std::string ExponentForm(float value);
std::string ExponentForm(double value);

/// The fixed form of the text form whatever the size of the number, and without the sign
/// position of a positive value: the 7 significant digits of a single with the point in place
/// (".008639125" where the text form is " 8.639125E-03", "12345680" for 1.234568E+07). For a
/// display that cuts a number to a few characters, which an exponent form would make wrong.
std::string FixedForm(float value);

}  // namespace orv::text
