#include "text/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace orv::text {
namespace {

TEST(Decimal, QuickRoundingAgreesWithTheExactValue) {
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int i = 0; i < 20000; ++i) {
    // Singles widened, and doubles of every magnitude, as both writers meet them.
    double value = i % 2 == 0 ? static_cast<double>(std::bit_cast<float>(
                                    static_cast<std::uint32_t>(random() & 0x7F7FFFFF)))
                              : std::bit_cast<double>(random() & 0x7FEFFFFFFFFFFFFF);
    int count = digits(random);
    Decimal quick = RoundSignificant(value, count);
    Decimal exact = RoundSignificant(ExactDecimal(value), count);
    ASSERT_EQ(quick.digits, exact.digits) << value << " to " << count;
    ASSERT_EQ(quick.exponent, exact.exponent) << value << " to " << count;
  }
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(RoundSignificant(0.125, 2).digits, "13");
  EXPECT_EQ(RoundSignificant(-0.125, 2).digits, "13");
  EXPECT_EQ(RoundSignificant(9.5, 1).digits, "1");
  EXPECT_EQ(RoundSignificant(9.5, 1).exponent, 1);
  Decimal d = RoundPlaces(MakeDecimal(false, "99995", -4), 3);  // 9.9995
  EXPECT_EQ(d.digits, "1");
  EXPECT_EQ(d.exponent, 1);
  EXPECT_EQ(IntegerDigits(MakeDecimal(false, "12345", -2)), "123");
  EXPECT_EQ(FractionDigits(MakeDecimal(false, "12345", -2), 4), "4500");
  EXPECT_EQ(FractionDigits(MakeDecimal(false, "5", -3), 2), "00");
}

}  // namespace
}  // namespace orv::text
