#include "map/formats/plot_control.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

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

bool IsPen(float pen) {
  return pen >= 1 && pen <= 16;
}

bool IsLineType(float type) {
  return (type >= 0 && type <= 18) || type == 98 || type == 99;
}

constexpr std::string_view kFixAndRetry = "FIX PLOT FILE AND RETRY!!!!";

/// Where the advice to fix the file stands: after an empty line, or (for the first line of the
/// file) before it.
enum class Advice : std::uint8_t { kAfterEmptyLine, kBeforeEmptyLine };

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
  if (header.force < 1 || header.force > 8)
    Refuse({"FORCE MUST BE BETWEEN 1 AND 8"}, Advice::kAfterEmptyLine, true);
  return header;
}

/// Reads the continuation lines of a row by the class of its code, echoing each read.
void ReadContinuation(text::ItemReader& reader, CodeClass codeClass, PlotControlRow& row,
                      text::TextSink& echo) {
  switch (codeClass) {
    case CodeClass::kLine:
    case CodeClass::kSmoothedLine:
      if (row.C(3) == 98) {
        row.C(5) = reader.ReadSingle();
        text::PrintLine(echo, row.C(5));
      } else if (row.C(4) != 0) {
        const auto [spacing, pen] = reader.ReadItems<float, float>();
        text::PrintLine(echo, spacing, pen);
        row.C(5) = spacing == 0 ? 0.25F : spacing;
        row.C(6) = pen;
      }
      return;
    case CodeClass::kSymbol:
      std::tie(row.text, row.C(5)) = reader.ReadItems<std::string, float>();
      text::PrintLine(echo, row.text, row.C(5));
      std::tie(row.C(6), row.C(7)) = reader.ReadItems<float, float>();
      text::PrintLine(echo, row.C(6), row.C(7));
      std::tie(row.C(8), row.C(9)) = reader.ReadItems<float, float>();
      text::PrintLine(echo, row.C(8), row.C(9));
      return;
    case CodeClass::kOrientedSymbol:
      return;
    case CodeClass::kSymbolSet: {
      const std::string random = reader.ReadString();
      text::PrintLine(echo, random);
      row.text = text::UpperCased(random);
      return;
    }
    case CodeClass::kArea:
    case CodeClass::kArea800: {
      std::tie(row.C(5), row.C(6), row.C(7), row.C(10), row.C(11)) =
          reader.ReadItems<float, float, float, float, float>();
      text::PrintLine(echo, row.C(5), row.C(6), row.C(7), row.C(10), row.C(11));
      if (!IsPen(row.C(10)))
        RefusePen();
      if (!IsLineType(row.C(11)))
        RefuseLineType();
      if (row.C(5) == 3 || row.C(5) == 6) {
        std::string random;
        std::tie(row.C(8), row.C(9), random) = reader.ReadItems<float, float, std::string>();
        text::PrintLine(echo, row.C(8), row.C(9), random);
        row.text = text::UpperCased(random);
      }
      return;
    }
    case CodeClass::kText:
    case CodeClass::kSmoothedText:
      std::tie(row.text, row.C(5)) = reader.ReadItems<std::string, float>();
      text::PrintLine(echo, row.text, row.C(5));
      return;
    case CodeClass::kNone:
      break;
  }
  Refuse({"INVALID CODE SPECIFIED MUST BE ", "BETWEEN 1 AND 899"});
}

PlotControlTable ReadCheckedTable(text::ItemReader& reader, text::TextSink& echo) {
  PlotControlTable table;
  while (true) {
    PlotControlRow row;
    std::string comment;
    std::tie(row.C(1), row.C(2), row.C(3), row.C(4), comment) =
        reader.ReadItems<float, float, float, float, std::string>();
    text::PrintLine(echo, row.C(1), row.C(2), row.C(3), row.C(4), comment);
    if (row.C(1) == 0 && row.C(2) == 0 && row.C(3) == 0 && row.C(4) == 0)
      break;
    if (table.rows.size() == kPlotControlRows) {
      Refuse({"MORE THAN " + std::to_string(kPlotControlRows) + " CODES IN " + reader.name(),
              "THE PLOT CONTROL TABLE HOLDS " + std::to_string(kPlotControlRows) + " ROWS"});
    }
    if (row.code() == 0)
      Refuse({"INVALID CODE NUMBER MUST BE ", "BETWEEN 1 AND 799"});
    if (!IsPen(row.pen()))
      RefusePen();
    const CodeClass codeClass = database::ClassOfCode(row.code());
    if ((codeClass == CodeClass::kLine || codeClass == CodeClass::kArea ||
         codeClass == CodeClass::kSmoothedLine) &&
        !IsLineType(row.C(3))) {
      RefuseLineType();
    }
    ReadContinuation(reader, codeClass, row, echo);
    table.rows.push_back(std::move(row));
    if (reader.AtEnd())
      break;
  }
  return table;
}

}  // namespace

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
    throw PlotControlReadError(error);
  }
}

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
