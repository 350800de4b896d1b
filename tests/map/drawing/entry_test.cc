/*
 * Draws single entries through DrawEntry and compares the lines, pixels and reports that come out.
 * The control table's row for the entry's code settles pen, symbols, fill or text, while p1 and p2
 * can pick a record or text block and give an angle or height. The fixture owns the table and the
 * services; a test fills the rows before Drawing() bundles them with a device. Label files, font
 * and reports live in the services, so they carry over from one drawing to the next within a test.
 * The last tests check the geometry helpers by themselves.
 */
#include "map/drawing/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "fixtures.h"
#include "map/drawing/hpgl.h"
#include "map/drawing/recording_device.h"
#include "map/drawing/viewport.h"
#include "platform/scratch_directory.h"

namespace orv::drawing {
namespace {

using testing::MakeSymbols;
using testing::RecordingHpgl;
using testing::Row;
using testing::StrokeOp;
using Lines = std::vector<std::string>;

class RecordingServices final : public DrawingServices {
 public:
  void LoadFont(std::int16_t requested) override {
    // Each request is recorded, but the tiny font is loaded on the first one whatever number is
    // asked, so loadedFont() is null until then.
    fontsAsked.push_back(requested);
    if (!font) {
      font = testing::TinyFont();
    }
  }
  const formats::StrokeFont* loadedFont() const override { return font ? &*font : nullptr; }
  formats::LabelFiles& labelFiles() override { return files; }
  // A constant, so that a drawing that asks for random numbers gives the same lines on every run.
  float Random() override { return 0.25F; }
  void ReportMissingSymbol(int number) override {
    reports.push_back("symbol " + std::to_string(number));
  }
  void ReportFileNotFound(std::string_view name) override {
    reports.push_back(FileNotFoundMessage(name));
  }
  void ReportNotFoundIn(float number, std::string_view name) override {
    reports.push_back(NotFoundInMessage(number, name));
  }
  void ReportUnusableFile(std::string_view message) override { reports.emplace_back(message); }
  void ReportTooManyCrossings() override { reports.emplace_back("crossings"); }

  std::optional<formats::StrokeFont> font;
  formats::LabelFiles files;
  std::vector<std::int16_t> fontsAsked;
  std::vector<std::string> reports;
};

// Symbol 12 is one stroke of a symbol unit to the right, 13 one of two units, 202 (an oriented
// symbol's) one of a unit; 9 is missing.
const formats::SymbolSet kSymbols = MakeSymbols({{12, {{StrokeOp::kPenDown, 1, 0}}},
                                                 {13, {{StrokeOp::kPenDown, 2, 0}}},
                                                 {202, {{StrokeOp::kPenDown, 1, 0}}}});

class EntryTest : public platform::ScratchDirectory {
 protected:
  // The window's corner is at 0 and there is no offset, so on the recording device a point in
  // inches times 1016 is the expected position: (1, 2) is PA 1016,2032.
  EntryDrawing Drawing(Device& device) {
    return {.device = device,
            .table = table,
            .symbols = kSymbols,
            .lineTypes = lineTypes,
            .services = services,
            .window = {0, 0, 10, 10},
            .offset = {0, 0},
            .units = database::Units::kGeodetic,
            .xScale = 24000};
  }
  // The lines of `lines` that position the pen, in order.
  static Lines Positions(const Lines& lines) {
    Lines out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const std::string& l) { return l.starts_with("PA"); });
    return out;
  }

  formats::PlotControlTable table;
  LineTypes lineTypes;
  RecordingServices services;
};

