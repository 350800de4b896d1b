#pragma once

// Snapping (menu choice 10): the ends of lines joined to the ends met before them. No screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/database/records.h"
#include "map/geometry/point.h"

namespace orv::orvtools {

/// The end points met so far, each with its plane position (where distances are measured)
/// and its stored coordinates (what a snapped end takes, so that snapped ends meet exactly).
/// The nearest node is found through a grid of cells of about the snap distance; the
/// result is that of a search through every node in order: the nearest within the distance
/// (a node at exactly the distance counts), of equally near ones the first met.
class NodeIndex {
 public:
  /// `distance` is above 0.
  explicit NodeIndex(double distance);

  /// The stored coordinates of the node nearest to `p` within the distance.
  std::optional<database::Point> FindNearest(geometry::PointD p) const;
  /// Adds a node after the others.
  void Append(geometry::PointD p, database::Point stored);

  std::size_t size() const { return nodes_.size(); }

 private:
  struct Node {
    geometry::PointD plane;
    database::Point stored;
  };
  struct Cell {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const;
  };
  Cell CellOf(geometry::PointD p) const;

  double cellWidth_;
  double squared_;
  std::vector<Node> nodes_;
  std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> cells_;
};

/// Snaps the first and then the last point of a line (codes 1-99 and 600-699) in place:
/// each takes the stored coordinates of the nearest node, or becomes a node itself. `plane`
/// gives a stored point's plane position, std::nullopt when it has none (a point that cannot
/// be projected: it is neither snapped nor a node). Returns whether the entry is a line.
using PlanePosition = std::function<std::optional<geometry::PointD>(database::Point)>;
bool SnapEnds(std::vector<database::Point>& points, float code, NodeIndex& nodes,
              const PlanePosition& plane);

}  // namespace orv::orvtools
