// H=CH.MODE: new entries keyed with the pointer instead of a tablet. Each entry is appended to
// the data base the moment it is ended, and is on the disk before the next code is asked.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/orvrevise.h"
#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "map/formats/coded_text.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "platform/line_input.h"
#include "pointing/keys.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"

namespace orv::orvrevise {
namespace {

using drawing::DrawMode;
using pointing::PointStatus;

constexpr std::string_view kInputPanel[] = {"0=POINT  ", "1=END    ", "2=END POL", "3=END INT",
                                            "D=PREV.  ", "E=RESTART", "999=EXIT "};

/// One typed answer to a code or parameter prompt.
struct Typed {
  float value = 0;
  bool previous = false;  ///< "D": the previous entry's values
  bool restart = false;   ///< "E": back to the code prompt
};

Typed InputValue(platform::Console& console) {
  platform::Display& display = console.display;
  display.Print(text::kQuestionMark);
  const std::string answer = text::UpperCased(
      text::Trimmed(platform::ReadLine(display, console.keyboard, {.stayOnLine = true})));
  Typed typed;
  if (answer == "D") {
    typed.previous = true;
  } else if (answer == "E") {
    typed.restart = true;
  } else if (!answer.empty()) {
    typed.value = text::ParseNumber(answer).ToSingle().value_or(0.0F);
  }
  return typed;
}

Typed Prompt(platform::Console& console, std::string_view prompt, int blankTo) {
  pointing::BlankMessageRow(console.display, 1, blankTo);
  pointing::ShowMessage(console.display, prompt);
  return InputValue(console);
}

void ShowInputPanel(platform::Display& display) {
  for (int row = 1; row <= 22; ++row)
    PrintAt(display, row, 69, "          ");
  PrintAt(display, 1, 69, "I N P U T");
  PrintAt(display, 3, 69, "KEY DEF. ");
  int row = 4;
  for (std::string_view line : kInputPanel)
    PrintAt(display, row++, 69, line);
}

bool IsTextCode(float code) {
  const database::CodeClass kind = database::ClassOfCode(code);
  return kind == database::CodeClass::kText || kind == database::CodeClass::kSmoothedText;
}

/// Asks for a new text and appends it to the row's coded text file. Returns its block number,
/// std::nullopt when the entry is abandoned (an empty text, or a text that cannot be stored).
/// A code without a row gets no text and keeps P1 0.
std::optional<float> EnterNewText(platform::Console& console, int messageRow,
                                  const formats::PlotControlTable& table, float code) {
  const formats::PlotControlRow* row = table.Find(code);
  if (row == nullptr)
    return 0.0F;
  platform::Display& display = console.display;
  if (row->text.empty()) {
    ShowFailure(console, messageRow, "NO CODED TEXT FILE IS NAMED FOR THIS CODE");
    return std::nullopt;
  }
  pointing::BlankMessageRow(display);
  console.speaker.Beep();
  display.Print("ENTER TEXT: ");
  const std::string text = platform::ReadLine(display, console.keyboard, {.stayOnLine = true});
  if (text.empty())
    return std::nullopt;
  try {
    const std::int64_t number = formats::AppendTextBlock(row->text, text);
    console::ShowOnRow(display, messageRow, 1,
                       "TEXT ENTERED IN " + row->text + " AS NUMBER " +
                           PlainNumber(static_cast<float>(number)) + " HIT ANY KEY TO CONTINUE");
    pointing::WaitKey(console.keyboard);
    return static_cast<float>(number);
  } catch (const formats::CodedTextError& failure) {
    ShowFailure(console, messageRow, failure.what());
  } catch (const platform::DeviceError& failure) {
    ShowFailure(console, messageRow, failure.what());
  }
  return std::nullopt;
}

/// The entry panel of the entry that is to be appended next.
void ShowNextEntryStatus(platform::Display& display, database::MapDataBase& files,
                         const database::EntryValues& values, std::size_t count) {
  ShowEntryStatus(display, files.header().index.entryCount + 1, values, count);
}

/// Draws the entry as it grows: the last state erased, the new one drawn.
void Preview(const ScreenDrawing& screen, database::EntryValues& values,
             const std::vector<Point>& points) {
  const database::CodeClass kind = database::ClassOfCode(values.code);
  const bool drawnWithoutLast =
      (kind == database::CodeClass::kSymbol || kind == database::CodeClass::kSmoothedText) &&
      points.size() > 1;
  drawing::EntryToDraw entry{
      .number = 0, .code = values.code, .p1 = values.p1, .p2 = values.p2, .points = points};
  if (drawnWithoutLast)
    entry.points = std::span(points).first(points.size() - 1);
  DrawOnScreen(screen, entry, DrawMode::kErase);
  entry.points = points;
  values.p2 = DrawOnScreen(screen, entry, DrawMode::kNormal);
}

void EraseWithoutLast(const ScreenDrawing& screen, const database::EntryValues& values,
                      const std::vector<Point>& points) {
  DrawOnScreen(screen,
               {.number = 0,
                .code = values.code,
                .p1 = values.p1,
                .p2 = values.p2,
                .points = std::span(points).first(points.size() - 1)},
               DrawMode::kErase);
}

/// Points the entry's vertices until one of the end keys; std::nullopt when it is cancelled.
std::optional<std::vector<Point>> PointVertices(EntryDialogue& dialogue,
                                                database::EntryValues& values) {
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  std::vector<Point> points;
  std::size_t ringStart = 0;
  // Where the keyboard cross starts for the next point: the point last pointed at, which after
  // END INT is not the last point held (that is the copy closing the ring).
  Point lastPointed;
  for (;;) {
    pointing::BlankMessageRow(display);
    pointing::ShowMessage(display, "ENTER POINT(LEFT=POINT,RIGHT=POINT PLUS KEY FROM KEYBOARD)");
    const pointing::ScreenPoint pointed =
        points.empty() ? pointing::GetScreenPoint(dialogue.pointer, db.screen, PointStatus::kPoint)
                       : pointing::GetScreenPoint(dialogue.pointer, db.screen,
                                                  PointStatus::kEndPolygon, lastPointed);
    lastPointed = pointed.inches;
    points.push_back(pointed.inches);
    db.pointer = pointed.inches;
    PointStatus status = pointed.status;
    // The tables hold 5000 points: the entry ends with the one that fills them, leaving room
    // for the point that closes a ring.
    if (points.size() >= static_cast<std::size_t>(database::kMaxEntryPoints) - 1 &&
        (status == PointStatus::kPoint || status == PointStatus::kEndInterior)) {
      dialogue.console.speaker.Beep();
      status = PointStatus::kEnd;
    }
    switch (status) {
      case PointStatus::kPoint:
        Preview(dialogue.drawing, values, points);
        ShowNextEntryStatus(display, db.files, values, points.size());
        break;
      case PointStatus::kEndInterior:
        points.push_back(points[ringStart]);
        ringStart = points.size();
        Preview(dialogue.drawing, values, points);
        ShowNextEntryStatus(display, db.files, values, points.size());
        break;
      case PointStatus::kEndPolygon:
        points.push_back(points[ringStart]);
        return points;
      case PointStatus::kEnd:
        return points;
      case PointStatus::kCancel:
        EraseWithoutLast(dialogue.drawing, values, points);
        return std::nullopt;
    }
  }
}

/// Ends an entry: an oriented symbol keyed with P1 0 takes its azimuth from the first two
/// points; then it is drawn and appended. Returns whether it was written.
bool WriteEntry(EntryDialogue& dialogue, database::EntryValues& values,
                std::vector<Point>& points) {
  OpenDataBase& db = dialogue.db;
  if (database::ClassOfCode(values.code) == database::CodeClass::kOrientedSymbol &&
      values.p1 == 0 && points.size() >= 2) {
    EraseWithoutLast(dialogue.drawing, values, points);
    const drawing::SegmentDirection direction =
        drawing::SegmentLengthAzimuth(points[1].x - points[0].x, points[1].y - points[0].y);
    values.p1 = static_cast<float>(
        std::nearbyint(static_cast<double>(direction.azimuth) / geometry::kRadiansPerDegree));
    points.resize(1);
  }
  Preview(dialogue.drawing, values, points);

  std::vector<database::Point> stored;
  stored.reserve(points.size());
  try {
    for (const Point& p : points)
      stored.push_back(BackToDataBase(db, p));
  } catch (const projection::ProjectionError& failure) {
    ShowFailure(dialogue.console, dialogue.messageRow,
                failure.what());  // nothing of the entry is written
    return false;
  }
  try {
    db.files.AppendEntry(values, stored);
  } catch (const database::DataBaseError& failure) {
    ShowFailure(dialogue.console, dialogue.messageRow, failure.what());
    return false;
  }
  ReopenDataBase(dialogue.console, db);
  return true;
}

}  // namespace

void InputEntries(Session& session) {
  EntryDialogue dialogue = session.entryDialogue();
  platform::Console& console = dialogue.console;
  database::EntryValues previous{.code = 1, .p1 = 0, .p2 = 0};
  ShowInputPanel(console.display);
  std::size_t lastCount = 0;
  for (;;) {
    pointing::BlankMessageRow(console.display);
    ClearEntryStatus(console.display);
    console.speaker.Beep();
    pointing::ShowMessage(console.display, "ENTER CODE(999 TO EXIT): ");
    const Typed code = InputValue(console);
    if (code.restart)
      continue;
    if (!code.previous && code.value == database::kEndOfInputCode)
      return;
    database::EntryValues values;
    if (code.previous) {
      values = previous;
    } else {
      if (code.value == 0) {
        pointing::ShowRefusal(console, {"INVALID CODE", 2});
        continue;
      }
      values.code = code.value;
      const Typed p1 = Prompt(console, "ENTER P1  : ", 40);
      if (p1.restart)
        continue;
      values.p1 = p1.value;
      const Typed p2 = Prompt(console, "ENTER P2  : ", 40);
      if (p2.restart)
        continue;
      values.p2 = p2.value;
      if (IsTextCode(values.code) && values.p1 == 0) {
        const std::optional<float> block =
            EnterNewText(console, dialogue.messageRow, dialogue.db.plot.table, values.code);
        if (!block)
          continue;
        values.p1 = *block;
      }
    }
    ShowNextEntryStatus(console.display, dialogue.db.files, values, lastCount);
    std::optional<std::vector<Point>> points = PointVertices(dialogue, values);
    if (!points)
      continue;
    lastCount = points->size();
    if (WriteEntry(dialogue, values, *points))
      previous = values;
  }
}

}  // namespace orv::orvrevise
