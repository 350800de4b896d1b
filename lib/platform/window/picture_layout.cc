#include "platform/window/picture_layout.h"

#include <algorithm>
#include <cstdint>

namespace orv::platform::window {
namespace {

// floor(i * span / count) for the edges, limited to the picture (the last text row of a
// Hercules screen is two pixels taller than the screen); 64 bits because window spans times mode
// sizes can pass 2^31 on very large windows.
int Edge(int origin, int span, int count, int i) {
  i = std::clamp(i, 0, count);
  return origin + static_cast<int>(static_cast<std::int64_t>(i) * span / count);
}

// The largest i in 0..count-1 with Edge(i) <= offset, that is the i whose window span holds
// the pixel at `offset` from the origin: i = ceil((offset + 1) * count / span) - 1.
int Index(int offset, int span, int count) {
  if (span <= 0 || count <= 0)
    return 0;
  offset = std::clamp(offset, 0, span - 1);
  const auto index = (static_cast<std::int64_t>(offset + 1) * count + span - 1) / span - 1;
  return static_cast<int>(std::clamp<std::int64_t>(index, 0, count - 1));
}

}  // namespace

ModeGrid GridOf(const ModeGeometry& geometry) {
  if (geometry.width == 0 || geometry.height == 0) {
    return {.width = geometry.columns * 8,
            .height = geometry.rows * 8,
            .cellWidth = 8,
            .cellHeight = 8};
  }
  return {.width = geometry.width,
          .height = geometry.height,
          .cellWidth = geometry.cellWidth,
          .cellHeight = geometry.cellHeight};
}

WindowRect FitPicture(int width, int height) {
  if (width <= 0 || height <= 0)
    return {};
  // Widest 4:3 rectangle whose height fits; if it is too wide, the full width decides.
  int w = static_cast<int>(static_cast<std::int64_t>(height) * 4 / 3);
  int h = height;
  if (w > width) {
    w = width;
    h = static_cast<int>(static_cast<std::int64_t>(width) * 3 / 4);
  }
  return {.x = (width - w) / 2, .y = (height - h) / 2, .w = w, .h = h};
}

int PictureLayout::XEdge(int x) const {
  return Edge(picture_.x, picture_.w, grid_.width, x);
}

int PictureLayout::YEdge(int y) const {
  return Edge(picture_.y, picture_.h, grid_.height, y);
}

WindowRect PictureLayout::PixelRect(int x, int y) const {
  const int left = XEdge(x);
  const int top = YEdge(y);
  return {.x = left, .y = top, .w = XEdge(x + 1) - left, .h = YEdge(y + 1) - top};
}

WindowRect PictureLayout::CellRect(int row, int column) const {
  const int x0 = (column - 1) * grid_.cellWidth;
  const int y0 = (row - 1) * grid_.cellHeight;
  const int left = XEdge(x0);
  const int top = YEdge(y0);
  return {.x = left,
          .y = top,
          .w = XEdge(x0 + grid_.cellWidth) - left,
          .h = YEdge(y0 + grid_.cellHeight) - top};
}

PixelPoint PictureLayout::ToMode(int x, int y) const {
  return {.x = Index(x - picture_.x, picture_.w, grid_.width),
          .y = Index(y - picture_.y, picture_.h, grid_.height)};
}

bool PictureLayout::Contains(int x, int y) const {
  return x >= picture_.x && x < picture_.x + picture_.w && y >= picture_.y &&
         y < picture_.y + picture_.h;
}

}  // namespace orv::platform::window