TEST_F(EntryTest, SymbolsAlongALineWithoutTheLine) {
  // Code 5, pen 1, symbol 12 every 0.5 inch in pen 3; the 99 leaves out the line itself.
  table.rows = {Row({5, 1, 99, 12, 0.5F, 3})};
  const Point line[] = {{0, 1}, {2, 1}};
  RecordingHpgl device;
  // The first symbol stands half a spacing in, at 0.25 x 1016 = 254, and the next ones 508 units
  // on, so 2 inches take four. Pen 1 and the solid line type are set again after the last.
  DrawEntry(Drawing(device), {.number = 1, .code = 5, .p1 = 0, .p2 = 0, .points = line});
  // Every half inch from a quarter inch on, turned along the line (azimuth 90 degrees), so
  // the stroke to the right of a northward symbol points down the page.
  EXPECT_EQ(device.lines,
            (Lines{"SP 1;", "LT;",           "LT;",   "SP 3;",        "PU;", "PA 254,1016;",
                   "PD;",   "PA 254,916;",   "PU;",   "PA 762,1016;", "PD;", "PA 762,916;",
                   "PU;",   "PA 1270,1016;", "PD;",   "PA 1270,916;", "PU;", "PA 1778,1016;",
                   "PD;",   "PA 1778,916;",  "SP 1;", "LT;"}));
}

TEST_F(EntryTest, ASpacingLongerThanTheLineOrZeroPlacesNoSymbol) {
  const Point line[] = {{0, 1}, {0.4F, 1}};
  // At 1.0 the first symbol would stand at 0.5, past the line's end at 0.4. At 0 the steps would
  // never get along the line. The pen changes are written all the same.
  for (const float spacing : {1.0F, 0.0F}) {
    table.rows = {Row({5, 1, 99, 12, spacing, 3})};
    RecordingHpgl device;
    DrawEntry(Drawing(device), {.code = 5, .points = line});
    EXPECT_EQ(device.lines, (Lines{"SP 1;", "LT;", "LT;", "SP 3;", "SP 1;", "LT;"})) << spacing;
  }
}

TEST_F(EntryTest, ACartesianSymbolSizeIsScaledAfterRoundingAndNotRoundedAgain) {
  // XSCALE 0.25 in the file is kept as 4: size 10 becomes 2.5, and the stroke of two symbol
  // units 5 device units.
  table.rows = {Row({150, 4, 13, 10.4F})};
  const Point one[] = {{1, 1}};
  RecordingHpgl device;
  EntryDrawing drawing = Drawing(device);
  drawing.units = database::Units::kCartesian;
  drawing.xScale = 4;
  // 10.4 is rounded to 10 and then divided by 4. Were 2.5 rounded as well, it would become 2 and
  // the stroke would end at 1020 instead of 1021.
  DrawEntry(drawing, {.code = 150, .points = one});
  EXPECT_EQ(device.lines, (Lines{"SP 4;", "LT;", "PU;", "PA 1016,1016;", "PD;", "PA 1021,1016;"}));
}

TEST_F(EntryTest, ADoubleLineIsTwoSolidLinesOnEitherSide) {
  table.rows = {Row({5, 2, 98, 0, 0.1F})};
  const Point line[] = {{1, 1}, {3, 1}};
  RecordingHpgl device;
  // The 0.1 inch is the distance of each line from the entry's, not between the two: 1.1 x 1016
  // gives 1118 and 0.9 x 1016 gives 914. The left side of the eastward line comes first.
  DrawEntry(Drawing(device), {.code = 5, .points = line});
  EXPECT_EQ(Positions(device.lines),
            (Lines{"PA 1016,1118;", "PA 3048,1118;", "PA 1016,914;", "PA 3048,914;"}));
}

TEST_F(EntryTest, AnOrientedSymbolIsTheSymbolOfItsRoundedCode) {
  // Codes round halves to even: 201.5 and 202.5 are both symbol 202, drawn at size 100 (one
  // symbol unit is 100 device units); 203.4 is symbol 203, which the set lacks.
  struct Case {
    float code;
    Lines positions;
    Lines reports;
  } cases[] = {
      {201.5F, {"PA 1016,1016;", "PA 1116,1016;"}, {}},
      {202.5F, {"PA 1016,1016;", "PA 1116,1016;"}, {}},
      {203.4F, {}, {"symbol 203"}},
  };
  const Point one[] = {{1, 1}};
  for (const Case& c : cases) {
    table.rows = {Row({c.code, 1})};
    services.reports.clear();
    RecordingHpgl device;
    DrawEntry(Drawing(device), {.code = c.code, .p1 = 0, .points = one});
    EXPECT_EQ(Positions(device.lines), c.positions) << c.code;
    EXPECT_EQ(services.reports, c.reports) << c.code;
  }
}

