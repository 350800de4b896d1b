/*
 * Asks for the four corners of a data base and works out the map rectangle they span.
 * SpecifyDatabaseCorners chooses a menu by the units, and each menu repeats until an answer can be
 * used. Corners are built in the order upper left, lower left, lower right, upper right, which the
 * code indexing them relies on. A Point is (x, y) in Cartesian units but (latitude, longitude) in
 * geodetic ones, so ComputeMapFrame swaps the pair before it projects.
 */
#include "main/corners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "map/console/text_screen.h"
#include "projection/dms_entry.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"

namespace orv::orvane {
namespace {

using database::Corners;
using database::Point;

void PrintLine(platform::Display& display, std::string_view line) {
  display.Print(line);
  display.NewLine();
}

Point AskXY(platform::Console& console, std::string_view prompt) {
  const auto [x, y] = text::Ask<float, float>(console, {.prompt = prompt});
  return {x, y};
}

// Latitude goes into the first member and longitude into the second; QuadrangleCorners and
// ComputeMapFrame depend on that order.
Point AskLatLon(platform::Console& console, std::string_view heading) {
  PrintLine(console.display, heading);
  const projection::GeoPoint p = projection::InputLatLonDms(console);
  return {p.latitude, p.longitude};
}

// The keyboard options end in a full set of corners, so std::nullopt can come only from
// `digitize`.
std::optional<Corners> AskCartesianCorners(platform::Console& console,
                                           const CornerDigitizer& digitize) {
  constexpr std::string_view kIndent = "          ";
  platform::Display& display = console.display;
  for (;;) {
    PrintLine(display, "OPTIONAL METHODS FOR SPECIFYING DATA BASE CORNERS ");
    PrintLine(display, "FROM DIGITIZER");
    PrintLine(display, std::string(kIndent) + " 1 - ALL FOUR CORNERS FROM DIGITIZER");
    PrintLine(display, "FROM KEYBOARD");
    PrintLine(display, std::string(kIndent) + " 2 - SPECIFY UPPER RIGHT CORNER(X,Y)");
    PrintLine(display, std::string(kIndent) + " 3 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)");
    PrintLine(display, std::string(kIndent) + " 4 - ALL FOUR CORNERS");
    display.NewLine();
    const auto option = text::Ask<std::int16_t>(console, {.prompt = "ENTER OPTION: "});
    switch (option) {
      case 1:
        // With an empty `digitize`, option 1 leaves the switch and is answered as an invalid
        // option.
        if (!digitize)
          break;
        return digitize();
      case 2: {
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        // The lower left corner is the origin here. An upper right of (100, 50) gives (0, 50), (0,
        // 0), (100, 0), (100, 50).
        return Corners{Point{0, ur.second}, Point{0, 0}, Point{ur.first, 0}, ur};
      }
      case 3: {
        const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y): ");
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        // The other two corners are mixed from the two typed. Lower left (10, 20) and upper right
        // (110, 70) give an upper left of (10, 70) and a lower right of (110, 20).
        return Corners{Point{ll.first, ur.second}, ll, Point{ur.first, ll.second}, ur};
      }
      case 4: {
        const Point ul = AskXY(console, "ENTER UPPER LEFT CORNER (X,Y):  ");
        const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y):  ");
        const Point lr = AskXY(console, "ENTER LOWER RIGHT CORNER (X,Y): ");
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        return Corners{ul, ll, lr, ur};
      }
      default:
        break;
    }
    display.Locate(25, 1);
    display.Print("INVALID OPTION - HIT ANY KEY TO RETRY");
    console.keyboard.ReadKey();
    display.Clear();
  }
}

}  // namespace

// True when `degrees` is a whole multiple of `extent`, compared in seconds of arc. With an extent
// of 0.125 the step is 450 seconds: 40.125 degrees is 144450 seconds, or 321 steps, and passes;
// 40.1 degrees is 144360 seconds, 90 short of a step, and fails. The sign plays no part. `extent`
// must not be zero, as it is divided by.
bool OnMapTypeGrid(double degrees, double extent) {
  constexpr double kSecondsTolerance = 1e-6;
  const double seconds = std::abs(degrees) * 3600;
  const double step = extent * 3600;
  // A tolerance is needed because degrees made from minutes and seconds are seldom exact binary
  // fractions.
  return std::abs(seconds - std::round(seconds / step) * step) < kSecondsTolerance;
}

// Latitude falls towards the south and longitude grows towards the east. From (40, -105) with both
// extents 0.125, the south edge is at 39.875 and the east edge at -104.875.
Corners QuadrangleCorners(const MapType& type, Point northWest) {
  const Point southWest{northWest.first - type.latitudeExtent, northWest.second};
  const Point southEast{southWest.first, northWest.second + type.longitudeExtent};
  const Point northEast{northWest.first, southEast.second};
  return {northWest, southWest, southEast, northEast};
}

