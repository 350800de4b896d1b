// Menu choice 13: a new data base holding a grid of lines.

#include "utilities/grid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/console/text_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/line_input.h"
#include "projection/dms.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using database::Point;
using database::Units;

double CountSteps(double first, double last, double step) {
  // The quotient may fall just below a whole number: 0.3 / 0.1 is 2.9999999999999996, which floors
  // to 2 and would lose the last line. The slack lifts it past 3, giving four values. The slack
  // grows with the count because the rounding error does too. A negative step suits a range that
  // runs down: (0 - 10) / -5 is 2, so three values.
  const double steps = (last - first) / step;
  // A range typed as a whole number of steps comes out a few units of the last place short.
  const double counted = std::floor(steps + 1e-9 * std::max(1.0, std::abs(steps)));
  // A range running against its step has no values: 5 to 0 by 1 gives -5 here and so 0. Equal ends
  // give a quotient of 0 and so one value.
  return counted < 0 ? 0 : counted + 1;
}

double MostGridPoints() {
  // Both end records are usable, hence the 1 added to the difference.
  return database::kMaxRecordNumber - database::kFirstPointRecord + 1;
}

namespace {

/// Pieces of `count - 1` between `count` lines, never fewer than none.
double Pieces(double count) {
  // An axis without lines would otherwise count as -1 pieces and make the products in SizeOf
  // negative.
  return std::max(count - 1, 0.0);
}

/// A count of values that SizeOf has found to fit a data base, as a loop bound.
std::int64_t CheckedCount(double count) {
  // Written as a negated <= so that a NaN is refused as well. The test has to come before the
  // cast, because converting a double beyond the integer's range is undefined. It covers the lines
  // of one axis; the points of the whole grid are checked by CheckSize.
  if (!(count <= MostGridPoints()))
    throw std::invalid_argument("a grid larger than a data base holds was to be made");
  return static_cast<std::int64_t>(count);
}

std::int64_t IntermediateStep(std::int64_t delta) {
  // In the default rounding mode nearbyint takes halves to the even neighbour, so a delta of 25
  // gives a step of 2 and one of 35 a step of 4. The llround then merely converts. A delta of 4
  // rounds to 0 and is raised to 1, without which the loop in MakeGrid would not advance.
  return std::max<std::int64_t>(1, std::llround(std::nearbyint(static_cast<double>(delta) / 10)));
}

/// Points per piece: every step from the start below the end, then the end.
std::int64_t PointsPerPiece(std::int64_t delta) {
  const std::int64_t step = IntermediateStep(delta);
  // The division rounds up, to agree with the loop in MakeGrid. For a delta of 25 the step is 2:
  // (25 + 1) / 2 is 13 points at 0, 2 and so on to 24, and the end at 25 makes 14.
  return (delta + step - 1) / step + 1;
}

std::int64_t Lines(std::int64_t from, std::int64_t to, std::int64_t delta) {
  // The reversed range needs its own case, since integer division truncates towards zero: -1 / 10
  // is 0 and would count one line.
  return to < from ? 0 : (to - from) / delta + 1;
}

double Degrees(std::int64_t seconds) {
  return static_cast<double>(seconds) / 3600;
}

}  // namespace

GridSize SizeOf(const CartesianGrid& grid) {
  const double xs = CountSteps(grid.xMin, grid.xMax, grid.dx);
  const double ys = CountSteps(grid.yMin, grid.yMax, grid.dy);
  // Each line of constant x is cut into one piece fewer than there are lines of constant y, and
  // the other way round. With 3 and 4 lines that is 3 * 3 + 4 * 2 = 17 entries and 34 points.
  const double entries = xs * Pieces(ys) + ys * Pieces(xs);
  return {entries, 2 * entries};
}

