#pragma once

// What ORVSPOT knows: the program's own state, read once (screen type, symbols, font, the way
// the user points), and the state of one posting run, made from one posting control file.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/database/records.h"
#include "map/drawing/plotter_setup.h"
#include "map/drawing/posting_plotter.h"
#include "map/formats/posting_data.h"
#include "map/formats/screen_type.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "map/geometry/point.h"
#include "map/geometry/units.h"
#include "platform/host.h"
#include "pointing/frame.h"
#include "projection/core.h"
#include "projection/projection.h"

namespace orv::orvspot {

using geometry::Box;
using geometry::BoxD;
using geometry::DevicePoint;
using geometry::Point;
using geometry::PointD;

inline constexpr std::size_t kMaxRows = 5000;
inline constexpr std::size_t kMaxColumns = 50;
inline constexpr std::size_t kMaxClasses = 25;
inline constexpr std::size_t kMaxExclusionPoints = 40;
inline constexpr double kGeodeticUnitFactor = geometry::kInchesPerKilometre;
inline constexpr double kCartesianUnitFactor = 1.0;

enum class CoordinateType : std::uint8_t { kGeodetic, kCartesian };

/// One class of a variable: values from `low` up to, not including, `high`.
struct ClassLine {
  float low = 0;
  float high = 0;
  std::int16_t pen = 1;
  std::int16_t symbol = 0;
  float size = 0;
  bool posted = false;  ///< the posting option: the value (or the identifier) beside the symbol
};

/// One variable of the control file: a value column (0: none) and its classes.
struct VariableSection {
  std::int16_t column = 0;
  std::string comment;
  std::vector<ClassLine> classes;
};

/// A row of the point table.
struct PointRow {
  std::string id;  ///< cut or padded to 15 characters
  std::int16_t angle = 0;
  Point position;   ///< plot inches, offsets not included
  Point alternate;  ///< plot inches; (0, 0): none
  float value = 0;
  int pointClass = -1;  ///< -1 left out, 0 in no class, 1.. the class

  bool excluded() const { return pointClass < 0; }
  bool hasAlternate() const { return alternate.x != 0 || alternate.y != 0; }
};

/// What the run's plots are drawn with.
struct PlotLook {
  float xOffset = 0;
  float yOffset = 0;
  bool rotate = false;
  float speed = 1;
  float force = 1;
  std::int16_t font = 0;
  float charWidth = 0;  ///< inches
  float charHeight = 0;
  int charWidthUnits = 0;  ///< device units
  int charHeightUnits = 0;
  bool title = false;
  float titleX = 0;
  float titleY = 0;
  std::int16_t titleAngle = 0;
};

/// Where the map lies and how it is scaled.
struct MapArea {
  CoordinateType type = CoordinateType::kGeodetic;
  double unitFactor = kGeodeticUnitFactor;
  database::Corners corners{};  ///< NW, SW, SE, NE; latitude (or X) first
  /// The corners projected (or copied), then the central meridian at the lowest and highest
  /// corner latitude.
  std::array<PointD, 6> projected{};
  Box geographicWindow;  ///< longitude as x, latitude as y
  BoxD mapWindow;
  Box plotWindow;    ///< (0, 0) to (width, height) inches
  float xScale = 1;  ///< geodetic: the scale denominator; cartesian: 1 / the value read
  float yScale = 1;
  std::optional<projection::ProjectionParameters> projection;

  bool geodetic() const { return type == CoordinateType::kGeodetic; }
};

/// The shape of the posting data file.
struct DataShape {
  std::string fileName;
  formats::PostingLayout layout = formats::PostingLayout::kCartesian;
  std::int16_t rows = 0;
  std::int16_t columns = 0;
  std::int16_t headerLines = 0;
};

/// The symbol the posting drew last, kept so that a run of points of one class is prepared once.
struct SymbolCache {
  std::optional<drawing::PreparedSymbol> symbol;
  float angle = 0;
};

}  // namespace orv::orvspot
