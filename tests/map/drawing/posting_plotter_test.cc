/*
 * Checks the plotter output used for posting, from the opening commands through line types, pen
 * moves, text and symbols to the loading of its configuration files. Most drawing tests run the
 * real routine against a recording plot file and compare its HP-GL lines in order, so a redundant
 * pen-up is part of the expected result; others look at the screen model. Symbols are first found
 * and scaled, then drawn at a position. The file tests work in a scratch directory and pin down
 * the table limits, where a full symbol table keeps what it has but a full font table stops the
 * program.
 */
#include "map/drawing/posting_plotter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/fixtures.h"
#include "map/drawing/recording_device.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::drawing {
namespace {

using testing::RecordingHpgl;
using testing::StrokeOp;
using Lines = std::vector<std::string>;

// A diagonal of 10000 units: every built-in length is multiplied by 1934 / 1000.
const SheetCorners kSheet{{0, 0}, {6000, 8000}};

TEST(InitPlotterOutput, PlotFileStreamAndLineTypes) {
  RecordingHpgl file;
  orv::testing::FakeClock clock;
  const PlotterOutput output =
      InitPlotterOutput(file, {.rotate = true, .speed = 12, .force = 2, .sheet = kSheet}, clock);
  EXPECT_EQ(file.lines, (Lines{"IN;", "RO;", "RO 90;", "IP;IW;", "SS;", "VS  12;", "FS  2;"}));
  EXPECT_EQ(clock.devicePauses, (std::vector<double>{0.1}));  // after the rotation, on a file too
  EXPECT_EQ(output.centreOffset, (Point{0, 0}));
  // The trailing comments give the unscaled lengths: 0.2 x 1.934 = 0.3868.
  EXPECT_NEAR(output.lineTypeLengths[0], 0.3868F, 1e-5);  // 0.2
  EXPECT_NEAR(output.lineTypeLengths[6], 0.7736F, 1e-5);  // 0.4
  EXPECT_NEAR(output.lineTypeLengths[11], 5.802F, 1e-4);  // 3
}

TEST(InitPlotterOutput, ThePlotterIsQueriedWithShortDelays) {
  orv::testing::FakePlotter port(platform::PlotterSheet{{-500, -400}, {500, 400}});
  PlotterDevice plotter(port);
  orv::testing::FakeClock clock;
  const PlotterOutput output =
      InitPlotterOutput(plotter, {.rotate = false, .speed = 10, .force = 2}, clock);
  EXPECT_EQ(port.state().written,
            "IN;\x1b.L\r\nRO;\r\nIP;\x1b.L\r\nIW;\x1b.L\r\nOP;\r\nSS;\r\nVS  10;\r\nFS  2;\r\n");
  // There is no rotation here, so all three waits come from talking to the plotter.
  EXPECT_EQ(clock.devicePauses, (std::vector<double>{0.1, 0.1, 0.1}));
  EXPECT_EQ(output.centreOffset, (Point{500, 400}));
}

TEST(InitPlotterOutput, ASheetOfNoSizeWritesNothing) {
  RecordingHpgl file;
  orv::testing::FakeClock clock;
  // The corners coincide away from the origin: it is the zero diagonal that is refused, not zero
  // coordinates.
  EXPECT_THROW(InitPlotterOutput(file, {.sheet = {{250, 596}, {250, 596}}}, clock), SheetError);
  EXPECT_TRUE(file.lines.empty());
}

TEST(SetFoldedLineType, FoldsTypesOntoTheSixPatterns) {
  PostingLineTypeLengths lengths{};
  // 1.934 is the factor that kSheet gives, so the table matches the one InitPlotterOutput returns
  // for that sheet.
  for (std::size_t i = 0; i < lengths.size(); ++i)
    lengths[i] = kBuiltInLineTypeLengths[i] * 1.934F;
  // `line` is what a plot file receives, and `style` is the 16-bit dash pattern that the same call
  // returns for the screen.
  struct Case {
    int type;
    std::string line;
    std::uint16_t style;
  };
  // The pattern is (|type| - 1) mod 6 + 1, and the length is the table entry of |type|: 12 gives
  // pattern 6 and 3 x 1.934 = 5.802. A minus sign is kept in the LT command but does not change
  // the screen style, and neither does the length.
  const Case cases[] = {
      {0, "LT;", 0},
      {1, "LT   1   0.387;", 0xCCCC},
      {7, "LT   1   0.774;", 0xCCCC},  // pattern 1 with the length of entry 7
      {-3, "LT  -3   1.934;", 0xFF00},
      {12, "LT   6   5.802;", 0xFFFE},
      {-12, "LT  -6   5.802;", 0xFFFE},
      {13, "LT;", 0},  // beyond the table: solid
  };
  for (const Case& c : cases) {
    RecordingHpgl file;
    SetFoldedLineType(file, c.type, lengths);
    EXPECT_EQ(file.lines, Lines{c.line}) << c.type;
    platform::Display display;
    ScreenDevice screen(display);
    EXPECT_EQ(SetFoldedLineType(screen, c.type, lengths), c.style) << c.type;
  }
}

TEST(MoveAndDraw, RelativeAndAbsolutePositionsAndFullPenNumbers) {
  RecordingHpgl file;
  MoveToAbsOrRel(file, hpgl::Positioning::kRelative, {12, -3});
  DrawToAbsOrRel(file, hpgl::Positioning::kRelative, {-5, 7}, 1, 0);
  // The colour 3 leaves no trace in the plot file: a pen is chosen by SelectPen alone.
  MoveToAbsOrRel(file, hpgl::Positioning::kAbsolute, {-5, 7}, 3);
  DrawToAbsOrRel(file, hpgl::Positioning::kAbsolute, {12, -3}, 1, 0);
  file.SelectPen(12);
  file.SelectPen(15);
  // A first coordinate that is not negative has a blank in the place of the minus sign, hence "PR
  // 12" but "PR-5". Pens 12 and 15 go out unreduced.
  EXPECT_EQ(file.lines, (Lines{"PU;", "PR 12,-3;", "PD;", "PR-5,7;", "PU;", "PA-5,7;", "PD;",
                               "PA 12,-3;", "SP 12;", "SP 15;"}));
}

TEST(MoveAndDraw, TheScreenSetsTheTargetInTheColourGiven) {
  platform::Display display;
  display.SetMode(platform::ScreenMode::kEga);
  ScreenDevice screen(display);
  // On the screen a move alone already sets a pixel, whereas on paper the pen is up.
  MoveToAbsOrRel(screen, hpgl::Positioning::kRelative, {20, 30}, 4);
  EXPECT_EQ(display.PixelAt(20, 30), 4);  // relative has no meaning there
}

TEST(DrawStrokeText, LiftsAfterEachGlyphAndSkipsTildeWithoutAdvance) {
  RecordingHpgl file;
  // The bar is 32 units long although the width is 10, so the width shows only in the advance.
  const formats::StrokeFont font(0, {{45, 2}, {0, 0}, {32, 0}});  // "-": one bar
  DrawStrokeText(file, {100, 200}, "-~ -", font, {.width = 10, .height = 32, .colour = 1});
  // Each character advances round(1.5 x 10) = 15; the blank advances and moves as well.
  EXPECT_EQ(file.lines, (Lines{"PU;", "PA 100,200;", "PD;", "PA 132,200;", "PU;", "PU;",
                               "PA 115,200;", "PU;", "PA 130,200;", "PU;", "PA 130,200;", "PD;",
                               "PA 162,200;", "PU;", "PU;", "PA 145,200;"}));
}

TEST(PostingSymbols, AFilledSquareEndsEveryScanLineWithPenUp) {
  // The strokes are offsets from the point before, and only three sides are given; the fourth is
  // the closing edge back to the start.
  const formats::SymbolSet symbols = testing::MakeSymbols({{4,
                                                            {{StrokeOp::kPolygonMode, 0, 0},
                                                             {StrokeOp::kPenUp, 0, 0},
                                                             {StrokeOp::kPenDown, 10, 0},
                                                             {StrokeOp::kPenDown, 0, 10},
                                                             {StrokeOp::kPenDown, -10, 0},
                                                             {StrokeOp::kPolygonMode, 2, 0}}}});
  orv::testing::FakeConsole fake;
  platform::Console console = fake.console();
  // The size of 2 multiplies the offsets of 10, which makes the side of 20.
  const std::optional<PreparedSymbol> square = FindSymbol(console, symbols, 4, 2);
  ASSERT_TRUE(square.has_value());
  RecordingHpgl file;
  DrawSymbolStrokes(file, console, {100, 200}, *square, 1);
  // A square of side 20: scan lines at 204 (from the left), 212 (from the right) and 220, where
  // only the edge that starts at that height is crossed and no pair is drawn.
  EXPECT_EQ(file.lines,
            (Lines{"PU;",         "PA 100,200;", "PU;",        "PA 100,204;", "PD;",
                   "PA 120,204;", "PU;",         "PU;",        "PA 120,212;", "PD;",
                   "PA 100,212;", "PU;",         "PU;",        "PU;",         "PA 100,200;",
                   "PD;",         "PA 120,200;", "PD;",        "PA 120,220;", "PD;",
                   "PA 100,220;", "PD;",         "PA 100,200;"}));
}

TEST(PostingSymbols, AFillScansOnlyTheRowsADeviceHoldsAndEndsOnAnyPolygon) {
  // A million units high: of its rows 8 apart only the 8192 within -32768..32767 are drawn,
  // each a move, a draw and a pen-up (five lines).
  const std::vector<Point> tall{
      {0, -1.0e6F}, {10, -1.0e6F}, {10, 1.0e6F}, {0, 1.0e6F}, {0, -1.0e6F}};
  RecordingHpgl file;
  EXPECT_TRUE(ScanFillPolygon(file, tall, 1));
  ASSERT_EQ(file.lines.size(), 5U * 8192U);
  // Rows start half a step above the lowest point: -1000000 + 4 + 8 x 120904 = -32764 is the first
  // one in range, and 8191 steps later 32764 is the last.
  EXPECT_EQ((Lines{file.lines.begin(), file.lines.begin() + 5}),
            (Lines{"PU;", "PA 0,-32764;", "PD;", "PA 10,-32764;", "PU;"}));

  // So high that a step of 8 no longer moves a single: nothing to scan, and no endless loop.
  const std::vector<Point> endless{{0, -1.0e30F}, {10, -1.0e30F}, {10, 1.0e30F}, {0, -1.0e30F}};
  RecordingHpgl none;
  EXPECT_TRUE(ScanFillPolygon(none, endless, 1));
  EXPECT_TRUE(none.lines.empty());
}

TEST(PostingSymbols, PreparedOnceTurnedClockwiseAndMissingOnesReported) {
  const formats::SymbolSet symbols =
      testing::MakeSymbols({{9, {{StrokeOp::kPenDown, 1, 0}, {StrokeOp::kCircle, 3, 0}}},
                            {50, {}},
                            {51, {{StrokeOp::kPenDown, 1, 0}}}});
  orv::testing::FakeConsole fake;
  platform::Console console = fake.console();
  // The angle is a quarter turn in radians. The offset (1, 0) becomes (0, -100), which is
  // clockwise with y upwards, while the circle's 3 is a size and is scaled to 300 but not turned.
  const auto tick = FindSymbol(console, symbols, 9, 100, 1.5707963F);
  ASSERT_TRUE(tick.has_value());
  EXPECT_EQ(tick->strokes, (std::vector<PreparedStroke>{{StrokeOp::kPenDown, {0, -100}},
                                                        {StrokeOp::kCircle, {300, 0}}}));
  // The new angle replaces the old one instead of adding to it, since the strokes are taken from
  // the set again; the size of 100 is kept.
  EXPECT_EQ(RotateSymbol(symbols, *tick, 0).strokes[0].d, (DevicePoint{100, 0}));

  // A symbol of no strokes ends the search: 51 lies behind it.
  EXPECT_FALSE(FindSymbol(console, symbols, 51, 100).has_value());
  EXPECT_EQ(orv::testing::ScreenText(fake.display)[0],
            "SYMBOL  51 NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)");
  // A symbol that is not found costs a message and a pause of one second, and the caller gets an
  // empty optional instead of an exception.
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{1.0}));
}

