/*
 * Turns the numbers of a plot into positions on paper and decides what is drawn at the map frame.
 * A stored point passes through PlotConversion::ToInches, which projects it when geodetic, and
 * then through FrameToInches, which shifts and scales it. Line cutting and tick nodes work before
 * that step: they yield point indices, frame units or degrees, which a caller can hand to the
 * conversion. Apart from the settings a PlotConversion is built with, no state is kept between
 * calls.
 */
#include "main/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "map/drawing/device.h"
#include "map/geometry/clip.h"
#include "projection/dms.h"
#include "text/item_reader.h"

namespace orv::orvane {
namespace {

using database::Point;
using geometry::PointD;

// Indexed like the corner lines, so the order must stay that of database::Corners.
constexpr std::array<const char*, 4> kCornerNames{"NW", "SW", "SE", "NE"};

Point ReadCornerLine(const std::string& line, database::Units units) {
  text::StringSource source(line);
  text::ItemReader reader(source, "the plot file");
  if (units == database::Units::kCartesian) {
    const auto [x, y] = reader.ReadItems<float, float>();
    return {x, y};
  }
  // Both groups come from one reader, so the latitude has to be taken first.
  auto [latDeg, latMin, latSec, latLetter] =
      reader.ReadItems<double, double, double, std::string>();
  auto [lonDeg, lonMin, lonSec, lonLetter] =
      reader.ReadItems<double, double, double, std::string>();
  projection::DmsGroup latitude{latDeg, latMin, latSec, std::move(latLetter)};
  projection::DmsGroup longitude{lonDeg, lonMin, lonSec, std::move(lonLetter)};
  const double lat = projection::DmsToDegrees(latitude);
  const double lon = projection::DmsToDegrees(longitude);
  return Point::Geodetic(lat, lon);
}

// Integer division truncates toward zero, so a negative value with a remainder needs one step
// more: -100 with step 60 gives quotient -1, then -2, hence -120 rather than -60. The step must
// not be 0.
std::int64_t FloorToMultiple(std::int64_t value, std::int64_t step) {
  std::int64_t quotient = value / step;
  if (value % step != 0 && value < 0)
    --quotient;
  return quotient * step;
}

// Rounding comes before the cast, so that a product such as 162359.9999 becomes 162360 instead of
// losing a second.
std::int64_t WholeSeconds(double degrees) {
  return static_cast<std::int64_t>(std::nearbyint(degrees * 3600));
}

}  // namespace

database::Corners PlotCornersFromLines(const std::array<std::string, 4>& lines,
                                       database::Units units) {
  database::Corners corners{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      corners[i] = ReadCornerLine(lines[i], units);
    } catch (const std::exception&) {
      // Whatever the reader or the conversion threw, the caller gets one exception type; for i = 1
      // the text starts with PLOT CORNER SW.
      throw PlotCornerError(std::string("PLOT CORNER ") + kCornerNames[i] +
                            " CANNOT BE READ: " + lines[i]);
    }
  }
  return corners;
}

PlotConversion::PlotConversion(database::Units units, const geometry::BoxD& frame, float xScale,
                               float yScale, std::optional<console::FrameProjection> projection)
    : units_(units),
      frame_(frame),
      xScale_(xScale),
      yScale_(yScale),
      unitFactor_(units == database::Units::kGeodetic ? drawing::kGeodeticUnitFactor
                                                      : drawing::kCartesianUnitFactor),
      projection_(projection) {}

geometry::Point PlotConversion::FrameToInches(PointD frameUnits) const {
  return {drawing::ToPlotInches(unitFactor_, frameUnits.x, frame_.xMin, xScale_),
          drawing::ToPlotInches(unitFactor_, frameUnits.y, frame_.yMin, yScale_)};
}

geometry::Point PlotConversion::ToInches(Point stored) const {
  if (units_ == database::Units::kCartesian)
    return FrameToInches(database::PlaneOrder(stored, units_));
  // Geodetic points hold latitude first, while the projector takes longitude first; the named
  // fields keep the two from being swapped.
  const projection::PlanePoint plane = projection_->projector.Forward(
      projection_->parameters, {.longitude = stored.longitude(), .latitude = stored.latitude()});
  return FrameToInches({plane.x, plane.y});
}

geometry::Box PlotConversion::Window() const {
  const geometry::Point corner = FrameToInches({frame_.xMax, frame_.yMax});
  return {0, 0, corner.x, corner.y};
}

