#include "platform/line_input.h"

#include <algorithm>

namespace orv::platform {
namespace {

constexpr char kBackspace = 8;
constexpr char kEscape = 27;

bool IsPrintable(Key key) {
  if (!key.isCharacter())
    return false;
  const auto c = static_cast<unsigned char>(key.character());
  return c >= 32 && c != 127;
}

}  // namespace

std::string ReadLine(Display& display, Keyboard& keyboard, LineInputOptions options) {
  const int row = display.cursorRow();
  const int startColumn = display.cursorColumn();
  // The line stops short of the last column so that echoing it never wraps or scrolls.
  const auto room = static_cast<std::size_t>(std::max(display.columns() - startColumn, 0));
  const std::size_t capacity =
      options.scrollsWithinRow ? options.maxLength : std::min(options.maxLength, room);

  std::string line;
  std::size_t position = 0;
  std::size_t first = 0;  // the first character on the screen, when the line scrolls
  std::size_t shown = 0;  // characters on the screen, to blank what a deletion leaves behind
  const auto redraw = [&] {
    if (room == 0)
      return;
    // The edit position stays on the screen: the line moves under it by whole characters.
    if (options.scrollsWithinRow) {
      first = std::min(first, position);
      if (position >= first + room)
        first = position - room + 1;
    }
    display.Locate(row, startColumn);
    std::string text = line.substr(std::min(first, line.size()), room);
    const std::size_t length = text.size();
    if (shown > length)
      text.append(shown - length, ' ');
    display.Print(text);
    shown = length;
    display.Locate(row, startColumn + static_cast<int>(position - first));
  };

  for (;;) {
    const Key key = keyboard.ReadKey();
    if (key == Key::Enter())
      break;
    if (IsPrintable(key)) {
      if (line.size() < capacity) {
        line.insert(position, 1, key.character());
        ++position;
      }
    } else if (key.isCharacter()) {
      switch (key.character()) {
        case kBackspace:
          if (position > 0)
            line.erase(--position, 1);
          break;
        case kEscape:
          line.clear();
          position = 0;
          break;
        default:
          break;
      }
    } else if (key.Is(ExtendedKey::kDelete)) {
      if (position < line.size())
        line.erase(position, 1);
    } else if (key.Is(ExtendedKey::kLeft)) {
      if (position > 0)
        --position;
    } else if (key.Is(ExtendedKey::kRight)) {
      if (position < line.size())
        ++position;
    } else if (key.Is(ExtendedKey::kHome)) {
      position = 0;
    } else if (key.Is(ExtendedKey::kEnd)) {
      position = line.size();
    }
    redraw();
  }

  // The cursor ends after the line; a scrolled line moves to show its end.
  position = line.size();
  if (options.scrollsWithinRow && position >= first + room)
    redraw();
  else
    display.Locate(row, startColumn + static_cast<int>(position - first));
  if (!options.stayOnLine)
    display.NewLine();
  return line;
}

}  // namespace orv::platform
