#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/errors.h"

namespace orv::text {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 99 lies above both bases, so any character that is no digit ends the loop in ParseBased.
int DigitValue(char c) {
  if (IsDigit(c))
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return 99;
}

// Past the end this gives byte 0, which matches no digit, sign or letter, so the parsers can look
// ahead without checking the length.
char At(std::string_view text, std::size_t i) {
  return i < text.size() ? text[i] : '\0';
}

// &H and &O numbers: an unsigned value of their digits.
ParsedNumber ParseBased(std::string_view text, std::size_t i) {
  ParsedNumber result;
  unsigned base = 8;
  // Octal is the default: "&17" and "&O17" both give 15, "&H17" gives 23.
  if (At(text, i) == 'H' || At(text, i) == 'h') {
    base = 16;
    ++i;
  } else if (At(text, i) == 'O' || At(text, i) == 'o') {
    ++i;
  }
  std::uint64_t value = 0;
  bool tooLarge = false;
  for (; i < text.size(); ++i) {
    int digit = DigitValue(text[i]);
    if (digit >= static_cast<int>(base))
      break;
    result.hasDigits = true;
    // Tested before the multiplication, because unsigned arithmetic wraps silently. The loop still
    // runs on, so that length covers all the digits.
    if (value > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(digit)) / base) {
      tooLarge = true;
    }
    value = value * base + static_cast<unsigned>(digit);
  }
  result.length = i;
  // A value beyond 64 bits is held as one beyond every kind's range.
  result.value =
      tooLarge ? MakeDecimal(false, "1", 1LL << 20) : MakeDecimal(false, std::to_string(value), 0);
  return result;
}

