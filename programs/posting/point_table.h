#pragma once

// The point table: a posting data file read into plot inches, each row in its class.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "posting/run_state.h"
#include "text/item_reader.h"

namespace orv::orvspot {

/// The first class whose range holds `v` (low <= v < high, the bounds held in single
/// precision), numbered from 1; 0 when none does.
int ClassifyValue(double v, std::span<const ClassLine> classes);

/// Whether (x, y) lies inside, on an edge or on a corner of one of the quadrilaterals, each four
/// consecutive points of `exclusion`.
bool IsPointExcluded(PointD p, std::span<const PointD> exclusion);

/// Plot inches of a position in map units: (v - the map window's minimum) / scale x factor.
Point ToPlotInches(const MapArea& map, PointD v);

/// A row whose position cannot be projected: it is left out of the table.
struct UnprojectedRow {
  int row = 0;
  std::vector<std::string> message;
};

struct LoadResult {
  std::vector<PointRow> table;
  std::vector<UnprojectedRow> unprojected;
};

/// Reads the rows of a posting data file, its header already skipped, into a point table.
///
/// A row outside the geographic window (geodetic data) or inside an exclusion area is left out
/// (class -1). At the first load (`previous` empty) every kept row gets its identifier, angle,
/// position and alternate position; a row whose position or alternate position cannot be
/// projected is left out and reported. A later load takes only the values and classes of the
/// variable, keeping the rest of `previous`, and leaves out what the first load left out.
/// Throws formats::PostingDataError, naming the file and the row, when a row cannot be read.
LoadResult LoadPointTable(text::ItemReader& reader, const DataShape& shape, const MapArea& map,
                          std::span<const PointD> exclusion, const VariableSection& section,
                          const std::vector<PointRow>* previous, projection::Projector& projector);

}  // namespace orv::orvspot
