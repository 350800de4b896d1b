/*
 * Checks how a stroke font is read, searched and, through LoadFont, replaced when it cannot be
 * used. A font is a flat list of pairs: a header with a character code and a point count, then
 * that many points. Read and Refusal cover the parser from memory, while the FontDialogue fixture
 * runs LoadFont on a fake console with font files in a scratch directory. The loaded font is kept
 * between calls, so a test can prepare one and see whether the next call reuses or replaces it.
 */
#include "map/formats/stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "map/formats/load_dialogues.h"
#include "map/formats/scratch_files.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/console_fakes.h"
#include "text/item_reader.h"

namespace orv::formats {
namespace {

using Problem = FontFileError::Problem;

// The name and the number are passed separately: the name appears in the error lines, and the
// number becomes font.number().
StrokeFont Read(std::string bytes) {
  text::StringSource source{std::move(bytes)};
  text::ItemReader reader(source, "FONTS/3.FNT");
  return ReadStrokeFont(reader, 3);
}

FontFileError Refusal(std::string bytes) {
  try {
    Read(std::move(bytes));
  } catch (const FontFileError& error) {
    return error;
  }
  ADD_FAILURE() << "the font loaded";
  return FontFileError(Problem::kUnreadable, {});
}

/// A font of exactly `pairs` pairs: glyphs "A" of at most 150 points, each a header and its
/// points.
std::string FontOfPairs(int pairs) {
  std::string text;
  int left = pairs;
  while (left > 0) {
    // The header is a pair as well, hence left - 1. For 4999 pairs, 33 full glyphs take 33 x 151 =
    // 4983, and the 16 left become a header with 15 points.
    const int points = std::min(left - 1, 150);
    text += "65," + std::to_string(points) + "\r\n";
    for (int i = 0; i < points; ++i)
      text += "1,2\r\n";
    left -= points + 1;
  }
  return text;
}

TEST(StrokeFont, FindsTheFirstGlyphOfACodeUpToAnEndHeader) {
  const StrokeFont font = Read(
      "65,4\r\n0,0\r\n16,32\r\n-64,-64\r\n32,0\r\n"
      "66,1\r\n5,5\r\n"
      "65,1\r\n9,9\r\n"  // a second "A", never found
      "67,0\r\n"         // a header with no points ends the search
      "68,1\r\n1,1\r\n");
  EXPECT_EQ(font.number(), 3);
  // The glyph holds its four points without the header. The point -64,-64 lifts the pen, and the
  // second "A" with its single point is not the one returned.
  const auto a = font.Glyph('A');
  ASSERT_TRUE(a.has_value());
  ASSERT_EQ(a->size(), 4U);
  EXPECT_EQ((*a)[1], (GlyphPoint{16, 32}));
  EXPECT_TRUE((*a)[2].isPenUp());
  EXPECT_FALSE((*a)[3].isPenUp());
  EXPECT_EQ(font.Glyph('B')->size(), 1U);
  EXPECT_FALSE(font.Glyph('C').has_value());
  // "D" is in the file, but the search ends at the header of "C", which has no points.
  EXPECT_FALSE(font.Glyph('D').has_value());
  EXPECT_FALSE(font.Glyph('Z').has_value());
}

TEST(StrokeFont, HoldsFourThousandNineHundredNinetyNinePairs) {
  // Headers count towards the limit, so 4999 is the number of pairs and not of points.
  EXPECT_EQ(Read(FontOfPairs(4999)).pairs().size(), 4999U);
  const FontFileError error = Refusal(FontOfPairs(5000));
  EXPECT_EQ(error.problem(), Problem::kTooManyPairs);
  EXPECT_EQ(error.lines(), std::vector<std::string>{
                               "CONTENTS OF FONT FILE EXCEEDS SIZE OF FONT ARRAY (MAX.4999 )"});
}

TEST(StrokeFont, RefusesCharactersADrawingCannotHold) {
  struct Case {
    std::string file;
    Problem problem;
    std::string line;
  };
  // One point over the limit of 150, with all 151 points present, so that the count is refused and
  // not an early end of the file.
  std::string long151 = "88,151\r\n";
  for (int i = 0; i < 151; ++i)
    long151 += "1,1\r\n";
  const std::vector<Case> cases{
      {long151, Problem::kBadGlyph,
       "CHARACTER 88 OF FONT FILE FONTS/3.FNT HAS MORE THAN 150 POINTS OR FEWER THAN 0"},
      {"66,-2\r\n1,1\r\n", Problem::kBadGlyph,
       "CHARACTER 66 OF FONT FILE FONTS/3.FNT HAS MORE THAN 150 POINTS OR FEWER THAN 0"},
      {"65,3\r\n1,1\r\n2,2\r\n", Problem::kEndsInsideGlyph,
       "FONT FILE FONTS/3.FNT ENDS INSIDE CHARACTER 65"},
      {"65,1\r\n1,1\r\n7\r\n", Problem::kEndsInsideGlyph,
       "FONT FILE FONTS/3.FNT ENDS INSIDE A PAIR"},
      {"65,1\r\n1,40000\r\n", Problem::kUnreadable, "ERROR 6 READING FONT FILE FONTS/3.FNT"},
  };
  for (const Case& c : cases) {
    const FontFileError error = Refusal(c.file);
    // The problem is compared as well as the text, because two of the cases share kEndsInsideGlyph
    // and differ in their line alone.
    EXPECT_EQ(error.problem(), c.problem) << c.line;
    EXPECT_EQ(error.lines().at(0), c.line);
  }
}

TEST(StrokeFont, FileNamesHaveNoBlanks) {
  EXPECT_EQ(FontFileName(0), "0.FNT");
  EXPECT_EQ(FontFileName(12), "12.FNT");
}

TEST(StrokeFont, TheShippedFontHasEveryPrintableCharacter) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  // Must stop the test here: building a std::string from a null pointer is undefined.
  ASSERT_NE(source, nullptr);
  platform::TextReader file(std::string(source) + "/config/0.FNT");
  text::ItemReader reader(file);
  const StrokeFont font = ReadStrokeFont(reader, 0);
  // Starts at 33 because 32 is the blank, which needs no strokes; 126 is the last printable ASCII
  // code.
  for (int code = 33; code <= 126; ++code)
    EXPECT_TRUE(font.Glyph(static_cast<unsigned char>(code)).has_value()) << code;
}

class FontDialogue : public ::testing::Test {
 protected:
  // Returns the number of the font now in use, which may differ from the one requested. The
  // console is made anew for each call, but the fake behind it keeps its screen, tones and pauses.
  std::int16_t Load(std::int16_t requested, const FontMessages& messages = MainFontMessages(25)) {
    platform::Console console = fake.console();
    return LoadFont(console, messages, dir.prefix(), loaded, requested);
  }
  // Screen rows count from 1, while the list of lines counts from 0.
  std::string Row(int row) const {
    return testing::ScreenText(fake.display).at(static_cast<std::size_t>(row - 1));
  }

