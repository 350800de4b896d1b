/*
 * Checks the conversion of text to numbers and of numbers to text. Parsing keeps the number read
 * from the start of the text, and the caller then asks for a 16-bit integer, a single or a double,
 * which comes back empty when the value is too large for that kind. Writing goes the other way:
 * singles show up to 7 digits and doubles up to 16, with an exponent where plain digits do not
 * suffice.
 */
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace orv::text {
namespace {

struct ConversionCase {
  const char* text;
  double value;
};

TEST(ParseNumber, FollowsTheConversionRules) {
  // Reading stops at the first character that cannot continue the number, and what was read so far
  // counts. So 3E is 3, its exponent having no digits, and &8 is 0, since 8 is not an octal digit.
  const ConversionCase cases[] = {
      {"12", 12},        {"  -3.5", -3.5}, {"+.5", 0.5},  {"5.", 5},     {"1E3", 1000},
      {"1.5D-2", 0.015}, {"2e+2", 200},    {"3E", 3},     {"&H1F", 31},  {"&hff", 255},
      {"&O17", 15},      {"&17", 15},      {"&8", 0},     {"12abc", 12}, {"1.2.3", 1.2},
      {"1,5", 1},        {"abc", 0},       {"", 0},       {"-", 0},      {".", 0},
      {"\t\n7", 7},      {"007.50", 7.5},  {"1E-400", 0}, {"-0", 0},
  };
  for (const auto& c : cases) {
    auto value = ParseNumber(c.text).ToDouble();
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
    // Negative zero compares equal to zero, so the comparison above would let it pass; only the
    // sign bit tells them apart.
    if (*value == 0) {
      EXPECT_FALSE(std::signbit(*value)) << c.text << " gives a negative zero";
    }
  }
}

TEST(ParseNumber, TellsWhereItStopped) {
  EXPECT_EQ(ParseNumber("12abc").length, 2u);
  // The length includes the leading blank: one blank and the six characters of 1.5E+3 make 7.
  EXPECT_EQ(ParseNumber(" 1.5E+3x").length, 7u);
  EXPECT_TRUE(ParseNumber("0").hasDigits);
  // Text without a number also converts to 0, so this flag is what tells it from a typed 0.
  EXPECT_FALSE(ParseNumber("abc").hasDigits);
  EXPECT_FALSE(ParseNumber("-").hasDigits);
}

TEST(ParsedNumber, Int16RoundsHalvesToEven) {
  struct Case {
    const char* text;
    int value;
  };
  // Only an exact half goes to the even neighbour: 2.5 gives 2, but 2.5000001 gives 3. The range
  // is tested after rounding, which is why -32768.5 still fits as -32768.
  const Case cases[] = {{"2.5", 2},           {"3.5", 4},          {"-2.5", -2},
                        {"-3.5", -4},         {"0.5", 0},          {"1.5", 2},
                        {"-0.5", 0},          {"2.5000001", 3},    {"2.4999999", 2},
                        {"0.05", 0},          {"1E-30", 0},        {"32767.4", 32767},
                        {"-32768.5", -32768}, {"3.2767E4", 32767}, {"&H7FFF", 32767}};
  for (const auto& c : cases) {
    auto value = ParseNumber(c.text).ToInt16();
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ParsedNumber, RefusesWhatItsKindCannotHold) {
  // 32767.5 is a half whose even neighbour is 32768, one too many. &HFFFF is taken as 65535 and
  // does not wrap to -1.
  for (const char* text : {"32767.5", "40000", "-32769", "1E10", "&HFFFF"}) {
    EXPECT_FALSE(ParseNumber(text).ToInt16()) << text;
  }
  EXPECT_FALSE(ParseNumber("1E39").ToSingle());
  EXPECT_FALSE(ParseNumber("1D400").ToDouble());
  // Seventeen hexadecimal digits starting with 1 need 65 bits. The value is refused although it
  // lies within the range of a double.
  EXPECT_FALSE(ParseNumber("&H1FFFFFFFFFFFFFFFF").ToDouble());
  // Too small is not an error as too large is: the value becomes zero.
  EXPECT_EQ(*ParseNumber("1E-50").ToSingle(), 0.0f);
  EXPECT_EQ(*ParseNumber("1E38").ToSingle(), 1E38f);
}

TEST(ParsedNumber, SingleIsRoundedOnceFromTheDecimal) {
  // Just below the midpoint between the singles 1 + 2^-23 and 1 + 2^-22: the nearest single is
  // the lower one, while rounding to a double first lands on the midpoint and then goes up.
  auto value = ParseNumber("1.0000001788139343261718749").ToSingle();
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(*ParseNumber("0.1").ToSingle(), 0.1f);
  EXPECT_EQ(*ParseNumber("0.1").ToDouble(), 0.1);
}

TEST(NumberText, SinglesAndIntegers) {
  struct Case {
    float value;
    const char* text;
  };
  // Plain form needs at most seven digits before the point or seven places after it. So 10000000
  // takes an exponent despite its single significant digit, and 0.01234567, with eight places,
  // does too, while 0.0125 stays plain.
  const Case cases[] = {
      {3, " 3"},
      {-0.25f, "-.25"},
      {0, " 0"},
      {0.1f, " .1"},
      {0.5f, " .5"},
      {-1.5f, "-1.5"},
      {100, " 100"},
      {1234567, " 1234567"},
      {1000000, " 1000000"},
      {12345678, " 1.234568E+07"},
      {10000000, " 1E+07"},
      {0.00001f, " .00001"},
      {1e-8f, " 1E-08"},
      {0.0125f, " .0125"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {0.01234567f, " 1.234567E-02"},
      {1234568.5f, " 1234569"},  // an exact half, rounded away from zero
      {-1234568.5f, "-1234569"},
      {3.4e38f, " 3.4E+38"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
  EXPECT_EQ(NumberText(std::int16_t{0}), " 0");
}

TEST(NumberText, Doubles) {
  struct Case {
    double value;
    const char* text;
  };
  // The sum of 0.1 and 0.2 differs from 0.3 only in the 17th digit, so 16 digits give .3. 1e16 has
  // 17 digits before the point and takes the exponent, marked D for doubles.
  const Case cases[] = {
      {1.0 / 3, " .3333333333333333"},
      {12345678, " 12345678"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {0.1, " .1"},
      {0.1 + 0.2, " .3"},
      {2.675, " 2.675"},
      {1e-17, " 1D-17"},
      {-1e300, "-1D+300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, PlainWriteAddsOneBlank) {
  EXPECT_EQ(PrintedNumber(3.0f), " 3 ");
  EXPECT_EQ(PrintedNumber(-0.25f), "-.25 ");
  EXPECT_EQ(PrintedNumber(std::int16_t{64}), " 64 ");
  EXPECT_EQ(PrintedNumber(0.5), " .5 ");
}

TEST(NumberText, RefusesValuesThatAreNotFinite) {
  // The exception is caught by hand because its error number is checked as well as its type.
  try {
    NumberText(std::numeric_limits<double>::infinity());
    FAIL() << "an infinite value was written";
  } catch (const platform::DeviceError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::kOverflow);
  }
  EXPECT_THROW(NumberText(std::numeric_limits<float>::quiet_NaN()), platform::DeviceError);
}

TEST(ExponentForm, HasNoSignPositionForPositiveValues) {
  EXPECT_EQ(ExponentForm(123456.0f), "1.23456E+05");
  EXPECT_EQ(ExponentForm(-1e20), "-1D+20");
  EXPECT_EQ(ExponentForm(std::int16_t{12}), "1.2E+01");
}

}  // namespace
}  // namespace orv::text
