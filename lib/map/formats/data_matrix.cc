/*
 * Formats the rows of a data matrix file and reads such a file back into records found by their
 * number. The overload that takes a path opens the file and hands an item reader to the other,
 * which gathers records until the end or an overflowing number. DataMatrixFile then takes the
 * records over and indexes them for Find.
 */
#include "map/formats/data_matrix.h"

#include <utility>

#include "map/formats/record_number.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/letters.h"
#include "text/using_template.h"

namespace orv::formats {
std::string DataMatrixLine(std::int32_t row, std::string_view id, std::span<const double> values) {
  std::string line = text::FormatUsing("##### !\\          \\!", row, "\"", id, "\"");
  for (std::size_t i = 0; i < values.size(); ++i)
    line += text::FormatUsing(i == 0 ? " #####.#####" : ", #####.#####", values[i]);
  return line;
}

std::string DataMatrixRecord::Label(int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > items.size())
    return {};
  return text::Trimmed(items[static_cast<std::size_t>(n - 1)]);
}

DataMatrixFile::DataMatrixFile(std::vector<DataMatrixRecord> records, std::string damage)
    : records_(std::move(records)), damage_(std::move(damage)) {
  // emplace leaves an existing key alone, so of several records with one number the first is
  // found. The index holds positions, not pointers, and so stays right when the object is moved.
  for (std::size_t i = 0; i < records_.size(); ++i)
    first_.emplace(records_[i].number, i);
}

const DataMatrixRecord* DataMatrixFile::Find(float number) const {
  const auto found = first_.find(number);
  return found == first_.end() ? nullptr : &records_[found->second];
}

DataMatrixFile ReadDataMatrixFile(text::ItemReader& reader, int itemsPerRecord) {
  if (itemsPerRecord > static_cast<int>(kMaxDataMatrixItems)) {
    throw DataMatrixError("LABEL FILE " + reader.name() + ": " + std::to_string(itemsPerRecord) +
                          " ITEMS PER RECORD ASKED, AT MOST " +
                          std::to_string(kMaxDataMatrixItems));
  }
  std::vector<DataMatrixRecord> records;
  while (!reader.AtEnd()) {
    std::optional<float> number;
    try {
      number = ReadRecordNumber(reader, "record number");
    } catch (const platform::DeviceError& error) {
      // Only an overflow in the record number becomes damage; other device errors, and all from
      // the string items below, go to the caller.
      if (error.number() != platform::ErrorNumber::kOverflow)
        throw;
      // The message counts the records, so it is built before they are moved away.
      std::string damage = DamageAfter(reader.name(), "LABEL FILE", records.size(), "RECORD");
      return DataMatrixFile(std::move(records), std::move(damage));
    }
    if (!number)
      continue;
    DataMatrixRecord record{.number = *number, .items = {}};
    for (int i = 0; i < itemsPerRecord && !reader.AtEnd(); ++i)
      record.items.push_back(reader.ReadString());
    records.push_back(std::move(record));
  }
  return DataMatrixFile(std::move(records));
}

DataMatrixFile ReadDataMatrixFile(std::string_view path, int itemsPerRecord) {
  platform::TextReader file(path);
  text::ItemReader reader(file);
  return ReadDataMatrixFile(reader, itemsPerRecord);
}

}  // namespace orv::formats
