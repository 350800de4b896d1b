// G=DRW.GRD and I=MEASURE: a grid of marks over the window, and positions, distances and
// bearings read from the screen. Neither changes the data base.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/orvrevise.h"
#include "map/console/message_row.h"
#include "map/drawing/symbols.h"
#include "map/geometry/clip.h"
#include "map/geometry/units.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "projection/geodetic_text.h"
#include "text/keyboard_answer.h"
#include "text/using_template.h"

namespace orv::orvrevise {
namespace {

/// The symbol that marks a grid intersection.
constexpr float kGridMark = 9;

/// A grid with more marks in the window than the screen has pixels marks nothing that could
/// be told apart, and would keep the user waiting without a way out: it is refused.
std::int64_t GridLimit(const formats::ScreenGeometry& screen) {
  return std::int64_t{screen.maxX + 1} * (screen.maxY + 1);
}

/// The grid values of one axis that are looked at: the indices i, the value i x step.
struct IndexRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
  std::int64_t count() const { return last < first ? 0 : last - first + 1; }
};

/// Draws symbol 9 in pen 1 with line type 0 at positions in plot inches.
class MarkDrawer {
 public:
  explicit MarkDrawer(const ScreenDrawing& screen)
      : services_(screen.services),
        device_(screen.display),
        symbol_(screen.symbols.Find(kGridMark)) {
    device_.SetCentreOffset(screen.view.shift);
    colour_ = device_.SelectPen(1);
    drawing::SetLineType(device_, 0, drawing::LineTypes{screen.plotter.lineTypes, {}});
  }

  /// The mark at a position inside the window, or the report of its absence.
  void Mark(Point inches) {
    if (!symbol_) {
      services_.ReportMissingSymbol(static_cast<int>(kGridMark));
      return;
    }
    const formats::StrokeFont* font = services_.loadedFont();
    drawing::DrawSymbol(device_, device_.ToDevice(inches), *symbol_,
                        {.size = 100, .angle = 0, .colour = colour_, .labelValue = 0},
                        font != nullptr ? *font : noFont_);
  }

