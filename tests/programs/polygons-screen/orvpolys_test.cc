// ORVPOLYS driven through its whole dialogue: the mouse and the cursor keys pick lines of a
// small map; the features are read back from the output data base.

#include "polygons-screen/orvpolys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "map/console/map_frame.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "pointing/frame.h"
#include "polygon/lines_fixture.h"
#include "projection/parameters_file.h"
#include "projection/projection.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::orvpolys {
namespace {

using testing::NoPrinter;

using database::MapDataBase;
using database::Point;
using database::Units;
using ::testing::HasSubstr;

/// The lines of a square map 10 units a side, stored in mixed directions, and an island. Each
/// line has a vertex that no other line shares, where it is picked.
struct MapLines {
  std::vector<std::vector<Point>> lines;
  // Runs parallel to `lines`: pickAt[i] is a vertex of lines[i], so both lists must keep the same
  // order and length.
  std::vector<Point> pickAt;
};

// The offsets u and v run from 0 to 10 whatever the side. For a geodetic map the first coordinate
// is the latitude, so with x0 = 40 and side = 0.1 the vertex at(5, 0) is latitude 40.05 on the
// western edge. The second and third lines are stored against the direction of the outline that
// starts with the first, so a closed ring comes out only if the program reverses both.
MapLines SquareWithIsland(double x0, double y0, double side) {
  auto at = [&](double u, double v) { return Point{x0 + u * side / 10, y0 + v * side / 10}; };
  return {{{at(0, 0), at(5, 0), at(10, 0)},
           {at(10, 10), at(10, 5), at(10, 0)},
           {at(0, 0), at(0, 10), at(10, 10)},
           {at(4, 4), at(6, 4), at(6, 6), at(4, 4)}},
          {at(5, 0), at(10, 5), at(0, 10), at(6, 4)}};
}

// Each test lays its files in the scratch directory, queues the keys and clicks of the whole
// dialogue, and only then calls Run. MakeInput has to come before the picks, because their pixels
// are worked out from the stored data base.
class OrvpolysTest : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    Put("CONFIG8.SCR", "VGAC\r\n");
  }

  // Writes the data base LINES and the plot control file LINES.PLT, the default the program offers
  // for that name. Every input line gets code 5, so a 410 or 810 in the output can only come from
  // the dialogue.
  void MakeInput(Units units, const database::Corners& corners, const MapLines& map, float scale) {
    database::DataBaseHeader header;
    header.title = "LINES";
    header.corners = corners;
    MapDataBase input = MapDataBase::Create("LINES", units, header);
    for (const auto& line : map.lines)
      input.AppendEntry({.code = 5}, line);
    const std::string s = std::to_string(scale);
    // One value serves as both the X and the Y scale, which PixelOf relies on when it divides both
    // axes by the same number.
    Put("LINES.PLT", "Y\r\n" + s + "," + s +
                         "\r\n0,0\r\nN\r\nN\r\n20,4\r\n5,2,0,0,\"CONTACT\"\r\n0,0,0,0,\"END\"\r\n");
  }

  // Gives the exit status when the program ends by itself, and nullopt when it still asks for
  // input after the scripted keys have run out. Tests of a prompt expect nullopt and then look at
  // the screen left behind.
  std::optional<int> Run() {
    platform::Platform platform = testing::FakePlatform(fake.console(), {ports, printer, shell});
    return testing::RunProgram(orvpolys::Run, platform);
  }

  /// The four lines of `map` picked with the mouse at their own vertices, each after its
  /// function key and C: SELECT twice, END INT on the last line of the outer ring, END POL on
  /// the island.
  void PickPolygonWithIsland(const MapLines& map, Units units, float scale) {
    // One function key per line, in the order of map.lines: 0 for the first two, 3 for the line
    // that closes the outline, 2 for the island.
    const std::string_view keys = "0032";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      fake.keys.Type(keys.substr(i, 1)).Type("C");
      fake.mouse.Click(platform::MouseButton::kLeft, PixelOf(map.pickAt[i], units, scale));
    }
  }

  /// The pixel of a stored point on the whole map, as the screen shows it.
  platform::PixelPoint PixelOf(Point stored, Units units, float scale) {
    // The corners are read back from LINES, so the frame computed here rests on the same header
    // the program reads.
    MapDataBase copy = MapDataBase::OpenDataBaseFiles("LINES", {}, MapDataBase::Access::kReadOnly);
    const database::Corners corners = copy.header().corners;
    // Only a geodetic map is projected, and then with the fixture's `parameters`, which the test
    // must have filled before it asks for a pixel.
    const console::MapFrame frame = console::ComputeMapFrame(
        corners, units,
        units == Units::kGeodetic
            ? std::optional<console::FrameProjection>(std::in_place, parameters, projector)
            : std::nullopt);
    geometry::PointD plane = database::PlaneOrder(stored, units);
    float factor = 1.0F;
    if (units == Units::kGeodetic) {
      const projection::PlanePoint xy = projector.Forward(
          parameters, {.longitude = stored.longitude(), .latitude = stored.latitude()});
      plane = {xy.x, xy.y};
      // The ellipsoid axes in the .PRJ files are in kilometres, and so are the projected
      // coordinates; 39370.1 inches make a kilometre. At 1:24 000 one kilometre thus becomes about
      // 1.64 inches of plot.
      factor = 39370.1F;
    }
    const double width = (frame.frame.xMax - frame.frame.xMin) * factor / scale;
    const double height = (frame.frame.yMax - frame.frame.yMin) * factor / scale;
    // The plot is fitted to the screen as a whole. The 10 by 10 inch Cartesian map fills the 460
    // pixels of height, which gives 46 pixels to the inch.
    const pointing::ScreenFrame screen =
        pointing::FitScreenFrame({0, 0, width, height}, pointing::kPlotInchWorld,
                                 {platform::ScreenMode::kVga, 639, 460, 1.0F, 30});
    // Positions are measured from the frame's lower-left corner: on the Cartesian map (5, 0) lies
    // 5 inches, or 230 pixels, to the right of it.
    return pointing::WorldToPixel(screen, {(plane.x - frame.frame.xMin) * factor / scale,
                                           (plane.y - frame.frame.yMin) * factor / scale});
  }

  static std::vector<database::Entry> Output() { return polygon::ReadEntries("AREAS"); }

  testing::FakeConsole fake;
  testing::FakePorts ports;
  NoPrinter printer;
  testing::FakeShell shell;
  projection::Projector projector;
  // Left at its defaults by the Cartesian tests, where PixelOf does not project.
  projection::ProjectionParameters parameters;
};

