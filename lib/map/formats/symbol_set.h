#pragma once

// The symbol set, CONFIG8.SYM: every map symbol as a list of pen strokes.
//
// Read item by item (lib/text) to the end of the file; each symbol is
//
//   number, stroke count k, label x offset, label y offset, label size
//   k strokes: opcode, dx, dy
//
// with the opcodes "PU" (move by dx, dy with the pen up), "PD" (draw by dx, dy), "CI" (a circle
// of diameter dx about the pen) and "PM" (dx 0 opens a filled polygon, dx 2 closes and fills
// it), compared exactly, so "pd" is no opcode. PU, PD and CI values are symbol units that the
// symbol size multiplies; PM values are never scaled. A symbol whose label offsets or size are
// not all 0 is labelled with two characters of the entry's value.
//
// The loader refuses, with lines that name the file: an unknown opcode, more strokes in all
// than the table holds, more symbols than it holds, more strokes in one symbol or more
// vertices in one polygon than a drawing holds, and a file that ends inside a symbol.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/formats/config_files.h"
#include "text/item_reader.h"

namespace orv::formats {

enum class StrokeOp : std::uint8_t {
  kPenUp = 1,
  kPenDown = 2,
  kCircle = 3,
  kPolygonMode = 4,
};

/// The opcode of its text, compared exactly; std::nullopt for any other text.
std::optional<StrokeOp> StrokeOpOf(std::string_view text);

struct Stroke {
  StrokeOp op = StrokeOp::kPenUp;
  float dx = 0;
  float dy = 0;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// A symbol as a drawing uses it.
struct Symbol {
  float number = 0;
  float labelX = 0;     ///< label offset, hundreds of device units
  float labelY = 0;     ///< label offset, hundreds of device units
  float labelSize = 0;  ///< label character height, inches
  std::span<const Stroke> strokes;

  bool hasLabel() const { return labelX != 0 || labelY != 0 || labelSize != 0; }
};

/// What a symbol table holds: 200 symbols and 2000 strokes in every program, so that one
/// configuration set serves them all.
struct SymbolSetLimits {
  std::size_t symbols = 200;
  std::size_t strokes = 2000;
};
inline constexpr SymbolSetLimits kSymbolSetLimits{};

/// What one drawing of a symbol holds.
inline constexpr std::size_t kMaxStrokesPerSymbol = 50;
inline constexpr std::size_t kMaxPolygonVertices = 100;
/// Vertices a circle adds to a filled polygon: every 10 degrees from 0 to 360.
inline constexpr std::size_t kCircleVertices = 37;

class SymbolSet {
 public:
  /// One row of the symbol table, as read.
  struct Row {
    float number = 0;
    float strokeCount = 0;  ///< as read; its rounding is the number of strokes read
    float labelX = 0;
    float labelY = 0;
    float labelSize = 0;
    std::size_t firstStroke = 0;  ///< index into strokes()
    std::size_t strokesRead = 0;
  };

  /// The symbol `number`: the first row that carries it, searching from the first row; the
  /// search ends without success at a later row whose number or stroke count is 0, so that no
  /// symbol after such a row can be found.
  std::optional<Symbol> Find(float number) const;

  std::span<const Row> rows() const { return rows_; }
  std::span<const Stroke> strokes() const { return strokes_; }

  void AddRow(const Row& row) { rows_.push_back(row); }
  void AddStroke(const Stroke& stroke) { strokes_.push_back(stroke); }

 private:
  std::vector<Row> rows_;
  std::vector<Stroke> strokes_;
};

/// A symbol set that cannot be used. lines() are the message as the screen shows it.
class SymbolFileError : public ConfigFileError {
 public:
  enum class Problem : std::uint8_t {
    kTooManyStrokes = 1,  ///< more strokes in all than the table holds
    kUnknownOpcode = 2,
    kTooManySymbols,
    kSymbolTooLong,     ///< more than kMaxStrokesPerSymbol strokes in one symbol
    kPolygonTooLarge,   ///< more than kMaxPolygonVertices vertices in one polygon
    kEndsInsideSymbol,  ///< the file ends inside a symbol's header or strokes
    kUnreadable,        ///< a read error, or a number no single holds
  };
  SymbolFileError(Problem problem, std::vector<std::string> lines, SymbolSet complete);
  Problem problem() const { return problem_; }
  /// The symbols read whole before the failing one, for a program that draws with them.
  const SymbolSet& complete() const { return complete_; }

 private:
  Problem problem_;
  SymbolSet complete_;
};

/// Reads a whole symbol file. `name` is the file as messages name it ("CONFIG8.SYM" behind the
/// configuration directory). Throws SymbolFileError.
SymbolSet ReadSymbolSet(text::ItemReader& reader, std::string_view name,
                        const SymbolSetLimits& limits = kSymbolSetLimits);

}  // namespace orv::formats