GridSize SizeOf(const GeodeticGrid& grid) {
  // One degree square with deltas of 30 minutes gives 3 lines each way, so 6 meridian and 6
  // parallel pieces. Each spans 1800 seconds in steps of 180, which is 11 points, so the grid has
  // 132.
  const auto lons = static_cast<double>(Lines(grid.west, grid.east, grid.dLongitude));
  const auto lats = static_cast<double>(Lines(grid.south, grid.north, grid.dLatitude));
  const double meridians = lons * Pieces(lats);
  const double parallels = lats * Pieces(lons);
  return {meridians + parallels,
          meridians * static_cast<double>(PointsPerPiece(grid.dLatitude)) +
              parallels * static_cast<double>(PointsPerPiece(grid.dLongitude))};
}

void MakeGrid(const CartesianGrid& grid, const GridEntrySink& entry) {
  // The counts come from the same CountSteps calls as in SizeOf, so the grid written has the size
  // that was checked.
  const std::int64_t xs = CheckedCount(CountSteps(grid.xMin, grid.xMax, grid.dx));
  const std::int64_t ys = CheckedCount(CountSteps(grid.yMin, grid.yMax, grid.dy));
  // Positions are computed from the line number, not by adding the delta again and again. An
  // intersection therefore gets identical coordinates in every piece that touches it, and rounding
  // does not build up along the axis.
  const auto x = [&](std::int64_t k) { return grid.xMin + static_cast<double>(k) * grid.dx; };
  const auto y = [&](std::int64_t k) { return grid.yMin + static_cast<double>(k) * grid.dy; };
  for (std::int64_t i = 0; i < xs; ++i) {
    for (std::int64_t j = 0; j + 1 < ys; ++j) {
      const Point piece[] = {{x(i), y(j)}, {x(i), y(j + 1)}};
      entry(piece);
    }
  }
  for (std::int64_t j = 0; j < ys; ++j) {
    for (std::int64_t i = 0; i + 1 < xs; ++i) {
      const Point piece[] = {{x(i), y(j)}, {x(i + 1), y(j)}};
      entry(piece);
    }
  }
}

void MakeGrid(const GeodeticGrid& grid, const GridEntrySink& entry) {
  // One buffer serves all pieces and is cleared for the next, so the span handed to `entry` holds
  // good only during that call.
  std::vector<Point> points;
  // The pieces along one axis from `start`, with `at` placing a position along it.
  const auto piece = [&](std::int64_t start, std::int64_t delta, auto at) {
    const std::int64_t step = IntermediateStep(delta);
    points.clear();
    // The end is left out of the loop and added after it, so it appears exactly once whether or
    // not the step divides the delta.
    for (std::int64_t p = start; p < start + delta; p += step)
      points.push_back(at(p));
    points.push_back(at(start + delta));
    entry(points);
  };
  for (std::int64_t lon = grid.west; lon <= grid.east; lon += grid.dLongitude) {
    // A piece is made only if it fits whole. From 0 to 100 by 30 there are lines at 0, 30, 60 and
    // 90 but three pieces, and nothing is drawn from 90 to 100. Lines and Pieces count the same
    // way.
    for (std::int64_t lat = grid.south; lat + grid.dLatitude <= grid.north; lat += grid.dLatitude) {
      // Latitude is the first coordinate of a geodetic point. Along a meridian it is the one that
      // varies; for the parallels below, the second does.
      piece(lat, grid.dLatitude, [&](std::int64_t p) { return Point{Degrees(p), Degrees(lon)}; });
    }
  }
  for (std::int64_t lat = grid.south; lat <= grid.north; lat += grid.dLatitude) {
    for (std::int64_t lon = grid.west; lon + grid.dLongitude <= grid.east; lon += grid.dLongitude) {
      piece(lon, grid.dLongitude, [&](std::int64_t p) { return Point{Degrees(lat), Degrees(p)}; });
    }
  }
}

