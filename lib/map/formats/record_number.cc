/*
 * Tells blank lines from record numbers in a numbered text file, and words the damage message for
 * a caller that keeps its own count of whole records.
 */
#include "map/formats/record_number.h"

#include <string>

#include "platform/errors.h"

namespace orv::formats {

std::optional<float> ReadRecordNumber(text::ItemReader& reader, std::string_view what) {
  const text::NumberItem number = reader.ReadNumberItem();
  // A blank item ended by a comma is no empty line, since more items follow it, so it goes on to
  // the conversion below.
  if (number.text.find_first_not_of(" \t") == std::string::npos &&
      reader.lastSeparator() != text::Separator::kComma)
    return std::nullopt;
  const std::optional<float> value = number.number.ToSingle();
  if (!value) {
    throw platform::DeviceError(platform::ErrorNumber::kOverflow,
                                "Overflow: the " + std::string(what) + " " + number.text + " in " +
                                    reader.name() + " is too large");
  }
  return value;
}

std::string DamageAfter(std::string_view name, std::string_view kind, std::size_t count,
                        std::string_view record) {
  // Count 0 has no record to stand after: it gives "AT ITS FIRST RECORD", while 12 gives "AFTER
  // RECORD 12".
  const std::string where = count == 0
                                ? "AT ITS FIRST " + std::string(record)
                                : "AFTER " + std::string(record) + " " + std::to_string(count);
  return std::string(kind) + " " + std::string(name) + " IS DAMAGED " + where +
         ": A NUMBER TOO LARGE";
}

}  // namespace orv::formats
