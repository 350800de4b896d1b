/*
 * Draws a frame in two layers: the picture, kept in a texture between frames, and the cursors,
 * drawn over a copy of it. The picture is redrawn when the display version, mode, layout or output
 * size differs from what the kept one showed. Inside it, graphics pixels come first and text cells
 * go on top. Scaled pixels and glyphs have caches of their own, renewed when their grid or cell
 * size changes.
 */
#include "platform/window/picture_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"
#include "platform/window/box_drawing.h"
#include "platform/window/mouse_driver.h"

namespace orv::platform::window {
namespace {

SDL_Rect ToSdl(const WindowRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// Colours are packed as 0xRRGGBB and the cast cuts off the higher bytes: 0xAA5500 gives red 0xAA,
// green 0x55 and blue 0.
std::uint8_t Red(std::uint32_t rgb) {
  return static_cast<std::uint8_t>(rgb >> 16);
}
std::uint8_t Green(std::uint32_t rgb) {
  return static_cast<std::uint8_t>(rgb >> 8);
}
std::uint8_t Blue(std::uint32_t rgb) {
  return static_cast<std::uint8_t>(rgb);
}

// These characters show background alone, so no glyph is looked up for them.
bool IsBlank(std::uint8_t character) {
  return character == 0 || character == ' ' || character == 255;
}

}  // namespace

PictureRenderer::PictureRenderer(SDL_Renderer* renderer, TTF_Font* font)
    : renderer_(renderer), font_(font) {}

// In a graphics mode a given `mouse` must carry a shape, which is dereferenced; text mode uses its
// position alone.
void PictureRenderer::Draw(const Display& display, const PictureLayout& layout, bool textCursorOn,
                           std::optional<MouseOverlay> mouse) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Kept wanted{.version = display.version(),
                    .mode = display.mode(),
                    .picture = layout.picture(),
                    .width = width,
                    .height = height};
  // The texture has the size of the whole output, bars included, so it is copied without scaling.
  // A new one has no defined content, hence `kept_` is cleared first to force a redraw.
  if (!frame_ || !kept_ || kept_->width != width || kept_->height != height) {
    kept_.reset();
    frame_.reset(SDL_RenderTargetSupported(renderer_) == SDL_TRUE
                     ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height)
                     : nullptr);
  }
  // Without a target texture the picture is drawn straight to the output on every frame.
  if (!frame_) {
    DrawPicture(display, layout);
  } else {
    // The target must be set back before the copy below, which reads the texture that was being
    // drawn to. `kept_` is updated after the drawing, so it describes what the texture holds.
    if (kept_ != wanted && SDL_SetRenderTarget(renderer_, frame_.get()) == 0) {
      DrawPicture(display, layout);
      SDL_SetRenderTarget(renderer_, nullptr);
      kept_ = wanted;
    }
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
  if (layout.picture().w <= 0 || layout.picture().h <= 0)
    return;
  // The cursors go to the output and not into `frame_`; otherwise each blink or movement would
  // leave a trace in the kept picture.
  if (textCursorOn && display.cursorVisible())
    DrawTextCursor(display, layout);
  if (mouse) {
    if (display.mode() == ScreenMode::kText) {
      DrawTextMouse(display, layout, mouse->position);
    } else {
      DrawGraphicsMouse(display, layout, *mouse);
    }
  }
}

void PictureRenderer::DrawPicture(const Display& display, const PictureLayout& layout) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (layout.picture().w <= 0 || layout.picture().h <= 0)
    return;

  const ModeGrid& grid = layout.grid();
  // The first cell sets the font size. Its edge is rounded down, so whole cells elsewhere are at
  // least as large: 640 columns across 1000 pixels put the edges of 8-wide cells at 0, 12 and 25,
  // giving widths of 12 and 13.
  FitFont(layout.XEdge(grid.cellWidth) - layout.XEdge(0),
          layout.YEdge(grid.cellHeight) - layout.YEdge(0));

  const bool text = display.mode() == ScreenMode::kText;
  if (!text)
    DrawPixels(display, layout);
  for (int row = 1; row <= display.rows(); ++row) {
    for (int column = 1; column <= display.columns(); ++column) {
      // In graphics modes a cell is drawn just where text covers the pixels; drawing the others
      // would paint their background over the image.
      if (text || display.CellCoversPixels(row, column)) {
        DrawCell(display, layout.CellRect(row, column), display.CellAt(row, column));
      }
    }
  }
}

