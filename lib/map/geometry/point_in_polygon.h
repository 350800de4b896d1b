#pragma once

// Where a point lies with respect to a closed ring: outside, on an edge, on a vertex or inside.
// Pure: no screen.

#include <cstdint>
#include <span>

#include "map/geometry/point.h"

namespace orv::geometry {

/// The answer of PointInRing. The values are those the areal exclusion has always tested: 0 and
/// above count as inside the area.
enum class RingPosition : std::int8_t {
  kOutside = -1,
  kOnEdge = 0,
  kInside = 1,
  kOnVertex = 2,
};

/// Whether `p` lies in the closed ring `ring` (its last point equal to its first), by the winding
/// angle, in double precision:
///
/// - a point outside the ring's box is outside at once;
/// - a point equal to a vertex is kOnVertex;
/// - a point from which two consecutive vertices are seen in opposite directions (the cosine of
///   the angle between them not above -0.9999999998) is kOnEdge;
/// - otherwise the turning angle from vertex to vertex is summed, and each time the sum passes an
///   odd multiple of 180 degrees a crossing is counted: an odd count is kInside. The turn towards
///   the last vertex is tested for an edge but not summed, so that a point inside (a full turn)
///   has passed 180 degrees once and a point outside (no turn) an even number of times.
///
/// A point on the extension of an edge but outside the ring is outside. A ring of fewer than two
/// points holds nothing.
RingPosition PointInRing(std::span<const PointD> ring, PointD p);

}  // namespace orv::geometry
