/*
 * Turns a data base into text of fixed columns and reads such text back into an output data base.
 * Writing builds strings from shared line templates. Reading takes one item after the other from
 * an ItemReader that keeps its place between calls, so ReadExchangeHeader must run before
 * ReadExchangeEntries. Device errors met on the way become an OperationError that tells where in
 * the file reading stopped.
 */
#include "utilities/exchange_file.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;

constexpr std::size_t kTitleWidth = 16;
constexpr std::string_view kGeodeticWord = "GEODETIC";
constexpr std::string_view kCartesianWord = "CARTESIAN";

const text::UsingTemplate& WordLine() {
  // The two backslashes and the 14 blanks between them make a field of 16, which must agree with
  // kTitleWidth. Being static, the template is built on the first call and reused for later lines.
  static const text::UsingTemplate line("\\              \\");
  return line;
}
const text::UsingTemplate& CornerLine() {
  static const text::UsingTemplate line("######.###### ######.######");
  return line;
}
const text::UsingTemplate& HeadLine() {
  static const text::UsingTemplate line("###### #### #### ###### ######");
  return line;
}
const text::UsingTemplate& PointLine() {
  static const text::UsingTemplate line("               ######.######   ######.######");
  return line;
}

std::string FileName(const text::ItemReader& reader) {
  return reader.name();
}

[[noreturn]] void Malformed(const text::ItemReader& reader, const std::string& where,
                            const platform::DeviceError& error) {
  // A file that stops early gets a message of its own; other failures carry the text of the device
  // error.
  if (error.number() == platform::ErrorNumber::kInputPastEnd)
    throw OperationError("THE ASCII FILE " + FileName(reader) + " ENDS INSIDE " + where);
  throw OperationError("THE ASCII FILE " + FileName(reader) + " CANNOT BE READ IN " + where + ": " +
                       error.what());
}

/// A line read as one string item: a quoted one without its quotes; an unquoted one whole, so
/// that a title with a comma in it comes back as it was exported.
std::string LineItem(text::ItemReader& reader) {
  std::string line = reader.ReadWholeLine();
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos || line[first] != '"')
    return line;
  const std::size_t close = line.find('"', first + 1);
  // In a line of two blanks and "AB" in quotes, first is 2 and close is 5, so 5 - 2 - 1 = 2
  // characters are taken. Without a closing quote the length is npos, which takes the rest of the
  // line.
  return line.substr(first + 1, close == std::string::npos ? close : close - first - 1);
}

}  // namespace

std::string ExchangeHeaderText(Units units, const database::DataBaseHeader& header) {
  std::string text;
  text += WordLine()(units == Units::kGeodetic ? kGeodeticWord : kCartesianWord) + "\r\n";
  text += WordLine()(header.title) + "\r\n";
  for (const Point& corner : header.corners)
    text += CornerLine()(corner.first, corner.second) + "\r\n";
  return text;
}

std::string ExchangeEntryText(std::int32_t number, const database::IndexEntryRecord& record,
                              std::span<const Point> points) {
  std::string text;
  text.reserve(48 * (points.size() + 1));
  // The count comes from the points passed in, so it agrees with the number of lines that follow.
  HeadLine().Append(text, number, points.size(), record.code, record.p1, record.p2);
  text += "\r\n";
  for (const Point& point : points) {
    PointLine().Append(text, point.first, point.second);
    text += "\r\n";
  }
  return text;
}

ExchangeHeader ReadExchangeHeader(text::ItemReader& reader) {
  ExchangeHeader header;
  try {
    const std::string word = LineItem(reader);
    const std::size_t first = word.find_first_not_of(" \t");
    // The npos test guards the index: a blank line has no first letter and gives cartesian.
    header.units =
        first != std::string::npos && word[first] == 'G' ? Units::kGeodetic : Units::kCartesian;
    header.title = LineItem(reader);
    // "LAKE" gains 12 blanks, while a title of 20 characters loses its last 4.
    header.title.resize(kTitleWidth, ' ');
    for (Point& corner : header.corners) {
      corner.first = reader.ReadDouble();
      corner.second = reader.ReadDouble();
    }
  } catch (const platform::DeviceError& error) {
    Malformed(reader, "ITS FIRST SIX LINES (UNITS, TITLE AND CORNERS)", error);
  }
  return header;
}

void ReadExchangeEntries(text::ItemReader& reader, OutputDataBase& output) {
  std::vector<Point> points;
  // The ordinal counts entries in this file for the messages, and may differ from the number
  // written in the head line.
  for (std::int64_t ordinal = 1; !reader.AtEnd(); ++ordinal) {
    const std::string where = "ITS ENTRY " + std::to_string(ordinal);
    database::EntryValues values;
    try {
      reader.ReadDouble();  // the entry's number in its source: the entries are numbered anew
      const double count = std::nearbyint(reader.ReadDouble());
      // Written as a negation so that NaN is refused too. The check must precede the cast and the
      // resize, which need a count that is in range.
      if (!(count >= 0 && count <= database::kMaxRecordNumber)) {
        throw OperationError("THE ASCII FILE " + FileName(reader) + " GIVES " + where +
                             " A COUNT OF POINTS OF" + text::NumberText(count));
      }
      values.code = reader.ReadSingle();
      values.p1 = reader.ReadSingle();
      values.p2 = reader.ReadSingle();
      points.resize(static_cast<std::size_t>(count));
      for (Point& point : points) {
        point.first = reader.ReadDouble();
        point.second = reader.ReadDouble();
      }
    } catch (const platform::DeviceError& error) {
      Malformed(reader, where, error);
    }
    // Appending stands outside the try, so that a device error of the output is not reported as a
    // fault of the ASCII file.
    output.Append(values, points);
  }
}

}  // namespace orv::orvtools
