// Menu choice 9: chosen entries thinned into a new data base.

#include "utilities/filter.h"

#include <optional>
#include <string>

#include "map/database/map_data_base.h"
#include "map/geometry/rings.h"
#include "projection/core.h"
#include "text/numbers.h"
#include "utilities/data_bases.h"
#include "utilities/map_projection.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using geometry::PointD;

double SquaredOffsetDistance(PointD p, PointD a, PointD f) {
  if (a == f)
    return (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
  if (a.y == f.y)
    return (p.y - a.y) * (p.y - a.y);
  if (a.x == f.x)
    return (p.x - a.x) * (p.x - a.x);
  const double dy = a.y - f.y;
  const double dx = f.x - a.x;
  const double offset = dy * p.x + dx * p.y - (a.y * f.x - a.x * f.y);
  return offset * offset / (dy * dy + dx * dx);
}

namespace {

struct Farthest {
  std::size_t index = 0;
  double distance = 0;
};

/// The point between `a` and `f` farthest from the line through them; of equal ones the later.
Farthest FarthestBetweenAnchors(std::span<const PointD> line, std::size_t a, std::size_t f) {
  Farthest farthest;
  for (std::size_t i = a + 1; i < f; ++i) {
    const double d = SquaredOffsetDistance(line[i], line[a], line[f]);
    if (d >= farthest.distance)
      farthest = {i, d};
  }
  return farthest;
}

/// The inner point farthest from the first; of equal ones the earlier.
std::size_t FarthestFromFirstPoint(std::span<const PointD> line) {
  std::size_t farthest = 1;
  double best = -1;
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    const double d = SquaredOffsetDistance(line[i], line[0], line[0]);
    if (d > best) {
      best = d;
      farthest = i;
    }
  }
  return farthest;
}

}  // namespace

std::vector<std::size_t> SimplifyPolyline(std::span<const PointD> line, double tolerance) {
  const std::size_t n = line.size();
  std::vector<std::size_t> kept;
  if (n <= 2) {
    for (std::size_t i = 0; i < n; ++i)
      kept.push_back(i);
    return kept;
  }
  const double squared = tolerance * tolerance;
  kept.push_back(0);
  std::vector<std::size_t> stack{n - 1};
  std::size_t a = 0;
  std::size_t f = n - 1;
  // An open line is split at its point farthest from the start, so that a line that doubles
  // back on itself is not taken for its chord.
  if (line[0] != line[n - 1]) {
    f = FarthestFromFirstPoint(line);
    stack.push_back(f);
  }
  // Each pop makes the top the next anchor; the stack holds the floaters still to reach.
  const auto popAnchor = [&] {
    a = stack.back();
    stack.pop_back();
    kept.push_back(a);
    if (stack.empty())
      return false;
    f = stack.back();
    return true;
  };
  for (;;) {
    const Farthest farthest = FarthestBetweenAnchors(line, a, f);
    if (squared > farthest.distance) {
      if (!popAnchor())
        break;
      continue;
    }
    f = farthest.index;
    stack.push_back(f);
    bool more = true;
    while (more && f - a < 2)
      more = popAnchor();
    if (!more)
      break;
  }
  return kept;
}

std::vector<std::size_t> FilteredPoints(float code, std::span<const database::Point> stored,
                                        std::span<const PointD> plane, double tolerance) {
  const database::CodeClass kind = database::ClassOfCode(code);
  const bool isLine = kind == database::CodeClass::kLine;
  const bool isArea = kind == database::CodeClass::kArea || kind == database::CodeClass::kArea800;
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if ((isLine || isArea) && !all.empty() && stored[i] == stored[all.back()])
      continue;
    all.push_back(i);
  }
  if (!isLine && !isArea)
    return all;

  std::vector<PointD> points;
  points.reserve(all.size());
  for (const std::size_t i : all)
    points.push_back(plane[i]);
  std::vector<std::size_t> kept;
  const auto simplify = [&](std::size_t first, std::size_t last) {
    const std::span<const PointD> part(points.data() + first, last - first + 1);
    for (const std::size_t i : SimplifyPolyline(part, tolerance))
      kept.push_back(all[first + i]);
  };
  if (isLine) {
    if (!points.empty())
      simplify(0, points.size() - 1);
    return kept;
  }
  // Each ring alone; a last point left over after the rings is no ring and is dropped.
  for (std::size_t start = 0; start + 1 < points.size();) {
    const std::size_t size = geometry::RingAt(std::span<const PointD>(points), start).points.size();
    simplify(start, start + size - 1);
    start += size;
  }
  return kept;
}

void FilterDataBase(platform::Console& console) {
  console.display.Clear();
  std::optional<PlaneOperation> opened = OpenPlaneOperation(
      console, "ENTER TOLERANCE(inchs): ", "THE TOLERANCE MUST BE GREATER THAN 0");
  if (!opened)
    return;
  DataBasePair& pair = opened->pair;
  MapPlane& plane = opened->plane;
  const double tolerance = opened->distance;
  console.display.Locate(24, 1);
  std::vector<PointD> planePoints;
  std::vector<database::Point> kept;
  database::DamageReport damage;
  for (float code = AskCode(console); code != 0; code = AskCode(console)) {
    ForEachSelectedEntry(
        pair.input,
        [code](const database::IndexEntryRecord& record) {
          return (code == -1 || record.code == code) && record.isLiveToItsEnd();
        },
        damage,
        [&](const database::Entry& entry) {
          planePoints.clear();
          try {
            for (const database::Point& p : entry.points)
              planePoints.push_back(plane.ToPlane(p));
          } catch (const projection::ProjectionError& error) {
            // An entry that cannot be projected is copied as it stands: nothing is lost.
            console.display.NewLine();
            console.display.PrintLine(error.what());
            console.display.PrintLine("ENTRY " + text::NumberText(double(entry.number)) +
                                      " COPIED UNFILTERED");
            pair.output.Append(entry);
            return;
          }
          // The points kept are written as they were stored, not turned back from the plane.
          kept.clear();
          for (const std::size_t i :
               FilteredPoints(entry.record.code, entry.points, planePoints, tolerance))
            kept.push_back(entry.points[i]);
          pair.output.Append({entry.record.code, entry.record.p1, entry.record.p2}, kept);
          ShowProgress(console.display, 1, text::PrintedNumber(double(entry.number)));
        });
    console.display.NewLine();
    if (code == -1)
      break;
  }
  ShowEntryCount(console.display, pair.output.Finish());
  ShowLeftOut(console, damage);
}

}  // namespace orv::orvtools