Corners AskMapTypeCorners(platform::Console& console) {
  platform::Display& display = console.display;
  for (;;) {
    PrintLine(display, "TYPES OF MAPS");
    display.NewLine();
    for (std::size_t i = 0; i < kMapTypes.size(); ++i) {
      PrintLine(display, text::NumberText(static_cast<std::int16_t>(i + 1)) + " - " +
                             std::string(kMapTypes[i].menuText));
    }
    display.NewLine();
    const auto type = text::Ask<std::int16_t>(console, {.prompt = "ENTER TYPE: "});
    // Types 1 to 4 need only the northwest corner, as the extents of the map type give the rest.
    // The range is tested before the number becomes an index.
    if (type >= 1 && type <= 4) {
      const MapType& mapType = kMapTypes[static_cast<std::size_t>(type - 1)];
      // A corner off the grid is asked for again here, without going back to the menu; the loop
      // ends only with a corner that fits.
      for (;;) {
        const Point northWest = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER");
        if (OnMapTypeGrid(northWest.first, mapType.latitudeExtent) &&
            OnMapTypeGrid(northWest.second, mapType.longitudeExtent)) {
          return QuadrangleCorners(mapType, northWest);
        }
        PrintLine(display, "INVALID COORDINATE FOR THIS TYPE OF MAP");
        PrintLine(display, "CHECK AND RE-ENTER");
      }
    }
    // Type 5 takes the four corners as typed, with no grid test.
    if (type == 5) {
      const Point nw = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER");
      const Point sw = AskLatLon(console, "ENTER LAT/LON OF SOUTHWEST CORNER");
      const Point se = AskLatLon(console, "ENTER LAT/LON OF SOUTHEAST CORNER");
      const Point ne = AskLatLon(console, "ENTER LAT/LON OF NORTHEAST CORNER");
      return {nw, sw, se, ne};
    }
    display.Locate(25, 1);
    display.Print("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    console.keyboard.ReadKey();
    display.NewLine();
  }
}

std::optional<Corners> SpecifyDatabaseCorners(platform::Console& console, database::Units units,
                                              const CornerDigitizer& digitize) {
  if (units == database::Units::kCartesian)
    return AskCartesianCorners(console, digitize);
  return AskMapTypeCorners(console);
}

namespace {

// The box starts inside out, so the first point sets all four sides. An empty span gives that
// inverted box back.
geometry::BoxD ExtentOf(std::span<const geometry::PointD> points) {
  geometry::BoxD box{1e23, 1e23, -1e23, -1e23};
  for (const geometry::PointD& p : points) {
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
  }
  return box;
}

}  // namespace

MapFrame ComputeMapFrame(const Corners& corners, database::Units units,
                         std::optional<FrameProjection> projection) {
  MapFrame result;
  std::array<geometry::PointD, 4> stored{};
  for (std::size_t i = 0; i < 4; ++i)
    stored[i] = {corners[i].first, corners[i].second};
  // For geodetic corners the x sides of this extent are latitudes and the y sides longitudes,
  // since the pairs are taken over unswapped.
  result.cornerExtent = ExtentOf(stored);

  // This must come before `projection` is dereferenced below. Cartesian frames need no projection
  // and ignore one that is given.
  if (units == database::Units::kGeodetic && !projection)
    throw std::invalid_argument("a geodetic map frame needs its projection");
  if (units == database::Units::kCartesian) {
    // Only the first four projected points are filled for Cartesian units.
    std::copy(stored.begin(), stored.end(), result.projected.begin());
    result.frame = result.cornerExtent;
    return result;
  }

  const double meridian = projection->parameters.centralMeridian;
  // The two added points lie on the central meridian at the lowest and highest corner latitude. A
  // parallel may be drawn as a curve, which can reach farther north or south there than at the
  // corners.
  const std::array<Point, 6> geodetic{corners[0],
                                      corners[1],
                                      corners[2],
                                      corners[3],
                                      Point{result.cornerExtent.xMin, meridian},
                                      Point{result.cornerExtent.xMax, meridian}};
  for (std::size_t i = 0; i < geodetic.size(); ++i) {
    // The projection takes longitude first, then latitude, the reverse of the stored pair.
    const auto plane = projection::TransformCoordinates(
        projection->projector, projection->parameters, projection::JobCode::kForward,
        {geodetic[i].second, geodetic[i].first});
    result.projected[i] = {plane[0], plane[1]};
  }
  // The meridian points are left out at first, so that the x range they are tested against comes
  // from the corners alone.
  result.frame = ExtentOf(std::span(result.projected).first<4>());
  for (std::size_t i = 4; i < 6; ++i) {
    const geometry::PointD& p = result.projected[i];
    // A meridian point counts only if it falls between the sides of the map. With x from 100 to
    // 200 and yMax 50, a point at (150, 52) raises yMax to 52, while one at (250, 52) changes
    // nothing.
    if (p.x >= result.frame.xMin && p.x <= result.frame.xMax) {
      result.frame.yMin = std::min(result.frame.yMin, p.y);
      result.frame.yMax = std::max(result.frame.yMax, p.y);
    }
  }
  return result;
}

}  // namespace orv::orvane
