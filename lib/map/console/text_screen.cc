/*
 * Supplies the text-screen primitives that the dialogues are built from: placing text, breaking
 * messages into rows, blanking areas, drawing boxes and waiting for a key. MessageRows does the
 * breaking without touching the display, and the message printers put its rows on the screen. Key
 * waits go through ReadOneKey, so that a caller's own wait can stand in for the keyboard.
 * ClearScreenArea leaves the cursor at the area's upper left corner, which callers use as their
 * next print position.
 */
#include "map/console/text_screen.h"

#include <algorithm>
#include <string>

namespace orv::console {
namespace {

constexpr char kTopLeft = '\xC9';      // 201
constexpr char kTopRight = '\xBB';     // 187
constexpr char kBottomLeft = '\xC8';   // 200
constexpr char kBottomRight = '\xBC';  // 188
constexpr char kVertical = '\xBA';     // 186
constexpr char kHorizontal = '\xCD';   // 205

}  // namespace

void PrintAt(platform::Display& display, int row, int column, std::string_view text) {
  display.Locate(row, column);
  display.Print(text);
}

std::vector<std::string> MessageRows(std::string_view text, int width) {
  const auto columns = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> rows;
  while (text.size() > columns) {
    // The search includes the character just past the row, so a word ending exactly at the edge
    // stays whole: "AB CD EF" at width 5 gives "AB CD" and "EF".
    std::size_t cut = text.rfind(' ', columns);
    std::size_t next = cut;
    if (cut == std::string_view::npos || cut == 0) {
      cut = columns;  // one word fills the row
      next = columns;
    }
    // The blank found is the last of its run; those before it are trimmed from the row, and the
    // loop below drops those after the cut.
    while (cut > 0 && text[cut - 1] == ' ')
      --cut;
    rows.emplace_back(text.substr(0, cut));
    while (next < text.size() && text[next] == ' ')
      ++next;
    text.remove_prefix(next);
  }
  // An empty text gives one empty row, but a text used up by trailing blanks adds none.
  if (!text.empty() || rows.empty())
    rows.emplace_back(text);
  return rows;
}

void PrintMessage(platform::Display& display, std::string_view text) {
  // Columns left on the cursor's row, its own included: 70 at column 11 of 80.
  const int first = display.columns() - display.cursorColumn() + 1;
  std::vector<std::string> rows = MessageRows(text, first);
  if (rows.size() > 1) {
    // The rows after the first have the whole width.
    const std::string rest = std::string(text.substr(rows.front().size()));
    // The first row is an unchanged prefix of the text, so its length marks where the rest begins.
    // The blanks dropped at the break are skipped here, or the next row would start with them.
    const std::size_t from = rest.find_first_not_of(' ');
    std::vector<std::string> more = MessageRows(
        from == std::string::npos ? "" : std::string_view(rest).substr(from), display.columns());
    rows.resize(1);
    rows.insert(rows.end(), more.begin(), more.end());
  }
  for (const std::string& row : rows)
    display.PrintLine(row);
}

void PrintMessageEndingAt(platform::Display& display, int lastRow, std::string_view text) {
  const std::vector<std::string> rows = MessageRows(text, display.columns());
  // Three rows ending at row 25 start at row 23. When there are more rows than fit above lastRow,
  // printing starts at row 1 and the last rows of the text are left out.
  const int first = std::max(1, lastRow - static_cast<int>(rows.size()) + 1);
  for (int row = first; row <= lastRow; ++row) {
    ClearScreenArea(display, row, 1, row, display.columns());
    // Needs no Locate, because the clearing has just put the cursor at column 1. No line end
    // follows, since on the bottom row it would scroll the screen.
    display.Print(rows[static_cast<std::size_t>(row - first)]);
  }
}

platform::Key ReadOneKey(platform::Keyboard& keyboard, const KeyWait& wait) {
  return wait ? wait() : keyboard.ReadKey();
}

void DrawTextBox(platform::Display& display, int left, int right, int top, int bottom) {
  // Only the columns between the corners: 78 for a box from 1 to 80. The lower limit of 0 keeps a
  // negative width from becoming a huge unsigned length.
  const std::string edge(static_cast<std::size_t>(std::max(right - left - 1, 0)), kHorizontal);
  PrintAt(display, top, left, std::string(1, kTopLeft));
  PrintAt(display, top, left + 1, edge);
  PrintAt(display, top, right, std::string(1, kTopRight));
  for (int row = top + 1; row <= bottom - 1; ++row) {
    PrintAt(display, row, left, std::string(1, kVertical));
    PrintAt(display, row, right, std::string(1, kVertical));
  }
  PrintAt(display, bottom, left, std::string(1, kBottomLeft));
  PrintAt(display, bottom, left + 1, edge);
  PrintAt(display, bottom, right, std::string(1, kBottomRight));
}

namespace {

// Common ending of both ShowKeyRefusal overloads. The line end falls before or after the key wait,
// which decides where the cursor stands while the user reads.
platform::Key EndKeyRefusal(const platform::Console& console, const KeyRefusal& refusal,
                            const KeyWait& wait) {
  platform::Display& display = console.display;
  display.Print(refusal.keyPrompt);
  if (refusal.end == KeyPromptEnd::kLineBeforeKey)
    display.NewLine();
  const platform::Key key = ReadOneKey(console.keyboard, wait);
  if (refusal.end == KeyPromptEnd::kLineAfterKey)
    display.NewLine();
  return key;
}

}  // namespace

platform::Key ShowKeyRefusal(const platform::Console& console, const KeyRefusal& refusal,
                             std::initializer_list<std::string_view> lines, const KeyWait& wait) {
  console.speaker.Beeps(refusal.beeps);
  for (const std::string_view line : lines)
    PrintMessage(console.display, line);
  return EndKeyRefusal(console, refusal, wait);
}

platform::Key ShowKeyRefusal(const platform::Console& console, const KeyRefusal& refusal,
                             std::span<const std::string> lines, const KeyWait& wait) {
  console.speaker.Beeps(refusal.beeps);
  for (const std::string& line : lines)
    PrintMessage(console.display, line);
  return EndKeyRefusal(console, refusal, wait);
}

platform::Key WaitAnyKey(platform::Console& console, const KeyWait& wait) {
  PrintAt(console.display, 25, 1, "Hit any key to continue.");
  // Over a picture the line end is left out: on its last row it would scroll the graphics
  // away from the viewport they were drawn through. The text screens keep it.
  if (console.display.mode() == platform::ScreenMode::kText)
    console.display.NewLine();
  // Sets the waiting cursor explicitly, so that it is the same whether or not a line end was
  // printed.
  console.display.Locate(25, 50);
  return ReadOneKey(console.keyboard, wait);
}

void ClearScreenArea(platform::Display& display, int row1, int col1, int row2, int col2) {
  // An empty area leaves the cursor alone; AskItemsOnRow relies on this when an answer ends at
  // column 79 and the cursor is already at 80.
  if (col2 < col1 || row2 < row1)
    return;
  const std::string blanks(static_cast<std::size_t>(col2 - col1 + 1), ' ');
  for (int row = row1; row <= row2; ++row)
    PrintAt(display, row, col1, blanks);
  display.Locate(row1, col1);
}

}  // namespace orv::console
