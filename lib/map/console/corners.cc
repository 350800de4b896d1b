/*
 * Runs the dialogues that give a new data base its four corners, in the order upper left, lower
 * left, lower right, upper right (NW, SW, SE, NE). AskCorners picks the dialogue by units: the
 * cartesian one maps an option number through the CornerMenu to a method, the geodetic one maps a
 * type number to a quadrangle size. Invalid numbers are asked again in a loop, while a tablet run
 * without corners ends the dialogue with std::nullopt. SpecifyDatabaseCorners and
 * AskMapTypeCorners run the same dialogues and drop the chosen number.
 */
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

Point AskXY(platform::Console& console, std::string_view prompt) {
  const auto [x, y] = text::Ask<float, float>(console, {.prompt = prompt});
  return {x, y};
}

// A geodetic Point takes latitude before longitude, the reverse of the x, y order of a cartesian
// one.
Point AskLatLon(platform::Console& console, std::string_view heading,
                projection::LetterRule letters) {
  console.display.PrintLine(heading);
  const projection::GeoPoint p = projection::InputLatLonDms(console, letters);
  return Point::Geodetic(p.latitude, p.longitude);
}

std::optional<Corners> AskByMethod(platform::Console& console, CornerMethod method,
                                   const CornerDigitizer& digitize) {
  switch (method) {
    case CornerMethod::kDigitizer:
      return digitize();
    case CornerMethod::kUpperRight: {
      const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
      // An answer of 10,8 gives (0, 8), (0, 0), (10, 0), (10, 8).
      return Corners{Point{0, ur.second}, Point{0, 0}, Point{ur.first, 0}, ur};
    }
    case CornerMethod::kLowerLeftUpperRight: {
      const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y): ");
      const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
      // The other two corners take one coordinate from each typed point: 2,3 and 10,8 give upper
      // left (2, 8) and lower right (10, 3).
      return Corners{Point{ll.first, ur.second}, ll, Point{ur.first, ll.second}, ur};
    }
    case CornerMethod::kAllFour: {
      const Point ul = AskXY(console, "ENTER UPPER LEFT CORNER (X,Y):  ");
      const Point ll = AskXY(console, "ENTER LOWER LEFT CORNER (X,Y):  ");
      const Point lr = AskXY(console, "ENTER LOWER RIGHT CORNER (X,Y): ");
      const Point ur = AskXY(console, "ENTER UPPER RIGHT CORNER (X,Y): ");
      return Corners{ul, ll, lr, ur};
    }
  }
  return std::nullopt;
}

std::optional<CornerAnswer> AskCartesianCorners(platform::Console& console, const CornerMenu& menu,
                                                const CornerDigitizer& digitize) {
  platform::Display& display = console.display;
  for (;;) {
    display.PrintLine("OPTIONAL METHODS FOR SPECIFYING DATA BASE CORNERS ");
    for (const std::string_view line : menu.lines)
      display.PrintLine(line);
    display.NewLine();
    const auto option = text::Ask<std::int16_t>(console, {.prompt = "ENTER OPTION: "});
    // Both bounds are needed: 0 would pass the upper one alone and then index before the first
    // method. The number of methods sets the highest option, so 4 is valid on the main menu and
    // refused on the utilities' menu.
    if (option >= 1 && static_cast<std::size_t>(option) <= menu.methods.size()) {
      const CornerMethod method = menu.methods[static_cast<std::size_t>(option - 1)];
      // An empty std::function throws when it is called, so the tablet option without digitize
      // falls through to the refusal below.
      if (method != CornerMethod::kDigitizer || digitize) {
        const std::optional<Corners> corners = AskByMethod(console, method, digitize);
        // The keyboard methods return corners, so this is a tablet run that ended without them;
        // the menu is not shown again.
        if (!corners)
          return std::nullopt;
        return CornerAnswer{*corners, option};
      }
    }
    display.Locate(25, 1);
    display.Print("INVALID OPTION - HIT ANY KEY TO RETRY");
    console.keyboard.ReadKey();
    display.Clear();
  }
}

}  // namespace

// The outer loop repeats the type menu after an invalid number; the inner one repeats only the
// corner question and keeps the type already chosen.
CornerAnswer AskMapType(platform::Console& console, projection::LetterRule letters) {
  platform::Display& display = console.display;
  for (;;) {
    display.PrintLine("TYPES OF MAPS");
    display.NewLine();
    for (std::size_t i = 0; i < kMapTypes.size(); ++i) {
      display.PrintLine(text::NumberText(static_cast<std::int16_t>(i + 1)) + " - " +
                        std::string(kMapTypes[i].menuText));
    }
    display.NewLine();
    const auto type = text::Ask<std::int16_t>(console, {.prompt = "ENTER TYPE: "});
    if (type >= 1 && type <= 4) {
      const MapType& mapType = kMapTypes[static_cast<std::size_t>(type - 1)];
      for (;;) {
        const Point northWest = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER", letters);
        // Each coordinate must be a multiple of its own extent: for type 3, latitude 40.5 with
        // longitude 105 passes, but longitude 105.5 is refused because that extent is 1 degree.
        if (OnMapTypeGrid(northWest.latitude(), mapType.latitudeExtent) &&
            OnMapTypeGrid(northWest.longitude(), mapType.longitudeExtent)) {
          return {QuadrangleCorners(mapType, northWest), type};
        }
        display.PrintLine("INVALID COORDINATE FOR THIS TYPE OF MAP");
        display.PrintLine("CHECK AND RE-ENTER");
      }
    }
    // Type 5 has no extent to test against, so its four corners are taken as typed, asked in the
    // order in which they are stored.
    if (type == 5) {
      const Point nw = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER", letters);
      const Point sw = AskLatLon(console, "ENTER LAT/LON OF SOUTHWEST CORNER", letters);
      const Point se = AskLatLon(console, "ENTER LAT/LON OF SOUTHEAST CORNER", letters);
      const Point ne = AskLatLon(console, "ENTER LAT/LON OF NORTHEAST CORNER", letters);
      return {{nw, sw, se, ne}, 5};
    }
    display.Locate(25, 1);
    display.Print("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    console.keyboard.ReadKey();
    display.NewLine();
  }
}

Corners AskMapTypeCorners(platform::Console& console) {
  return AskMapType(console).corners;
}

std::optional<CornerAnswer> AskCorners(platform::Console& console, database::Units units,
                                       const CornerMenu& menu, const CornerDigitizer& digitize,
                                       projection::LetterRule letters) {
  // The menu and digitize matter only on this branch; a geodetic data base ignores both.
  if (units == database::Units::kCartesian)
    return AskCartesianCorners(console, menu, digitize);
  return AskMapType(console, letters);
}

std::optional<Corners> SpecifyDatabaseCorners(platform::Console& console, database::Units units,
                                              const CornerMenu& menu,
                                              const CornerDigitizer& digitize) {
  // The letter rule is left at its default, so typed latitudes and longitudes are read by the
  // strict rule.
  const std::optional<CornerAnswer> answer = AskCorners(console, units, menu, digitize);
  if (!answer)
    return std::nullopt;
  return answer->corners;
}

}  // namespace orv::console
