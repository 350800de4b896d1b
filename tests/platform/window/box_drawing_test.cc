#include "platform/window/box_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace orv::platform::window {
namespace {

// Cell sizes of the window at several scales and modes (VGA text at 1x, 25-row text, Hercules,
// odd scales, large windows).
const std::pair<int, int> kCellSizes[] = {{8, 16},  {8, 19},  {9, 14}, {10, 20},
                                          {13, 31}, {16, 32}, {21, 40}};

// A bitmap of cells drawn with box characters.
class Bitmap {
 public:
  Bitmap(int columns, int rows, int cellW, int cellH)
      : w_(columns * cellW),
        h_(rows * cellH),
        cellW_(cellW),
        cellH_(cellH),
        lit_(static_cast<std::size_t>(w_ * h_), false) {}

  void Put(int column, int row, std::uint8_t character) {
    for (const WindowRect& r : BoxCharacterRects(character, cellW_, cellH_)) {
      ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= cellW_ && r.y + r.h <= cellH_);
      for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x)
          At(column * cellW_ + x, row * cellH_ + y) = true;
      }
    }
  }

  // Connected areas of lit pixels (through their sides) or of unlit pixels (through their
  // sides or corners, so that lines that touch only at a corner leave a leak).
  int Components(bool lit) const {
    std::vector<bool> seen(lit_.size(), false);
    int count = 0;
    for (int start = 0; start < w_ * h_; ++start) {
      if (lit_[static_cast<std::size_t>(start)] != lit || seen[static_cast<std::size_t>(start)])
        continue;
      ++count;
      std::vector<int> stack{start};
      seen[static_cast<std::size_t>(start)] = true;
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int x = p % w_;
        const int y = p / w_;
        const int next[8][2] = {{x - 1, y},     {x + 1, y},     {x, y - 1},     {x, y + 1},
                                {x - 1, y - 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}};
        for (const auto& n : std::span(next).first(lit ? 4 : 8)) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= w_ || n[1] >= h_)
            continue;
          const auto i = static_cast<std::size_t>(n[1] * w_ + n[0]);
          if (lit_[i] == lit && !seen[i]) {
            seen[i] = true;
            stack.push_back(n[1] * w_ + n[0]);
          }
        }
      }
    }
    return count;
  }

 private:
  std::vector<bool>::reference At(int x, int y) {
    return lit_[static_cast<std::size_t>(y * w_ + x)];
  }
  int w_, h_, cellW_, cellH_;
  std::vector<bool> lit_;
};

// A box of two compartments, five cells by three: corners, edges, T pieces at the top and
// bottom of the divider.
void DrawBox(Bitmap& b, const std::string& c) {
  // c: top left, horizontal, top T, top right, vertical, divider, bottom left, bottom T,
  // bottom right
  const auto ch = [&](std::size_t i) { return static_cast<std::uint8_t>(c[i]); };
  const std::uint8_t rows[3][5] = {{ch(0), ch(1), ch(2), ch(1), ch(3)},
                                   {ch(4), ' ', ch(5), ' ', ch(4)},
                                   {ch(6), ch(1), ch(7), ch(1), ch(8)}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column)
      b.Put(column + 1, row + 1, rows[row][column]);
  }
}

TEST(BoxCharacters, BoxesCloseWithoutGapsAtEveryCellSize) {
  struct Style {
    const char* name;
    std::string characters;
    int litAreas;    // connected line drawings
    int unlitAreas;  // outside, and the holes the lines enclose
  };
  const Style styles[] = {
      // One drawing; the outside and two compartments.
      {"single", "\xDA\xC4\xC2\xBF\xB3\xB3\xC0\xC1\xD9", 1, 3},
      // The outer line is a ring; the inner lines make a ring in each compartment. The
      // channel between them runs all round and down between the divider's lines.
      {"double", "\xC9\xCD\xCB\xBB\xBA\xBA\xC8\xCA\xBC", 3, 4},
      // A single divider joins the inner line at the top and bottom, leaving the channel
      // between the double lines open all round.
      {"double with single divider", "\xC9\xCD\xD1\xBB\xBA\xB3\xC8\xCF\xBC", 2, 4},
      // Single lines across double verticals: they close the channel of every double line at
      // its top and bottom, so each channel is a hole of its own.
      {"single across double", "\xD6\xC4\xD2\xB7\xBA\xBA\xD3\xD0\xBD", 1, 6},
      // Double lines across single verticals: the verticals join both lines, leaving the
      // channels of the top and the bottom line as holes.
      {"double across single", "\xD5\xCD\xD1\xB8\xB3\xB3\xD4\xCF\xBE", 1, 5},
  };
  for (const Style& style : styles) {
    for (auto [w, h] : kCellSizes) {
      if (w < 8)
        continue;  // too small to leave a channel between double lines
      Bitmap b(7, 5, w, h);
      DrawBox(b, style.characters);
      EXPECT_EQ(b.Components(true), style.litAreas) << style.name << " at " << w << "x" << h;
      EXPECT_EQ(b.Components(false), style.unlitAreas) << style.name << " at " << w << "x" << h;
    }
  }
}