TEST_F(EntryTest, ALabelledSymbolFromADataMatrixFile) {
  Put("LABELS.DAT", "    7 \"W-12        \"    12.50000,     3.25000\r\n");
  // Symbol 12 at size 100; label item 1 (the ID), 0.05 inch wide and high, font 0.
  table.rows = {Row({150, 4, 12, 100, 0, 2, 1, 0.05F, 0.05F}, "LABELS.DAT")};
  const Point one[] = {{1, 1}};
  RecordingHpgl device;
  DrawEntry(Drawing(device), {.code = 150, .p1 = 7, .p2 = 45, .points = one});
  // The label starts 0.5 x 100 + 1.25 x 51 units from the symbol at 45 degrees.
  const Lines expectedStart{"PU;", "PA 1096,1096;"};
  // (50 + 63.75) x cos 45 = 80.4, which puts the start at 1016 + 80 = 1096 both ways. The pair is
  // searched for because the symbol's own lines are in the same list.
  const auto at = std::search(device.lines.begin(), device.lines.end(), expectedStart.begin(),
                              expectedStart.end());
  EXPECT_NE(at, device.lines.end());
  EXPECT_TRUE(services.reports.empty());

  RecordingHpgl missing;
  DrawEntry(Drawing(missing), {.code = 150, .p1 = 8, .p2 = 45, .points = one});
  EXPECT_EQ(services.reports, (Lines{"     8 NOT FOUND IN LABELS.DAT  "}));
  // The second drawing looks in what the first one read; the file is not read again.
  EXPECT_EQ(services.files.reads(), 1);
}

TEST_F(EntryTest, LabelAndTextFilesAreReadUpToTheRecordWantedAndDamageIsNamed) {
  // Record and block 7 come before a number too large for a single; 9 would come after it.
  Put("LABELS.DAT", "    7 \"W-12\"\r\n 1E39 \"X\"\r\n    9 \"W-13\"\r\n");
  Put("TEXTS.TXT", "   7,\"A\"\r\n     \"EOT\"\r\n1E39,\"B\"\r\n     \"EOT\"\r\n");
  const Point one[] = {{1, 1}};
  const struct {
    formats::PlotControlRow row;
    float p1;
    std::string report;  // empty: drawn
  } cases[] = {
      {Row({150, 4, 12, 100, 0, 1, 1, 0.05F, 0.05F}, "LABELS.DAT"), 7, ""},
      {Row({150, 4, 12, 100, 0, 1, 1, 0.05F, 0.05F}, "LABELS.DAT"), 9,
       "LABEL FILE LABELS.DAT IS DAMAGED AFTER RECORD 1: A NUMBER TOO LARGE"},
      {Row({150, 4, 12, 100, 0, 31, 1, 0.05F, 0.05F}, "LABELS.DAT"), 7,
       "LABEL FILE LABELS.DAT: 31 ITEMS PER RECORD ASKED, AT MOST 30"},
      {Row({500, 1, 0, 0, 0}, "TEXTS.TXT"), 7, ""},
      {Row({500, 1, 0, 0, 0}, "TEXTS.TXT"), 9,
       "CODED TEXT FILE TEXTS.TXT IS DAMAGED AFTER BLOCK 1: A NUMBER TOO LARGE"},
  };
  for (const auto& c : cases) {
    services.reports.clear();
    table.rows = {c.row};
    RecordingHpgl device;
    // One call serves both kinds of row: for code 150 p1 picks the label record and p2 is the
    // angle, for code 500 they are the text block and its height.
    DrawEntry(Drawing(device), {.code = c.row.code(), .p1 = c.p1, .p2 = 80, .points = one});
    // Record 7 is drawn without a report although damage follows it. A search for 9 runs into the
    // damage, and the message counts the one record read before it.
    EXPECT_EQ(services.reports, c.report.empty() ? Lines{} : Lines{c.report})
        << c.row.code() << " " << c.p1;
  }
}

