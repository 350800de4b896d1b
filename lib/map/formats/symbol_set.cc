/*
 * Reads a symbol file into two flat tables, one of symbol rows and one of strokes, where each row
 * names its slice of the strokes. SymbolFileReader gathers the strokes of the current symbol apart
 * from the set and adds them, then the row, once the whole symbol has passed its checks. A refusal
 * can therefore hand over the set gathered so far without a partial symbol in it. SymbolSet::Find
 * later searches the rows in file order and returns a view of the matching slice.
 */
#include "map/formats/symbol_set.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "platform/errors.h"
#include "text/numbers.h"
#include "text/plain_write.h"

namespace orv::formats {
namespace {

using Problem = SymbolFileError::Problem;

/// "SYMBOL 12": the word and the text form of the number.
std::string SymbolWord(float number) {
  return "SYMBOL" + text::NumberText(number);
}

/// Reads a symbol file and keeps what it has read, so that a refusal can hand over the
/// symbols read whole.
class SymbolFileReader {
 public:
  SymbolFileReader(text::ItemReader& reader, std::string_view name, const SymbolSetLimits& limits)
      : reader_(reader), name_(name), limits_(limits) {}

  // Meant for one call: the set is moved out to the caller, as it also is when a refusal is
  // thrown.
  SymbolSet Read() {
    while (!reader_.AtEnd())
      ReadSymbol();
    return std::move(set_);
  }

 private:
  void ReadSymbol() {
    SymbolSet::Row row;
    Guarded(
        [&] {
          std::tie(row.number, row.strokeCount, row.labelX, row.labelY, row.labelSize) =
              reader_.ReadItems<float, float, float, float, float>();
        },
        "SYMBOL FILE " + name_ + " ENDS INSIDE A SYMBOL HEADER");
    // Tested once a further header has been read, so a file with exactly the permitted number of
    // symbols passes.
    if (set_.rows().size() == limits_.symbols) {
      Refuse(Problem::kTooManySymbols,
             "MORE THAN " + std::to_string(limits_.symbols) + " SYMBOLS IN SYMBOL FILE " + name_);
    }
    // The count is rounded before it is compared: in the default rounding mode 50.4 gives 50 and
    // passes, and 2.5 gives 2, as halves go to the even number. A negative count reads no strokes.
    const float count = std::nearbyint(row.strokeCount);
    if (count > static_cast<float>(kMaxStrokesPerSymbol)) {
      Refuse(Problem::kSymbolTooLong, SymbolWord(row.number) + " IN SYMBOL FILE " + name_ +
                                          " HAS MORE THAN " + std::to_string(kMaxStrokesPerSymbol) +
                                          " STROKES");
    }
    row.strokesRead = count > 0 ? static_cast<std::size_t>(count) : 0;

    bool inPolygon = false;
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < row.strokesRead; ++i) {
      std::string opText;
      Stroke stroke;
      Guarded(
          [&] {
            std::tie(opText, stroke.dx, stroke.dy) = reader_.ReadItems<std::string, float, float>();
          },
          "SYMBOL FILE " + name_ + " ENDS INSIDE " + SymbolWord(row.number));
      const std::optional<StrokeOp> op = StrokeOpOf(opText);
      if (!op) {
        text::StringSink line;
        text::Print(line, "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM ", opText, row.number);
        Refuse(Problem::kUnknownOpcode, line.text());
      }
      // Both lists count, since the current symbol's strokes are not yet in the set. With the
      // limit of 2000, the 2000th stroke is taken and the next one refused.
      if (set_.strokes().size() + strokes_.size() == limits_.strokes) {
        Refuse(Problem::kTooManyStrokes,
               "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX." +
                   std::to_string(limits_.strokes) + " )");
      }
      stroke.op = *op;
      if (stroke.op == StrokeOp::kPolygonMode) {
        const float mode = std::nearbyint(stroke.dx);
        // Only mode 0 outside a polygon and mode 2 inside one change the state. Other PM strokes
        // are stored without effect on the count, so a second mode 0 inside a polygon does not
        // reset it.
        if (!inPolygon && mode == 0) {
          inPolygon = true;
          vertices = 0;
        } else if (inPolygon && mode == 2) {
          inPolygon = false;
        }
      } else if (inPolygon) {
        // Pen-up moves count as a vertex too. Two circles make 74 vertices and leave room for 26
        // more strokes of one vertex each; a third circle would make 111 and is refused.
        vertices += stroke.op == StrokeOp::kCircle ? kCircleVertices : 1;
        if (vertices > kMaxPolygonVertices) {
          Refuse(Problem::kPolygonTooLarge, SymbolWord(row.number) + " IN SYMBOL FILE " + name_ +
                                                " FILLS A POLYGON OF MORE " + "THAN " +
                                                std::to_string(kMaxPolygonVertices) + " POINTS");
        }
      }
      strokes_.push_back(stroke);
    }
    // The symbol is whole: it joins the set.
    row.firstStroke = set_.strokes().size();
    // firstStroke had to be taken before this loop, while the size of the set's list was still the
    // index of this symbol's first stroke.
    for (const Stroke& stroke : strokes_)
      set_.AddStroke(stroke);
    strokes_.clear();
    set_.AddRow(row);
  }

