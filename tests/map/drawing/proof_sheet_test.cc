// The proof sheet: every character of the standard font and every symbol of the symbol set of
// config/, with its number, plotted to an HP-GL plot file and drawn on the screen model. The
// plot file and a picture of the screen (PROOF.HPG and PROOF.PPM) are left in the directory
// that ORV_PROOF_DIR names, for a person to look at; the test checks that every character and
// symbol was found and drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "map/drawing/plotter_setup.h"
#include "map/drawing/stroke_text.h"
#include "map/drawing/symbols.h"
#include "map/drawing/viewport.h"
#include "platform/files.h"
#include "text/item_reader.h"

namespace orv::drawing {
namespace {

constexpr float kSheetWidth = 10.5F;  // inches
constexpr float kSheetHeight = 8.0F;

std::filesystem::path ConfigFile(const char* name) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "config" / name;
}

struct ProofCounts {
  int characters = 0;
  int symbols = 0;
};

void Number(Device& device, DevicePoint at, int number, const formats::StrokeFont& font) {
  DrawText(device, at, std::to_string(number), font, {.width = 50, .height = 70, .colour = 7});
}

constexpr int kCharacterColour = 15;
constexpr int kSymbolColour = 14;

// Characters in rows of 16 cells of 0.6 inch from the top, then symbols in rows of 10 cells of
// one inch; each with its number below it. `drawn` is told of each character or symbol found,
// once it is drawn and before its number is.
ProofCounts DrawProof(Device& device, const formats::StrokeFont& font,
                      const formats::SymbolSet& symbols,
                      const std::function<void(const std::string& what)>& drawn = {}) {
  ProofCounts counts;
  const auto at = [&](float x, float y) { return device.ToDevice({x, y}); };
  device.SelectPen(1);
  for (int code = 33; code <= 126; ++code) {
    const int i = code - 33;
    const float x = 0.3F + 0.65F * static_cast<float>(i % 16);
    const float y = kSheetHeight - 0.6F - 0.62F * static_cast<float>(i / 16);
    const bool found = font.Glyph(static_cast<unsigned char>(code)).has_value();
    if (found) {
      ++counts.characters;
    }
    DrawText(device, at(x, y), std::string(1, static_cast<char>(code)), font,
             {.width = 200, .height = 300, .colour = kCharacterColour});
    if (found && drawn) {
      drawn("character " + std::to_string(code));
    }
    Number(device, at(x, y - 0.18F), code, font);
  }
  int i = 0;
  for (const formats::SymbolSet::Row& row : symbols.rows()) {
    if (row.number == 0 || row.strokeCount == 0) {
      break;
    }
    const float x = 0.6F + 1.0F * static_cast<float>(i % 10);
    const float y = 3.3F - 1.0F * static_cast<float>(i / 10);
    const std::optional<formats::Symbol> symbol = symbols.Find(row.number);
    if (symbol) {
      ++counts.symbols;
      DrawSymbol(device, at(x, y), *symbol,
                 {.size = 100, .colour = kSymbolColour, .labelValue = 45}, font);
      if (drawn) {
        drawn("symbol " + std::to_string(static_cast<int>(row.number)));
      }
    }
    Number(device, at(x - 0.1F, y - 0.45F), static_cast<int>(row.number), font);
    ++i;
  }
  device.PenUpDown(false);
  return counts;
}

void WritePpm(const platform::Display& display, const std::filesystem::path& path) {
  const int width = display.geometry().width;
  const int height = display.geometry().height;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = platform::PaletteColour(display.mode(), display.PixelAt(x, y));
      out.put(static_cast<char>((rgb >> 16) & 0xFF));
      out.put(static_cast<char>((rgb >> 8) & 0xFF));
      out.put(static_cast<char>(rgb & 0xFF));
    }
  }
}

TEST(ProofSheet, EveryCharacterAndSymbolOfTheConfigurationSet) {
  platform::TextReader fontFile(ConfigFile("0.FNT").string());
  text::ItemReader fontReader(fontFile);
  const formats::StrokeFont font = formats::ReadStrokeFont(fontReader, 0);
  platform::TextReader symbolFile(ConfigFile("CONFIG8.SYM").string());
  text::ItemReader symbolReader(symbolFile);
  const formats::SymbolSet symbols = formats::ReadSymbolSet(symbolReader, "CONFIG8.SYM");

  const char* dir = std::getenv("ORV_PROOF_DIR");
  const std::filesystem::path out =
      dir != nullptr ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();

  ProofCounts plotted;
  {
    platform::TextWriter file((out / "PROOF.HPG").string(), platform::TextWriter::Mode::kCreate);
    PlotFileDevice device(file);
    struct NoClock final : platform::Clock {
      void Pause(platform::PauseKind, std::chrono::duration<double>) override {}
      platform::DateTime Now() override { return {}; }
      double Seconds() override { return 0; }
    } clock;
    InitPlotter(device,
                {.rotate = false, .speed = 10, .force = 4, .sheet = {{0, 0}, {10668, 8128}}}, {},
                clock);
    plotted = DrawProof(device, font, symbols);
    device.SelectPen(0);
    file.Close();
  }

  platform::Display display;
  display.SetMode(platform::ScreenMode::kVga, 30);
  ScreenDevice screen(display);
  const formats::ScreenGeometry vga = *formats::LookUpScreenType("VGAC");
  ApplyScreenFit(FitMapToScreen(kSheetWidth, kSheetHeight, vga), display, screen);
  // Each character and symbol found adds pixels of its colour to the screen: it was drawn.
  const auto pixelsOf = [&](int colour) {
    int count = 0;
    for (int y = 0; y < display.geometry().height; ++y) {
      for (int x = 0; x < display.geometry().width; ++x) {
        count += display.PixelAt(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  };
  int characterPixels = 0;
  int symbolPixels = 0;
  const ProofCounts shown = DrawProof(screen, font, symbols, [&](const std::string& what) {
    const bool symbol = what.starts_with("symbol");
    int& before = symbol ? symbolPixels : characterPixels;
    const int now = pixelsOf(symbol ? kSymbolColour : kCharacterColour);
    EXPECT_GT(now, before) << what << " left no mark on the screen";
    before = now;
  });
  WritePpm(display, out / "PROOF.PPM");

  EXPECT_EQ(plotted.characters, 94);
  EXPECT_EQ(shown.symbols, plotted.symbols);
  EXPECT_GE(plotted.symbols, 20);
}

}  // namespace
}  // namespace orv::drawing
