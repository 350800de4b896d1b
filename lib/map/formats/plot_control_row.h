#pragma once

// One row of the plot control code table, and its layout by code class.
//
// A row begins with one read of CODE, PEN, C3, C4 and a comment; then, by the class of CODE,
// none to three continuation lines follow. What each column means, which continuation lines
// follow and what they fill are written here once: the checking loader, the screen polygon
// builder's reader that reads over what it does not keep, and the entry drawing all take them
// from this file. In short:
//
//   1-99, 600-699  lines     C3 line type (0-18, 98 double line, 99 none), C4 symbol along it;
//                            C3 = 98: one read of C5 (half the distance of the two lines);
//                            else C4 not 0: one read of SPACING, C6 (C5 := SPACING, 0.25 for
//                            a SPACING of 0)
//   100-199  symbols         reads: label file, C5 / C6, C7 / C8, C9
//   200-299  oriented        no further read
//   300-399  symbol sets     one read: "Y" for a random turn (upper-cased)
//   400-499, 800-899 areas   one read: C5 (fill type), C6, C7, C10 (fill pen), C11 (fill line
//                            type); for fill types 3 and 6 one more: C8, C9, "Y" for a random
//                            turn (upper-cased)
//   500-599, 700-799 texts   one read: the coded text file, C5 (font)

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "map/database/records.h"

namespace orv::formats {

/// One row of the code table: columns C1 (the code) to C11 and its text.
struct PlotControlRow {
  std::array<float, 11> columns{};
  /// The label file (symbols), the coded text file (texts, as read) or "Y" for a random turn
  /// (symbol sets and symbol-filled areas, upper-cased); empty otherwise.
  std::string text;