  testing::ScratchDirectory dir;
  testing::FakeConsole fake;
  std::optional<StrokeFont> loaded;
};

TEST_F(FontDialogue, LoadsTheRequestedFontOnceAndClearsItsMessage) {
  dir.Write("7.FNT", "65,1\r\n1,1\r\n");
  EXPECT_EQ(Load(7), 7);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->number(), 7);
  EXPECT_EQ(Row(25), "");
  // With the file gone, the second call can succeed only from the font already in memory.
  std::filesystem::remove(dir.path() / "7.FNT");
  EXPECT_EQ(Load(7), 7);  // already loaded: the file is not needed
  EXPECT_TRUE(fake.speaker.tones.empty());
}

TEST_F(FontDialogue, AMissingFontIsReplacedByFontZero) {
  dir.Write("0.FNT", "65,1\r\n1,1\r\n");
  // The 0 returned tells the caller that its font 7 was replaced, so the caller must not go on
  // assuming 7.
  EXPECT_EQ(Load(7), 0);
  EXPECT_EQ(loaded->number(), 0);
  // Font 0 is loaded with "LOADING A FONT" in columns 65 to 79, which are blanked after it.
  const std::string message =
      "ERROR OPENING FONT " + dir.prefix() + "7.FNT SETTING FONT 0 AS REPLACEMENT";
  EXPECT_EQ(Row(25), message.substr(0, 64));
  EXPECT_EQ(fake.speaker.tones.size(), 2U);
  EXPECT_EQ(fake.clock.pauses, std::vector<double>{3});
}

TEST_F(FontDialogue, AnOverfullFontIsReplacedByFontZero) {
  dir.Write("0.FNT", "65,1\r\n1,1\r\n");
  dir.Write("3.FNT", FontOfPairs(5000));
  dir.Write("2.FNT", "65,1\r\n1,1\r\n");
  // Puts another font in place first, so that the replacement has to overwrite it instead of
  // filling an empty optional.
  Load(2);
  EXPECT_EQ(Load(3), 0);
  EXPECT_EQ(loaded->number(), 0);
  EXPECT_EQ(Row(25), "ERROR LOADING FONT  3  SUBSTITUTING FONT 0");
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{5, 3}));
}

TEST_F(FontDialogue, NoFontZeroStopsTheProgram) {
  // Neither font 4 nor font 0 exists in the new directory, so the replacement fails as well and
  // nothing is left to draw with.
  EXPECT_THROW(Load(4), platform::ProgramExit);
  EXPECT_EQ(Row(25), "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
  EXPECT_FALSE(loaded.has_value());
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{3, 3, 3}));
}

TEST_F(FontDialogue, TheEditorReadsFontZeroAgainAndStopsAtOnce) {
  loaded = StrokeFont(0, {});  // font 0 loaded, but not what its file holds now
  dir.Write("0.FNT", "65,1\r\n1,1\r\n");
  EXPECT_EQ(Load(7, EditorFontMessages(25)), 0);
  // The prepared font has no pairs; the two found here, a header and one point, must have come
  // from the file.
  EXPECT_EQ(loaded->pairs().size(), 2U);
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  EXPECT_EQ(Row(25).rfind("ERROR OPENING FONT " + dir.prefix() + "7.FNT", 0), 0U);

  std::filesystem::remove(dir.path() / "0.FNT");
  // Drops the pause of the first load, so that the count below belongs to the second one.
  fake.clock.pauses.clear();
  // The stop message is 48 characters long, so to end at column 79 it starts at column 32, which
  // is index 31 in the row.
  EXPECT_THROW(Load(5, EditorFontMessages(25)), platform::ProgramExit);
  // Column 41 has no room for the message: it moves left so that it ends at column 79.
  EXPECT_EQ(Row(25).substr(31), "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{3, 3}));  // the open failures only
}

}  // namespace
}  // namespace orv::formats
