#include "map/console/corners.h"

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

namespace orv::console {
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

Point AskLatLon(platform::Console& console, std::string_view heading) {
  PrintLine(console.display, heading);
  const projection::GeoPoint p = projection::InputLatLonDms(console);
  return {p.latitude, p.longitude};
}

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
        if (!digitize)
          break;
        return digitize();
      case 2: {
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
        return Corners{Point{0, ur.second}, Point{0, 0}, Point{ur.first, 0}, ur};
      }
      case 3: {
        const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y): ");
        const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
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

}  // namespace orv::console
