/*
 * Runs the screen dialogues that create, open and reopen a data base, and formats its corners for
 * display. Creating and opening loop on the name: a failure is shown, a name is asked again, and
 * an empty name ends the dialogue. Both hand back a CurrentDataBase, a plain description that
 * holds no open files; ReopenDatabase later takes its name to open the pair again. The index file,
 * NDX, is probed before a pair is opened, because opening for update would create a missing one.
 */
#include "main/data_base_dialogue.h"

#include <string>
#include <vector>

#include "map/console/error_handlers.h"
#include "map/console/prompts.h"
#include "map/console/replace_warning.h"
#include "map/console/text_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "projection/geodetic_text.h"
#include "text/keyboard_answer.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvane {
namespace {

using database::Corners;
using database::Units;

// Each pattern has six fields, in the order label, coordinate pair, label, coordinate pair, and
// CornerLine fills them in that order. The geodetic fields take text and the Cartesian ones
// numbers, so the pattern must match the units.
constexpr std::string_view kGeodeticCornerPattern =
    "\\   \\ \\           \\  \\           \\ ---- \\   \\ \\           \\  \\           \\";
constexpr std::string_view kCartesianCornerPattern =
    "\\   \\    #####.###     #####.###   ---- \\   \\    #####.###     #####.###";
constexpr std::size_t kTitleCharacters = 16;

using console::PrintAt;

/// "Y" after three beeps and the warning; anything else keeps the data base.
bool ConfirmOverwrite(platform::Console& console, std::string_view name) {
  console::WarnThatDataBaseExists(console, name, 20);
  console.display.Locate(23, 1);
  return console::AskYesNo(
      console, {.prompt = console::kContinueQuestion.prompt, .after = text::AfterAnswer::kSameRow});
}

// Brings the title to exactly 16 characters: "ROADS" gets 11 spaces, and a longer title loses its
// end.
std::string PaddedTitle(std::string typed) {
  typed.resize(kTitleCharacters, ' ');
  return typed;
}

/// Deletes one file of a pair being replaced; a file that is already missing is no fault.
void DeleteIfPresent(const std::string& name) {
  try {
    platform::DeleteFile(name);
  } catch (const platform::DeviceError& error) {
    // Other device errors go on to CreateDatabase, which reports them and asks for a name again.
    if (error.number() != platform::ErrorNumber::kFileNotFound)
      throw;
  }
}

/// A failure that the dialogue reports before it asks for the name again: the reason on row
/// 21, then the data base message and a key.
void ReportOpenFailure(platform::Console& console, std::string_view name, std::string_view why) {
  console::PrintMessageEndingAt(console.display, 21, why);
  console::OpenDatabaseErrorHandler(console, name);
}

void ShowDatabase(platform::Display& display, const CurrentDataBase& dataBase) {
  display.Clear();
  const bool geodetic = dataBase.units == Units::kGeodetic;
  PrintAt(display, 5, 1, geodetic ? "UNITS ARE GEODETIC" : "UNITS ARE CARTESIAN");
  PrintAt(display, 6, 1, "TITLE= " + dataBase.title);
  PrintAt(display, 7, 1, "Corner Coordinates are: ");
  const std::string_view pattern = geodetic ? kGeodeticCornerPattern : kCartesianCornerPattern;
  display.Locate(10, 1);
  display.Print(CornerLine(dataBase.units, dataBase.corners, true, pattern));
  display.NewLine();
  // The bars stand in columns 21 and 60 and join the top corner line on row 10 to the bottom one,
  // four rows of bars below it.
  const std::string bar = std::string(20, ' ') + "|" + std::string(38, ' ') + "|";
  for (int i = 0; i < 4; ++i) {
    display.Print(bar);
    display.NewLine();
  }
  display.Print(CornerLine(dataBase.units, dataBase.corners, false, pattern));
  display.NewLine();
}

}  // namespace

std::string CornerLine(Units units, const Corners& corners, bool top, std::string_view pattern) {
  using database::Corner;
  const auto& left =
      corners[static_cast<std::size_t>(top ? Corner::kNorthWest : Corner::kSouthWest)];
  const auto& right =
      corners[static_cast<std::size_t>(top ? Corner::kNorthEast : Corner::kSouthEast)];
  const text::UsingTemplate line(pattern);
  if (units == Units::kGeodetic) {
    using projection::Axis;
    using projection::FormatGeodeticCoordinate;
    return line(top ? "NW " : "SW ", FormatGeodeticCoordinate(Axis::kLatitude, left.latitude()),
                FormatGeodeticCoordinate(Axis::kLongitude, left.longitude()), top ? "NE " : "SE ",
                FormatGeodeticCoordinate(Axis::kLatitude, right.latitude()),
                FormatGeodeticCoordinate(Axis::kLongitude, right.longitude()));
  }
  return line(top ? "UL " : "LL ", static_cast<float>(left.first), static_cast<float>(left.second),
              top ? "UR " : "LR ", static_cast<float>(right.first),
              static_cast<float>(right.second));
}

// The last line is not ended, so the cursor may stay in mid-row; a caller that needs a fresh line
// has to start one, as AskPlotControlFile does.
void ListMatchingFiles(platform::Display& display, std::string_view pattern) {
  std::vector<std::string> names;
  try {
    names = platform::ListFiles(pattern);
  } catch (const platform::DeviceError&) {
    return;  // nothing to list: the prompt that follows is asked all the same
  }
  text::DisplaySink screen(display);
  for (const std::string& name : names) {
    // On 80 columns a name of 10 characters stays on the line at column 70 but moves to the next
    // at column 71. The test for column 1 keeps a name wider than the screen from leaving an empty
    // line before it.
    if (screen.column() > 1 && screen.column() + static_cast<int>(name.size()) > display.columns())
      screen.EndLine();
    text::Print(screen, name, text::kNextZone);
  }
}

