// The layout of a plot control row: the checking loader and the reader that reads over what it
// does not keep walk the same continuation lines, and each class's view names its columns.

#include "map/formats/plot_control_row.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "map/formats/plot_colours.h"
#include "map/formats/plot_control.h"
#include "platform/display.h"
#include "text/item_reader.h"
#include "text/plain_write.h"

namespace orv::formats {
namespace {

// No corner lines follow the "Y"; the scales, offsets, draft and rotation answers, and speed with
// force come next. All of these values pass the loader's checks, so a failure below points at the
// row and not at the header.
constexpr std::string_view kHeader = "Y\r\n24000,16000\r\n0,0\r\nN\r\nN\r\n10,4\r\n";
/// The row after the one under test: both readers must begin it on its own line.
constexpr std::string_view kNextRow = "7,3,0,0,NEXT\r\n";

// Runs the checking loader. The echo goes into a sink that is dropped, because these tests look at
// the parsed table alone; a refusal leaves as an exception and fails the test.
PlotControlFile Checked(const std::string& bytes) {
  text::StringSource source(bytes);
  text::ItemReader reader(source, "MAP.PLT");
  text::StringSink echo;
  return ReadPlotControl(reader, database::Units::kGeodetic, echo);
}

// Builds its own source and reader over the same bytes, so this walk starts at the first header
// line and does not depend on where the loader stopped.
PlotColours Skipped(const std::string& bytes) {
  text::StringSource source(bytes);
  text::ItemReader reader(source, "MAP.PLT");
  platform::Display display;
  return ReadPlotColours(reader, display);
}

TEST(PlotControlRowLayout, BothReadersWalkTheSameContinuationLines) {
  struct Case {
    std::string_view name;
    std::string_view row;  ///< with its continuation lines
  };
  // The third column of a line row decides what follows it: 98 brings one number, 99 with a symbol
  // brings two, and a plain type brings none. For an area, the fill type that opens its
  // continuation line decides whether a symbol line follows: 2 has none, 3 and 6 have one.
  const Case cases[] = {
      {"plain line", "1,2,0,0,A\r\n"},
      {"double line, symbol ignored", "2,2,98,12,A\r\n.1\r\n"},
      {"symbols along a line", "3,2,99,12,A\r\n.5,4\r\n"},
      {"smoothed double line", "601,2,98,0,A\r\n.1\r\n"},
      {"labelled symbol", "101,2,9,80,A\r\nW.DAT,0\r\n3,2\r\n.07,.1\r\n"},
      {"oriented symbol", "201,2,0,0,A\r\n"},
      {"symbol set", "301,2,0,45,A\r\ny\r\n"},
      {"cross-hatched area", "401,2,0,0,A\r\n2,.1,45,9,0\r\n"},
      {"symbol-filled area", "402,2,0,0,A\r\n3,.2,.3,9,0\r\n12,50,y\r\n"},
      {"outlined symbol fill", "802,2,40,0,A\r\n6,.2,.3,9,0\r\n12,50,N\r\n"},
      {"text", "501,2,0,0,A\r\nT.TXT,1\r\n"},
      {"smoothed text", "701,2,0,0,A\r\nT.TXT,1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No end row is written: the end of the file closes the table, which leaves the tested row and
    // the one after it.
    const std::string file = std::string(kHeader) + std::string(c.row) + std::string(kNextRow);
    const PlotControlFile checked = Checked(file);
    // A continuation line taken for a row, or a row swallowed as a continuation, would change this
    // count or trip a check. The assertion also guards the index 1 used below.
    ASSERT_EQ(checked.table.rows.size(), 2U);
    EXPECT_EQ(checked.table.rows[1].code(), 7);
    EXPECT_EQ(checked.table.rows[1].pen(), 3);
    const PlotColours skipped = Skipped(file);
    ASSERT_FALSE(skipped.rows.empty());
    // Code 7, pen 3 and two zeros can stand here only if the reader left the tested row exactly at
    // its end.
    EXPECT_EQ(skipped.rows.back(), (PlotColourRow{7, 3, 0, 0}));
  }
}

TEST(PlotControlRowLayout, EachClassViewNamesTheColumnsOfItsRow) {
  const PlotControlFile file = Checked(std::string(kHeader) +
                                       "3,4,99,12,TICKS\r\n.5,6\r\n"
                                       "101,5,9,80,LABELLED\r\nW.DAT,2\r\n3,1\r\n.07,.1\r\n"
                                       "301,7,0,45,SET\r\ny\r\n"
                                       "402,8,17,0,FILLED\r\n3,.2,.3,9,4\r\n12,50,y\r\n"
                                       "701,9,15,30,CURVED\r\nT.TXT,1\r\n");
  const std::vector<PlotControlRow>& rows = file.table.rows;
  ASSERT_EQ(rows.size(), 5U);

  const LineRowView line = LineView(rows[0]);
  EXPECT_EQ(line.pen, 4);
  EXPECT_EQ(line.lineType, 99);
  EXPECT_EQ(line.symbol, 12);
  EXPECT_FLOAT_EQ(line.symbolSpacing, 0.5F);
  EXPECT_EQ(line.symbolPen, 6);

  // W.DAT,2 gives the label file and font, 3,1 the items per record and the item, and .07,.1 the
  // width and height of the label.
  const SymbolRowView symbol = SymbolView(rows[1]);
  EXPECT_EQ(symbol.symbol, 9);
  EXPECT_EQ(symbol.size, 80);
  EXPECT_EQ(symbol.font, 2);
  EXPECT_EQ(symbol.itemsPerRecord, 3);
  EXPECT_EQ(symbol.item, 1);
  EXPECT_FLOAT_EQ(symbol.labelWidth, 0.07F);
  EXPECT_FLOAT_EQ(symbol.labelHeight, 0.1F);
  EXPECT_EQ(symbol.labelFile, "W.DAT");

  const SymbolSetRowView set = SymbolSetView(rows[2]);
  EXPECT_EQ(set.turn, 45);
  EXPECT_TRUE(set.randomTurn);  // "y" upper-cased

  const AreaRowView area = AreaView(rows[3]);
  EXPECT_EQ(area.outlineType, 17);
  EXPECT_EQ(area.fillType, 3);
  EXPECT_FLOAT_EQ(area.spacing, 0.2F);
  EXPECT_FLOAT_EQ(area.angle, 0.3F);
  EXPECT_EQ(area.fillPen, 9);
  EXPECT_EQ(area.fillLineType, 4);
  EXPECT_EQ(area.fillSymbol, 12);
  EXPECT_EQ(area.fillSymbolSize, 50);
  EXPECT_TRUE(area.randomTurn);

  const TextRowView curved = TextView(rows[4]);
  EXPECT_EQ(curved.slant, 15);
  EXPECT_EQ(curved.angle, 30);
  EXPECT_EQ(curved.font, 1);
  EXPECT_EQ(curved.codedTextFile, "T.TXT");
}

TEST(PlotControlRowLayout, FillTypesNameWhatIsFilledAndWhetherTheOutlineIsDrawn) {
  struct Case {
    int fillType;
    FillKind kind;
    bool outlined;
  };
  // Types 1 to 3 and 4 to 6 name the same three fills, the second group with the outline: 2 and 5
  // are both cross-hatched, but 5 is outlined.
  constexpr Case kCases[] = {
      {0, FillKind::kNone, true},        {1, FillKind::kHatch, false},
      {2, FillKind::kCrossHatch, false}, {3, FillKind::kSymbols, false},
      {4, FillKind::kHatch, true},       {5, FillKind::kCrossHatch, true},
      {6, FillKind::kSymbols, true},     {7, FillKind::kOther, true},
      {-1, FillKind::kOther, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.fillType);
    const AreaFill fill = FillOf(c.fillType);
    EXPECT_EQ(fill.kind, c.kind);
    EXPECT_EQ(fill.outlined, c.outlined);
  }
}

}  // namespace
}  // namespace orv::formats