// The order is upper left, lower left, lower right, upper right; the geodetic tests list their
// corners the same way, latitude first.
constexpr database::Corners kSquareCorners{Point{0, 10}, Point{0, 0}, Point{10, 0}, Point{10, 10}};

/// The area of a feature read ring by ring: a ring ends on the point equal to its start; the
/// first ring is the outline and every later ring an island.
double AreaOfRings(const std::vector<Point>& points) {
  double total = 0;
  std::size_t start = 0;
  bool first = true;
  for (std::size_t i = start + 1; i < points.size(); ++i) {
    // The comparison is exact, so a ring whose last point differs at all from its first is not
    // closed here and adds nothing to the area.
    if (points[i] != points[start])
      continue;
    double twice = 0;
    // The shoelace sum gives twice the signed area; the absolute value below makes the direction
    // of the ring irrelevant. For the island (4, 4), (6, 4), (6, 6) the terms are -8, 12 and 0, so
    // the area is 4 / 2 = 2.
    for (std::size_t k = start; k < i; ++k)
      twice += points[k].first * points[k + 1].second - points[k + 1].first * points[k].second;
    total += (first ? 1 : -1) * std::abs(twice) / 2;
    first = false;
    start = i + 1;
    // The loop's own increment then moves to the second point of the next ring. With the 11 points
    // of the square and its island, the outline closes at index 6, start becomes 7 and the scan
    // resumes at 8.
    i = start;
  }
  return total;
}

TEST_F(OrvpolysTest, MousePicksAPolygonWithAnIslandAfterARejectedOne) {
  const MapLines map = SquareWithIsland(0, 0, 10);
  MakeInput(Units::kCartesian, kSquareCorners, map, 1.0F);
  fake.keys.Type("LINES\r\rAREAS\r");
  // The same picks are made twice: D rejects the first feature, C accepts the second. The rejected
  // lines must therefore be free to be picked again.
  for (int feature = 0; feature < 2; ++feature) {
    fake.keys.Type("410\r0\r0\r");
    PickPolygonWithIsland(map, Units::kCartesian, 1.0F);
    fake.keys.Type(feature == 0 ? "D" : "C");
  }
  fake.keys.Type("999\r");
  ASSERT_EQ(Run(), 0);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].record.firstRecord, 6);  // the rejected feature wrote nothing
  EXPECT_EQ(entries[0].record.code, 410);
  const std::vector<Point> expected{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10},
                                    {0, 0}, {4, 4}, {6, 4},  {6, 6},  {4, 4}};
  EXPECT_EQ(entries[0].points, expected);
  EXPECT_DOUBLE_EQ(AreaOfRings(entries[0].points), 100.0 - 2.0);
}

