#pragma once

// The ASCII exchange file: a data base as text, to be edited, exchanged and rebuilt.
//
//   GEODETIC                        the units word (or CARTESIAN), padded to 16
//   TITLE OF MAP                    the title, padded or cut to 16
//       45.125000   -120.250000     the corners NW, SW, SE, NE: "######.###### ######.######"
//   ...
//        7   12  101      0      0  per entry: its number in the data base, its count of
//                                   points, code, P1, P2: "###### #### #### ###### ######"
//                      45.100000     -120.200000
//                                   per point: 15 blanks, "######.######   ######.######"
//
// Lines end with CR LF; a value too wide for its field is written whole behind a "%", which the
// reader skips. Coordinates keep 6 decimals; codes and parameters are rounded to whole numbers.
// The reader takes the title line whole (a comma in a title is part of it), the first letter
// of the units line ("G" geodetic, anything else cartesian), and entries until the file ends
// before a head line; an entry's number is not kept, the entries are numbered anew.

#include <cstdint>
#include <string>

#include "map/database/map_data_base.h"
#include "map/database/records.h"
#include "platform/files.h"
#include "text/item_reader.h"
#include "utilities/data_bases.h"

namespace orv::orvtools {

/// The six lines of the head of the file, each ended by CR LF.
std::string ExchangeHeaderText(database::Units units, const database::DataBaseHeader& header);

/// The head line and the point lines of entry `number`, each ended by CR LF.
std::string ExchangeEntryText(std::int32_t number, const database::IndexEntryRecord& record,
                              std::span<const database::Point> points);

struct ExchangeHeader {
  database::Units units = database::Units::kCartesian;
  std::string title;  ///< padded or cut to 16 characters
  database::Corners corners{};
};

/// Reads the six lines of the head. OperationError, naming the file, when it ends before.
ExchangeHeader ReadExchangeHeader(text::ItemReader& reader);

/// Reads the entries to the end of the file and appends each to `output`. A file that ends
/// inside an entry, or an entry with a point count that cannot be, is OperationError naming
/// the file and the entry; the entries before it have been appended.
void ReadExchangeEntries(text::ItemReader& reader, OutputDataBase& output);

}  // namespace orv::orvtools
