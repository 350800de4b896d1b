#include "map/geometry/clip.h"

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
    Point p = line[i - 1];
    Point q = line[i];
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

}  // namespace orv::geometry
