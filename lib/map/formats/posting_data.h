#pragma once

// Posting data files: free header lines, then one row per point with its identifier, its
// location, its label angle, its alternate label position and its values, read item by item
// (lib/text). The posting control file gives the number of header lines, rows and value
// columns and the layout of the location:
//
//   cartesian  ID, X, Y, angle, alternate X, alternate Y
//   "DD"       ID, latitude, longitude, angle, alternate latitude, alternate longitude
//   "DMS"      ID, latitude degrees, minutes, seconds, letter, longitude degrees, minutes,
//              seconds, letter, angle, alternate latitude, alternate longitude
//
// then the row's values, one number item each. Decimal degrees are signed, south and west
// negative; the alternate pair is always in the data's own coordinates (decimal degrees also
// in the "DMS" layout), and (0, 0) means that the point has none. The angle is in whole
// degrees, counter-clockwise from east. An ID is kept to 15 characters, cut or padded with
// blanks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/records.h"
#include "projection/dms.h"
#include "text/item_reader.h"

namespace orv::formats {

enum class PostingLayout : std::uint8_t { kCartesian, kDecimalDegrees, kDms };

inline constexpr std::size_t kPostingIdLength = 15;

/// One row's record as read.
struct PostingRecord {
  std::string id;  ///< cut or padded to kPostingIdLength
  /// X, Y; or latitude, longitude in signed decimal degrees (DMS groups converted).
  database::Point location;
  std::int16_t angle = 0;
  database::Point alternate;  ///< (0, 0): none
  /// The two groups as read, their letters as typed; "DMS" layout only.
  std::optional<std::array<projection::DmsGroup, 2>> dms;

  bool hasAlternate() const { return alternate.first != 0 || alternate.second != 0; }
};

struct PostingRow {
  PostingRecord record;
  std::vector<double> values;
};

/// A row that cannot be read: `what()` names the file and the row.
class PostingDataError : public std::runtime_error {
 public:
  explicit PostingDataError(const std::string& message) : std::runtime_error(message) {}
};

/// Reads `count` header lines, each whole.
std::vector<std::string> ReadPostingHeader(text::ItemReader& reader, std::int64_t count);

/// Reads row `row` (for messages): its record in `layout` and `valueCount` values. Throws
/// PostingDataError when the file ends inside the row, a number does not fit its variable, or
/// a hemisphere letter is none of N, S, E and W.
PostingRow ReadPostingRow(text::ItemReader& reader, PostingLayout layout, std::int64_t valueCount,
                          std::int64_t row);

/// Refuses (PostingDataError, naming the row of the posting file `fileName`) an ID that cannot
/// be written back between double quotes, as posting and data matrix files hold it: one that
/// holds a double quote itself would end the item early and swallow the items after it.
void CheckIdCanBeWritten(std::string_view id, std::int64_t row, std::string_view fileName);

}  // namespace orv::formats
