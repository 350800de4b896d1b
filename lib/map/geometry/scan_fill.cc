#include "map/geometry/scan_fill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "map/geometry/clip.h"
#include "map/geometry/rings.h"
#include "map/geometry/units.h"

namespace orv::geometry {
namespace {

// True when adding `step` moves every position between `from` and `to` forward in single
// precision; otherwise the scan would stand still on one line and never end.
bool StepResolves(float from, float to, float step) {
  const float farthest = std::max(std::abs(from), std::abs(to));
  return step > 0 && farthest + step > farthest;
}

// The spans of one scan line in the order the pen sweeps them: on a left-to-right line the
// crossings pair from the left and each span runs rightward, on the way back they pair from the
// right and each span runs leftward. An odd crossing at the end of the sweep has no partner.
template <typename Emit>
void ForEachSpan(const CrossingList& crossings, bool leftToRight, Emit emit) {
  const std::size_t n = crossings.count;
  if (leftToRight) {
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      emit(crossings.x[i], crossings.x[i + 1]);
    }
  } else {
    for (std::size_t i = n; i >= 2; i -= 2) {
      emit(crossings.x[i - 1], crossings.x[i - 2]);
    }
  }
}

struct Range {
  float low = 1E8F;
  float high = -1E8F;

  void Include(float v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

}  // namespace

std::optional<CrossingList> ScanLineIntersections(float y, std::span<const Point> polygon) {
  CrossingList list;
  // The edges of each ring; none joins the end of one ring to the start of the next.
  for (std::size_t start = 0; start < polygon.size();) {
    const std::span<const Point> ring = RingAt(polygon, start).points;
    start += ring.size();
    for (std::size_t c = 1; c < ring.size(); ++c) {
      const Point p1 = ring[c - 1];
      const Point p2 = ring[c];
      if ((p1.y <= y && y < p2.y) || (p2.y < y && y <= p1.y)) {
        if (list.count == kMaxCrossings) {
          return std::nullopt;
        }
        list.x[list.count++] = p1.x + (p2.x - p1.x) * (y - p1.y) / (p2.y - p1.y);
      }
    }
  }
  SortIntersections({list.x.data(), list.count});
  return list;
}

void SortIntersections(std::span<float> crossings) {
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    for (std::size_t j = i + 1; j < crossings.size(); ++j) {
      if (crossings[i] > crossings[j]) {
        std::swap(crossings[i], crossings[j]);
      }
    }
  }
}

FillResult<Segment> HatchLines(std::span<const Point> polygon, float angleDegrees, float spacing,
                               const Box& window) {
  FillResult<Segment> result;
  const float a = angleDegrees * kRadiansPerDegreeSingle;
  const float c = std::cos(a);
  const float s = std::sin(a);

  // The polygon turned by -a, so that the hatch lines become horizontal scan lines.
  std::vector<Point> turned;
  turned.reserve(polygon.size());
  Range polygonRange;
  for (const Point p : polygon) {
    const Point r = TurnedClockwise(p, s, c);
    turned.push_back(r);
    polygonRange.Include(r.y);
  }
  Range windowRange;
  for (const Point corner : {Point{window.xMin, window.yMax}, Point{window.xMin, window.yMin},
                             Point{window.xMax, window.yMin}, Point{window.xMax, window.yMax}}) {
    windowRange.Include(TurnedClockwise(corner, s, c).y);
  }
  const float lower = std::max(polygonRange.low, windowRange.low);
  const float upper = std::min(polygonRange.high, windowRange.high);
  if (!StepResolves(lower, upper, spacing)) {
    return result;
  }

  bool leftToRight = true;
  float y = lower + spacing / 2;
  while (y <= upper) {
    const std::optional<CrossingList> crossings = ScanLineIntersections(y, turned);
    if (!crossings) {
      result.tooManyCrossings = true;
      break;
    }
    ForEachSpan(*crossings, leftToRight, [&](float x1, float x2) {
      result.items.push_back(
          {TurnedAnticlockwise(Point{x1, y}, s, c), TurnedAnticlockwise(Point{x2, y}, s, c)});
    });
    leftToRight = !leftToRight;
    y = y + spacing;
  }
  return result;
}

FillResult<Point> SymbolFillPositions(std::span<const Point> polygon, float step, float rowSpacing,
                                      const Box& window) {
  FillResult<Point> result;
  Range range;
  for (const Point p : polygon) {
    range.Include(p.y);
  }
  const float lowest = std::max(range.low, window.yMin);
  const float highest = std::min(range.high, window.yMax);
  if (!StepResolves(lowest, highest, rowSpacing / 2) || !(step > 0)) {
    return result;
  }

  bool symbolRow = true;
  float y = lowest + rowSpacing / 4;
  while (y <= highest) {
    const std::optional<CrossingList> crossings = ScanLineIntersections(y, polygon);
    if (!crossings) {
      result.tooManyCrossings = true;
      break;
    }
    if (symbolRow) {
      ForEachSpan(*crossings, true, [&](float x1, float x2) {
        if (!StepResolves(x1, x2, step)) {
          return;
        }
        // Nothing right of the window is posted, so the walk ends there.
        const float last = std::min(x2 - step / 2, window.xMax);
        for (float x = x1 + step / 2; x <= last; x = x + step) {
          if (WindowOutcode({x, y}, window) == 0) {
            result.items.push_back({x, y});
          }
        }
      });
    }
    symbolRow = !symbolRow;
    y = y + rowSpacing / 2;
  }
  return result;
}

FillResult<std::vector<DeviceSegment>> SymbolPolygonRows(std::span<const Point> vertices) {
  FillResult<std::vector<DeviceSegment>> result;
  Range range;
  for (const Point p : vertices) {
    range.Include(p.y);
  }
  if (!StepResolves(range.low, range.high, 8)) {
    return result;
  }
  // No device shows a row beyond -32768..32767, and a polygon that reaches far past them (a
  // symbol scaled by a degenerate registration) would otherwise take millions of rows. The rows
  // kept lie where they would have lain.
  constexpr float kRowStep = 8;
  const double firstRow = static_cast<double>(range.low) + 4;
  const double skipped = std::ceil((kLowestDeviceUnit - firstRow) / kRowStep);
  bool leftToRight = true;
  float y = range.low + 4;
  if (skipped > 0) {
    y = static_cast<float>(firstRow + skipped * kRowStep);
    leftToRight = std::fmod(skipped, 2) == 0;
  }
  const float highest = std::min(range.high, static_cast<float>(kHighestDeviceUnit));
  while (y <= highest) {
    const std::optional<CrossingList> crossings = ScanLineIntersections(y, vertices);
    if (!crossings) {
      result.tooManyCrossings = true;
      break;
    }
    const std::int16_t row = ToDeviceUnit(y);
    std::vector<DeviceSegment>& spans = result.items.emplace_back();
    ForEachSpan(*crossings, leftToRight, [&](float x1, float x2) {
      spans.push_back({{ToDeviceUnit(x1), row}, {ToDeviceUnit(x2), row}});
    });
    leftToRight = !leftToRight;
    y = y + kRowStep;
  }
  return result;
}

FillResult<DeviceSegment> SymbolPolygonSpans(std::span<const Point> vertices) {
  FillResult<std::vector<DeviceSegment>> rows = SymbolPolygonRows(vertices);
  FillResult<DeviceSegment> result{.items = {}, .tooManyCrossings = rows.tooManyCrossings};
  for (const std::vector<DeviceSegment>& row : rows.items)
    result.items.insert(result.items.end(), row.begin(), row.end());
  return result;
}

}  // namespace orv::geometry
