/*
 * Checks how the screen word in a configuration file becomes a drawing geometry and text colours.
 * LookUpScreenType finds an exact word, while SelectScreenType applies a rule that says which
 * words a program takes and whether another word falls back to CGA or is refused with a
 * ConfigFileError. ReadScreenType takes the word from an open file before the same choice is made.
 * The table is tested twice: against literal values, and against the pixel sizes of the adapters,
 * which would expose a wrong literal copied into both places.
 */
#include "map/formats/screen_type.h"

#include <gtest/gtest.h>

#include <string>

#include "map/formats/config_files.h"
#include "map/formats/scratch_files.h"
#include "platform/files.h"

namespace orv::formats {
namespace {

using platform::ScreenMode;

// The geometry lists mode, largest x, largest y, pixel aspect and number of text rows, in that
// order.
struct TableCase {
  const char* word;
  ScreenGeometry expected;
};

TEST(ScreenTypeTable, EveryWordSelectsItsRow) {
  const TableCase cases[] = {
      {"CGAC", {ScreenMode::kCga, 639, 190, 2.4F, 25}},
      {"CGAM", {ScreenMode::kCga, 639, 190, 2.4F, 25}},
      {"CIII", {ScreenMode::kCga, 639, 190, 2.04F, 25}},
      {"EGAC", {ScreenMode::kEga, 639, 330, 1.3714286F, 25}},
      {"EGAM", {ScreenMode::kEgaMono, 639, 330, 1.3714286F, 25}},
      {"HERM", {ScreenMode::kHercules, 719, 330, 1.4545455F, 25}},
      {"VGAC", {ScreenMode::kVga, 639, 460, 1.0F, 30}},
      {"VGAM", {ScreenMode::kVga, 639, 460, 1.0F, 30}},
  };
  for (const TableCase& c : cases) {
    const ScreenType type = SelectScreenType(c.word, kAllScreenTypes, "CONFIG8.SCR");
    EXPECT_EQ(type.word, c.word);
    EXPECT_EQ(type.geometry, c.expected) << c.word;
  }
}

TEST(ScreenTypeTable, DrawingSpansTheAdapterAndLeavesItsLastTextRowFree) {
  // The adapters' pixels: CGA 640 x 200, EGA 640 x 350, Hercules 720 x 348, VGA 640 x 480.
  // Drawing takes every column and stops above the last text row, which holds the messages;
  // it keeps no more than that row free. On a 4:3 tube a pixel is (3/4) x width / height as
  // high as it is wide (2.4 for CGA, 1.3714286 for EGA, 1 for VGA); the CIII and Hercules
  // monitors are other shapes, 2.04 and 16/11.
  const struct {
    // Width and height are full pixel counts, while the geometry holds the largest coordinate: 640
    // columns give a maxX of 639.
    const char* word;
    int width;
    int height;
    bool fourByThree;
  } cases[] = {
      {"CGAC", 640, 200, true}, {"CGAM", 640, 200, true}, {"CIII", 640, 200, false},
      {"EGAC", 640, 350, true}, {"EGAM", 640, 350, true}, {"HERM", 720, 348, false},
      {"VGAC", 640, 480, true}, {"VGAM", 640, 480, true},
  };
  for (const auto& c : cases) {
    const ScreenGeometry g = SelectScreenType(c.word, kAllScreenTypes, "CONFIG8.SCR").geometry;
    EXPECT_EQ(g.maxX, c.width - 1) << c.word;
    // The division must not be done in integers: Hercules has 348 / 25 = 13.92 pixels a row, so
    // its last row starts at 24 x 13.92 = 334.08 and 330 lies above it. A row height cut to 13
    // would put that start at 312 and fail the check.
    const double rowHeight = static_cast<double>(c.height) / g.textRows;
    // For EGA a row is 350 / 25 = 14 pixels: the last one starts at 336 and the one before it at
    // 322, and 330 falls between them.
    EXPECT_LT(g.maxY, (g.textRows - 1) * rowHeight) << c.word << ": drawing reaches the last row";
    EXPECT_GE(g.maxY, (g.textRows - 2) * rowHeight) << c.word << ": more than one row kept free";
    // The CIII and Hercules aspects do not follow from the pixel counts; the formula would give
    // 2.4 for CIII, not 2.04.
    if (c.fourByThree) {
      EXPECT_NEAR(g.pixelAspect, 0.75 * c.width / c.height, 1e-6) << c.word;
    }
  }
  EXPECT_NEAR(SelectScreenType("HERM", kAllScreenTypes, "X").geometry.pixelAspect, 16.0 / 11.0,
              1e-6);
}

TEST(ScreenTypeTable, WordsAreComparedExactly) {
  EXPECT_FALSE(LookUpScreenType("vgac"));
  EXPECT_FALSE(LookUpScreenType("VGAC "));
  // The fallback supplies the CGA geometry but leaves the word as it was given, so the two need
  // not agree.
  const ScreenType type = SelectScreenType("vgac", kAllScreenTypes, "CONFIG8.SCR");
  EXPECT_EQ(type.word, "vgac");
  EXPECT_EQ(type.geometry, (ScreenGeometry{ScreenMode::kCga, 639, 190, 2.4F, 25}));
}

TEST(ScreenTypeTable, FourthLetterDecidesTheTextColours) {
  EXPECT_EQ(TextColoursFor("EGAC"), (TextColours{15, 1}));
  EXPECT_EQ(TextColoursFor("VGAM"), (TextColours{7, 0}));
  EXPECT_EQ(TextColoursFor("XYZC"), (TextColours{15, 1}));  // no row, yet a "C"
  EXPECT_EQ(TextColoursFor("egac"), (TextColours{7, 0}));
  // A word of fewer than four letters has no fourth letter to look at and gets the plain colours,
  // and so does an empty one.
  EXPECT_EQ(TextColoursFor("CGA"), (TextColours{7, 0}));
  EXPECT_EQ(TextColoursFor(""), (TextColours{7, 0}));
}

TEST(ScreenTypeRules, WordsOutsideARuleFallBackToCga) {
  // VGAM has a row in the table, but this rule leaves it out, so it gets CGA like a word that is
  // unknown.
  EXPECT_EQ(SelectScreenType("VGAM", kScreenTypesButVgam, "X").geometry.mode, ScreenMode::kCga);
  EXPECT_EQ(SelectScreenType("VGAC", kScreenTypesButVgam, "X").geometry.mode, ScreenMode::kVga);
  EXPECT_EQ(SelectScreenType("MONO", kScreenTypesButVgam, "X").geometry.mode, ScreenMode::kCga);
}

TEST(ScreenTypeRules, ColourOnlyProgramsRefuseOtherWordsWithTheirOwnLines) {
  struct Case {
    // Each rule brings its own wording, and the differences are small: SPECIFICATION or
    // SPECIFICATIONS, and a blank or none after the first comma. The path in the first line is the
    // one passed to SelectScreenType.
    const ScreenTypeRule* rule;
    const char* word;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {&kReviseScreenTypes, "EGAM", "INVALID SCREEN SPECIFICATION IN C:\\CFG\\CONFIG8.SCR",
       "USE CGAC, EGAC OR VGAC"},
      {&kSpotScreenTypes, "HERM", "INVALID SCREEN SPECIFICATIONS IN C:\\CFG\\CONFIG8.SCR",
       "USE CGAC, EGAC OR VGAC"},
      {&kPolysScreenTypes, "egac", "INVALID SCREEN SPECIFICATIONS IN C:\\CFG\\CONFIG8.SCR",
       "USE CGAC,EGAC OR VGAC"},
      {&kPolysScreenTypes, "NONE", "INVALID SCREEN SPECIFICATIONS IN C:\\CFG\\CONFIG8.SCR",
       "USE CGAC,EGAC OR VGAC"},
  };
  for (const Case& c : cases) {
    try {
      SelectScreenType(c.word, *c.rule, "C:\\CFG\\CONFIG8.SCR");
      // Reached only when no exception was thrown, so a word that is wrongly accepted cannot pass
      // unnoticed.
      ADD_FAILURE() << c.word << " was taken";
    } catch (const ConfigFileError& error) {
      EXPECT_EQ(error.lines(), (std::vector<std::string>{c.first, c.second})) << c.word;
    }
  }
  // A colour word still gets through the same kind of rule and selects its normal row.
  EXPECT_EQ(SelectScreenType("EGAC", kReviseScreenTypes, "X").geometry.maxY, 330);
}

TEST(ReadScreenType, TakesTheFirstItemWithoutItsBlanks) {
  testing::ScratchDirectory dir;
  const std::string path = dir.Write("CONFIG8.SCR", "   EGAC   \r\n255,3\r\n");
  platform::TextReader file(path);
  const ScreenType type = ReadScreenType(file, kReviseScreenTypes);
  EXPECT_EQ(type.word, "EGAC");
  EXPECT_EQ(type.geometry.mode, ScreenMode::kEga);
  // The next byte is the first of 255, so the blanks after the word and the line end have been
  // consumed too, and a caller can go on reading the colours' line from here.
  EXPECT_EQ(file.Get(), '2');  // the file stays open where the word ended
}

TEST(ReadScreenType, AnEmptyFileIsRefusedByName) {
  testing::ScratchDirectory dir;
  const std::string path = dir.Write("CONFIG8.SCR", "");
  platform::TextReader file(path);
  // With no item to read there is no word to fall back from, so even the rule that takes all words
  // ends in an error.
  try {
    ReadScreenType(file, kAllScreenTypes);
    ADD_FAILURE() << "an empty file was read";
  } catch (const ConfigFileError& error) {
    EXPECT_NE(error.lines().at(0).find(path), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace orv::formats
