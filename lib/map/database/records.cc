#include "map/database/records.h"

#include <cstdlib>

namespace orv::database {

std::optional<Units> UnitsFromLetter(char letter) {
  switch (letter) {
    case 'G':
      return Units::kGeodetic;
    case 'C':
      return Units::kCartesian;
    default:
      return std::nullopt;
  }
}

std::int32_t IndexEntryRecord::storedCount() const {
  return std::abs(lastRecord) - std::abs(firstRecord) + 1;
}

std::int32_t IndexEntry::readLastRecord() const {
  if (record.storedCount() <= kMaxEntryPoints) {
    return record.lastRecord;
  }
  const std::int32_t last = std::abs(record.firstRecord) + kMaxEntryPoints - 1;
  return record.lastRecord < 0 ? -last : last;
}

CodeClass ClassOfCode(float code) {
  constexpr CodeClass kByHundred[] = {
      CodeClass::kLine,         CodeClass::kSymbol,       CodeClass::kOrientedSymbol,
      CodeClass::kSymbolSet,    CodeClass::kArea,         CodeClass::kText,
      CodeClass::kSmoothedLine, CodeClass::kSmoothedText, CodeClass::kArea800,
  };
  // Each class runs from its first whole code to its last (1-99, 100-199, ... 800-899), so a
  // fraction that lies between the last code of one class and the first of the next is in none.
  if (!(code >= 1 && code < 900))
    return CodeClass::kNone;
  const int hundred = static_cast<int>(code) / 100;
  if (code > static_cast<float>(100 * hundred + 99))
    return CodeClass::kNone;
  return kByHundred[hundred];
}

}  // namespace orv::database