class PostingFiles : public platform::ScratchDirectory {
 protected:
  // Numbers the symbols from 1 and writes for each a header line with its stroke count, then that
  // many equal strokes. SymbolFile(40, 50) therefore holds exactly 40 x 50 = 2000 strokes.
  static std::string SymbolFile(int symbols, int strokesEach) {
    std::string text;
    for (int s = 1; s <= symbols; ++s) {
      text += std::to_string(s) + "," + std::to_string(strokesEach) + ",0,0,0\r\n";
      for (int k = 0; k < strokesEach; ++k)
        text += "PD,1,0\r\n";
    }
    return text;
  }
  // GoogleTest builds the fixture anew for each test, so the screen and the recorded pauses start
  // out empty.
  orv::testing::FakeConsole fake;
};

TEST_F(PostingFiles, ASymbolTableOfExactly2000StrokesLoadsQuietly) {
  Put("CONFIG8.SYM", SymbolFile(40, 50));
  platform::Console console = fake.console();
  const formats::SymbolSet symbols = ReadSymbolFile(console, "");
  EXPECT_EQ(symbols.strokes().size(), 2000U);
  EXPECT_TRUE(symbols.Find(40).has_value());
  EXPECT_EQ(orv::testing::ScreenString(fake.display), "");
  EXPECT_TRUE(fake.clock.pauses.empty());
}