 private:
  drawing::ConsoleDrawingServices& services_;
  drawing::ScreenDevice device_;
  std::optional<formats::Symbol> symbol_;
  formats::StrokeFont noFont_;
  int colour_ = 1;
};

/// The marks of a grid, or std::nullopt when they are more than its limit.
using GridMarks = std::optional<std::vector<Point>>;

/// Draws the marks, or refuses them all when they are more than the limit.
void DrawMarks(platform::Console& console, const ScreenDrawing& screen, const GridMarks& marks) {
  if (!marks) {
    pointing::ShowRefusal(console, {"TOO MANY GRID MARKS - USE A LARGER DELTA", 2});
    return;
  }
  MarkDrawer drawer(screen);
  for (const Point& at : *marks)
    drawer.Mark(at);
}

/// The indices from `range` whose plot-inch position `inches(i)` lies between `low` and `high`
/// (inclusive, as the window test takes them), for positions that grow with i. Found from the
/// plane values `from` and `to` that the window edges stand for, so that a window zoomed in
/// costs only the marks it shows.
template <typename ToInches>
IndexRange IndicesInside(IndexRange range, double step, double from, double to, float low,
                         float high, const ToInches& inches) {
  const auto clampTo = [&](double index) {
    return static_cast<std::int64_t>(
        std::clamp(index, static_cast<double>(range.first), static_cast<double>(range.last)));
  };
  IndexRange inside{clampTo(std::floor(std::min(from, to) / step) - 1),
                    clampTo(std::ceil(std::max(from, to) / step) + 1)};
  const auto within = [&](std::int64_t i) {
    const float at = inches(i);
    return at >= low && at <= high;
  };
  while (inside.count() > 0 && !within(inside.first))
    ++inside.first;
  while (inside.count() > 0 && !within(inside.last))
    --inside.last;
  return inside;
}

/// How far a grid's index may run and still be a whole number in a double.
constexpr double kMaxIndex = 9007199254740992.0;  // 2^53

/// The latitudes (as x) and longitudes (as y) that the window's edges span, from points along
/// each edge taken back through the projection; std::nullopt when one of them cannot be.
std::optional<BoxD> WindowInDegrees(OpenDataBase& db) {
  constexpr int kPointsPerEdge = 32;
  const Box& w = db.view.window;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  BoxD seen{kNone, kNone, -kNone, -kNone};
  try {
    for (int k = 0; k < kPointsPerEdge; ++k) {
      const float t = static_cast<float>(k) / kPointsPerEdge;
      const float across = (w.xMax - w.xMin) * t;
      const float up = (w.yMax - w.yMin) * t;
      for (const Point edge : {Point{w.xMin + across, w.yMin}, Point{w.xMax, w.yMin + up},
                               Point{w.xMax - across, w.yMax}, Point{w.xMin, w.yMax - up}}) {
        const database::Point at = BackToDataBase(db, edge);  // latitude, longitude
        seen = {std::min(seen.xMin, at.first), std::min(seen.yMin, at.second),
                std::max(seen.xMax, at.first), std::max(seen.yMax, at.second)};
      }
    }
  } catch (const projection::ProjectionError&) {
    return std::nullopt;
  }
  if (!(std::isfinite(seen.xMin) && std::isfinite(seen.yMin) && std::isfinite(seen.xMax) &&
        std::isfinite(seen.yMax)))
    return std::nullopt;
  return seen;
}

/// The marks of a geodetic grid of `step` seconds (more than 0) that fall in the window, at
/// most `limit` of them.
GridMarks GeodeticGridMarks(OpenDataBase& db, std::int64_t step, std::int64_t limit) {
  const database::Corners& c = db.frame.corners;  // NW, SW, SE, NE: latitude, longitude
  const auto onGrid = [step](double value) {      // seconds, down to a multiple of the step
    return static_cast<std::int64_t>(
        std::nearbyint(std::floor(value / static_cast<double>(step)) * static_cast<double>(step)));
  };
  const auto inSeconds = [&](double degreesValue) {
    return onGrid(static_cast<double>(std::nearbyint(degreesValue * 3600)));
  };
  std::int64_t south = inSeconds(std::max(c[1].latitude(), c[2].latitude()));
  std::int64_t north = inSeconds(std::min(c[0].latitude(), c[3].latitude()));
  std::int64_t west = inSeconds(std::max(c[0].longitude(), c[1].longitude()));
  std::int64_t east = inSeconds(std::min(c[2].longitude(), c[3].longitude()));

  // Only the parallels and meridians that cross the window are looked at: the latitudes and
  // longitudes of its edges, taken back through the projection, bound them. Where an edge
  // cannot be taken back, the whole frame is looked at.
  if (const std::optional<BoxD> seen = WindowInDegrees(db)) {
    const double marginLatitude = (seen->xMax - seen->xMin) * 3600 / 32 + static_cast<double>(step);
    const double marginLongitude =
        (seen->yMax - seen->yMin) * 3600 / 32 + static_cast<double>(step);
    south = std::max(south, onGrid(seen->xMin * 3600 - marginLatitude));
    north = std::min(north, onGrid(seen->xMax * 3600 + marginLatitude) + step);
    west = std::max(west, onGrid(seen->yMin * 3600 - marginLongitude));
    east = std::min(east, onGrid(seen->yMax * 3600 + marginLongitude) + step);
  }
  // The marks in the window are counted among the intersections looked at; so many of those
  // that the count alone would keep the user waiting are refused at once.
  const auto rows = north < south ? 0 : (north - south) / step + 1;
  const auto columns = east < west ? 0 : (east - west) / step + 1;
  if (rows * columns > 4 * limit)
    return std::nullopt;
  std::vector<Point> marks;
  for (std::int64_t latitude = south; latitude <= north; latitude += step) {
    for (std::int64_t longitude = west; longitude <= east; longitude += step) {
      const database::Point at = database::Point::Geodetic(static_cast<double>(latitude) / 3600,
                                                           static_cast<double>(longitude) / 3600);
      if (geometry::ClipOutcode({at.first, at.second}, db.frame.frameClipLimits) != 0)
        continue;
      try {
        const Point inches = ToScreen(db, at);
        if (geometry::WindowOutcode(inches, db.view.window) != 0)
          continue;
        if (std::cmp_greater_equal(marks.size(), limit))
          return std::nullopt;
        marks.push_back(inches);
      } catch (const projection::ProjectionError&) {
        // an intersection the projection cannot take is not marked
      }
    }
  }
  return marks;
}

/// The marks of a cartesian grid of `step` plane units (more than 0) that fall in `window`, at
/// most `limit` of them.
GridMarks CartesianGridMarks(const EditorFrame& f, const Box& window, double step,
                             std::int64_t limit) {
  const BoxD& limits = f.plotLimits;
  // The grid values are i x step, from floor(min / step) to floor(max / step) + 1.
  const double xFirst = std::floor(limits.xMin / step);
  const double xLast = std::floor(limits.xMax / step) + 1;
  const double yFirst = std::floor(limits.yMin / step);
  const double yLast = std::floor(limits.yMax / step) + 1;
  if (!(std::abs(xFirst) < kMaxIndex && std::abs(xLast) < kMaxIndex &&
        std::abs(yFirst) < kMaxIndex && std::abs(yLast) < kMaxIndex))
    return std::nullopt;
  const auto xInches = [&](std::int64_t i) {
    return drawing::ToPlotInches(f.unitFactor, static_cast<double>(i) * step, limits.xMin,
                                 f.xScale);
  };
  const auto yInches = [&](std::int64_t j) {
    return drawing::ToPlotInches(f.unitFactor, static_cast<double>(j) * step, limits.yMin,
                                 f.yScale);
  };
  const projection::PlanePoint low = ToPlane(f, {window.xMin, window.yMin});
  const projection::PlanePoint high = ToPlane(f, {window.xMax, window.yMax});
  const IndexRange columns =
      IndicesInside({static_cast<std::int64_t>(xFirst), static_cast<std::int64_t>(xLast)}, step,
                    low.x, high.x, window.xMin, window.xMax, xInches);
  const IndexRange rows =
      IndicesInside({static_cast<std::int64_t>(yFirst), static_cast<std::int64_t>(yLast)}, step,
                    low.y, high.y, window.yMin, window.yMax, yInches);
  if (columns.count() * rows.count() > limit)
    return std::nullopt;
  std::vector<Point> marks;
  for (std::int64_t i = columns.first; i <= columns.last; ++i) {
    for (std::int64_t j = rows.first; j <= rows.last; ++j)
      marks.push_back({xInches(i), yInches(j)});
  }
  return marks;
}

// --- measuring ----------------------------------------------------------------------------

constexpr std::array<std::string_view, 3> kMeasureMenu{"A=LOCAT.", "B=DST&DIR", "X=EXIT"};

/// A pointed position in plane coordinates; std::nullopt when the pointing was cancelled.
std::optional<projection::PlanePoint> PointPlane(pointing::Pointer& pointer, OpenDataBase& db,
                                                 std::string_view prompt) {
  pointing::BlankMessageRow(pointer.console.display, 1, 40);
  pointing::ShowMessage(pointer.console.display, prompt);
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(pointer, db.screen, pointing::PointStatus::kPoint);
  if (pointed.status == pointing::PointStatus::kCancel)
    return std::nullopt;
  db.pointer = pointed.inches;
  return ToPlane(db.frame, pointed.inches);
}

void WaitToContinue(platform::Console& console, int messageRow) {
  PrintAt(console.display, messageRow, 41, "Press any key to continue.");
  pointing::WaitKey(console.keyboard);
}

void Locate(pointing::Pointer& pointer, int messageRow, OpenDataBase& db) {
  platform::Console& console = pointer.console;
  const std::optional<projection::PlanePoint> plane = PointPlane(pointer, db, "ENTER POINT");
  if (!plane)
    return;
  std::string shown;
  if (db.geodetic) {
    try {
      const projection::GeoPoint geo =
          db.geodetic->projector.Inverse(db.geodetic->parameters, *plane);
      shown = text::FormatUsing(
          "LAT=\\           \\ LON=\\           \\",
          projection::FormatGeodeticCoordinate(projection::Axis::kLatitude, geo.latitude),
          projection::FormatGeodeticCoordinate(projection::Axis::kLongitude, geo.longitude));
    } catch (const projection::ProjectionError& failure) {
      ShowFailure(console, messageRow,
                  failure.what());  // no position is shown that is not one
      return;
    }
  } else {
    shown = text::FormatUsing("X=###.#### Y=###.####", plane->x, plane->y);
  }
  PrintAt(console.display, messageRow, 1, shown);
  WaitToContinue(console, messageRow);
}

void DistanceAndBearing(pointing::Pointer& pointer, int messageRow, OpenDataBase& db) {
  platform::Console& console = pointer.console;
  const std::optional<projection::PlanePoint> first = PointPlane(pointer, db, "ENTER FIRST POINT");
  if (!first)
    return;
  const std::optional<projection::PlanePoint> second =
      PointPlane(pointer, db, "ENTER SECOND POINT");
  if (!second)
    return;
  const drawing::SegmentDirection measured = drawing::SegmentLengthAzimuth(
      static_cast<float>(second->x - first->x), static_cast<float>(second->y - first->y));
  const auto bearing =
      static_cast<float>(static_cast<double>(measured.azimuth) / geometry::kRadiansPerDegree);
  pointing::BlankMessageRow(console.display);
  std::string shown;
  if (db.geodetic) {
    constexpr double kMilesPerKilometre = static_cast<double>(0.621371F);
    shown = text::FormatUsing("DIST=#####.# KM(####.## MI) BEAR.=###.#", measured.length,
                              static_cast<double>(measured.length) * kMilesPerKilometre, bearing);
  } else {
    shown = text::FormatUsing("DIST=#####.### UNITS BEAR.=###.#", measured.length, bearing);
  }
  PrintAt(console.display, messageRow, 1, shown);
  WaitToContinue(console, messageRow);
}

}  // namespace