TEST_F(OrvpolysTest, CursorKeysPickAMergedLine) {
  const MapLines map = SquareWithIsland(0, 0, 10);
  MakeInput(Units::kCartesian, kSquareCorners, map, 1.0F);
  // Without a mouse the program takes its points from the cross moved by the cursor keys.
  fake.mouse.SetPresent(false);
  fake.keys.Type("LINES\r\rAREAS\r5\r7\r8\r");
  // The cross starts at the map's lower-left corner, pixel (29, 460), and goes 10 pixels a
  // step: 23 steps right reach (5, 0) of the 46-pixel inch, then 23 up (10, 5)... after 23
  // more right.
  fake.keys.Type("0");
  for (int i = 0; i < 23; ++i)
    fake.keys.Press(platform::ExtendedKey::kRight);
  // Enter takes the point under the cross, C confirms the line found there, and 1 begins the pick
  // of the second and last line.
  fake.keys.Type("\rC1");
  // The cross goes on from where the first pick left it: 230 pixels right and 230 up lead from (5,
  // 0) to (10, 5).
  for (int i = 0; i < 23; ++i)
    fake.keys.Press(platform::ExtendedKey::kRight).Press(platform::ExtendedKey::kUp);
  fake.keys.Type("\rCC999\r");
  ASSERT_EQ(Run(), 0);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].record.code, 5);
  EXPECT_EQ(entries[0].record.p1, 7);
  EXPECT_EQ(entries[0].record.p2, 8);
  EXPECT_EQ(entries[0].points, (std::vector<Point>{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}));
}

TEST_F(OrvpolysTest, TheProjectionIsAskedOnAClearedScreenWithoutAFileList) {
  const MapLines map = SquareWithIsland(40, -105.1, 0.1);
  MakeInput(Units::kGeodetic,
            {Point{40.1, -105.1}, Point{40, -105.1}, Point{40, -105}, Point{40.1, -105}}, map,
            24000.0F);
  Put("LINES.PRJ", "1\r\n6378.2064\r\n6356.5838\r\n105,0,0,W\r\n0.9996\r\n");
  // A second parameters file in the directory: if the program listed the files, the exact
  // comparison of the screen below would fail.
  Put("OTHER.PRJ", "1\r\n6378.2064\r\n6356.5838\r\n105,0,0,W\r\n0.9996\r\n");
  fake.keys.Type("LINES\r\r");  // the keys end at the projection prompt
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(testing::ScreenString(fake.display),
            "ENTER FILENAME OF PROJECTION PARAMETERS (LINES.PRJ)?");
}

TEST_F(OrvpolysTest, GeodeticPolygonWithAnIsland) {
  const MapLines map = SquareWithIsland(40, -105.1, 0.1);
  const database::Corners corners{Point{40.1, -105.1}, Point{40, -105.1}, Point{40, -105},
                                  Point{40.1, -105}};
  MakeInput(Units::kGeodetic, corners, map, 24000.0F);
  Put("LINES.PRJ", "1\r\n6378.2064\r\n6356.5838\r\n105,0,0,W\r\n0.9996\r\n");
  platform::TextReader prj("LINES.PRJ");
  // Must precede PickPolygonWithIsland, which projects the picked vertices with these parameters
  // to find their pixels.
  parameters = projection::ReadProjectionParameters(prj, {});
  fake.keys.Type("LINES\r\r\rAREAS\r810\r1\r2\r");
  PickPolygonWithIsland(map, Units::kGeodetic, 24000.0F);
  fake.keys.Type("C999\r");
  const std::optional<int> status = Run();
  ASSERT_EQ(status, 0) << testing::ScreenString(fake.display);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  const std::vector<Point>& points = entries[0].points;
  ASSERT_EQ(points.size(), 11U);
  EXPECT_EQ(points[0], map.lines[0][0]);
  EXPECT_EQ(points[3], map.lines[1][1]);  // the second line reversed
  EXPECT_EQ(points[6], points[0]);        // the outline closed exactly
  EXPECT_EQ(points[10], points[7]);       // the island closed
  // In square degrees: 0.1 by 0.1 for the outline, less half of 0.02 by 0.02 for the island. A
  // tolerance is needed because large products of latitude and longitude nearly cancel in the sum.
  EXPECT_NEAR(AreaOfRings(points), 0.01 - 0.0002, 1e-12);
}

