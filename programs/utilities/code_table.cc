// Menu choice 14: the table of the codes of a data base.

#include "utilities/code_table.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "text/numbers.h"
#include "text/using_template.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {

std::vector<CodeTableRow> CountCodes(database::MapDataBase& input, database::DamageReport& damage) {
  std::vector<CodeTableRow> rows;
  // The first row of each whole-number code: only a whole code can equal a row's code.
  std::unordered_map<double, std::size_t> firstRow;
  const database::EntryWalk walk{
      .selected = [](const database::IndexEntryRecord& record) { return record.isLiveToItsEnd(); }};
  for (const database::IndexEntry& entry : input.Entries(damage, walk)) {
    const database::IndexEntryRecord& record = entry.record;
    const double code = record.code;
    if (std::trunc(code) == code) {
      if (const auto row = firstRow.find(code); row != firstRow.end()) {
        ++rows[row->second].count;
        continue;
      }
    }
    if (rows.size() == kMaxCodeTableRows) {
      throw OperationError("DATA BASE " + input.name() + " HAS MORE THAN " +
                           std::to_string(kMaxCodeTableRows) +
                           " ROWS OF CODES FOR THE TABLE; NO TABLE IS WRITTEN");
    }
    const double rounded = std::nearbyint(code);
    firstRow.try_emplace(rounded, rows.size());
    rows.push_back({rounded, 1});
  }
  return rows;
}

std::string CodeTableText(std::span<const CodeTableRow> rows) {
  const text::UsingTemplate line("##### ######");
  std::string text;
  for (const CodeTableRow& row : rows)
    text += line(row.code, row.count) + "\r\n";
  return text;
}

void TabulateCodes(platform::Console& console) {
  console.display.Clear();
  std::optional<database::MapDataBase> input = OpenInputDataBase(console);
  if (!input)
    return;
  constexpr std::string_view kPrompt = "ENTER FILENAME FOR OUTPUT ASCII TABLE: ";
  const std::vector<std::string> inputs = DataBaseFiles(input->name());
  std::optional<std::string> name = AskOutputFileName(console, kPrompt, inputs);
  if (!name)
    return;
  // The table is made before the file is replaced, so that a refused table leaves the file
  // as it was.
  database::DamageReport damage;
  const std::vector<CodeTableRow> rows = CountCodes(*input, damage);
  std::unique_ptr<platform::TextWriter> file = OpenOutputTextFile(console, *name);
  while (!file) {
    name = AskOutputFileName(console, kPrompt, inputs);
    if (!name)
      return;
    file = OpenOutputTextFile(console, *name);
  }
  file->Write(CodeTableText(rows));
  file->Close();
  ShowLeftOut(console, damage);
}

}  // namespace orv::orvtools
