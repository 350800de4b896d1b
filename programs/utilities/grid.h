#pragma once

// Grid generation (menu choice 13): lines of constant x and y, or meridians and parallels, cut
// at every intersection into entries of their own. No screen.

#include <cstdint>
#include <functional>
#include <span>

#include "map/database/records.h"

namespace orv::orvtools {

/// How many values a counted loop from `first` to `last` in steps of `step` (not 0) takes:
/// the end is included when it is reached, and the steps are counted with room for rounding,
/// so that 0 to 0.3 by 0.1 takes four values. Value k is first + k step. A double, since a
/// typed range and step can ask for more values than any integer holds (0 to 1e30 by 1e-10),
/// or for infinitely many.
double CountSteps(double first, double last, double step);

struct CartesianGrid {
  double xMin = 0, xMax = 0, dx = 0;
  double yMin = 0, yMax = 0, dy = 0;
};

/// The geodetic grid in whole seconds of arc, negative for S and W; the deltas above 0.
struct GeodeticGrid {
  std::int64_t south = 0, north = 0, dLatitude = 0;
  std::int64_t west = 0, east = 0, dLongitude = 0;
};

/// The entries and points a grid makes, to be checked before it is written: doubles, for a
/// grid far beyond any data base (exact wherever a data base could hold it).
struct GridSize {
  double entries = 0;
  double points = 0;
};
GridSize SizeOf(const CartesianGrid& grid);
GridSize SizeOf(const GeodeticGrid& grid);

using GridEntrySink = std::function<void(std::span<const database::Point>)>;

/// The most points a grid may have: what one data base holds.
double MostGridPoints();

/// The two-point entries of a cartesian grid, which must be no larger than MostGridPoints: the
/// pieces of the lines of constant x, then those of constant y. Neighbouring pieces share their end
/// exactly.
void MakeGrid(const CartesianGrid& grid, const GridEntrySink& entry);

/// The entries of a geodetic grid, which must be no larger than MostGridPoints: the meridian
/// pieces, then the parallel pieces, each from one
/// intersection to the next with points a tenth of the delta apart (rounded, at least one
/// second), and always ending on the intersection.
void MakeGrid(const GeodeticGrid& grid, const GridEntrySink& entry);

}  // namespace orv::orvtools
