#pragma once

// The lines an operator picks for one new feature, the keys picked with them, and the checks
// that a list must pass before it is assembled (see polygon/assembly.h).
//
// A feature is a merged line or a polygon of one or more rings. The operator picks its lines
// in order and gives each a SelectionKey: SELECT when the next line continues the ring or line,
// END INT when the line ends a ring and another follows, END LN or END POL on the last line of
// an open or a closed feature. A check that fails returns a Refusal: its reason, and the text
// the dialogue shows on its message row. Nothing here touches a screen or a file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/records.h"

namespace orv::polygon {

/// The key picked with a line, as the operator types it.
enum class SelectionKey : char {
  kSelect = '0',      ///< the line continues into the next one
  kEndLine = '1',     ///< the last line of an open feature
  kEndPolygon = '2',  ///< the last line of a closed feature
  kEndRing = '3',     ///< the last line of a ring; more lines follow
};

/// The key of a typed character, "0" to "3"; nothing else is a key.
std::optional<SelectionKey> SelectionKeyFromChar(char typed);

/// Whether the key ends the picking: END LN and END POL.
constexpr bool EndsPicking(SelectionKey key) {
  return key == SelectionKey::kEndLine || key == SelectionKey::kEndPolygon;
}

/// One picked line: the entry of the input data base with its points as stored (as
/// MapDataBase::ReadEntry gives them), and the key picked with it.
struct SelectedLine {
  database::Entry entry;
  SelectionKey key = SelectionKey::kSelect;
};

/// The picked lines of one feature, in the order picked.
using SelectionList = std::vector<SelectedLine>;

/// The lines one feature may hold.
constexpr std::size_t kMaxSelectedLines = 100;
/// The points of an assembled feature: those of one entry.
constexpr std::size_t kMaxFeaturePoints = static_cast<std::size_t>(database::kMaxEntryPoints);

/// The codes that make polygons: 400-499 and 800-899. The builders' other codes, 1-99 and
/// 600-699, make merged lines.
bool IsPolygonCode(float code);

/// Why a feature is refused.
enum class RefusalReason : std::uint8_t {
  kInvalidClosure,  ///< a polygon whose last line does not carry END POL
  kDuplicateLine,   ///< one entry twice in one ring (polygon) or one feature (merged line)
  kTooManyLines,    ///< more than kMaxSelectedLines
  kTooManyPoints,   ///< an assembly of more than kMaxFeaturePoints
  kUnprojectable,   ///< a line end that the projection cannot place in the plane
};

/// A refused feature: nothing of it is written. The dialogue shows the message on its message
/// row, pauses 4 seconds (a key ends the pause early) and asks for the next code with the list
/// discarded.
struct Refusal {
  RefusalReason reason;
  std::string message;  ///< as the message row shows it, at most 79 characters
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

constexpr std::string_view kInvalidClosureMessage =
    "INVALID CLOSURE OF POLYGON - LAST LINE MUST HAVE 2 KEY";
constexpr std::string_view kDuplicateLineMessage =
    "ERROR IN DEFINING POLYGON-DUPLICATION OF A LINE";
constexpr std::string_view kTooManyLinesMessage = "TOO MANY LINES - A FEATURE HOLDS AT MOST 100";
constexpr std::string_view kTooManyPointsMessage = "TOO MANY POINTS - A FEATURE HOLDS AT MOST 5000";

/// Refuses a further line when the list is full. The dialogues call it before they add a
/// picked line, so that the lines already picked stay.
std::optional<Refusal> CheckSelectionRoom(const SelectionList& lines);

/// A polygon must end with END POL; other codes end with END LN or END POL alike. Takes the
/// key of the last line, which the digitizer builder knows before it has identified any line.
std::optional<Refusal> CheckPolygonClosureKey(float code, SelectionKey lastKey);

/// Refuses an entry picked twice within one group. The groups of a polygon are its rings
/// (each ended by END INT or END POL), so a boundary may serve an outer and an inner ring; a
/// merged line is one group (ended by END LN or END POL) and uses no line twice.
std::optional<Refusal> CheckDuplicateLines(float code, const SelectionList& lines);

/// The checks of a whole list, in this order: more than kMaxSelectedLines lines, the closure
/// key of its last line, an entry twice in one group. A list that passes them is assembled.
std::optional<Refusal> CheckSelectionList(float code, const SelectionList& lines);

}  // namespace orv::polygon
