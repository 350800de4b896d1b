/*
 * Hands small selections of stored lines to the feature builder and checks the joined points, the
 * start index of each ring and the end point of the run, or the refusal returned instead. The key
 * on a line says how the run goes on: '0' continues with the next line, '3' ends a ring that
 * another follows, '2' ends the polygon and '1' ends a merged line. Lines may be stored in either
 * direction, so the builder turns them by comparing their ends in a plane. The net area is then
 * computed from the points alone, as a check that the rings can be told apart again.
 */
#include "polygon/assembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "polygon/lines_fixture.h"

namespace orv::polygon {
namespace {

using geometry::PointD;

// A selection for this kind has to end with key '2'; ending it with '1' is refused as an invalid
// closure, as a later test shows.
constexpr database::EntryValues kPolygon{.code = 410, .p1 = 7, .p2 = 8};
constexpr database::EntryValues kMergedLine{.code = 50, .p1 = 0, .p2 = 0};

// The current end matters where there is no earlier line to compare with: a single line hands it
// back unchanged, and a first line that ends a ring is turned by it.
FeatureResult Build(const database::EntryValues& values, const SelectionList& lines,
                    PointD currentEnd = {}) {
  return BuildFeature(values, lines, CartesianPlane(), currentEnd);
}

/// The net area of a stored polygon as the measuring of areas reads it: a ring ends at the
/// first later point equal to its first point, the next point starts the next ring, and the
/// areas of the later rings are taken from that of the first. NaN when a ring never closes.
double NetArea(const std::vector<Point>& points) {
  double net = 0;
  std::size_t start = 0;
  bool first = true;
  while (start < points.size()) {
    // Starting one past the first point keeps that point from matching itself and closing the ring
    // at once.
    std::size_t end = start + 1;
    while (end < points.size() && !(points[end] == points[start])) {
      ++end;
    }
    // NaN fails both kinds of comparison used on the result, so an unclosed ring cannot pass as
    // some plausible area. A lone point left after the last ring ends up here too.
    if (end == points.size()) {
      return std::nan("");
    }
    double sum = 0;
    // Trapezoid sum of twice the signed area. The last step reads points[end], the closing point,
    // which the check above has shown to exist.
    for (std::size_t k = start; k < end; ++k) {
      sum += (points[k + 1].first - points[k].first) * (points[k].second + points[k + 1].second);
    }
    // The sign depends only on the direction of the ring, so it is dropped; an island is
    // subtracted whichever way it runs.
    const double area = std::fabs(0.5 * sum);
    net += first ? area : -area;
    first = false;
    start = end + 1;
  }
  return net;
}

TEST(AssemblyTest, OneLineIsCopiedAndAPolygonOfItClosedWithinTheSingleTolerance) {
  // Widened to double, the float 1e-5 is slightly less than the double 1e-5, which is why a last
  // point at the double value counts as open. The tolerance is inclusive and applies to each axis:
  // (tolerance, -tolerance) is accepted although its distance is about 1.41 times the tolerance.
  // An accepted last point is replaced by the first one; otherwise the first point is appended.
  const double tolerance = static_cast<double>(1e-5F);
  struct Case {
    const char* what;
    char key;
    Point last;
    std::vector<Point> expected;
  };
  const Case cases[] = {
      {"an open line", '1', {0.5, 3}, {{0, 0}, {4, 0}, {4, 4}, {0.5, 3}}},
      {"a polygon far from closed", '2', {0, 4}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}},
      {"a polygon ending at the tolerance",
       '2',
       {tolerance, -tolerance},
       {{0, 0}, {4, 0}, {4, 4}, {0, 0}}},
      {"a polygon ending at 1E-5 as a double, beyond the single",
       '2',
       {1e-5, 0},
       {{0, 0}, {4, 0}, {4, 4}, {1e-5, 0}, {0, 0}}},
      {"a polygon ending just beyond",
       '2',
       {0, 1.1e-5},
       {{0, 0}, {4, 0}, {4, 4}, {0, 1.1e-5}, {0, 0}}},
  };
  for (const Case& c : cases) {
    const SelectionList lines{Line(3, c.key, {{0, 0}, {4, 0}, {4, 4}, c.last})};
    // (9, 9) is no end of any line here, so finding it in the result shows it was passed through.
    const AssembledPolygon feature =
        Assembled(Build(c.key == '2' ? kPolygon : kMergedLine, lines, {9, 9}));
    EXPECT_EQ(feature.points, c.expected) << c.what;
    EXPECT_EQ(feature.ringStarts, std::vector<std::size_t>{0}) << c.what;
    // A single line is never compared, so the run's end point stays.
    EXPECT_EQ(feature.endPoint, (PointD{9, 9})) << c.what;
  }
}

TEST(AssemblyTest, LinesStoredInMixedDirectionsCloseOneRingWithEachJointOnce) {
  const SelectionList lines{
      Line(5, '0', {{0, 0}, {2, 0}, {4, 0}}),  // along the ring
      Line(7, '0', {{4, 4}, {4, 2}, {4, 0}}),  // against it
      Line(9, '2', {{0, 0}, {0, 4}, {4, 4}}),  // against it
  };
  const AssembledPolygon feature = Assembled(Build(kPolygon, lines));
  EXPECT_EQ(feature.points,
            (std::vector<Point>{{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 0}}));
  EXPECT_EQ(feature.ringStarts, std::vector<std::size_t>{0});
  // This is where the last line was attached, not (0, 0), where the ring finishes.
  EXPECT_EQ(feature.endPoint, (PointD{4, 4}));
  EXPECT_EQ(feature.values.code, 410);
  EXPECT_EQ(feature.values.p1, 7);
  EXPECT_EQ(feature.values.p2, 8);
  EXPECT_DOUBLE_EQ(NetArea(feature.points), 16);
}

TEST(AssemblyTest, APolygonWithAnIslandClosesTheOuterRingExactlyAndTheLastWithinTolerance) {
  // Both offsets are about 1e-6, well within the closing tolerance, yet the two rings treat them
  // differently. The outer ring keeps its near point and gains an exact (0, 0), while the last
  // ring has its near point replaced by (2, 2).
  const double nearZero = static_cast<double>(1e-6F);
  const double nearTwo = static_cast<double>(2.000001F);
  const SelectionList lines{
      Line(1, '0', {{0, 0}, {10, 0}, {10, 10}}),
      Line(2, '3', {{nearZero, 0}, {0, 10}, {10, 10}}),  // ends a hair from the ring's start
      Line(3, '0', {{4, 4}, {4, 2}, {2, 2}}),
      Line(4, '2', {{2, nearTwo}, {2, 4}, {4, 4}}),
  };
  const AssembledPolygon feature = Assembled(Build(kPolygon, lines));
  EXPECT_EQ(feature.points, (std::vector<Point>{{0, 0},
                                                {10, 0},
                                                {10, 10},
                                                {0, 10},
                                                {nearZero, 0},
                                                {0, 0},
                                                {2, 2},
                                                {4, 2},
                                                {4, 4},
                                                {2, 4},
                                                {2, 2}}));
  // The outer ring takes six points, the added closing point included, so the island starts at
  // index 6.
  EXPECT_EQ(feature.ringStarts, (std::vector<std::size_t>{0, 6}));
  EXPECT_EQ(feature.endPoint, (PointD{4, 4}));
  // The outer 10 x 10 less the 2 x 2 island gives 96; the near point adds a sliver of about 5e-6,
  // hence the tolerance.
  EXPECT_NEAR(NetArea(feature.points), 96, 1e-4);
}

TEST(AssemblyTest, AMergedLineStoresAnExactJointOnceAndBridgesAGap) {
  // The second line is reversed so that its (1, 0) meets the first line, and the shared point is
  // stored once. In the second build no ends meet, so both (1, 0) and (2, 0) stay and the segment
  // between them fills the gap.
  const AssembledPolygon joined = Assembled(
      Build(kMergedLine, {Line(1, '0', {{0, 0}, {1, 0}}), Line(2, '1', {{3, 0}, {1, 0}})}));
  EXPECT_EQ(joined.points, (std::vector<Point>{{0, 0}, {1, 0}, {3, 0}}));

  const AssembledPolygon bridged = Assembled(
      Build(kMergedLine, {Line(1, '0', {{0, 0}, {1, 0}}), Line(2, '1', {{2, 0}, {3, 0}})}));
  EXPECT_EQ(bridged.points, (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(AssemblyTest, ContinuingLinesTakeTheFirstOfTheFourPairingsThatMeetsOrIsNearest) {
  struct Case {
    const char* what;
    std::vector<Point> next;
    std::vector<Point> expected;
  };
  // The first line runs from (0, 0) to (2, 0) as stored.
  const Case cases[] = {
      {"both ends meet: last to first wins",
       {{2, 0}, {1, 1}, {0, 0}},
       {{0, 0}, {2, 0}, {1, 1}, {0, 0}}},
      {"both ends meet: first to first before last to last",
       {{0, 0}, {1, 1}, {2, 0}},
       {{2, 0}, {0, 0}, {1, 1}, {2, 0}}},
      {"last to last", {{5, 5}, {2, 0}}, {{0, 0}, {2, 0}, {5, 5}}},
      {"first to last", {{5, 5}, {0, 0}}, {{2, 0}, {0, 0}, {5, 5}}},
      {"four equal gaps: last to first, then stored order",
       {{1, 1}, {1, -1}},
       {{0, 0}, {2, 0}, {1, 1}, {1, -1}}},
      {"nearest gap first to first", {{-1, 0}, {-1, 5}}, {{2, 0}, {0, 0}, {-1, 0}, {-1, 5}}},
      {"nearest gap last to last", {{-1, 5}, {3, 0}}, {{0, 0}, {2, 0}, {3, 0}, {-1, 5}}},
  };
  // An exact meeting is taken before distances count. Otherwise the shortest gap decides: (-1, 0)
  // is 1 from the first line's start and 3 from its end, so the first line is reversed and the
  // result begins at (2, 0).
  for (const Case& c : cases) {
    const SelectionList lines{Line(1, '0', {{0, 0}, {2, 0}}), Line(2, '1', c.next)};
    EXPECT_EQ(Assembled(Build(kMergedLine, lines)).points, c.expected) << c.what;
  }
}

TEST(AssemblyTest, AFirstLineEndingARingIsOrientedAgainstTheRunsEndPoint) {
  struct Case {
    PointD currentEnd;
    std::vector<Point> outer;
  };
  const Case cases[] = {
      {{0, 0}, {{0, 0}, {5, 8}, {10, 0}, {0, 0}}},    // the first end, exactly
      {{10, 0}, {{10, 0}, {5, 8}, {0, 0}, {10, 0}}},  // the last end, exactly
      {{9, 1}, {{10, 0}, {5, 8}, {0, 0}, {10, 0}}},   // nearer the last end
      {{5, 5}, {{0, 0}, {5, 8}, {10, 0}, {0, 0}}},    // as near both: stored order
  };
  for (const Case& c : cases) {
    const SelectionList lines{Line(1, '3', {{0, 0}, {5, 8}, {10, 0}}),
                              Line(2, '2', {{2, 2}, {3, 2}, {2, 3}, {2, 2}})};
    // Key '3' on the first line leaves no partner in its ring to turn it by. From (9, 1) the last
    // end is about 1.4 away and the first about 9.1, so the line is reversed; from (5, 5) both are
    // equally far and the stored order stands.
    const AssembledPolygon feature = Assembled(Build(kPolygon, lines, c.currentEnd));
    std::vector<Point> expected = c.outer;
    expected.insert(expected.end(), {{2, 2}, {3, 2}, {2, 3}, {2, 2}});
    EXPECT_EQ(feature.points, expected) << c.currentEnd.x << ", " << c.currentEnd.y;
    // Three stored points and the closing one put the second ring at index 4.
    EXPECT_EQ(feature.ringStarts, (std::vector<std::size_t>{0, 4}));
    // After a ring, the end point is the first end of the line that follows it.
    EXPECT_EQ(feature.endPoint, (PointD{2, 2}));
  }
}

TEST(AssemblyTest, AJointIsKeptWhenTheNextLineTurnsAwayFromIt) {
  // The second line meets the first at (1, 0) but is turned toward the third, which also
  // starts at (1, 0); the first line's end must not be dropped for a joint that is not there.
  const SelectionList lines{Line(1, '0', {{0, 5}, {1, 0}}), Line(2, '0', {{1, 0}, {2, 0}}),
                            Line(3, '1', {{1, 0}, {1, -5}})};
  // The second line comes out as (2, 0), (1, 0), so (1, 0) rightly appears twice: once as the end
  // of the first line and once as the joint with the third.
  EXPECT_EQ(Assembled(Build(kMergedLine, lines)).points,
            (std::vector<Point>{{0, 5}, {1, 0}, {2, 0}, {1, 0}, {1, -5}}));
}

/// Points (from, 0), (from + 1, 0), ... (to, 0).
std::vector<Point> Stretch(int from, int to) {
  std::vector<Point> points;
  // Both ends are included, so Stretch(0, 4999) has 5000 points.
  for (int x = from; x <= to; ++x) {
    points.push_back({static_cast<double>(x), 0});
  }
  return points;
}

TEST(AssemblyTest, AFeatureHoldsAtMostFiveThousandPointsAndAHundredLines) {
  // The points themselves are exactly at the limit, so this case is refused only because the index
  // claims one more than can be read.
  SelectedLine cut = Line(1, '1', Stretch(0, 4999));
  cut.entry.record.lastRecord += 1;  // the index holds 5001 points; a reader takes 5000
  struct Case {
    const char* what;
    database::EntryValues values;
    SelectionList lines;
    std::size_t points;  // 0: refused
  };
  // The limit applies to the finished feature. 3000 and 2001 points sharing a joint make 5000 and
  // pass, but apart they make 5001; closing a ring of 5000 adds one point too many.
  const Case cases[] = {
      {"one line of 5000", kMergedLine, {Line(1, '1', Stretch(0, 4999))}, 5000},
      {"one open line of 5000 closed", kPolygon, {Line(1, '2', Stretch(0, 4999))}, 0},
      {"3000 and 2001 meeting",
       kMergedLine,
       {Line(1, '0', Stretch(0, 2999)), Line(2, '1', Stretch(2999, 4999))},
       5000},
      {"3000 and 2001 apart",
       kMergedLine,
       {Line(1, '0', Stretch(0, 2999)), Line(2, '1', Stretch(3000, 5000))},
       0},
      {"a line longer than a reader takes", kMergedLine, {cut}, 0},
  };
  for (const Case& c : cases) {
    const FeatureResult result = Build(c.values, c.lines);
    // The holds_alternative check must stop the test, since std::get on the wrong alternative
    // would throw.
    if (c.points == 0) {
      ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << c.what;
      EXPECT_EQ(std::get<Refusal>(result),
                (Refusal{RefusalReason::kTooManyPoints,
                         "TOO MANY POINTS - A FEATURE HOLDS AT MOST 5000"}))
          << c.what;
    } else {
      EXPECT_EQ(Assembled(result).points.size(), c.points) << c.what;
    }
  }

  // A hundred lines of two points join into only 101 points, so the refusal below can come from
  // the number of lines alone.
  SelectionList chain;
  for (int n = 1; n <= 100; ++n) {
    chain.push_back(Line(n, '0', Stretch(n - 1, n)));
  }
  chain.back().key = SelectionKey::kEndLine;
  EXPECT_EQ(Assembled(Build(kMergedLine, chain)).points, Stretch(0, 100));
  // The former last line has to continue again, or the run would end before the 101st line.
  chain.back().key = SelectionKey::kSelect;
  chain.push_back(Line(101, '1', Stretch(100, 101)));
  const FeatureResult tooMany = Build(kMergedLine, chain);
  ASSERT_TRUE(std::holds_alternative<Refusal>(tooMany));
  EXPECT_EQ(std::get<Refusal>(tooMany).reason, RefusalReason::kTooManyLines);
}

TEST(AssemblyTest, TheChecksRefuseBeforeAnythingIsAssembled) {
  const FeatureResult open =
      Build(kPolygon, {Line(1, '0', Stretch(0, 1)), Line(2, '1', Stretch(1, 2))});
  ASSERT_TRUE(std::holds_alternative<Refusal>(open));
  EXPECT_EQ(std::get<Refusal>(open).reason, RefusalReason::kInvalidClosure);

  const FeatureResult twice =
      Build(kMergedLine, {Line(4, '0', Stretch(0, 1)), Line(4, '1', Stretch(0, 1))});
  ASSERT_TRUE(std::holds_alternative<Refusal>(twice));
  EXPECT_EQ(std::get<Refusal>(twice).reason, RefusalReason::kDuplicateLine);

  // An empty selection and a line without points throw instead of returning a Refusal, so a caller
  // has to rule them out beforehand.
  EXPECT_THROW(Build(kMergedLine, {}), std::invalid_argument);
  EXPECT_THROW(Build(kMergedLine, {Line(1, '0', Stretch(0, 1)), Line(2, '1', {})}),
               std::invalid_argument);
}

TEST(AssemblyTest, ALineEndOutsideTheProjectionIsNeverCompared) {
  const Point beyond{90, 0};
  const ComparisonPlane plane = [&](const Point& point) -> std::optional<PointD> {
    if (point == beyond) {
      return std::nullopt;
    }
    return database::PlaneOrder(point, database::Units::kGeodetic);
  };
  // The two (10, 0) ends meet exactly, but the far end of entry 8 has no plane position, so the
  // pair is refused rather than joined on the ends that do.
  const SelectionList lines{Line(3, '0', {{0, 0}, {10, 0}}), Line(8, '1', {{10, 0}, beyond})};
  const FeatureResult refused = BuildFeature(kMergedLine, lines, plane, {});
  ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
  EXPECT_EQ(std::get<Refusal>(refused),
            (Refusal{RefusalReason::kUnprojectable, "ENTRY 8: LINE END CANNOT BE PROJECTED"}));

  // A single line is copied without any comparison.
  const FeatureResult copied =
      BuildFeature(kMergedLine, {Line(8, '1', {{10, 0}, beyond})}, plane, {});
  EXPECT_EQ(Assembled(copied).points, (std::vector<Point>{{10, 0}, beyond}));
}

TEST(ComparisonPlaneTest, GeodeticPointsAreProjectedWithLongitudeFirst) {
  projection::Projector projector;
  projection::ProjectionParameters mercator;
  // The central meridian is given twice, in the values and in its own field. The first two values
  // are radii in kilometres, so the plane coordinates are kilometres as well.
  mercator.code = 4;
  mercator.values = {6378.2064, 6356.5838, -105, 0, 0, 0, 0, 0, 0};
  mercator.centralMeridian = -105;
  const ComparisonPlane plane = GeodeticPlane(projector, mercator);

  // One degree east of the central meridian on the equator: x = a * pi / 180, y = 0.
  const std::optional<PointD> east = plane(Point{0, -104});
  ASSERT_TRUE(east.has_value());
  EXPECT_NEAR(east->x, 111.3207021, 1e-6);
  EXPECT_NEAR(east->y, 0, 1e-9);
  EXPECT_EQ(plane(Point{90, -104}), std::nullopt);  // Mercator has no pole

  // Cartesian points keep their order; only geodetic ones are swapped.
  EXPECT_EQ(CartesianPlane()(Point{3, 4}), (PointD{3, 4}));
}

}  // namespace
}  // namespace orv::polygon
