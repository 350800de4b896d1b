// G=DRW.GRD and I=MEASURE: a grid of marks over the window, and positions, distances and
// bearings read from the screen. Neither changes the data base.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/orvrevise.h"
#include "map/console/message_row.h"
#include "map/drawing/symbols.h"
#include "map/geometry/clip.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "projection/geodetic_text.h"
#include "text/keyboard_answer.h"
#include "text/using_template.h"

namespace orv::orvrevise {
namespace {

/// The symbol that marks a grid intersection.
constexpr float kGridMark = 9;
constexpr double kDegreesPerRadian = 0.0174532925194444;

/// A grid whose loop would pass more intersections than the screen has pixels marks nothing
/// that could be told apart, and would keep the user waiting without a way out: it is refused.
std::int64_t GridLimit(const formats::ScreenGeometry& screen) {
  return std::int64_t{screen.maxX + 1} * (screen.maxY + 1);
}

/// How many values a loop from `start` to `end` by `step` takes, both inclusive.
template <typename T>
std::int64_t Steps(T start, T end, T step) {
  if (end < start)
    return 0;
  return static_cast<std::int64_t>(
             std::floor(static_cast<double>(end - start) / static_cast<double>(step))) +
         1;
}

/// Draws symbol 9 at a position in plot inches when it lies inside the window.
class MarkDrawer {
 public:
  explicit MarkDrawer(Session& session)
      : session_(session),
        device_(session.console.display),
        symbol_(session.symbols.Find(kGridMark)) {
    device_.SetCentreOffset(session.db().view.shift);
    colour_ = device_.SelectPen(1);
    drawing::SetLineType(device_, 0, drawing::LineTypes{session.plotter.lineTypes, {}});
  }

  void Mark(Point inches) {
    if (geometry::WindowOutcode(inches, session_.db().view.window) != 0)
      return;
    if (!symbol_) {
      session_.services.ReportMissingSymbol(static_cast<int>(kGridMark));
      return;
    }
    const formats::StrokeFont* font = session_.services.loadedFont();
    drawing::DrawSymbol(device_, device_.ToDevice(inches), *symbol_,
                        {.size = 100, .angle = 0, .colour = colour_, .labelValue = 0},
                        font != nullptr ? *font : noFont_);
  }

