/*
 * Checks numbers and strings written through a pattern of fields and literal text. Values fill the
 * fields from left to right; the pattern starts over when values remain and stops at the first
 * field left without one. A number too wide for its field is marked with % instead of being cut,
 * whereas a string is cut or padded to fit.
 */
#include "text/using_template.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv::text {
namespace {

TEST(UsingTemplate, NumberFields) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  // The width counts each position of the field, point and comma included, and is compared after
  // rounding: 9.996 becomes 10.00, five characters for the four of #.##. Up to four characters too
  // many the number stays whole; from five on it takes the exponent form.
  const Case cases[] = {
      {"####.#", 1234.5, "1234.5"},
      {"###.#", 1234.5, "%1234.5"},
      {"#######,.###", 1234.5, "   1,234.500"},
      {"##.##", -0.5, "-0.50"},
      {".##", 0.5, ".50"},
      {"#", 12, "%12"},
      {"###", 0, "  0"},
      {"#.##", 0, "0.00"},
      {"#.##", 0.5, "0.50"},
      {"#.##", -0.5, "%-0.50"},  // the 0 is written even where it makes the number too wide
      {"#.#", -0.04, "%-0.0"},   // rounds to zero and keeps its sign
      {"#,.##", -0.5, "-0.50"},  // the comma's position holds the sign
      {".##", -0.5, "%-.50"},
      {"###", -12, "-12"},
      {"###", -123, "%-123"},
      {"####", 12.5, "  13"},
      {"#.##", 2.675, "2.68"},  // a half on the decimal digits, whatever the binary value
      {"##.##", -0.125, "-0.13"},
      {"#.##", 9.996, "%10.00"},
      {"##,#######", 1234567, " 1,234,567"},
      {"#", 12345, "%12345"},            // four characters too wide: still whole
      {"##", 1234567, "%1.234567D+06"},  // five too wide: exponent form
      {"######.######", 1234567.5, "%1234567.500000"},
      {"##.", 12.25, "12."},
      {"########################", 1, "                       1"},
      {"###.#", 1e20, "%1D+20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatUsing(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

TEST(UsingTemplate, SinglesShowTheirShortestDigits) {
  EXPECT_EQ(FormatUsing("#.####", 0.1f), "0.1000");
  // The digits are the shortest that identify the single, 123456.79, filled up with zeros. The
  // stored binary value written out would show further digits instead.
  EXPECT_EQ(FormatUsing("######.######", 123456.789f), "123456.790000");
  EXPECT_EQ(FormatUsing("#", 123456.0f), "%1.23456E+05");
  EXPECT_EQ(FormatUsing("####", std::int16_t{-5}), "  -5");
}

TEST(UsingTemplate, LiteralsAndStringFields) {
  // Pattern 2, length 1.5: the comma after the # is one more position of the field.
  EXPECT_EQ(FormatUsing("LT ##, ###.###;", std::int16_t{2}, 1.5f), "LT   2   1.500;");
  EXPECT_EQ(FormatUsing("X= ##.#,.", 1.25), "X=  1.3,.");
  EXPECT_EQ(FormatUsing("DIST=#####.# KM BEAR.=###.#", 12.34, 45.0), "DIST=   12.3 KM BEAR.= 45.0");
  EXPECT_EQ(FormatUsing("!", "HELLO"), "H");
  EXPECT_EQ(FormatUsing("!", ""), " ");
  EXPECT_EQ(FormatUsing("##!", 5, 'N'), " 5N");
  // The two backslashes count as positions along with the blanks between them, so this field is
  // four wide.
  EXPECT_EQ(FormatUsing("\\  \\|", "AB"), "AB  |");
  EXPECT_EQ(FormatUsing("\\  \\|", "ABCDEFG"), "ABCD|");
  // No second backslash closes this one, so it is literal text.
  EXPECT_EQ(FormatUsing("A\\B #", 1), "A\\B 1");
}

TEST(UsingTemplate, SectionRecords) {
  // One template serves several calls, and each call begins again at the first field.
  const UsingTemplate record("\\  \\  ####.###  ######");
  EXPECT_EQ(record("PT, ", 0.0, 1200.0), "PT,      0.000    1200");
  EXPECT_EQ(record("EOP,", 12.5, 980.0), "EOP,    12.500     980");
  EXPECT_EQ(record("EOC,", 0.0, 0.0), "EOC,     0.000       0");
}

TEST(UsingTemplate, ValuesAndFieldsRunOutTogether) {
  EXPECT_EQ(FormatUsing("[##]", 1, 2, 3), "[ 1][ 2][ 3]");
  // The text after a filled field is still written, up to the next field, where the lack of a
  // value ends the output.
  EXPECT_EQ(FormatUsing("A ## B ## C", 5), "A  5 B ");
  EXPECT_EQ(FormatUsing("#### F9 TO PAUSE", 7), "   7 F9 TO PAUSE");
  EXPECT_EQ(FormatUsing("N=###"), "N=");
  EXPECT_EQ(FormatUsing("####!!\\ \\!", 12, ",", "\"", "ABC", "\""), "  12,\"ABC\"");
}

TEST(UsingTemplate, FaultsOfTheWriter) {
  EXPECT_THROW(UsingTemplate("NO FIELDS"), std::invalid_argument);
  // This field has 25 positions; one of 24 is accepted in the table of number fields.
  EXPECT_THROW(UsingTemplate("#########################"), std::invalid_argument);
  // The pattern itself is valid here; the fault is a value whose kind does not match its field.
  EXPECT_THROW(FormatUsing("###", "TEXT"), std::invalid_argument);
  EXPECT_THROW(FormatUsing("\\ \\", 3), std::invalid_argument);
  EXPECT_THROW(FormatUsing("!", 3.0f), std::invalid_argument);
}

}  // namespace
}  // namespace orv::text