TEST_F(PostingFiles, OneStrokeMoreIsReportedAndTheWholeSymbolsBeforeItKept) {
  // Symbol 41 brings the 2001st stroke. It is dropped as a whole, and loading ends with a message
  // and a pause, not with an exception.
  Put("CONFIG8.SYM", SymbolFile(40, 50) + "41,1,0,0,0\r\nPD,1,0\r\n");
  platform::Console console = fake.console();
  const formats::SymbolSet symbols = ReadSymbolFile(console, "");
  EXPECT_TRUE(symbols.Find(40).has_value());
  EXPECT_FALSE(symbols.Find(41).has_value());
  EXPECT_EQ(orv::testing::ScreenString(fake.display), "EXCEEDED SYMBOL TABLE SIZE");
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{5.0}));
}

TEST_F(PostingFiles, ARefusalTakesTheTitleScreensLastRowAndScrollsNothing) {
  // Symbol 1 is valid and must survive; XX is the instruction refused, and the message ends with
  // it and the symbol's number.
  Put("CONFIG8.SYM", SymbolFile(1, 1) + "2,1,0,0,0\r\nXX,0,0\r\n");
  platform::Display& display = fake.display;
  display.Locate(6, 29);
  display.Print("TITLE");
  display.Locate(25, 40);
  display.Print("LOADING SYMBOL SET");
  platform::Console console = fake.console();
  const formats::SymbolSet symbols = ReadSymbolFile(console, "");
  EXPECT_TRUE(symbols.Find(1).has_value());
  // One scrolled line would move the title to row 5.
  EXPECT_EQ(display.RowText(6), std::string(28, ' ') + "TITLE");
  // The loading text fills columns 40 to 57 and the message only 1 to 52, so the row has to be
  // cleared first or the end of the old text would remain.
  EXPECT_EQ(display.RowText(25), "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM XX 2");
}

