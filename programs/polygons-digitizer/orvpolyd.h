#pragma once

// ORVPOLYD, the digitizer polygon builder: the paper map of the input data base lies
// registered on the tablet, and the operator picks each line of a new feature by digitizing
// one point near it. The features go into a new data base.
//
// The screen shows only the features assembled, in map units: the stored X and Y of a
// cartesian data base, the projected plane of a geodetic one.

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "digitizer/digitizer.h"
#include "digitizer/transform.h"
#include "map/database/map_data_base.h"
#include "map/formats/screen_type.h"
#include "platform/host.h"
#include "pointing/frame.h"
#include "polygon/assembly.h"
#include "polygon/map_window.h"
#include "polygon/selection.h"

namespace orv::orvpolyd {

using geometry::BoxD;
using geometry::PointD;

inline constexpr int kDrawColour = 14;
inline constexpr int kEraseColour = 0;

/// One registered run, from the first code to code 999.
struct Session {
  platform::Console console;
  formats::ScreenType screen;
  digitizer::Digitizer& tablet;
  database::MapDataBase& input;
  database::MapDataBase& output;
  const polygon::MapPlane& plane;
  projection::Projector& projector;
  digitizer::DigitizerTransform transform;
  double editDistance = 0.1;  ///< map units
  BoxD screenWindow;          ///< map units
  BoxD searchWindow;          ///< data base units: latitude as x, longitude as y when geodetic
  database::EntryValues recall{400, 0, 0};
  PointD endPoint;  ///< where the last feature's assembly ended (`CurrentEndPoint`)
  /// The damaged entries of the input the searches left out; each is named the first time.
  database::DamageReport damage = {};

  polygon::ComparisonPlane Plane() const { return polygon::PlaneOf(plane, projector); }
};

/// The whole program.
int Run(platform::Platform& platform);

/// `SetUpPolydScreen`: the graphics mode of `screen`, `window` (map units) fitted left of the
/// key panel, and the panel.
void SetUpPolydScreen(platform::Display& display, const formats::ScreenGeometry& screen,
                      const BoxD& window);

/// One digitized point of a feature, in map units, with its key.
struct LinePoint {
  PointD at;
  polygon::SelectionKey key = polygon::SelectionKey::kSelect;
};

/// The lines that the points designate (`SearchLinesForPoints` and `ResolveLineCandidates`),
/// reading the data base once; or the 1-based number of the first point that designates none.
using Identification = std::variant<polygon::SelectionList, std::size_t>;
Identification IdentifyLines(Session& session, std::span<const LinePoint> points);

/// The polygon cycles: returns at code 999.
void RunPolygonCycles(Session& session);

}  // namespace orv::orvpolyd
