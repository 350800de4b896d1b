// A=SELECT: searching the entry pointed at, and the edits of the function menu. Every accepted
// edit goes to the data base files at once, through the data base's own operations, each of
// which is on the disk before it returns.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/orvrevise.h"
#include "map/console/left_out_entries.h"
#include "map/console/message_row.h"
#include "map/console/pause_key.h"
#include "map/console/text_screen.h"
#include "map/database/code_rules.h"
#include "map/geometry/picking.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "text/using_template.h"

namespace orv::orvrevise {
namespace {

using drawing::DrawMode;
using pointing::PointStatus;

constexpr std::array<std::string_view, 6> kEditMenu{"A=MOVE PT", "B=BREAK  ", "C=CHANGE ",
                                                    "D=DELETE ", "E=REVERSE", "X=EXIT   "};
constexpr std::string_view kAcceptOrReject = "ENTER C(ACCEPT) OR SPACE(REJECT)";

/// The entry being edited: its number, its index record and its points in plot inches.
struct Selected {
  std::int32_t n = 0;
  database::IndexEntryRecord record;
  std::vector<Point> points;

  database::EntryValues values() const { return {record.code, record.p1, record.p2}; }
};

/// What an edit of the function menu leaves of the selection.
enum class Selection : std::uint8_t {
  kEnded,   ///< the entry is gone or broken: back to the main menu
  kGoesOn,  ///< the function menu is shown again on the entry
};

/// How a search for the entry pointed at ended.
struct Search {
  std::optional<Selected> accepted;
  bool stopped = false;  ///< F9 and Q ended it
};

char KeyLetter(platform::Key key) {
  return key.isCharacter() ? key.character() : '\0';
}

void Draw(const ScreenDrawing& screen, Selected& entry, DrawMode mode) {
  entry.record.p2 = DrawOnScreen(screen,
                                 {.number = static_cast<float>(entry.n),
                                  .code = entry.record.code,
                                  .p1 = entry.record.p1,
                                  .p2 = entry.record.p2,
                                  .points = entry.points},
                                 mode);
}

void ShowStatus(platform::Display& display, const Selected& entry) {
  ShowEntryStatus(display, entry.n, entry.values(), entry.points.size());
}

bool Hits(const Selected& entry, Point at, float reach) {
  return reach >= 0 &&
         geometry::EntryHit(entry.points, database::PickRuleOfCode(entry.record.code), at, reach);
}

platform::Key Ask(platform::Console& console, std::string_view message, int blankTo = 79) {
  pointing::BlankMessageRow(console.display, 1, blankTo);
  pointing::ShowMessage(console.display, message);
  return pointing::WaitKey(console.keyboard);
}

/// Searches from the last entry down for one that passes within the edit distance of `at`
/// and that the user accepts.
Search SearchEntry(EntryDialogue& dialogue, Point at, float filter) {
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  PrintAt(display, 20, 69, "F9=CANCEL");
  console::PauseKeyHandler pause(dialogue.console.keyboard,
                                 [&] { return pointing::WaitKey(dialogue.console.keyboard); });
  const int row = dialogue.messageRow;
  const database::EntryWalk walk{
      .order = database::EntryOrder::kLastToFirst,
      .selected =
          [&](const database::IndexEntryRecord& record) {
            return filter == 0 || filter == record.code;
          },
      .visiting =
          [&](std::int32_t n) {
            PrintAt(display, row, 1, "READING ENTRY: " + PlainNumber(static_cast<float>(n)));
          }};
  Search search;
  std::optional<Selected>& accepted = search.accepted;
  for (const database::IndexEntry& index : db.files.Entries(db.damage, walk)) {
    const database::IndexEntryRecord& record = index.record;
    if (index.count > 0) {
      Selected entry{index.number, record, {}};
      try {
        entry.points = ToScreen(db, db.files.ReadPoints(record.firstRecord, index.count));
      } catch (const projection::ProjectionError&) {
        entry.points.clear();  // not on the screen, so it cannot be pointed at
      }
      if (!entry.points.empty() && Hits(entry, at, db.editDistance)) {
        dialogue.console.speaker.Beep();
        ShowStatus(dialogue.console.display, entry);
        Draw(dialogue.drawing, entry, DrawMode::kHighlight);
        if (KeyLetter(Ask(dialogue.console, kAcceptOrReject)) == 'C') {
          accepted = std::move(entry);
          break;
        }
        Draw(dialogue.drawing, entry, DrawMode::kNormal);
        pointing::BlankMessageRow(display, 1, 40);
        ClearEntryStatus(dialogue.console.display);
      }
    }
    if (pause.QuitRequested()) {
      search.stopped = true;
      break;
    }
  }
  if (!accepted)
    console::ShowLeftOutOnMessageRow(dialogue.console, row, db.damage,
                                     [&] { return pointing::WaitKey(dialogue.console.keyboard); });
  return search;
}

/// Chooses one point of the entry, starting from the one nearest to a pointed position.
std::optional<std::size_t> StepThroughPoints(pointing::Pointer& pointer, int messageRow,
                                             OpenDataBase& db, const Selected& entry) {
  platform::Console& console = pointer.console;
  platform::Display& display = console.display;
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(pointer, db.screen, PointStatus::kEndPolygon, db.pointer);
  if (pointed.status == PointStatus::kCancel) {
    pointing::BlankMessageRow(display);
    return std::nullopt;
  }
  db.pointer = pointed.inches;
  std::optional<std::size_t> at =
      geometry::NearestPointInside(entry.points, pointed.inches, db.view.window);
  if (!at) {
    // No point of the entry lies in the window: nothing to step through.
    pointer.cross.Erase(display);
    console.speaker.Beep();
    return std::nullopt;
  }
  pointing::BlankMessageRow(display);
  pointing::ShowMessage(display, "A=ADV.TO NEXT PT, B=BACK TO PREV.PT, C=CONFIRM PT, E=EXIT");
  std::size_t i = *at;
  for (;;) {
    db.pointer = entry.points[i];
    pointer.cross.Move(display, db.screen, ToWorld(db, entry.points[i]));
    console::ClearScreenArea(display, messageRow, 70, messageRow, 79);
    display.Print(text::FormatUsing("PT= #####", static_cast<double>(i + 1)));
    switch (KeyLetter(pointing::WaitKey(console.keyboard))) {
      case 'A':
        if (i + 1 < entry.points.size())
          ++i;
        else
          console.speaker.Beep();
        break;
      case 'B':
        if (i > 0)
          --i;
        else
          console.speaker.Beep();
        break;
      case 'C':
        pointer.cross.Erase(display);
        return i;
      case 'E':
        pointer.cross.Erase(display);
        return std::nullopt;
      default:
        console.speaker.Beep();
        break;
    }
  }
}

/// A position brought back to the data base; std::nullopt, after the message, when the
/// projection cannot invert it.
std::optional<database::Point> Stored(platform::Console& console, int messageRow, OpenDataBase& db,
                                      Point inches) {
  try {
    return BackToDataBase(db, inches);
  } catch (const projection::ProjectionError& failure) {
    ShowFailure(console, messageRow, failure.what());
    return std::nullopt;
  }
}

/// The entry's P2 as drawn, written back when drawing changed it (a text of P2 0 is kept as the
/// height it is drawn with, 80).
void KeepDrawnValues(database::MapDataBase& files, const Selected& entry) {
  if (files.ReadIndexEntry(entry.n).record.p2 != entry.record.p2)
    files.ChangeEntry(entry.n, entry.values());
}

void MovePoint(EntryDialogue& dialogue, Selected& entry) {
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  std::size_t k = 0;
  if (entry.points.size() > 1) {
    pointing::BlankMessageRow(display);
    pointing::ShowMessage(display, "IDENTIFY POINT");
    const std::optional<std::size_t> chosen =
        StepThroughPoints(dialogue.pointer, dialogue.messageRow, db, entry);
    if (!chosen)
      return;
    k = *chosen;
  } else {
    db.pointer = entry.points.front();
  }
  pointing::BlankMessageRow(display);
  pointing::ShowMessage(display, "ENTER NEW POINT");
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(dialogue.pointer, db.screen, PointStatus::kEndPolygon, db.pointer);
  if (pointed.status == PointStatus::kCancel)
    return;
  db.pointer = pointed.inches;
  Draw(dialogue.drawing, entry, DrawMode::kErase);
  dialogue.pointer.cross.Erase(display);
  const Point old = entry.points[k];
  entry.points[k] = pointed.inches;
  Draw(dialogue.drawing, entry, DrawMode::kHighlight);
  if (KeyLetter(Ask(dialogue.console, kAcceptOrReject, 40)) == 'C') {
    if (const std::optional<database::Point> stored =
            Stored(dialogue.console, dialogue.messageRow, db, pointed.inches)) {
      db.files.MovePoint(entry.n, static_cast<std::int32_t>(k + 1), *stored);
      KeepDrawnValues(db.files, entry);
      return;
    }
  }
  Draw(dialogue.drawing, entry, DrawMode::kErase);
  entry.points[k] = old;
  Draw(dialogue.drawing, entry, DrawMode::kNormal);
}

/// Breaks the entry at a pointed position: the selection ends once the entry is broken.
Selection BreakEntry(EntryDialogue& dialogue, Selected& entry) {
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  pointing::BlankMessageRow(display, 1, 40);
  pointing::ShowMessage(display, "IDENTIFY BREAK POINT");
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(dialogue.pointer, db.screen, PointStatus::kEndPolygon, db.pointer);
  if (pointed.status == PointStatus::kCancel)
    return Selection::kGoesOn;
  db.pointer = pointed.inches;
  dialogue.pointer.cross.Erase(display);
  const std::optional<geometry::ScreenBreakPosition> at =
      geometry::FindBreakPosition(entry.points, pointed.inches, db.editDistance);
  if (!at) {
    pointing::BlankMessageRow(display);
    pointing::ShowMessage(display, "NOT WITHIN POINTING DISTANCE");
    return Selection::kGoesOn;
  }
  std::optional<database::Point> cut = Stored(dialogue.console, dialogue.messageRow, db, at->point);
  if (!cut)
    return Selection::kGoesOn;
  // A break on a segment along a meridian, a parallel or an axis keeps its exact coordinate.
  const auto segment = static_cast<std::int32_t>(at->segment);
  const database::Point a = db.files.ReadPoint(entry.record.firstRecord + segment);
  const database::Point b = db.files.ReadPoint(entry.record.firstRecord + segment + 1);
  if (a.first == b.first)
    cut->first = a.first;
  if (a.second == b.second)
    cut->second = a.second;
  Point onScreen = at->point;
  try {
    onScreen = ToScreen(db, *cut);
  } catch (const projection::ProjectionError&) {
  }
  db.pointer = onScreen;

  Draw(dialogue.drawing, entry, DrawMode::kErase);
  // The pieces take the values the entry is drawn with, a text's P2 of 0 as 80.
  KeepDrawnValues(db.files, entry);
  db.files.BreakEntry(entry.n, segment + 1, *cut);

  Selected first = entry;
  first.points.assign(entry.points.begin(), entry.points.begin() + segment + 1);
  first.points.push_back(onScreen);
  Draw(dialogue.drawing, first, DrawMode::kNormal);
  Selected second = entry;
  second.points.assign(1, onScreen);
  second.points.insert(second.points.end(), entry.points.begin() + segment + 1, entry.points.end());
  Draw(dialogue.drawing, second, DrawMode::kNormal);
  return Selection::kEnded;
}

void ChangeEntry(EntryDialogue& dialogue, Selected& entry) {
  platform::Display& display = dialogue.console.display;
  const int row = dialogue.messageRow;
  const database::IndexEntryRecord old = entry.record;
  for (;;) {
    entry.record = old;
    Draw(dialogue.drawing, entry, DrawMode::kHighlight);
    pointing::BlankMessageRow(display);
    const float code = AskNumber(dialogue.console, dialogue.messageRow, "ENTER CODE: ");
    Draw(dialogue.drawing, entry, DrawMode::kErase);
    if (code == 0) {
      pointing::ShowRefusal(dialogue.console, {"INVALID CODE", 2});
      continue;
    }
    entry.record.code = code;
    pointing::BlankMessageRow(display);
    entry.record.p1 = AskNumber(dialogue.console, dialogue.messageRow, "ENTER P1  : ");
    pointing::BlankMessageRow(display);
    entry.record.p2 = AskNumber(dialogue.console, dialogue.messageRow, "ENTER P2  : ");
    Draw(dialogue.drawing, entry, DrawMode::kNormal);
    pointing::BlankMessageRow(display, 1, 60);
    pointing::ShowMessage(display, "ENTER C(ACCEPT), D(REENTER) OR SPACE(REJECT)");
    // The new values from column 61, shown after the prompt: values too wide for columns
    // 61-79 move left over the blanks behind it rather than run past column 79.
    console::ShowOnRow(display, row, 61,
                       PlainNumber(entry.record.code) + PlainNumber(entry.record.p1) +
                           PlainNumber(entry.record.p2));
    const char key = KeyLetter(pointing::WaitKey(dialogue.console.keyboard));
    if (key == 'C') {
      dialogue.db.files.ChangeEntry(entry.n, entry.values());
      return;
    }
    if (key == 'D')
      continue;
    Draw(dialogue.drawing, entry, DrawMode::kErase);
    entry.record = old;
    Draw(dialogue.drawing, entry, DrawMode::kNormal);
    return;
  }
}

/// Deletes the entry or one of its points: the selection ends once the entry is deleted.
Selection DeleteEntry(EntryDialogue& dialogue, Selected& entry) {
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  char key = KeyLetter(Ask(dialogue.console, "ENTER A(ENTRY),B(POINT),SPACE(EXIT):"));
  if (key == 'B' && entry.points.size() == 1)
    key = 'A';
  if (key == 'A') {
    Draw(dialogue.drawing, entry, DrawMode::kErase);
    db.files.DeleteEntry(entry.n);
    return Selection::kEnded;
  }
  if (key != 'B') {
    Draw(dialogue.drawing, entry, DrawMode::kHighlight);
    return Selection::kGoesOn;
  }
  pointing::BlankMessageRow(display, 1, 40);
  pointing::ShowMessage(display, "IDENTIFY POINT");
  const std::optional<std::size_t> chosen =
      StepThroughPoints(dialogue.pointer, dialogue.messageRow, db, entry);
  if (!chosen) {
    pointing::BlankMessageRow(display, 1, 40);
    pointing::ShowMessage(display, "CANNOT IDENTIFY POINT");
    return Selection::kGoesOn;
  }
  const auto at = entry.points.begin() + static_cast<std::ptrdiff_t>(*chosen);
  Draw(dialogue.drawing, entry, DrawMode::kErase);
  const Point removed = *at;
  entry.points.erase(at);
  Draw(dialogue.drawing, entry, DrawMode::kHighlight);
  if (KeyLetter(Ask(dialogue.console, "ENTER C(ACCEPT),OR SPACE(REJECT)")) == 'C') {
    KeepDrawnValues(db.files, entry);
    db.files.RemovePoint(entry.n, static_cast<std::int32_t>(*chosen + 1));
    entry.record = db.files.ReadIndexEntry(entry.n).record;
    return Selection::kGoesOn;
  }
  Draw(dialogue.drawing, entry, DrawMode::kErase);
  entry.points.insert(entry.points.begin() + static_cast<std::ptrdiff_t>(*chosen), removed);
  Draw(dialogue.drawing, entry, DrawMode::kHighlight);
  return Selection::kGoesOn;
}

/// Reverses a line in the file: the selection goes on after a line, and ends on any other
/// entry, which cannot be reversed.
Selection ReverseEntry(const ScreenDrawing& screen, database::MapDataBase& files, Selected& entry) {
  const database::CodeClass kind = database::ClassOfCode(entry.record.code);
  if (kind != database::CodeClass::kLine && kind != database::CodeClass::kSmoothedLine) {
    Draw(screen, entry, DrawMode::kNormal);
    return Selection::kEnded;
  }
  Draw(screen, entry, DrawMode::kErase);
  std::reverse(entry.points.begin(), entry.points.end());
  Draw(screen, entry, DrawMode::kNormal);
  files.ReverseEntry(entry.n);
  return Selection::kGoesOn;
}

/// The function menu on an accepted entry, until a function ends the selection.
void FunctionMenu(EntryDialogue& dialogue, Selected& entry) {
  platform::Display& display = dialogue.console.display;
  for (;;) {
    ShowStatus(dialogue.console.display, entry);
    dialogue.pointer.cross.Erase(display);
    Draw(dialogue.drawing, entry, DrawMode::kHighlight);
    pointing::BlankMessageRow(display);
    pointing::ShowMessage(display, "ENTER FUNCTION");
    switch (
        pointing::ChooseHotKeyFunction(dialogue.console, kEditMenu, pointing::kEditorMenu).item) {
      case 1:
        MovePoint(dialogue, entry);
        break;
      case 2:
        if (BreakEntry(dialogue, entry) == Selection::kEnded)
          return;
        break;
      case 3:
        ChangeEntry(dialogue, entry);
        break;
      case 4:
        if (DeleteEntry(dialogue, entry) == Selection::kEnded)
          return;
        break;
      case 5:
        if (ReverseEntry(dialogue.drawing, dialogue.db.files, entry) == Selection::kEnded)
          return;
        break;
      case 6:
        dialogue.pointer.cross.Erase(display);
        Draw(dialogue.drawing, entry, DrawMode::kNormal);
        return;
      default:
        pointing::BlankMessageRow(display);
        break;
    }
  }
}

}  // namespace

void EditEntries(Session& session) {
  EntryDialogue dialogue = session.entryDialogue();
  OpenDataBase& db = dialogue.db;
  platform::Display& display = dialogue.console.display;
  pointing::BlankMessageRow(display);
  const float filter =
      AskNumber(dialogue.console, dialogue.messageRow, "ENTER CODE OR RETURN FOR ALL: ");
  pointing::BlankMessageRow(display);
  pointing::ShowMessage(display, "IDENTIFY ENTRY");
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(dialogue.pointer, db.screen, PointStatus::kPoint);
  pointing::BlankMessageRow(display);
  if (pointed.status == PointStatus::kCancel)
    return;
  db.pointer = pointed.inches;

  Search search = SearchEntry(dialogue, pointed.inches, filter);
  if (!search.accepted) {
    if (!search.stopped) {
      pointing::BlankMessageRow(display);
      PrintAt(display, dialogue.messageRow, 41, "CANNOT IDENTIFY ENTRY");
    }
    PrintAt(display, 20, 69, "         ");
    dialogue.pointer.cross.Erase(display);
    dialogue.console.speaker.Beeps(2);
    return;
  }
  FunctionMenu(dialogue, *search.accepted);
}

}  // namespace orv::orvrevise
