/*
 * Sorts the directions of map lines into equal classes over half a turn, for a rose diagram.
 * CollectEntryPoints walks the entries of one code, projects their points if asked, and passes
 * each line on to be weighted by segment length or counted once by its chord. Both ways fold the
 * direction so that opposite headings share a class, then add the weight to that class. The bins
 * must be sized and their width set before the walk.
 */
#include "rose/bins.h"

#include <algorithm>
#include <cmath>

#include "map/geometry/azimuth.h"
#include "map/geometry/rings.h"
#include "map/geometry/units.h"

namespace orv::orvazim {
namespace {

// Half a turn as a double, above which a direction is folded back by it.
constexpr double kFoldLimit = geometry::kRoundedQuarterTurns.half;

void AddSegment(float dx, float dy, double weight, DirectionBins& bins) {
  if (const std::optional<float> degrees = FoldedAzimuth(dx, dy)) {
    // Classes count from 1 and the vector from 0, hence the subtraction.
    bins.bins[static_cast<std::size_t>(ClassOf(*degrees, bins.width, bins.binCount()) - 1)] +=
        weight;
  }
}

}  // namespace

// The width must divide 180 evenly so that whole classes fill the half turn: 10 gives 18 classes,
// while 7 is refused.
bool IsClassWidth(int width) {
  return width > 0 && 180 % width == 0;
}

std::optional<float> FoldedAzimuth(float dx, float dy) {
  const float length = std::sqrt(dx * dx + dy * dy);
  // Coinciding points have no direction. The negated test also turns away a length that is not a
  // number.
  if (!(length > 0)) {
    return std::nullopt;
  }
  double folded = geometry::Azimuth(dx, dy, geometry::kRoundedQuarterTurnsSingle);
  // Opposite headings become one: 225 degrees folds to 45. Exactly half a turn is not folded and
  // stays at the upper end.
  if (folded > kFoldLimit) {
    folded = folded - kFoldLimit;
  }
  // Each step stores its result as a single, rounded to the nearest. A due-east segment still
  // stays in the class that ends at 90: pi/2 as a single is 89.9999957 degrees, whose nearest
  // single is 89.9999924, not 90.
  const float radians = static_cast<float>(folded);
  return static_cast<float>(static_cast<double>(radians) / geometry::kRadiansPerDegreeRose);
}

int ClassOf(float degrees, int width, int binCount) {
  const double quotient = static_cast<double>(degrees / static_cast<float>(width));
  const double bin = std::floor(quotient) + 1;
  // The clamp takes in the upper end. With width 10 and 18 classes, 45 degrees gives 4 + 1 = 5,
  // but 180 gives 18 + 1 = 19 and is put into class 18.
  return static_cast<int>(std::clamp(bin, 1.0, static_cast<double>(binCount)));
}

void AccumulateSegmentDirections(std::span<const geometry::Point> line, DirectionBins& bins) {
  for (std::size_t k = 1; k < line.size(); ++k) {
    const float dx = line[k].x - line[k - 1].x;
    const float dy = line[k].y - line[k - 1].y;
    const float length = std::sqrt(dx * dx + dy * dy);
    bins.totalLength += length;
    AddSegment(dx, dy, length, bins);
  }
}

// The line counts as 1 in the class of its first-to-last direction, whatever its length. A closed
// line has no such direction and adds nothing, and totalLength is not touched.
void AccumulateChordDirection(std::span<const geometry::Point> line, DirectionBins& bins) {
  if (line.size() < 2) {
    return;
  }
  AddSegment(line.back().x - line.front().x, line.back().y - line.front().y, 1.0, bins);
}

BinningOutcome CollectEntryPoints(database::MapDataBase& dataBase, float code, Weighting weighting,
                                  std::optional<BinningProjection> projection, DirectionBins& bins,
                                  const std::function<void(std::int32_t)>& onEntry) {
  BinningOutcome outcome;
  // Only the two totals start again here; the weights are added to what the bins already hold.
  bins.entriesUsed = 0;
  bins.totalLength = 0;
  std::vector<geometry::Point> line;
  const database::EntryWalk walk{
      .selected = [code](const database::IndexEntryRecord& record) { return record.code == code; }};
  for (const database::IndexEntry& entry : dataBase.Entries(outcome.leftOut, walk)) {
    if (onEntry) {
      onEntry(entry.number);
    }
    ++bins.entriesUsed;
    const std::vector<database::Point> points =
        dataBase.ReadPoints(entry.record.firstRecord, entry.count);
    line.clear();
    for (const database::Point& p : points) {
      if (projection) {
        try {
          const projection::PlanePoint xy = projection->projector.Forward(
              projection->parameters, {.longitude = p.longitude(), .latitude = p.latitude()});
          line.push_back({static_cast<float>(xy.x), static_cast<float>(xy.y)});
        } catch (const projection::ProjectionError& error) {
          // A point that cannot be projected ends the whole walk. Earlier entries stay in the
          // bins, and this one is already in entriesUsed.
          outcome.projectionError = error;
          return outcome;
        }
      } else {
        line.push_back({static_cast<float>(p.x()), static_cast<float>(p.y())});
      }
    }
    if (weighting == Weighting::kCount) {
      AccumulateChordDirection(line, bins);
      continue;
    }
    // Of an area, the first ring alone.
    const std::span<const geometry::Point> drawn(line);
    // Codes 401 to 499 are treated as areas; the empty test keeps RingAt from being asked for a
    // ring that is not there.
    const bool firstRingOnly = code >= 401 && code <= 499 && !drawn.empty();
    AccumulateSegmentDirections(firstRingOnly ? geometry::RingAt(drawn, 0).points : drawn, bins);
  }
  return outcome;
}

double FindMaximumBin(const DirectionBins& bins) {
  // The start value lies far below any weight added here, and it is what comes back when there are
  // no bins.
  double maximum = -1E+23;
  for (const double v : bins.bins) {
    maximum = std::max(maximum, v);
  }
  return maximum;
}

}  // namespace orv::orvazim
