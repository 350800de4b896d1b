#pragma once

// What ORVREVISE keeps while it runs: the configuration and symbol set of the whole run, and the
// data base being edited with its plot control file, projection and window. The session owns
// them; the top-level dialogues take it, and what they call takes only the parts it reads. The
// conversions between the data base and the screen are here, where every dialogue finds them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/console/text_screen.h"
#include "map/database/map_data_base.h"
#include "map/drawing/console_services.h"
#include "map/drawing/entry.h"
#include "map/formats/plot_control.h"
#include "map/formats/plotter_config.h"
#include "map/formats/screen_type.h"
#include "map/formats/symbol_set.h"
#include "map/geometry/point.h"
#include "platform/host.h"
#include "pointing/screen_point.h"
#include "pointing/window_commands.h"
#include "projection/projection.h"

namespace orv::orvrevise {

using geometry::Box;
using geometry::BoxD;
using geometry::Point;

/// The projection of a geodetic data base and the set-up it holds between calls.
using Geodetic = projection::MapProjection;

/// How the data base's coordinates become plot inches.
struct EditorFrame {
  database::Units units = database::Units::kCartesian;
  float unitFactor = 1.0F;  ///< inches per plane unit before the scale
  float xScale = 1.0F;      ///< scale denominators (geodetic) or reciprocals of the file's values
  float yScale = 1.0F;
  BoxD plotLimits;  ///< the map frame in plane coordinates
  /// The same box in stored coordinates (latitude as x, longitude as y for a geodetic data
  /// base): lines are cut into runs against it before anything is projected.
  BoxD frameClipLimits;
  database::Corners corners{};

  pointing::MapExtent extent() const { return {unitFactor, xScale, yScale, plotLimits}; }
};

/// The data base being edited and what was loaded for it.
struct OpenDataBase {
  std::string name;
  database::MapDataBase files;
  formats::PlotControlFile plot;
  std::optional<Geodetic> geodetic;
  EditorFrame frame;
  pointing::EditorView view;
  /// The viewport and window of the last redraw, which pointing maps through.
  pointing::ScreenFrame screen;
  float editDistance = 0.1F;  ///< plot inches
  /// The last pointed position, plot inches: where the keyboard cross starts by a point.
  Point pointer;
  /// The damaged entries the redraws and searches left out; each is named the first time.
  database::DamageReport damage = {};
};

/// How entries of the open data base are drawn on the screen: the run's line types, draft
/// sizes, symbols and drawing services, and the data base's plot control file and view.
struct ScreenDrawing {
  platform::Display& display;
  const formats::PlotterConfig& plotter;
  const formats::SymbolSet& symbols;
  drawing::ConsoleDrawingServices& services;
  const formats::PlotControlFile& plot;
  const pointing::EditorView& view;
  database::Units units;
};

/// What the dialogues on the entries of the open data base (A=SELECT, H=CH.MODE) work with.
struct EntryDialogue {
  platform::Console& console;
  pointing::Pointer& pointer;
  OpenDataBase& db;
  ScreenDrawing drawing;
  int messageRow;  ///< the row of its prompts and messages
};

struct Session {
  Session(platform::Console console, std::string directory, formats::ScreenType screenType,
          formats::PlotterConfig plotterConfig, formats::SymbolSet symbolSet,
          pointing::PointingDevice device);

  platform::Console console;
  std::string configDirectory;
  formats::ScreenType screen;
  formats::PlotterConfig plotter;
  formats::SymbolSet symbols;
  drawing::ConsoleDrawingServices services;
  pointing::Pointer pointer;
  std::optional<OpenDataBase> dataBase;

  int messageRow() const { return screen.geometry.textRows; }
  OpenDataBase& db() { return *dataBase; }
  /// The drawing and the dialogue on the open data base; valid while it stays open.
  ScreenDrawing drawing();
  EntryDialogue entryDialogue() { return {console, pointer, db(), drawing(), messageRow()}; }
};

// --- frames ------------------------------------------------------------------------------

/// A stored point taken to the screen: projected (geodetic data bases) and in plot inches.
/// Throws projection::ProjectionError when it cannot be projected.
Point ToScreen(OpenDataBase& db, database::Point stored);
std::vector<Point> ToScreen(OpenDataBase& db, std::span<const database::Point> stored);

/// A position in plot inches brought back to the data base. Throws projection::ProjectionError
/// when the projection cannot invert it: such a position is never stored nor shown.
database::Point BackToDataBase(OpenDataBase& db, Point inches);

/// The plane coordinates of a position in plot inches.
projection::PlanePoint ToPlane(const EditorFrame& frame, Point inches);

/// The world position (device units) of a position in plot inches.
platform::WorldPoint ToWorld(const OpenDataBase& db, Point inches);

// --- drawing -----------------------------------------------------------------------------

/// Draws one entry on the screen in the editor's manner. Returns P2 as the entry keeps it.
float DrawOnScreen(const ScreenDrawing& screen, const drawing::EntryToDraw& entry,
                   drawing::DrawMode mode);

// --- the message row and the panel ------------------------------------------------------

/// Two beeps, `text` alone at column 1 of the message row, and a wait for a key: for a
/// position that cannot be used, after which the operation is abandoned.
void ShowFailure(platform::Console& console, int messageRow, std::string_view text);

/// The entry panel at column 69, rows 19 to 23, or its blanking.
void ShowEntryStatus(platform::Display& display, std::int32_t n,
                     const database::EntryValues& values, std::size_t count);
void ClearEntryStatus(platform::Display& display);

using console::PrintAt;

/// A number in the plain form of printed numbers: a sign place before it, a blank after.
std::string PlainNumber(float value);

/// Reads one answer on the message row after `prompt` and "? ", the cursor staying there.
float AskNumber(platform::Console& console, int messageRow, std::string_view prompt);

}  // namespace orv::orvrevise
