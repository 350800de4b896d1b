#include "main/digitize.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "digitizer/config.h"
#include "digitizer/keypad_field.h"
#include "digitizer/registration.h"
#include "main/data_base_dialogue.h"
#include "main/digitize_edit.h"
#include "main/digitize_run.h"
#include "map/console/corners.h"
#include "map/console/map_frame.h"
#include "map/console/message_row.h"
#include "map/console/prompts.h"
#include "map/console/text_screen.h"
#include "map/console/yes_no.h"
#include "map/formats/coded_text.h"
#include "map/formats/load_dialogues.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/line_input.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "text/plain_write.h"

namespace orv::orvane {
namespace {

using digitizer::FeedbackEvent;
using geometry::PointD;

// --- start of a run ------------------------------------------------------------------------

/// A plot control file as loaded, and the name it was loaded by.
struct NamedPlotControl {
  std::string name;
  formats::PlotControlFile file;
};

/// Asks for the plot control file until one opens, `offered` on an empty answer, and loads it;
/// std::nullopt for QUIT or a file that the loader refuses.
std::optional<NamedPlotControl> AskPlotControlFile(platform::Console& console,
                                                   const std::string& offered,
                                                   database::Units units) {
  platform::Display& display = console.display;
  for (;;) {
    display.Clear();
    ListMatchingFiles(display, "*.PLT");
    if (display.cursorColumn() > 1)
      display.NewLine();
    display.PrintLine("ENTER PLOT CONTROL FILENAME [" + offered + "]: ");
    std::string name = text::UpperCased(
        text::Ask<std::string>(console, {.prompt = "", .mark = text::kQuestionMark}));
    if (name == "QUIT")
      return std::nullopt;
    if (name.empty())
      name = offered;
    try {
      platform::TextReader probe(name);
    } catch (const platform::DeviceError&) {
      console.speaker.Beeps(2);
      display.PrintLine("AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE " + name);
      display.PrintLine("RETURNING TO ALLOW RE-ENTRY.");
      console.clock.PauseForUser(std::chrono::seconds{2});
      continue;
    }
    std::optional<formats::PlotControlFile> loaded =
        formats::LoadPlotControlFile(console, name, units);
    if (!loaded)
      return std::nullopt;
    return NamedPlotControl{name, std::move(*loaded)};
  }
}

/// Reads CONFIG8.DIG and opens the tablet as `setting` says; std::nullopt after the report of a
/// configuration that cannot be used.
std::optional<digitizer::Digitizer> ConnectDigitizer(platform::Console& console,
                                                     platform::Ports& ports,
                                                     const TabletSetting& setting) {
  digitizer::DigitizerConfig config;
  try {
    config =
        digitizer::LoadDigitizerConfig(setting.configDirectory, digitizer::ModeWord::kUpperCased);
  } catch (const formats::ConfigFileError& failure) {
    digitizer::ReportDigitizerConfigError(console, failure);
    return std::nullopt;
  } catch (const platform::DeviceError& failure) {
    console.display.Clear();
    console::ShowKeyRefusal(console, console::kBackToMainMenu, {failure.what()});
    return std::nullopt;
  }
  return digitizer::OpenDigitizer(console, ports, config, digitizer::kOrvaneReader,
                                  setting.messageRow, setting.menu);
}

/// The registration points: the data base corners, or four points typed.
database::Corners RegistrationPoints(platform::Console& console, const CurrentDataBase& current) {
  if (console::AskYesNo(console, digitizer::kRegistrationPointsQuestion))
    return current.corners;
  return *console::SpecifyDatabaseCorners(console, current.units, console::kMainCornerMenu);
}

/// What registering the map makes: the registration, and the projection file named for it.
struct MapRegistering {
  /// std::nullopt when the run ends without a registration.
  std::optional<DigitizingState> state;
  /// The file answered to the projection question, when it was asked and answered.
  std::optional<std::string> projectionFile;
};

/// Registers the map of `current` on the tablet; the projection question of a geodetic data
/// base offers `offeredProjectionFile`.
MapRegistering RegisterMap(platform::Console& console, const CurrentDataBase& current,
                           const std::string& offeredProjectionFile, digitizer::Digitizer& tablet) {
  const database::Corners points = RegistrationPoints(console, current);

  MapRegistering made;
  projection::Projector projector;
  std::optional<projection::ProjectionParameters> parameters;
  if (current.units == database::Units::kGeodetic) {
    const std::optional<projection::MapProjection> read = console::AskProjectionFile(
        console, console::kMainProjectionPrompt, current.name, offeredProjectionFile);
    if (!read)
      return made;
    made.projectionFile = read->fileName;
    parameters = read->parameters;
  }
  console::MapFrame frame;
  try {
    frame = console::ComputeMapFrame(
        points, current.units,
        parameters ? std::optional<console::FrameProjection>{{*parameters, projector}}
                   : std::nullopt);
  } catch (const projection::ProjectionError& failure) {
    console.display.PrintLine(failure.what());
    console::WaitAnyKey(console);
    return made;
  }
  if (console::HasNoSize(frame.frame)) {
    console.speaker.Beeps(2);
    console.display.PrintLine(console::kNoSizeMessage);
    console.display.PrintLine(console::kNoSizeAdvice);
    console::WaitAnyKey(console);
    return made;
  }

  const double editDistance = digitizer::AskEditDistance(console);
  digitizer::SynchronizeDigitizer(tablet, digitizer::kOrvaneRegistration);
  const digitizer::PlaneCorners plane{frame.projected[0], frame.projected[1], frame.projected[2],
                                      frame.projected[3]};
  const std::optional<digitizer::MapRegistration> registered =
      digitizer::RegisterMap(tablet, plane, current.units, digitizer::kOrvaneRegistration);
  if (!registered)
    return made;
  made.state = DigitizingState{.registration = registered->registration,
                               .scales = registered->scales,
                               .window = registered->registration.CornerWindow(),
                               .menu = tablet.menu(),
                               .editDistance = editDistance,
                               .projection = parameters};
  return made;
}

// --- one entry -----------------------------------------------------------------------------

/// How a keyed field of an entry ended, once its commands have been served.
enum class FieldOutcome : std::uint8_t { kValue, kDuplicate, kRestart, kEndOfRun };

struct Field {
  FieldOutcome outcome = FieldOutcome::kValue;
  float value = 0;
};

Field KeyField(DigitizingRun& run, int digits, digitizer::FieldKind kind) {
  const digitizer::KeyedField keyed = digitizer::KeypadFieldInput(run.tablet, digits, kind);
  switch (keyed.end) {
    case digitizer::FieldEnd::kComplete:
      return {FieldOutcome::kValue, keyed.value};
    case digitizer::FieldEnd::kDuplicate:
      return {FieldOutcome::kDuplicate, keyed.value};
    case digitizer::FieldEnd::kRestart:
      break;
    case digitizer::FieldEnd::kWindow:
      run.state.window =
          digitizer::DigitizeWindow(run.tablet, run.state.registration.transform, run.state.window);
      run.RedrawWindow();
      run.ShowInputKeyPanel();
      break;
    case digitizer::FieldEnd::kEditMode:
      if (DigitizingEditMode(run) == EditModeEnd::kEndOfRun)
        return {FieldOutcome::kEndOfRun};
      run.RedrawWindow();
      run.ShowInputKeyPanel();
      break;
    case digitizer::FieldEnd::kEditDistance:
      run.state.editDistance = digitizer::DigitizeEditDistance(run.tablet, run.state.editDistance);
      break;
  }
  return {FieldOutcome::kRestart};
}

void ShowEntryRow(DigitizingRun& run, int row, std::string_view label, double value) {
  run.PanelRow(row, std::string(label) + text::NumberText(value));
}

bool IsTextCode(float code) {
  const database::CodeClass codeClass = database::ClassOfCode(code);
  return codeClass == database::CodeClass::kText || codeClass == database::CodeClass::kSmoothedText;
}

/// Step 7 of an entry: the text of a text code typed and appended to its coded text file.
/// Returns the block number, or std::nullopt when the entry restarts.
std::optional<float> TypeText(DigitizingRun& run, const std::string& fileName) {
  platform::Display& display = run.console.display;
  const int row = run.messageRow();
  for (;;) {
    run.console.speaker.Beeps(2);
    console::ShowOnRow(display, row, 1, "ENTER TEXT: ");
    // The whole line is the text: a long one scrolls within the message row.
    const std::string line = platform::ReadLine(display, run.console.keyboard,
                                                {.stayOnLine = true, .scrollsWithinRow = true});
    if (line.empty())
      return std::nullopt;
    if (const std::optional<std::string_view> refusal = formats::TextLineRefusal(line)) {
      console::ShowRefusal(run.console, {*refusal, 2, std::chrono::seconds{2}}, {.row = row});
      continue;
    }
    std::int64_t number = 0;
    try {
      number = formats::AppendTextBlock(fileName, line);
    } catch (const std::runtime_error& failure) {  // CodedTextError, platform::DeviceError
      run.console.speaker.Beeps(2);
      console::ShowOnRow(display, row, 1, failure.what());
      console::WaitAnyKey(run.console);
      return std::nullopt;
    }
    console::ShowOnRow(display, row, 1,
                       "TEXT ENTERED IN " + fileName + " AS NUMBER " +
                           text::NumberText(static_cast<double>(number)) +
                           " HIT ANY KEY TO CONTINUE");
    run.console.keyboard.ReadKey();
    return static_cast<float>(number);
  }
}

/// The readings of an entry's points until END, END POL or END INT, in the tablet frame;
/// std::nullopt when E drops the entry.
std::optional<std::vector<PointD>> DigitizePoints(DigitizingRun& run) {
  digitizer::ShowOnMessageRow(run.tablet, "ENTER POINTS");
  std::vector<PointD> points;
  std::size_t ringStart = 0;
  const bool menuMode = run.tablet.mode() == digitizer::DigitizerMode::kMenu;
  constexpr auto kMaxPoints = static_cast<std::size_t>(database::kMaxEntryPoints);
  // END POL and END INT add the ring's closing point, and off the menu their own reading before
  // it: a point is taken only while they still fit after it, as the table then holds them.
  const std::size_t closing = menuMode ? 1 : 2;

  auto refuse = [&] {
    run.tablet.Feedback(FeedbackEvent::kError);
    digitizer::ShowOnMessageRow(run.tablet, "INVALID KEY");
    run.tablet.Feedback(FeedbackEvent::kAccepted);
  };
  auto closeRing = [&] {
    // The ring is closed on its first point; inner points equal to that point are dropped.
    const PointD first = points[ringStart];
    std::erase_if(points, [&, i = std::size_t{0}](const PointD& p) mutable {
      const std::size_t at = i++;
      return at > ringStart && p == first;
    });
    points.push_back(first);
  };

  for (;;) {
    run.PanelRow(22, "# PTS " + text::NumberText(static_cast<double>(points.size())));
    const digitizer::DigitizerReading reading = run.tablet.Read();
    // In MENU mode a reading on the menu is a key only; its position is a menu cell, never a
    // vertex. The entry or ring then ends with the last point on the map.
    const bool ringEmpty = points.size() == ringStart;
    switch (reading.key) {
      case '0':
        if (reading.onMenu || points.size() + 1 + closing > kMaxPoints) {
          refuse();
          break;
        }
        points.push_back(run.FrameOf(reading));
        run.tablet.Feedback(FeedbackEvent::kAccepted);
        break;
      case '1':
        if (menuMode && points.empty()) {
          refuse();
          break;
        }
        if (!menuMode)
          points.push_back(run.FrameOf(reading));
        return points;
      case '2':
      case '3': {
        if ((menuMode && ringEmpty) || points.size() + closing > kMaxPoints) {
          refuse();
          break;
        }
        if (!menuMode)
          points.push_back(run.FrameOf(reading));
        closeRing();
        if (reading.key == '2')
          return points;
        ringStart = points.size();
        run.tablet.Feedback(FeedbackEvent::kAccepted);
        break;
      }
      case 'E':
        run.tablet.Feedback(FeedbackEvent::kRestart);
        return std::nullopt;
      default:
        refuse();
    }
  }
}

/// How the entry loop goes on after an entry.
enum class EntryEnd : std::uint8_t { kNext, kEndOfRun };

/// What the keyed fields of an entry came to: its values, when its points follow, or how the
/// entry loop goes on without them.
struct KeyedEntry {
  EntryEnd end = EntryEnd::kNext;
  std::optional<database::EntryValues> values;
};

/// The first steps of an entry: its code, P1 and P2 keyed (or the previous entry's taken by
/// DUPLIC.) and shown on the panel, and the text of a text code typed.
KeyedEntry KeyEntryValues(DigitizingRun& run, const database::EntryValues& previous) {
  platform::Display& display = run.console.display;
  console::ClearScreenArea(display, 18, 69, 22, 78);
  run.tablet.Feedback(FeedbackEvent::kReady);
  digitizer::ShowOnMessageRow(run.tablet, "ENTER CODE  ");
  database::EntryValues values;
  const Field code = KeyField(run, digitizer::kCodeDigits, digitizer::FieldKind::kCode);
  const double number = static_cast<double>(run.entryCount()) + 1;
  switch (code.outcome) {
    case FieldOutcome::kEndOfRun:
      return {EntryEnd::kEndOfRun, std::nullopt};
    case FieldOutcome::kRestart:
      return {EntryEnd::kNext, std::nullopt};
    case FieldOutcome::kDuplicate:
      values = previous;
      ShowEntryRow(run, 18, "ENTRY", number);
      ShowEntryRow(run, 19, "CODE ", values.code);
      run.tablet.Feedback(FeedbackEvent::kCodeComplete);
      ShowEntryRow(run, 20, "P1 ", values.p1);
      run.tablet.Feedback(FeedbackEvent::kP1Complete);
      ShowEntryRow(run, 21, "P2 ", values.p2);
      run.tablet.Feedback(FeedbackEvent::kP2Complete);
      break;
    case FieldOutcome::kValue: {
      values.code = code.value;
      if (values.code == 0) {
        console::ShowRefusal(run.console, {"INVALID CODE", 2, std::chrono::seconds{2}},
                             {.row = run.tablet.messageRow()});
        return {EntryEnd::kNext, std::nullopt};
      }
      if (values.code == database::kEndOfInputCode)
        return {EntryEnd::kEndOfRun, std::nullopt};
      ShowEntryRow(run, 18, "ENTRY", number);
      ShowEntryRow(run, 19, "CODE ", values.code);
      const std::pair<std::string_view, digitizer::FieldKind> parameters[] = {
          {"ENTER P1    ", digitizer::FieldKind::kP1}, {"ENTER P2    ", digitizer::FieldKind::kP2}};
      for (const auto& [prompt, kind] : parameters) {
        digitizer::ShowOnMessageRow(run.tablet, prompt);
        const Field field = KeyField(run, digitizer::kParameterDigits, kind);
        if (field.outcome == FieldOutcome::kEndOfRun)
          return {EntryEnd::kEndOfRun, std::nullopt};
        if (field.outcome == FieldOutcome::kRestart)
          return {EntryEnd::kNext, std::nullopt};
        // DUPLIC. in a parameter field ends the field with what was keyed.
        const bool first = kind == digitizer::FieldKind::kP1;
        (first ? values.p1 : values.p2) = field.value;
        ShowEntryRow(run, first ? 20 : 21, first ? "P1 " : "P2 ", field.value);
      }
      if (IsTextCode(values.code) && values.p1 == 0) {
        if (const formats::PlotControlRow* row = run.plotControl.table.Find(values.code)) {
          const std::optional<float> block = TypeText(run, row->text);
          if (!block)
            return {EntryEnd::kNext, std::nullopt};
          values.p1 = *block;
        }
      }
      break;
    }
  }
  return {EntryEnd::kNext, values};
}

/// One entry: its values keyed, its points digitized, stored and drawn.
EntryEnd DigitizeEntry(DigitizingRun& run, database::EntryValues& previous) {
  const KeyedEntry keyed = KeyEntryValues(run, previous);
  if (!keyed.values)
    return keyed.end;
  database::EntryValues values = *keyed.values;
  std::optional<std::vector<PointD>> points = DigitizePoints(run);
  if (!points)
    return EntryEnd::kNext;
  const digitizer::DigitizerTransform& transform = run.state.registration.transform;
  if (database::ClassOfCode(values.code) == database::CodeClass::kOrientedSymbol &&
      values.p1 == 0 && points->size() >= 2) {
    const PointD& a = (*points)[0];
    const PointD& b = (*points)[1];
    const drawing::SegmentDirection direction =
        drawing::SegmentLengthAzimuth(static_cast<float>((b.x - a.x) * transform.scaleX),
                                      static_cast<float>((b.y - a.y) * transform.scaleY));
    values.p1 = static_cast<float>(
        std::nearbyint(static_cast<double>(direction.azimuth) / geometry::kRadiansPerDegree));
    points->resize(1);
  }
  run.tablet.Feedback(FeedbackEvent::kAccepted);

  std::vector<database::Point> stored;
  stored.reserve(points->size());
  try {
    for (const PointD& p : *points)
      stored.push_back(run.StoredOf(p));
  } catch (const projection::ProjectionError& failure) {
    // Nothing of the entry has been written.
    run.ReportProjectionFailure(failure);
    return EntryEnd::kEndOfRun;
  }
  const std::int32_t appended = run.dataBase.AppendEntry(values, stored);
  run.Draw({.number = appended, .values = values, .points = std::move(*points)},
           drawing::DrawMode::kNormal);
  run.ReopenDataBase();
  previous = values;
  return EntryEnd::kNext;
}

void DigitizeEntries(DigitizingRun& run) {
  console::ClearScreenArea(run.console.display, 1, 69, 22, 78);
  run.RedrawWindow();
  run.ShowInputKeyPanel();
  database::EntryValues previous{.code = 1, .p1 = 0, .p2 = 0};
  while (DigitizeEntry(run, previous) == EntryEnd::kNext) {
  }
}

/// A failure of the disk while entries are written: the run ends with its message, and what
/// was written before stays.
void ReportWriteFailure(platform::Console& console, const std::exception& failure, int row) {
  console.speaker.Beeps(2);
  console::ShowOnRow(console.display, row, 1, failure.what());
  console::WaitAnyKey(console);
}

}  // namespace

TabletSetting TabletSettingOf(const Session& session) {
  return {.configDirectory = session.configDirectory,
          .messageRow = session.screen.geometry.textRows,
          .menu = session.digitizing.menu};
}

void RunDigitizing(Session& session, platform::Platform& platform) {
  platform::Console& console = platform.console;
  std::optional<NamedPlotControl> plotControl =
      AskPlotControlFile(console, OfferedPlotControlFile(session), session.dataBase->units);
  if (!plotControl)
    return;
  session.lastPlotControlFile = plotControl->name;
  std::optional<database::MapDataBase> dataBase = ReopenDatabase(console, *session.dataBase);
  if (!dataBase)
    return;
  std::optional<digitizer::Digitizer> tablet =
      ConnectDigitizer(console, platform.ports, TabletSettingOf(session));
  if (!tablet)
    return;
  console.display.Clear();
  console.display.NewLine();
  if (!session.registered) {
    MapRegistering registering =
        RegisterMap(console, *session.dataBase, session.lastProjectionFile, *tablet);
    if (registering.projectionFile)
      session.lastProjectionFile = std::move(*registering.projectionFile);
    if (!registering.state)
      return;
    session.digitizing = *registering.state;
    session.registered = true;
  }

  DigitizingRun run(session, console, *tablet, std::move(*dataBase), std::move(plotControl->file));
  run.services.font() = std::move(session.font);
  try {
    DigitizeEntries(run);
  } catch (const database::DataBaseError& failure) {
    ReportWriteFailure(console, failure, run.messageRow());
  } catch (const platform::DeviceError& failure) {
    ReportWriteFailure(console, failure, run.messageRow());
  }
  session.dataBase->entryCount = run.entryCount();
  session.font = std::move(run.services.font());
}

std::optional<DigitizingState> DigitizeNewDataBaseCorners(const TabletSetting& setting,
                                                          platform::Platform& platform) {
  platform::Console& console = platform.console;
  std::optional<digitizer::Digitizer> tablet = ConnectDigitizer(console, platform.ports, setting);
  if (!tablet)
    return std::nullopt;
  console.display.Clear();
  console.display.NewLine();
  digitizer::SynchronizeDigitizer(*tablet, digitizer::kOrvaneRegistration);
  const digitizer::Registration registration = digitizer::RegisterNewDataBaseCorners(
      *tablet, database::Units::kCartesian, digitizer::kOrvaneRegistration);
  return DigitizingState{
      .registration = registration,
      .scales = digitizer::ScalesShown(registration.transform, database::Units::kCartesian),
      .window = registration.CornerWindow(),
      .menu = tablet->menu(),
      .editDistance = digitizer::kDefaultEditDistance,
      .projection = std::nullopt};
}

database::Corners CornersOf(const digitizer::Registration& registration) {
  database::Corners corners{};
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = {registration.frameCorners[i].x, registration.frameCorners[i].y};
  return corners;
}

}  // namespace orv::orvane
