#include "platform/display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/cp437.h"

namespace orv::platform {
namespace {

/// The index of (row, column) in a row-major grid `width` wide; all arguments are >= 0.
constexpr std::size_t GridIndex(int row, int width, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(column);
}

// Pixel coordinates far off the screen are limited to this so that line arithmetic in 64 bits
// cannot overflow; such a line is long gone past every edge of the screen anyway.
constexpr double kFarPixel = 1 << 29;

int RoundToPixel(double v) {
  if (std::isnan(v))
    return 0;
  return static_cast<int>(std::floor(std::clamp(v, -kFarPixel, kFarPixel) + 0.5));
}

ModeGeometry Graphics(int width, int height, int rows, int cellWidth, int cellHeight, int colours) {
  // A pixel's height over its width when the picture fills a 4:3 screen.
  const double aspect = (3.0 * width) / (4.0 * height);
  return ModeGeometry{.width = width,
                      .height = height,
                      .columns = 80,
                      .rows = rows,
                      .cellWidth = cellWidth,
                      .cellHeight = cellHeight,
                      .colours = colours,
                      .pixelAspect = aspect};
}

}  // namespace

ModeGeometry GeometryOf(ScreenMode mode, int textRows) {
  switch (mode) {
    case ScreenMode::kText:
      return ModeGeometry{.width = 0,
                          .height = 0,
                          .columns = 80,
                          .rows = textRows == 30 ? 30 : 25,
                          .cellWidth = 8,
                          .cellHeight = 16,
                          .colours = 16,
                          .pixelAspect = 1.0};
    case ScreenMode::kCga:
      return Graphics(640, 200, 25, 8, 8, 2);
    case ScreenMode::kHercules:
      return Graphics(720, 348, 25, 9, 14, 2);
    case ScreenMode::kEga:
      return Graphics(640, 350, 25, 8, 14, 16);
    case ScreenMode::kEgaMono:
      return Graphics(640, 350, 25, 8, 14, 2);
    case ScreenMode::kVga:
      return Graphics(640, 480, 30, 8, 16, 16);
  }
  return GeometryOf(ScreenMode::kText, textRows);
}

std::uint32_t PaletteColour(ScreenMode mode, int index) {
  static constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  switch (mode) {
    case ScreenMode::kCga:
      return index == 0 ? 0x000000 : 0xFFFFFF;
    case ScreenMode::kHercules:
    case ScreenMode::kEgaMono:
      return index == 0 ? 0x000000 : 0xAAAAAA;
    case ScreenMode::kText:
    case ScreenMode::kEga:
    case ScreenMode::kVga:
      break;
  }
  return kPalette[static_cast<std::size_t>(index & 15)];
}

Display::Display() {
  SetMode(ScreenMode::kText, 25);
}

// --- modes -------------------------------------------------------------------------------

void Display::SetMode(ScreenMode mode, int textRows) {
  LeaveRow();
  mode_ = mode;
  geometry_ = GeometryOf(mode, textRows);
  const auto cellCount = GridIndex(geometry_.rows, geometry_.columns, 0);
  cells_.assign(cellCount, Cell{' ', static_cast<std::uint8_t>(foreground_),
                                static_cast<std::uint8_t>(background_)});
  covering_.assign(cellCount, false);
  pixels_.assign(GridIndex(geometry_.height, geometry_.width, 0), 0);
  scrollTop_ = 1;
  scrollBottom_ = geometry_.rows;
  cursorRow_ = 1;
  cursorColumn_ = 1;
  wrapPending_ = false;
  viewport_.reset();
  window_.reset();
  graphicsCursor_ = {};
  stylePhase_ = 0;
  Touch();
}

// --- text ----------------------------------------------------------------------------------

void Display::SetColours(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 7;
}

void Display::Locate(int row, int column) {
  row = std::clamp(row, 1, geometry_.rows);
  column = std::clamp(column, 1, geometry_.columns);
  if (row != cursorRow_)
    LeaveRow();
  cursorRow_ = row;
  cursorColumn_ = column;
  wrapPending_ = false;
  Touch();
}

void Display::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  Touch();
}

