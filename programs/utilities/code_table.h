#pragma once

// The code table: which codes occur in a data base and how many live entries each has.
//
// Rows keep the order in which their codes are first met. A row holds its code rounded to a
// whole number, and an entry counts in the first row whose code equals its code as stored, so
// a code with a fraction (101.5) equals no row and makes a row of its own at every entry. The
// file has one line per row, "##### ######" (code, count), and no heading.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"

namespace orv::orvtools {

inline constexpr std::size_t kMaxCodeTableRows = 2000;

struct CodeTableRow {
  double code = 0;  ///< rounded to a whole number, halves to even
  std::int32_t count = 0;
  friend bool operator==(const CodeTableRow&, const CodeTableRow&) = default;
};

/// The rows of the live entries of `input` (those with a first and a last record); a damaged
/// entry is not counted and goes to `damage`. A table that would need more than
/// kMaxCodeTableRows rows is refused with OperationError.
std::vector<CodeTableRow> CountCodes(database::MapDataBase& input, database::DamageReport& damage);

/// The lines of the table, each ended by CR LF.
std::string CodeTableText(std::span<const CodeTableRow> rows);

}  // namespace orv::orvtools
