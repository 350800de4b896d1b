#pragma once

// The plotter output module of the point posting program, which the rose diagrams use too and
// whose short delay the section plot waits with.
//
// It draws on the same three devices as the map programs and through the same primitives; what
// shows in its stream is its own:
//
// - the set-up (`InitPlotterOutput`): the two window resets share one line on a plot file,
//   rotating and every query are followed by a short delay instead of a second, and the line
//   types are twelve built-in lengths, not CONFIG8.PLT's table;
// - folded line types: types 7 to 12 draw patterns 1 to 6 with longer lengths, and a negative
//   type the negative pattern;
// - moves may be relative ("PR"), and a pen-up move may set its screen point in a colour;
// - stroke text lifts the pen after every glyph and moves to the next character's origin, and
//   has no glyph for "~";
// - symbols are prepared once (found, sized and turned into integer offsets) and drawn at
//   every point by adding the offsets, their polygons filled with a pen-up after each scan
//   line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/drawing/device.h"
#include "map/drawing/hpgl.h"
#include "map/drawing/plotter_setup.h"
#include "map/drawing/prepared_strokes.h"
#include "map/drawing/stroke_text.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "platform/host.h"
#include "text/item_reader.h"

namespace orv::drawing {

// --- set-up and line types ----------------------------------------------------------------

inline constexpr std::size_t kPostingLineTypes = 12;
/// Pattern lengths of line types 1 to 12, a percentage of the P1-P2 diagonal once rescaled.
using PostingLineTypeLengths = std::array<float, kPostingLineTypes>;

/// The built-in lengths of line types 1 to 12 before rescaling: each pattern is this length
/// times 193.4 plotter units long on paper, whatever the sheet.
inline constexpr PostingLineTypeLengths kBuiltInLineTypeLengths{0.2F, 1, 1, 2, 2, 2,
                                                                0.4F, 2, 2, 3, 3, 3};

/// The module's short wait for the plotter (`PlotterDelay`).
void PlotterDelay(platform::Clock& clock);

struct PlotterOutput {
  SheetCorners sheet;
  Point centreOffset;
  PostingLineTypeLengths lineTypeLengths{};
};

/// Writes the module's set-up stream (`InitPlotterOutput`) and rescales the built-in line
/// types for the sheet. On the plotter every query is answered and read and the sheet is the
/// plotter's; on a plot file the sheet is `settings.sheet`. Throws SheetError, before anything
/// is written to a plot file, when P1 and P2 coincide.
PlotterOutput InitPlotterOutput(HpglDevice& device, const PlotterSettings& settings,
                                platform::Clock& clock);

/// Sets line type `type`, -12 to 12 (`SetFoldedLineType`): 0 is solid; else the pattern is the
/// type folded into -6..6 (types beyond 6 less 6, types below -6 plus 6) with the length of
/// entry |type|. The screen draws |type| folded into 0..6 with the pattern's style mask. A type
/// outside -12..12 is solid. Returns the screen style.
std::uint16_t SetFoldedLineType(Device& device, int type, const PostingLineTypeLengths& lengths);

// --- moves, draws and text ---------------------------------------------------------------

/// Pen up to `to` (`MoveToAbsOrRel`, `MoveToAbsOrRelWithColour`): on the plotter and plot file
/// "PU;" then "PA" or "PR"; on the screen the point `to` is set in `colour` (relative has no
/// meaning there: the screen moves absolutely).
void MoveToAbsOrRel(Device& device, hpgl::Positioning positioning, DevicePoint to, int colour = 0);
/// Pen down to `to` (`DrawToAbsOrRel`): "PD;" then "PA" or "PR"; on the screen a line from the
/// graphics cursor in `colour` and `style` (0 solid).
void DrawToAbsOrRel(Device& device, hpgl::Positioning positioning, DevicePoint to, int colour,
                    std::uint16_t style);

/// Strokes `text` by the posting rules (`DrawStrokeText`).
void DrawStrokeText(Device& device, DevicePoint origin, std::string_view text,
                    const formats::StrokeFont& font, const TextLook& look);

inline constexpr std::string_view kFontTableExceeded = "FONT TABLE EXCEEDED - PROGRAM IS STOPPING";

/// Reads the font file open in `reader` as font `number` (`LoadFontTable`). A font of more
/// pairs than the table holds clears the screen, shows kFontTableExceeded and ends the program;
/// a font that cannot be read shows its lines and ends it (platform::ProgramExit 1).
formats::StrokeFont LoadFontTable(platform::Console& console, text::ItemReader& reader,
                                  std::int16_t number);

// --- symbols -----------------------------------------------------------------------------

/// A symbol found, sized and turned, ready to be drawn at many points.
struct PreparedSymbol {
  float number = 0;
  float size = 0;
  std::vector<PreparedStroke> strokes;
};

/// "SYMBOL ", the number's text form, " NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)".
std::string SymbolNotFoundMessage(float number);

/// Looks up `number` and prepares it at `size` and `angle` radians clockwise (`FindSymbol`,
/// `ScaleSymbol`, `RotateSymbol`). A symbol that is not in the set prints
/// SymbolNotFoundMessage at the cursor, pauses a second and gives std::nullopt.
std::optional<PreparedSymbol> FindSymbol(platform::Console& console,
                                         const formats::SymbolSet& symbols, float number,
                                         float size, float angle = 0);

/// The same symbol turned anew by `angle` radians clockwise (the corner braces).
PreparedSymbol RotateSymbol(const formats::SymbolSet& symbols, const PreparedSymbol& symbol,
                            float angle);

inline constexpr std::string_view kTooManyIntersections =
    "MORE THAN 200 INTERSECTIONS - ABORTING HATCH";

/// Fills a symbol's polygon of device positions with scan lines 8 units apart from 4 above its
/// lowest vertex (`ScanFillPolygon`): the crossings of each line, sorted, are joined in pairs
/// by a move and a solid draw, from the left on odd lines and from the right on even ones, and
/// every line ends with "PU;". The lines are those of geometry::SymbolPolygonRows, so only the
/// lines a device can hold are drawn. Returns false when a line crossed the polygon more often
/// than the crossing list holds (the caller shows kTooManyIntersections); the lines before stay.
bool ScanFillPolygon(Device& device, std::span<const Point> vertices, int colour);

/// Draws a prepared symbol at `at` (`DrawSymbolStrokes`), its polygons filled by
/// ScanFillPolygon. A fill that stops shows kTooManyIntersections on `console`.
void DrawSymbolStrokes(Device& device, platform::Console& console, DevicePoint at,
                       const PreparedSymbol& symbol, int colour);

inline constexpr std::string_view kExceededSymbolTable = "EXCEEDED SYMBOL TABLE SIZE";

/// Loads directory + "CONFIG8.SYM" (`ReadSymbolFile`). A symbol set the reader refuses shows
/// its line at the cursor (kExceededSymbolTable when the strokes overflow the table), pauses 5
/// seconds and keeps the symbols read whole before the refusal. A file that does not open is a
/// formats::ConfigFileError naming it.
formats::SymbolSet ReadSymbolFile(platform::Console& console, std::string_view directory);

// --- the posting program's conversions ------------------------------------------------

/// Plot inches of a posting position (`ToPlotInchesWithOffset`): (v - origin) / scale x
/// factor + offset.
double ToPlotInchesWithOffset(double v, double origin, double scale, double factor, double offset);
/// Plot inches of a screen device coordinate (`FromDeviceCoordinate`): (d + shift) / 1016.
double FromDeviceCoordinate(double d, double shift);

}  // namespace orv::drawing

namespace orv::drawing {

// --- the posting program's plotter and plot-file devices ------------------------------

/// The plotter's device string, the first item of directory + "CONFIG8.PLT". A file that does
/// not open is a formats::ConfigFileError: "AN ERROR HAS OCCURRED OPENING " + the path +
/// " FILE", one line.
std::string ReadPostingPlotterDevice(std::string_view directory);

}  // namespace orv::drawing
