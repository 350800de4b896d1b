#pragma once

// Where a point lies against a polygon: outside, on an edge, inside or on a vertex. No screen.

#include <cstdint>
#include <span>

#include "map/geometry/point.h"

namespace orv::geometry {

enum class PolygonSide : std::int8_t {
  kOutside = -1,
  kOnEdge = 0,
  kInside = 1,
  kOnVertex = 2,
};

/// Whether a side counts as inside the polygon: on its border or within it.
constexpr bool IsInsideOrOn(PolygonSide side) {
  return side != PolygonSide::kOutside;
}

/// The smallest box holding `points`; for no points, the empty box (minimum above maximum).
BoxD BoundingBox(std::span<const PointD> points);

/// Where `p` lies against the closed polygon `ring` (its last point joins its first; a ring
/// stored closed gives the same answers) whose bounding box is `box`. A point outside the box
/// is outside at once. Otherwise the edges are walked turning a unit direction by the angle
/// each edge subtends at `p`, and the half-turns passed are counted: one for a point inside,
/// none or an even number for one outside. A point that sees an edge at 180 degrees (to
/// 2e-10 in the cosine) lies on it; a point equal to a vertex is on that vertex.
PolygonSide PointInPolygon(std::span<const PointD> ring, const BoxD& box, PointD p);

}  // namespace orv::geometry
