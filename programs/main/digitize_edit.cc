#include "main/digitize_edit.h"

#include <optional>
#include <string>
#include <utility>

#include "digitizer/keypad_field.h"
#include "map/console/left_out_entries.h"
#include "map/console/pause_key.h"
#include "map/console/text_screen.h"
#include "map/database/code_rules.h"
#include "map/geometry/picking.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvane {
namespace {

using digitizer::FeedbackEvent;
using drawing::DrawMode;
using geometry::PointD;

/// Where a function of the picked entry goes on.
enum class Next : std::uint8_t {
  kFunctions,  ///< the function question about the same entry
  kStart,      ///< the selection criteria: the entry is no longer picked
};

struct Picked {
  FrameEntry shown;
  std::vector<database::Point> stored;
};

/// Columns 1 to 40 of the message row cleared, `text` at column 1; the rest of the row stays.
void MessageLeft(DigitizingRun& run, std::string_view text) {
  console::ClearScreenArea(run.console.display, run.messageRow(), 1, run.messageRow(), 40);
  run.console.display.Print(text);
}

/// The message row cleared and `text` at its column 1; beside a pick failure's message, only
/// its left half, so that the failure is read along with the prompt that follows it.
void Message(DigitizingRun& run, std::string_view text) {
  if (std::exchange(run.pickFailureShown, false))
    MessageLeft(run, text);
  else
    digitizer::ShowOnMessageRow(run.tablet, text);
}

/// A pick that found nothing: tone 6, the message row cleared and `text` at its column 41,
/// where it stays until the next reading.
void ShowPickFailure(DigitizingRun& run, std::string_view text) {
  run.tablet.Feedback(FeedbackEvent::kError);
  platform::Display& display = run.console.display;
  console::ClearScreenArea(display, run.messageRow(), 1, run.messageRow(), 79);
  display.Locate(run.messageRow(), 41);
  display.Print(text);
  run.pickFailureShown = true;
}

/// A reading whose key is what counts, acknowledged with tone 1.
char ReadCommand(DigitizingRun& run) {
  const digitizer::DigitizerReading reading = run.tablet.Read();
  run.tablet.Feedback(FeedbackEvent::kAccepted);
  return reading.key;
}

/// A reading whose position counts, in the tablet frame. A reading on the printed menu is no
/// position on the map: it is refused with tone 6 and another one read.
PointD ReadPosition(DigitizingRun& run) {
  for (;;) {
    const digitizer::DigitizerReading reading = run.tablet.Read();
    if (reading.onMenu) {
      run.tablet.Feedback(FeedbackEvent::kError);
      continue;
    }
    run.tablet.Feedback(FeedbackEvent::kAccepted);
    return run.FrameOf(reading);
  }
}

void ClearPanel(DigitizingRun& run, int firstRow, int lastRow) {
  console::ClearScreenArea(run.console.display, firstRow, 69, lastRow, 78);
}

constexpr std::string_view kEditHeading = "E D I T  ";

void ShowSelectionPanel(DigitizingRun& run) {
  constexpr std::string_view kRows[] = {kEditHeading, "         ", "SELECTION ", "CRITERIA ",
                                        "---by----",  "  CODE   ", "---or----",  "   A     ",
                                        "         ",  "B=WINDOW ", "C=REFRESH",  "D=PREV   ",
                                        "E=RESTART",  "F=EXIT   ", "         "};
  int row = 1;
  for (std::string_view text : kRows)
    run.PanelRow(row++, text);
  ClearPanel(run, 16, 22);
}

void ShowEntryRows(DigitizingRun& run, const Picked& picked) {
  const database::EntryValues& v = picked.shown.values;
  run.PanelRow(18, text::FormatUsing("ENT #####", picked.shown.number));
  run.PanelRow(19, text::FormatUsing("CODE ####", v.code));
  run.PanelRow(20, text::FormatUsing("P1 ######", v.p1));
  run.PanelRow(21, text::FormatUsing("P2 ######", v.p2));
  run.PanelRow(22, text::FormatUsing("PTS= ####", picked.shown.points.size()));
}

/// The selection criteria: up to three digits, ended by A or the third digit (tone 2), or a
/// command key. B digitizes a new window at once.
struct Criteria {
  float value = 0;
  char lastKey = 'A';  ///< A for a complete code, else the command key
};

Criteria KeypadCriteriaInput(DigitizingRun& run) {
  Criteria criteria;
  for (int digit = 0; digit < digitizer::kCodeDigits; ++digit) {
    const char key = run.tablet.Read().key;
    switch (key) {
      case 'A':
        run.tablet.Feedback(FeedbackEvent::kCodeComplete);
        return criteria;
      case 'B':
        run.state.window = digitizer::DigitizeWindow(run.tablet, run.state.registration.transform,
                                                     run.state.window);
        [[fallthrough]];
      case 'C':
      case 'D':
      case 'E':
      case 'F':
        criteria.lastKey = key;
        return criteria;
      default:
        criteria.value = criteria.value * 10 + static_cast<float>(digitizer::KeyDigitValue(key));
        run.tablet.Feedback(FeedbackEvent::kAccepted);
    }
  }
  run.tablet.Feedback(FeedbackEvent::kCodeComplete);
  return criteria;
}

/// Step 6 of the search: the hit entry is shown and offered; true when it is accepted.
bool OfferEntry(DigitizingRun& run, const Picked& picked) {
  run.console.speaker.Beep();
  ShowEntryRows(run, picked);
  run.Draw(picked.shown, DrawMode::kHighlight);
  MessageLeft(run, "ENTER C(ACCEPT) OR ANY OTHER(REJECT)");
  if (run.tablet.Read().key == 'C')
    return true;
  run.Draw(picked.shown, DrawMode::kNormal);
  ClearPanel(run, 18, 22);
  return false;
}

enum class SearchEnd : std::uint8_t { kAccepted, kNoHit, kCancelled, kAbandoned };

/// Searches from the newest entry down for one of the criteria that `at` hits, offering each
/// hit until one is accepted.
SearchEnd SearchEntry(DigitizingRun& run, float criteria, PointD at, Picked& picked) {
  run.PanelRow(18, "F9=CANCEL");
  console::PauseKeyHandler pause(run.console.keyboard);
  const database::EntryWalk walk{
      .order = database::EntryOrder::kLastToFirst,
      .selected =
          [&](const database::IndexEntryRecord& record) {
            return criteria == 0 || record.code == criteria;
          },
      .visiting =
          [&](std::int32_t n) {
            Message(run, "READING ENTRY: " + text::NumberText(static_cast<double>(n)));
          }};
  for (const database::IndexEntry& entry : run.dataBase.Entries(run.damage, walk)) {
    const std::int32_t n = entry.number;
    const database::IndexEntryRecord& record = entry.record;
    Picked candidate{
        .shown = {.number = n, .values = {record.code, record.p1, record.p2}, .points = {}},
        .stored = run.dataBase.ReadPoints(record.firstRecord, entry.count)};
    try {
      candidate.shown.points = run.FrameOf(candidate.stored);
    } catch (const projection::ProjectionError& failure) {
      run.ReportProjectionFailure(failure);
      return SearchEnd::kAbandoned;
    }
    if (geometry::EntryHit(candidate.shown.points, database::PickRuleOfCode(record.code), at,
                           run.state.editDistance)) {
      if (OfferEntry(run, candidate)) {
        picked = std::move(candidate);
        return SearchEnd::kAccepted;
      }
      continue;
    }
    if (pause.QuitRequested())
      return SearchEnd::kCancelled;
  }
  return SearchEnd::kNoHit;
}

/// Picks a point of the entry: the one nearest to a reading, then A and B step through the
/// points, C confirms and E gives up.
std::optional<std::size_t> StepToPoint(DigitizingRun& run, const Picked& picked) {
  const std::vector<PointD>& points = picked.shown.points;
  std::size_t k = geometry::NearestPoint(points, ReadPosition(run));
  run.ShowEditFunctionPanel();
  run.PanelRow(4, "A=ADV  PT");
  run.PanelRow(6, "B=BCK  PT");
  Message(run, "ENTER FUNCTION");
  platform::Display& display = run.console.display;
  for (;;) {
    run.MarkCursor(points[k], DigitizingRun::MarkMode::kDraw);
    console::ClearScreenArea(display, run.messageRow(), 70, run.messageRow(), 79);
    display.Print("PT=" + text::NumberText(static_cast<double>(k + 1)));
    const char key = ReadCommand(run);
    run.MarkCursor({}, DigitizingRun::MarkMode::kErase);
    switch (key) {
      case 'A':
        if (k + 1 < points.size())
          ++k;
        else
          run.console.speaker.Beep();
        break;
      case 'B':
        if (k > 0)
          --k;
        else
          run.console.speaker.Beep();
        break;
      case 'C':
        return k;
      case 'E':
        return std::nullopt;
      default:
        run.tablet.Feedback(FeedbackEvent::kError);
    }
  }
}

/// Asks C (confirm) or E (exit) after a change shown on the screen; any other key is refused.
bool Confirmed(DigitizingRun& run, std::string_view prompt = "ENTER FUNCTION") {
  run.ShowEditFunctionPanel();
  Message(run, prompt);
  for (;;) {
    const char key = ReadCommand(run);
    if (key == 'C')
      return true;
    if (key == 'E')
      return false;
    run.tablet.Feedback(FeedbackEvent::kError);
  }
}

Next MovePoint(DigitizingRun& run, Picked& picked) {
  Message(run, "IDENTIFY POINT");
  const std::optional<std::size_t> k = StepToPoint(run, picked);
  if (!k)
    return Next::kFunctions;
  Message(run, "ENTER NEW POINT");
  const PointD moved = ReadPosition(run);
  std::vector<PointD>& points = picked.shown.points;
  const PointD old = points[*k];
  run.Draw(picked.shown, DrawMode::kErase);
  points[*k] = moved;
  run.Draw(picked.shown, DrawMode::kHighlight);
  const bool confirmed = Confirmed(run);
  if (confirmed) {
    try {
      const database::Point stored = run.StoredOf(moved);
      run.dataBase.MovePoint(picked.shown.number, static_cast<std::int32_t>(*k + 1), stored);
      picked.stored[*k] = stored;
      return Next::kFunctions;
    } catch (const projection::ProjectionError& failure) {
      run.ReportProjectionFailure(failure);
    }
  }
  run.Draw(picked.shown, DrawMode::kErase);
  points[*k] = old;
  run.Draw(picked.shown, DrawMode::kNormal);
  return confirmed ? Next::kStart : Next::kFunctions;
}

Next BreakEntry(DigitizingRun& run, Picked& picked) {
  Message(run, "IDENTIFY BREAK POINT");
  const PointD at = ReadPosition(run);
  const std::vector<PointD>& points = picked.shown.points;
  const std::optional<geometry::BreakPosition> position =
      geometry::FindBreakPosition(points, at, run.state.editDistance);
  if (!position) {
    ShowPickFailure(run, "NOT WITHIN POINTING DISTANCE");
    return Next::kFunctions;
  }
  const std::size_t i = position->segment;
  database::Point stored;
  PointD breakPoint = position->point;
  try {
    stored = run.StoredOf(breakPoint);
    // A segment along a parallel, a meridian or an axis keeps its exact coordinate.
    const database::Point& a = picked.stored[i];
    const database::Point& b = picked.stored[i + 1];
    if (a.first == b.first)
      stored.first = a.first;
    if (a.second == b.second)
      stored.second = a.second;
    if (run.units() == database::Units::kGeodetic)
      breakPoint = run.FrameOf(stored);
  } catch (const projection::ProjectionError& failure) {
    run.ReportProjectionFailure(failure);
    return Next::kStart;
  }

  run.Draw(picked.shown, DrawMode::kErase);
  const auto [first, second] =
      run.dataBase.BreakEntry(picked.shown.number, static_cast<std::int32_t>(i + 1), stored);
  const auto split = points.begin() + static_cast<std::ptrdiff_t>(i + 1);
  FrameEntry before{
      .number = first, .values = picked.shown.values, .points = {points.begin(), split}};
  before.points.push_back(breakPoint);
  FrameEntry after{.number = second, .values = picked.shown.values, .points = {breakPoint}};
  after.points.insert(after.points.end(), split, points.end());
  run.Draw(before, DrawMode::kNormal);
  run.Draw(after, DrawMode::kNormal);
  return Next::kStart;
}

/// One keyed field of CHANGE. DUPLIC. ends it with the digits keyed so far. WINDOW and EDIT DS
/// serve their command and then restart, as RESTART does: std::nullopt, and the change is
/// abandoned. CH.MODE restarts too, since edit mode is running already.
std::optional<float> ChangeField(DigitizingRun& run, std::string_view prompt, int digits,
                                 digitizer::FieldKind kind) {
  Message(run, prompt);
  const digitizer::KeyedField field = digitizer::KeypadFieldInput(run.tablet, digits, kind);
  switch (field.end) {
    case digitizer::FieldEnd::kComplete:
    case digitizer::FieldEnd::kDuplicate:
      return field.value;
    case digitizer::FieldEnd::kWindow:
      run.state.window =
          digitizer::DigitizeWindow(run.tablet, run.state.registration.transform, run.state.window);
      run.RedrawWindow();
      run.PanelRow(1, kEditHeading);  // the functions' panel goes on below it
      break;
    case digitizer::FieldEnd::kEditDistance:
      run.state.editDistance = digitizer::DigitizeEditDistance(run.tablet, run.state.editDistance);
      break;
    case digitizer::FieldEnd::kEditMode:
    case digitizer::FieldEnd::kRestart:
      break;
  }
  return std::nullopt;
}

Next ChangeEntry(DigitizingRun& run, Picked& picked) {
  const database::EntryValues saved = picked.shown.values;
  database::EntryValues& values = picked.shown.values;
  for (;;) {
    run.Draw(picked.shown, DrawMode::kHighlight);
    const std::optional<float> code =
        ChangeField(run, "ENTER CODE: ", digitizer::kCodeDigits, digitizer::FieldKind::kCode);
    std::optional<float> p1;
    std::optional<float> p2;
    if (code) {
      run.Draw(picked.shown, DrawMode::kErase);
      values.code = *code;
      p1 = ChangeField(run, "ENTER P1  : ", digitizer::kParameterDigits, digitizer::FieldKind::kP1);
    }
    if (p1) {
      values.p1 = *p1;
      p2 = ChangeField(run, "ENTER P2  : ", digitizer::kParameterDigits, digitizer::FieldKind::kP2);
    }
    if (!p2) {
      // An abandoned change keeps nothing of what was keyed: the entry is as stored.
      values = saved;
      return Next::kFunctions;
    }
    values.p2 = *p2;
    run.Draw(picked.shown, DrawMode::kNormal);

    platform::Display& display = run.console.display;
    console::ClearScreenArea(display, run.messageRow(), 41, run.messageRow(), 80);
    display.Print("ENTRY NO " + text::PrintedNumber(static_cast<double>(picked.shown.number)) +
                  text::PrintedNumber(values.code) + text::PrintedNumber(values.p1) +
                  text::PrintedNumber(values.p2));
    run.ShowEditFunctionPanel();
    run.PanelRow(10, "D=REENTER");
    MessageLeft(run, "ENTER FUNCTION");
    for (;;) {
      const char key = ReadCommand(run);
      if (key == 'C') {
        run.dataBase.ChangeEntry(picked.shown.number, values);
        return Next::kStart;
      }
      if (key == 'D' || key == 'E') {
        run.Draw(picked.shown, DrawMode::kErase);
        values = saved;
        if (key == 'D')
          break;
        run.Draw(picked.shown, DrawMode::kNormal);
        return Next::kStart;
      }
      run.tablet.Feedback(FeedbackEvent::kError);
    }
  }
}

Next DeleteEntry(DigitizingRun& run, Picked& picked) {
  std::vector<PointD>& points = picked.shown.points;
  for (;;) {
    ClearPanel(run, 2, 15);
    run.PanelRow(2, "FUNCTIONS");
    run.PanelRow(4, "A=ENTRY  ");
    run.PanelRow(6, "B=POINT  ");
    run.PanelRow(12, "E=EXIT   ");
    Message(run, "ENTER FUNCTION:");
    char key = ReadCommand(run);
    if (key == 'B' && points.size() <= 1)
      key = 'A';
    switch (key) {
      case 'A':
        if (Confirmed(run, "ENTER FUNCTION:")) {
          run.Draw(picked.shown, DrawMode::kErase);
          run.dataBase.DeleteEntry(picked.shown.number);
          return Next::kStart;
        }
        run.Draw(picked.shown, DrawMode::kHighlight);
        return Next::kFunctions;
      case 'B': {
        Message(run, "IDENTIFY POINT");
        const std::optional<std::size_t> k = StepToPoint(run, picked);
        if (!k) {
          ShowPickFailure(run, "CANNOT IDENTIFY POINT");
          return Next::kFunctions;
        }
        const auto at = static_cast<std::ptrdiff_t>(*k);
        const PointD removed = points[*k];
        run.Draw(picked.shown, DrawMode::kErase);
        points.erase(points.begin() + at);
        run.Draw(picked.shown, DrawMode::kHighlight);
        if (Confirmed(run)) {
          run.dataBase.RemovePoint(picked.shown.number, static_cast<std::int32_t>(*k + 1));
          picked.stored.erase(picked.stored.begin() + at);
        } else {
          run.Draw(picked.shown, DrawMode::kErase);
          points.insert(points.begin() + at, removed);
          run.Draw(picked.shown, DrawMode::kHighlight);
        }
        break;
      }
      case 'E':
        run.Draw(picked.shown, DrawMode::kHighlight);
        return Next::kFunctions;
      default:
        run.tablet.Feedback(FeedbackEvent::kError);
    }
  }
}

/// Step 7: the functions on the accepted entry, until one ends the selection or E.
void EntryFunctions(DigitizingRun& run, Picked& picked) {
  for (;;) {
    ClearPanel(run, 2, 15);
    run.PanelRow(2, "FUNCTIONS");
    run.PanelRow(4, "A=MOVE PT");
    run.PanelRow(6, "B=BREAK  ");
    run.PanelRow(8, "C=CHANGE ");
    run.PanelRow(10, "D=DELETE ");
    run.PanelRow(12, "E=EXIT   ");
    ShowEntryRows(run, picked);
    run.Draw(picked.shown, DrawMode::kHighlight);
    run.tablet.Feedback(FeedbackEvent::kP2Complete);
    Message(run, "ENTER FUNCTION");
    Next next = Next::kFunctions;
    for (bool asked = false; !asked;) {
      asked = true;
      switch (ReadCommand(run)) {
        case 'A':
          next = MovePoint(run, picked);
          break;
        case 'B':
          next = BreakEntry(run, picked);
          break;
        case 'C':
          next = ChangeEntry(run, picked);
          break;
        case 'D':
          next = DeleteEntry(run, picked);
          break;
        case 'E':
          run.Draw(picked.shown, DrawMode::kNormal);
          return;
        default:
          run.tablet.Feedback(FeedbackEvent::kError);
          asked = false;
      }
    }
    if (next == Next::kStart)
      return;
  }
}

}  // namespace

