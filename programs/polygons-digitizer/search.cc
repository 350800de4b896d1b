// Identifying the line that each digitized point designates, in one pass over the data base.

#include <algorithm>
#include <chrono>
#include <map>

#include "map/console/left_out_entries.h"
#include "map/console/text_screen.h"
#include "map/geometry/clip.h"
#include "map/geometry/picking.h"
#include "polygon/picking.h"
#include "polygons-digitizer/orvpolyd.h"
#include "text/using_template.h"

namespace orv::orvpolyd {
namespace {

/// The distance a candidate starts from: 1E23 as a single.
constexpr double kNoCandidate = static_cast<double>(1e23F);

// Entry 0 means that nothing was found, so a real entry must have another number.
struct Candidate {
  double distance = kNoCandidate;
  std::int32_t entry = 0;
};

// The nearest hit beside a segment and the nearest vertex are kept apart, because IdentifyLines
// prefers the first even when the second is closer.
struct PointCandidates {
  Candidate perpendicular;
  Candidate vertex;
};

/// `MatchPointToSegments`: a candidate is replaced only by a strictly nearer one, so that of
/// equal distances the first found stands.
void MatchPointToSegments(PointD p, std::span<const std::optional<PointD>> line, std::int32_t entry,
                          double editDistance, PointCandidates& best) {
  // Writing the bound as `j + 1 < line.size()` keeps an empty line out of the loop; `line.size() -
  // 1` would wrap around to a huge unsigned value.
  for (std::size_t j = 0; j + 1 < line.size(); ++j) {
    // A segment needs two points that exist in the plane and differ. A line whose points all
    // coincide therefore gives no candidate, not even for its vertices.
    if (!line[j] || !line[j + 1] || *line[j] == *line[j + 1])
      continue;
    const geometry::SegmentDistances<double> d =
        geometry::MeasureSegment(p, *line[j], *line[j + 1]);
    // The limit is inclusive: with an edit distance of 0.1, a vertex at exactly 0.1 still counts.
    if (d.toFirst < best.vertex.distance && d.toFirst <= editDistance)
      best.vertex = {d.toFirst, entry};
    if (d.toSecond < best.vertex.distance && d.toSecond <= editDistance)
      best.vertex = {d.toSecond, entry};
    // The distance to the line counts only where beside() holds; elsewhere the point can reach
    // this segment only through its end points.
    if (d.toLine < best.perpendicular.distance && d.toLine <= editDistance && d.beside())
      best.perpendicular = {d.toLine, entry};
  }
}

}  // namespace

// Every point is matched against an entry while that entry is in memory, so the cost in reading
// does not grow with the number of points. The choice for each point is made after the pass, when
// its nearest candidates are final.
Identification IdentifyLines(Session& session, std::span<const LinePoint> points) {
  platform::Display& display = session.console.display;
  const int row = session.tablet.messageRow();
  std::vector<PointCandidates> best(points.size());
  // Entries that were later beaten by a nearer one stay here unused. Keeping them spares a second
  // read, and the number as key lets several points share one entry.
  std::map<std::int32_t, database::Entry> candidates;  // the entries some point has chosen
  console::ClearScreenArea(display, row, 1, row, 80);
  display.Locate(row, 41);
  display.Print("SEARCHING FOR LINES IN DATA BASE");
  const text::UsingTemplate number("#####");
  const text::UsingTemplate check("CHECK #####");
  const polygon::ComparisonPlane plane = session.Plane();
  const database::EntryWalk walk{.visiting = [&](std::int32_t n) {
    display.Locate(row, 1);
    display.Print(number(static_cast<double>(n)));
  }};
  for (const database::IndexEntry& entry : session.input.Entries(session.damage, walk)) {
    const std::int32_t n = entry.number;
    if (!polygon::IsPickable(entry))
      continue;
    std::vector<database::Point> stored =
        session.input.ReadPoints(entry.record.firstRecord, entry.count);
    // The test uses stored coordinates because searchWindow is in data base units. It comes before
    // ToPlane so that entries with no point in the window are not projected.
    const bool inside = std::ranges::any_of(stored, [&](const database::Point& p) {
      return geometry::ClipOutcode({p.first, p.second}, session.searchWindow) == 0;
    });
    if (!inside)
      continue;
    display.Locate(row, 21);
    display.Print(check(static_cast<double>(n)));
    const std::vector<std::optional<PointD>> line = polygon::ToPlane(stored, plane);
    bool chosen = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      MatchPointToSegments(points[i].at, line, n, session.editDistance, best[i]);
      // Checked right after matching, while a new best for this point still carries the number n.
      // One such point is enough to keep the entry.
      chosen = chosen || best[i].perpendicular.entry == n || best[i].vertex.entry == n;
    }
    // The points are moved out of `stored`, which is possible only because the projected copy in
    // `line` has already been used.
    if (chosen)
      candidates.emplace(n, database::Entry{n, entry.record, std::move(stored)});
  }
  // The digitizer's own pause, as for a line that cannot be identified.
  console::ShowLeftOutOnMessageRow(session.console, row, session.damage, [&] {
    // The callback waits four seconds and then answers with a blank, standing in for a key press
    // by the operator.
    session.console.clock.PauseForUser(std::chrono::seconds{4});
    return platform::Key::Character(' ');
  });

  polygon::SelectionList lines;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A hit beside a segment wins over a vertex: entry 7 at 0.09 beside the line is taken before
    // entry 4 with a vertex at 0.02. The vertex is used when there is no such hit.
    std::int32_t entry = best[i].perpendicular.entry;
    if (entry == 0 || best[i].perpendicular.distance > session.editDistance)
      entry = best[i].vertex.entry;
    // The lines gathered so far are dropped and the caller gets the point's number: index 2, the
    // third point, returns 3.
    if (entry == 0)
      return i + 1;
    lines.push_back({candidates.at(entry), points[i].key});
  }
  return lines;
}

}  // namespace orv::orvpolyd
