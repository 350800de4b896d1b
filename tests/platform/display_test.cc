#include "platform/display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::platform {
namespace {

// The x of every lit pixel of row y between x0 and x1.
std::vector<int> LitInRow(const Display& d, int y, int x0, int x1) {
  std::vector<int> lit;
  for (int x = x0; x <= x1; ++x) {
    if (d.PixelAt(x, y) != 0)
      lit.push_back(x);
  }
  return lit;
}

TEST(DisplayText, PrintWrapsAtColumn80AndNewLineGoesToColumn1) {
  Display d;
  d.Print(std::string(85, 'x'));
  EXPECT_EQ(d.RowText(1), std::string(80, 'x'));
  EXPECT_EQ(d.RowText(2), "xxxxx");
  EXPECT_EQ(d.cursorRow(), 2);
  EXPECT_EQ(d.cursorColumn(), 6);
  d.Print("\nab\rc");
  EXPECT_EQ(d.RowText(3), "cb");
  EXPECT_EQ(d.cursorColumn(), 2);
}

TEST(DisplayText, TheLastColumnWrapsOnlyWhenTheNextCharacterComes) {
  Display d;
  d.Print(std::string(80, 'a') + "\nb");  // a line of the full width ends with its own line end
  EXPECT_EQ(d.RowText(2), "b");
  d.Locate(d.geometry().rows, 61);
  d.Print(std::string(20, '-'));  // filling the bottom row's last column scrolls nothing
  EXPECT_EQ(d.RowText(1), std::string(80, 'a'));
  EXPECT_EQ(d.cursorRow(), d.geometry().rows);
  d.Print("c");  // the next character does
  EXPECT_EQ(d.RowText(1), "b");
  EXPECT_EQ(d.RowText(d.geometry().rows), "c");
}

TEST(DisplayText, ScrollAreaScrollsOnlyItsRows) {
  Display d;
  for (int row = 1; row <= 5; ++row) {
    d.Locate(row, 1);
    d.Print("row " + std::to_string(row));
  }
  d.SetScrollArea(std::pair{2, 4});
  d.Locate(4, 1);
  d.Print("\nnew");
  EXPECT_EQ(d.RowText(1), "row 1");
  EXPECT_EQ(d.RowText(2), "row 3");
  EXPECT_EQ(d.RowText(3), "row 4");
  EXPECT_EQ(d.RowText(4), "new");
  EXPECT_EQ(d.RowText(5), "row 5");
  d.Clear();
  EXPECT_EQ(d.cursorRow(), 2);  // the top of the scroll area
}

TEST(DisplayText, ScrollingAGraphicsScreenMovesItsPixelsWithTheText) {
  Display d;
  d.SetMode(ScreenMode::kCga);
  d.SetPoint({5, 8}, 1);  // first pixel row of text row 2
  d.Locate(25, 1);
  d.Print("\n");
  EXPECT_EQ(d.PixelAt(5, 0), 1);
  EXPECT_EQ(d.PixelAt(5, 8), 0);
}

TEST(DisplayText, RowTextIsUtf8WithoutTrailingBlanks) {
  Display d;
  d.Print("\xC9\xCD\xBB ok  ");
  EXPECT_EQ(d.RowText(1), "╔═╗ ok");
  EXPECT_EQ(d.RowBytes(1).size(), 80u);
  EXPECT_THROW(d.CellAt(26, 1), std::out_of_range);
}

struct RowRecorder : DisplayListener {
  std::vector<int> rows;
  void RowFinished(int row) override { rows.push_back(row); }
};

TEST(DisplayText, ARowIsFinishedOnceWhenTheCursorLeavesIt) {
  Display d;
  RowRecorder recorder;
  d.SetListener(&recorder);
  d.Locate(3, 1);
  for (int i = 0; i < 1000; ++i) {
    d.Print("\r");
    d.Print(std::to_string(i));
  }
  EXPECT_TRUE(recorder.rows.empty());
  d.Print("\n");
  d.Print("prompt? ");
  d.FinishPendingRow();
  d.FinishPendingRow();  // nothing new printed: nothing to report
  d.Locate(10, 1);       // left without printing again
  EXPECT_EQ(recorder.rows, (std::vector<int>{3, 4}));
  EXPECT_EQ(d.RowText(3), "999");
}

TEST(DisplayGraphics, LineStyleRunsOnAlongAPolylineDrawnWithLineTo) {
  Display d;
  d.SetMode(ScreenMode::kVga);
  // 0xAAAA: bits 1,0,1,0... Pixels 0..4 of the first segment take bits 15..11 (1 0 1 0 1);
  // the second segment's pixels 4..8 take bits 10..6 (0 1 0 1 0).
  d.Line({0, 0}, {4, 0}, 15, 0xAAAA);
  d.LineTo({8, 0}, 15, 0xAAAA);
  EXPECT_EQ(LitInRow(d, 0, 0, 10), (std::vector<int>{0, 2, 4, 5, 7}));
  // A new Line starts the pattern afresh.
  d.Line({0, 2}, {4, 2}, 15, 0xAAAA);
  d.Line({4, 2}, {8, 2}, 15, 0xAAAA);
  EXPECT_EQ(LitInRow(d, 2, 0, 10), (std::vector<int>{0, 2, 4, 6, 8}));
  // Style 0 is solid; 0xFF00 is eight on, eight off.
  d.Line({0, 4}, {9, 4}, 15, 0);
  EXPECT_EQ(LitInRow(d, 4, 0, 12).size(), 10u);
  d.Line({0, 6}, {19, 6}, 15, 0xFF00);
  EXPECT_EQ(LitInRow(d, 6, 0, 30), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
}

TEST(DisplayGraphics, AColourBeyondThePaletteIsNeverTheBackground) {
  // Pen 16 of a plot control file among them: the colours above 15 go round 1-15 again.
  struct Case {
    ScreenMode mode;
    int colour;
    int stored;
  };
  for (const Case c : {Case{ScreenMode::kVga, 0, 0}, Case{ScreenMode::kVga, 1, 1},
                       Case{ScreenMode::kVga, 15, 15}, Case{ScreenMode::kVga, 16, 1},
                       Case{ScreenMode::kVga, 17, 2}, Case{ScreenMode::kVga, 30, 15},
                       Case{ScreenMode::kVga, 31, 1}, Case{ScreenMode::kEga, 16, 1},
                       Case{ScreenMode::kCga, 16, 1}, Case{ScreenMode::kCga, 0, 0}}) {
    Display d;
    d.SetMode(c.mode);
    d.SetPoint({5, 5}, c.colour);
    EXPECT_EQ(d.PixelAt(5, 5), c.stored) << "colour " << c.colour;
  }
}

TEST(DisplayGraphics, ViewportClipsAndMakesCoordinatesRelative) {
  Display d;
  d.SetMode(ScreenMode::kEga);
  d.SetViewport(PixelRect{10, 10, 20, 20});
  d.Line({0, 0}, {30, 0}, 4);  // absolute row 10, from x 10 to 40
  EXPECT_EQ(LitInRow(d, 10, 0, 50).front(), 10);
  EXPECT_EQ(LitInRow(d, 10, 0, 50).back(), 20);
  EXPECT_EQ(d.PixelAt(15, 10), 4);
  d.SetPoint({-1, 5}, 4);
  EXPECT_EQ(d.PixelAt(9, 15), 0);
  d.Rectangle({-100, -100}, {100, 100}, 2, true);
  EXPECT_EQ(d.PixelAt(10, 10), 2);
  EXPECT_EQ(d.PixelAt(20, 20), 2);
  EXPECT_EQ(d.PixelAt(21, 20), 0);
  EXPECT_EQ(d.PixelAt(20, 21), 0);
}

TEST(DisplayGraphics, ALineFromFarOffTheScreenIsDrawnWhereItCrosses) {
  Display d;
  d.SetMode(ScreenMode::kVga);
  d.Line({-1e12, 7}, {1e12, 7}, 1);
  EXPECT_EQ(LitInRow(d, 7, 0, 639).size(), 640u);
}

TEST(DisplayGraphics, WindowMapsWorldOntoTheViewportWithYUp) {
  Display d;
  d.SetMode(ScreenMode::kVga);
  d.SetViewport(PixelRect{100, 100, 199, 199});
  d.SetWindow(WorldRect{0, 0, 99, 99});
  EXPECT_EQ(d.ToPixel({0, 0}), (PixelPoint{100, 199}));
  EXPECT_EQ(d.ToPixel({99, 99}), (PixelPoint{199, 100}));
  EXPECT_EQ(d.ToPixel({10, 20}), (PixelPoint{110, 179}));
  EXPECT_DOUBLE_EQ(d.ToWorld({110, 179}).y, 20.0);
  // A window given with its corners swapped is the same window.
  d.SetWindow(WorldRect{99, 99, 0, 0});
  EXPECT_EQ(d.ToPixel({0, 0}), (PixelPoint{100, 199}));
  d.SetPoint({10, 20}, 9);
  EXPECT_EQ(d.PixelAt(110, 179), 9);
}

TEST(DisplayGraphics, CircleIsRoundOnTheScreenByThePixelAspect) {
  Display d;
  d.SetMode(ScreenMode::kCga);  // pixels 2.4 times as high as wide
  d.Circle({320, 100}, 100, 1);
  // 100 pixels across each way, 100 / 2.4 = 41.7, so 42 rows up and down.
  EXPECT_EQ(d.PixelAt(220, 100), 1);
  EXPECT_EQ(d.PixelAt(420, 100), 1);
  EXPECT_EQ(d.PixelAt(320, 58), 1);
  EXPECT_EQ(d.PixelAt(320, 142), 1);
  EXPECT_TRUE(LitInRow(d, 57, 0, 639).empty());
  EXPECT_TRUE(LitInRow(d, 143, 0, 639).empty());
  EXPECT_EQ(LitInRow(d, 100, 0, 639), (std::vector<int>{220, 420}));
  EXPECT_EQ(d.PixelAt(320, 100), 0);  // an outline, not a disc
}

TEST(DisplayGraphics, PrintedCellsCoverThePixelsBeneathThem) {
  Display d;
  d.SetMode(ScreenMode::kCga);
  d.Rectangle({0, 0}, {639, 199}, 1, true);
  d.Locate(1, 1);
  d.Print("A");
  EXPECT_TRUE(d.CellCoversPixels(1, 1));
  EXPECT_FALSE(d.CellCoversPixels(1, 2));
  EXPECT_EQ(d.PixelAt(0, 0), 0);
  EXPECT_EQ(d.PixelAt(7, 7), 0);
  EXPECT_EQ(d.PixelAt(8, 0), 1);
  EXPECT_EQ(d.PixelAt(0, 8), 1);
  d.Clear();
  EXPECT_FALSE(d.CellCoversPixels(1, 1));
}

TEST(DisplayModes, GeometryOfEachMode) {
  struct Case {
    ScreenMode mode;
    int width, height, rows, colours;
  };
  for (const Case& c :
       {Case{ScreenMode::kCga, 640, 200, 25, 2}, Case{ScreenMode::kHercules, 720, 348, 25, 2},
        Case{ScreenMode::kEga, 640, 350, 25, 16}, Case{ScreenMode::kEgaMono, 640, 350, 25, 2},
        Case{ScreenMode::kVga, 640, 480, 30, 16}}) {
    Display d;
    d.SetMode(c.mode);
    EXPECT_EQ(d.geometry().width, c.width);
    EXPECT_EQ(d.geometry().height, c.height);
    EXPECT_EQ(d.rows(), c.rows);
    EXPECT_EQ(d.geometry().colours, c.colours);
    EXPECT_EQ(d.pixels().size(), static_cast<std::size_t>(c.width * c.height));
  }
  Display d;
  d.SetMode(ScreenMode::kText, 30);
  EXPECT_EQ(d.rows(), 30);
  EXPECT_TRUE(d.pixels().empty());
  d.Line({0, 0}, {10, 10}, 1);  // no pixels to draw on: nothing happens
  EXPECT_NEAR(GeometryOf(ScreenMode::kEga).pixelAspect, 1.3714286, 1e-6);
}

}  // namespace
}  // namespace orv::platform