EditModeEnd DigitizingEditMode(DigitizingRun& run) {
  float previousCriteria = 1;
  for (;;) {
    ShowSelectionPanel(run);
    run.ReopenDataBase();
    run.tablet.Feedback(FeedbackEvent::kReady);
    Message(run, "ENTER CRITERIA:");
    const Criteria keyed = KeypadCriteriaInput(run);
    float criteria = keyed.value;
    switch (keyed.lastKey) {
      case 'E':
        run.state.window = run.state.registration.CornerWindow();
        run.RedrawWindow();
        continue;
      case 'B':
      case 'C':
        run.RedrawWindow();
        continue;
      case 'F':
        return EditModeEnd::kResume;
      case 'D':
        criteria = previousCriteria;
        run.tablet.Feedback(FeedbackEvent::kCodeComplete);
        break;
      default:
        if (criteria == database::kEndOfInputCode)
          return EditModeEnd::kEndOfRun;
        previousCriteria = criteria;
    }

    Message(run, "IDENTIFY ENTRY");
    const PointD at = ReadPosition(run);
    Picked picked;
    const SearchEnd end = SearchEntry(run, criteria, at, picked);
    console::ShowLeftOutOnMessageRow(run.console, run.messageRow(), run.damage);
    switch (end) {
      case SearchEnd::kAccepted:
        EntryFunctions(run, picked);
        break;
      case SearchEnd::kNoHit:
        ShowPickFailure(run, "CANNOT IDENTIFY ENTRY");
        [[fallthrough]];
      case SearchEnd::kCancelled:
        ClearPanel(run, 18, 18);
        run.MarkCursor({}, DigitizingRun::MarkMode::kErase);
        break;
      case SearchEnd::kAbandoned:
        break;
    }
  }
}

}  // namespace orv::orvane
