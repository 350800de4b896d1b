#pragma once

// Where the picture of a mode lies in a window of any size, and how window pixels and mode
// pixels correspond. The picture is a 4:3 screen, as large as the window allows, centred, with
// black bars on the two sides that are left over. Drawing and hit testing use the same edges,
// so a click always lands on the mode pixel that is drawn under it.

#include "platform/display.h"

namespace orv::platform::window {

/// A rectangle of window pixels: x and y of the top left corner, width and height.
struct WindowRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

/// The grid of a mode as the window presents it: pixels across and down and the pixels of one
/// text cell. Text mode has no pixels of its own; it is given a grid of 8 x 8 cells (640 x 200
/// for 25 rows), which is also what the mouse reports in text mode.
struct ModeGrid {
  int width = 640;
  int height = 480;
  int cellWidth = 8;
  int cellHeight = 16;
};

ModeGrid GridOf(const ModeGeometry& geometry);

/// The largest 4:3 rectangle that fits in a window of `width` x `height` pixels, centred.
/// Empty for an empty window.
WindowRect FitPicture(int width, int height);

class PictureLayout {
 public:
  PictureLayout(WindowRect picture, ModeGrid grid) : picture_(picture), grid_(grid) {}

  const WindowRect& picture() const { return picture_; }
  const ModeGrid& grid() const { return grid_; }

  /// Window x of the left edge of mode column `x` (0..width; `width` gives the right edge of
  /// the picture). Edges are whole window pixels, so neighbouring mode pixels never overlap
  /// or leave a gap.
  int XEdge(int x) const;
  int YEdge(int y) const;
  /// The window pixels of mode pixel (x, y); empty where the picture is smaller than the mode.
  WindowRect PixelRect(int x, int y) const;
  /// The window pixels of text cell (row, column), both 1-based.
  WindowRect CellRect(int row, int column) const;

  /// The mode pixel drawn at window pixel (x, y), limited to the picture: a point in the bars
  /// beside the picture gives the nearest pixel of its edge.
  PixelPoint ToMode(int x, int y) const;
  /// Whether window pixel (x, y) lies on the picture.
  bool Contains(int x, int y) const;

 private:
  WindowRect picture_;
  ModeGrid grid_;
};

}  // namespace orv::platform::window
