/*
 * Turns the rows of a posting data file into plot inches and class numbers. The first load drops
 * rows outside the geographic window, projects the rest, drops those in an exclusion area and
 * scales what remains. A later load copies the earlier row and replaces its value and class. Rows
 * are matched between loads by index alone, so a later load must read the same rows in the same
 * order.
 */
#include "posting/point_table.h"

#include <array>

#include "map/formats/posting_data.h"
#include "map/geometry/clip.h"
#include "map/geometry/point_in_polygon.h"

namespace orv::orvspot {

// Where ranges overlap, the earlier class wins. A value equal to a shared bound belongs to the
// class that starts there: with 0 to 10 and 10 to 20, 10 gives 2 and 20 gives 0. A NaN fails both
// comparisons and gives 0.
int ClassifyValue(double v, std::span<const ClassLine> classes) {
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (static_cast<double>(classes[i].low) <= v && v < static_cast<double>(classes[i].high))
      return static_cast<int>(i + 1);
  }
  return 0;
}

bool IsPointExcluded(PointD p, std::span<const PointD> exclusion) {
  // Adding 4 to the index keeps the test valid for an empty span, where subtracting from the
  // unsigned size would wrap. One to three points left over at the end are ignored.
  for (std::size_t q = 0; q + 4 <= exclusion.size(); q += 4) {
    const std::array<PointD, 5> ring{exclusion[q], exclusion[q + 1], exclusion[q + 2],
                                     exclusion[q + 3], exclusion[q]};
    if (geometry::IsInsideOrOn(geometry::PointInPolygon(ring, geometry::BoundingBox(ring), p)))
      return true;
  }
  return false;
}

// The window's minimum is taken off in double precision and only the small result is narrowed, so
// large map coordinates keep their fine digits.
Point ToPlotInches(const MapArea& map, PointD v) {
  return {static_cast<float>((v.x - map.mapWindow.xMin) / static_cast<double>(map.xScale) *
                             map.unitFactor),
          static_cast<float>((v.y - map.mapWindow.yMin) / static_cast<double>(map.yScale) *
                             map.unitFactor)};
}

namespace {

/// A position of the data in map units: projected kilometres (geodetic, latitude first in the
/// file) or the cartesian coordinates themselves.
PointD MapUnits(const MapArea& map, const database::Point& v, projection::Projector& projector) {
  if (!map.geodetic())
    return database::PlaneOrder(v, database::Units::kCartesian);
  const projection::PlanePoint p =
      projector.Forward(*map.projection, {.longitude = v.longitude(), .latitude = v.latitude()});
  return {p.x, p.y};
}

}  // namespace

LoadResult LoadPointTable(text::ItemReader& reader, const DataShape& shape, const MapArea& map,
                          std::span<const PointD> exclusion, const VariableSection& section,
                          const std::vector<PointRow>* previous, projection::Projector& projector) {
  LoadResult result;
  const bool first = previous == nullptr;
  result.table.resize(static_cast<std::size_t>(shape.rows));
  for (int row = 1; row <= shape.rows; ++row) {
    // The row is read before anything is decided about it, because the reader must move past
    // left-out rows too.
    const formats::PostingRow read =
        formats::ReadPostingRow(reader, shape.layout, shape.columns, row);
    PointRow& out = result.table[static_cast<std::size_t>(row - 1)];
    if (!first) {
      out = (*previous)[static_cast<std::size_t>(row - 1)];
      if (out.excluded())
        continue;
    } else {
      const formats::PostingRecord& record = read.record;
      bool excluded = false;
      if (map.geodetic()) {
        const Point at{static_cast<float>(record.location.longitude()),
                       static_cast<float>(record.location.latitude())};
        // This test comes before the projection, so a row outside the window is dropped quietly
        // and never reported as unprojected.
        excluded = geometry::WindowOutcode(at, map.geographicWindow) != 0;
      }
      if (!excluded) {
        try {
          const PointD location = MapUnits(map, record.location, projector);
          excluded = !exclusion.empty() && IsPointExcluded(location, exclusion);
          if (!excluded) {
            out.id = record.id;
            out.angle = record.angle;
            out.position = ToPlotInches(map, location);
            out.alternate = record.hasAlternate()
                                ? ToPlotInches(map, MapUnits(map, record.alternate, projector))
                                : Point{};
          }
        } catch (const projection::ProjectionError& error) {
          // A point the projection cannot place has no place on the map; posting it where the
          // failed call left its coordinates would put it somewhere false.
          result.unprojected.push_back({row, error.lines()});
          excluded = true;
        }
      }
      if (excluded) {
        // When the alternate position fails to project, the identifier, angle and position are
        // already stored; the whole row is reset so none of them survive.
        out = PointRow{};
        continue;
      }
    }
    if (section.column == 0) {
      out.pointClass = 1;
      continue;
    }
    // Columns count from 1. The class is chosen from the double, not from the stored float:
    // 9.99999999 stays in a class ending at 10 although it is stored as 10.
    const double value = read.values[static_cast<std::size_t>(section.column - 1)];
    out.value = static_cast<float>(value);
    out.pointClass = ClassifyValue(value, section.classes);
  }
  return result;
}

}  // namespace orv::orvspot
