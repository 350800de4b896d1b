/*
 * Settles the plane in which the builders work and converts stored points into it. AskMapPlane
 * fills a MapPlane and, for geodetic data, the caller's projector; PlaneOf then ties both into one
 * conversion function, which ToPlane applies point by point. AskMapPlane must therefore succeed
 * before the other two are used on geodetic data.
 */
#include "polygon/map_window.h"

#include <string>

#include "projection/core.h"

namespace orv::polygon {

std::optional<MapPlane> AskMapPlane(const platform::Console& console,
                                    const console::ProjectionPrompt& prompt,
                                    database::MapDataBase& dataBase,
                                    projection::Projector& projector) {
  MapPlane plane;
  plane.units = dataBase.units();
  const database::Corners& corners = dataBase.header().corners;
  // Shared by both kinds of units; each caller adds its own line about the key, because what
  // follows the key differs.
  const auto refuseNoSize = [&console] {
    platform::Display& display = console.display;
    display.NewLine();
    display.Print(console::kNoSizeMessage);
    display.NewLine();
    display.Print(console::kNoSizeAdvice);
    display.NewLine();
  };
  // No projection is involved, so another file could not give the corners a size, and the function
  // gives up instead of asking again.
  if (plane.units == database::Units::kCartesian) {
    plane.frame = console::ComputeMapFrame(corners, plane.units, std::nullopt);
    if (console::HasNoSize(plane.frame.frame)) {
      refuseNoSize();
      console.display.Print("HIT ANY KEY TO CONTINUE");
      console.display.NewLine();
      console.keyboard.ReadKey();
      return std::nullopt;
    }
    return plane;
  }
  // Kept outside the loop so that a repeated prompt receives the name read in the round before.
  std::string lastFileName;
  for (;;) {
    std::optional<projection::MapProjection> read =
        console::AskProjectionFile(console, prompt, dataBase.name(), lastFileName);
    if (!read)
      return std::nullopt;
    lastFileName = read->fileName;
    plane.parameters = read->parameters;
    // Written to the caller's object before the frame is computed, so the frame and later
    // conversions use the same projection. A further round overwrites it.
    projector = read->projector;
    try {
      plane.frame = console::ComputeMapFrame(corners, plane.units,
                                             console::FrameProjection{plane.parameters, projector});
      if (!console::HasNoSize(plane.frame.frame))
        return plane;
      // A projection that leaves the map no size: another projection file may do.
      refuseNoSize();
      console.display.Print("HIT ANY KEY TO CHOOSE ANOTHER PROJECTION FILE");
      console.display.NewLine();
      console.keyboard.ReadKey();
    } catch (const projection::ProjectionError& error) {
      platform::Display& display = console.display;
      display.NewLine();
      display.Print("THE MAP CORNERS CANNOT BE PROJECTED WITH " + lastFileName);
      display.NewLine();
      display.Print(error.what());
      display.NewLine();
      display.Print("HIT ANY KEY TO CHOOSE ANOTHER PROJECTION FILE");
      display.NewLine();
      console.keyboard.ReadKey();
    }
  }
}

ComparisonPlane PlaneOf(const MapPlane& plane, projection::Projector& projector) {
  return PlaneFor(plane.units, projector, plane.parameters);
}

// Element i of the result belongs to points[i], because a failed point keeps its place.
std::vector<std::optional<geometry::PointD>> ToPlane(std::span<const database::Point> points,
                                                     const ComparisonPlane& plane) {
  std::vector<std::optional<geometry::PointD>> result;
  result.reserve(points.size());
  for (const database::Point& point : points)
    result.push_back(plane(point));
  return result;
}

}  // namespace orv::polygon