void Display::Print(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      AdvanceRow();
    } else if (c == '\r') {
      cursorColumn_ = 1;
      wrapPending_ = false;
    } else {
      PutCell(static_cast<std::uint8_t>(c));
    }
  }
  Touch();
}

void Display::PutCell(std::uint8_t character) {
  if (wrapPending_)
    AdvanceRow();
  Cell& cell = CellRef(cursorRow_, cursorColumn_);
  cell = Cell{character, static_cast<std::uint8_t>(foreground_),
              static_cast<std::uint8_t>(background_)};
  covering_[CellIndex(cursorRow_, cursorColumn_)] = true;
  ClearCellPixels(cursorRow_, cursorColumn_);
  rowPending_ = true;
  // A character in the last column leaves the cursor there until the next one comes: a line of
  // exactly the screen's width ends with its own line end, and filling the last column of the
  // bottom row does not scroll the screen.
  if (cursorColumn_ < geometry_.columns) {
    ++cursorColumn_;
  } else {
    wrapPending_ = true;
  }
}

void Display::AdvanceRow() {
  LeaveRow();
  cursorColumn_ = 1;
  wrapPending_ = false;
  if (cursorRow_ == scrollBottom_) {
    ScrollUp();
  } else if (cursorRow_ < geometry_.rows) {
    ++cursorRow_;
  }
  // Below the scroll area on the last row of the screen the cursor stays where it is: that row
  // is outside what scrolls.
}

void Display::ScrollUp() {
  const auto columns = static_cast<std::size_t>(geometry_.columns);
  const auto first = static_cast<std::size_t>(scrollTop_ - 1) * columns;
  const auto last = static_cast<std::size_t>(scrollBottom_) * columns;
  std::move(cells_.begin() + static_cast<std::ptrdiff_t>(first + columns),
            cells_.begin() + static_cast<std::ptrdiff_t>(last),
            cells_.begin() + static_cast<std::ptrdiff_t>(first));
  std::move(covering_.begin() + static_cast<std::ptrdiff_t>(first + columns),
            covering_.begin() + static_cast<std::ptrdiff_t>(last),
            covering_.begin() + static_cast<std::ptrdiff_t>(first));
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_),
                   static_cast<std::uint8_t>(background_)};
  std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(last - columns),
            cells_.begin() + static_cast<std::ptrdiff_t>(last), blank);
  std::fill(covering_.begin() + static_cast<std::ptrdiff_t>(last - columns),
            covering_.begin() + static_cast<std::ptrdiff_t>(last), false);

  // In a graphics mode the pixels of the scroll area move with its text, as on the PC.
  if (geometry_.width > 0) {
    const int cellHeight = geometry_.cellHeight;
    const int top = (scrollTop_ - 1) * cellHeight;
    const int bottom = std::min(scrollBottom_ * cellHeight, geometry_.height);
    const auto width = static_cast<std::size_t>(geometry_.width);
    for (int y = top; y < bottom; ++y) {
      const int from = y + cellHeight;
      auto* target = pixels_.data() + static_cast<std::size_t>(y) * width;
      if (from < bottom) {
        std::copy_n(pixels_.data() + static_cast<std::size_t>(from) * width, width, target);
      } else {
        std::fill_n(target, width, std::uint8_t{0});
      }
    }
  }
  Touch();
}

void Display::LeaveRow() {
  if (!rowPending_)
    return;
  rowPending_ = false;
  if (listener_ != nullptr)
    listener_->RowFinished(cursorRow_);
}

void Display::FinishPendingRow() {
  LeaveRow();
}

void Display::SetScrollArea(std::optional<std::pair<int, int>> rows) {
  if (rows) {
    const int top = std::clamp(rows->first, 1, geometry_.rows);
    const int bottom = std::clamp(rows->second, top, geometry_.rows);
    scrollTop_ = top;
    scrollBottom_ = bottom;
  } else {
    scrollTop_ = 1;
    scrollBottom_ = geometry_.rows;
  }
}

