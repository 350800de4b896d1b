// Menu choices 1, 2 and 4: entries of chosen codes into a new data base or an ASCII exchange
// file, and a new data base from such a file.

#include <memory>
#include <optional>
#include <string>

#include "text/item_reader.h"
#include "utilities/data_bases.h"
#include "utilities/exchange_file.h"
#include "utilities/operations.h"

namespace orv::orvtools {
namespace {

/// -1 takes every live entry; any other code the entries of that code.
EntrySelection SubsetSelection(float code) {
  return [code](const database::IndexEntryRecord& record) {
    return code == -1 || record.code == code;
  };
}

/// Any negative code takes every live entry with a last record; another the entries of that
/// code.
EntrySelection ExportSelection(float code) {
  return [code](const database::IndexEntryRecord& record) {
    return record.isLiveToItsEnd() && (code < 0 || record.code == code);
  };
}

}  // namespace

void SelectSubsetByCode(platform::Console& console) {
  std::optional<DataBasePair> pair = OpenDataBasePair(console);
  if (!pair)
    return;
  // A positive code is asked again after its pass, so that several codes (or one twice) can
  // be copied; 0, -1 (all) and any other negative code end the selection.
  database::DamageReport damage;
  for (float code = AskCode(console); code != 0; code = AskCode(console)) {
    ForEachSelectedIndexEntry(
        pair->input, SubsetSelection(code), damage,
        [&](const database::IndexEntry& entry) { pair->output.AppendCopy(pair->input, entry); });
    if (code < 0)
      break;
  }
  ShowEntryCount(console.display, pair->output.Finish());
  ShowLeftOut(console, damage);
}

void ExportAsciiFile(platform::Console& console) {
  console.display.Clear();
  std::optional<database::MapDataBase> input = OpenInputDataBase(console);
  if (!input)
    return;
  const std::unique_ptr<platform::TextWriter> file = AskOutputTextFile(
      console, "ENTER FILENAME FOR OUTPUT ASCII FILE: ", DataBaseFiles(input->name()));
  if (!file)
    return;
  file->Write(ExchangeHeaderText(input->units(), input->header()));
  database::DamageReport damage;
  for (float code = AskCode(console); code != 0; code = AskCode(console)) {
    ForEachSelectedEntry(*input, ExportSelection(code), damage, [&](const database::Entry& entry) {
      file->Write(ExchangeEntryText(entry.number, entry.record, entry.points));
    });
    if (code < 0)
      break;
  }
  file->Close();
  ShowLeftOut(console, damage);
}

void ImportAsciiFile(platform::Console& console) {
  console.display.Clear();
  const std::unique_ptr<platform::TextReader> file =
      AskAsciiInputFile(console, "ENTER FILENAME FOR INPUT ASCII FILE: ");
  if (!file)
    return;
  text::ItemReader reader(*file);
  const ExchangeHeader header = ReadExchangeHeader(reader);
  std::optional<OutputDataBase> output =
      OpenOutputDataBase(console, header.units, header.title, header.corners);
  if (!output)
    return;
  try {
    ReadExchangeEntries(reader, *output);
  } catch (const OperationError&) {
    output->Finish();  // the entries read whole stay a sound data base
    throw;
  }
  ShowEntryCount(console.display, output->Finish());
}

}  // namespace orv::orvtools