namespace {

Units AskGridUnits(platform::Console& console) {
  return console::AskUnits(console, {.prompt = "ENTER TYPE OF UNITS(GEODETIC OR CARTESIAN(G/C):",
                                     .refusal = "INVALID RESPONSE-USE G OR C"});
}

void Refuse(platform::Console& console, std::string_view message) {
  console::ShowKeyRefusal(console, kRetryRefusal, {message});
}

double AskDelta(platform::Console& console, std::string_view prompt) {
  for (;;) {
    const auto delta = text::Ask<double>(console, {.prompt = prompt});
    // Only 0 is refused, because CountSteps divides by the delta. A negative one is accepted, for
    // a range typed from high to low.
    if (delta != 0)
      return delta;
    Refuse(console, "A DELTA OF 0 MAKES NO GRID");
  }
}

CartesianGrid AskCartesianGrid(platform::Console& console) {
  CartesianGrid grid;
  grid.xMin = text::Ask<double>(console, {.prompt = "ENTER MINIMUM X: "});
  grid.xMax = text::Ask<double>(console, {.prompt = "ENTER MAXIMUM X: "});
  grid.dx = AskDelta(console, "ENTER DELTA X  : ");
  grid.yMin = text::Ask<double>(console, {.prompt = "ENTER MINIMUM Y: "});
  grid.yMax = text::Ask<double>(console, {.prompt = "ENTER MAXIMUM Y: "});
  grid.dy = AskDelta(console, "ENTER DELTA Y  : ");
  return grid;
}

/// Whole seconds of degrees, minutes and seconds.
std::int64_t Seconds(double degrees, double minutes, double seconds) {
  return std::llround(projection::WholeArcSeconds(degrees, minutes, seconds));
}

/// A bound: degrees, minutes, seconds and a compass letter, `negative` giving the sign.
std::int64_t AskBound(platform::Console& console, std::string_view prompt, char positive,
                      char negative) {
  for (;;) {
    const auto [d, m, s, letter] =
        text::Ask<double, double, double, std::string>(console, {.prompt = prompt});
    const std::string upper = text::UpperCased(letter);
    // The length is tested first, so an empty answer is refused without looking at its first
    // letter.
    if (upper.size() == 1 && (upper[0] == positive || upper[0] == negative)) {
      const std::int64_t value = Seconds(d, m, s);
      // The letter alone turns the value round: 33,30,0,S becomes -120600 seconds.
      return upper[0] == negative ? -value : value;
    }
    console.display.PrintLine("INVALID COMPASS CODE");
  }
}

std::int64_t AskSecondsDelta(platform::Console& console, std::string_view prompt) {
  for (;;) {
    const auto [d, m, s] = text::Ask<double, double, double>(console, {.prompt = prompt});
    const std::int64_t delta = Seconds(d, m, s);
    // Tested after rounding to whole seconds, so a fraction that rounds to 0 is refused too. The
    // loops in MakeGrid advance by this delta, and Lines and AcceptRemainders divide by it.
    if (delta > 0)
      return delta;
    Refuse(console, "THE DELTA MUST BE AT LEAST ONE SECOND");
  }
}

GeodeticGrid AskGeodeticGrid(platform::Console& console) {
  GeodeticGrid grid;
  grid.south = AskBound(console, "ENTER SOUTHERN BOUNDARY(DD,MM,SS,C): ", 'N', 'S');
  grid.north = AskBound(console, "ENTER NORTHERN BOUNDARY(DD,MM,SS,C): ", 'N', 'S');
  grid.dLatitude = AskSecondsDelta(console, "ENTER DELTA LATITUDE(DD,MM,SS):      ");
  grid.west = AskBound(console, "ENTER WESTERN BOUNDARY(DDD,MM,SS,C): ", 'E', 'W');
  grid.east = AskBound(console, "ENTER EASTERN BOUNDARY(DDD,MM,SS,C): ", 'E', 'W');
  grid.dLongitude = AskSecondsDelta(console, "ENTER DELTA LONGITUDE(DDD,MM,SS):    ");
  return grid;
}

/// Whether the user goes on with a grid whose deltas do not divide their ranges.
bool AcceptRemainders(platform::Console& console, const GeodeticGrid& grid) {
  bool warned = false;
  // A range of 100 seconds with a delta of 30 leaves 10, and the last parallel then lies short of
  // the northern boundary. Both axes are tested before the one question, so the user sees both
  // warnings at once.
  if ((grid.north - grid.south) % grid.dLatitude != 0) {
    console.display.PrintLine("WARNING - DELTA OF LATITUDE IS NOT MULTIPLE OF RANGE");
    warned = true;
  }
  if ((grid.east - grid.west) % grid.dLongitude != 0) {
    console.display.PrintLine("WARNING - DELTA OF LONGITUDE IS NOT MULTIPLE OF RANGE");
    warned = true;
  }
  // Only "N" stops the grid after a warning.
  constexpr console::YesNoQuestion kGoOnQuestion{.prompt = console::kContinueQuestion.prompt,
                                                 .yes = console::YesMeans::kNotN};
  return !warned || console::AskYesNo(console, kGoOnQuestion);
}

/// Refuses a grid that no data base can hold, before anything of it is written. The count is
/// compared as a double: converted first, one beyond every integer would wrap.
void CheckSize(const GridSize& size) {
  // A count that is infinite or not a number fails this comparison as well and goes on to the
  // refusals below.
  if (size.points <= MostGridPoints())
    return;
  if (!std::isfinite(size.points))
    throw OperationError("THE GRID WOULD NEED MORE POINTS THAN A DATA BASE HOLDS");
  throw OperationError("THE GRID WOULD NEED " + text::NumberText(size.points).substr(1) +
                       " POINTS, MORE THAN A DATA BASE HOLDS");
}

}  // namespace

