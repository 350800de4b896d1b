#pragma once

// Scan lines over polygons: the crossings of one horizontal line, and the three fills built on
// them (hatching, rows of symbols, solid fills inside symbols).
//
// A polygon is a sequence of points that may hold several rings one after the other: a ring
// ends at the first later point equal to its first point, and the next point starts the next
// ring. The joining edge from one ring's last point to the next ring's first is no edge.
//
// A fill stops at the first scan line that crosses the rings more than kMaxCrossings times; the
// caller reports kTooManyCrossingsMessage and keeps what came before.
// A spacing or step that is not positive, or too small to move a single-precision position
// forward, would never end the scan: such a fill yields nothing.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "map/geometry/point.h"

namespace orv::geometry {

inline constexpr std::size_t kMaxCrossings = 100;
inline constexpr std::string_view kTooManyCrossingsMessage =
    "MORE THAN 100 INTERSECTIONS-ABORTING HATCH";

/// The x values where one scan line crosses a polygon, ascending. Pair (1st, 2nd), (3rd, 4th),
/// ... is a span inside the polygon.
struct CrossingList {
  std::array<float, kMaxCrossings> x{};
  std::size_t count = 0;

  std::span<const float> values() const { return {x.data(), count}; }
};

/// The crossings of the line at height `y` with the rings of `polygon`, sorted; nothing when
/// there are more than kMaxCrossings. An edge includes the height of its first point and
/// excludes that of its second, whichever way it runs, so a vertex on the line counts once.
std::optional<CrossingList> ScanLineIntersections(float y, std::span<const Point> polygon);

/// Sorts ascending by exchanges, as the crossing list always has been; a NaN stays where the
/// exchanges leave it instead of upsetting the order of the others.
void SortIntersections(std::span<float> crossings);

/// What a fill produced until it ended.
template <typename T>
struct FillResult {
  std::vector<T> items;
  bool tooManyCrossings = false;  ///< a scan line crossed more than kMaxCrossings times
};

/// The hatch lines of a polygon in plot inches, at `angleDegrees` counter-clockwise from the x
/// axis and `spacing` inches apart measured across them, limited to the window's extent across
/// the lines. The lines sweep back and forth: the first left to right (in the turned frame), the
/// next right to left. Each span is to be drawn as a two-point clipped polyline.
FillResult<Segment> HatchLines(std::span<const Point> polygon, float angleDegrees, float spacing,
                               const Box& window);

/// The positions in plot inches, all inside the window, where a symbol fill puts its symbols:
/// rows `rowSpacing` apart starting a quarter spacing above the lowest point (raised to the
/// window), and along each span one symbol every `step`, half a step in from its ends. Rows half
/// a spacing between these are scanned as well but receive no symbols.
FillResult<Point> SymbolFillPositions(std::span<const Point> polygon, float step, float rowSpacing,
                                      const Box& window);

/// The strokes, in device units, that fill one polygon of a symbol: scan lines 8 units apart
/// starting 4 above the lowest vertex, sweeping back and forth, rounded to device positions,
/// one row of spans a scan line (empty where the line crosses nothing). Only the lines a device
/// can hold are scanned. There is no clipping.
FillResult<std::vector<DeviceSegment>> SymbolPolygonRows(std::span<const Point> vertices);
/// The same spans in one list, row after row.
FillResult<DeviceSegment> SymbolPolygonSpans(std::span<const Point> vertices);

}  // namespace orv::geometry
