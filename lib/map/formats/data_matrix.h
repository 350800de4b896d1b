#pragma once

// Data matrix files: the identifier and values of each row of a posting data file under its
// row number, so that a symbol entry whose P1 is the row number can be labelled with any of
// them.
//
// One line per row, ended by CR LF, written through templates:
//
//   "##### !\          \!"    the row number, a double quote, the ID cut or padded to 12
//                             characters, a double quote
//   " #####.#####"            value 1
//   ", #####.#####"           each further value
//
// so row 7 with the ID W-12 and the values 12.5 and 3.25 is
// `    7 "W-12        "    12.50000,     3.25000`. A value too wide for its field is written
// whole behind a "%". Read back item by item (lib/text), a record is the row number and then
// string items: the ID (12 characters, blanks kept) and the values.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/item_reader.h"

namespace orv::formats {

/// The line of one row, without its line end.
std::string DataMatrixLine(std::int32_t row, std::string_view id, std::span<const double> values);

/// The string items a reader keeps of one record.
inline constexpr std::size_t kMaxDataMatrixItems = 30;

struct DataMatrixRecord {
  float number = 0;
  std::vector<std::string> items;  ///< item 1 is items[0]

  /// Item `n` (1-based) with its leading and trailing blanks removed, as a label shows it;
  /// empty when the record has no such item.
  std::string Label(int n) const;
};

/// A whole data matrix file in memory, read once for any number of lookups.
class DataMatrixFile {
 public:
  DataMatrixFile() = default;
  explicit DataMatrixFile(std::vector<DataMatrixRecord> records, std::string damage = {});

  /// The first record numbered `number`, or nullptr.
  const DataMatrixRecord* Find(float number) const;
  std::span<const DataMatrixRecord> records() const { return records_; }
  /// What is wrong with the record after the last one read, as a message naming the file;
  /// empty for a file read to its end. A record wanted and not found in a damaged file is
  /// reported with this, as reading up to it stops at the damage.
  const std::string& damage() const { return damage_; }

 private:
  std::vector<DataMatrixRecord> records_;
  std::string damage_;
  std::unordered_map<float, std::size_t> first_;
};

/// A data matrix file that cannot be read as asked.
class DataMatrixError : public std::runtime_error {
 public:
  explicit DataMatrixError(const std::string& message) : std::runtime_error(message) {}
};

/// Reads every record of a data matrix file, each a number and then `itemsPerRecord` string
/// items (the plot control row says how many). A record that the end of the file cuts keeps
/// the items it has; a record number too large for a single ends the reading, the records
/// before it kept and the damage told. More than kMaxDataMatrixItems items per record is
/// refused (DataMatrixError, naming the file).
DataMatrixFile ReadDataMatrixFile(text::ItemReader& reader, int itemsPerRecord);
/// Reads the file `path`; the platform's DeviceError when it cannot be opened or read.
DataMatrixFile ReadDataMatrixFile(std::string_view path, int itemsPerRecord);

}  // namespace orv::formats
