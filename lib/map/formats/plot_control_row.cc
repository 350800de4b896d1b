/*
 * Describes the continuation lines of each code class in constant tables and interprets a row by
 * those same columns. A reader takes a class's lines from ContinuationLines and tests each with
 * Follows once everything before it is stored, because the conditions look at columns filled by
 * earlier reads. When the row is complete, the view functions give its columns names for drawing,
 * and FillOf splits an area's fill type into a kind and an outline flag.
 */
#include "map/formats/plot_control_row.h"

namespace orv::formats {
namespace {

using database::CodeClass;
namespace columns = plot_columns;

using Item = ContinuationItem;
using Line = ContinuationLine;

// Lines: a double line reads the half distance of its two lines; symbols along a line read
// their spacing (0 is a quarter inch) and pen.
constexpr Item kHalfDistance[] = {{.column = columns::lines::kSpacing}};
// A spacing of 0 is stored as 0.25, so the drawing does not see the 0; a negative spacing keeps
// its sign, which asks for a symbol at every point.
constexpr Item kSymbolsAlong[] = {{.column = columns::lines::kSpacing, .zeroReadsAs = 0.25F},
                                  {.column = columns::lines::kSymbolPen}};
// The conditions exclude each other, so a row takes at most one of these lines. Type 98 with
// symbol 5 reads the half distance alone, type 2 with symbol 5 reads spacing and pen, and type 2
// with symbol 0 reads nothing more.
constexpr Line kLineLines[] = {{LineCondition::kDoubleLine, kHalfDistance},
                               {LineCondition::kSymbolsAlong, kSymbolsAlong}};

constexpr Item kLabelFile[] = {{.column = kRowText}, {.column = columns::symbols::kFont}};
constexpr Item kLabelItems[] = {{.column = columns::symbols::kItemsPerRecord},
                                {.column = columns::symbols::kItem}};
constexpr Item kLabelSize[] = {{.column = columns::symbols::kLabelWidth},
                               {.column = columns::symbols::kLabelHeight}};
constexpr Line kSymbolLines[] = {{LineCondition::kAlways, kLabelFile},
                                 {LineCondition::kAlways, kLabelItems},
                                 {LineCondition::kAlways, kLabelSize}};

constexpr Item kRandomTurn[] = {{.column = kRowText, .upperCased = true}};
constexpr Line kSymbolSetLines[] = {{LineCondition::kAlways, kRandomTurn}};

// Items stand in file order, not column order: C10 and C11 are read here, ahead of C8 and C9 on
// the symbol line. The fill type has to be on this line because the condition of the next one
// tests it.
constexpr Item kFill[] = {{.column = columns::areas::kFillType},
                          {.column = columns::areas::kSpacing},
                          {.column = columns::areas::kAngle},
                          {.column = columns::areas::kFillPen, .check = ItemCheck::kPen},
                          {.column = columns::areas::kFillLineType, .check = ItemCheck::kLineType}};
constexpr Item kFillSymbol[] = {{.column = columns::areas::kFillSymbol},
                                {.column = columns::areas::kFillSymbolSize},
                                {.column = kRowText, .upperCased = true}};
constexpr Line kAreaLines[] = {{LineCondition::kAlways, kFill},
                               {LineCondition::kSymbolFill, kFillSymbol}};

constexpr Item kTextFile[] = {{.column = kRowText}, {.column = columns::texts::kFont}};
constexpr Line kTextLines[] = {{LineCondition::kAlways, kTextFile}};

}  // namespace

std::span<const ContinuationLine> ContinuationLines(CodeClass codeClass) {
  switch (codeClass) {
    case CodeClass::kLine:
    case CodeClass::kSmoothedLine:
      return kLineLines;
    case CodeClass::kSymbol:
      return kSymbolLines;
    case CodeClass::kSymbolSet:
      return kSymbolSetLines;
    case CodeClass::kArea:
    case CodeClass::kArea800:
      return kAreaLines;
    case CodeClass::kText:
    case CodeClass::kSmoothedText:
      return kTextLines;
    case CodeClass::kOrientedSymbol:
    case CodeClass::kNone:
      break;
  }
  return {};
}

bool Follows(const ContinuationLine& line, const PlotControlRow& row) {
  switch (line.when) {
    case LineCondition::kAlways:
      return true;
    case LineCondition::kDoubleLine:
      return row.C(columns::lines::kLineType) == kDoubleLineType;
    case LineCondition::kSymbolsAlong:
      return row.C(columns::lines::kLineType) != kDoubleLineType &&
             row.C(columns::lines::kSymbol) != 0;
    // The first area line fills this column; tested before that line is stored, it would still
    // hold its initial 0 and the symbol line would be missed.
    case LineCondition::kSymbolFill: {
      const float fillType = row.C(columns::areas::kFillType);
      return fillType == 3 || fillType == 6;
    }
  }
  return false;
}

int LastColumnReadBy(LineCondition condition) {
  switch (condition) {
    case LineCondition::kAlways:
      return 0;
    case LineCondition::kDoubleLine:
      return columns::lines::kLineType;
    case LineCondition::kSymbolsAlong:
      return columns::lines::kSymbol;
    // C3 and C4 come with the row's first read, but this column is on a continuation line, so a
    // skipping reader has to take that line's first item to know whether another line follows.
    case LineCondition::kSymbolFill:
      return columns::areas::kFillType;
  }
  return 0;
}

AreaFill FillOf(int fillType) {
  // Set apart from the kind so that numbers without a kind of their own are covered too: 2 is
  // cross-hatched without an outline, 5 the same with one, 7 gives kOther with an outline and -1
  // gives kOther without.
  const bool outlined = fillType == 0 || fillType > 3;
  switch (fillType) {
    case 0:
      return {FillKind::kNone, outlined};
    case 1:
    case 4:
      return {FillKind::kHatch, outlined};
    case 2:
    case 5:
      return {FillKind::kCrossHatch, outlined};
    case 3:
    case 6:
      return {FillKind::kSymbols, outlined};
    default:
      return {FillKind::kOther, outlined};
  }
}

// The spacing and the half distance are both C5; the line type tells which of the two the number
// is.
LineRowView LineView(const PlotControlRow& row) {
  return {.pen = row.pen(),
          .lineType = row.C(columns::lines::kLineType),
          .symbol = row.C(columns::lines::kSymbol),
          .symbolSpacing = row.C(columns::lines::kSpacing),
          .halfDistance = row.C(columns::lines::kSpacing),
          .symbolPen = row.C(columns::lines::kSymbolPen)};
}

SymbolRowView SymbolView(const PlotControlRow& row) {
  return {.pen = row.pen(),
          .symbol = row.C(columns::symbols::kNumber),
          .size = row.C(columns::symbols::kSize),
          .font = row.C(columns::symbols::kFont),
          .itemsPerRecord = row.C(columns::symbols::kItemsPerRecord),
          .item = row.C(columns::symbols::kItem),
          .labelWidth = row.C(columns::symbols::kLabelWidth),
          .labelHeight = row.C(columns::symbols::kLabelHeight),
          .labelFile = row.text};
}

// The exact comparison relies on the text having been upper-cased when it was stored; an empty
// text means no random turn.
SymbolSetRowView SymbolSetView(const PlotControlRow& row) {
  return {
      .pen = row.pen(), .turn = row.C(columns::symbol_sets::kTurn), .randomTurn = row.text == "Y"};
}

AreaRowView AreaView(const PlotControlRow& row) {
  return {.pen = row.pen(),
          .outlineType = row.C(columns::areas::kOutlineType),
          .fillType = row.C(columns::areas::kFillType),
          .spacing = row.C(columns::areas::kSpacing),
          .angle = row.C(columns::areas::kAngle),
          .fillSymbol = row.C(columns::areas::kFillSymbol),
          .fillSymbolSize = row.C(columns::areas::kFillSymbolSize),
          .fillPen = row.C(columns::areas::kFillPen),
          .fillLineType = row.C(columns::areas::kFillLineType),
          .randomTurn = row.text == "Y"};
}

TextRowView TextView(const PlotControlRow& row) {
  return {.pen = row.pen(),
          .slant = row.C(columns::texts::kSlant),
          .angle = row.C(columns::texts::kAngle),
          .font = row.C(columns::texts::kFont),
          .codedTextFile = row.text};
}

}  // namespace orv::formats
