/*
 * Checks the text written for sample points: identifiers made from a number and a mask, degree
 * strings, coordinate lines in three formats, and the header lines that give a map's corners. A
 * mask first goes through SampleIdTemplate, which yields a pattern for one unit and one format;
 * the line functions then fill that pattern, so both calls must be given the same format. Lines
 * are compared character by character because their columns matter. One test also feeds written
 * posting lines to the posting reader to show that the two agree.
 */
#include "samples/sample_file.h"

#include <gtest/gtest.h>

#include <string>

#include "map/formats/posting_data.h"
#include "text/item_reader.h"

namespace orv::orvsample {
namespace {

using database::Units;
using projection::Axis;

TEST(SampleId, DigitsFilledWithZerosAndHeldExactly) {
  // The middle number of a mask is the digit width: 7 in three digits becomes 007 and 0 becomes
  // 000, with prefix and suffix put around it unchanged.
  const struct {
    std::uint64_t number;
    SampleIdMask mask;
    std::string id;
  } cases[] = {
      {7, {"S", 3, "A"}, "S007A"},
      {123, {"S", 3, "A"}, "S123A"},
      {0, {"", 3, ""}, "000"},
      // Beyond the seven digits a single holds: every digit stays.
      {123456789012345678, {"R", 18, ""}, "R123456789012345678"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BuildSampleId(c.number, c.mask), c.id);
}

// A true result means refusal. No digits at all is refused with or without a prefix, and so are 19
// digits. In a geodetic spreadsheet the total length counts too: 7 + 10 + 8 = 25 characters is
// refused, 7 + 10 + 7 = 24 passes, and the same 25 pass in Cartesian units.
TEST(SampleId, MasksThatCannotBeLaidOutAreRefused) {
  EXPECT_TRUE(MaskRefusal({"", 0, ""}, Units::kCartesian, SampleFormat::kGeneric));
  EXPECT_TRUE(MaskRefusal({"AB", 0, ""}, Units::kGeodetic, SampleFormat::kPosting));
  EXPECT_TRUE(MaskRefusal({"", 19, ""}, Units::kCartesian, SampleFormat::kGeneric));
  EXPECT_TRUE(
      MaskRefusal({"PREFIX-", 10, "-SUFFIX8"}, Units::kGeodetic, SampleFormat::kSpreadsheet));
  EXPECT_FALSE(MaskRefusal({"PREFIX-", 10, "-SUFFIX"}, Units::kGeodetic,
                           SampleFormat::kSpreadsheet));  // 24 characters
  EXPECT_FALSE(
      MaskRefusal({"PREFIX-", 10, "-SUFFIX8"}, Units::kCartesian, SampleFormat::kSpreadsheet));
}

TEST(SplitDegreesDms, RoundsAndCarries) {
  EXPECT_EQ(SplitDegreesDms(40.5), (DmsParts{40, 30, 0}));
  // This is 0.00018 second short of 40 degrees, or 39 59 59.99982. Rounded to thousandths the
  // seconds reach 60, which must carry through the minutes into the degrees.
  EXPECT_EQ(SplitDegreesDms(40 - 0.00000005), (DmsParts{40, 0, 0}));
  // The sign is dropped from the parts, so a caller has to express it with the hemisphere letter.
  EXPECT_EQ(SplitDegreesDms(-105.25), (DmsParts{105, 15, 0}));
  const DmsParts p = SplitDegreesDms(40 + 7.0 / 60 + 30.1234 / 3600);
  EXPECT_EQ(p.degrees, 40);
  EXPECT_EQ(p.minutes, 7);
  EXPECT_FLOAT_EQ(p.seconds, 30.123F);
}

// Degrees start in column 1, minutes in column 5 and seconds in column 8, each left-aligned, with
// the letter in column 14. A latitude of zero takes S.
TEST(FormatDegreesDms, FourteenCharactersWithTheLetterLast) {
  EXPECT_EQ(FormatDegreesDms(40.125, Axis::kLatitude), "40  7  30    N");
  EXPECT_EQ(FormatDegreesDms(-105, Axis::kLongitude), "105 0  0     W");
  EXPECT_EQ(FormatDegreesDms(0, Axis::kLatitude), "0   0  0     S");
}

TEST(SampleLines, IdentifierFieldIsAsWideAsTheIdentifierInEveryLayout) {
  for (const Units units : {Units::kCartesian, Units::kGeodetic}) {
    for (const auto format :
         {SampleFormat::kGeneric, SampleFormat::kSpreadsheet, SampleFormat::kPosting}) {
      const SampleIdMask one{"", 1, ""};
      const std::string pattern = SampleIdTemplate(one, units, format);
      const std::string line = units == Units::kCartesian
                                   ? CartesianSampleLine(pattern, format, "7", 1, 2)
                                   : GeodeticSampleLine(pattern, format, "7", 40.5, -105.5);
      // The spreadsheet format opens with a quoted asterisk and the identifier's own quote, four
      // characters in Cartesian lines; geodetic lines have a blank between the two, which makes
      // five.
      const std::size_t at =
          format == SampleFormat::kSpreadsheet ? (units == Units::kGeodetic ? 5U : 4U) : 0U;
      EXPECT_EQ(line.substr(at, 1), "7") << line;
      // Neither coordinate pair contains a 7, so a second one here could only come from an
      // identifier field that is too wide.
      EXPECT_NE(line[at + 1], '7') << line;
    }
  }
}

TEST(SampleLines, TheLayoutsAsWritten) {
  const SampleIdMask mask{"S", 3, "A"};
  const auto cartesian = [&](SampleFormat f) {
    return CartesianSampleLine(SampleIdTemplate(mask, Units::kCartesian, f), f, "S007A", 12.5,
                               -3.25);
  };
  EXPECT_EQ(cartesian(SampleFormat::kGeneric), "S007A      12.500      -3.250");
  EXPECT_EQ(cartesian(SampleFormat::kSpreadsheet), "\"*\"\"S007A\"      12.500      -3.250");
  EXPECT_EQ(cartesian(SampleFormat::kPosting), "S007A,      12.500      -3.250 0 0 0");
  const auto geodetic = [&](SampleFormat f) {
    return GeodeticSampleLine(SampleIdTemplate(mask, Units::kGeodetic, f), f, "S007A", 40.5,
                              -105.125);
  };
  EXPECT_EQ(geodetic(SampleFormat::kGeneric), "S007A40 30  0.000N105  7 30.000W");
  const std::string spreadsheet = geodetic(SampleFormat::kSpreadsheet);
  EXPECT_EQ(spreadsheet.substr(0, 11), "\"*\" \"S007A\"");
  // The quoted asterisk, the blank and the opening quote take 5 columns; 24 identifier characters
  // and the closing quote fill the rest up to column 30, just before the coordinates.
  EXPECT_EQ(spreadsheet.substr(30), "40 30  0.000N 105  7 30.000W");  // column 31
  EXPECT_EQ(geodetic(SampleFormat::kPosting), "S007A, 40 30  0.000 N, 105  7 30.000 W, 0 0 0");
  // On the equator and the Greenwich meridian the letters are S and W.
  EXPECT_EQ(GeodeticSampleLine(SampleIdTemplate(mask, Units::kGeodetic, SampleFormat::kGeneric),
                               SampleFormat::kGeneric, "S007A", 0, 0),
            "S007A 0  0  0.000S  0  0  0.000W");
  // Degrees beyond any 16-bit integer, of a site far off its map, are written whole.
  EXPECT_EQ(GeodeticSampleLine(SampleIdTemplate(mask, Units::kGeodetic, SampleFormat::kGeneric),
                               SampleFormat::kGeneric, "S007A", -40000.5, 70000.25),
            "S007A%40000 30  0.000S%70000 15  0.000E");
}

TEST(SampleLines, PostingLayoutReadsBackAsPostingData) {
  const SampleIdMask mask{"S", 3, ""};
  const std::string text =
      CartesianSampleLine(SampleIdTemplate(mask, Units::kCartesian, SampleFormat::kPosting),
                          SampleFormat::kPosting, "S001", 12.5, -3.25) +
      "\r\n" +
      GeodeticSampleLine(SampleIdTemplate(mask, Units::kGeodetic, SampleFormat::kPosting),
                         SampleFormat::kPosting, "S002", 40.5, -105.125) +
      "\r\n";
  text::StringSource source(text);
  text::ItemReader reader(source, "SAMPLES.TXT");
  const formats::PostingRow cartesian =
      formats::ReadPostingRow(reader, formats::PostingLayout::kCartesian, 0, 1);
  // Only the four characters written are compared, so padding in the stored identifier does not
  // matter.
  EXPECT_EQ(cartesian.record.id.substr(0, 4), "S001");
  EXPECT_EQ(cartesian.record.location, (database::Point{12.5, -3.25}));
  EXPECT_EQ(cartesian.record.angle, 0);
  EXPECT_FALSE(cartesian.record.hasAlternate());
  // The same reader goes on where the first row ended, now expecting degrees, minutes and seconds.
  // West comes back as a negative longitude.
  const formats::PostingRow geodetic =
      formats::ReadPostingRow(reader, formats::PostingLayout::kDms, 0, 2);
  EXPECT_DOUBLE_EQ(geodetic.record.location.first, 40.5);
  EXPECT_DOUBLE_EQ(geodetic.record.location.second, -105.125);
  EXPECT_FALSE(geodetic.record.hasAlternate());
}

TEST(SampleHeader, CornerLinesOfBothKinds) {
  const database::Corners geodetic{
      {{40.125, -105}, {40, -105}, {40, -104.875}, {40.125, -104.875}}};
  // Two opposite corners are enough for the second line: corners[0], the upper left, then
  // corners[2], the lower right.
  const auto lines = CornerHeaderLines(Units::kGeodetic, " 7 1/2 MINUTE", geodetic);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "\" 7 1/2 MINUTE\"");
  EXPECT_EQ(lines[1], "\"40  7  30    N105 0  0     W40  0  0     N104 52 30    W\"");
  const database::Corners cartesian{{{0, 50}, {0, 0}, {100, 0}, {100, 50}}};
  // Cartesian corners follow the same choice, x before y: (0, 50) and then (100, 0).
  EXPECT_EQ(CornerHeaderLines(Units::kCartesian, " 2 - X", cartesian)[1],
            "\"        0.000       50.000      100.000       0.000 \"");
}

}  // namespace
}  // namespace orv::orvsample
