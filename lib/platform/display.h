#pragma once

// The display model: a grid of coloured code-page-437 cells over a palette pixel buffer, in the
// modes of the screen types. Programs draw on this model only; a front end presents it.
//
// Coordinates: text rows and columns are 1-based, as the dialogues give them. Pixels are
// 0-based, x to the right and y downward. A viewport (VIEW) clips graphics to a pixel rectangle
// and makes pixel coordinates relative to its corner; a window (WINDOW) maps world coordinates
// onto the viewport with y growing upward.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::platform {

enum class ScreenMode : std::uint8_t {
  kText,      ///< 80 columns of text, 25 or 30 rows, no pixels
  kCga,       ///< 640 x 200, two colours, 25 rows of 8 x 8 cells
  kHercules,  ///< 720 x 348, monochrome, 25 rows of 9 x 14 cells
  kEga,       ///< 640 x 350, 16 colours, 25 rows of 8 x 14 cells
  kEgaMono,   ///< 640 x 350, monochrome, 25 rows of 8 x 14 cells
  kVga,       ///< 640 x 480, 16 colours, 30 rows of 8 x 16 cells
};

struct ModeGeometry {
  int width = 0;   ///< pixels across (0 in text mode)
  int height = 0;  ///< pixels down (0 in text mode)
  int columns = 80;
  int rows = 25;
  int cellWidth = 8;         ///< pixels of one text cell in a graphics mode
  int cellHeight = 16;       ///< pixels of one text cell in a graphics mode
  int colours = 16;          ///< distinct palette entries the mode shows
  double pixelAspect = 1.0;  ///< height of a pixel over its width on a 4:3 screen
};

/// The geometry of a mode; `textRows` (25 or 30) applies to text mode only.
ModeGeometry GeometryOf(ScreenMode mode, int textRows = 25);

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// Inclusive pixel rectangle, as VIEW (x1, y1)-(x2, y2) gives it.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// World coordinates of a window: (x1, y1) the lower left, (x2, y2) the upper right.
struct WorldRect {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

struct WorldPoint {
  double x = 0;
  double y = 0;
};

/// One text cell: a code-page-437 character and its colours.
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;  ///< 0..15
  std::uint8_t background = 0;  ///< 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

/// Told about what the front ends need to know beyond the model's contents.
class DisplayListener {
 public:
  virtual ~DisplayListener() = default;
  /// The cursor has left `row` after something was printed on it, or the program is about to
  /// wait with output pending on it. Rows are 1-based.
  virtual void RowFinished(int row) = 0;
};

class Display {
 public:
  Display();

  // --- modes -------------------------------------------------------------------------------

  /// Sets a mode and clears the screen (SCREEN n). The text colours stay; the viewport, window
  /// and scroll area are reset.
  void SetMode(ScreenMode mode, int textRows = 25);
  ScreenMode mode() const { return mode_; }
  const ModeGeometry& geometry() const { return geometry_; }
  int rows() const { return geometry_.rows; }
  int columns() const { return geometry_.columns; }

  // --- text ----------------------------------------------------------------------------------

  /// The colours of text printed from now on (COLOR fg, bg). In a mode without colours the
  /// values are kept but shown as the mode can.
  void SetColours(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  /// Puts the text cursor at (row, column), both 1-based; values outside the screen are limited
  /// to it.
  void Locate(int row, int column);
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  void SetCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }

  /// Prints code-page-437 text at the cursor. "\n" ends the line (the cursor goes to column 1 of
  /// the next row); "\r" alone returns to column 1; a character printed in column 80 moves the
  /// cursor to the next row; leaving the bottom of the scroll area scrolls it up by one row.
  /// In a graphics mode each printed cell covers the pixels beneath it.
  void Print(std::string_view text);
  void NewLine() { Print("\n"); }
  /// `text`, then a line end.
  void PrintLine(std::string_view text) {
    Print(text);
    NewLine();
  }

  /// Restricts printing and scrolling to rows top..bottom (VIEW PRINT); std::nullopt: all rows.
  void SetScrollArea(std::optional<std::pair<int, int>> rows);

  /// Clears text and pixels (CLS), homes the cursor to the top of the scroll area.
  void Clear();

  /// The cell at (row, column), 1-based; std::out_of_range outside the screen.
  const Cell& CellAt(int row, int column) const;
  /// The characters of a row, code page 437, trailing blanks included.
  std::string RowBytes(int row) const;
  /// The row as UTF-8 with trailing blanks removed, as the stream front end writes it.
  std::string RowText(int row) const;
  /// Whether cell (row, column) was printed on since the last Clear or mode change: in a
  /// graphics mode such a cell hides the pixels under it.
  bool CellCoversPixels(int row, int column) const;