  // Runs one read and turns its device errors into SymbolFileError. Running out of input gets the
  // caller's message, which says where the file ended; other errors give their code and text.
  template <typename Read>
  void Guarded(Read read, const std::string& endMessage) {
    try {
      read();
    } catch (const platform::DeviceError& error) {
      if (error.number() == platform::ErrorNumber::kInputPastEnd)
        Refuse(Problem::kEndsInsideSymbol, endMessage);
      text::StringSink line;
      text::Print(line, "ERROR", static_cast<std::int16_t>(error.code()),
                  "READING SYMBOL FILE " + name_);
      throw SymbolFileError(Problem::kUnreadable, {line.text(), error.what()}, std::move(set_));
    }
  }

  // Moves the set into the error, so the reader must not be used afterwards. Strokes still waiting
  // in strokes_ are left out.
  [[noreturn]] void Refuse(Problem problem, std::string line) {
    throw SymbolFileError(problem, {std::move(line)}, std::move(set_));
  }

  text::ItemReader& reader_;
  std::string name_;
  SymbolSetLimits limits_;
  SymbolSet set_;
  std::vector<Stroke> strokes_;  ///< of the symbol being read
};

}  // namespace

std::optional<StrokeOp> StrokeOpOf(std::string_view text) {
  if (text == "PU")
    return StrokeOp::kPenUp;
  if (text == "PD")
    return StrokeOp::kPenDown;
  if (text == "CI")
    return StrokeOp::kCircle;
  if (text == "PM")
    return StrokeOp::kPolygonMode;
  return std::nullopt;
}

// Numbers are compared exactly, and the first of several equal rows wins. The returned strokes
// point into this set, so they must not be used after it is gone or after AddStroke, which may
// move the storage.
std::optional<Symbol> SymbolSet::Find(float number) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    // This comes before the comparison, so a later row with stroke count 0 is not found even by
    // its own number, while the first row is exempt. With rows 5, 0, 7, a search for 7 stops at
    // the second row. The count is tested as read: 0.4 rounds to no strokes but does not end the
    // search.
    if (i > 0 && (row.number == 0 || row.strokeCount == 0))
      return std::nullopt;
    if (row.number == number) {
      return Symbol{row.number, row.labelX, row.labelY, row.labelSize,
                    std::span(strokes_).subspan(row.firstStroke, row.strokesRead)};
    }
  }
  return std::nullopt;
}

SymbolFileError::SymbolFileError(Problem problem, std::vector<std::string> lines,
                                 SymbolSet complete)
    : ConfigFileError(std::move(lines)), problem_(problem), complete_(std::move(complete)) {}

SymbolSet ReadSymbolSet(text::ItemReader& reader, std::string_view name,
                        const SymbolSetLimits& limits) {
  return SymbolFileReader(reader, name, limits).Read();
}

}  // namespace orv::formats
