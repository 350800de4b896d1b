#pragma once

// Drawing one entry of a map data base by its code class and the plot control row of its code:
// lines with line types and symbols along them, double lines, labelled symbols, oriented
// symbols, symbol sets, hatched and symbol-filled areas, and texts set in lines or strung along
// a curve. The main program's plots, its digitizing display and the screen editor all draw
// through DrawEntry; where they differ, the difference is an EntryRules.
//
// DrawEntry computes and draws; it shows nothing itself. Fonts, label and text files, messages
// and random turns come from the DrawingServices its caller hands it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/records.h"
#include "map/drawing/device.h"
#include "map/formats/label_files.h"
#include "map/formats/plot_control.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"

namespace orv::drawing {

/// How the screen draws an entry; the plotter and plot files always draw normally.
enum class DrawMode : std::uint8_t {
  kNormal,     ///< in the pens of the row
  kErase,      ///< in colour 0
  kHighlight,  ///< in colour 15
};

/// The colour of entries drawn plainly: codes without a row, and lookups that failed.
inline constexpr int kPlainColour = 14;

/// Where the programs' entry drawing differs.
struct EntryRules {
  /// Codes without a row, and entries whose label or text could not be found, are drawn
  /// plainly in colour 14; otherwise nothing (more) is drawn for them.
  bool drawsPlainly = false;
  /// Draft mode writes each entry's number at its first point.
  bool draftNumbers = true;
  /// Draft mode loads font 0 when no font is loaded yet.
  bool draftLoadsFontZero = true;
};

/// Plotting a data base.
inline constexpr EntryRules kPlotRules{};
/// The main program's display while digitizing.
inline constexpr EntryRules kDigitizingRules{.drawsPlainly = true};
/// The screen editor.
inline constexpr EntryRules kEditorRules{
    .drawsPlainly = true, .draftNumbers = false, .draftLoadsFontZero = false};

/// What DrawEntry asks of the program that draws.
class DrawingServices {
 public:
  virtual ~DrawingServices() = default;
  /// Makes font `requested` the loaded one, with the program's fallbacks and messages.
  virtual void LoadFont(std::int16_t requested) = 0;
  /// The loaded font, or nullptr before any is loaded.
  virtual const formats::StrokeFont* loadedFont() const = 0;
  /// The label and text files of this plot or redraw, each read once.
  virtual formats::LabelFiles& labelFiles() = 0;
  /// A uniform random number in [0, 1), for random turns.
  virtual float Random() = 0;

  virtual void ReportMissingSymbol(int number) = 0;
  /// A label or text file that does not open.
  virtual void ReportFileNotFound(std::string_view name) = 0;
  /// A label record or text block `number` that `name` does not hold.
  virtual void ReportNotFoundIn(float number, std::string_view name) = 0;
  /// A label or text file that opens but cannot be used as its row asks: the reader's message.
  virtual void ReportUnusableFile(std::string_view message) = 0;
  /// A fill that stopped at a scan line of more than 100 crossings.
  virtual void ReportTooManyCrossings() = 0;
};

/// What an entry is drawn with, besides the entry.
struct EntryDrawing {
  Device& device;
  const formats::PlotControlTable& table;
  const formats::SymbolSet& symbols;
  const LineTypes& lineTypes;
  DrawingServices& services;
  Box window;
  Point offset;  ///< plot offsets, inches
  database::Units units = database::Units::kCartesian;
  /// XSCALE as kept for plotting: for a cartesian data base the scaled sizes are divided by it.
  float xScale = 1;
  bool draft = false;
  formats::DraftSizes draftSizes{};
  DrawMode mode = DrawMode::kNormal;
  EntryRules rules = kPlotRules;
};

struct EntryToDraw {
  float number = 0;  ///< the entry number, written in draft mode
  float code = 0;
  float p1 = 0;
  float p2 = 0;
  std::span<const Point> points;  ///< plot inches, smoothed already where the code asks
};

/// Draws one entry (`DrawEntry`). Returns P2 as the entry keeps it: a text entry's P2 of 0
/// becomes 80, the height it is drawn with.
float DrawEntry(const EntryDrawing& drawing, const EntryToDraw& entry);

/// Length, azimuth and direction of a vector (`SegmentLengthAzimuth`).
struct SegmentDirection {
  float length = 0;
  float azimuth = 0;    ///< radians clockwise from north, 0 to 2 pi
  float direction = 0;  ///< degrees counter-clockwise from east, -90 to 270
};
SegmentDirection SegmentLengthAzimuth(float dx, float dy);

enum class Side : std::uint8_t { kLeft, kRight };

/// The polyline at `distance` on one side (`OffsetPolyline`); an inner point takes the mean of
/// its two offset positions, so corners are cut, not mitred.
std::vector<Point> OffsetPolyline(std::span<const Point> line, float distance, Side side);

/// Removes from points start+1 .. n-1 every point equal to point `start`; the last point stays,
/// so a ring may still close on its start (`RemoveDuplicatePoints`).
void RemoveDuplicatePoints(std::size_t start, std::vector<Point>& points);

/// The messages of the entry drawing, as the message row shows them at column 41.
std::string NotFoundInMessage(float number, std::string_view name);
std::string FileNotFoundMessage(std::string_view name);
/// "SYMBOL #### NOT FOUND IN CONFIG8.SYM"; the editor's template has five digit positions.
std::string MissingSymbolMessage(int number,
                                 std::string_view pattern = "SYMBOL #### NOT FOUND IN CONFIG8.SYM");

}  // namespace orv::drawing
