#pragma once

// The number that opens each record of the numbered text files (coded text blocks, data
// matrix records).

#include <optional>
#include <string_view>

#include "text/item_reader.h"

namespace orv::formats {

/// Reads the number item that opens a record. An empty line between records (or after the
/// last) is no record numbered 0: it gives std::nullopt, so that the caller reads on. `what`
/// names the number in the overflow message, "block number" or "record number"; a number no
/// single holds throws platform::DeviceError with ErrorNumber::kOverflow.
std::optional<float> ReadRecordNumber(text::ItemReader& reader, std::string_view what);

}  // namespace orv::formats
