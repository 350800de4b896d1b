#pragma once

// ORVPOLYS, the screen polygon builder: lines of an input data base, picked on the screen with
// the mouse or the keyboard cross-hair, become merged lines and polygons in a new data base.
//
// The map is shown in plot inches: a plane coordinate v lies (v - minimum) x unit factor /
// scale inches from the map's lower-left corner, with the scales of the plot control file.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "map/database/map_data_base.h"
#include "map/formats/plot_colours.h"
#include "map/formats/screen_type.h"
#include "platform/host.h"
#include "pointing/frame.h"
#include "pointing/pointer.h"
#include "polygon/assembly.h"
#include "polygon/map_window.h"
#include "polygon/selection.h"

namespace orv::orvpolys {

using geometry::Box;
using geometry::Point;
using geometry::PointD;

inline constexpr int kDrawColour = 14;
inline constexpr int kSelectedColour = 15;
inline constexpr int kEndMarkerColour = 4;
inline constexpr int kHighlightColour = 5;
inline constexpr int kNormalColour = 9;
inline constexpr float kDefaultEditDistance = 0.1F;

/// How the input's stored points are drawn: the comparison plane, the map frame in it (its
/// minimum lies at plot inch 0), the unit factor, and the scales and code colours of the plot
/// control file. The plane and the colours are referenced and must outlive it.
struct MapDrawing {
  polygon::ComparisonPlane plane;
  geometry::BoxD frame;
  float unitFactor = 1.0F;
  const formats::PlotColours& colours;
};

/// The program's state from the first feature to the last.
struct Session {
  platform::Console console;
  formats::ScreenType screen;
  pointing::Pointer pointer;
  database::MapDataBase input;
  database::MapDataBase output;
  formats::PlotColours colours;
  polygon::MapPlane plane;
  projection::Projector projector;
  float unitFactor = 1.0F;
  Box original;  ///< the whole map, plot inches
  Box current;   ///< the window shown
  pointing::ScreenFrame frame;
  float editDistance = kDefaultEditDistance;  ///< plot inches
  Point cursorStart;
  PointD endPoint;  ///< where the last feature's assembly ended (`CurrentEndPoint`)
  /// The damaged entries of the input the drawings left out; each is named the first time.
  database::DamageReport damage = {};

  /// Where stored points lie in the comparison plane; made once the session stands.
  polygon::ComparisonPlane Plane() { return polygon::PlaneOf(plane, projector); }
  /// How the input is drawn; made once the session stands.
  MapDrawing Drawing() { return {Plane(), plane.frame.frame, unitFactor, colours}; }
};

/// The whole program: start-up, data bases, the feature loop until code 999.
int Run(platform::Platform& platform);

/// The original window of the map: (0, 0) to its width and height in plot inches.
Box OriginalWindow(const console::MapFrame& frame, float unitFactor,
                   const formats::PlotColours& colours);

/// Plot inches of the stored points (`ConvertPolygonToScreen`); a point that cannot be
/// projected stays empty.
std::vector<std::optional<PointD>> ToPlotInches(const MapDrawing& map,
                                                std::span<const database::Point> points);

/// Whether an entry's code is drawn and picked: lines and areas (1-99, 400-499, 600-699,
/// 800-899).
bool IsBuilderCode(float code);

/// `DrawDataBase`: clears the screen and draws the lines and areas that have a point in the
/// current window, `selected` in white over their colour, with red squares at their ends.
/// F9 pauses it; Q then stops it. Leaves the screen frame in the session.
void DrawDataBase(Session& session, const polygon::SelectionList& selected);

/// Draws one entry's points in its code's colour (and white when it is selected) with its end
/// squares, without a window test.
void DrawEntry(platform::Display& display, const MapDrawing& map, const database::Entry& entry,
               bool selected);

/// Whether `at` (plot inches) hits the line strictly within `distance`: nearer than it to a
/// point of the line, or beside a segment nearer than it to the segment's line.
bool LineHit(std::span<const std::optional<PointD>> line, PointD at, double distance);

/// `SelectLineByCursor`: the operator points, the data base is searched and each line hit is
/// offered until one is confirmed. std::nullopt when none is.
std::optional<database::Entry> SelectLineByCursor(Session& session,
                                                  const polygon::SelectionList& selected);

/// The feature loop (Parts of the feature dialogue): returns at code 999.
void RunFeatures(Session& session);

/// Draws a built feature, asks for C or D, and appends it to `output` on C. Returns whether it
/// was written.
bool ConfirmAndWrite(platform::Console& console, const MapDrawing& map,
                     database::MapDataBase& output, const polygon::AssembledPolygon& feature);

}  // namespace orv::orvpolys
