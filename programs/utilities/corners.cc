/*
 * Gets the four corners of a data base from the user, in the order NW, SW, SE, NE. Cartesian units
 * lead to a choice of how many corners to type, other units to a menu of map types, where the
 * first four types need only the north-west corner and derive the rest from the type's extents.
 * Both menus repeat until an answer is valid, so the caller gets a complete set. A point holds x
 * then y when cartesian, latitude then longitude when geodetic.
 */
#include "utilities/corners.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "projection/dms_entry.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "utilities/data_bases.h"

namespace orv::orvtools {
namespace {

using database::Corners;
using database::Point;

constexpr int kMessageRow = 25;

Point AskXY(platform::Console& console, std::string_view prompt) {
  const auto [x, y] = text::Ask<float, float>(console, {.prompt = prompt});
  return {x, y};
}

Point AskLatLon(platform::Console& console, std::string_view heading) {
  PrintLine(console.display, heading);
  const projection::GeoPoint p = projection::InputLatLonDms(console);
  return {p.latitude, p.longitude};
}

Corners AskCartesianCorners(platform::Console& console) {
  constexpr std::string_view kIndent = "          ";
  platform::Display& display = console.display;
  for (;;) {
    PrintLine(display, "OPTIONAL METHODS FOR SPECIFYING DATA BASE CORNERS ");
    PrintLine(display, std::string(kIndent) + " 1 - SPECIFY UPPER RIGHT CORNER(X,Y)");
    PrintLine(display, std::string(kIndent) + " 2 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)");
    PrintLine(display, std::string(kIndent) + " 3 - ALL FOUR CORNERS");
    display.NewLine();
    switch (text::Ask<std::int16_t>(console, {.prompt = "ENTER OPTION: "})) {
      case 1: {
        // The lower left corner is taken as 0,0, so an answer of 20,15 gives NW 0,15, SW 0,0, SE
        // 20,0 and NE 20,15.
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        return Corners{Point{0, ur.second}, Point{0, 0}, Point{ur.first, 0}, ur};
      }
      case 2: {
        const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y): ");
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        return Corners{Point{ll.first, ur.second}, ll, Point{ur.first, ll.second}, ur};
      }
      case 3: {
        const Point ul = AskXY(console, "ENTER UPPER LEFT CORNER (X,Y):  ");
        const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y):  ");
        const Point lr = AskXY(console, "ENTER LOWER RIGHT CORNER (X,Y): ");
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        return Corners{ul, ll, lr, ur};
      }
      default:
        break;
    }
    display.Locate(kMessageRow, 1);
    display.Print("INVALID OPTION - HIT ANY KEY TO RETRY");
    console.keyboard.ReadKey();
    display.Clear();
  }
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
    if (type >= 1 && type <= 4) {
      // The menu counts from 1 and the table from 0. The type stays chosen from here on: a corner
      // off its grid repeats only the corner question, and an accepted corner is the one way out
      // of the inner loop.
      const MapType& mapType = kMapTypes[static_cast<std::size_t>(type - 1)];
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
    if (type == 5) {
      const Point nw = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER");
      const Point sw = AskLatLon(console, "ENTER LAT/LON OF SOUTHWEST CORNER");
      const Point se = AskLatLon(console, "ENTER LAT/LON OF SOUTHEAST CORNER");
      const Point ne = AskLatLon(console, "ENTER LAT/LON OF NORTHEAST CORNER");
      return {nw, sw, se, ne};
    }
    display.Locate(kMessageRow, 1);
    display.Print("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    console.keyboard.ReadKey();
    display.NewLine();
  }
}

}  // namespace

// Tests whether the angle is a whole multiple of the extent, whatever its sign. With an extent of
// 0.125 the step is 450 seconds: 39.875 degrees is 143550 seconds, 319 steps, and passes; 39.9 is
// 143640, 90 seconds off, and fails. The tolerance absorbs rounding in the arithmetic; the extent
// must not be 0.
bool OnMapTypeGrid(double degrees, double extent) {
  constexpr double kSecondsTolerance = 1e-6;
  const double seconds = std::abs(degrees) * 3600;
  const double step = extent * 3600;
  return std::abs(seconds - std::round(seconds / step) * step) < kSecondsTolerance;
}

// Latitude falls southwards and longitude grows eastwards, so western longitudes must be negative.
// From 40,-105 with both extents 0.125, the south-east corner is 39.875,-104.875.
Corners QuadrangleCorners(const MapType& type, Point northWest) {
  const Point southWest{northWest.first - type.latitudeExtent, northWest.second};
  const Point southEast{southWest.first, northWest.second + type.longitudeExtent};
  const Point northEast{northWest.first, southEast.second};
  return {northWest, southWest, southEast, northEast};
}

Corners AskDataBaseCorners(platform::Console& console, database::Units units) {
  return units == database::Units::kCartesian ? AskCartesianCorners(console)
                                              : AskMapTypeCorners(console);
}

}  // namespace orv::orvtools
