#pragma once

// The directions of a code's lines, binned by class of direction: the statistics of a rose
// diagram. Directions are axial (a line and its reverse count alike), folded into 0 to 180
// degrees clockwise from north (+Y). No screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "map/database/map_data_base.h"
#include "map/geometry/point.h"
#include "projection/core.h"
#include "projection/projection.h"

namespace orv::orvazim {

enum class Weighting : std::int16_t {
  kLength = 0,  ///< each segment adds its length to the class of its direction
  kCount = 1,   ///< each entry adds 1 to the class of the chord from its first to its last point
};

/// The classes of one diagram. `bins[f - 1]` is class f, from (f - 1) x width to f x width
/// degrees. Counts are wide: a data base may hold many more entries of a code than 32767.
struct DirectionBins {
  int width = 5;
  std::vector<double> bins;      ///< 180 / width classes
  std::int64_t entriesUsed = 0;  ///< live entries of the code that were read
  double totalLength = 0;        ///< all segment lengths (length weighting)

  explicit DirectionBins(int classWidth)
      : width(classWidth), bins(static_cast<std::size_t>(180 / classWidth), 0.0) {}
  int binCount() const { return static_cast<int>(bins.size()); }
};

/// Whether `width` makes whole classes of 0 to 180 degrees: a positive divisor of 180.
bool IsClassWidth(int width);

/// The azimuth of (dx, dy) in degrees, folded into 0..180, in the single-precision steps the
/// statistics have always been computed with; std::nullopt for a segment of no length.
std::optional<float> FoldedAzimuth(float dx, float dy);

/// The class (1 .. binCount) of a folded azimuth: floor(degrees / width) + 1, a direction that
/// rounding puts a hair outside 0..180 counted in the first or the last class.
int ClassOf(float degrees, int width, int binCount);

/// Adds every segment of `line` to the classes by its length, and the lengths to the total
/// (`AccumulateSegmentDirections`).
void AccumulateSegmentDirections(std::span<const geometry::Point> line, DirectionBins& bins);
/// Adds 1 to the class of the chord from the first to the last point
/// (`AccumulateChordDirection`); a closed line adds nothing.
void AccumulateChordDirection(std::span<const geometry::Point> line, DirectionBins& bins);

/// The projection of a geodetic data base.
struct BinningProjection {
  const projection::ProjectionParameters& parameters;
  projection::Projector& projector;
};

/// Where the binning stopped: at the end, or at a point that could not be projected.
struct BinningOutcome {
  std::optional<projection::ProjectionError> projectionError;
  /// The damaged entries of the code, left out of the bins.
  database::DamageReport leftOut = {};
};

/// Bins the live entries of `code` (`CollectEntryPoints`): geodetic points are projected
/// (longitude, latitude) first; with length weighting an area of codes 401 to 499 is cut at the
/// first point that closes its ring. `onEntry` is told the number of each entry used. A damaged
/// entry is left out and reported in the outcome. Stops at the first point that cannot be
/// projected, keeping what was binned before it.
BinningOutcome CollectEntryPoints(database::MapDataBase& dataBase, float code, Weighting weighting,
                                  std::optional<BinningProjection> projection, DirectionBins& bins,
                                  const std::function<void(std::int32_t)>& onEntry = {});

/// The largest class (`FindMaximumBin`); 0 or below means there is nothing to draw.
double FindMaximumBin(const DirectionBins& bins);

}  // namespace orv::orvazim
