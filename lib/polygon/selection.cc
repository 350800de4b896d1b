/*
 * Decides whether picked lines may form a feature, answering with the first refusal found or with
 * nullopt. CheckSelectionList judges a whole list by running the closure and duplicate checks,
 * while CheckSelectionRoom stands apart from that sequence. The feature code matters in both
 * checks: it sets which closing key is demanded and where a group of lines ends. Nothing is kept
 * between calls.
 */
#include "polygon/selection.h"

#include <set>

#include "map/database/code_rules.h"

namespace orv::polygon {
namespace {

Refusal Refuse(RefusalReason reason, std::string_view message) {
  return Refusal{reason, std::string(message)};
}

}  // namespace

std::optional<SelectionKey> SelectionKeyFromChar(char typed) {
  switch (typed) {
    case '0':
      return SelectionKey::kSelect;
    case '1':
      return SelectionKey::kEndLine;
    case '2':
      return SelectionKey::kEndPolygon;
    case '3':
      return SelectionKey::kEndRing;
    default:
      return std::nullopt;
  }
}

bool IsPolygonCode(float code) {
  return database::IsAreaClass(database::ClassOfCode(code));
}

std::optional<Refusal> CheckSelectionRoom(const SelectionList& lines) {
  // Asks about one more line, hence >=: a list of 100 is full here yet passes CheckSelectionList,
  // which tests with >.
  if (lines.size() >= kMaxSelectedLines) {
    return Refuse(RefusalReason::kTooManyLines, kTooManyLinesMessage);
  }
  return std::nullopt;
}

std::optional<Refusal> CheckPolygonClosureKey(float code, SelectionKey lastKey) {
  if (IsPolygonCode(code) && lastKey != SelectionKey::kEndPolygon) {
    return Refuse(RefusalReason::kInvalidClosure, kInvalidClosureMessage);
  }
  return std::nullopt;
}

std::optional<Refusal> CheckDuplicateLines(float code, const SelectionList& lines) {
  const SelectionKey groupEnd =
      IsPolygonCode(code) ? SelectionKey::kEndRing : SelectionKey::kEndLine;
  // Entries 7, 8, 7, 9 with keys 0, 3, 0, 2 pass for a polygon, as key 3 empties the set before
  // the second 7; for a merged line that 7 is refused.
  std::set<std::int32_t> inGroup;
  for (const SelectedLine& line : lines) {
    if (!inGroup.insert(line.entry.number).second) {
      return Refuse(RefusalReason::kDuplicateLine, kDuplicateLineMessage);
    }
    if (line.key == groupEnd || line.key == SelectionKey::kEndPolygon) {
      inGroup.clear();
    }
  }
  return std::nullopt;
}

std::optional<Refusal> CheckSelectionList(float code, const SelectionList& lines) {
  if (lines.size() > kMaxSelectedLines) {
    return Refuse(RefusalReason::kTooManyLines, kTooManyLinesMessage);
  }
  // back() needs a line to exist, so an empty list skips the closure check and passes.
  if (!lines.empty()) {
    if (auto refusal = CheckPolygonClosureKey(code, lines.back().key)) {
      return refusal;
    }
  }
  return CheckDuplicateLines(code, lines);
}

}  // namespace orv::polygon
