#include "polygon/assembly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orv::polygon {
namespace {

using database::Point;
using geometry::PointD;

enum class Direction : std::uint8_t { kStored, kReversed };

struct Orientation {
  Direction direction;
  bool exact;  // decided by two equal ends, not by the nearest ones
};

/// A line's first and last stored points in the comparison plane.
struct Ends {
  PointD first;
  PointD last;
};

double Distance(PointD a, PointD b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

/// A line that ends a ring, or the last line: it starts where the line before it ended.
Orientation OrientFrom(const Ends& line, PointD end) {
  if (line.first == end) {
    return {Direction::kStored, true};
  }
  if (line.last == end) {
    return {Direction::kReversed, true};
  }
  const bool firstNearer = Distance(line.first, end) <= Distance(line.last, end);
  return {firstNearer ? Direction::kStored : Direction::kReversed, false};
}

/// A continuing line: it ends where the next line has an end.
Orientation OrientToward(const Ends& line, const Ends& next) {
  struct Pair {
    PointD own;
    PointD others;
    Direction direction;  // the one that puts `own` last
  };
  const std::array<Pair, 4> pairs{{
      {line.last, next.first, Direction::kStored},
      {line.first, next.first, Direction::kReversed},
      {line.last, next.last, Direction::kStored},
      {line.first, next.last, Direction::kReversed},
  }};
  for (const Pair& pair : pairs) {
    if (pair.own == pair.others) {
      return {pair.direction, true};
    }
  }
  std::size_t nearest = 0;
  double nearestDistance = Distance(pairs[0].own, pairs[0].others);
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    const double distance = Distance(pairs[i].own, pairs[i].others);
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return {pairs[nearest].direction, false};
}

std::string UnprojectableMessage(std::int32_t entryNumber) {
  return "ENTRY " + std::to_string(entryNumber) + ": LINE END CANNOT BE PROJECTED";
}

/// Whether a line lost points to the readers' table: its index record holds more.
bool IsCut(const SelectedLine& line) {
  return static_cast<std::size_t>(std::max(line.entry.record.storedCount(), 0)) >
         line.entry.points.size();
}

/// The ends of every line in the comparison plane, or the refusal of the first line with an
/// end that cannot be placed there.
std::variant<std::vector<Ends>, Refusal> EndsInPlane(const SelectionList& lines,
                                                     const ComparisonPlane& plane) {
  std::vector<Ends> ends;
  ends.reserve(lines.size());
  for (const SelectedLine& line : lines) {
    const std::optional<PointD> first = plane(line.entry.points.front());
    const std::optional<PointD> last = plane(line.entry.points.back());
    if (!first || !last) {
      return Refusal{RefusalReason::kUnprojectable, UnprojectableMessage(line.entry.number)};
    }
    ends.push_back({*first, *last});
  }
  return ends;
}

/// The last ring of a polygon: a last point within kClosureTolerance of the ring's start is
/// moved onto it, else the start is appended.
void CloseWithinTolerance(std::vector<Point>& points, std::size_t ringStart) {
  const Point start = points[ringStart];
  if (std::fabs(points.back().first - start.first) > kClosureTolerance ||
      std::fabs(points.back().second - start.second) > kClosureTolerance) {
    points.push_back(start);
  } else {
    points.back() = start;
  }
}

/// Joins the lines in the order picked (see the head of assembly.h). `ends` holds the ends of
/// every line in the comparison plane; a single line needs none.
AssembledPolygon JoinLines(const database::EntryValues& values, const SelectionList& lines,
                           const std::vector<Ends>& ends, PointD currentEnd) {
  AssembledPolygon feature{.values = values, .points = {}, .ringStarts = {0}, .endPoint = {}};
  std::vector<Point>& points = feature.points;
  std::size_t ringStart = 0;
  PointD end = currentEnd;
  // The end of a continuing line that met the next line exactly. The joint is stored once, as
  // the first point of the next line, when that line does begin there; a next line turned the
  // other way (it is oriented against its own successor) keeps both points rather than lose one.
  std::optional<PointD> joint;

  const auto append = [&](std::size_t k, Direction direction) {
    const std::vector<Point>& own = lines[k].entry.points;
    if (joint && *joint == (direction == Direction::kStored ? ends[k].first : ends[k].last)) {
      points.pop_back();
    }
    joint.reset();
    if (direction == Direction::kStored) {
      points.insert(points.end(), own.begin(), own.end());
    } else {
      points.insert(points.end(), own.rbegin(), own.rend());
    }
  };

  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const bool endsRing = lines[k].key != SelectionKey::kSelect;
    const Orientation orientation =
        endsRing ? OrientFrom(ends[k], end) : OrientToward(ends[k], ends[k + 1]);
    append(k, orientation.direction);
    end = orientation.direction == Direction::kStored ? ends[k].last : ends[k].first;
    if (endsRing) {
      if (!(points.back() == points[ringStart])) {
        points.push_back(points[ringStart]);
      }
      ringStart = points.size();
      feature.ringStarts.push_back(ringStart);
      end = ends[k + 1].first;
    } else if (orientation.exact) {
      joint = end;
    }
  }
  const std::size_t last = lines.size() - 1;
  append(last, last == 0 ? Direction::kStored : OrientFrom(ends[last], end).direction);
  if (lines.back().key == SelectionKey::kEndPolygon) {
    CloseWithinTolerance(points, ringStart);
  }
  feature.endPoint = end;
  return feature;
}

}  // namespace

ComparisonPlane CartesianPlane() {
  return [](const Point& point) -> std::optional<PointD> {
    return database::PlaneOrder(point, database::Units::kCartesian);
  };
}

ComparisonPlane GeodeticPlane(projection::Projector& projector,
                              const projection::ProjectionParameters& parameters) {
  return [&projector, &parameters](const Point& point) -> std::optional<PointD> {
    try {
      const projection::PlanePoint plane = projector.Forward(
          parameters, {.longitude = point.longitude(), .latitude = point.latitude()});
      return PointD{plane.x, plane.y};
    } catch (const projection::ProjectionError&) {
      return std::nullopt;
    }
  };
}

ComparisonPlane PlaneFor(database::Units units, projection::Projector& projector,
                         const projection::ProjectionParameters& parameters) {
  return units == database::Units::kGeodetic ? GeodeticPlane(projector, parameters)
                                             : CartesianPlane();
}

FeatureResult BuildFeature(const database::EntryValues& values, const SelectionList& lines,
                           const ComparisonPlane& plane, PointD currentEnd) {
  if (lines.empty()) {
    throw std::invalid_argument("a feature needs at least one line");
  }
  for (const SelectedLine& line : lines) {
    if (line.entry.points.empty()) {
      throw std::invalid_argument("entry " + std::to_string(line.entry.number) +
                                  " has no points to assemble");
    }
  }
  if (auto refusal = CheckSelectionList(values.code, lines)) {
    return *refusal;
  }
  // A single line is copied without a comparison, so only lists of two or more need ends.
  std::vector<Ends> ends;
  if (lines.size() > 1) {
    auto inPlane = EndsInPlane(lines, plane);
    if (auto* refusal = std::get_if<Refusal>(&inPlane)) {
      return *refusal;
    }
    ends = std::get<std::vector<Ends>>(std::move(inPlane));
  }
  AssembledPolygon feature = JoinLines(values, lines, ends, currentEnd);
  if (std::ranges::any_of(lines, IsCut) || feature.points.size() > kMaxFeaturePoints) {
    return Refusal{RefusalReason::kTooManyPoints, std::string(kTooManyPointsMessage)};
  }
  return feature;
}

}  // namespace orv::polygon
