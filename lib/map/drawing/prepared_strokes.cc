/*
 * Prepares symbol strokes once and replays them at many positions. PrepareStrokes does the
 * floating-point sizing and turning and rounds to integers; DrawPreparedStrokes then adds those
 * offsets one after another to a running pen position. Between the two polygon modes it collects
 * vertices instead of drawing, and hands the closed polygon to the caller's fill before outlining
 * it.
 */
#include "map/drawing/prepared_strokes.h"

#include <cmath>

#include "map/geometry/units.h"

namespace orv::drawing {
namespace {

using formats::StrokeOp;
using geometry::Shifted;
using geometry::ToDeviceUnit;

Point AsPoint(DevicePoint p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

}  // namespace

std::vector<PreparedStroke> PrepareStrokes(std::span<const formats::Stroke> strokes, float size,
                                           float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  std::vector<PreparedStroke> prepared;
  prepared.reserve(strokes.size());
  for (const formats::Stroke& stroke : strokes) {
    float dx = stroke.dx;
    float dy = stroke.dy;
    // A polygon mode is a code, not a length: sized by 0.5, mode 2 would become 1 and no longer
    // end the polygon.
    if (stroke.op != StrokeOp::kPolygonMode) {
      dx = dx * size;
      dy = dy * size;
    }
    if (stroke.op == StrokeOp::kCircle || stroke.op == StrokeOp::kPolygonMode) {
      prepared.push_back({stroke.op, {ToDeviceUnit(dx), 0}});
    } else {
      prepared.push_back(
          {stroke.op, geometry::ToDevicePoint(geometry::TurnedClockwise(Point{dx, dy}, s, c))});
    }
  }
  return prepared;
}

void DrawPreparedStrokes(Device& device, DevicePoint at, std::span<const PreparedStroke> strokes,
                         int colour, const PolygonFill& fill) {
  device.MoveTo(at, 0);
  // Each offset counts from the previous pen position, not from `at`, so `p` has to follow pen-up
  // strokes as well.
  DevicePoint p = at;
  bool polygonMode = false;
  std::vector<Point> vertices;
  for (const PreparedStroke& stroke : strokes) {
    const DevicePoint d = stroke.d;
    if (!polygonMode) {
      switch (stroke.op) {
        case StrokeOp::kPenUp:
          p = Shifted(p, d);
          device.MoveTo(p, 0);
          break;
        case StrokeOp::kPenDown:
          p = Shifted(p, d);
          device.DrawTo(p, colour, 0);
          break;
        case StrokeOp::kCircle:
          // The diameter is halved after it was rounded, and the half is rounded again: 5 gives
          // 2.5 and so radius 2.
          device.DrawCircle(p, ToDeviceUnit(static_cast<float>(d.x) / 2), colour);
          break;
        case StrokeOp::kPolygonMode:
          if (d.x == 0) {
            polygonMode = true;
            vertices.clear();
          }
          break;
      }
      continue;
    }
    switch (stroke.op) {
      // Pen-up and pen-down are alike here: both add a vertex and neither reaches the device.
      case StrokeOp::kPenUp:
      case StrokeOp::kPenDown:
        p = Shifted(p, d);
        vertices.push_back(AsPoint(p));
        break;
      case StrokeOp::kCircle: {
        const float radius = static_cast<float>(d.x) / 2;
        for (int degrees = 0; degrees <= 360; degrees += 10) {
          const float a = static_cast<float>(degrees) * geometry::kRadiansPerDegreeSingle;
          vertices.push_back({static_cast<float>(p.x) + std::cos(a) * radius,
                              static_cast<float>(p.y) + std::sin(a) * radius});
        }
        break;
      }
      case StrokeOp::kPolygonMode:
        if (d.x == 2) {
          polygonMode = false;
          // An empty polygon must stop here, before front() and back() are used.
          if (vertices.empty()) {
            break;
          }
          if (!(vertices.back() == vertices.front())) {
            vertices.push_back(vertices.front());
          }
          fill(device, vertices, colour);
          // The fill may leave the pen anywhere, so the outline starts with its own move.
          device.MoveTo(geometry::ToDevicePoint(vertices.front()), 0);
          for (std::size_t i = 1; i < vertices.size(); ++i) {
            device.DrawTo(geometry::ToDevicePoint(vertices[i]), colour, 0);
          }
        }
        break;
    }
  }
}

}  // namespace orv::drawing
