/*
 * Turns class values into one set of geometry for two outputs: strokes on a device and entries of
 * a data base. The result of `ScaledBins` goes to both `DrawRoseDiagram` and `DiagramEntries`,
 * which take petals, ticks and axis marks from the same `ForEach` helpers and so agree on where
 * they stand. Coordinates stay in sheet inches until the last step, where drawing adds the user's
 * offset and storing widens them to double. `RoseTableLines` works from the unscaled bins instead.
 */
#include "rose/diagram.h"

#include <cmath>

#include "map/drawing/polyline.h"
#include "map/drawing/posting_plotter.h"
#include "map/geometry/units.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvazim {
namespace {

using drawing::DevicePoint;
using drawing::Point;

/// Stroke text of the label: 0.07 by 0.05 inch.
constexpr int kLabelWidth = 71;
constexpr int kLabelHeight = 51;
/// The label stands this many plotter units above the sheet's upper left corner.
constexpr int kLabelRaise = 100;

/// The point at fraction `f` of the radius in the mathematical direction `t` radians, on the
/// sheet.
Point OnRadius(double f, double t, float radius) {
  // Adding the radius moves the origin from the centre to the sheet's lower left corner. The
  // arithmetic runs in double and is narrowed to single once, at the end.
  const double r = static_cast<double>(radius);
  return {static_cast<float>(f * r * std::cos(t) + r), static_cast<float>(f * r * std::sin(t) + r)};
}

/// The same for an azimuth in degrees clockwise from north.
Point AtAzimuth(double f, double azimuth, float radius) {
  // With `f` = 1, azimuth 0 becomes 90 degrees and lands at the top, (R, 2R); azimuth 90 becomes 0
  // and lands at the right, (2R, R).
  return OnRadius(f, (90 - azimuth) * geometry::kRadiansPerDegreeRose, radius);
}

// Runs out along `a1`, straight across to `a2` and back in, so the outer edge is a chord, not an
// arc, and the inner end stays open. A `v` below 0.1 would turn the petal inward, so `HasPetal`
// has to filter the classes first.
std::vector<Point> Petal(double v, double a1, double a2, float radius) {
  return {AtAzimuth(0.1, a1, radius), AtAzimuth(v, a1, radius), AtAzimuth(v, a2, radius),
          AtAzimuth(0.1, a2, radius)};
}

database::Point Stored(Point p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Calls `visit` twice for each class that has a petal. With a width of 5, index 2 gives 10 to 15
// and then 190 to 195 degrees; the bins alone reach only to 180.
template <typename Visit>
void ForEachPetal(const std::vector<double>& scaled, int width, Visit visit) {
  for (std::size_t f = 0; f < scaled.size(); ++f) {
    if (!HasPetal(scaled[f])) {
      continue;
    }
    const double a1 = static_cast<double>(f) * width;
    const double a2 = static_cast<double>(f + 1) * width;
    visit(scaled[f], a1, a2);
    visit(scaled[f], a1 + 180, a2 + 180);
  }
}

/// The tick marks stand at every class boundary, 0 and 360 both included.
template <typename Visit>
void ForEachTick(int width, Visit visit) {
  // A width of 5 makes 73 calls, the first and the last at the same place. `width` must be
  // positive, or `g` would never pass 360.
  for (int g = 0; g <= 360; g += width) {
    visit(static_cast<double>(g) * geometry::kRadiansPerDegreeRose);
  }
}

template <typename Visit>
void ForEachAxis(Visit visit) {
  for (int g = 0; g < 360; g += 90) {
    visit(static_cast<double>(g) * geometry::kRadiansPerDegreeRose);
  }
}

}  // namespace

// The division needs `maximum` above zero, which `DiagramCycle` checks before it calls this.
// Values 2, 8 and 4 with a maximum of 8 become 0.25, 1 and 0.5.
std::vector<double> ScaledBins(const DirectionBins& bins, double maximum) {
  std::vector<double> scaled;
  scaled.reserve(bins.bins.size());
  for (const double v : bins.bins) {
    scaled.push_back(v / maximum);
  }
  return scaled;
}

drawing::Box DiagramWindow(float radius) {
  return {0, 0, 2 * radius, 2 * radius + 0.2F};
}

bool HasPetal(double scaled) {
  // The single 0.1 widened to double is about 0.1000000015, so a share equal to the double 0.1
  // falls just below the limit and gets no petal.
  return scaled >= static_cast<double>(0.1F);
}

void DrawRoseDiagram(drawing::Device& device, const std::vector<double>& scaled, int width,
                     const DiagramStyle& style, std::string_view label,
                     const formats::StrokeFont& font, const std::array<float, 12>& lineTypes) {
  const float r = style.radius;
  // The one place where the offset joins the points of circles, marks and label; the geometry
  // helpers know nothing of it.
  const auto at = [&](Point p) {
    return device.ToDevice({p.x + style.offset.x, p.y + style.offset.y});
  };
  const auto mark = [&](Point from, Point to, int colour) {
    device.MoveTo(at(from), 0);
    device.DrawTo(at(to), colour, 0);
  };

  device.PenUpDown(false);
  const int colour = device.SelectPen(style.pen);
  drawing::SetFoldedLineType(device, 0, lineTypes);

  const DevicePoint centre = at({r, r});
  device.MoveTo(centre, 0);
  // Lowering and raising the pen without a move between them makes the centre dot.
  device.PenUpDown(true);
  device.PenUpDown(false);
  const std::int16_t rd =
      geometry::ToDeviceUnit(static_cast<double>(r * geometry::kPlotterUnitsPerInch));
  device.DrawCircle(centre, rd, colour);
  drawing::SetFoldedLineType(device, 1, lineTypes);
  // Whole-number division drops fractions: a device radius of 1017 gives inner circles of 508 and
  // 101.
  device.DrawCircle(centre, static_cast<std::int16_t>(rd / 2), colour);
  device.DrawCircle(centre, static_cast<std::int16_t>((rd / 2) / 5), colour);
  // Without this step back to type 0 the marks and petals would take the line type of the inner
  // circles.
  drawing::SetFoldedLineType(device, 0, lineTypes);

  ForEachTick(width, [&](double t) { mark(OnRadius(0.975, t, r), OnRadius(1, t, r), colour); });
  ForEachAxis([&](double t) { mark(OnRadius(0.95, t, r), OnRadius(1, t, r), colour); });

  // The north mark is a tenth of the radius long, twice the length of the axis mark it lies over.
  mark({r, 2 * r}, {r, 1.9F * r}, colour);
  const drawing::Box window = DiagramWindow(r);
  // Petal and window are both in sheet coordinates here, so the offset is passed as an option and
  // must not be added through `at` as well.
  ForEachPetal(scaled, width, [&](double v, double a1, double a2) {
    drawing::DrawClippedPolyline(device, Petal(v, a1, a2, r), window,
                                 {.offset = style.offset, .colour = colour});
  });

  DevicePoint origin = at({0, 2 * r});
  // The raise is added after the conversion, in device units, so it stays the same whatever the
  // radius.
  origin.y = geometry::ToDeviceUnit(origin.y + kLabelRaise);
  drawing::DrawStrokeText(device, origin, label, font,
                          {.width = kLabelWidth, .height = kLabelHeight, .colour = colour});
  device.PenUpDown(false);
  device.SelectPen(0);
}

std::string DiagramLabel(std::string_view dataBaseName, float code) {
  return std::string(dataBaseName) + " " + text::NumberText(code);
}

std::vector<std::string> RoseTableLines(std::string_view dataBaseName, float code,
                                        Weighting weighting, const DirectionBins& bins,
                                        double maximum) {
  static const text::UsingTemplate kGroup("CODE GROUP ### CONTAINS ###### ENTRIES");
  static const text::UsingTemplate kMaximumDistance("MAXIMUM DISTANCE = ######.## KILOMETERS");
  static const text::UsingTemplate kMaximumNumber("MAXIMUM NUMBER = ###### ");
  static const text::UsingTemplate kTotal("TOTAL DISTANCE = ######.##");
  static const text::UsingTemplate kRow(" ### ### ######.## ###.##");
  const bool byLength = weighting == Weighting::kLength;
  const auto entries = static_cast<double>(bins.entriesUsed);

  std::vector<std::string> lines;
  lines.push_back("DATA BASE= " + std::string(dataBaseName));
  lines.push_back(kGroup(code, entries));
  if (byLength) {
    lines.push_back(kMaximumDistance(maximum));
    lines.push_back(kTotal(bins.totalLength));
  } else {
    lines.push_back(kMaximumNumber(maximum));
  }
  lines.emplace_back();
  lines.emplace_back(byLength ? "FROM TO  DISTANCE    %" : "FROM TO  NUMBER       %");
  for (int f = 1; f <= bins.binCount(); ++f) {
    // Dividing by the maximum and multiplying back can change the last bits of a value, so
    // removing the pair could alter a rounded figure. The maximum must not be zero.
    const double value = bins.bins[static_cast<std::size_t>(f - 1)] / maximum * maximum;
    // The share is of the total length or of the entries used: 3 of 12 entries print as 25
    // percent.
    const double percent = byLength ? value * 100 / bins.totalLength : value / entries * 100;
    lines.push_back(kRow(static_cast<std::int16_t>((f - 1) * bins.width),
                         static_cast<std::int16_t>(f * bins.width), value, percent));
  }
  return lines;
}

std::vector<database::Point> CirclePoints(double cx, double cy, double r) {
  std::vector<database::Point> points;
  points.reserve(73);
  // Starts due east of the centre and runs counterclockwise. The point at 360 is computed like the
  // others, so it closes the ring only to within rounding.
  for (int a = 0; a <= 360; a += 5) {
    const double t = a * geometry::kRadiansPerDegreeRose;
    points.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  return points;
}

// With a width of 5 there are 73 ticks, 4 axis marks and 3 circles, 80 entries of code 2, after
// two entries of code 1 for each class with a petal. The north mark, the centre dot and the label
// are not stored.
std::vector<DiagramEntry> DiagramEntries(const std::vector<double>& scaled, int width,
                                         float radius) {
  std::vector<DiagramEntry> entries;
  ForEachPetal(scaled, width, [&](double v, double a1, double a2) {
    DiagramEntry petal{.code = 1, .points = {}};
    for (const Point p : Petal(v, a1, a2, radius))
      petal.points.push_back(Stored(p));
    // `Petal` leaves its inner end open; repeating the first point closes the line exactly.
    petal.points.push_back(petal.points.front());
    entries.push_back(std::move(petal));
  });
  const auto mark = [&](double from, double t) {
    entries.push_back(
        {.code = 2, .points = {Stored(OnRadius(from, t, radius)), Stored(OnRadius(1, t, radius))}});
  };
  ForEachTick(width, [&](double t) { mark(0.975, t); });
  ForEachAxis([&](double t) { mark(0.95, t); });
  const double r = static_cast<double>(radius);
  for (const double circle : {r, r / 2, r / 10}) {
    entries.push_back({.code = 2, .points = CirclePoints(r, r, circle)});
  }
  return entries;
}

database::Corners DiagramCorners(float radius) {
  const double w = 2 * static_cast<double>(radius);
  // Summed in single precision and then widened, as in `DiagramWindow`, so that both give the same
  // sheet height.
  const double h = static_cast<double>(2 * radius + 0.2F);
  return {database::Point{0, h}, database::Point{0, 0}, database::Point{w, 0},
          database::Point{w, h}};
}

std::int32_t WriteDiagramDataBase(std::string_view name, std::string_view title,
                                  const std::vector<double>& scaled, int width, float radius) {
  database::DataBaseHeader header;
  header.index.reservedValue = kDiagramReservedValue;
  header.title = std::string(title);
  header.corners = DiagramCorners(radius);
  database::MapDataBase dataBase =
      database::MapDataBase::Create(name, database::Units::kCartesian, header);
  database::DataBaseWriter writer(dataBase);
  // The reserved value is given twice, in the header used for creation and to the writer, and the
  // two must stay equal.
  writer.SetReservedValue(kDiagramReservedValue);
  for (const DiagramEntry& entry : DiagramEntries(scaled, width, radius)) {
    writer.Append({.code = entry.code}, entry.points);
  }
  writer.Finish();
  return writer.counts().entryCount;
}

}  // namespace orv::orvazim
