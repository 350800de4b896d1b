/*
 * Checks decimal rounding against results worked out by hand and against a second route to the
 * same result, over random values. RoundSignificant on a double is held to the same call on its
 * exact expansion, and ShortestRoundedToPlaces to RoundPlaces on the shortest digits. The
 * generators have fixed seeds, so a failing value comes back on the next run.
 */
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

namespace orv::text {
namespace {

TEST(Decimal, QuickRoundingAgreesWithTheExactValue) {
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<int> digits(1, 17);
  // Both masks clear the sign bit and the lowest exponent bit, so a value is never negative,
  // infinite or NaN; zero and subnormals can still come up.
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

// A number is its digits times ten to the exponent, without trailing zeros: 9.5 to one digit
// carries to 10, kept as "1" with exponent 1. FractionDigits pads or cuts but does not round:
// 0.005 to two places gives "00".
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

std::string Shown(const SmallDecimal& value) {
  const std::string sign = value.negative ? "-" : "";
  // Zero is shown without its exponent but with its sign, so -0.0000014 to 5 places reads "-0".
  if (value.isZero())
    return sign + "0";
  return sign + std::string(value.digits.data(), static_cast<std::size_t>(value.count)) + "e" +
         std::to_string(value.exponent);
}

TEST(Decimal, ShortestDigitsRoundToPlacesAsTheyRead) {
  // Worked by hand: the digits a number shows, not its binary expansion, are rounded. 2.675 is
  // 2.67499999999999982236431605997495353221893310546875 in binary, 1.005 is 1.00499999...
  struct Case {
    double value;
    int places;
    const char* shown;
  };
  for (const Case& c : std::initializer_list<Case>{{2.675, 2, "268e-2"},
                                                   {1.005, 2, "101e-2"},
                                                   {-0.125, 2, "-13e-2"},
                                                   {45.1234565, 6, "45123457e-6"},
                                                   {45.123456, 6, "45123456e-6"},
                                                   {-120.9999996, 6, "-121e0"},
                                                   {-0.0000014, 5, "-0"},
                                                   {0.1, 9, "1e-1"},
                                                   {123456789.4, 0, "123456789e0"}}) {
    EXPECT_EQ(Shown(ShortestRoundedToPlaces(c.value, c.places)), c.shown)
        << c.value << " to " << c.places;
  }
  // Everywhere, also on the boundaries the integer arithmetic leaves to the digits, the same as
  // rounding the shortest digits.
  std::mt19937_64 random(1987);
  std::uniform_int_distribution<int> places(0, 10);
  std::uniform_int_distribution<int> scale(-8, 10);
  for (int i = 0; i < 200000; ++i) {
    const int p = places(random);
    // A 53-bit fraction in [0, 1) is scaled by 1e-8 to 1e10, with the sign alternating.
    double value = std::ldexp(static_cast<double>(random() >> 11), -53) *
                   std::pow(10.0, scale(random)) * (i % 2 == 0 ? 1 : -1);
    // With p = 2, 3.14159 becomes (314 + 0.5) / 100 = 3.145, which has to round to 315e-2.
    if (i % 3 == 0)  // halves at the places, as typed values meet them
      value = (std::floor(value * std::pow(10.0, p)) + 0.5) / std::pow(10.0, p);
    ASSERT_EQ(Shown(ShortestRoundedToPlaces(value, p)),
              Shown(RoundPlaces(SmallShortestDecimal(value), p)))
        << value << " to " << p;
  }
}

}  // namespace
}  // namespace orv::text