TEST(LineHitTest, NearAVertexOrBesideASegmentStrictlyWithinTheDistance) {
  const std::vector<std::optional<PointD>> segment{PointD{0, 0}, PointD{10, 0}};
  const std::vector<std::optional<PointD>> brokenAtItsMiddle{PointD{0, 0}, std::nullopt,
                                                             PointD{10, 0}};
  const std::vector<std::optional<PointD>> onePointTwice{PointD{0, 0}, PointD{0, 0}};
  struct Case {
    const char* what;
    const std::vector<std::optional<PointD>>& line;
    PointD at;
    bool hit;
  };
  // The distance is 1.0 throughout. The point (10.6, 0.6) is about 0.85 from the end vertex and
  // hits, while (12, 0.1) is 2 away from it and misses although it is close to the extended line.
  // A missing point breaks the line, so no segment spans the gap.
  const Case cases[] = {
      {"beside the segment", segment, {5, 0.99}, true},
      {"at exactly the distance", segment, {5, 1}, false},
      {"beyond the end, near its vertex", segment, {10.6, 0.6}, true},
      {"near the extension, beyond the end", segment, {12, 0.1}, false},
      {"across a point that cannot be projected", brokenAtItsMiddle, {5, 0}, false},
      {"near a segment of no length", onePointTwice, {0, 0.5}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineHit(c.line, c.at, 1.0), c.hit) << c.what;
}

TEST_F(OrvpolysTest, AnInputThatDoesNotOpenIsAskedForAgainBelowTheMessage) {
  // A directory in the place of the index file makes the opening of DIR fail in another way than
  // NOPE, for which there is no file at all. The x after each name is the key that answers the
  // retry message.
  std::filesystem::create_directory("DIR.NDX");
  fake.keys.Type("NOPE\rxDIR\rx");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(testing::ScreenString(fake.display),
            "ENTER INPUT DATA BASE NAME: NOPE\n"
            "AN ERROR HAS OCCURRED OPENING DATA BASE NOPE\n"
            "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY\n"
            "ENTER INPUT DATA BASE NAME: DIR\n"
            "AN ERROR HAS OCCURRED OPENING DATA BASE DIR\n"
            "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY\n"
            "ENTER INPUT DATA BASE NAME:");
}

TEST_F(OrvpolysTest, APlotControlFileWithAScaleOfZeroIsRefusedAndAskedForAgain) {
  MakeInput(Units::kCartesian, kSquareCorners, SquareWithIsland(0, 0, 10), 1.0F);
  // A zero in one of the two scales is enough for the refusal.
  Put("ZERO.PLT", "Y\r\n0,1\r\n0,0\r\nN\r\nN\r\n20,4\r\n5,2,0,0,\"CONTACT\"\r\n");
  fake.keys.Type("LINES\rZERO.PLT\r");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(testing::ScreenString(fake.display),
            "ENTER PLOT CONTROL FILENAME (LINES.PLT)? ZERO.PLT\n"
            "SCALE FOR X OR Y IS EQUAL TO ZERO.\n"
            "RETURNING TO ALLOW RE-ENTRY.\n"
            "ENTER PLOT CONTROL FILENAME (LINES.PLT)?");
}

TEST_F(OrvpolysTest, AnOutputThatCannotBeProbedIsAskedForAgainBelowTheMessage) {
  MakeInput(Units::kCartesian, kSquareCorners, SquareWithIsland(0, 0, 10), 1.0F);
  std::filesystem::create_directory("AREAS.NDX");
  fake.keys.Type("LINES\r\rAREAS\rx");
  EXPECT_EQ(Run(), std::nullopt);
  const std::vector<std::string> rows = testing::ScreenText(fake.display);
  EXPECT_THAT(rows[21], ::testing::StartsWith("AN ERROR "));
  EXPECT_EQ(rows[22], "HIT ANY KEY TO RETRY");
  EXPECT_EQ(rows[23], "ENTER OUTPUT DATA BASE NAME:");
}

TEST_F(OrvpolysTest, PointingDistanceShownAsAPlainNumberAndKeptOnZero) {
  MakeInput(Units::kCartesian, kSquareCorners, SquareWithIsland(0, 0, 10), 1.0F);
  // F asks for the pointing distance: the first sets .25, the second answers 0, and the third
  // shows which value was kept before the keys run out.
  fake.keys.Type("LINES\r\rAREAS\r5\r0\r0\rF.25\rF0\rF");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(testing::ScreenText(fake.display)[29], "ENTER POINTING DISTANCE( .25 ):?");
}

TEST_F(OrvpolysTest, AnOutputNamedLikeTheInputIsRefusedAndTheInputKept) {
  const MapLines map = SquareWithIsland(0, 0, 10);
  MakeInput(Units::kCartesian, kSquareCorners, map, 1.0F);
  // The lower-case name checks that the comparison with the input's name ignores case.
  fake.keys.Type("LINES\r\rlines\r");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_THAT(testing::ScreenString(fake.display),
              HasSubstr("DATA BASE lines IS AN INPUT AND WOULD BE DESTROYED"));
  MapDataBase input = MapDataBase::OpenDataBaseFiles("LINES", {}, MapDataBase::Access::kReadOnly);
  // All four lines must still be counted in the header, so the refusal came before anything was
  // overwritten.
  EXPECT_EQ(input.header().index.entryCount, 4);
}

}  // namespace
}  // namespace orv::orvpolys
