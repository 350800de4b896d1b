#pragma once

// Draws the display model into the window: the palette pixels scaled to the picture, text
// cells with the font at the size of the picture's cells, box characters as rectangles, the
// blinking text cursor and the mouse cursor.

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/window/picture_layout.h"
#include "platform/window/sdl_handles.h"

namespace orv::platform::window {

/// The mouse cursor to draw: where the pointer is (mode pixels) and its shape.
struct MouseOverlay {
  PixelPoint position;
  const MouseCursorShape* shape = nullptr;
};

class PictureRenderer {
 public:
  /// Uses `renderer` and `font`, which must outlive it.
  PictureRenderer(SDL_Renderer* renderer, TTF_Font* font);

  /// Draws a whole frame (the caller presents it). `textCursorOn`: the blinking text cursor is
  /// in its lit phase. The picture without the cursors is kept, so a frame in which only a
  /// cursor changed costs one copy.
  void Draw(const Display& display, const PictureLayout& layout, bool textCursorOn,
            std::optional<MouseOverlay> mouse);
  /// Forgets the kept picture (the renderer lost its textures).
  void Invalidate() { kept_.reset(); }

 private:
  struct GlyphTexture {
    SdlPtr<SDL_Texture> texture;
    int w = 0;
    int h = 0;
    bool tried = false;
  };

  void DrawPicture(const Display& display, const PictureLayout& layout);
  void DrawPixels(const Display& display, const PictureLayout& layout);
  void DrawCell(const Display& display, const WindowRect& rect, const Cell& cell);
  void DrawTextCursor(const Display& display, const PictureLayout& layout);
  void DrawGraphicsMouse(const Display& display, const PictureLayout& layout,
                         const MouseOverlay& mouse);
  void DrawTextMouse(const Display& display, const PictureLayout& layout, PixelPoint position);
  void FitFont(int cellWidth, int cellHeight);
  const GlyphTexture& GlyphOf(std::uint8_t character);
  void Fill(const WindowRect& rect, std::uint32_t rgb);

  SDL_Renderer* renderer_;
  TTF_Font* font_;

  SdlPtr<SDL_Texture> pixels_;
  int pixelsWidth_ = 0;
  int pixelsHeight_ = 0;
  std::optional<std::uint64_t> pixelsVersion_;
  std::optional<ScreenMode> pixelsMode_;

  // The picture as last drawn, and what it showed.
  struct Kept {
    std::uint64_t version = 0;
    ScreenMode mode = ScreenMode::kText;
    WindowRect picture;
    int width = 0;
    int height = 0;
    friend bool operator==(const Kept&, const Kept&) = default;
  };
  SdlPtr<SDL_Texture> frame_;
  std::optional<Kept> kept_;

  // Glyphs rendered white at the font size that fits the current cell size, tinted when drawn.
  int fontCellWidth_ = 0;
  int fontCellHeight_ = 0;
  std::array<GlyphTexture, 256> glyphs_;
};

}  // namespace orv::platform::window