void Display::Clear() {
  LeaveRow();
  std::fill(
      cells_.begin(), cells_.end(),
      Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
  std::fill(covering_.begin(), covering_.end(), false);
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  cursorRow_ = scrollTop_;
  cursorColumn_ = 1;
  wrapPending_ = false;
  Touch();
}

std::size_t Display::CellIndex(int row, int column) const {
  if (row < 1 || row > geometry_.rows || column < 1 || column > geometry_.columns) {
    throw std::out_of_range("no text cell at row " + std::to_string(row) + ", column " +
                            std::to_string(column));
  }
  return GridIndex(row - 1, geometry_.columns, column - 1);
}

Cell& Display::CellRef(int row, int column) {
  return cells_[CellIndex(row, column)];
}

const Cell& Display::CellAt(int row, int column) const {
  return cells_[CellIndex(row, column)];
}

std::string Display::RowBytes(int row) const {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(geometry_.columns));
  for (int column = 1; column <= geometry_.columns; ++column) {
    bytes.push_back(static_cast<char>(CellAt(row, column).character));
  }
  return bytes;
}

std::string Display::RowText(int row) const {
  std::string bytes = RowBytes(row);
  const auto end = bytes.find_last_not_of(std::string_view(" \0", 2));
  bytes.erase(end == std::string::npos ? 0 : end + 1);
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes)
    AppendUtf8(text, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return text;
}

bool Display::CellCoversPixels(int row, int column) const {
  return covering_[CellIndex(row, column)];
}

void Display::ClearCellPixels(int row, int column) {
  if (geometry_.width == 0)
    return;
  const int left = (column - 1) * geometry_.cellWidth;
  const int top = (row - 1) * geometry_.cellHeight;
  const int right = std::min(left + geometry_.cellWidth, geometry_.width);
  const int bottom = std::min(top + geometry_.cellHeight, geometry_.height);
  for (int y = top; y < bottom; ++y) {
    auto* line = pixels_.data() + static_cast<std::size_t>(y * geometry_.width);
    std::fill(line + left, line + right, std::uint8_t{0});
  }
}

// --- graphics ------------------------------------------------------------------------------

void Display::SetViewport(std::optional<PixelRect> rect) {
  if (rect && geometry_.width > 0) {
    PixelRect r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    r.left = std::clamp(r.left, 0, geometry_.width - 1);
    r.right = std::clamp(r.right, 0, geometry_.width - 1);
    r.top = std::clamp(r.top, 0, geometry_.height - 1);
    r.bottom = std::clamp(r.bottom, 0, geometry_.height - 1);
    viewport_ = r;
  } else {
    viewport_.reset();
  }
}

void Display::SetWindow(std::optional<WorldRect> window) {
  if (window) {
    window_ = WorldRect{std::min(window->x1, window->x2), std::min(window->y1, window->y2),
                        std::max(window->x1, window->x2), std::max(window->y1, window->y2)};
  } else {
    window_.reset();
  }
}

PixelRect Display::viewport() const {
  if (viewport_)
    return *viewport_;
  return PixelRect{0, 0, std::max(geometry_.width - 1, 0), std::max(geometry_.height - 1, 0)};
}

namespace {

// Pixels per world unit along one axis; a window of no extent maps everything onto its edge
// rather than dividing by zero.
double Scale(int pixels, double from, double to) {
  return to > from ? static_cast<double>(pixels) / (to - from) : 0.0;
}

}  // namespace

PixelPoint Display::ToPixel(WorldPoint p) const {
  const PixelRect v = viewport();
  if (!window_)
    return {RoundToPixel(v.left + p.x), RoundToPixel(v.top + p.y)};
  const WorldRect& w = *window_;
  const double x = v.left + (p.x - w.x1) * Scale(v.right - v.left, w.x1, w.x2);
  const double y = v.bottom - (p.y - w.y1) * Scale(v.bottom - v.top, w.y1, w.y2);
  return {RoundToPixel(x), RoundToPixel(y)};
}

WorldPoint Display::ToWorld(PixelPoint p) const {
  const PixelRect v = viewport();
  if (!window_)
    return {static_cast<double>(p.x - v.left), static_cast<double>(p.y - v.top)};
  const WorldRect& w = *window_;
  const double sx = Scale(v.right - v.left, w.x1, w.x2);
  const double sy = Scale(v.bottom - v.top, w.y1, w.y2);
  return {sx > 0 ? w.x1 + (p.x - v.left) / sx : w.x1, sy > 0 ? w.y1 + (v.bottom - p.y) / sy : w.y1};
}

