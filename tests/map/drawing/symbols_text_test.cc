/*
 * Checks the HP-GL lines that symbols and stroke text turn into, using a device that records them
 * in order. Symbol strokes are scaled by the size, turned and sent as pen and move commands;
 * labels and text go glyph by glyph through a tiny font. Because whole streams are compared, a
 * redundant PU or move counts as a difference.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "fixtures.h"
#include "map/drawing/recording_device.h"
#include "map/drawing/stroke_text.h"
#include "map/drawing/symbols.h"

namespace orv::drawing {
namespace {

using testing::MakeSymbols;
using testing::RecordingHpgl;
using testing::StrokeOp;
using Lines = std::vector<std::string>;

TEST(DrawSymbol, APositiveAngleTurnsClockwise) {
  const formats::SymbolSet set = MakeSymbols({{1, {{StrokeOp::kPenDown, 1, 0}}}});
  RecordingHpgl device;
  // The step of 1 to the right is 100 units at this size. The angle is in radians, and a quarter
  // turn clockwise points the step down, from y 1000 to 900. DrawText differs: its angle is in
  // degrees and turns the other way.
  DrawSymbol(device, {1000, 1000}, *set.Find(1),
             {.size = 100, .angle = std::numbers::pi_v<float> / 2}, testing::TinyFont());
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 1000,1000;", "PD;", "PA 1000,900;"}));
}

TEST(DrawSymbol, CirclesAreDrawnAboutThePenWithHalfTheDiameter) {
  const formats::SymbolSet set =
      MakeSymbols({{1, {{StrokeOp::kPenUp, 0.5F, 0}, {StrokeOp::kCircle, 0.05F, 9}}}});
  RecordingHpgl device;
  // 0.05 x 100 is 5 units across: a radius of 2.5, rounded to the even 2.
  DrawSymbol(device, {0, 0}, *set.Find(1), {.size = 100}, testing::TinyFont());
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 0,0;", "PU;", "PA 50,0;", "CI 2 ,5;"}));
}

TEST(DrawSymbol, APolygonIsFilledAndOutlinedAndClosedOnItsFirstVertex) {
  // Strokes are steps from the point before, so at size 5 a step of 10 is 50 units and the corners
  // are (100,200), (150,200), (150,250) and (100,250). Polygon mode 0 starts collecting vertices
  // and mode 2 ends it; the closing edge has no stroke of its own.
  const formats::SymbolSet set = MakeSymbols({{1,
                                               {{StrokeOp::kPolygonMode, 0, 0},
                                                {StrokeOp::kPenUp, 0, 0},
                                                {StrokeOp::kPenDown, 10, 0},
                                                {StrokeOp::kPenDown, 0, 10},
                                                {StrokeOp::kPenDown, -10, 0},
                                                {StrokeOp::kPolygonMode, 2, 0}}},
                                              {2,
                                               {{StrokeOp::kPolygonMode, 0, 0},
                                                {StrokeOp::kPenDown, 10, 0},
                                                {StrokeOp::kPenDown, 0, 10},
                                                {StrokeOp::kPenDown, -10, 0},
                                                {StrokeOp::kPolygonMode, 2, 0}}}});
  RecordingHpgl square;
  DrawSymbol(square, {100, 200}, *set.Find(1), {.size = 5}, testing::TinyFont());
  // The move to the symbol, six scan lines 8 apart from 4 above the lowest vertex, sweeping
  // back and forth, then the outline through the four corners and back to the first.
  Lines expected{"PU;", "PA 100,200;"};
  // The scan lines lie at 204, 212 and so on up to 244. A seventh at 252 would be above the top
  // edge at 250.
  for (int k = 0; k < 6; ++k) {
    const int y = 204 + 8 * k;
    const int from = k % 2 == 0 ? 100 : 150;
    const int to = k % 2 == 0 ? 150 : 100;
    for (const std::string& line :
         Lines{"PU;", "PA " + std::to_string(from) + "," + std::to_string(y) + ";", "PD;",
               "PA " + std::to_string(to) + "," + std::to_string(y) + ";"}) {
      expected.push_back(line);
    }
  }
  for (const char* line : {"PU;", "PA 100,200;", "PD;", "PA 150,200;", "PD;", "PA 150,250;", "PD;",
                           "PA 100,250;", "PD;", "PA 100,200;"}) {
    expected.emplace_back(line);
  }
  EXPECT_EQ(square.lines, expected);

  // Without the pen-up at the start the origin is no vertex: a triangle.
  RecordingHpgl triangle;
  DrawSymbol(triangle, {100, 200}, *set.Find(2), {.size = 5}, testing::TinyFont());
  // The fill comes first, so the outline is the last eight lines: four moves of two lines each.
  const Lines outline(triangle.lines.end() - 8, triangle.lines.end());
  EXPECT_EQ(outline, (Lines{"PU;", "PA 150,200;", "PD;", "PA 150,250;", "PD;", "PA 100,250;", "PD;",
                            "PA 150,200;"}));
}

TEST(SymbolLabel, TwoCharactersAfterTheSignPosition) {
  const struct {
    float value;
    const char* label;
  } cases[] = {{12.5F, "12"}, {5, "5"}, {-3, "3"}, {7.25F, "7."}, {-1.5F, "1."}, {0, "0"}};
  for (const auto& c : cases) {
    // The digits are cut, not rounded, and a decimal point uses up one of the two places, as in
    // 7.25 giving "7.". A shorter number is not padded.
    EXPECT_EQ(SymbolLabel(c.value), c.label) << c.value;
  }
}

TEST(DrawSymbol, ALabelledSymbolCentresTwoCharactersOnItsOffset) {
  // Label offset (1, 0) hundreds of units, size 0.05 inch: characters 36 wide and 51 high.
  const formats::SymbolSet set = MakeSymbols({{1, {}, 1, 0, 0.05F}});
  RecordingHpgl device;
  // The value is cut to "7.", two advances of 54, so the text begins half of 108 left of the
  // offset, at 46. That start is not sent: the first move is already one advance on, at 100. Half
  // the height, 25.5, rounds to the even 26.
  DrawSymbol(device, {0, 0}, *set.Find(1), {.size = 100, .labelValue = 7.25F}, testing::TinyFont());
  // Start: (100 - 54, -26); "7" and "." have no glyphs in the tiny font: each advances 54.
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 0,0;", "PU;", "PA 100,-26;", "PU;", "PA 154,-26;"}));
}

TEST(DrawText, GlyphsAreScaledByTheHeightAndAdvanceByOneAndAHalfWidths) {
  RecordingHpgl device;
  // The height of 64 scales both axes, so the A is 64 wide although the width is 20. The advance
  // of 30 sends no move after a drawn glyph.
  DrawText(device, {1000, 2000}, "A", testing::TinyFont(), {.width = 20, .height = 64});
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 1000,2000;", "PD;", "PA 1032,2064;", "PD;",
                                 "PA 1064,2000;", "PU;", "PA 1016,2032;", "PD;", "PA 1048,2032;"}));
}

TEST(DrawText, BlanksUnknownCharactersAndCarriageReturns) {
  RecordingHpgl device;
  // At 90 degrees the advance is straight up; a carriage return still goes straight down.
  DrawText(device, {0, 0}, "-? \r-", testing::TinyFont(), {.angle = 90, .width = 20, .height = 32});
  // Each advance is 30. The one after "-" is not sent by itself and shows only in the move to 60
  // for "?". The last glyph starts at 90 - 2 x 32 = 26, hence 30 and 54.
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA-16,4;", "PD;", "PA-16,28;",  // "-" turned up
                                 "PU;", "PA 0,60;",                      // "?" has no glyph
                                 "PU;", "PA 0,90;",                      // the blank
                                 "PU;", "PA 0,26;",                      // two heights below 90
                                 "PU;", "PA-16,30;", "PD;", "PA-16,54;"}));
}

TEST(DrawText, SlantLeansTheGlyphAndControlCodesDoNothing) {
  RecordingHpgl slanted;
  // At 45 degrees a point 16 up moves 16 to the right, so x 4 and 28 become 20 and 44. Had the
  // leading control code advanced, both would lie 30 further on.
  DrawText(slanted, {0, 0}, std::string("\x01-\x7f"), testing::TinyFont(),
           {.slant = 45, .width = 20, .height = 32});
  EXPECT_EQ(slanted.lines, (Lines{"PU;", "PA 20,16;", "PD;", "PA 44,16;"}));
}

TEST(DrawText, ThePostingRulesSkipTildeAndLiftAfterEachGlyph) {
  RecordingHpgl device;
  // The tilde does not advance either, so the dash still begins at x 4. After it come a lift and
  // the move to 30, which the default rules leave out.
  DrawText(device, {0, 0}, "~-", testing::TinyFont(), {.width = 20, .height = 32},
           kPostingTextRules);
  EXPECT_EQ(device.lines, (Lines{"PU;", "PA 4,16;", "PD;", "PA 28,16;", "PU;", "PU;", "PA 30,0;"}));
}

}  // namespace
}  // namespace orv::drawing
