#pragma once

// Writing a posting data file again with the label angles and positions changed on the screen.

#include <span>
#include <string>
#include <vector>

#include "map/formats/posting_data.h"
#include "posting/run_state.h"
#include "projection/projection.h"

namespace orv::orvspot {

/// One row in the written form: the record through its layout's template (the identifier in
/// double quotes, cut or padded to 12 characters), a blank, and each value through
/// " ######.#####". No line end.
std::string WrittenRow(formats::PostingLayout layout, const formats::PostingRecord& record,
                       std::span<const double> values);

struct WriteResult {
  /// Rows whose alternate position on the screen could not be turned back into degrees: their
  /// pair is written as it was read.
  std::vector<int> uninvertedRows;
};

/// Writes `outputName` (`WriteChangedDataFile`): the data file's header lines as they are, then
/// every row as read, with the angle held in `table` and, where the table holds an alternate
/// position, that position in the data's coordinates. Rows left out of the table are written
/// as read. Throws formats::PostingDataError when the data file no longer reads row for row and
/// platform::DeviceError when a file fails; the output is then removed, so that no half file
/// stays behind.
WriteResult WriteChangedDataFile(const std::string& outputName, const DataShape& shape,
                                 const MapArea& map, std::span<const PointRow> table,
                                 projection::Projector& projector);

}  // namespace orv::orvspot