  /// Column `n`, 1 to 11, as the drawing rules number them.
  float C(int n) const { return columns.at(static_cast<std::size_t>(n - 1)); }
  float& C(int n) { return columns.at(static_cast<std::size_t>(n - 1)); }
  float code() const { return columns[0]; }
  float pen() const { return columns[1]; }
  friend bool operator==(const PlotControlRow&, const PlotControlRow&) = default;
};

/// The columns of a row by what they hold in each code class. C1 is the code and C2 the pen
/// in every class; C3 and C4 are read with them on the row's first line.
namespace plot_columns {
inline constexpr int kCode = 1;
inline constexpr int kPen = 2;

/// Lines (1-99) and smoothed lines (600-699).
namespace lines {
inline constexpr int kLineType = 3;   ///< 0-18, kDoubleLineType, kNoLineType
inline constexpr int kSymbol = 4;     ///< the symbol along the line, 0 none
inline constexpr int kSpacing = 5;    ///< of the symbols, or half the distance of a double line
inline constexpr int kSymbolPen = 6;  ///< the pen of the symbols along the line
}  // namespace lines

/// Symbols (100-199).
namespace symbols {
inline constexpr int kNumber = 3;
inline constexpr int kSize = 4;
inline constexpr int kFont = 5;            ///< of the label
inline constexpr int kItemsPerRecord = 6;  ///< of the label file
inline constexpr int kItem = 7;            ///< the label file's item posted; 0 posts P1 itself
inline constexpr int kLabelWidth = 8;      ///< inches
inline constexpr int kLabelHeight = 9;     ///< inches
}  // namespace symbols

/// Symbol sets (300-399).
namespace symbol_sets {
inline constexpr int kTurn = 4;  ///< degrees
}  // namespace symbol_sets

/// Areas (400-499, 800-899).
namespace areas {
inline constexpr int kOutlineType = 3;  ///< the outline's line type
inline constexpr int kFillType = 5;     ///< see FillKind
inline constexpr int kSpacing = 6;      ///< of the hatching, or the step of the fill symbols
inline constexpr int kAngle = 7;        ///< of the hatching, or the row spacing of the symbols
inline constexpr int kFillSymbol = 8;
inline constexpr int kFillSymbolSize = 9;
inline constexpr int kFillPen = 10;
inline constexpr int kFillLineType = 11;
}  // namespace areas

/// Texts (500-599) and smoothed texts (700-799).
namespace texts {
inline constexpr int kSlant = 3;  ///< degrees
inline constexpr int kAngle = 4;  ///< degrees
inline constexpr int kFont = 5;
}  // namespace texts
}  // namespace plot_columns

/// The line types a line or outline column may hold besides 0-18.
inline constexpr int kDoubleLineType = 98;
inline constexpr int kNoLineType = 99;

/// The column an item of a continuation line is stored in; the row's text is kRowText.
inline constexpr int kRowText = 0;

/// What the checking loader demands of an item once its line has been read and echoed.
enum class ItemCheck : std::uint8_t { kNone, kPen, kLineType };

struct ContinuationItem {
  int column = kRowText;
  /// A text item is stored upper-cased (the "Y" of a random turn).
  bool upperCased = false;
  /// A number item read as 0 is stored as this value.
  float zeroReadsAs = 0;
  ItemCheck check = ItemCheck::kNone;
};

/// When a continuation line follows, by what has been read of the row before it.
enum class LineCondition : std::uint8_t {
  kAlways,
  kDoubleLine,    ///< the line type is kDoubleLineType
  kSymbolsAlong,  ///< the line type is not kDoubleLineType and a symbol is named
  kSymbolFill,    ///< the fill type, as read, is 3 or 6
};

/// One continuation line: the items of one read, in order.
struct ContinuationLine {
  LineCondition when = LineCondition::kAlways;
  std::span<const ContinuationItem> items;
};

/// The continuation lines a row of `codeClass` may have, in file order; empty for oriented
/// symbols and for a code of no class.
std::span<const ContinuationLine> ContinuationLines(database::CodeClass codeClass);

/// Whether `line` follows a row of which everything before it has been read into `row`.
bool Follows(const ContinuationLine& line, const PlotControlRow& row);

/// The last column, in row order, that a condition reads: a reader that skips continuation
/// lines must still read it where a line holds it. 0 for a line that always follows.
int LastColumnReadBy(LineCondition condition);

// --- views of a row by its class, for drawing --------------------------------------------------
// The numbers are as the row holds them; where a rule rounds one, the drawing rounds it.

struct LineRowView {
  float pen = 0;
  float lineType = 0;
  float symbol = 0;  ///< 0: no symbols along the line
  /// Inches between the symbols along the line; negative: one at every point.
  float symbolSpacing = 0;
  float halfDistance = 0;  ///< of the two lines of a double line, inches
  float symbolPen = 0;
};

struct SymbolRowView {
  float pen = 0;
  float symbol = 0;
  float size = 0;
  float font = 0;
  float itemsPerRecord = 0;
  float item = 0;
  float labelWidth = 0;        ///< inches
  float labelHeight = 0;       ///< inches
  std::string_view labelFile;  ///< empty: no label
};

struct SymbolSetRowView {
  float pen = 0;
  float turn = 0;  ///< degrees
  bool randomTurn = false;
};

/// What an area's fill type asks for.
enum class FillKind : std::uint8_t {
  kNone,        ///< 0: the outline alone
  kHatch,       ///< 1 and 4
  kCrossHatch,  ///< 2 and 5: hatching at the angle and at the angle + 90
  kSymbols,     ///< 3 and 6
  kOther,       ///< any other number: the fill pen is taken up and nothing is filled
};

struct AreaFill {
  FillKind kind = FillKind::kNone;
  /// The outline is drawn for fill type 0 and above 3; 1 to 3 fill without it.
  bool outlined = true;
};

/// The fill of a fill type, rounded.
AreaFill FillOf(int fillType);

struct AreaRowView {
  float pen = 0;
  float outlineType = 0;
  float fillType = 0;
  float spacing = 0;  ///< hatch spacing or symbol step, inches
  float angle = 0;    ///< hatch angle (degrees) or symbol row spacing (inches)
  float fillSymbol = 0;
  float fillSymbolSize = 0;
  float fillPen = 0;
  float fillLineType = 0;
  bool randomTurn = false;
};

struct TextRowView {
  float pen = 0;
  float slant = 0;  ///< degrees
  float angle = 0;  ///< degrees
  float font = 0;
  std::string_view codedTextFile;
};

/// The row as its class reads it; the row must outlive a view that names its text.
LineRowView LineView(const PlotControlRow& row);
SymbolRowView SymbolView(const PlotControlRow& row);
SymbolSetRowView SymbolSetView(const PlotControlRow& row);
AreaRowView AreaView(const PlotControlRow& row);
TextRowView TextView(const PlotControlRow& row);

}  // namespace orv::formats