int Display::StoredColour(int colour) const {
  if (geometry_.colours <= 2)
    return colour != 0 ? 1 : 0;
  // A pen beyond the palette (plot control files name pens up to 16) must not vanish into the
  // background: the numbers above 15 go round the visible colours 1-15 again.
  if (colour > 15)
    return (colour - 1) % 15 + 1;
  return colour & 15;
}

void Display::PlotPixel(int x, int y, int colour) {
  const PixelRect v = viewport();
  if (x < v.left || x > v.right || y < v.top || y > v.bottom)
    return;
  if (x < 0 || y < 0 || x >= geometry_.width || y >= geometry_.height)
    return;
  pixels_[GridIndex(y, geometry_.width, x)] = static_cast<std::uint8_t>(StoredColour(colour));
}

void Display::SetPoint(WorldPoint p, int colour) {
  const PixelPoint at = ToPixel(p);
  PlotPixel(at.x, at.y, colour);
  graphicsCursor_ = p;
  Touch();
}

void Display::Line(WorldPoint a, WorldPoint b, int colour, std::uint16_t style) {
  stylePhase_ = 0;
  DrawSegment(ToPixel(a), ToPixel(b), colour, style);
  graphicsCursor_ = b;
  Touch();
}

void Display::LineTo(WorldPoint b, int colour, std::uint16_t style) {
  DrawSegment(ToPixel(graphicsCursor_), ToPixel(b), colour, style);
  graphicsCursor_ = b;
  Touch();
}

// Walks the line pixel by pixel along its major axis, every pixel taking the next bit of the
// style, both ends included. Only the steps that can fall inside the viewport are visited, so
// that a line from far off the screen costs no more than one across it; the skipped steps still
// advance the style so that the pattern lies where it would on the whole line.
void Display::DrawSegment(PixelPoint a, PixelPoint b, int colour, std::uint16_t style) {
  const std::int64_t dx = std::int64_t{b.x} - a.x;
  const std::int64_t dy = std::int64_t{b.y} - a.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? dx : dy;
  const std::int64_t minor = xMajor ? dy : dx;
  const std::int64_t steps = std::llabs(major);
  const std::int64_t majorStep = major >= 0 ? 1 : -1;
  const std::int64_t majorStart = xMajor ? a.x : a.y;
  const std::int64_t minorStart = xMajor ? a.y : a.x;

  // The minor offset of step i, rounded half away from the start as the PC's line does.
  const auto minorAt = [&](std::int64_t i) -> std::int64_t {
    if (steps == 0)
      return 0;
    const std::int64_t numerator = 2 * i * std::llabs(minor) + steps;
    const std::int64_t offset = numerator / (2 * steps);
    return minor >= 0 ? offset : -offset;
  };

  const PixelRect v = viewport();
  const std::int64_t majorLow = xMajor ? v.left : v.top;
  const std::int64_t majorHigh = xMajor ? v.right : v.bottom;
  // Steps whose major coordinate lies inside the viewport.
  std::int64_t first = 0;
  std::int64_t last = steps;
  if (majorStep > 0) {
    first = std::max(first, majorLow - majorStart);
    last = std::min(last, majorHigh - majorStart);
  } else {
    first = std::max(first, majorStart - majorHigh);
    last = std::min(last, majorStart - majorLow);
  }
  if (geometry_.width > 0) {
    for (std::int64_t i = first; i <= last; ++i) {
      const std::int64_t phase = (stylePhase_ + i) % 16;
      if (style != 0 && ((style >> (15 - phase)) & 1) == 0)
        continue;
      const std::int64_t along = majorStart + i * majorStep;
      const std::int64_t across = minorStart + minorAt(i);
      const std::int64_t x = xMajor ? along : across;
      const std::int64_t y = xMajor ? across : along;
      if (x < v.left || x > v.right || y < v.top || y > v.bottom)
        continue;
      PlotPixel(static_cast<int>(x), static_cast<int>(y), colour);
    }
  }
  stylePhase_ = static_cast<int>((stylePhase_ + steps + 1) % 16);
}