// Each pass starts from the name, so a refused overwrite or a failed creation discards the other
// answers.
std::optional<CurrentDataBase> CreateDatabase(platform::Console& console,
                                              const console::CornerDigitizer& digitizeCorners) {
  for (;;) {
    const std::string name = console::EnterDataBaseName(console, console::kDataBaseNamePrompt);
    if (name.empty())
      return std::nullopt;
    // Only the index file is looked for, so a lone LSF file does not bring up the overwrite
    // question.
    const console::ProbeResult probe = console::ProbeFileExists(console, name + ".NDX");
    if (probe == console::ProbeResult::kFailed)
      continue;
    const bool replacing = probe == console::ProbeResult::kExists;
    if (replacing && !ConfirmOverwrite(console, name))
      continue;

    console.display.Clear();
    CurrentDataBase made;
    made.name = name;
    made.units = console::AskDataBaseUnits(console);
    made.title = PaddedTitle(text::Ask<std::string>(console, {.prompt = "ENTER TITLE: "}));
    const std::optional<Corners> corners = console::SpecifyDatabaseCorners(
        console, made.units, console::kMainCornerMenu, digitizeCorners);
    // The return comes before anything is deleted, so an existing pair is still there when the
    // corners were not digitized.
    if (!corners)
      return std::nullopt;
    made.corners = *corners;

    try {
      // By now the units, title and corners have been answered, and the old files make way for the
      // new pair of the same name.
      if (replacing) {
        DeleteIfPresent(name + ".NDX");
        DeleteIfPresent(name + ".LSF");
      }
      database::DataBaseHeader header;
      header.title = made.title;
      header.corners = made.corners;
      database::MapDataBase created = database::MapDataBase::Create(name, made.units, header);
      // The title is taken back from the header of the new data base, so the caller shows what
      // that header holds.
      made.title = created.header().title;
    } catch (const std::exception& failure) {
      console.display.Clear();
      ReportOpenFailure(console, name, failure.what());
      continue;
    }
    return made;
  }
}

std::optional<database::MapDataBase> ReopenDatabase(platform::Console& console,
                                                    const CurrentDataBase& dataBase,
                                                    database::MapDataBase::Access access) {
  try {
    // The read-only probe throws when the index is missing, which sends a vanished pair to the
    // report below before the opening could create it.
    platform::RecordFile probe(dataBase.name + ".NDX", database::kIndexRecordLength,
                               platform::RecordFile::Mode::kReadOnly);
    auto opened = database::MapDataBase::OpenDataBaseFiles(
        dataBase.name, console::UnitsQuestionOn(console), access);
    // The header is read for its checks alone: a failure is reported here, and not later in the
    // menu item that uses the data base.
    opened.ReadDataBaseHeader();
    return opened;
  } catch (const platform::InputEnded&) {
    // The end of input must pass through ahead of the general handler, which would report it and
    // then wait for a key that cannot come.
    throw;
  } catch (const std::exception& failure) {
    ReportOpenFailure(console, dataBase.name, failure.what());
    return std::nullopt;
  }
}

std::optional<CurrentDataBase> OpenDatabase(platform::Console& console,
                                            std::optional<std::string> given) {
  // A name given by the caller is tried once; after a failure the next one comes from the prompt.
  // An empty given name ends the dialogue just as an empty answer does.
  std::string name =
      given ? *given : console::EnterDataBaseName(console, console::kDataBaseNamePrompt);
  for (;;) {
    if (name.empty())
      return std::nullopt;
    try {
      // Opening for update creates a missing pair, so the index must be there first.
      platform::RecordFile probe(name + ".NDX", database::kIndexRecordLength,
                                 platform::RecordFile::Mode::kReadOnly);
    } catch (const platform::DeviceError&) {
      // The inner block has closed the probe by this point, and the new name goes through the same
      // probe on the next pass.
      console::OpenDatabaseErrorHandler(console, name);
      name = console::EnterDataBaseName(console, console::kDataBaseNamePrompt);
      continue;
    }
    try {
      auto dataBase =
          database::MapDataBase::OpenDataBaseFiles(name, console::UnitsQuestionOn(console));
      const database::DataBaseHeader header = dataBase.ReadDataBaseHeader();
      // Copied out of the header, so the description outlives `dataBase`, which closes when this
      // block is left.
      CurrentDataBase opened{.name = name,
                             .units = dataBase.units(),
                             .title = header.title,
                             .corners = header.corners,
                             .entryCount = header.index.entryCount};
      ShowDatabase(console.display, opened);
      console::WaitAnyKey(console);
      // Written only after the key, with the header as it was read. If the write throws, the data
      // base counts as not opened and another name is asked for.
      dataBase.WriteDataBaseHeader(header, database::HeaderScope::kIndexOnly);
      return opened;
    } catch (const platform::InputEnded&) {
      throw;
    } catch (const std::exception& failure) {
      ReportOpenFailure(console, name, failure.what());
      name = console::EnterDataBaseName(console, console::kDataBaseNamePrompt);
    }
  }
}

}  // namespace orv::orvane