TEST_F(PostingFiles, AMissingSymbolFileIsNamed) {
  // Nothing was put into the scratch directory, so the file cannot be opened.
  platform::Console console = fake.console();
  try {
    ReadSymbolFile(console, "");
    // Reached only if nothing was thrown; without it a silent return would pass the test.
    FAIL();
  } catch (const formats::ConfigFileError& error) {
    EXPECT_EQ(error.lines(),
              (std::vector<std::string>{"AN ERROR HAS OCCURRED OPENING CONFIG8.SYM FILE"}));
  }
}

TEST_F(PostingFiles, AFontBeyondTheTableStopsTheProgram) {
  // 49 characters of 100 points and one of 49: 4999 pairs with their headers.
  std::string pairs;
  for (int c = 0; c < 50; ++c) {
    // Headers count as pairs too: 49 x 101 + 50 = 4999.
    const int points = c < 49 ? 100 : 49;
    pairs += std::to_string(65 + c) + "," + std::to_string(points) + "\r\n";
    for (int i = 0; i < points; ++i)
      pairs += "1,1\r\n";
  }
  Put("FULL.FNT", pairs);
  {
    // The same pairs must load without an exit first, which shows that 4999 is still within the
    // limit.
    platform::TextReader file("FULL.FNT");
    text::ItemReader reader(file);
    platform::Console console = fake.console();
    EXPECT_EQ(LoadFontTable(console, reader, 0).pairs().size(), 4999U);
  }
  // A header with no points is enough: it would be pair 5000.
  Put("OVER.FNT", pairs + "120,0\r\n");
  platform::TextReader file("OVER.FNT");
  text::ItemReader reader(file);
  platform::Console console = fake.console();
  EXPECT_THROW(LoadFontTable(console, reader, 0), platform::ProgramExit);
  EXPECT_EQ(orv::testing::ScreenString(fake.display), std::string(kFontTableExceeded));
}

}  // namespace
}  // namespace orv::drawing

namespace orv::drawing {
namespace {

// Adds nothing to the scratch directory, which keeps a CONFIG8.PLT from elsewhere out of the test.
class PostingPlotFiles : public platform::ScratchDirectory {};

TEST_F(PostingPlotFiles, AMissingPlotterConfigurationIsNamed) {
  try {
    ReadPostingPlotterDevice("");
    FAIL();
  } catch (const formats::ConfigFileError& error) {
    EXPECT_EQ(error.lines(),
              (std::vector<std::string>{"AN ERROR HAS OCCURRED OPENING CONFIG8.PLT FILE"}));
  }
}

}  // namespace
}  // namespace orv::drawing
