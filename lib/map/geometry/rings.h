#pragma once

// The rings of an entry. An area holds its rings one after the other in one list of points:
// a ring begins at a point and ends at the first later point equal to it, and the next ring
// begins after that. The last ring may end without coming back to its first point; it then
// runs to the last point of the entry and is open.

#include <cstddef>
#include <span>

namespace orv::geometry {

template <typename P>
struct Ring {
  std::span<const P> points;  ///< its first point up to its closing point, or to the last point
  bool closed = false;        ///< whether its last point equals its first
};

/// The ring that begins at point `start` of `points` (start < points.size()). The ring after it
/// begins at start + points.size() of the result.
template <typename P>
Ring<P> RingAt(std::span<const P> points, std::size_t start) {
  std::size_t end = start + 1;
  while (end < points.size() && !(points[end] == points[start]))
    ++end;
  if (end == points.size())
    return {points.subspan(start), false};
  return {points.subspan(start, end - start + 1), true};
}

}  // namespace orv::geometry
