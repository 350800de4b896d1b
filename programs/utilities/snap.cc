// Menu choice 10: a data base copied with the loose ends of its lines joined.

#include "utilities/snap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "map/database/map_data_base.h"
#include "projection/core.h"
#include "text/using_template.h"
#include "utilities/data_bases.h"
#include "utilities/map_projection.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using geometry::PointD;

// Cells twice the distance wide keep a node within the distance in a neighbouring cell even
// where the division rounds.
NodeIndex::NodeIndex(double distance) : cellWidth_(2 * distance), squared_(distance * distance) {}

// The odd multiplier spreads x over the high bits, so that cells such as (1, 2) and (2, 1) do not
// simply mix to the same value. Unsigned arithmetic wraps, so negative cell numbers are well
// defined.
std::size_t NodeIndex::CellHash::operator()(const Cell& c) const {
  const auto x = static_cast<std::uint64_t>(c.x);
  const auto y = static_cast<std::uint64_t>(c.y);
  return std::hash<std::uint64_t>{}(x * 0x9E3779B97F4A7C15ull ^ y);
}

NodeIndex::Cell NodeIndex::CellOf(PointD p) const {
  // Far cells are held at a bound: they gather more nodes, but a node within the distance
  // still lies in a neighbouring cell.
  constexpr double kBound = 4e18;
  // floor, not truncation: truncating would put -0.5 and 0.5 both into cell 0 and make that cell
  // double width. The bound lies below the largest int64, about 9.22e18, so the conversion is
  // defined and FindNearest can add or subtract 1 without overflow.
  const auto cell = [&](double v) {
    return static_cast<std::int64_t>(std::clamp(std::floor(v / cellWidth_), -kBound, kBound));
  };
  return {cell(p.x), cell(p.y)};
}

std::optional<database::Point> NodeIndex::FindNearest(PointD p) const {
  const Cell centre = CellOf(p);
  double best = std::numeric_limits<double>::infinity();
  // The largest value stands for no node found yet.
  std::uint32_t winner = std::numeric_limits<std::uint32_t>::max();
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto found = cells_.find({centre.x + dx, centre.y + dy});
      if (found == cells_.end())
        continue;
      for (const std::uint32_t k : found->second) {
        const PointD& node = nodes_[k].plane;
        const double d = (p.x - node.x) * (p.x - node.x) + (p.y - node.y) * (p.y - node.y);
        // Squares are compared, which needs no root. Cells are visited in grid order, not in the
        // order the nodes were met, so a tie must be settled by the lower number.
        if (d <= squared_ && (d < best || (d == best && k < winner))) {
          best = d;
          winner = k;
        }
      }
    }
  }
  if (winner == std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return nodes_[winner].stored;
}

void NodeIndex::Append(PointD p, database::Point stored) {
  // The size before the push is the number of the new node. Nodes are never removed, so the
  // numbers in the cells stay valid.
  cells_[CellOf(p)].push_back(static_cast<std::uint32_t>(nodes_.size()));
  nodes_.push_back({p, stored});
}

bool SnapEnds(std::vector<database::Point>& points, float code, NodeIndex& nodes,
              const PlanePosition& plane) {
  const database::CodeClass kind = database::ClassOfCode(code);
  // The test for no points must come before front() and back() are used.
  if (points.empty() ||
      (kind != database::CodeClass::kLine && kind != database::CodeClass::kSmoothedLine))
    return false;
  // The first end is settled before the last, so the last can snap to it: a line whose ends lie
  // within the distance of each other may end up closed. With a single point both pointers name
  // the same element.
  for (database::Point* end : {&points.front(), &points.back()}) {
    const std::optional<PointD> p = plane(*end);
    if (!p)
      continue;
    if (const std::optional<database::Point> node = nodes.FindNearest(*p))
      *end = *node;
    else
      nodes.Append(*p, *end);
  }
  return true;
}

void SnapNodes(platform::Console& console) {
  platform::Display& display = console.display;
  display.Clear();
  std::optional<PlaneOperation> opened = OpenPlaneOperation(
      console, "ENTER SNAP DISTANCE(inchs): ", "THE SNAP DISTANCE MUST BE GREATER THAN 0");
  if (!opened)
    return;
  DataBasePair& pair = opened->pair;
  MapPlane& plane = opened->plane;
  // One index serves the whole run, so ends join across entries, and which end becomes the node
  // depends on the entry order.
  NodeIndex nodes(opened->distance);
  const PlanePosition position = [&](database::Point p) -> std::optional<PointD> {
    try {
      return plane.ToPlane(p);
    } catch (const projection::ProjectionError& error) {
      // An end the projection cannot take is left where it is.
      display.Locate(24, 1);
      display.Print(error.what());
      return std::nullopt;
    }
  };
  const text::UsingTemplate progress("PROCESSING ###### OF ###### ENTRIES");
  const std::int32_t entries = pair.input.header().index.entryCount;
  std::vector<database::Point> points;
  database::DamageReport damage;
  const database::EntryWalk walk{
      .visiting = [&](std::int32_t n) { ShowProgress(display, 1, progress(n, entries)); }};
  for (const database::IndexEntry& index : pair.input.Entries(damage, walk)) {
    points = ReadWholeEntry(pair.input, index);
    // The result is not needed: an entry that is no line comes back unchanged and is copied like
    // the rest.
    SnapEnds(points, index.record.code, nodes, position);
    pair.output.Append({index.record.code, index.record.p1, index.record.p2}, points);
  }
  display.NewLine();
  ShowEntryCount(display, pair.output.Finish());
  ShowLeftOut(console, damage);
}

}  // namespace orv::orvtools