void GenerateGrid(platform::Console& console) {
  console.display.Clear();
  const Units units = AskGridUnits(console);
  for (;;) {
    // Opened inside the loop, so boundaries in the wrong order lead back to the name of the
    // output. The units are asked once, before it.
    std::optional<OutputDataBase> output = OpenOutputDataBase(console, units, "", {});
    if (!output)
      return;
    // The title is the whole line, commas and all.
    console.display.Print("ENTER TITLE FOR OUTPUT DATA BASE: ");
    const std::string title = platform::ReadLine(console.display, console.keyboard);
    const auto code = text::Ask<float>(console, {.prompt = "ENTER CODE FOR OUTPUT SEGMENTS: "});
    const auto append = [&](std::span<const Point> points) {
      output->Append({.code = code, .p1 = 0, .p2 = 0}, points);
    };
    if (units == Units::kCartesian) {
      const CartesianGrid grid = AskCartesianGrid(console);
      CheckSize(SizeOf(grid));
      // The corners run upper left, lower left, lower right, upper right. They are the typed
      // bounds, even where the last line stops short of them.
      output->SetTitleAndCorners(title, {Point{grid.xMin, grid.yMax}, Point{grid.xMin, grid.yMin},
                                         Point{grid.xMax, grid.yMin}, Point{grid.xMax, grid.yMax}});
      MakeGrid(grid, append);
      output->Finish();
      return;
    }
    const GeodeticGrid grid = AskGeodeticGrid(console);
    // Equal latitudes pass: they give a single parallel and no meridian pieces.
    if (grid.north < grid.south) {
      Refuse(console, "ENDING LATITUDE IS < STARTING LATITUDE");
      continue;
    }
    if (grid.east < grid.west) {
      Refuse(console, "ENDING LONGITUDE IS < STARTING LONGITUDE");
      continue;
    }
    if (!AcceptRemainders(console, grid))
      return;
    // The geodetic MakeGrid does not check its counts, so this test has to stand before it.
    CheckSize(SizeOf(grid));
    const double n = Degrees(grid.north), s = Degrees(grid.south);
    const double w = Degrees(grid.west), e = Degrees(grid.east);
    output->SetTitleAndCorners(title, {Point{n, w}, Point{s, w}, Point{s, e}, Point{n, e}});
    MakeGrid(grid, append);
    output->Finish();
    return;
  }
}

}  // namespace orv::orvtools
