/*
 * Draws for the posting program by turning its own rules into calls on the shared device.
 * InitPlotterOutput has to come first, since SetFoldedLineType looks up the lengths it rescales;
 * the style that returns is what DrawToAbsOrRel takes for the screen. Symbols go from
 * ReadSymbolFile through FindSymbol, which sizes and turns the strokes once, to DrawSymbolStrokes
 * at each point, and their polygons come back to ScanFillPolygon through a callback. Failures end
 * differently: a bad font stops the program, while a refused symbol file still yields the symbols
 * read before the refusal.
 */
#include "map/drawing/posting_plotter.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "map/formats/load_dialogues.h"
#include "map/formats/plotter_config.h"
#include "map/geometry/scan_fill.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/numbers.h"

namespace orv::drawing {

void PlotterDelay(platform::Clock& clock) {
  clock.PauseForDevice(kPlotterDelay);
}

PlotterOutput InitPlotterOutput(HpglDevice& device, const PlotterSettings& settings,
                                platform::Clock& clock) {
  const PlotterSetup setup =
      InitPlotter(device, settings, kBuiltInLineTypeLengths, clock, kPostingPlotterSetup);
  PlotterOutput output{.sheet = setup.sheet, .centreOffset = setup.centreOffset};
  // Twelve lengths are copied whatever the set-up returns, so its array must hold at least that
  // many.
  std::copy_n(setup.rescaledLengths.begin(), kPostingLineTypes, output.lineTypeLengths.begin());
  return output;
}

std::uint16_t SetFoldedLineType(Device& device, int type, const PostingLineTypeLengths& lengths) {
  const int magnitude = std::abs(type);
  // Zero has to leave here along with the out-of-range types, because the lookup below uses
  // magnitude - 1 as its index.
  if (type == 0 || magnitude > static_cast<int>(kPostingLineTypes)) {
    return device.SetLineType(std::nullopt);
  }
  const int half = static_cast<int>(kPostingLineTypes) / 2;
  // The pattern number folds but the length keeps the unfolded index. Type 9 gives pattern 3 with
  // lengths[8], built in as 2, whereas type 3 gives the same pattern with lengths[2], built in as
  // 1. Type -9 gives pattern -3, again with lengths[8], and screen pattern 3.
  const int pattern = type > half ? type - half : (type < -half ? type + half : type);
  const int screenPattern = magnitude > half ? magnitude - half : magnitude;
  return device.SetLineType(LinePattern{static_cast<std::int16_t>(pattern),
                                        lengths[static_cast<std::size_t>(magnitude - 1)],
                                        LineStyleMask(screenPattern)});
}

void MoveToAbsOrRel(Device& device, hpgl::Positioning positioning, DevicePoint to, int colour) {
  auto* hpglDevice = dynamic_cast<HpglDevice*>(&device);
  if (hpglDevice == nullptr || positioning == hpgl::Positioning::kAbsolute) {
    device.MoveTo(to, colour);
    return;
  }
  // Past the test above the positioning is relative, so `to` is an offset from the current pen
  // position and `colour` has no effect.
  hpglDevice->WriteLine(hpgl::kPenUp);
  hpglDevice->WriteLine(hpgl::PositionLine(to.x, to.y, positioning));
}

void DrawToAbsOrRel(Device& device, hpgl::Positioning positioning, DevicePoint to, int colour,
                    std::uint16_t style) {
  auto* hpglDevice = dynamic_cast<HpglDevice*>(&device);
  if (hpglDevice == nullptr || positioning == hpgl::Positioning::kAbsolute) {
    device.DrawTo(to, colour, style);
    return;
  }
  hpglDevice->WriteLine(hpgl::kPenDown);
  hpglDevice->WriteLine(hpgl::PositionLine(to.x, to.y, positioning));
}

void DrawStrokeText(Device& device, DevicePoint origin, std::string_view text,
                    const formats::StrokeFont& font, const TextLook& look) {
  DrawText(device, origin, text, font, look, kPostingTextRules);
}

formats::StrokeFont LoadFontTable(platform::Console& console, text::ItemReader& reader,
                                  std::int16_t number) {
  try {
    return formats::ReadStrokeFont(reader, number);
  } catch (const formats::FontFileError& error) {
    platform::Display& display = console.display;
    if (error.problem() == formats::FontFileError::Problem::kTooManyPairs) {
      display.Clear();
      display.Print(kFontTableExceeded);
      display.NewLine();
    } else {
      for (const std::string& line : error.lines()) {
        display.Print(line);
        display.NewLine();
      }
    }
    // Leaving by an exception in both cases means the caller never receives a partly read font.
    throw platform::ProgramExit(1);
  }
}

std::string SymbolNotFoundMessage(float number) {
  return "SYMBOL " + text::NumberText(number) + " NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)";
}

std::optional<PreparedSymbol> FindSymbol(platform::Console& console,
                                         const formats::SymbolSet& symbols, float number,
                                         float size, float angle) {
  const std::optional<formats::Symbol> symbol = symbols.Find(number);
  if (!symbol) {
    console.display.Print(SymbolNotFoundMessage(number));
    console.display.NewLine();
    console.clock.PauseForUser(std::chrono::seconds{1});
    return std::nullopt;
  }
  return PreparedSymbol{
      .number = number, .size = size, .strokes = PrepareStrokes(symbol->strokes, size, angle)};
}

PreparedSymbol RotateSymbol(const formats::SymbolSet& symbols, const PreparedSymbol& symbol,
                            float angle) {
  // Turning starts again from the set's own strokes, not from the prepared ones: those are already
  // rounded to device units and carry their earlier angle. The new angle therefore replaces the
  // old one instead of adding to it.
  const std::optional<formats::Symbol> found = symbols.Find(symbol.number);
  if (!found) {
    return symbol;
  }
  return PreparedSymbol{.number = symbol.number,
                        .size = symbol.size,
                        .strokes = PrepareStrokes(found->strokes, symbol.size, angle)};
}

bool ScanFillPolygon(Device& device, std::span<const Point> vertices, int colour) {
  // All rows are worked out before the first move, so a polygon with too many crossings still has
  // its earlier rows drawn before false is returned.
  const geometry::FillResult<std::vector<geometry::DeviceSegment>> fill =
      geometry::SymbolPolygonRows(vertices);
  for (const std::vector<geometry::DeviceSegment>& row : fill.items) {
    for (const geometry::DeviceSegment& span : row) {
      device.MoveTo(span.from, 0);
      device.DrawTo(span.to, colour, 0);
    }
    device.PenUpDown(false);
  }
  return !fill.tooManyCrossings;
}

void DrawSymbolStrokes(Device& device, platform::Console& console, DevicePoint at,
                       const PreparedSymbol& symbol, int colour) {
  DrawPreparedStrokes(device, at, symbol.strokes, colour,
                      [&console](Device& target, std::span<const Point> vertices, int ink) {
                        // A fill that stops only prints its message. The callback returns
                        // normally, so DrawPreparedStrokes goes on to outline the polygon and draw
                        // the remaining strokes.
                        if (!ScanFillPolygon(target, vertices, ink)) {
                          console.display.Print(kTooManyIntersections);
                          console.display.NewLine();
                        }
                      });
}

formats::SymbolSet ReadSymbolFile(platform::Console& console, std::string_view directory) {
  const std::string path =
      std::string(directory) + std::string(formats::ConfigFileName(formats::ConfigFile::kSymbols));
  // The optional lets the reader outlive the try block, which covers the opening alone; a
  // DeviceError raised later, while reading, is not reported as a failure to open.
  std::optional<platform::TextReader> file;
  try {
    file.emplace(path);
  } catch (const platform::DeviceError&) {
    throw formats::ConfigFileError({"AN ERROR HAS OCCURRED OPENING " + path + " FILE"});
  }
  text::ItemReader reader(*file);
  try {
    return formats::ReadSymbolSet(reader, "CONFIG8.SYM");
  } catch (const formats::SymbolFileError& error) {
    // The title screen's "LOADING SYMBOL SET" stands on the last row: the message takes
    // that row rather than running on after it and scrolling the screen.
    if (error.problem() == formats::SymbolFileError::Problem::kTooManyStrokes) {
      const std::string line(kExceededSymbolTable);
      formats::PrintLinesInRows(console.display, std::span(&line, 1));
    } else {
      formats::PrintLinesInRows(console.display, error.lines());
    }
    console.clock.PauseForUser(std::chrono::seconds{5});
    return error.complete();
  }
}

double ToPlotInchesWithOffset(double v, double origin, double scale, double factor, double offset) {
  // `scale` must not be 0. With v 150, origin 100, scale 50, factor 2 and offset 1, the result is
  // 50 / 50 * 2 + 1 = 3 inches.
  return (v - origin) / scale * factor + offset;
}

double FromDeviceCoordinate(double d, double shift) {
  // `shift` is in device units, as it is added before the division: d 508 with shift 508 gives 1
  // inch.
  return (d + shift) / kPlotterUnitsPerInch;
}

}  // namespace orv::drawing

namespace orv::drawing {

std::string ReadPostingPlotterDevice(std::string_view directory) {
  const std::string path =
      std::string(directory) + std::string(formats::ConfigFileName(formats::ConfigFile::kPlotter));
  try {
    return formats::ReadPlotterDevice(path);
  } catch (const platform::DeviceError&) {
    throw formats::ConfigFileError({"AN ERROR HAS OCCURRED OPENING " + path + " FILE"});
  }
}

}  // namespace orv::drawing
