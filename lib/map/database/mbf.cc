#include "map/database/mbf.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace orv::database {

namespace {

constexpr std::uint32_t kSingleFractionMask = (1U << 23) - 1;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << 52) - 1;
// IEEE exponent fields from which a value no longer fits: 2^127 and above.
constexpr std::uint32_t kSingleOverflowField = 254;
constexpr std::uint64_t kDoubleOverflowField = 1023 + 127;
// The MBF exponent byte is the IEEE double's exponent field less this.
constexpr std::uint64_t kDoubleExponentShift = 1023 - 129;

std::string ShortestText(double value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), result.ptr};
}

}  // namespace

MbfOverflow::MbfOverflow(double value)
    : std::overflow_error(ShortestText(value) + " IS TOO LARGE TO BE STORED"), value_(value) {}

MbfSingle EncodeMbfSingle(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t field = (bits >> 23) & 0xFF;
  if (field >= kSingleOverflowField) {
    throw MbfOverflow(value);
  }
  if (field == 0) {
    return {};
  }
  const std::uint32_t fraction = bits & kSingleFractionMask;
  const std::uint32_t sign = bits >> 31;
  return {std::byte(fraction & 0xFF), std::byte((fraction >> 8) & 0xFF),
          std::byte(((fraction >> 16) & 0x7F) | (sign << 7)), std::byte(field + 2)};
}

MbfSingle EncodeMbfSingle(double value) {
  // A double that rounds to the largest single is still stored; one that rounds beyond
  // becomes an infinity, and that is refused with the value as it was given.
  const auto single = static_cast<float>(value);
  const auto bits = std::bit_cast<std::uint32_t>(single);
  if (((bits >> 23) & 0xFF) >= kSingleOverflowField) {
    throw MbfOverflow(value);
  }
  return EncodeMbfSingle(single);
}

float DecodeMbfSingle(std::span<const std::byte, 4> bytes) {
  const auto exponent = std::to_integer<std::uint32_t>(bytes[3]);
  if (exponent <= 2) {
    return 0.0F;
  }
  const auto high = std::to_integer<std::uint32_t>(bytes[2]);
  const std::uint32_t fraction = std::to_integer<std::uint32_t>(bytes[0]) |
                                 (std::to_integer<std::uint32_t>(bytes[1]) << 8) |
                                 ((high & 0x7F) << 16);
  const std::uint32_t sign = high >> 7;
  return std::bit_cast<float>((sign << 31) | ((exponent - 2) << 23) | fraction);
}

namespace {

// An MbfDouble as one little-endian 64-bit word: the exponent byte on top, then the sign, then
// the 55-bit fraction.
MbfDouble FromWord(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::bit_cast<MbfDouble>(word);
  } else {
    MbfDouble out{};
    for (std::size_t i = 0; i < 8; ++i)
      out[i] = std::byte((word >> (8 * i)) & 0xFF);
    return out;
  }
}

std::uint64_t ToWord(std::span<const std::byte, 8> bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::array<std::byte, 8> copy{};
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return std::bit_cast<std::uint64_t>(copy);
  } else {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i)
      word |= std::to_integer<std::uint64_t>(bytes[i]) << (8 * i);
    return word;
  }
}

constexpr std::uint64_t kFractionMask55 = (std::uint64_t{1} << 55) - 1;

}  // namespace

MbfDouble EncodeMbfDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t field = (bits >> 52) & 0x7FF;
  if (field >= kDoubleOverflowField) {
    throw MbfOverflow(value);
  }
  if (field <= kDoubleExponentShift) {
    return {};
  }
  const std::uint64_t fraction = (bits & kDoubleFractionMask) << 3;
  const std::uint64_t sign = bits >> 63;
  return FromWord(((field - kDoubleExponentShift) << 56) | (sign << 55) | fraction);
}

double DecodeMbfDouble(std::span<const std::byte, 8> bytes) {
  const std::uint64_t word = ToWord(bytes);
  std::uint64_t exponent = word >> 56;
  if (exponent == 0) {
    return 0.0;
  }
  std::uint64_t fraction = word & kFractionMask55;
  const std::uint64_t sign = (word >> 55) & 1;

  // Round 55 bits to 52: the three dropped bits decide, a tie goes to the even neighbour.
  const std::uint64_t dropped = fraction & 7;
  fraction >>= 3;
  if (dropped > 4 || (dropped == 4 && (fraction & 1) != 0)) {
    ++fraction;
  }
  if (fraction > kDoubleFractionMask) {  // the carry left the fraction: 1.111...1 became 10.0
    fraction = 0;
    ++exponent;
  }
  return std::bit_cast<double>((sign << 63) | ((exponent + kDoubleExponentShift) << 52) | fraction);
}

}  // namespace orv::database