void DrawGrid(Session& session) {
  platform::Console& console = session.console;
  OpenDataBase& db = session.db();
  const console::RowPrompt onRow{.row = session.messageRow()};
  const std::int64_t limit = GridLimit(session.screen.geometry);
  pointing::BlankMessageRow(console.display);
  GridMarks marks;
  if (db.geodetic) {
    const auto [degrees, minutes, seconds] = console::AskOnRow<double, double, double>(
        console, onRow, {.prompt = "ENTER DELTA(DD,MM,SS): "});
    const auto step =
        static_cast<std::int64_t>(std::nearbyint(degrees * 3600 + minutes * 60 + seconds));
    if (step <= 0)
      return;  // a step of no seconds, or against the run of the bounds, marks nothing
    marks = GeodeticGridMarks(db, step, limit);
  } else {
    const auto step =
        console::AskOnRow<double>(console, onRow, {.prompt = "ENTER DELTA(INCHES): "});
    if (!(step > 0))
      return;  // 0 marks nothing, and a negative step runs against the bounds
    marks = CartesianGridMarks(db.frame, db.view.window, step, limit);
  }
  DrawMarks(console, session.drawing(), marks);
}

void MeasureMenu(Session& session) {
  for (;;) {
    pointing::BlankMessageRow(session.console.display);
    switch (
        pointing::ChooseHotKeyFunction(session.console, kMeasureMenu, pointing::kEditorMenu).item) {
      case 1:
        Locate(session.pointer, session.messageRow(), session.db());
        break;
      case 2:
        DistanceAndBearing(session.pointer, session.messageRow(), session.db());
        break;
      case 3:
        return;
      default:
        break;
    }
  }
}

}  // namespace orv::orvrevise