// The lit pixels where a character leaves its cell on one side.
std::vector<bool> Edge(std::uint8_t character, int w, int h, char side) {
  const bool vertical = side == 'L' || side == 'R';
  std::vector<bool> edge(static_cast<std::size_t>(vertical ? h : w), false);
  for (const WindowRect& r : BoxCharacterRects(character, w, h)) {
    const bool touches = side == 'L'   ? r.x == 0
                         : side == 'R' ? r.x + r.w == w
                         : side == 'T' ? r.y == 0
                                       : r.y + r.h == h;
    if (!touches)
      continue;
    const int from = vertical ? r.y : r.x;
    const int to = vertical ? r.y + r.h : r.x + r.w;
    for (int i = from; i < to; ++i)
      edge[static_cast<std::size_t>(i)] = true;
  }
  return edge;
}

TEST(BoxCharacters, LinesLeaveEveryCellAtTheSamePixels) {
  // Whatever the character, a line crosses a cell's edge as a single line or as a double
  // line, always at the same pixels, so any two neighbours that both have a line there join.
  // The cells of a row share their height but may differ in width by a pixel (and those of a
  // column the other way round), which must not move the lines.
  for (auto [w, h] : kCellSizes) {
    for (const char* sides : {"LR", "TB"}) {
      const bool across = sides[0] == 'L';
      std::set<std::vector<bool>> shapes;
      for (int other = 0; other <= 1; ++other) {
        const int cellW = across ? w + other : w;
        const int cellH = across ? h : h + other;
        for (int c = 179; c <= 218; ++c) {
          for (const char* side = sides; *side != 0; ++side) {
            const auto edge = Edge(static_cast<std::uint8_t>(c), cellW, cellH, *side);
            if (std::find(edge.begin(), edge.end(), true) != edge.end())
              shapes.insert(edge);
          }
        }
      }
      EXPECT_EQ(shapes.size(), 2u) << sides << " at " << w << "x" << h;
      // The horizontal lines are single (196) and double (205), the vertical 179 and 186.
      EXPECT_NE(Edge(across ? 196 : 179, w, h, sides[0]), Edge(across ? 205 : 186, w, h, sides[0]));
    }
  }
}

TEST(BoxCharacters, StayInsideEvenTheSmallestCells) {
  for (int w = 1; w <= 6; ++w) {
    for (int h = 1; h <= 12; ++h) {
      for (int c = 179; c <= 223; ++c) {
        for (const WindowRect& r : BoxCharacterRects(static_cast<std::uint8_t>(c), w, h)) {
          ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= w &&
                      r.y + r.h <= h)
              << c << " at " << w << "x" << h;
        }
      }
    }
  }
}

TEST(BoxCharacters, BlocksFillTheirPartOfTheCell) {
  const auto area = [](std::uint8_t c) {
    int sum = 0;
    for (const WindowRect& r : BoxCharacterRects(c, 9, 15))
      sum += r.w * r.h;
    return sum;
  };
  EXPECT_EQ(area(219), 9 * 15);
  EXPECT_EQ(area(220), 9 * 8);  // lower half takes the odd row
  EXPECT_EQ(area(221), 4 * 15);
  EXPECT_EQ(area(222), 5 * 15);
  EXPECT_EQ(area(223), 9 * 7);
  EXPECT_TRUE(BoxCharacterRects('A', 9, 15).empty());
  EXPECT_TRUE(BoxCharacterRects(178, 9, 15).empty());  // shades come from the font
}

}  // namespace
}  // namespace orv::platform::window
