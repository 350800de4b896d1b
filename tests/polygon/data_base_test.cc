// The engine between two data bases, as both builders use it: picked entries read from the
// input, the feature appended to the output.

#include <gtest/gtest.h>

#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "polygon/assembly.h"
#include "polygon/lines_fixture.h"

namespace orv::polygon {
namespace {

using database::DataBaseHeader;
using database::MapDataBase;
using database::Units;

class EngineDataBaseTest : public platform::ScratchDirectory {};

MapDataBase NewGeodetic(std::string_view name) {
  DataBaseHeader header;
  header.title = "RANGE";
  // Latitude comes first. The corners run from the north-west through the south-west, so the map
  // spans latitudes 40 to 41 and longitudes -105 to -104.
  header.corners = {Point{41, -105}, Point{40, -105}, Point{40, -104}, Point{41, -104}};
  return MapDataBase::Create(name, Units::kGeodetic, header);
}

TEST_F(EngineDataBaseTest, AGeodeticPolygonWithAnIslandFromLinesStoredInMixedDirections) {
  MapDataBase input = NewGeodetic("CONTACTS");
  // The outer ring runs (40, -105), (40, -104), (41, -104), (41, -105) in latitude and
  // longitude; its second and third lines were digitized against it.
  input.AppendEntry({.code = 5}, std::vector<Point>{{40, -105}, {40, -104.5}, {40, -104}});
  input.AppendEntry({.code = 5}, std::vector<Point>{{41, -104}, {40, -104}});
  input.AppendEntry({.code = 5}, std::vector<Point>{{40, -105}, {41, -105}, {41, -104}});
  // The island is one line whose last point repeats its first, so it forms a ring by itself.
  input.AppendEntry(
      {.code = 5},
      std::vector<Point>{{40.4, -104.6}, {40.4, -104.4}, {40.6, -104.4}, {40.4, -104.6}});
  SelectionList lines;
  // Entries are numbered from 1 in the order appended. Key 3 on the third line ends the outer ring
  // and key 2 on the fourth ends the polygon.
  for (const auto& [number, key] : {std::pair{1, '0'}, {2, '0'}, {3, '3'}, {4, '2'}}) {
    lines.push_back({input.ReadEntry(number), *SelectionKeyFromChar(key)});
  }

  projection::Projector projector;
  projection::ProjectionParameters mercator;
  mercator.code = 4;
  mercator.values = {6378.2064, 6356.5838, -105, 0, 0, 0, 0, 0, 0};
  mercator.centralMeridian = -105;
  const FeatureResult result = BuildFeature({.code = 410, .p1 = 0, .p2 = 0}, lines,
                                            PlaneFor(Units::kGeodetic, projector, mercator), {});
  const AssembledPolygon feature = Assembled(result);
  // The outer ring joins lines of 3, 2 and 3 points, the last two reversed. Each of the two joints
  // appears once, which leaves 6 points including the closing one, so the island starts at index
  // 6. The points are the stored degrees, not projected coordinates.
  const std::vector<Point> expected{{40, -105},     {40, -104.5},  {40, -104},     {41, -104},
                                    {41, -105},     {40, -105},    {40.4, -104.6}, {40.4, -104.4},
                                    {40.6, -104.4}, {40.4, -104.6}};
  EXPECT_EQ(feature.points, expected);
  EXPECT_EQ(feature.ringStarts, (std::vector<std::size_t>{0, 6}));

  MapDataBase output = NewGeodetic("AREAS");
  const std::int32_t number = output.AppendEntry(feature.values, feature.points);
  // `output` is still open here, so the append itself must have put the entry where a second,
  // read-only opening finds it.
  const database::Entry written =
      MapDataBase::OpenDataBaseFiles("AREAS", {}, MapDataBase::Access::kReadOnly).ReadEntry(number);
  // The code is the one given for the feature; the picked lines carry code 5.
  EXPECT_EQ(written.record.code, 410);
  EXPECT_EQ(written.points, expected);
}

}  // namespace
}  // namespace orv::polygon
