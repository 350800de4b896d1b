/*
 * Runs the console dialogues that open the inputs and outputs of an operation, and drives the
 * writer that fills an output data base. A dialogue loops until a name works or is left empty; the
 * helper it calls shows its own refusal and returns an empty optional or a null pointer, which the
 * loop takes as a request to ask again. OutputDataBase holds the data base and a writer made on
 * first use, and once that writer exists the counts come from it instead of the header. The
 * selection functions walk the input and hand its entries one after the other to a callback.
 */
#include "utilities/data_bases.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "map/console/input_files.h"
#include "map/console/left_out_entries.h"
#include "map/console/prompts.h"
#include "map/console/replace_warning.h"
#include "map/console/text_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "platform/errors.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "text/plain_write.h"

namespace orv::orvtools {
namespace {

using database::MapDataBase;
using database::Units;

/// Whether NAME.NDX exists, tested by opening it for reading. Another failure than a missing
/// file is shown with its number and a key: std::nullopt, and the name is asked again.
std::optional<bool> ProbeOutputName(platform::Console& console, std::string_view name) {
  // The three results steer the loop of OpenOutputDataBase: true leads to the replace warning,
  // false goes straight to creation, and the empty optional leads back to the name question.
  try {
    // The probe lives only inside this block, so it is destroyed before the caller goes on to
    // delete or create files of the same name.
    platform::RecordFile probe(std::string(name) + ".NDX", database::kIndexRecordLength,
                               platform::RecordFile::Mode::kReadOnly);
    return true;
  } catch (const platform::DeviceError& error) {
    // A missing file is the normal case of a new name, so it is an answer and not an error to
    // show.
    if (error.number() == platform::ErrorNumber::kFileNotFound)
      return false;
    text::DisplaySink screen(console.display);
    // The cursor may still stand behind the typed name; ending that line first puts the message at
    // the left edge.
    if (screen.column() != 1)
      screen.EndLine();
    text::PrintLine(screen, "AN ERROR ", text::kNextZone, static_cast<std::int16_t>(error.code()),
                    text::kNextZone, " HAS OCCURRED(SEE BASICA MANUAL)");
    console.display.PrintLine("HIT ANY KEY TO RETRY");
    console.keyboard.ReadKey();
    return std::nullopt;
  }
}

/// The warning before an existing data base is replaced; true when the user answers Y.
bool ConfirmReplace(platform::Console& console, std::string_view name) {
  console::WarnThatDataBaseExists(console, name);
  console.display.NewLine();
  return console::AskYesNo(console, console::kContinueCapitalsQuestion);
}

// The presence test makes a missing file a case of nothing to do. It is needed because
// ProbeOutputName looks at NAME.NDX alone and tells nothing about NAME.LSF.
void DeleteIfPresent(const std::string& name) {
  if (platform::FileExists(name))
    platform::DeleteFile(name);
}

}  // namespace

double AskPositiveNumber(platform::Console& console, std::string_view prompt,
                         std::string_view refusal) {
  for (;;) {
    const auto value = text::Ask<double>(console, {.prompt = prompt});
    // Zero and negative answers fail this test, and so would a NaN, since every ordered comparison
    // with NaN is false.
    if (value > 0)
      return value;
    console::ShowKeyRefusal(console, kRetryRefusal, {refusal});
  }
}

void ShowProgress(platform::Display& display, int column, std::string_view text) {
  constexpr int kProgressRow = 25;
  display.Locate(kProgressRow, column);
  display.Print(text);
}

std::optional<MapDataBase> OpenExistingDataBase(platform::Console& console, std::string_view name) {
  // The general message stands unless the data base is found damaged, in which case the text of
  // the damage replaces it; a device error leaves it as it is.
  std::string failure(console::kDataBaseOpenFailure);
  try {
    MapDataBase dataBase = MapDataBase::OpenDataBaseFiles(name, console::UnitsQuestionOn(console),
                                                          MapDataBase::Access::kReadOnly);
    // The header is read inside the try, so that damage found in it is refused here, while the
    // user can still give another name, and does not surface later in the operation.
    dataBase.ReadDataBaseHeader();
    return dataBase;
  } catch (const database::DamagedDataBase& damage) {
    failure = damage.what();
  } catch (const platform::DeviceError&) {
    // The usual reason is a name that names no data base; the refusal says to check it.
  }
  platform::Display& display = console.display;
  if (display.cursorColumn() != 1)
    display.NewLine();
  console::PrintMessage(display, failure);
  console::ShowKeyRefusal(console, console::kCheckDataBaseName, {});
  return std::nullopt;
}

std::optional<MapDataBase> OpenInputDataBase(platform::Console& console) {
  console.display.Clear();
  for (;;) {
    const auto name = text::Ask<std::string>(console, {.prompt = kInputNamePrompt});
    if (name.empty())
      return std::nullopt;
    if (std::optional<MapDataBase> dataBase = OpenExistingDataBase(console, name))
      return dataBase;
  }
}

// The data base is kept on the heap so that its address stays the same when this object is moved,
// as happens on the way into a DataBasePair. The writer is built on that address.
OutputDataBase::OutputDataBase(MapDataBase dataBase)
    : dataBase_(std::make_unique<MapDataBase>(std::move(dataBase))) {}

OutputDataBase::~OutputDataBase() {
  // Without a writer nothing was appended; this also covers a moved-from object, whose pointers
  // are both null, before dataBase_ is touched. Equal counts mean that nothing is pending: with 5
  // entries in the header and 7 in the writer, Finish still has to run.
  if (!writer_ || writer_->counts() == dataBase_->header().index)
    return;
  // Nothing may leave a destructor: an exception escaping here would terminate the program, even
  // more so while another one is already unwinding the stack.
  try {
    writer_->Finish();
  } catch (...) {
    // The data base keeps the entries of its last Finish; the failure that brought us here
    // is the one the user is told of.
  }
}

database::DataBaseWriter& OutputDataBase::Writer() {
  // The writer is made once and kept, because it carries the counts of the entries not yet
  // finished from one Append to the next.
  if (!writer_)
    writer_ = std::make_unique<database::DataBaseWriter>(*dataBase_);
  return *writer_;
}

void OutputDataBase::SetTitleAndCorners(std::string_view title, const database::Corners& corners) {
  // Starting from a copy of the present header carries its index counts over, so only the title
  // and the corners differ in what is written.
  database::DataBaseHeader header = dataBase_->header();
  header.title = title;
  header.corners = corners;
  dataBase_->WriteDataBaseHeader(header, database::HeaderScope::kWithTitleAndCorners);
}

void OutputDataBase::Append(const database::EntryValues& values,
                            std::span<const database::Point> points) {
  Writer().Append(values, points);
}

void OutputDataBase::AppendCopy(const database::MapDataBase& input,
                                const database::IndexEntry& entry) {
  Writer().AppendCopy(input, entry);
}

std::int32_t OutputDataBase::Finish() {
  // The writer must finish before the count is read. With nothing appended this call makes the
  // writer, so an empty output goes through the same path.
  Writer().Finish();
  return entryCount();
}

std::int32_t OutputDataBase::entryCount() const {
  // The header lags behind while entries are pending, so the writer's counts take precedence as
  // soon as there is a writer.
  return writer_ ? writer_->counts().entryCount : dataBase_->header().index.entryCount;
}

std::int32_t OutputDataBase::lastPointRecord() const {
  return writer_ ? writer_->counts().lastPointRecord : dataBase_->header().index.lastPointRecord;
}

std::optional<OutputDataBase> OpenOutputDataBase(platform::Console& console, Units units,
                                                 std::string_view title,
                                                 const database::Corners& corners,
                                                 std::span<const std::string> inputs) {
  console.display.Clear();
  for (;;) {
    const std::string name =
        console::EnterDataBaseName(console, console::kUtilitiesOutputNamePrompt, inputs);
    if (name.empty())
      return std::nullopt;
    // Two tests follow: the optional itself tells whether the probe got an answer, its value
    // whether the data base exists.
    const std::optional<bool> exists = ProbeOutputName(console, name);
    if (!exists)
      continue;
    if (*exists) {
      if (!ConfirmReplace(console, name))
        continue;
      // The old files go only after the answer Y. The names in `inputs` were refused before this
      // point, which keeps the deletion away from the data base being read.
      DeleteIfPresent(name + ".NDX");
      DeleteIfPresent(name + ".LSF");
    }
    database::DataBaseHeader header;
    header.title = title;
    header.corners = corners;
    return OutputDataBase(MapDataBase::Create(name, units, header));
  }
}

std::optional<DataBasePair> OpenDataBasePair(platform::Console& console) {
  std::optional<MapDataBase> input = OpenInputDataBase(console);
  // With no input the output dialogue still needs values, so it gets cartesian units and a default
  // header; the result is empty in that case whatever the user answers.
  const Units units = input ? input->units() : Units::kCartesian;
  const database::DataBaseHeader header = input ? input->header() : database::DataBaseHeader{};
  std::vector<std::string> inputs;
  if (input)
    inputs.push_back(input->name());
  std::optional<OutputDataBase> output =
      OpenOutputDataBase(console, units, header.title, header.corners, inputs);
  if (!input || !output)
    return std::nullopt;
  // The move comes last, after the units, header and name of the input have been used.
  return DataBasePair{std::move(*input), std::move(*output)};
}

void ForEachSelectedIndexEntry(MapDataBase& input, const EntrySelection& selected,
                               database::DamageReport& damage,
                               const std::function<void(const database::IndexEntry&)>& take) {
  for (const database::IndexEntry& entry : input.Entries(damage, {.selected = selected}))
    take(entry);
}

void ForEachSelectedEntry(MapDataBase& input, const EntrySelection& selected,
                          database::DamageReport& damage,
                          const std::function<void(const database::Entry&)>& take) {
  // One object serves the whole loop and is overwritten for the next entry, so `take` must copy
  // what it wants to keep beyond its call.
  database::Entry entry;
  for (const database::IndexEntry& index : input.Entries(damage, {.selected = selected})) {
    entry.number = index.number;
    entry.record = index.record;
    entry.points = ReadWholeEntry(input, index);
    take(entry);
  }
}

void ShowLeftOut(platform::Console& console, const database::DamageReport& damage) {
  console::ShowLeftOutEntries(console, damage);
}

std::vector<database::Point> ReadWholeEntry(const MapDataBase& input,
                                            const database::IndexEntry& index) {
  return input.ReadPoints(index.record.firstRecord, index.record.storedCount());
}

void ShowEntryCount(platform::Display& display, std::int32_t entryCount) {
  display.PrintLine("OUTPUT DATA BASE HAS " + text::PrintedNumber(static_cast<double>(entryCount)) +
                    " ENTRIES");
}

float AskCode(platform::Console& console) {
  // The answer is returned as typed; acting on -1 and 0 as the prompt describes them is left to
  // the caller.
  return text::Ask<float>(console, {.prompt = kCodePrompt});
}

std::unique_ptr<platform::TextReader> OpenAsciiInputFile(platform::Console& console,
                                                         std::string_view name) {
  // Only the opening is guarded. An error in reading the file later reaches the caller as an
  // exception.
  try {
    return std::make_unique<platform::TextReader>(name);
  } catch (const platform::DeviceError&) {
    platform::Display& display = console.display;
    if (display.cursorColumn() != 1)
      display.NewLine();
    display.PrintLine(kAsciiOpenFailure);
    display.PrintLine(kAsciiRetry);
    return nullptr;
  }
}

std::unique_ptr<platform::TextReader> AskAsciiInputFile(platform::Console& console,
                                                        std::string_view prompt) {
  for (;;) {
    const auto name = text::Ask<std::string>(console, {.prompt = prompt});
    if (name.empty())
      return nullptr;
    // A failed opening loops, so a null result of this function can only mean the empty answer.
    if (std::unique_ptr<platform::TextReader> file = OpenAsciiInputFile(console, name))
      return file;
  }
}

std::optional<std::string> AskOutputFileName(platform::Console& console, std::string_view prompt) {
  std::string name = text::Ask<std::string>(console, {.prompt = prompt});
  if (name.empty())
    return std::nullopt;
  return name;
}

std::vector<std::string> DataBaseFiles(std::string_view name) {
  // These extensions must agree with those that OpenOutputDataBase probes and deletes.
  return {std::string(name) + ".NDX", std::string(name) + ".LSF"};
}

std::optional<std::string> AskOutputFileName(platform::Console& console, std::string_view prompt,
                                             std::span<const std::string> inputs) {
  for (;;) {
    std::optional<std::string> name = AskOutputFileName(console, prompt);
    // The empty answer is tested first, so the name is dereferenced only when there is one.
    if (!name || !console::RefusedAsInputFile(console, *name, inputs))
      return name;
  }
}

std::unique_ptr<platform::TextWriter> OpenOutputTextFile(platform::Console& console,
                                                         std::string_view name,
                                                         platform::TextWriter::Mode mode) {
  try {
    return std::make_unique<platform::TextWriter>(name, mode);
  } catch (const platform::DeviceError&) {
    platform::Display& display = console.display;
    if (display.cursorColumn() != 1)
      display.NewLine();
    display.PrintLine(std::string(kOutputCreateFailure) + std::string(name));
    display.PrintLine(kAsciiRetry);
    return nullptr;
  }
}

std::unique_ptr<platform::TextWriter> AskOutputTextFile(platform::Console& console,
                                                        std::string_view prompt,
                                                        std::span<const std::string> inputs) {
  for (;;) {
    // Names of inputs are turned down before the file is created, so an output cannot take the
    // place of a file still to be read.
    const std::optional<std::string> name = AskOutputFileName(console, prompt, inputs);
    if (!name)
      return nullptr;
    if (std::unique_ptr<platform::TextWriter> file = OpenOutputTextFile(console, *name))
      return file;
  }
}

}  // namespace orv::orvtools
