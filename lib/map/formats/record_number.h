#pragma once

// The number that opens each record of the numbered text files (coded text blocks, data
// matrix records).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/item_reader.h"

namespace orv::formats {

/// Reads the number item that opens a record. An empty line between records (or after the
/// last) is no record numbered 0: it gives std::nullopt, so that the caller reads on. `what`
/// names the number in the overflow message, "block number" or "record number"; a number no
/// single holds throws platform::DeviceError with ErrorNumber::kOverflow.
std::optional<float> ReadRecordNumber(text::ItemReader& reader, std::string_view what);

/// The damage of a numbered text file whose next record number cannot be read, after `count`
/// whole records: "LABEL FILE DM.DAT IS DAMAGED AFTER RECORD 12: ITS NUMBER IS TOO LARGE".
std::string DamageAfter(std::string_view name, std::string_view kind, std::size_t count,
                        std::string_view record);

}  // namespace orv::formats
