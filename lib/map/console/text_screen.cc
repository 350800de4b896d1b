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

platform::Key ReadOneKey(platform::Keyboard& keyboard, const KeyWait& wait) {
  return wait ? wait() : keyboard.ReadKey();
}

void DrawTextBox(platform::Display& display, int left, int right, int top, int bottom) {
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

platform::Key WaitAnyKey(platform::Console& console, const KeyWait& wait) {
  PrintAt(console.display, 25, 1, "Hit any key to continue.");
  // Over a picture the line end is left out: on its last row it would scroll the graphics
  // away from the viewport they were drawn through. The text screens keep it.
  if (console.display.mode() == platform::ScreenMode::kText)
    console.display.NewLine();
  console.display.Locate(25, 50);
  return ReadOneKey(console.keyboard, wait);
}

void ClearScreenArea(platform::Display& display, int row1, int col1, int row2, int col2) {
  if (col2 < col1 || row2 < row1)
    return;
  const std::string blanks(static_cast<std::size_t>(col2 - col1 + 1), ' ');
  for (int row = row1; row <= row2; ++row)
    PrintAt(display, row, col1, blanks);
  display.Locate(row1, col1);
}

}  // namespace orv::console
