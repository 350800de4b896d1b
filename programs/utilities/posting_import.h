#pragma once

// The posting file import: every row of a posting data file becomes one symbol entry of a
// new data base, and its identifier and values a line of a data matrix file under the row
// number, which is the entry's P1.

#include <cstdint>

#include "map/formats/posting_data.h"
#include "platform/files.h"
#include "text/item_reader.h"
#include "utilities/data_bases.h"

namespace orv::orvtools {

/// The shape of the posting file, as the user gives it.
struct PostingFileShape {
  formats::PostingLayout layout = formats::PostingLayout::kCartesian;
  std::int64_t rows = 0;
  std::int64_t valueColumns = 0;
  std::int64_t headerLines = 0;
};

/// Skips the header lines and turns the rows into entries of `code`: the location, and the
/// alternate position as a second point when there is one; P1 the row number, P2 the angle.
/// Each row's data matrix line is written to `matrix`. A file that ends before its rows or
/// values is formats::PostingDataError, the rows before it written to both files.
void ImportPostingRows(text::ItemReader& reader, const PostingFileShape& shape, float code,
                       OutputDataBase& output, platform::TextWriter& matrix);

}  // namespace orv::orvtools
