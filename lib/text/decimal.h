#pragma once

// Numbers as decimal digits, for the writers and the reader: the digits that a number shows
// are decided on its decimal expansion, never by binary arithmetic on the value.

#include <array>
#include <string>
#include <string_view>

namespace orv::text {

/// A decimal number: `digits` x 10^`exponent`, with `digits` free of leading and trailing
/// zeros (empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool isZero() const { return digits.empty(); }
  /// The power of ten of the first digit plus one: 3 for 123.4, -1 for 0.05 (0 for zero).
  int magnitude() const { return isZero() ? 0 : static_cast<int>(digits.size()) + exponent; }
};

/// `digits` x 10^`exponent` with the zeros around the digits removed; `digits` holds decimal
/// digits only. An exponent beyond any number's range is kept at a large bound.
Decimal MakeDecimal(bool negative, std::string digits, long long exponent);

/// The exact value of a finite double, every digit of it.
Decimal ExactDecimal(double value);

/// Rounded to `count` significant digits (count >= 1), a half rounded away from zero.
Decimal RoundSignificant(Decimal value, int count);
/// A finite double rounded to `count` significant digits (1 to 30), a half rounded away from
/// zero on its exact value: the same as RoundSignificant(ExactDecimal(value), count), faster.
Decimal RoundSignificant(double value, int count);
/// Rounded to `places` digits after the decimal point, a half rounded away from zero.
Decimal RoundPlaces(Decimal value, int places);

/// The digits before the decimal point, without leading zeros ("" when the value is below 1).
std::string IntegerDigits(const Decimal& value);
/// Exactly `places` digits after the decimal point, the value cut (not rounded) there.
std::string FractionDigits(const Decimal& value, int places);

/// A decimal of a few digits held without allocation, for the writers' hot paths: the same
/// meaning as Decimal, its digits in `digits[0 .. count)`.
struct SmallDecimal {
  static constexpr std::size_t kCapacity = 24;  ///< 17 shortest digits of a double, and a carry

  bool negative = false;
  std::array<char, kCapacity> digits{};
  int count = 0;
  int exponent = 0;

  bool isZero() const { return count == 0; }
  int magnitude() const { return isZero() ? 0 : count + exponent; }
  /// Digit i (0 for the first), or '0' outside the digits: digit(magnitude() - 1) is the
  /// units digit, digit(magnitude() + k) the k-th after the point.
  char digit(int i) const {
    return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0';
  }
};

/// The shortest decimal that reads back as the same double (at most 17 digits) or single (at
/// most 9), without allocating.
SmallDecimal SmallShortestDecimal(double value);
SmallDecimal SmallShortestDecimal(float value);
/// The digits of an integer.
SmallDecimal SmallIntegerDecimal(int value);
/// As RoundPlaces.
SmallDecimal RoundPlaces(SmallDecimal value, int places);
/// RoundPlaces(SmallShortestDecimal(value), places) for a finite double, faster: where no
/// rounding boundary of the places lies within half a unit in the last place of the value,
/// the shortest digits and the exact value round alike, and the exact value is rounded in
/// integer arithmetic.
SmallDecimal ShortestRoundedToPlaces(double value, int places);

}  // namespace orv::text
