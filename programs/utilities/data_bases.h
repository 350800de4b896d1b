#pragma once

// What every ORVTOOLS operation shares: the opening of its input and output data bases and of
// its text files, the output data base that it fills, and the failures that the menu reports.
//
// The common pattern of an operation that writes a data base reads top to bottom:
//
//     std::optional<DataBasePair> pair = OpenDataBasePair(console);   // input, then output
//     if (!pair)
//       return;                                   // a name left empty: back to the menu
//     ... the operation's own questions ...
//     database::DamageReport damage;
//     ForEachSelectedEntry(pair->input, selection, damage, [&](const database::Entry& entry) {
//       pair->output.Append(entry);                   // or the points it computed
//     });
//     ShowEntryCount(console.display, pair->output.Finish());
//     ShowLeftOut(console, damage);                   // the damaged entries left out, if any
//
// The input is opened read only: nothing of it is ever written, not even the units letter
// asked for. The output is created with its header (no entries, the input's title and
// corners unless the operation gives others), so that it is a sound, empty data base from the
// first moment. Appended entries gather in long runs and reach the disk with the header at
// Finish; an output given up without Finish (a failure, the end of input) is finished by its
// destructor with the entries appended until then, so that what was written is a sound data
// base and nothing appended is lost. An operation whose computation can be tested without a
// screen takes the opened data bases and returns or appends what it makes.
//
// Failures: the dialogue's own refusals (a name that does not open, a blank in a name) are
// shown where they happen and the question comes again. Everything else that stops an
// operation is an exception: OperationError for bad input found by an operation, the data
// base's errors and the platform's DeviceError for files. The menu catches them once, shows
// the message until a key is hit, and shows the menu again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map/console/error_handlers.h"
#include "map/console/text_screen.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "map/database/records.h"
#include "platform/files.h"
#include "platform/host.h"

namespace orv::orvtools {

/// Bad input that ends an operation: a text file that ends inside an entry, a value that
/// cannot work, a table that is full. `what()` is the message, naming the file or the value.
class OperationError : public std::runtime_error {
 public:
  explicit OperationError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr std::string_view kInputNamePrompt = "ENTER INPUT DATA BASE NAME: ";
inline constexpr std::string_view kCodePrompt = "ENTER CODE TO BE SELECTED(-1=ALL, 0=EXIT): ";
inline constexpr std::string_view kAsciiOpenFailure =
    "AN ERROR HAS OCCURRED OPENING ASCII INPUT FILE ";
inline constexpr std::string_view kAsciiRetry = "RETURING TO ALLOW RE-ENTRY.";
/// A typed value turned down: two beeps, its refusal, and the key prompt on the line of the key.
inline constexpr console::KeyRefusal kRetryRefusal{.keyPrompt = "HIT ANY KEY TO RETRY",
                                                   .end = console::KeyPromptEnd::kLineAfterKey};

/// Prints a line and ends it.

/// Opens an existing data base, read only, its units from its header or asked for this
/// opening only. When it does not open (no NAME.NDX, a damaged header) the refusal is shown:
/// console::kDataBaseOpenFailure (or the damage) on a line of its own, then
/// console::kCheckDataBaseName; the
/// result is then std::nullopt and the caller asks for the name again.
std::optional<database::MapDataBase> OpenExistingDataBase(platform::Console& console,
                                                          std::string_view name);

/// The dialogue of an input data base: the screen cleared, kInputNamePrompt; a name that does
/// not open is refused with two lines and a key, and asked again (the screen not cleared).
/// std::nullopt for the empty name: nothing is opened.
std::optional<database::MapDataBase> OpenInputDataBase(platform::Console& console);

/// The output data base of an operation, created with its header and filled by Append.
class OutputDataBase {
 public:
  explicit OutputDataBase(database::MapDataBase dataBase);
  /// Finishes what was appended and not finished; a failure then leaves the data base with
  /// the entries of the last Finish, and is not reported (the operation is already failing).
  ~OutputDataBase();
  OutputDataBase(OutputDataBase&&) noexcept = default;
  OutputDataBase& operator=(OutputDataBase&&) noexcept = default;

  const std::string& name() const { return dataBase_->name(); }
  database::Units units() const { return dataBase_->units(); }

  /// Writes a new title and new corners into the header at once (the counts as they stand).
  void SetTitleAndCorners(std::string_view title, const database::Corners& corners);

  /// Appends an entry after the others. Refused (the data base's errors) before anything of
  /// it is written when its records would pass the last one or a value cannot be stored.
  void Append(const database::EntryValues& values, std::span<const database::Point> points);
  void Append(const database::Entry& entry) {
    Append({entry.record.code, entry.record.p1, entry.record.p2}, entry.points);
  }
  /// Appends the live entry `entry` of `input`, a data base of the same units, copying its
  /// stored point records: the same bytes as Append of its points, without decoding them.
  void AppendCopy(const database::MapDataBase& input, const database::IndexEntry& entry);

  /// Puts the appended entries on the disk and writes the header with the counts, title and
  /// corners. Returns the entry count.
  std::int32_t Finish();