template <typename T>
std::optional<T> ToFloating(const Decimal& value, int maxMagnitude) {
  // Both bounds lie well outside the type's range, so only clear cases are settled here and the
  // borderline ones are left to from_chars.
  if (value.isZero() || value.magnitude() < -maxMagnitude)
    return T{0};
  if (value.magnitude() > maxMagnitude)
    return std::nullopt;
  std::string text = value.digits + 'e' + std::to_string(value.exponent);
  T result{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  (void)end;
  // from_chars reports too large and too small with the same error, so the magnitude tells them
  // apart: as a single, 1E39 (magnitude 40) has no value, while 1E-50 (magnitude -49) becomes 0.
  if (error == std::errc::result_out_of_range) {
    if (value.magnitude() > 0)
      return std::nullopt;
    return T{0};
  }
  return value.negative ? -result : result;
}

// The callers pass int16 values, so the negation cannot overflow, not even for -32768.
Decimal FromInteger(long long value) {
  return MakeDecimal(value < 0, std::to_string(value < 0 ? -value : value), 0);
}

[[noreturn]] void NotFinite() {
  throw platform::DeviceError(platform::ErrorNumber::kOverflow,
                              "Overflow: a number that is not finite cannot be written");
}

constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 16;

// A single is widened exactly, so its digits are those of the single's own value.
Decimal Rounded(double value, int precision) {
  if (!std::isfinite(value))
    NotFinite();
  return RoundSignificant(value, precision);
}

// Digits 1234568 with exponent 1 have magnitude 8, so the power is 7 and the text 1.234568E+07.
std::string ExponentDigits(const Decimal& rounded, char letter) {
  const std::string& d = rounded.digits;
  std::string text(1, d.front());
  if (d.size() > 1)
    text += '.' + d.substr(1);
  int power = rounded.magnitude() - 1;
  text += letter;
  text += power < 0 ? '-' : '+';
  std::string powerDigits = std::to_string(std::abs(power));
  if (powerDigits.size() < 2)
    powerDigits.insert(powerDigits.begin(), '0');
  return text + powerDigits;
}

// The point goes after n + e digits: 12345 with exponent -2 gives 123.45, and 5 with exponent -3
// gives .005.
std::string FixedDigits(const Decimal& rounded) {
  const std::string& d = rounded.digits;
  int n = static_cast<int>(d.size());
  int e = rounded.exponent;
  if (e >= 0)
    return d + std::string(static_cast<std::size_t>(e), '0');
  int before = n + e;
  if (before > 0) {
    return d.substr(0, static_cast<std::size_t>(before)) + '.' +
           d.substr(static_cast<std::size_t>(before));
  }
  return '.' + std::string(static_cast<std::size_t>(-before), '0') + d;
}

std::string TextForm(const Decimal& exact, int precision, char letter) {
  if (exact.isZero())
    return " 0";
  Decimal rounded = RoundSignificant(exact, precision);
  int n = static_cast<int>(rounded.digits.size());
  int e = rounded.exponent;
  std::string sign = rounded.negative ? "-" : " ";
  // At precision 7, 8639125 with exponent -9 fails the first test, and 1234568 with exponent 1
  // passes it but fails the second, as 1 + 7 is 8.
  if (std::abs(e) <= precision && e + n <= precision)
    return sign + FixedDigits(rounded);
  return sign + ExponentDigits(rounded, letter);
}

std::string ExponentOnly(const Decimal& exact, int precision, char letter) {
  std::string text;
  if (exact.isZero())
    return text + '0' + letter + "+00";
  Decimal rounded = RoundSignificant(exact, precision);
  if (rounded.negative)
    text.push_back('-');
  return text + ExponentDigits(rounded, letter);
}

std::string FixedOnly(const Decimal& exact, int precision) {
  if (exact.isZero())
    return "0";
  Decimal rounded = RoundSignificant(exact, precision);
  return (rounded.negative ? "-" : "") + FixedDigits(rounded);
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
    ++i;
  // Only an & with no sign before it starts a based number; "-&H10" goes on below, finds no digits
  // and gives 0.
  if (At(text, i) == '&') {
    ParsedNumber based = ParseBased(text, i + 1);
    return based;
  }
  ParsedNumber result;
  bool negative = false;
  if (At(text, i) == '+' || At(text, i) == '-') {
    negative = text[i] == '-';
    ++i;
  }
  std::string digits;
  std::size_t fractionDigits = 0;
  while (IsDigit(At(text, i)))
    digits.push_back(text[i++]);
  std::size_t afterInteger = i;
  if (At(text, i) == '.') {
    ++i;
    while (IsDigit(At(text, i))) {
      digits.push_back(text[i++]);
      ++fractionDigits;
    }
  }
  if (digits.empty()) {
    // A sign or a point alone is no number.
    result.length = afterInteger;
    result.value = Decimal{};
    return result;
  }
  result.hasDigits = true;
  long long exponent = 0;
  // The letter is used up even when no digits follow: "5E" is 5 with length 2.
  if (char c = At(text, i); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
    bool negativeExponent = false;
    if (At(text, i) == '+' || At(text, i) == '-') {
      negativeExponent = text[i] == '-';
      ++i;
    }
    while (IsDigit(At(text, i))) {
      // Beyond this bound every number overflows or underflows alike.
      if (exponent < 100'000'000)
        exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent)
      exponent = -exponent;
  }
  // "1.25E3" gathers the digits 125, two of them after the point, so its exponent is 3 - 2 = 1 and
  // its value 1250.
  result.length = i;
  result.value =
      MakeDecimal(negative, std::move(digits), exponent - static_cast<long long>(fractionDigits));
  return result;
}

std::optional<std::int16_t> ParsedNumber::ToInt16() const {
  if (value.isZero())
    return std::int16_t{0};
  // Magnitude 7 starts at 1000000, far out of range; leaving here also keeps the digits short
  // enough for std::stol.
  if (value.magnitude() > 6)
    return std::nullopt;
  if (value.magnitude() < 0)
    return std::int16_t{0};  // below 0.1
  std::string integer = IntegerDigits(value);
  long magnitude = integer.empty() ? 0 : std::stol(integer);
  // Halves go to even: 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3 because a nonzero digit
  // follows the 5.
  if (value.exponent < 0) {
    std::string fraction = FractionDigits(value, -value.exponent);
    bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
    char first = fraction.front();
    bool up = first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1));
    if (up)
      ++magnitude;
  }
  // The range is tested after rounding and with the sign on: -32768.5 rounds to -32768 and fits,
  // 32767.5 rounds to 32768 and does not.
  long signedValue = value.negative ? -magnitude : magnitude;
  if (signedValue < std::numeric_limits<std::int16_t>::min() ||
      signedValue > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(signedValue);
}

std::optional<float> ParsedNumber::ToSingle() const {
  return ToFloating<float>(value, 60);
}

std::optional<double> ParsedNumber::ToDouble() const {
  return ToFloating<double>(value, 330);
}

std::string NumberText(std::int16_t value) {
  return TextForm(FromInteger(value), kSinglePrecision, 'E');
}
std::string NumberText(float value) {
  return TextForm(Rounded(value, kSinglePrecision), kSinglePrecision, 'E');
}
std::string NumberText(double value) {
  return TextForm(Rounded(value, kDoublePrecision), kDoublePrecision, 'D');
}

std::string PrintedNumber(std::int16_t value) {
  return NumberText(value) + ' ';
}
std::string PrintedNumber(float value) {
  return NumberText(value) + ' ';
}
std::string PrintedNumber(double value) {
  return NumberText(value) + ' ';
}

std::string ExponentForm(std::int16_t value) {
  return ExponentOnly(FromInteger(value), kSinglePrecision, 'E');
}
std::string ExponentForm(float value) {
  return ExponentOnly(Rounded(value, kSinglePrecision), kSinglePrecision, 'E');
}
std::string ExponentForm(double value) {
  return ExponentOnly(Rounded(value, kDoublePrecision), kDoublePrecision, 'D');
}

// 1.234568E+07 is 1234568 with exponent 1, so one zero is appended: 12345680.
std::string FixedForm(float value) {
  return FixedOnly(Rounded(value, kSinglePrecision), kSinglePrecision);
}

}  // namespace orv::text