// With points 0 and 1 inside, 2 and 3 beyond the right side and 4 inside, the pieces are {0, 1, 2}
// and {3, 4}: segment 2-3 is dropped, yet both outside points remain as ends.
std::vector<std::vector<std::size_t>> CutLineAtFrame(std::span<const Point> points,
                                                     const geometry::BoxD& limits) {
  std::vector<std::vector<std::size_t>> pieces;
  if (points.size() < 2)
    return pieces;
  const auto code = [&](std::size_t i) {
    return geometry::ClipOutcode({points[i].first, points[i].second}, limits);
  };
  std::vector<std::size_t> piece;
  unsigned c1 = code(0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const unsigned c2 = code(i);
    // A shared bit means both ends lie beyond the same side, so the segment cannot meet the frame.
    // No piece is open in that case, because an outside c1 has already closed it.
    if ((c1 & c2) == 0) {
      // Only the start is added here; the end follows as the start of the next segment, or below
      // when it is outside or last.
      piece.push_back(i - 1);
      if (c2 != 0) {
        piece.push_back(i);
        pieces.push_back(std::move(piece));
        piece.clear();
      }
      if (i == points.size() - 1)
        piece.push_back(i);
    }
    c1 = c2;
  }
  if (!piece.empty())
    pieces.push_back(std::move(piece));
  return pieces;
}

void ForEachCartesianNode(const geometry::BoxD& frame, double delta,
                          const NodeVisit<PointD>& visit) {
  // Negated so that NaN is caught too, since every ordered comparison with NaN is false.
  if (!(delta > 0))
    return;
  const double xFirst = std::floor(frame.xMin / delta);
  const double xLast = std::floor(frame.xMax / delta) + 1;
  const double yFirst = std::floor(frame.yMin / delta);
  const double yLast = std::floor(frame.yMax / delta) + 1;
  // Counting multiples keeps rounding errors from adding up. For x from 12 to 38 and delta 10, i
  // runs from 1 to 4 and gives 10, 20, 30 and 40; nodes outside the frame are visited as well.
  for (double i = xFirst; i <= xLast; ++i) {
    for (double j = yFirst; j <= yLast; ++j) {
      if (!visit({i * delta, j * delta}))
        return;
    }
  }
}

std::int64_t TickSeconds(double degrees, double minutes, double seconds) {
  return static_cast<std::int64_t>(std::nearbyint(degrees * 3600 + minutes * 60 + seconds));
}

void ForEachGeodeticNode(const database::Corners& corners, std::int64_t deltaSeconds,
                         const geometry::BoxD& limits, const NodeVisit<Point>& visit) {
  // This also keeps FloorToMultiple from dividing by zero and the loops from running forever.
  if (deltaSeconds <= 0)
    return;
  using database::Corner;
  const auto at = [&](Corner c) { return corners[static_cast<std::size_t>(c)]; };
  const std::int64_t south = FloorToMultiple(
      WholeSeconds(std::min(at(Corner::kSouthWest).latitude(), at(Corner::kSouthEast).latitude())),
      deltaSeconds);
  const std::int64_t north = FloorToMultiple(
      WholeSeconds(std::max(at(Corner::kNorthWest).latitude(), at(Corner::kNorthEast).latitude())),
      deltaSeconds);
  const std::int64_t west =
      FloorToMultiple(WholeSeconds(std::min(at(Corner::kNorthWest).longitude(),
                                            at(Corner::kSouthWest).longitude())),
                      deltaSeconds);
  const std::int64_t east =
      FloorToMultiple(WholeSeconds(std::max(at(Corner::kSouthEast).longitude(),
                                            at(Corner::kNorthEast).longitude())),
                      deltaSeconds);
  for (std::int64_t latitude = south; latitude <= north; latitude += deltaSeconds) {
    for (std::int64_t longitude = west; longitude <= east; longitude += deltaSeconds) {
      const Point node = Point::Geodetic(static_cast<double>(latitude) / 3600,
                                         static_cast<double>(longitude) / 3600);
      // The southern and western bounds are rounded down and may lie outside the limits, so each
      // node is tested first; visit is called for inside nodes only, and its false ends both
      // loops.
      if (geometry::ClipOutcode({node.first, node.second}, limits) == 0 && !visit(node))
        return;
    }
  }
}

}  // namespace orv::orvane
