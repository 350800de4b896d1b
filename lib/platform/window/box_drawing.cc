#include "platform/window/box_drawing.h"

#include <algorithm>
#include <array>

namespace orv::platform::window {
namespace {

enum Weight : std::uint8_t { kNone = 0, kSingle = 1, kDouble = 2 };

// The arms of a line character: which sides of the cell a line leaves by, and how.
struct Arms {
  Weight up = kNone;
  Weight down = kNone;
  Weight left = kNone;
  Weight right = kNone;
};

// Characters 179 to 218, in order.
constexpr std::array<Arms, 40> kLineCharacters{{
    {kSingle, kSingle, kNone, kNone},      // 179 vertical
    {kSingle, kSingle, kSingle, kNone},    // 180
    {kSingle, kSingle, kDouble, kNone},    // 181
    {kDouble, kDouble, kSingle, kNone},    // 182
    {kNone, kDouble, kSingle, kNone},      // 183
    {kNone, kSingle, kDouble, kNone},      // 184
    {kDouble, kDouble, kDouble, kNone},    // 185
    {kDouble, kDouble, kNone, kNone},      // 186 double vertical
    {kNone, kDouble, kDouble, kNone},      // 187 double top right
    {kDouble, kNone, kDouble, kNone},      // 188 double bottom right
    {kDouble, kNone, kSingle, kNone},      // 189
    {kSingle, kNone, kDouble, kNone},      // 190
    {kNone, kSingle, kSingle, kNone},      // 191
    {kSingle, kNone, kNone, kSingle},      // 192
    {kSingle, kNone, kSingle, kSingle},    // 193
    {kNone, kSingle, kSingle, kSingle},    // 194
    {kSingle, kSingle, kNone, kSingle},    // 195
    {kNone, kNone, kSingle, kSingle},      // 196 horizontal
    {kSingle, kSingle, kSingle, kSingle},  // 197
    {kSingle, kSingle, kNone, kDouble},    // 198
    {kDouble, kDouble, kNone, kSingle},    // 199
    {kDouble, kNone, kNone, kDouble},      // 200 double bottom left
    {kNone, kDouble, kNone, kDouble},      // 201 double top left
    {kDouble, kNone, kDouble, kDouble},    // 202
    {kNone, kDouble, kDouble, kDouble},    // 203
    {kDouble, kDouble, kNone, kDouble},    // 204
    {kNone, kNone, kDouble, kDouble},      // 205 double horizontal
    {kDouble, kDouble, kDouble, kDouble},  // 206
    {kSingle, kNone, kDouble, kDouble},    // 207
    {kDouble, kNone, kSingle, kSingle},    // 208
    {kNone, kSingle, kDouble, kDouble},    // 209
    {kNone, kDouble, kSingle, kSingle},    // 210
    {kDouble, kNone, kNone, kSingle},      // 211
    {kSingle, kNone, kNone, kDouble},      // 212
    {kNone, kSingle, kNone, kDouble},      // 213
    {kNone, kDouble, kNone, kSingle},      // 214
    {kDouble, kDouble, kSingle, kSingle},  // 215
    {kSingle, kSingle, kDouble, kDouble},  // 216
    {kSingle, kNone, kSingle, kNone},      // 217
    {kNone, kSingle, kNone, kSingle},      // 218
}};

// The placement of lines across one axis of a cell: where a single line lies, its thickness,
// and how far the two lines of a double line lie from it. It depends on the cell's extent
// along that axis alone, and all cells of a column share a width and all cells of a row a
// height, so the lines of neighbouring cells continue each other exactly.
struct Axis {
  Axis(int size, int unit)
      : extent(size),
        thickness(std::max(1, (unit + 2) / 8)),
        gap(std::max(thickness, (unit + 3) / 7)),
        centre((size - thickness) / 2) {}
  int extent;
  int thickness;
  int gap;     ///< offset of each line of a double line from the single line's place
  int centre;  ///< first pixel of a single line
};

// How far one line of a double arm runs past the centre of the cell (negative: it stops
// short), given the arms on its own side and on the far side of the arm: it turns into a
// double arm on its own side at that arm's inner line, runs to the outer line of a double arm
// on the far side only, and otherwise meets a single line (or the opposite arm) at the centre.
int Reach(const Axis& along, Weight ownSide, Weight farSide) {
  if (ownSide == kDouble)
    return -along.gap;
  if (farSide == kDouble)
    return along.gap;
  return 0;
}

class Strokes {
 public:
  Strokes(int width, int height)
      // Cells are about twice as tall as wide; half the height keeps horizontal lines as thin
      // as vertical ones.
      : x_(width, width), y_(height, height / 2) {}

