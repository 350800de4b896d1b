#include "map/drawing/symbols.h"

#include <cmath>
#include <vector>

#include "map/geometry/scan_fill.h"
#include "text/numbers.h"

namespace orv::drawing {
namespace {

using formats::StrokeOp;

std::int16_t Round(float v) {
  return geometry::ToDeviceUnit(static_cast<double>(v));
}

DevicePoint Plus(DevicePoint a, DevicePoint b) {
  return {geometry::ToDeviceUnit(a.x + b.x), geometry::ToDeviceUnit(a.y + b.y)};
}

DevicePoint RoundPoint(Point p) {
  return {Round(p.x), Round(p.y)};
}

Point AsPoint(DevicePoint p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// A stroke in device units: sized (all but PM) and turned clockwise (all but CI and PM, whose
// dx is a diameter or a mode).
DevicePoint Prepared(const formats::Stroke& stroke, float size, float c, float s) {
  float dx = stroke.dx;
  float dy = stroke.dy;
  if (stroke.op != StrokeOp::kPolygonMode) {
    dx = dx * size;
    dy = dy * size;
  }
  if (stroke.op == StrokeOp::kCircle || stroke.op == StrokeOp::kPolygonMode) {
    return {Round(dx), 0};
  }
  return {Round(dx * c + dy * s), Round(dy * c - dx * s)};
}

constexpr float kDegree = 0.01745329F;

}  // namespace

std::string SymbolLabel(float value) {
  return text::NumberText(value).substr(1, 2);
}

void FillSymbolPolygon(Device& device, std::span<const Point> vertices, int colour) {
  for (const geometry::DeviceSegment& span : geometry::SymbolPolygonSpans(vertices).items) {
    device.MoveTo(span.from, 0);
    device.DrawTo(span.to, colour, 0);
  }
}

void DrawSymbol(Device& device, DevicePoint at, const formats::Symbol& symbol,
                const SymbolLook& look, const formats::StrokeFont& font) {
  const float c = std::cos(look.angle);
  const float s = std::sin(look.angle);

  device.MoveTo(at, 0);
  DevicePoint p = at;
  bool polygonMode = false;
  std::vector<Point> vertices;
  for (const formats::Stroke& stroke : symbol.strokes) {
    const DevicePoint d = Prepared(stroke, look.size, c, s);
    if (!polygonMode) {
      switch (stroke.op) {
        case StrokeOp::kPenUp:
          p = Plus(p, d);
          device.MoveTo(p, 0);
          break;
        case StrokeOp::kPenDown:
          p = Plus(p, d);
          device.DrawTo(p, look.colour, 0);
          break;
        case StrokeOp::kCircle:
          device.DrawCircle(p, Round(static_cast<float>(d.x) / 2), look.colour);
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
      case StrokeOp::kPenUp:
      case StrokeOp::kPenDown:
        p = Plus(p, d);
        vertices.push_back(AsPoint(p));
        break;
      case StrokeOp::kCircle: {
        const float radius = static_cast<float>(d.x) / 2;
        for (int degrees = 0; degrees <= 360; degrees += 10) {
          const float a = static_cast<float>(degrees) * kDegree;
          vertices.push_back({static_cast<float>(p.x) + std::cos(a) * radius,
                              static_cast<float>(p.y) + std::sin(a) * radius});
        }
        break;
      }
      case StrokeOp::kPolygonMode:
        if (d.x == 2) {
          polygonMode = false;
          if (vertices.empty()) {
            break;
          }
          if (!(vertices.back() == vertices.front())) {
            vertices.push_back(vertices.front());
          }
          FillSymbolPolygon(device, vertices, look.colour);
          device.MoveTo(RoundPoint(vertices.front()), 0);
          for (std::size_t i = 1; i < vertices.size(); ++i) {
            device.DrawTo(RoundPoint(vertices[i]), look.colour, 0);
          }
        }
        break;
    }
  }

  if (symbol.hasLabel()) {
    const float ox = symbol.labelX * 100;
    const float oy = symbol.labelY * 100;
    const DevicePoint turned{Round(ox * c + oy * s), Round(oy * c - ox * s)};
    const std::int16_t w = Round(symbol.labelSize * 711.2F);
    const std::int16_t h = Round(symbol.labelSize * 1016.0F);
    const DevicePoint centring{Round(-1.5F * static_cast<float>(w)),
                               Round(-0.5F * static_cast<float>(h))};
    DrawText(device, Plus(Plus(at, turned), centring), SymbolLabel(look.labelValue), font,
             {.angle = 0, .slant = 0, .width = w, .height = h, .colour = look.colour});
  }
}

}  // namespace orv::drawing