TEST_F(EntryTest, TwoPointSymbolLabelTurnedAtOneEightyEndsAtTheSecondPoint) {
  // Item 0 posts P1 itself: "7" after its sign position is removed, one character 51 wide.
  table.rows = {Row({150, 4, 12, 100, 0, 2, 0, 0.05F, 0.05F}, "ANY")};
  const Point two[] = {{1, 1}, {2, 1}};
  RecordingHpgl device;
  // An angle of 180 with a second point puts the label left of that point. The test writes no file
  // ANY, as item 0 needs none.
  DrawEntry(Drawing(device), {.code = 150, .p1 = 7, .p2 = 180, .points = two});
  const Lines expectedStart{"PU;", "PA 1956,1016;"};  // 2032 - 1 x 51 x 1.5, half to even
  EXPECT_NE(std::search(device.lines.begin(), device.lines.end(), expectedStart.begin(),
                        expectedStart.end()),
            device.lines.end());
}

TEST_F(EntryTest, AnAreaWithHatchingAndAnIsland) {
  // Fill type 4: hatching at 0 degrees one inch apart with pen 2, then the outline ring by ring.
  table.rows = {Row({450, 1, 0, 0, 4, 1, 0, 0, 0, 2, 0})};
  // The outer ring closes on its first point before the island begins; that repeat is what tells
  // the rings apart.
  const Point area[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0},
                        {1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}};
  RecordingHpgl device;
  DrawEntry(Drawing(device), {.code = 450, .points = area});
  Lines expected{"SP 1;", "LT;", "SP 2;", "LT;"};
  const auto span = [&](int x1, int x2, int y) {
    for (const std::string& l : {std::string("PU;"), hpgl::PositionLine(x1, y), std::string("PD;"),
                                 hpgl::PositionLine(x2, y), std::string("PU;")}) {
      expected.push_back(l);
    }
  };
  // Scan lines stand half a spacing in, at 0.5, 1.5, 2.5 and 3.5 inches, and change direction from
  // one to the next. Those at 1.5 and 2.5 meet the island and break into two strokes, with a gap
  // from 1016 to 3048.
  span(0, 4064, 508);
  span(4064, 3048, 1524);
  span(1016, 0, 1524);
  span(0, 1016, 2540);
  span(3048, 4064, 2540);
  span(4064, 0, 3556);
  expected.insert(expected.end(), {"LT;", "SP 1;"});
  const auto ring = [&](int lo, int hi) {
    expected.insert(expected.end(), {"PU;", hpgl::PositionLine(lo, lo)});
    for (const auto& [x, y] : {std::pair{hi, lo}, {hi, hi}, {lo, hi}, {lo, lo}}) {
      expected.insert(expected.end(), {"PD;", hpgl::PositionLine(x, y)});
    }
    expected.insert(expected.end(), {"PU;", "PU;"});
  };
  ring(0, 4064);
  ring(1016, 3048);
  EXPECT_EQ(device.lines, expected);
}

TEST_F(EntryTest, TooManyCrossingsEndTheAreasFillCrossHatchingIncluded) {
  // A comb of 51 teeth: the scan line at y = 0.5 crosses 102 edges. Fill type 2 would hatch at
  // 0 and then at 90 degrees; the first stops at the crossings and the second never starts.
  table.rows = {Row({450, 1, 0, 0, 2, 1, 0, 0, 0, 2, 0})};
  std::vector<Point> comb{{0, 0}};
  // Each tooth rises and falls once, which is two crossings at y = 0.5, so 51 teeth give 102, more
  // than the 100 that a scan line may have.
  for (int i = 0; i < 51; ++i) {
    const float x = 0.1F * static_cast<float>(i);
    comb.insert(comb.end(), {{x + 0.02F, 1}, {x + 0.04F, 1}, {x + 0.06F, 0}});
  }
  comb.insert(comb.end(), {{6, 0}, {6, -1}, {0, -1}, {0, 0}});
  RecordingHpgl device;
  DrawEntry(Drawing(device), {.code = 450, .points = comb});
  EXPECT_EQ(services.reports, (Lines{"crossings"}));
  // Without a PD; there is no stroke of the fill and none of an outline either. Hatching below y =
  // 0 would be outside the window.
  EXPECT_EQ(std::find(device.lines.begin(), device.lines.end(), "PD;"), device.lines.end());
}