  void Draw(const Arms& arms) {
    Arm(arms.left, arms.up, arms.down, /*start=*/true, /*horizontal=*/true);
    Arm(arms.right, arms.up, arms.down, /*start=*/false, /*horizontal=*/true);
    Arm(arms.up, arms.left, arms.right, /*start=*/true, /*horizontal=*/false);
    Arm(arms.down, arms.left, arms.right, /*start=*/false, /*horizontal=*/false);
  }

  std::vector<WindowRect> Take() { return std::move(rects_); }

 private:
  // One arm: a single or double line from one side of the cell (`start`: the left or top
  // side) to the centre. `before` and `after` are the arms on the two sides of the arm (up
  // and down for a horizontal arm, left and right for a vertical one).
  void Arm(Weight weight, Weight before, Weight after, bool start, bool horizontal) {
    if (weight == kNone)
      return;
    const Axis& along = horizontal ? x_ : y_;
    const Axis& across = horizontal ? y_ : x_;
    if (weight == kSingle) {
      // A single line meets double lines across its way at the nearer of them when they go
      // by, and at the farther when they turn; otherwise it meets at the centre.
      int reach = 0;
      if (before == kDouble && after == kDouble) {
        reach = -along.gap;
      } else if (before == kDouble || after == kDouble) {
        reach = along.gap;
      }
      Line(across.centre, along, across, reach, start, horizontal);
      return;
    }
    Line(across.centre - across.gap, along, across, Reach(along, before, after), start, horizontal);
    Line(across.centre + across.gap, along, across, Reach(along, after, before), start, horizontal);
  }

  // A line at `offset` across the cell from its `start` side to `reach` past the centre.
  void Line(int offset, const Axis& along, const Axis& across, int reach, bool start,
            bool horizontal) {
    const int from = start ? 0 : along.centre - reach;
    const int to = start ? along.centre + along.thickness + reach : along.extent;
    if (horizontal) {
      Add(from, offset, to - from, across.thickness);
    } else {
      Add(offset, from, across.thickness, to - from);
    }
  }

  // Adds a rectangle, cut to the cell (the lines of a double line can pass the edges of a
  // cell of one or two pixels).
  void Add(int x, int y, int w, int h) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + w, x_.extent);
    const int y1 = std::min(y + h, y_.extent);
    if (x1 > x0 && y1 > y0)
      rects_.push_back({.x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0});
  }

  Axis x_;
  Axis y_;
  std::vector<WindowRect> rects_;
};

}  // namespace

std::vector<WindowRect> BoxCharacterRects(std::uint8_t character, int width, int height) {
  if (!IsBoxCharacter(character) || width <= 0 || height <= 0)
    return {};
  if (character >= 219) {
    // The blocks: full, lower half, left half, right half, upper half.
    const int halfW = width / 2;
    const int halfH = height / 2;
    const std::array<WindowRect, 5> blocks{{{0, 0, width, height},
                                            {0, halfH, width, height - halfH},
                                            {0, 0, halfW, height},
                                            {halfW, 0, width - halfW, height},
                                            {0, 0, width, halfH}}};
    const WindowRect& block = blocks[static_cast<std::size_t>(character - 219)];
    if (block.w <= 0 || block.h <= 0)
      return {};
    return {block};
  }
  Strokes strokes(width, height);
  strokes.Draw(kLineCharacters[static_cast<std::size_t>(character - 179)]);
  return strokes.Take();
}

}  // namespace orv::platform::window
