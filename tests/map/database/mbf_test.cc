#include "map/database/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace orv::database {
namespace {

template <std::size_t N>
std::array<std::byte, N> Bytes(const std::array<int, N>& values) {
  std::array<std::byte, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = std::byte(values[i]);
  }
  return out;
}

struct SingleCase {
  float value;
  std::array<int, 4> bytes;
};

// Hand-worked: 10 = 1.25 x 2^3 has exponent byte 3 + 129 = 0x84 and fraction 0.25 x 2^23.
TEST(MbfSingleTest, EncodesAndDecodesExactly) {
  const std::vector<SingleCase> cases = {
      {1.0F, {0x00, 0x00, 0x00, 0x81}},
      {-1.0F, {0x00, 0x00, 0x80, 0x81}},
      {0.5F, {0x00, 0x00, 0x00, 0x80}},
      {10.0F, {0x00, 0x00, 0x20, 0x84}},
      {0.1F, {0xCD, 0xCC, 0x4C, 0x7D}},
      {-5105.0F, {0x00, 0x88, 0x9F, 0x8D}},
      {std::numeric_limits<float>::min(), {0x00, 0x00, 0x00, 0x03}},
      {std::nextafter(std::ldexp(1.0F, 127), 0.0F), {0xFF, 0xFF, 0x7F, 0xFF}},  // the largest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EncodeMbfSingle(c.value), Bytes(c.bytes));
    EXPECT_EQ(DecodeMbfSingle(Bytes(c.bytes)), c.value);
  }
}

TEST(MbfSingleTest, ZeroAndSubnormalsAreStoredAsZero) {
  for (float value : {0.0F, -0.0F, std::numeric_limits<float>::denorm_min(), -1e-40F}) {
    EXPECT_EQ(EncodeMbfSingle(value), MbfSingle{}) << value;
  }
  // Exponent bytes 0, 1 and 2 read as zero whatever the fraction holds.
  for (int exponent : {0, 1, 2}) {
    const float read = DecodeMbfSingle(Bytes<4>({0xFF, 0xFF, 0xFF, exponent}));
    EXPECT_EQ(read, 0.0F);
    EXPECT_FALSE(std::signbit(read));
  }
}

TEST(MbfSingleTest, RefusesWhatItCannotHold) {
  const float big = std::ldexp(1.0F, 127);
  for (float value :
       {big, -big, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(EncodeMbfSingle(value), MbfOverflow) << value;
  }
}

TEST(MbfSingleTest, DoubleIsRoundedToSingleFirst) {
  EXPECT_EQ(EncodeMbfSingle(0.1), EncodeMbfSingle(0.1F));
  // Halfway between the largest storable single (an odd fraction) and 2^127 rounds up, out of
  // range; singles there are 2^103 apart.
  const double halfway = std::ldexp(1.0, 127) - std::ldexp(1.0, 102);
  EXPECT_THROW(EncodeMbfSingle(halfway), MbfOverflow);
  EXPECT_EQ(EncodeMbfSingle(std::nextafter(halfway, 0.0)), Bytes<4>({0xFF, 0xFF, 0x7F, 0xFF}));
  EXPECT_THROW(EncodeMbfSingle(1e300), MbfOverflow);
}

struct DoubleCase {
  double value;
  std::array<int, 8> bytes;
};

TEST(MbfDoubleTest, EncodesExactlyAndDecodesBack) {
  const std::vector<DoubleCase> cases = {
      {1.0, {0, 0, 0, 0, 0, 0, 0x00, 0x81}},
      {-1.0, {0, 0, 0, 0, 0, 0, 0x80, 0x81}},
      // The lowest fraction bit of the double lands three bits up.
      {1.0 + std::ldexp(1.0, -52), {0x08, 0, 0, 0, 0, 0, 0x00, 0x81}},
      // 45.5 = 1.011011 (binary) x 2^5: fraction bits 53, 52, 50 and 49 are set.
      {-45.5, {0, 0, 0, 0, 0, 0, 0xB6, 0x86}},
      {std::ldexp(1.0, -128), {0, 0, 0, 0, 0, 0, 0x00, 0x01}},
      {std::nextafter(std::ldexp(1.0, 127), 0.0), {0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EncodeMbfDouble(c.value), Bytes(c.bytes));
    EXPECT_EQ(DecodeMbfDouble(Bytes(c.bytes)), c.value);
  }
}

TEST(MbfDoubleTest, TinyValuesAreZeroAndLargeOnesRefused) {
  for (double value : {0.0, -0.0, std::nextafter(std::ldexp(1.0, -128), 0.0), -1e-300}) {
    EXPECT_EQ(EncodeMbfDouble(value), MbfDouble{}) << value;
  }
  EXPECT_EQ(DecodeMbfDouble(Bytes<8>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})), 0.0);
  for (double value : {std::ldexp(1.0, 127), -1e38 * 10, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(EncodeMbfDouble(value), MbfOverflow) << value;
  }
}

// The three fraction bits a double cannot hold decide the rounding; in 1 + F/2^55 one unit of
// the double's last place is 8.
TEST(MbfDoubleTest, RoundsTheDroppedBitsToNearestEven) {
  const double ulp = std::ldexp(1.0, -52);
  const std::vector<std::pair<int, double>> cases = {
      {0b011, 1.0},             // below half: down
      {0b100, 1.0},             // half, even neighbour below
      {0b101, 1.0 + ulp},       // above half: up
      {0b1100, 1.0 + 2 * ulp},  // half, odd neighbour below: up to even
      {0b1011, 1.0 + ulp},
  };
  for (const auto& [fraction, expected] : cases) {
    SCOPED_TRACE(fraction);
    EXPECT_EQ(DecodeMbfDouble(Bytes<8>({fraction, 0, 0, 0, 0, 0, 0x00, 0x81})), expected);
  }
}

TEST(MbfDoubleTest, CarryOutOfTheFractionRaisesTheExponent) {
  EXPECT_EQ(DecodeMbfDouble(Bytes<8>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x81})), 2.0);
  EXPECT_EQ(DecodeMbfDouble(Bytes<8>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x81})), -2.0);
  // From the top exponent the carry reaches 2^127, which a double holds but MBF does not.
  EXPECT_EQ(DecodeMbfDouble(Bytes<8>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF})),
            std::ldexp(1.0, 127));
}

}  // namespace
}  // namespace orv::database
