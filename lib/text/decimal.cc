#include "text/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace orv::text {
namespace {

// Adds one in the last place of `digits`, carrying through nines. True when every digit was a
// nine: they are all zeros now, and the number takes a leading 1.
bool AddOneInLastPlace(std::span<char> digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return false;
    }
    *digit = '0';
  }
  return true;
}

void Normalize(Decimal& value) {
  std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    value.digits.clear();
    value.exponent = 0;
    return;
  }
  value.digits.erase(0, first);
  std::size_t last = value.digits.find_last_not_of('0');
  value.exponent += static_cast<int>(value.digits.size() - 1 - last);
  value.digits.resize(last + 1);
}

// Reads what std::to_chars writes in scientific form: "d.ddde+XX", "de-XX", with a sign.
Decimal FromScientific(std::string_view text) {
  Decimal result;
  if (!text.empty() && text.front() == '-') {
    result.negative = true;
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int scientific = 0;
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+')
    exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), scientific);
  for (char c : mantissa) {
    if (c != '.')
      result.digits.push_back(c);
  }
  result.exponent = scientific - static_cast<int>(result.digits.size()) + 1;
  Normalize(result);
  return result;
}

// Every finite double has an exact decimal expansion of at most 767 significant digits.
constexpr int kExactPrecision = 767;

}  // namespace

Decimal MakeDecimal(bool negative, std::string digits, long long exponent) {
  // Far beyond the range of a double either way, yet safe from overflow in every sum below.
  constexpr long long kBound = 1LL << 28;
  Decimal result{.negative = negative, .digits = std::move(digits), .exponent = 0};
  std::size_t leading = result.digits.find_first_not_of('0');
  result.digits.erase(0, leading == std::string::npos ? result.digits.size() : leading);
  std::size_t last = result.digits.find_last_not_of('0');
  if (last == std::string::npos)
    return Decimal{.negative = negative, .digits = {}, .exponent = 0};
  exponent += static_cast<long long>(result.digits.size() - 1 - last);
  result.digits.resize(last + 1);
  if (exponent > kBound)
    exponent = kBound;
  if (exponent < -kBound)
    exponent = -kBound;
  result.exponent = static_cast<int>(exponent);
  return result;
}

Decimal ExactDecimal(double value) {
  if (value == 0)
    return {};
  std::array<char, kExactPrecision + 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, kExactPrecision);
  (void)error;
  return FromScientific(
      std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

namespace {

// Keeps the digits whose place value is 10^place or more, rounding a half away from zero.
Decimal RoundAtPlace(Decimal value, int place) {
  if (value.isZero())
    return value;
  int kept = value.magnitude() - place;
  int count = static_cast<int>(value.digits.size());
  if (kept >= count)
    return value;
  if (kept < 0) {
    value.digits.clear();
    value.exponent = 0;
    return value;
  }
  bool up = value.digits[static_cast<std::size_t>(kept)] >= '5';
  value.digits.resize(static_cast<std::size_t>(kept));
  value.exponent = place;
  if (up && AddOneInLastPlace(value.digits))
    value.digits.insert(value.digits.begin(), '1');
  bool negative = value.negative;
  Normalize(value);
  value.negative = negative;
  return value;
}

}  // namespace

Decimal RoundSignificant(Decimal value, int count) {
  int place = value.magnitude() - count;
  return RoundAtPlace(std::move(value), place);
}

Decimal RoundSignificant(double value, int count) {
  if (value == 0)
    return {};
  // One digit more than asked, correctly rounded. Its last digit tells the rounding of the
  // exact value unless it is a 5, which may stand for an exact ...4999 or ...5000 or ...5001.
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, count);
  (void)error;
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  std::size_t e = text.find('e');
  if (text[e - 1] == '5')
    return RoundSignificant(ExactDecimal(value), count);
  return RoundSignificant(FromScientific(text), count);
}

Decimal RoundPlaces(Decimal value, int places) {
  return RoundAtPlace(std::move(value), -places);
}

std::string IntegerDigits(const Decimal& value) {
  if (value.isZero() || value.magnitude() <= 0)
    return {};
  if (value.exponent >= 0) {
    return value.digits + std::string(static_cast<std::size_t>(value.exponent), '0');
  }
  return value.digits.substr(0, static_cast<std::size_t>(value.magnitude()));
}

std::string FractionDigits(const Decimal& value, int places) {
  std::string result(static_cast<std::size_t>(places), '0');
  if (value.isZero())
    return result;
  // Digit i has the place value 10^(magnitude - 1 - i); the first place after the point is
  // 10^-1.
  for (int i = 0; i < static_cast<int>(value.digits.size()); ++i) {
    int afterPoint = i - value.magnitude();  // 0 for the first place after the point
    if (afterPoint >= 0 && afterPoint < places) {
      result[static_cast<std::size_t>(afterPoint)] = value.digits[static_cast<std::size_t>(i)];
    }
  }
  return result;
}