  // --- graphics ------------------------------------------------------------------------------

  /// VIEW: clips graphics to `rect` (absolute pixels) and makes it the target of the window;
  /// std::nullopt restores the whole screen.
  void SetViewport(std::optional<PixelRect> rect);
  /// WINDOW: maps world coordinates onto the viewport, y upward; std::nullopt: pixel
  /// coordinates relative to the viewport.
  void SetWindow(std::optional<WorldRect> window);
  PixelRect viewport() const;
  std::optional<WorldRect> window() const { return window_; }

  /// World (or viewport-relative pixel) coordinates to absolute pixels, and back.
  PixelPoint ToPixel(WorldPoint p) const;
  WorldPoint ToWorld(PixelPoint p) const;

  /// PSET: sets one point and makes it the graphics cursor.
  void SetPoint(WorldPoint p, int colour);
  /// LINE from a to b, both end pixels drawn. `style` is a 16-bit pattern: each pixel along
  /// the line takes the next bit, bit 15 first, and the pattern repeats; a pixel of a 0 bit is
  /// left as it was. Style 0 draws a solid line. The pattern starts afresh with bit 15; the
  /// graphics cursor moves to b.
  void Line(WorldPoint a, WorldPoint b, int colour, std::uint16_t style = 0);
  /// LINE from the graphics cursor to b. The pattern runs on from where the previous line left
  /// it, so that a polyline drawn segment by segment is dashed as one line (the shared corner
  /// pixel takes a bit in each segment).
  void LineTo(WorldPoint b, int colour, std::uint16_t style = 0);
  /// LINE ... ,B or ,BF: the outline is solid. The graphics cursor moves to b.
  void Rectangle(WorldPoint a, WorldPoint b, int colour, bool filled);
  /// CIRCLE: radius in world x units; the circle is round on the screen (the mode's pixel
  /// aspect). The graphics cursor moves to the centre.
  void Circle(WorldPoint centre, double radius, int colour);
  WorldPoint graphicsCursor() const { return graphicsCursor_; }

  /// Palette index of an absolute pixel (0 outside the screen or in text mode). A two-colour
  /// mode stores 1 for every colour but 0; a sixteen-colour mode colours 0-15 as they are and a
  /// higher one as one of 1-15 (16 is 1, 30 is 15, 31 is 1), never the background.
  int PixelAt(int x, int y) const;
  std::span<const std::uint8_t> pixels() const { return pixels_; }

  // --- for front ends ------------------------------------------------------------------------

  /// Grows with every change; a front end presents when it differs from what it showed.
  std::uint64_t version() const { return version_; }
  void SetListener(DisplayListener* listener) { listener_ = listener; }
  /// Reports the cursor row as finished if output is pending on it (the program will wait).
  void FinishPendingRow();
  /// Whether something was printed on the cursor row since it was last reported finished.
  bool hasPendingRow() const { return rowPending_; }

 private:
  void PutCell(std::uint8_t character);
  std::size_t CellIndex(int row, int column) const;
  int StoredColour(int colour) const;
  void DrawSegment(PixelPoint a, PixelPoint b, int colour, std::uint16_t style);
  void AdvanceRow();
  void ScrollUp();
  void LeaveRow();
  void Touch() { ++version_; }
  void PlotPixel(int x, int y, int colour);
  void ClearCellPixels(int row, int column);
  Cell& CellRef(int row, int column);

  ScreenMode mode_ = ScreenMode::kText;
  ModeGeometry geometry_;
  std::vector<Cell> cells_;
  std::vector<bool> covering_;
  std::vector<std::uint8_t> pixels_;
  int foreground_ = 7;
  int background_ = 0;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool wrapPending_ = false;  ///< the last column was written: the next character goes below
  bool cursorVisible_ = true;
  int scrollTop_ = 1;
  int scrollBottom_ = 25;
  bool rowPending_ = false;
  std::optional<PixelRect> viewport_;
  std::optional<WorldRect> window_;
  WorldPoint graphicsCursor_;
  int stylePhase_ = 0;  ///< the bit of the line style that the next pixel of LineTo takes
  std::uint64_t version_ = 0;
  DisplayListener* listener_ = nullptr;
};

/// The sixteen colours of the EGA/VGA palette as 0xRRGGBB, and the colour a mode shows for a
/// palette index (monochrome modes show every colour but 0 as their one foreground).
std::uint32_t PaletteColour(ScreenMode mode, int index);

}  // namespace orv::platform
