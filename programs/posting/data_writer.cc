/*
 * Copies a posting data file row by row, exchanging the label angle and alternate position of rows
 * that the table holds. Each row is read, matched to the table by its row number, changed and
 * passed to `WrittenRow`, whose templates fix the columns. `AlternateOf` leads from plot inches
 * back to the data's coordinates; where it fails, the row is noted in the result and the copy goes
 * on.
 */
#include "posting/data_writer.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "pointing/frame.h"
#include "text/item_reader.h"
#include "text/using_template.h"

namespace orv::orvspot {
namespace {

// The backslashes with ten blanks between them make a field of 12 characters, and `!` takes one
// character, here the quote. `WrittenRow` must pass its arguments in the order of the fields.
const text::UsingTemplate kCartesianRecord(
    "!\\          \\! ######.##### ######.##### ### ######.##### ######.#####");
const text::UsingTemplate kDecimalDegreesRecord(
    "!\\          \\! ###.##### ####.##### ### ######.##### ######.#####");
const text::UsingTemplate kDmsRecord(
    "!\\          \\! ### ## ##.### !!! #### ## ##.### !!! ### ###.##### ####.#####");
const text::UsingTemplate kValue(" ######.#####");

constexpr std::string_view kQuote = "\"";

}  // namespace

std::string WrittenRow(formats::PostingLayout layout, const formats::PostingRecord& r,
                       std::span<const double> values) {
  std::string line;
  switch (layout) {
    case formats::PostingLayout::kCartesian:
      line = kCartesianRecord(kQuote, r.id, kQuote, r.location.first, r.location.second, r.angle,
                              r.alternate.first, r.alternate.second);
      break;
    case formats::PostingLayout::kDecimalDegrees:
      line = kDecimalDegreesRecord(kQuote, r.id, kQuote, r.location.first, r.location.second,
                                   r.angle, r.alternate.first, r.alternate.second);
      break;
    case formats::PostingLayout::kDms: {
      // `r.dms` must be filled for this layout; the position is written from its two groups, not
      // from `location`.
      const projection::DmsGroup& lat = (*r.dms)[0];
      const projection::DmsGroup& lon = (*r.dms)[1];
      line = kDmsRecord(kQuote, r.id, kQuote, lat.degrees, lat.minutes, lat.seconds, kQuote,
                        lat.letter, kQuote, lon.degrees, lon.minutes, lon.seconds, kQuote,
                        lon.letter, kQuote, r.angle, r.alternate.first, r.alternate.second);
      break;
    }
  }
  line += ' ';
  for (const double v : values)
    line += kValue(v);
  return line;
}

namespace {

/// The alternate position of the screen in the data's own coordinates; std::nullopt when the
/// projection cannot turn it back into degrees.
std::optional<database::Point> AlternateOf(const MapArea& map, Point inches,
                                           projection::Projector& projector) {
  const double x = pointing::FromPlotInches(static_cast<float>(map.unitFactor), inches.x,
                                            map.mapWindow.xMin, map.xScale);
  const double y = pointing::FromPlotInches(static_cast<float>(map.unitFactor), inches.y,
                                            map.mapWindow.yMin, map.yScale);
  if (!map.geodetic())
    return database::Point{x, y};
  try {
    const projection::GeoPoint g = projector.Inverse(*map.projection, {x, y});
    return database::Point::Geodetic(g.latitude, g.longitude);
  } catch (const projection::ProjectionError&) {
    return std::nullopt;
  }
}

}  // namespace

// `outputName` has to differ from the input's name: the output is created while the input is still
// being read.
WriteResult WriteChangedDataFile(const std::string& outputName, const DataShape& shape,
                                 const MapArea& map, std::span<const PointRow> table,
                                 projection::Projector& projector) {
  WriteResult result;
  try {
    platform::TextReader input(shape.fileName);
    text::ItemReader reader(input);
    platform::TextWriter output(outputName, platform::TextWriter::Mode::kCreate);
    for (const std::string& line : formats::ReadPostingHeader(reader, shape.headerLines))
      output.WriteLine(line);
    for (int row = 1; row <= shape.rows; ++row) {
      formats::PostingRow read = formats::ReadPostingRow(reader, shape.layout, shape.columns, row);
      formats::CheckIdCanBeWritten(read.record.id, row, shape.fileName);
      // Rows count from 1 and the table from 0, so row 3 uses `table[2]`. A row beyond the table's
      // end is treated like an excluded one.
      const auto index = static_cast<std::size_t>(row - 1);
      if (index < table.size() && !table[index].excluded()) {
        const PointRow& held = table[index];
        // The new angle stays even when the alternate position below cannot be turned back.
        read.record.angle = held.angle;
        if (held.hasAlternate()) {
          if (const auto alternate = AlternateOf(map, held.alternate, projector))
            read.record.alternate = *alternate;
          else
            result.uninvertedRows.push_back(row);
        }
      }
      output.WriteLine(WrittenRow(shape.layout, read.record, read.values));
    }
    output.Close();
  } catch (...) {
    // The writer has ended with the try block, so the file is no longer open here. It may not
    // exist, as the failure can come before it is created.
    if (platform::FileExists(outputName))
      platform::DeleteFile(outputName);
    throw;
  }
  return result;
}

}  // namespace orv::orvspot