void Display::Rectangle(WorldPoint a, WorldPoint b, int colour, bool filled) {
  const PixelPoint p = ToPixel(a);
  const PixelPoint q = ToPixel(b);
  const PixelRect v = viewport();
  const int left = std::max(std::min(p.x, q.x), v.left);
  const int right = std::min(std::max(p.x, q.x), v.right);
  const int top = std::max(std::min(p.y, q.y), v.top);
  const int bottom = std::min(std::max(p.y, q.y), v.bottom);
  if (filled) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x)
        PlotPixel(x, y, colour);
    }
  } else {
    const int phase = stylePhase_;
    DrawSegment(p, {q.x, p.y}, colour, 0);
    DrawSegment({q.x, p.y}, q, colour, 0);
    DrawSegment(q, {p.x, q.y}, colour, 0);
    DrawSegment({p.x, q.y}, p, colour, 0);
    stylePhase_ = phase;
  }
  graphicsCursor_ = b;
  Touch();
}

void Display::Circle(WorldPoint centre, double radius, int colour) {
  const PixelPoint c = ToPixel(centre);
  const PixelRect v = viewport();
  double pixelsPerUnit = 1.0;
  if (window_)
    pixelsPerUnit = Scale(v.right - v.left, window_->x1, window_->x2);
  const double rx = std::min(std::abs(radius) * pixelsPerUnit, kFarPixel);
  const double ry = rx / geometry_.pixelAspect;
  const int ix = RoundToPixel(rx);
  const int iy = RoundToPixel(ry);
  graphicsCursor_ = centre;
  Touch();
  // Nothing of a circle wholly off the viewport can show.
  if (std::int64_t{c.x} + ix < v.left || std::int64_t{c.x} - ix > v.right ||
      std::int64_t{c.y} + iy < v.top || std::int64_t{c.y} - iy > v.bottom) {
    return;
  }
  const auto plot4 = [&](int x, int y) {
    PlotPixel(c.x + x, c.y + y, colour);
    PlotPixel(c.x - x, c.y + y, colour);
    PlotPixel(c.x + x, c.y - y, colour);
    PlotPixel(c.x - x, c.y - y, colour);
  };
  // The offsets 0..limit from the centre that land inside low..high on one side or the other;
  // a huge circle thus costs no more than the viewport is wide.
  const auto visibleOffsets = [](int centreAt, int limit, int low, int high, auto&& each) {
    const auto run = [&](std::int64_t from, std::int64_t to, std::int64_t skipFrom,
                         std::int64_t skipTo) {
      from = std::max<std::int64_t>(from, 0);
      to = std::min<std::int64_t>(to, limit);
      for (std::int64_t d = from; d <= to; ++d) {
        if (d >= skipFrom && d <= skipTo)
          continue;
        each(static_cast<int>(d));
      }
    };
    const std::int64_t plusFrom = std::int64_t{low} - centreAt;
    const std::int64_t plusTo = std::int64_t{high} - centreAt;
    const std::int64_t minusFrom = std::int64_t{centreAt} - high;
    const std::int64_t minusTo = std::int64_t{centreAt} - low;
    run(plusFrom, plusTo, 1, 0);
    run(minusFrom, minusTo, std::max<std::int64_t>(plusFrom, 0), plusTo);
  };
  // One pixel for each column and one for each row of a quadrant, so that the outline has no
  // gaps on its steep or its flat parts.
  visibleOffsets(c.x, ix, v.left, v.right, [&](int x) {
    const double t = ix > 0 ? static_cast<double>(x) / rx : 0.0;
    plot4(x, RoundToPixel(ry * std::sqrt(std::max(0.0, 1.0 - t * t))));
  });
  visibleOffsets(c.y, iy, v.top, v.bottom, [&](int y) {
    const double t = iy > 0 ? static_cast<double>(y) / ry : 0.0;
    plot4(RoundToPixel(rx * std::sqrt(std::max(0.0, 1.0 - t * t))), y);
  });
}

int Display::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= geometry_.width || y >= geometry_.height)
    return 0;
  return pixels_[GridIndex(y, geometry_.width, x)];
}

}  // namespace orv::platform
