/*
 * Reads the header lines and data rows of a posting file and checks ids before they are written.
 * The caller reads the header first, then one row per call on the same reader, passing the row
 * number that the messages show. Errors met inside a row become PostingDataError, so they name the
 * file and the row.
 */
#include "map/formats/posting_data.h"

#include "platform/errors.h"

namespace orv::formats {
namespace {

projection::DmsGroup ReadGroup(text::ItemReader& reader) {
  projection::DmsGroup group;
  group.degrees = reader.ReadDouble();
  group.minutes = reader.ReadDouble();
  group.seconds = reader.ReadDouble();
  group.letter = reader.ReadString();
  return group;
}

/// The group in signed degrees; the group itself keeps its letter as read.
double GroupDegrees(const projection::DmsGroup& group) {
  projection::DmsGroup converted = group;
  return projection::DmsToDegrees(converted);
}

// Before its values a row takes 12 items in the kDms layout (id, two groups of four, angle,
// alternate pair) and 6 in the other.
PostingRecord ReadRecord(text::ItemReader& reader, PostingLayout layout) {
  PostingRecord record;
  record.id = reader.ReadString();
  // Pads a short id with blanks and cuts a long one, so every id has the same length.
  record.id.resize(kPostingIdLength, ' ');
  if (layout == PostingLayout::kDms) {
    // The braces guarantee that the left group is read first; arguments of an ordinary function
    // call would have no fixed order.
    std::array<projection::DmsGroup, 2> groups{ReadGroup(reader), ReadGroup(reader)};
    record.location = {GroupDegrees(groups[0]), GroupDegrees(groups[1])};
    record.dms = std::move(groups);
  } else {
    record.location.first = reader.ReadDouble();
    record.location.second = reader.ReadDouble();
  }
  record.angle = reader.ReadInt16();
  record.alternate.first = reader.ReadDouble();
  record.alternate.second = reader.ReadDouble();
  return record;
}

std::string RowName(const text::ItemReader& reader, std::int64_t row) {
  return "ROW " + std::to_string(row) + " OF THE POSTING FILE " + reader.name();
}

}  // namespace

// A count of 0 reads nothing and gives an empty list.
std::vector<std::string> ReadPostingHeader(text::ItemReader& reader, std::int64_t count) {
  std::vector<std::string> lines;
  try {
    for (std::int64_t i = 0; i < count; ++i)
      lines.push_back(reader.ReadWholeLine());
  } catch (const platform::DeviceError& error) {
    if (error.number() == platform::ErrorNumber::kInputPastEnd) {
      throw PostingDataError("THE POSTING FILE " + reader.name() + " ENDS INSIDE ITS " +
                             std::to_string(count) + " HEADER LINES");
    }
    // Other device errors leave here unchanged, whereas ReadPostingRow wraps them.
    throw;
  }
  return lines;
}

PostingRow ReadPostingRow(text::ItemReader& reader, PostingLayout layout, std::int64_t valueCount,
                          std::int64_t row) {
  PostingRow result;
  try {
    result.record = ReadRecord(reader, layout);
    // The count must not be negative, since the cast would turn it into a huge size.
    result.values.reserve(static_cast<std::size_t>(valueCount));
    for (std::int64_t i = 0; i < valueCount; ++i)
      result.values.push_back(reader.ReadDouble());
  } catch (const platform::DeviceError& error) {
    if (error.number() == platform::ErrorNumber::kInputPastEnd)
      throw PostingDataError("THE POSTING FILE " + reader.name() + " ENDS INSIDE ITS ROW " +
                             std::to_string(row));
    throw PostingDataError(RowName(reader, row) + " CANNOT BE READ: " + error.what());
  } catch (const projection::InvalidHemisphereLetter&) {
    throw PostingDataError(RowName(reader, row) +
                           " HOLDS A HEMISPHERE LETTER OTHER THAN N, S, E "
                           "OR W");
  }
  return result;
}

void CheckIdCanBeWritten(std::string_view id, std::int64_t row, std::string_view fileName) {
  if (id.find('"') == std::string_view::npos)
    return;
  // The quote found above ensures a non-blank character, so this is a valid position; A"1 followed
  // by blanks gives 2, and the message shows the first 3 characters.
  const std::size_t end = id.find_last_not_of(' ');
  throw PostingDataError("ROW " + std::to_string(row) + " OF " + std::string(fileName) + ": ID " +
                         std::string(id.substr(0, end + 1)) +
                         " HOLDS A DOUBLE QUOTE AND CANNOT BE WRITTEN");
}

}  // namespace orv::formats