  /// The counts, the entries not yet finished included.
  std::int32_t entryCount() const;
  std::int32_t lastPointRecord() const;

 private:
  database::DataBaseWriter& Writer();

  std::unique_ptr<database::MapDataBase> dataBase_;
  std::unique_ptr<database::DataBaseWriter> writer_;
};

/// The dialogue of an output data base: the screen cleared, the utilities' name prompt (a
/// name with a blank, or one naming a data base in `inputs` under any spelling, is refused
/// and asked again); an existing data base of that name is replaced only when the user
/// answers Y to the warning. The new pair gets `units` and a header with no entries, `title`
/// and `corners`. std::nullopt for the empty name: nothing is created.
std::optional<OutputDataBase> OpenOutputDataBase(platform::Console& console, database::Units units,
                                                 std::string_view title,
                                                 const database::Corners& corners,
                                                 std::span<const std::string> inputs = {});

/// The opening of the common pattern: the input data base, then the output with the input's
/// units, title and corners (asked even when the input name was empty). std::nullopt when
/// either name is empty; an output created meanwhile stays on the disk, empty.
struct DataBasePair {
  database::MapDataBase input;
  OutputDataBase output;
};
std::optional<DataBasePair> OpenDataBasePair(platform::Console& console);

/// Which index entries an operation takes; it is asked of live entries only.
using EntrySelection = std::function<bool(const database::IndexEntryRecord&)>;

/// Calls `take` with every live entry of `input` that `selected` takes, in entry order, with
/// every point the entry stores, however many: an operation that computes on the points or
/// writes them loses none. A damaged entry that `selected` takes is added to `damage` and left
/// out; the operation names them when it is done (ShowLeftOut).
void ForEachSelectedEntry(database::MapDataBase& input, const EntrySelection& selected,
                          database::DamageReport& damage,
                          const std::function<void(const database::Entry&)>& take);
/// Every point `index` stores, as ForEachSelectedEntry reads them.
std::vector<database::Point> ReadWholeEntry(const database::MapDataBase& input,
                                            const database::IndexEntry& index);
/// The same with the index entries alone, for an operation that copies points as stored.
void ForEachSelectedIndexEntry(database::MapDataBase& input, const EntrySelection& selected,
                               database::DamageReport& damage,
                               const std::function<void(const database::IndexEntry&)>& take);

/// The end of an operation that left damaged entries out: their names and a key (nothing when
/// there are none), so that the menu that follows does not wipe them unseen.
void ShowLeftOut(platform::Console& console, const database::DamageReport& damage);

/// "OUTPUT DATA BASE HAS " + the count in number form + " ENTRIES" on one line.
void ShowEntryCount(platform::Display& display, std::int32_t entryCount);

/// The code question of the selecting operations: one single.
float AskCode(platform::Console& console);

/// Opens a text file for reading, or shows kAsciiOpenFailure and kAsciiRetry and returns
/// nullptr, so that the caller asks for the name again.
std::unique_ptr<platform::TextReader> OpenAsciiInputFile(platform::Console& console,
                                                         std::string_view name);

/// Asks `prompt` for a text file until one opens (the failure shown before each new
/// question); nullptr for the empty answer.
std::unique_ptr<platform::TextReader> AskAsciiInputFile(platform::Console& console,
                                                        std::string_view prompt);

/// Asks `prompt` for the name of a text file to write; the empty answer is std::nullopt.
std::optional<std::string> AskOutputFileName(platform::Console& console, std::string_view prompt);

/// The two files of data base `name`.
std::vector<std::string> DataBaseFiles(std::string_view name);

/// AskOutputFileName, asked again while the name is refused by console::RefusedAsInputFile.
std::optional<std::string> AskOutputFileName(platform::Console& console, std::string_view prompt,
                                             std::span<const std::string> inputs);

inline constexpr std::string_view kOutputCreateFailure =
    "AN ERROR HAS OCCURRED CREATING OUTPUT FILE ";

/// Creates the text file `name` to write (with kAppend, opens it to append), or shows
/// kOutputCreateFailure with the name and kAsciiRetry and returns nullptr, so that the caller
/// asks for the name again.
std::unique_ptr<platform::TextWriter> OpenOutputTextFile(
    platform::Console& console, std::string_view name,
    platform::TextWriter::Mode mode = platform::TextWriter::Mode::kCreate);

/// AskOutputFileName with `inputs`, asked again until the file is created; nullptr for the
/// empty answer.
std::unique_ptr<platform::TextWriter> AskOutputTextFile(platform::Console& console,
                                                        std::string_view prompt,
                                                        std::span<const std::string> inputs);

/// Asks `prompt` for one double until it is above 0: another answer shows `refusal` with
/// two beeps until a key is hit, and the question comes again.
double AskPositiveNumber(platform::Console& console, std::string_view prompt,
                         std::string_view refusal);

/// Shows `text` at row 25, `column`, over what stood there: an operation's progress.
void ShowProgress(platform::Display& display, int column, std::string_view text);

using console::AskLetter;

}  // namespace orv::orvtools
