// Menu choice 15: a posting data file into a data base of symbols and a data matrix file.

#include "utilities/posting_import.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/console/corners.h"
#include "map/console/text_screen.h"
#include "map/console/units_question.h"
#include "map/formats/data_matrix.h"
#include "platform/line_input.h"
#include "text/keyboard_answer.h"
#include "utilities/operations.h"

namespace orv::orvtools {
namespace {

using database::Units;
using formats::PostingLayout;

// An empty answer counts as G.
Units AskPostingUnits(platform::Console& console) {
  return console::AskUnits(
      console, {.prompt = "DOES THIS FILE CONTAIN GEODETIC OF CARTESIAN COORDINATES(G/C): ",
                .refusal = "INVALID RESPONSE! USE G OR C",
                .emptyAnswer = "G"});
}

// Accepts 0 and whole numbers up to kMaxRecordNumber. 12.5 fails because its truncation is 12,
// infinity fails the upper bound, and a NaN fails every comparison. The conversion to an integer
// in AskCounts relies on this test, since it is undefined for a double out of range.
bool IsCount(double value) {
  return value >= 0 && value <= database::kMaxRecordNumber && std::trunc(value) == value;
}

/// The three counts of the file; numbers that cannot be counts are refused, with a key, and
/// asked again.
void AskCounts(platform::Console& console, PostingFileShape& shape) {
  for (;;) {
    // Taken as doubles, so that a fraction or a number too large can be judged by IsCount and
    // refused with the message below.
    const auto [rows, columns, lines] = text::Ask<double, double, double>(
        console, {.prompt = "ENTER #ROWS, #DATA COLUMNS, #TEXT LINES: "});
    if (IsCount(rows) && IsCount(columns) && IsCount(lines)) {
      shape.rows = static_cast<std::int64_t>(rows);
      shape.valueColumns = static_cast<std::int64_t>(columns);
      shape.headerLines = static_cast<std::int64_t>(lines);
      return;
    }
    console::ShowKeyRefusal(console, {.keyPrompt = "NUMBERS, 0 OR MORE. HIT ANY KEY TO RETRY"},
                            {"THE NUMBERS OF ROWS, DATA COLUMNS AND TEXT LINES MUST BE WHOLE"});
  }
}

}  // namespace

// Handles one row at a time, in a fixed order: read, check the identifier, append the entry, write
// the matrix line. Reading and checking come first, so a row that fails there leaves neither an
// entry nor a line, and the two outputs stay in step.
void ImportPostingRows(text::ItemReader& reader, const PostingFileShape& shape, float code,
                       OutputDataBase& output, platform::TextWriter& matrix) {
  // The reader moves forward through the file, so the header must be consumed before the first row
  // is read.
  formats::ReadPostingHeader(reader, shape.headerLines);
  std::vector<database::Point> points;
  // Rows count from 1, and that number links the entry's P1 to its matrix line. With 0 rows both
  // outputs get nothing here.
  for (std::int64_t row = 1; row <= shape.rows; ++row) {
    const formats::PostingRow posting =
        formats::ReadPostingRow(reader, shape.layout, shape.valueColumns, row);
    formats::CheckIdCanBeWritten(posting.record.id, row, reader.name());
    // Replaces whatever the row before left, so an entry has one point, or two with an alternate
    // position.
    points.assign(1, posting.record.location);
    if (posting.record.hasAlternate())
      points.push_back(posting.record.alternate);
    output.Append({.code = code,
                   .p1 = static_cast<float>(row),
                   .p2 = static_cast<float>(posting.record.angle)},
                  points);
    matrix.WriteLine(
        formats::DataMatrixLine(static_cast<std::int32_t>(row), posting.record.id, posting.values));
  }
}

void ImportPostingFile(platform::Console& console) {
  platform::Display& display = console.display;
  display.Clear();
  const std::unique_ptr<platform::TextReader> file =
      AskAsciiInputFile(console, "ENTER FILENAME FOR INPUT ORVSPOT FILE: ");
  if (!file)
    return;
  PostingFileShape shape;
  const Units units = AskPostingUnits(console);
  // Cartesian units skip this question and keep the default layout of PostingFileShape.
  if (units == Units::kGeodetic) {
    const std::string format =
        AskLetter(console, "ENTER FORMAT OF GEODETIC COORDINATES?(DD OR dms): ", "DD");
    // Only the answer DD selects decimal degrees; any other is taken as degrees, minutes and
    // seconds.
    shape.layout = format == "DD" ? PostingLayout::kDecimalDegrees : PostingLayout::kDms;
  }
  AskCounts(console, shape);
  std::optional<OutputDataBase> output = OpenOutputDataBase(console, units, "", {});
  if (!output)
    return;
  display.Print("ENTER TITLE FOR OUTPUT DATA BASE: ");
  const std::string title = platform::ReadLine(display, console.keyboard);
  const database::Corners corners =
      *console::SpecifyDatabaseCorners(console, units, console::kUtilitiesCornerMenu);
  output->SetTitleAndCorners(title, corners);
  const auto code =
      text::Ask<float>(console, {.prompt = "ENTER ORVANE CODE TO ASSIGN (100-199): "});
  // The data matrix must not replace the posting file or a file of the new data base.
  std::vector<std::string> inputs = DataBaseFiles(output->name());
  inputs.push_back(file->name());
  const std::unique_ptr<platform::TextWriter> matrixFile =
      AskOutputTextFile(console, "ENTER FILENAME FOR REFORMATTED DATA MATRIX: ", inputs);
  if (!matrixFile)
    return;
  platform::TextWriter& matrix = *matrixFile;
  // The reader works on `file`, which is declared earlier and therefore destroyed later.
  text::ItemReader reader(*file);
  try {
    ImportPostingRows(reader, shape, code, *output, matrix);
  } catch (const formats::PostingDataError&) {
    output->Finish();  // the rows read whole stay a sound data base, with their matrix lines
    matrix.Close();
    // Both outputs are complete by now, and the error goes on to the menu, which shows its text.
    // Other exceptions pass by this handler without the two closing calls.
    throw;
  }
  // The normal end closes the outputs in the same order as the handler above.
  output->Finish();
  matrix.Close();
}

}  // namespace orv::orvtools