TEST_F(EntryTest, ATextBlockOfThreeLines) {
  // EOT ends a block. Block 3 has to be passed over to reach block 4, whose three strings are the
  // three lines of text.
  Put("TEXTS.TXT",
      "   3,\"-\"\r\n     \"EOT\"\r\n   4,\"A\"\r\n     \"-\"\r\n     \"A\"\r\n     \"EOT\"\r\n");
  table.rows = {Row({500, 1, 0, 0, 0}, "TEXTS.TXT")};
  const Point one[] = {{1, 2}};
  RecordingHpgl device;
  const float p2 = DrawEntry(Drawing(device), {.code = 500, .p1 = 4, .p2 = 100, .points = one});
  EXPECT_EQ(p2, 100);
  // Height 100: glyph units of 100 / 32; each line two heights below the one before.
  EXPECT_EQ(Positions(device.lines),
            (Lines{"PA 1016,2032;",                                    // the first point
                   "PA 1016,2032;", "PA 1066,2132;", "PA 1116,2032;",  // A
                   "PA 1041,2082;", "PA 1091,2082;",                   //
                   "PA 1028,1882;", "PA 1104,1882;",                   // - on line 2
                   "PA 1016,1632;", "PA 1066,1732;", "PA 1116,1632;",  // A on line 3
                   "PA 1041,1682;", "PA 1091,1682;"}));

  RecordingHpgl missing;
  const float defaulted =
      DrawEntry(Drawing(missing), {.code = 500, .p1 = 9, .p2 = 0, .points = one});
  // With no block found, the height of 0 comes back as it was; the default of 80 does not replace
  // it.
  EXPECT_EQ(defaulted, 0);
  EXPECT_EQ(services.reports, (Lines{"     9 NOT FOUND IN TEXTS.TXT   "}));
  // Both lookups read the file once.
  EXPECT_EQ(services.files.reads(), 1);
}

TEST_F(EntryTest, ATextEntryOfHeightZeroIsDrawnAtEightyAndJoinsItsPairs) {
  Put("TEXTS.TXT", "   1,\"-\"\r\n     \"EOT\"\r\n");
  table.rows = {Row({500, 1, 0, 0, 0}, "TEXTS.TXT")};
  const Point points[] = {{1, 1}, {2, 2}, {3, 2}, {4, 4}};
  RecordingHpgl device;
  EXPECT_EQ(DrawEntry(Drawing(device), {.code = 500, .p1 = 1, .p2 = 0, .points = points}), 80);
  // After the text, points 2 and 3 are joined as a pair. Point 4 has no partner and gets no line,
  // so the stroke to (3, 2) is the last.
  const Lines tail(device.lines.end() - 4, device.lines.end());
  EXPECT_EQ(tail, (Lines{"PU;", "PA 2032,2032;", "PD;", "PA 3048,2032;"}));
}

TEST_F(EntryTest, ASmoothedTextIsSpreadAlongItsLine) {
  Put("TEXTS.TXT", "   1,\"A-A\"\r\n     \"EOT\"\r\n");
  table.rows = {Row({700, 1, 0, 0, 0}, "TEXTS.TXT")};
  const Point line[] = {{1, 1}, {2.5F, 1}, {4, 1}};
  RecordingHpgl device;
  DrawEntry(Drawing(device), {.code = 700, .p1 = 1, .p2 = 32, .points = line});
  // Height 32: glyph units as they stand. Characters at 0, 1 and 2 inches along the line.
  const Lines moves = Positions(device.lines);
  EXPECT_EQ(moves.front(), "PA 1016,1016;");
  // The dash belongs 1 inch along, at 2032, and its stroke starts 4 units in and 16 up: 2036,1032.
  EXPECT_NE(std::find(moves.begin(), moves.end(), "PA 2036,1032;"), moves.end());  // "-"
  EXPECT_NE(std::find(moves.begin(), moves.end(), "PA 3048,1016;"), moves.end());  // "A"
  EXPECT_EQ(device.lines.back(), "PU;");
}