namespace {

void DropTrailingZeros(SmallDecimal& value) {
  while (value.count > 0 && value.digits[static_cast<std::size_t>(value.count - 1)] == '0') {
    --value.count;
    ++value.exponent;
  }
  if (value.count == 0)
    value.exponent = 0;
}

// What std::to_chars writes in scientific form, "-d.ddde+XX", as a SmallDecimal.
SmallDecimal FromScientific(const char* begin, const char* end) {
  SmallDecimal result;
  if (begin != end && *begin == '-') {
    result.negative = true;
    ++begin;
  }
  // One digit, then the point and the others when there are others.
  const char* e = std::find(begin, end, 'e');
  char* digits = result.digits.data();
  *digits = *begin;
  if (e - begin > 2) {
    std::copy(begin + 2, e, digits + 1);
    result.count = static_cast<int>(e - begin) - 1;
  } else {
    result.count = 1;
  }
  int scientific = 0;
  if (e != end) {
    const char* power = e + 1;
    const bool below = power != end && *power == '-';
    if (power != end && (*power == '+' || *power == '-'))
      ++power;
    for (; power != end; ++power)
      scientific = scientific * 10 + (*power - '0');
    if (below)
      scientific = -scientific;
  }
  result.exponent = scientific - result.count + 1;
  DropTrailingZeros(result);
  return result;
}

template <typename T>
SmallDecimal SmallShortest(T value) {
  if (value == 0)
    return {};
  std::array<char, 48> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific);
  (void)error;
  return FromScientific(buffer.data(), end);
}

}  // namespace

SmallDecimal SmallShortestDecimal(double value) {
  return SmallShortest(value);
}

namespace {

/// ShortestRoundedToPlaces where the exact value decides it: none when a rounding boundary lies
/// too near, or the value or the places lie outside the range worked out below.
std::optional<SmallDecimal> ExactlyRoundedToPlaces(double value, int places) {
  constexpr std::array<std::uint64_t, 10> kFives = {1,    5,     25,    125,    625,
                                                    3125, 15625, 78125, 390625, 1953125};
  const double size = std::fabs(value);
  // Within these bounds |value| x 10^places, on the grid of its lowest bit, fits 128 bits.
  if (places < 0 || places >= static_cast<int>(kFives.size()) || !(size >= 1e-6) || !(size < 1e9))
    return std::nullopt;
  // |value| = mantissa x 2^(exponent - 1075), and |value| x 10^places = n x 2^-shift; the
  // bounds above leave out zero, subnormals, infinities and NaN.
  const auto bits = std::bit_cast<std::uint64_t>(size);
  const auto exponent = static_cast<int>(bits >> 52);
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - exponent - places;
  if (shift <= 0)
    return std::nullopt;
  const std::uint64_t five = kFives[static_cast<std::size_t>(places)];
  // A using declaration cannot carry the __extension__ that keeps -Wpedantic quiet.
  __extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)
  const Wide n = static_cast<Wide>(mantissa) * five;
  const Wide one = static_cast<Wide>(1) << shift;
  const Wide rest = n & (one - 1);
  const Wide half = one >> 1;
  // The shortest decimal lies within half a unit in the last place of the value, which is
  // five^places / 2 on this grid: a boundary farther than that rounds both alike.
  const Wide reach = five / 2 + 1;
  const Wide distance = rest > half ? rest - half : half - rest;
  if (distance <= reach)
    return std::nullopt;
  const auto rounded = static_cast<std::uint64_t>((n >> shift) + (rest > half ? 1 : 0));
  SmallDecimal result;
  result.negative = value < 0;
  if (rounded == 0)
    return result;
  const auto [end, error] =
      std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(), rounded);
  (void)error;
  result.count = static_cast<int>(end - result.digits.data());
  result.exponent = -places;
  DropTrailingZeros(result);
  return result;
}

}  // namespace

SmallDecimal ShortestRoundedToPlaces(double value, int places) {
  if (const std::optional<SmallDecimal> exact = ExactlyRoundedToPlaces(value, places))
    return *exact;
  return RoundPlaces(SmallShortestDecimal(value), places);
}

SmallDecimal SmallShortestDecimal(float value) {
  return SmallShortest(value);
}

SmallDecimal SmallIntegerDecimal(int value) {
  SmallDecimal result;
  if (value == 0)
    return result;
  result.negative = value < 0;
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  const auto [end, error] =
      std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(), magnitude);
  (void)error;
  result.count = static_cast<int>(end - result.digits.data());
  DropTrailingZeros(result);
  return result;
}

SmallDecimal RoundPlaces(SmallDecimal value, int places) {
  if (value.isZero())
    return value;
  const int place = -places;
  const int kept = value.magnitude() - place;
  if (kept >= value.count)
    return value;
  if (kept < 0) {
    value.count = 0;
    value.exponent = 0;
    return value;
  }
  const bool up = value.digits[static_cast<std::size_t>(kept)] >= '5';
  value.count = kept;
  value.exponent = place;
  if (up && AddOneInLastPlace({value.digits.data(), static_cast<std::size_t>(value.count)})) {
    // Every digit kept was a 9 (or none was kept): the carry makes one digit more, which
    // fits, since a rounding keeps fewer digits than it was given.
    std::copy_backward(value.digits.begin(), value.digits.begin() + value.count,
                       value.digits.begin() + value.count + 1);
    value.digits[0] = '1';
    ++value.count;
  }
  DropTrailingZeros(value);
  return value;
}

}  // namespace orv::text