// Converts palette indices into a texture of the mode's own size and lets the renderer scale it,
// so a resized window needs no new conversion.
void PictureRenderer::DrawPixels(const Display& display, const PictureLayout& layout) {
  const ModeGrid& grid = layout.grid();
  if (!pixels_ || pixelsWidth_ != grid.width || pixelsHeight_ != grid.height) {
    pixels_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, grid.width, grid.height));
    pixelsWidth_ = grid.width;
    pixelsHeight_ = grid.height;
    // The new texture is empty, so the old version must not pass for its content.
    pixelsVersion_.reset();
    if (!pixels_)
      return;
  }
  // The mode is compared as well because the palette depends on it.
  if (pixelsVersion_ != display.version() || pixelsMode_ != display.mode()) {
    std::array<std::uint32_t, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
      palette[i] = 0xFF000000u | PaletteColour(display.mode(), static_cast<int>(i));
    }
    void* memory = nullptr;
    int pitch = 0;
    const auto source = display.pixels();
    const auto width = static_cast<std::size_t>(grid.width);
    if (SDL_LockTexture(pixels_.get(), nullptr, &memory, &pitch) == 0 &&
        source.size() >= width * static_cast<std::size_t>(grid.height)) {
      auto* bytes = static_cast<std::uint8_t*>(memory);
      for (std::size_t y = 0; y < static_cast<std::size_t>(grid.height); ++y) {
        // Rows are stepped by the pitch in bytes, which may be more than four times the width; the
        // source rows are packed with one byte a pixel.
        auto* line = reinterpret_cast<std::uint32_t*>(bytes + y * static_cast<std::size_t>(pitch));
        const std::uint8_t* from = source.data() + y * width;
        for (std::size_t x = 0; x < width; ++x)
          line[x] = palette[from[x] & 15u];
      }
      SDL_UnlockTexture(pixels_.get());
      pixelsVersion_ = display.version();
      pixelsMode_ = display.mode();
    }
  }
  const SDL_Rect target = ToSdl(layout.picture());
  SDL_RenderCopy(renderer_, pixels_.get(), nullptr, &target);
}

// Fills the background first, so whatever the cell showed before is gone even when the character
// is blank or has no glyph.
void PictureRenderer::DrawCell(const Display& display, const WindowRect& rect, const Cell& cell) {
  const ScreenMode mode = display.mode();
  Fill(rect, PaletteColour(mode, cell.background));
  if (IsBlank(cell.character))
    return;
  const std::uint32_t foreground = PaletteColour(mode, cell.foreground);
  if (IsBoxCharacter(cell.character)) {
    for (WindowRect r : BoxCharacterRects(cell.character, rect.w, rect.h)) {
      r.x += rect.x;
      r.y += rect.y;
      Fill(r, foreground);
    }
    return;
  }
  const GlyphTexture& glyph = GlyphOf(cell.character);
  if (!glyph.texture)
    return;
  // Glyphs are white, and the colour modulation multiplies each channel, so white comes out as
  // exactly the foreground colour. One texture thus serves every colour.
  SDL_SetTextureColorMod(glyph.texture.get(), Red(foreground), Green(foreground), Blue(foreground));
  // Centred in the cell; a glyph larger than the cell (a wide accent) is cut at its edges.
  const SDL_Rect target{rect.x + (rect.w - glyph.w) / 2, rect.y + (rect.h - glyph.h) / 2, glyph.w,
                        glyph.h};
  const SDL_Rect clip = ToSdl(rect);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_RenderCopy(renderer_, glyph.texture.get(), nullptr, &target);
  // The clip is renderer state and would cut all later drawing to this cell if it stayed.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void PictureRenderer::DrawTextCursor(const Display& display, const PictureLayout& layout) {
  // Cursor positions are 1-based and are limited to the screen before the cell is read.
  const int row = std::clamp(display.cursorRow(), 1, display.rows());
  const int column = std::clamp(display.cursorColumn(), 1, display.columns());
  const WindowRect cell = layout.CellRect(row, column);
  // An underline of the bottom eighth of the cell, one sixteenth above its foot, as the PC's
  // cursor lies on the last scan lines but one of the character box.
  const int thickness = std::max(1, cell.h / 8);
  const int lift = cell.h / 16;
  Fill({.x = cell.x, .y = cell.y + cell.h - thickness - lift, .w = cell.w, .h = thickness},
       PaletteColour(display.mode(), display.CellAt(row, column).foreground));
}

// Works in mode pixels, each filled as a rectangle, so the cursor grows with the picture.
void PictureRenderer::DrawGraphicsMouse(const Display& display, const PictureLayout& layout,
                                        const MouseOverlay& mouse) {
  const ModeGrid& grid = layout.grid();
  const int colours = display.geometry().colours;
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      // The hot spot, not the corner of the shape, lies on the pointer, so part of the shape may
      // fall outside the grid and is skipped.
      const int x = mouse.position.x - mouse.shape->hotX + dx;
      const int y = mouse.position.y - mouse.shape->hotY + dy;
      if (x < 0 || y < 0 || x >= grid.width || y >= grid.height)
        continue;
      const int row = y / grid.cellHeight + 1;
      const int column = x / grid.cellWidth + 1;
      // Under a text cell the pixel shows the cell's background.
      const bool covered = row <= display.rows() && column <= display.columns() &&
                           display.CellCoversPixels(row, column);
      // The value must be what is on show, since the cursor mask may invert it; the pixel buffer
      // does not tell that under a text cell.
      const int under = covered ? display.CellAt(row, column).background : display.PixelAt(x, y);
      if (const auto colour = CursorPixel(*mouse.shape, dx, dy, under, colours)) {
        Fill(layout.PixelRect(x, y), PaletteColour(display.mode(), *colour));
      }
    }
  }
}

