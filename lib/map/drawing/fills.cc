/*
 * Computes a whole fill first, as segments or symbol positions from the scan-fill geometry, and
 * then draws the items one after another on the device. Items returned along with a
 * too-many-crossings flag are still drawn, and the outcome only passes the flag on.
 */
#include "map/drawing/fills.h"

#include "map/geometry/scan_fill.h"

namespace orv::drawing {
namespace {

FillOutcome OutcomeOf(bool tooManyCrossings) {
  return tooManyCrossings ? FillOutcome::kTooManyCrossings : FillOutcome::kComplete;
}

}  // namespace

FillOutcome HatchPolygon(Device& device, std::span<const Point> polygon, float angle, float spacing,
                         const Box& window, const Ink& ink) {
  const geometry::FillResult<geometry::Segment> lines =
      geometry::HatchLines(polygon, angle, spacing, window);
  for (const geometry::Segment& span : lines.items) {
    const Point ends[] = {span.from, span.to};
    DrawClippedPolyline(device, ends, window, ink);
  }
  return OutcomeOf(lines.tooManyCrossings);
}

FillOutcome FillWithSymbols(Device& device, std::span<const Point> polygon, const Box& window,
                            const SymbolFill& fill, const formats::StrokeFont& font) {
  const geometry::FillResult<Point> positions =
      geometry::SymbolFillPositions(polygon, fill.step, fill.rowSpacing, window);
  // A missing symbol skips the drawing but not the outcome, so too many crossings are still
  // reported.
  if (fill.symbol != nullptr) {
    for (const Point p : positions.items) {
      // The offset is added after the positions are computed, so a shifted symbol can land outside
      // the polygon.
      const DevicePoint at = device.ToDevice({p.x + fill.offset.x, p.y + fill.offset.y});
      const float angle = fill.turn ? fill.turn() : 0.0F;
      DrawSymbol(device, at, *fill.symbol,
                 {.size = fill.size, .angle = angle, .colour = fill.colour, .labelValue = 0}, font);
    }
  }
  return OutcomeOf(positions.tooManyCrossings);
}

}  // namespace orv::drawing