TEST_F(EntryTest, DraftModeMarksOnlyEndsInsideTheWindowAndNumbersAtTheFirst) {
  table.rows = {Row({5, 1, 0, 0})};
  RecordingHpgl device;
  EntryDrawing drawing = Drawing(device);
  drawing.draft = true;
  drawing.draftSizes = {0.02F, 0.03F, 0.05F};
  const Point leaving[] = {{-1, 1}, {2, 1}};
  // The entry starts left of the window, so only its second end gets a circle, of radius 0.05 x
  // 1016 = 51.
  DrawEntry(drawing, {.number = 12, .code = 5, .points = leaving});
  EXPECT_EQ(std::count(device.lines.begin(), device.lines.end(), "CI 51 ,5;"), 1);
  EXPECT_EQ(services.fontsAsked, (std::vector<std::int16_t>{0}));

  RecordingHpgl inside;
  const Point line[] = {{1, 1}, {2, 1}};
  EntryDrawing drawingInside = Drawing(inside);
  drawingInside.draft = true;
  drawingInside.draftSizes = {0.02F, 0.03F, 0.05F};
  DrawEntry(drawingInside, {.number = 12, .code = 5, .points = line});
  EXPECT_EQ(std::count(inside.lines.begin(), inside.lines.end(), "CI 51 ,5;"), 2);
  // " 12" in characters 20 wide starts at 1016 - 3 x 20 x 1.5 - 15 = 911, so that it ends three
  // quarters of a character left of the point; each character (none in the tiny font) advances.
  const Lines start{"PU;", "PA 941,1016;", "PU;", "PA 971,1016;", "PU;", "PA 1001,1016;"};
  // The first position, 941, already lies one advance of 20 x 1.5 = 30 past the start at 911; the
  // third is 1001, which is 1016 - 15.
  EXPECT_NE(std::search(inside.lines.begin(), inside.lines.end(), start.begin(), start.end()),
            inside.lines.end());
}

TEST_F(EntryTest, CodesWithoutARowDrawNothingWhenPlottingAndPlainlyInTheEditor) {
  const Point line[] = {{1, 1}, {2, 1}};
  RecordingHpgl plot;
  DrawEntry(Drawing(plot), {.code = 7, .points = line});
  EXPECT_TRUE(plot.lines.empty());
  EXPECT_TRUE(services.reports.empty());

  platform::Display display;
  display.SetMode(platform::ScreenMode::kVga, 30);
  ScreenDevice screen(display);
  ApplyScreenFit(FitMapToScreen(10, 10, *formats::LookUpScreenType("VGAC")), display, screen);
  EntryDrawing drawing = Drawing(screen);
  drawing.rules = kEditorRules;
  drawing.mode = DrawMode::kErase;
  DrawEntry(drawing, {.code = 7, .points = line});
  // After the fit the screen's origin is the centre of the 10 by 10 inch map, so the line's
  // middle, (1.5, 1), is at (-3.5, -4) inches.
  const platform::PixelPoint middle = display.ToPixel({-3.5 * 1016, -4 * 1016});
  EXPECT_EQ(display.PixelAt(middle.x, middle.y), kPlainColour);
}

