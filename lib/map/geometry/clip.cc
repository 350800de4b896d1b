#include "map/geometry/clip.h"

#include <algorithm>
#include <utility>

namespace orv::geometry {
namespace {

template <typename T>
unsigned Outcode(T x, T y, const BasicBox<T>& box) {
  unsigned code = 0;
  if (x < box.xMin) {
    code += kLeftOf;
  } else if (x > box.xMax) {
    code += kRightOf;
  }
  if (y < box.yMin) {
    code += kBelow;
  } else if (y > box.yMax) {
    code += kAbove;
  }
  return code;
}

// Moves q onto the window edge that its code names, along the line towards p.
void MoveOntoEdge(Point& q, unsigned code, Point p, const Box& window) {
  if ((code & kAbove) != 0) {
    q.x = q.x + (p.x - q.x) * (window.yMax - q.y) / (p.y - q.y);
    q.y = window.yMax;
  } else if ((code & kBelow) != 0) {
    q.x = q.x + (p.x - q.x) * (window.yMin - q.y) / (p.y - q.y);
    q.y = window.yMin;
  } else if ((code & kRightOf) != 0) {
    q.y = q.y + (p.y - q.y) * (window.xMax - q.x) / (p.x - q.x);
    q.x = window.xMax;
  } else {
    q.y = q.y + (p.y - q.y) * (window.xMin - q.x) / (p.x - q.x);
    q.x = window.xMin;
  }
}

// A coordinate just outside [low, high] is taken onto the nearer end.
float OntoBorder(float v, float low, float high) {
  if (v < low && v >= low - kBorderTolerance) {
    return low;
  }
  if (v > high && v <= high + kBorderTolerance) {
    return high;
  }
  return v;
}

Point OntoBorder(Point p, const Box& window) {
  return {OntoBorder(p.x, window.xMin, window.xMax), OntoBorder(p.y, window.yMin, window.yMax)};
}

}  // namespace

unsigned WindowOutcode(Point p, const Box& window) {
  return Outcode(p.x, p.y, window);
}

unsigned ClipOutcode(PointD p, const BoxD& extent) {
  return Outcode(p.x, p.y, extent);
}

std::vector<PenStep> ClipPolyline(std::span<const Point> line, const Box& window) {
  std::vector<PenStep> steps;
  if (line.size() < 2) {
    return steps;
  }
  // Far outside any sheet, so that the first visible segment always starts with a move.
  Point pen{-1E23F, -1E23F};
  for (std::size_t i = 1; i < line.size(); ++i) {
    Point p = OntoBorder(line[i - 1], window);
    Point q = OntoBorder(line[i], window);
    unsigned codeP = WindowOutcode(p, window);
    unsigned codeQ = WindowOutcode(q, window);
    bool exchanged = false;
    bool rejected = false;
    while (true) {
      if ((codeP & codeQ) != 0) {
        rejected = true;
        break;
      }
      if (codeP == 0 && codeQ == 0) {
        break;
      }
      if (codeQ == 0) {
        std::swap(p, q);
        std::swap(codeP, codeQ);
        exchanged = !exchanged;
      }
      MoveOntoEdge(q, codeQ, p, window);
      codeQ = WindowOutcode(q, window);
    }
    if (!rejected) {
      if (exchanged) {
        std::swap(p, q);
      }
      if (p.x != pen.x || p.y != pen.y) {
        steps.push_back({PenAction::kMove, p});
      }
      steps.push_back({PenAction::kDraw, q});
    }
    // A rejected segment leaves the pen position outside the window, where no visible start can
    // equal it: the next visible segment begins with a move.
    pen = q;
  }
  return steps;
}

BoxD WidenedByBorderTolerance(const BoxD& limits, Point inches) {
  // Stored coordinates need not run along the plot's axes (latitude comes first), so each is
  // measured against the shorter side: the margin is generous, and the clipping in plot inches
  // decides.
  const float shorter = std::min(inches.x, inches.y);
  if (!(shorter > 0)) {
    return limits;
  }
  const double units = 2.0 * kBorderTolerance / static_cast<double>(shorter);
  const double dx = (limits.xMax - limits.xMin) * units;
  const double dy = (limits.yMax - limits.yMin) * units;
  return {limits.xMin - dx, limits.yMin - dy, limits.xMax + dx, limits.yMax + dy};
}

}  // namespace orv::geometry