void PictureRenderer::DrawTextMouse(const Display& display, const PictureLayout& layout,
                                    PixelPoint position) {
  // The text-mode cursor is the cell under the pointer with its colours turned round.
  const ModeGrid& grid = layout.grid();
  const int row = std::clamp(position.y / grid.cellHeight + 1, 1, display.rows());
  const int column = std::clamp(position.x / grid.cellWidth + 1, 1, display.columns());
  Cell cell = display.CellAt(row, column);
  // Grey on black (7 on 0) becomes 0 on 7. The intensity bit is dropped, so bright yellow (14)
  // turns to 1.
  cell.foreground = static_cast<std::uint8_t>((cell.foreground & 7) ^ 7);
  cell.background = static_cast<std::uint8_t>((cell.background & 7) ^ 7);
  DrawCell(display, layout.CellRect(row, column), cell);
}

// Sizes the font for the cell and does nothing while the cell size is unchanged. The letter M
// stands for the width of all characters, which suits a font of fixed width.
void PictureRenderer::FitFont(int cellWidth, int cellHeight) {
  if (cellWidth == fontCellWidth_ && cellHeight == fontCellHeight_)
    return;
  fontCellWidth_ = cellWidth;
  fontCellHeight_ = cellHeight;
  // The cached glyphs were rendered at the old size, and clearing `tried` lets each be rendered
  // again.
  for (GlyphTexture& glyph : glyphs_)
    glyph = {};
  // The largest size whose advance and line height fit the cell; the font scales linearly,
  // so one measurement at a large size gives the answer, checked against the real metrics.
  constexpr int kProbe = 100;
  int advance = 0;
  if (TTF_SetFontSize(font_, kProbe) != 0 ||
      TTF_GlyphMetrics32(font_, U'M', nullptr, nullptr, nullptr, nullptr, &advance) != 0 ||
      advance <= 0 || TTF_FontHeight(font_) <= 0) {
    return;
  }
  // If M advances 60 and the line is 120 high at size 100, a cell of 12 x 24 gives min(20, 20) =
  // 20.
  int size = std::max(
      1, std::min(cellWidth * kProbe / advance, cellHeight * kProbe / TTF_FontHeight(font_)));
  // Rounding in the real metrics can make the estimate too large, so it steps down until both fit.
  // Size 1 is accepted unmeasured.
  for (; size > 1; --size) {
    if (TTF_SetFontSize(font_, size) != 0)
      continue;
    if (TTF_GlyphMetrics32(font_, U'M', nullptr, nullptr, nullptr, nullptr, &advance) == 0 &&
        advance <= cellWidth && TTF_FontHeight(font_) <= cellHeight) {
      break;
    }
  }
  // Needed when the loop ends at size 1, which it has not set.
  TTF_SetFontSize(font_, size);
}

// Renders a glyph at its first use. The returned texture is null when the font lacks the character
// or rendering failed, so callers must test it.
const PictureRenderer::GlyphTexture& PictureRenderer::GlyphOf(std::uint8_t character) {
  GlyphTexture& glyph = glyphs_[character];
  if (glyph.tried)
    return glyph;
  // Set before the attempts, so a failure is remembered too and not repeated for each cell until
  // the font size changes.
  glyph.tried = true;
  const char32_t code = Cp437ToUnicode(character);
  if (TTF_GlyphIsProvided32(font_, code) == 0)
    return glyph;
  SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, code, {255, 255, 255, 255}));
  if (!surface)
    return glyph;
  glyph.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (glyph.texture) {
    // Blending lets the cell's background show through around the smooth edges of the glyph.
    SDL_SetTextureBlendMode(glyph.texture.get(), SDL_BLENDMODE_BLEND);
    glyph.w = surface->w;
    glyph.h = surface->h;
  }
  return glyph;
}

// Empty rectangles are normal input: a mode pixel has no window pixels where the picture is
// smaller than the mode.
void PictureRenderer::Fill(const WindowRect& rect, std::uint32_t rgb) {
  if (rect.w <= 0 || rect.h <= 0)
    return;
  SDL_SetRenderDrawColor(renderer_, Red(rgb), Green(rgb), Blue(rgb), 255);
  const SDL_Rect r = ToSdl(rect);
  SDL_RenderFillRect(renderer_, &r);
}

}  // namespace orv::platform::window