TEST_F(EntryTest, TheScreenDrawsInThePenOrByTheDrawMode) {
  table.rows = {Row({5, 4, 0, 0})};
  const Point line[] = {{1, 1}, {9, 1}};
  platform::Display display;
  display.SetMode(platform::ScreenMode::kVga, 30);
  ScreenDevice screen(display);
  ApplyScreenFit(FitMapToScreen(10, 10, *formats::LookUpScreenType("VGAC")), display, screen);
  const platform::PixelPoint middle = display.ToPixel({0, -4 * 1016});
  EntryDrawing drawing = Drawing(screen);
  // The modes run on one display with erase last, so it has to turn the pixel from 15 to 0; on a
  // blank screen a 0 would prove nothing.
  for (const auto& [mode, colour] :
       {std::pair{DrawMode::kNormal, 4}, {DrawMode::kHighlight, 15}, {DrawMode::kErase, 0}}) {
    drawing.mode = mode;
    DrawEntry(drawing, {.code = 5, .points = line});
    EXPECT_EQ(display.PixelAt(middle.x, middle.y), colour);
  }
}

TEST_F(EntryTest, APlotFileGetsTheSameStream) {
  table.rows = {Row({5, 3, 0, 0})};
  const Point line[] = {{1, 1}, {2, 1}};
  {
    platform::TextWriter file("MAP.HPG", platform::TextWriter::Mode::kCreate);
    PlotFileDevice device(file);
    DrawEntry(Drawing(device), {.code = 5, .points = line});
    file.Close();
  }
  EXPECT_EQ(Contents("MAP.HPG"),
            "SP 3;\r\nLT;\r\nPU;\r\nPA 1016,1016;\r\nPD;\r\nPA 2032,1016;\r\nPU;\r\n");
}

TEST(SegmentLengthAzimuth, AzimuthsClockwiseFromNorthAndDirectionsFromEast) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const struct {
    float dx, dy, azimuth, direction;
  } cases[] = {{0, 1, 0, 90},
               {1, 0, kPi / 2, 0},
               {0, -1, kPi, 270},
               {-1, 0, 3 * kPi / 2, 180},
               {0, 0, kPi, 270},
               {1, 1, kPi / 4, 45},
               {1, -1, 3 * kPi / 4, -45},
               {-1, -1, 5 * kPi / 4, 225},
               {-1, 1, 7 * kPi / 4, 135}};
  // The direction is 90 degrees less the azimuth, with 360 added from due south on: an azimuth of
  // 225 degrees gives 90 - 225 + 360 = 225, but one of 135 gives -45. A segment of no length
  // counts as one due south.
  for (const auto& c : cases) {
    const SegmentDirection r = SegmentLengthAzimuth(c.dx, c.dy);
    EXPECT_NEAR(r.azimuth, c.azimuth, 1e-6) << c.dx << "," << c.dy;
    EXPECT_NEAR(r.direction, c.direction, 1e-4) << c.dx << "," << c.dy;
  }
}

TEST(RemoveDuplicatePoints, KeepsTheLastPointSoARingStillCloses) {
  std::vector<Point> ring{{0, 0}, {1, 0}, {0, 0}, {1, 1}, {0, 0}};
  // The (0, 0) in the middle goes although its neighbours differ from it, while the last point
  // stays although it equals the first.
  RemoveDuplicatePoints(0, ring);
  EXPECT_EQ(ring, (std::vector<Point>{{0, 0}, {1, 0}, {1, 1}, {0, 0}}));
}

TEST(OffsetPolyline, CornersAreCutByAveraging) {
  const Point line[] = {{0, 0}, {1, 0}, {1, 1}};
  // The first segment's end moves to (1, -0.1) and the second's start to (1.1, 0); the corner is
  // their average, (1.05, -0.05), where a sharp one would be at (1.1, -0.1). The two end points
  // belong to one segment each and move straight out from it.
  const std::vector<Point> right = OffsetPolyline(line, 0.1F, Side::kRight);
  EXPECT_NEAR(right[0].y, -0.1, 1e-6);
  EXPECT_NEAR(right[1].x, 1.05, 1e-6);
  EXPECT_NEAR(right[1].y, -0.05, 1e-6);
  EXPECT_NEAR(right[2].x, 1.1, 1e-6);
}

}  // namespace
}  // namespace orv::drawing