 private:
  Session& session_;
  drawing::ScreenDevice device_;
  std::optional<formats::Symbol> symbol_;
  formats::StrokeFont noFont_;
  int colour_ = 1;
};

void RefuseGrid(Session& session) {
  pointing::ShowRefusal(session.console, {"TOO MANY GRID MARKS - USE A LARGER DELTA", 2});
}

void DrawGeodeticGrid(Session& session) {
  OpenDataBase& db = session.db();
  const auto [degrees, minutes, seconds] = console::AskOnRow<double, double, double>(
      session.console, {.row = session.messageRow()}, {.prompt = "ENTER DELTA(DD,MM,SS): "});
  const auto step =
      static_cast<std::int64_t>(std::nearbyint(degrees * 3600 + minutes * 60 + seconds));
  if (step <= 0)
    return;  // a step of no seconds, or against the run of the bounds, marks nothing
  const database::Corners& c = db.frame.corners;  // NW, SW, SE, NE: latitude, longitude
  const auto inSeconds = [step](double value) {
    const auto whole = static_cast<std::int64_t>(std::nearbyint(value * 3600));
    return static_cast<std::int64_t>(
        std::nearbyint(std::floor(static_cast<double>(whole) / static_cast<double>(step)) *
                       static_cast<double>(step)));
  };
  const std::int64_t south = inSeconds(std::max(c[1].first, c[2].first));
  const std::int64_t north = inSeconds(std::min(c[0].first, c[3].first));
  const std::int64_t west = inSeconds(std::max(c[0].second, c[1].second));
  const std::int64_t east = inSeconds(std::min(c[2].second, c[3].second));
  if (Steps(south, north, step) * Steps(west, east, step) > GridLimit(session.screen.geometry)) {
    RefuseGrid(session);
    return;
  }
  MarkDrawer marks(session);
  for (std::int64_t latitude = south; latitude <= north; latitude += step) {
    for (std::int64_t longitude = west; longitude <= east; longitude += step) {
      const database::Point at{static_cast<double>(latitude) / 3600,
                               static_cast<double>(longitude) / 3600};
      if (geometry::ClipOutcode({at.first, at.second}, db.frame.frameClipLimits) != 0)
        continue;
      try {
        marks.Mark(ToScreen(db, at));
      } catch (const projection::ProjectionError&) {
        // an intersection the projection cannot take is not marked
      }
    }
  }
}

void DrawCartesianGrid(Session& session) {
  OpenDataBase& db = session.db();
  const auto step = console::AskOnRow<double>(session.console, {.row = session.messageRow()},
                                              {.prompt = "ENTER DELTA(INCHES): "});
  if (!(step > 0))
    return;  // 0 marks nothing, and a negative step runs against the bounds
  const BoxD& limits = db.frame.plotLimits;
  const double xStart = std::floor(limits.xMin / step) * step;
  const double xEnd = (std::floor(limits.xMax / step) + 1) * step;
  const double yStart = std::floor(limits.yMin / step) * step;
  const double yEnd = (std::floor(limits.yMax / step) + 1) * step;
  if (Steps(xStart, xEnd, step) * Steps(yStart, yEnd, step) > GridLimit(session.screen.geometry)) {
    RefuseGrid(session);
    return;
  }
  MarkDrawer marks(session);
  const EditorFrame& f = db.frame;
  for (double x = xStart; x <= xEnd; x += step) {
    for (double y = yStart; y <= yEnd; y += step)
      marks.Mark({drawing::ToPlotInches(f.unitFactor, x, limits.xMin, f.xScale),
                  drawing::ToPlotInches(f.unitFactor, y, limits.yMin, f.yScale)});
  }
}

// --- measuring ----------------------------------------------------------------------------

constexpr std::array<std::string_view, 3> kMeasureMenu{"A=LOCAT.", "B=DST&DIR", "X=EXIT"};

/// A pointed position in plane coordinates; std::nullopt when the pointing was cancelled.
std::optional<projection::PlanePoint> PointPlane(Session& session, std::string_view prompt) {
  OpenDataBase& db = session.db();
  pointing::BlankMessageRow(session.console.display, 1, 40);
  pointing::ShowMessage(session.console.display, prompt);
  const pointing::ScreenPoint pointed =
      pointing::GetScreenPoint(session.pointer, db.screen, pointing::PointStatus::kPoint);
  if (pointed.status == pointing::PointStatus::kCancel)
    return std::nullopt;
  db.pointer = pointed.inches;
  return ToPlane(db.frame, pointed.inches);
}

void WaitToContinue(Session& session) {
  PrintAt(session.console.display, session.messageRow(), 41, "Press any key to continue.");
  pointing::WaitKey(session.console.keyboard);
}

void Locate(Session& session) {
  OpenDataBase& db = session.db();
  const std::optional<projection::PlanePoint> plane = PointPlane(session, "ENTER POINT");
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
      ShowFailure(session, failure.what());  // no position is shown that is not one
      return;
    }
  } else {
    shown = text::FormatUsing("X=###.#### Y=###.####", plane->x, plane->y);
  }
  PrintAt(session.console.display, session.messageRow(), 1, shown);
  WaitToContinue(session);
}

void DistanceAndBearing(Session& session) {
  const std::optional<projection::PlanePoint> first = PointPlane(session, "ENTER FIRST POINT");
  if (!first)
    return;
  const std::optional<projection::PlanePoint> second = PointPlane(session, "ENTER SECOND POINT");
  if (!second)
    return;
  const drawing::SegmentDirection measured = drawing::SegmentLengthAzimuth(
      static_cast<float>(second->x - first->x), static_cast<float>(second->y - first->y));
  const auto bearing =
      static_cast<float>(static_cast<double>(measured.azimuth) / kDegreesPerRadian);
  pointing::BlankMessageRow(session.console.display);
  std::string shown;
  if (session.db().geodetic) {
    constexpr double kMilesPerKilometre = static_cast<double>(0.621371F);
    shown = text::FormatUsing("DIST=#####.# KM(####.## MI) BEAR.=###.#", measured.length,
                              static_cast<double>(measured.length) * kMilesPerKilometre, bearing);
  } else {
    shown = text::FormatUsing("DIST=#####.### UNITS BEAR.=###.#", measured.length, bearing);
  }
  PrintAt(session.console.display, session.messageRow(), 1, shown);
  WaitToContinue(session);
}

}  // namespace

void DrawGrid(Session& session) {
  pointing::BlankMessageRow(session.console.display);
  if (session.db().geodetic)
    DrawGeodeticGrid(session);
  else
    DrawCartesianGrid(session);
}

void MeasureMenu(Session& session) {
  for (;;) {
    pointing::BlankMessageRow(session.console.display);
    switch (
        pointing::ChooseHotKeyFunction(session.console, kMeasureMenu, pointing::kEditorMenu).item) {
      case 1:
        Locate(session);
        break;
      case 2:
        DistanceAndBearing(session);
        break;
      case 3:
        return;
      default:
        break;
    }
  }
}

}  // namespace orv::orvrevise
