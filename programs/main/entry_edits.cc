#include "main/entry_edits.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "main/data_base_dialogue.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/line_input.h"
#include "text/keyboard_answer.h"
#include "text/plain_write.h"

namespace orv::orvane {
namespace {

using database::MapDataBase;

/// The entry a typed number names, or std::nullopt when it names none of the data base's.
/// The index record read is the number + 1 rounded, halves to even, so 2.5 names record 4,
/// entry 3, and 1.5 record 2, entry 1.
std::optional<std::int32_t> EntryNumber(float typed, std::int32_t entryCount) {
  if (!(typed >= 1 && typed <= static_cast<float>(entryCount)))
    return std::nullopt;
  const double record = std::nearbyint(static_cast<double>(typed) + 1);
  return static_cast<std::int32_t>(record) - 1;
}

/// A message followed by "? " and a line typed only to go on.
void PauseForEnter(platform::Console& console, std::string_view message, bool stayOnLine) {
  console.display.Print(message);
  console.display.Print(text::kQuestionMark);
  platform::ReadLine(console.display, console.keyboard, {.stayOnLine = stayOnLine});
}

/// Runs one edit of the open data base. The edits read and write the index record alone, so a
/// damaged entry is edited like any other; a write the disk refused, or a value the file cannot
/// hold, is shown on its own line and the dialogue goes on; nothing else of the data base has
/// changed.
template <typename Edit>
void Guarded(platform::Display& display, Edit edit) {
  try {
    edit();
  } catch (const database::DataBaseError& failure) {
    display.PrintLine(failure.what());
  } catch (const platform::DeviceError& failure) {
    display.PrintLine(failure.what());
  }
}

/// Takes entry numbers from `askNumber` until it gives 0. A number that names no entry of
/// `dataBase` gets `outOfRange`; any other goes to `edit` as the entry's number, under Guarded.
template <typename AskNumber, typename OutOfRange, typename Edit>
void ForEachTypedEntry(platform::Display& display, MapDataBase& dataBase, AskNumber askNumber,
                       OutOfRange outOfRange, Edit edit) {
  const std::int32_t entryCount = dataBase.header().index.entryCount;
  for (;;) {
    const float typed = askNumber();
    if (typed == 0)
      return;
    const std::optional<std::int32_t> n = EntryNumber(typed, entryCount);
    if (!n) {
      outOfRange();
      continue;
    }
    Guarded(display, [&] { edit(*n); });
  }
}

/// Menu items 4 and 5: the screen cleared, the data base reopened and ForEachTypedEntry on it;
/// `edit` takes the open data base and the entry's number.
template <typename AskNumber, typename OutOfRange, typename Edit>
void EditTypedEntries(platform::Console& console, const CurrentDataBase& current,
                      AskNumber askNumber, OutOfRange outOfRange, Edit edit) {
  console.display.Clear();
  std::optional<MapDataBase> dataBase = ReopenDatabase(console, current);
  if (!dataBase)
    return;
  ForEachTypedEntry(console.display, *dataBase, askNumber, outOfRange,
                    [&](std::int32_t n) { edit(*dataBase, n); });
}

void RefuseCode(platform::Console& console) {
  console.speaker.Beeps(2);
  console.display.PrintLine("INVALID CODE");
  console.clock.PauseForUser(std::chrono::seconds{1});
}

/// Asks for a new code until it is not 0.
float AskNewCode(platform::Console& console) {
  for (;;) {
    const auto code = text::Ask<float>(console, {.prompt = "ENTER NEW CODE: "});
    if (code != 0)
      return code;
    RefuseCode(console);
  }
}

void ChangeOneEntry(platform::Console& console, MapDataBase& dataBase) {
  platform::Display& display = console.display;
  ForEachTypedEntry(
      display, dataBase,
      [&] {
        return text::Ask<float>(console, {.prompt = "ENTER ENTRY # TO BE CHANGED (0 TO QUIT): "});
      },
      [&] { display.PrintLine("OUT OF RANGE"); },
      [&](std::int32_t n) {
        const database::IndexEntryRecord old = dataBase.ReadIndexEntry(n).record;
        text::DisplaySink screen(display);
        text::PrintLine(screen, "OLD PARAMETERS= ", old.code, old.p1, old.p2);
        for (;;) {
          display.PrintLine("ENTER NEW VALUES(LCODE,PARA1,PARA2)");
          const auto [code, p1, p2] =
              text::Ask<float, float, float>(console, {.prompt = "", .mark = text::kQuestionMark});
          if (code != 0) {
            dataBase.ChangeEntry(n, {.code = code, .p1 = p1, .p2 = p2});
            return;
          }
          RefuseCode(console);
        }
      });
}

enum class Field { kCode, kP1, kP2 };

void ChangeByCode(platform::Console& console, MapDataBase& dataBase) {
  const auto oldCode = text::Ask<float>(console, {.prompt = "CODE TO BE CHANGED "});
  const std::string choice =
      console::AskLetter(console, "CHANGE? CODE (CODE), PARA1 (P1), PARA2 (P2): ");
  Field field = Field::kCode;
  float value = 0;
  if (choice == "CODE") {
    value = AskNewCode(console);
  } else if (choice == "P1") {
    field = Field::kP1;
    value = text::Ask<float>(console, {.prompt = "ENTER NEW PARAMETER 1: "});
  } else if (choice == "P2") {
    field = Field::kP2;
    value = text::Ask<float>(console, {.prompt = "ENTER NEW PARAMETER 2: "});
  } else {
    console.display.PrintLine("INVALID CHOICE! RE-ENTER");
    return;
  }
  const std::int32_t count = dataBase.header().index.entryCount;
  Guarded(console.display, [&] {
    for (std::int32_t n = 1; n <= count; ++n) {
      const database::IndexEntryRecord record = dataBase.ReadIndexEntry(n).record;
      if (record.code != oldCode)
        continue;
      database::EntryValues values{.code = record.code, .p1 = record.p1, .p2 = record.p2};
      (field == Field::kCode ? values.code : field == Field::kP1 ? values.p1 : values.p2) = value;
      dataBase.ChangeEntry(n, values);
    }
  });
}

}  // namespace

void DeleteEntries(platform::Console& console, const CurrentDataBase& current) {
  platform::Display& display = console.display;
  EditTypedEntries(
      console, current,
      [&] {
        display.PrintLine("ENTRY # TO DELETE (0 TO QUIT):");
        return text::Ask<float>(console, {.prompt = "", .mark = text::kQuestionMark});
      },
      [&] { PauseForEnter(console, "OUT OF RANGE - HIT ENTER TO CONTINUE", false); },
      [&](MapDataBase& dataBase, std::int32_t n) {
        if (dataBase.ReadIndexEntry(n).record.isDeleted())
          PauseForEnter(console, "ENTRY ALREADY DELETED - PRESS ENTER TO CONTINUE", true);
        else
          dataBase.DeleteEntry(n);
      });
}

void RecoverEntries(platform::Console& console, const CurrentDataBase& current) {
  platform::Display& display = console.display;
  EditTypedEntries(
      console, current,
      [&] {
        return text::Ask<float>(console, {.prompt = "ENTER ENTRY # TO RECOVER (0 TO QUIT): ",
                                          .mark = text::kQuestionMark});
      },
      [&] { display.PrintLine("OUT OF RANGE"); },
      [&](MapDataBase& dataBase, std::int32_t n) {
        const std::int32_t first = dataBase.ReadIndexEntry(n).record.firstRecord;
        if (first == 0)
          display.PrintLine("CANNOT RECOVER");
        else if (first > 0)
          display.PrintLine("NOT DELETED");
        else
          dataBase.RecoverEntry(n);
      });
}

void ChangeEntries(platform::Console& console, const CurrentDataBase& current) {
  std::optional<MapDataBase> dataBase = ReopenDatabase(console, current);
  if (!dataBase)
    return;
  for (;;) {
    console.display.Clear();
    const std::string global = console::AskLetter(console, "Global Change?(y/N/q): ", "N");
    if (global == "N")
      ChangeOneEntry(console, *dataBase);
    else if (global == "Y")
      ChangeByCode(console, *dataBase);
    else if (global == "Q")
      return;
  }
}

}  // namespace orv::orvane
