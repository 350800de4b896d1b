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
  const std::size_t capacity = std::min(options.maxLength, room);

  std::string line;
  std::size_t position = 0;
  std::size_t shown = 0;  // characters on the screen, to blank what a deletion leaves behind
  const auto redraw = [&] {
    display.Locate(row, startColumn);
    std::string text = line;
    if (shown > line.size())
      text.append(shown - line.size(), ' ');
    display.Print(text);
    shown = line.size();
    display.Locate(row, startColumn + static_cast<int>(position));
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

  display.Locate(row, startColumn + static_cast<int>(line.size()));
  if (!options.stayOnLine)
    display.NewLine();
  return line;
}

}  // namespace orv::platform
