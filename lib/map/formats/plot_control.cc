/*
 * Reads a plot control file: a header of scales, offsets and flags, then a table of code rows with
 * their continuation lines. ReadPlotControl checks the values and echoes each read before judging
 * it, so the offending input is on the screen when a refusal follows. Refusals and device errors
 * both leave it as PlotControlError, which carries the lines to show. ReadPlotControlHeader walks
 * the same header layout without echo or checks, so a change of layout has to be made in both.
 */
#include "map/formats/plot_control.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "map/formats/config_files.h"
#include "platform/errors.h"
#include "text/letters.h"

namespace orv::formats {
namespace {

using database::CodeClass;
using database::Units;

bool IsYesOrNo(const std::string& flag) {
  return flag == "Y" || flag == "N";
}

// Both ends are included, and a fractional pen such as 2.5 passes, as the value is compared as it
// was read.
bool IsPen(float pen) {
  return pen >= 1 && pen <= 16;
}

// Besides the range 0 to 18, two named types outside it are accepted.
bool IsLineType(float type) {
  return (type >= 0 && type <= 18) || type == kDoubleLineType || type == kNoLineType;
}

constexpr std::string_view kFixAndRetry = "FIX PLOT FILE AND RETRY!!!!";

/// Where the advice to fix the file stands: after an empty line, or (for the first line of the
/// file) before it.
enum class Advice : std::uint8_t { kAfterEmptyLine, kBeforeEmptyLine };

// Never returns, so the code after a failed check can rely on the value. Each element of problem
// becomes a line of its own: the pen refusal has six lines, namely the heading, two of problem, an
// empty one, the advice and the key prompt.
[[noreturn]] void Refuse(std::vector<std::string> problem, Advice advice = Advice::kAfterEmptyLine,
                         bool clearsScreen = false) {
  std::vector<std::string> lines{"PLOT FILE ERROR"};
  for (std::string& line : problem)
    lines.push_back(std::move(line));
  if (advice == Advice::kAfterEmptyLine) {
    lines.emplace_back();
    lines.emplace_back(kFixAndRetry);
  } else {
    lines.emplace_back(kFixAndRetry);
    lines.emplace_back();
  }
  lines.emplace_back("HIT ANY KEY TOO CONTINUE.");
  throw PlotControlError(std::move(lines), clearsScreen);
}

[[noreturn]] void RefusePen() {
  Refuse({"INVALID PEN NUMBER MUST BE ", "BETWEEN 1 AND 16"});
}

[[noreturn]] void RefuseLineType() {
  Refuse({"INVALID LINE TYPE MUST BE ", "BETWEEN 0 AND 18 OR 98 OR 99"});
}

// For Cartesian units the reciprocal is kept, so 2000 in the file is stored as 0.0005; other units
// keep the number as read. The division is why ReadCheckedHeader refuses a scale of 0 before it
// calls this.
void StoreScales(PlotControlHeader& header, float xScale, float yScale, Units units) {
  if (units == Units::kCartesian) {
    header.xScale = 1.0F / xScale;
    header.yScale = 1.0F / yScale;
  } else {
    header.xScale = xScale;
    header.yScale = yScale;
  }
}

/// Reads and checks the header, echoing each read.
PlotControlHeader ReadCheckedHeader(text::ItemReader& reader, Units units, text::TextSink& echo) {
  PlotControlHeader header;
  const std::string cornerFlag = reader.ReadString();
  text::PrintLine(echo, cornerFlag);
  const std::string corners = text::UpperCased(cornerFlag);
  if (!IsYesOrNo(corners)) {
    Refuse({"FIRST LINE OF PLOT FILE MUST CONTAIN A Y OR N",
            "TO INDICATE WHETHER YOU WANT THE DATA BASE CORNERS",
            "USED FOR PLOT CORNERS OR WHETHER YOU ARE SPECIFYING ", "THE CORNERS."},
           Advice::kBeforeEmptyLine);
  }
  // The flag asks whether the data base corners are used, so N is the answer that brings corner
  // lines. After a Y the scales follow at once; corner lines left in the file would be read as
  // scales.
  header.cornersGiven = corners == "N";
  if (header.cornersGiven) {
    for (std::string& line : header.cornerLines) {
      line = reader.ReadWholeLine();
      text::PrintLine(echo, line);
    }
  }

  const auto [xScale, yScale] = reader.ReadItems<float, float>();
  text::PrintLine(echo, xScale, yScale);
  if (xScale == 0 || yScale == 0)
    Refuse({std::string(kZeroScaleMessage)});
  StoreScales(header, xScale, yScale, units);

  std::tie(header.xOffset, header.yOffset) = reader.ReadItems<float, float>();
  text::PrintLine(echo, header.xOffset, text::kNextZone, header.yOffset);

  const std::string draft = reader.ReadString();
  text::PrintLine(echo, draft);
  if (!IsYesOrNo(text::UpperCased(draft))) {
    Refuse({"DRAFT MODE MUST BE SPECIFIED AS A Y OR N",
            "TO INDICATE WHETHER YOU WANT DRAFT MODE OR NOT "});
  }
  header.draft = text::UpperCased(draft) == "Y";

  const std::string rotate = reader.ReadString();
  text::PrintLine(echo, rotate);
  if (!IsYesOrNo(text::UpperCased(rotate))) {
    Refuse({"ROTATION MUST BE SPECIFIED AS A Y OR N",
            "TO INDICATE WHETHER YOU WANT THE PLOT ROTATED", "ON THE PAPER OR NOT "});
  }
  header.rotate = text::UpperCased(rotate) == "Y";

  std::tie(header.speed, header.force) = reader.ReadItems<float, float>();
  text::PrintLine(echo, header.speed, header.force);
  if (header.speed < 1 || header.speed > 80)
    Refuse({"SPEED MUST BE BETWEEN 1 AND 80"});
  // The only refusal here that asks for a cleared screen, so LoadPlotControlFile wipes the echo
  // before it prints the lines.
  if (header.force < 1 || header.force > 8)
    Refuse({"FORCE MUST BE BETWEEN 1 AND 8"}, Advice::kAfterEmptyLine, true);
  return header;
}

/// Reads one continuation line into `row`, echoes it as one plain write, and checks it.
void ReadContinuationLine(text::ItemReader& reader, const ContinuationLine& line,
                          PlotControlRow& row, text::TextSink& echo) {
  std::vector<text::ItemKind> kinds;
  kinds.reserve(line.items.size());
  for (const ContinuationItem& item : line.items)
    kinds.push_back(item.column == kRowText ? text::ItemKind::kString : text::ItemKind::kSingle);
  // The whole line is read as one group, with the kinds taken from its layout, before anything is
  // echoed or stored.
  const std::vector<text::Item> values = reader.ReadItems(kinds);

  for (const text::Item& value : values)
    std::visit([&echo](const auto& read) { text::Print(echo, read); }, value);
  echo.EndLine();

  for (std::size_t i = 0; i < values.size(); ++i) {
    const ContinuationItem& item = line.items[i];
    if (item.column == kRowText) {
      const std::string& read = std::get<std::string>(values[i]);
      row.text = item.upperCased ? text::UpperCased(read) : read;
    } else {
      const float read = std::get<float>(values[i]);
      // The replacement applies to a zero only, and a zeroReadsAs of 0 means none. With a
      // zeroReadsAs of 7, a 0 in the file is echoed as 0 but stored as 7.
      row.C(item.column) = read == 0 && item.zeroReadsAs != 0 ? item.zeroReadsAs : read;
    }
  }
  // A second pass, after the whole line is stored, so the checks see the replaced values and not
  // the zeros of the file.
  for (const ContinuationItem& item : line.items) {
    if (item.check == ItemCheck::kPen && !IsPen(row.C(item.column)))
      RefusePen();
    if (item.check == ItemCheck::kLineType && !IsLineType(row.C(item.column)))
      RefuseLineType();
  }
}

/// Reads the continuation lines of a row by the class of its code, echoing each read.
void ReadContinuation(text::ItemReader& reader, CodeClass codeClass, PlotControlRow& row,
                      text::TextSink& echo) {
  if (codeClass == CodeClass::kNone)
    Refuse({"INVALID CODE SPECIFIED MUST BE ", "BETWEEN 1 AND 899"});
  for (const ContinuationLine& line : ContinuationLines(codeClass)) {
    // The condition is tested against the row as filled so far, so an item of one continuation
    // line can decide whether a later one is read. The lines must therefore be taken in layout
    // order.
    if (Follows(line, row))
      ReadContinuationLine(reader, line, row, echo);
  }
}

PlotControlTable ReadCheckedTable(text::ItemReader& reader, text::TextSink& echo) {
  PlotControlTable table;
  while (true) {
    PlotControlRow row;
    std::string comment;
    // The comment belongs to the group, so even the closing row of zeros must have one. It is
    // echoed and then dropped.
    std::tie(row.C(1), row.C(2), row.C(3), row.C(4), comment) =
        reader.ReadItems<float, float, float, float, std::string>();
    text::PrintLine(echo, row.C(1), row.C(2), row.C(3), row.C(4), comment);
    if (row.C(1) == 0 && row.C(2) == 0 && row.C(3) == 0 && row.C(4) == 0)
      break;
    // Tested after the closing row, so a table that is exactly full may still be ended by its
    // zeros. Only a further real row is refused.
    if (table.rows.size() == kPlotControlRows) {
      Refuse({"MORE THAN " + std::to_string(kPlotControlRows) + " CODES IN " + reader.name(),
              "THE PLOT CONTROL TABLE HOLDS " + std::to_string(kPlotControlRows) + " ROWS"});
    }
    // Four zeros have already ended the table, so this catches a row such as 0, 1, 0, 0.
    if (row.code() == 0)
      Refuse({"INVALID CODE NUMBER MUST BE ", "BETWEEN 1 AND 799"});
    if (!IsPen(row.pen()))
      RefusePen();
    const CodeClass codeClass = database::ClassOfCode(row.code());
    // The check below uses the column of the line classes for areas as well, which is right only
    // while both layouts keep the type in the same column.
    static_assert(plot_columns::lines::kLineType == plot_columns::areas::kOutlineType);
    if ((codeClass == CodeClass::kLine || codeClass == CodeClass::kArea ||
         codeClass == CodeClass::kSmoothedLine) &&
        !IsLineType(row.C(plot_columns::lines::kLineType))) {
      RefuseLineType();
    }
    ReadContinuation(reader, codeClass, row, echo);
    table.rows.push_back(std::move(row));
    // A file may end after a complete row without the row of zeros. The test comes after a row, so
    // the file must hold at least one row or the closing zeros after its header.
    if (reader.AtEnd())
      break;
  }
  return table;
}

}  // namespace

// Compares the codes exactly and returns the first match in file order. The pointer leads into
// rows and is good only until that vector changes.
const PlotControlRow* PlotControlTable::Find(float code) const {
  for (const PlotControlRow& row : rows) {
    if (row.code() == code)
      return &row;
  }
  return nullptr;
}

PlotControlError::PlotControlError(std::vector<std::string> lines, bool clearsScreen)
    : std::runtime_error(JoinedLines(lines)),
      lines_(std::move(lines)),
      clearsScreen_(clearsScreen) {}

PlotControlFile ReadPlotControl(text::ItemReader& reader, Units units, text::TextSink& echo) {
  try {
    PlotControlFile file;
    file.header = ReadCheckedHeader(reader, units, echo);
    file.table = ReadCheckedTable(reader, echo);
    return file;
  } catch (const platform::DeviceError& error) {
    // Only device errors are converted; a PlotControlError from a failed check passes through with
    // its own lines.
    throw PlotControlReadError(error);
  }
}

// Returns the error instead of throwing it, so LoadPlotControlFile can use the same wording for a
// file that does not open.
PlotControlError PlotControlReadError(const platform::DeviceError& error) {
  std::vector<std::string> lines;
  if (error.number() == platform::ErrorNumber::kInputPastEnd) {
    lines.emplace_back("PREMATURE EOF IN PLOT CONTROL FILE");
  } else {
    text::StringSink line;
    text::Print(line, "BASIC ERROR CODE ", static_cast<std::int16_t>(error.code()),
                " READING PLOT CONTROL FILE");
    lines.push_back(line.text());
  }
  lines.emplace_back("HIT ANY KEY TO CONTINUE");
  return PlotControlError(std::move(lines), false);
}

// Anything but N counts as no corners given, and anything but Y as false for draft and rotation.
// Device errors reach the caller unconverted.
PlotControlHeader ReadPlotControlHeader(text::ItemReader& reader, Units units) {
  PlotControlHeader header;
  header.cornersGiven = text::UpperCased(reader.ReadString()) == "N";
  if (header.cornersGiven) {
    for (std::string& line : header.cornerLines)
      line = reader.ReadWholeLine();
  }
  const auto [xScale, yScale] = reader.ReadItems<float, float>();
  StoreScales(header, xScale, yScale, units);
  std::tie(header.xOffset, header.yOffset) = reader.ReadItems<float, float>();
  header.draft = text::UpperCased(reader.ReadString()) == "Y";
  header.rotate = text::UpperCased(reader.ReadString()) == "Y";
  std::tie(header.speed, header.force) = reader.ReadItems<float, float>();
  return header;
}

}  // namespace orv::formats
