/*
 * Drives the corner dialogues with scripted keys and compares the four corners they return and the
 * screen they leave, then checks the grid test and the map frame as plain calculations. Corners
 * come in the order north-west, south-west, south-east, north-east; Cartesian points are x,y and
 * geodetic ones latitude,longitude, with south and west negative. The menu handed in decides what
 * an option number means, so the same number gives different methods in the main and the utilities
 * tests.
 */
#include "map/console/corners.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

using database::Corners;
using database::Point;
using database::Units;

// One dialogue from the first key to the result. The keys include each carriage return and also
// label the case in a failure message.
struct CornerCase {
  const char* keys;
  Corners corners;
};

/// Types each case's keys on a fresh console and expects its corners; `check` then reads the
/// screen they leave.
void ExpectCorners(std::span<const CornerCase> cases, Units units, const CornerMenu& menu,
                   const std::function<void(const platform::Display&)>& check = {}) {
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // Built anew for each case, so that neither unread keys nor old screen text reach the next
    // one.
    testing::FakeConsole fake;
    fake.keys.Type(c.keys);
    platform::Console console = fake.console();
    EXPECT_EQ(SpecifyDatabaseCorners(console, units, menu), c.corners);
    if (check)
      check(fake.display);
  }
}

// Option 2 takes the upper right corner and puts the lower left at 0,0. Option 3 takes lower left
// and upper right: 10,20 and 110,70 give a north-west corner with the x of the first and the y of
// the second, 10,70. Option 4 takes the four points as typed, in the order of Corners, and does
// not square them up.
TEST(CartesianCorners, EachKeyboardMethod) {
  const CornerCase cases[] = {
      {"2\r100,50\r", {Point{0, 50}, {0, 0}, {100, 0}, {100, 50}}},
      {"3\r10,20\r110,70\r", {Point{10, 70}, {10, 20}, {110, 20}, {110, 70}}},
      {"4\r1,9\r0,0\r10,1\r9,10\r", {Point{1, 9}, {0, 0}, {10, 1}, {9, 10}}},
  };
  ExpectCorners(cases, Units::kCartesian, kMainCornerMenu);
}

TEST(CartesianCorners, OtherOptionIsRefusedAndTheTabletOptionNeedsTheTablet) {
  testing::FakeConsole fake;
  // No key follows the refused 5, so the script ends while the refusal waits for one and its text
  // is still on the screen. ScreenText counts from 0, which makes index 24 the 25th row.
  fake.keys.Type("5\r");
  platform::Console console = fake.console();
  EXPECT_THROW(SpecifyDatabaseCorners(console, Units::kCartesian, kMainCornerMenu),
               platform::InputEnded);
  EXPECT_EQ(testing::ScreenText(fake.display)[24], "INVALID OPTION - HIT ANY KEY TO RETRY");

  // These corners come from the callback alone; option 1 must return them unchanged and without
  // asking for coordinates.
  const Corners digitized{Point{1, 2}, {1, 1}, {2, 1}, {2, 2}};
  testing::FakeConsole tablet;
  tablet.keys.Type("1\r");
  platform::Console tabletConsole = tablet.console();
  EXPECT_EQ(SpecifyDatabaseCorners(tabletConsole, Units::kCartesian, kMainCornerMenu,
                                   [&] { return digitized; }),
            digitized);
}

// The numbers are one lower than in the main menu: 1 is the upper right corner, 2 two opposite
// corners, 3 all four. In the last case 4 is refused, K is the key that ends the wait and is
// swallowed, and 2 is read as the new option. The screen check runs for that case too, so the menu
// must stand at the top again after the retry.
TEST(CartesianCorners, TheUtilitiesThreeKeyboardMethods) {
  const CornerCase cases[] = {
      {"1\r100,50\r", {Point{0, 50}, {0, 0}, {100, 0}, {100, 50}}},
      {"2\r10,20\r30,40\r", {Point{10, 40}, {10, 20}, {30, 20}, {30, 40}}},
      {"3\r0,9\r1,1\r8,2\r9,9\r", {Point{0, 9}, {1, 1}, {8, 2}, {9, 9}}},
      {"4\rK2\r10,20\r30,40\r", {Point{10, 40}, {10, 20}, {30, 20}, {30, 40}}},
  };
  ExpectCorners(cases, Units::kCartesian, kUtilitiesCornerMenu, [](const platform::Display& shown) {
    const std::vector<std::string> screen = testing::ScreenText(shown);
    EXPECT_EQ(screen[0], "OPTIONAL METHODS FOR SPECIFYING DATA BASE CORNERS");
    EXPECT_EQ(screen[1], "           1 - SPECIFY UPPER RIGHT CORNER(X,Y)");
    EXPECT_EQ(screen[3], "           3 - ALL FOUR CORNERS");
  });
}

TEST(GeodeticCorners, QuadranglesFromTheNorthWestCorner) {
  // Map type 1 spans 7.5 minutes, 0.125 degree, both ways: 45,7,30,N is 45 + 7/60 + 30/3600 =
  // 45.125, and the southern edge is 45.125 - 0.125 = 45.0. The eastern edge adds to the
  // longitude, also in the west: -120.25 + 0.125 = -120.125. The third case spells its latitude as
  // the sum of its parts because the literal 4.625 need not be the same double.
  const CornerCase cases[] = {
      // 7 1/2 minutes in the north-west: SW 45.0 N, SE -120.125.
      {"1\r45,7,30,N,120,15,0,W\r",
       {Point{45.125, -120.25}, {45.0, -120.25}, {45.0, -120.125}, {45.125, -120.125}}},
      // 1 x 2 degrees in the south-east: one degree further south, two further east.
      {"4\r10,0,0,S,20,0,0,E\r", {Point{-10, 20}, {-11, 20}, {-11, 22}, {-10, 22}}},
      // On the 7.5-minute grid, though its degrees do not add up exactly in binary.
      {"1\r4,37,30,N,0,7,30,E\r",
       {Point{4 + 37 / 60.0 + 30 / 3600.0, 0.125},
        {4 + 37 / 60.0 + 30 / 3600.0 - 0.125, 0.125},
        {4 + 37 / 60.0 + 30 / 3600.0 - 0.125, 0.25},
        {4 + 37 / 60.0 + 30 / 3600.0, 0.25}}},
  };
  ExpectCorners(cases, Units::kGeodetic, kMainCornerMenu);
}

TEST(GeodeticCorners, CornerOffTheGridIsAskedAgain) {
  testing::FakeConsole fake;
  // 45,10,0 is 162600 seconds, 361.33 times the 450 seconds of this map type, so it is refused;
  // 45,7,30 is 162450, exactly 361 times. Latitude and longitude are both typed again, as the
  // whole corner is asked anew.
  fake.keys.Type("1\r45,10,0,N,120,15,0,W\r45,7,30,N,120,15,0,W\r");
  platform::Console console = fake.console();
  EXPECT_EQ(AskMapTypeCorners(console)[0], (Point{45.125, -120.25}));
  const std::string screen = testing::ScreenString(fake.display);
  EXPECT_NE(screen.find("DD,MM,SS,C,DDD,MM,SS,C: 45,10,0,N,120,15,0,W\n"
                        "INVALID COORDINATE FOR THIS TYPE OF MAP\n"
                        "CHECK AND RE-ENTER\n"
                        "ENTER LAT/LON OF NORTHWEST CORNER\n"),
            std::string::npos)
      << screen;
}

TEST(GeodeticCorners, OtherMapTypesTypeAllFourCornersOrAreRefused) {
  testing::FakeConsole fake;
  // 6 is not in the list, the blank is the key that ends the refusal, and 5 chooses OTHER. That
  // type has no fixed extent, so the four corners follow, each as latitude and longitude. The
  // expected ENTER TYPE: 5 shows that the blank was not taken as part of the answer.
  fake.keys.Type("6\r 5\r1,0,0,N,1,0,0,W\r0,0,0,N,1,0,0,W\r0,0,0,N,0,0,0,E\r1,0,0,N,0,0,0,E\r");
  platform::Console console = fake.console();
  EXPECT_EQ(AskMapTypeCorners(console), (Corners{Point{1, -1}, {0, -1}, {0, 0}, {1, 0}}));
  const std::string screen = testing::ScreenString(fake.display);
  EXPECT_NE(screen.find("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE\nTYPES OF MAPS\n\n"
                        " 1 -  7 1/2 MINUTE\n 2 -  15 MINUTE\n 3 -  30 MIN LAT x 1 DEG LONG\n"
                        " 4 -  1 DEG LAT x 2 DEG LONG\n 5 -  OTHER\n\nENTER TYPE: 5"),
            std::string::npos)
      << screen;
}

// The second argument is the map's extent in degrees, and a coordinate is on the grid when it is a
// multiple of it in seconds. With 0.125, or 450 seconds, 4 degrees 52 minutes 30 seconds is 17550
// = 39 x 450 and passes. A hundredth of a second off already fails, so rounding may forgive binary
// error but not a typed difference.
TEST(MapTypeGrid, WholeSecondsOfTheExtent) {
  EXPECT_TRUE(OnMapTypeGrid(45.125, 0.125));
  EXPECT_TRUE(OnMapTypeGrid(-120.25, 0.125));
  EXPECT_TRUE(OnMapTypeGrid(4 + 52 / 60.0 + 30 / 3600.0, 0.125));
  EXPECT_FALSE(OnMapTypeGrid(45 + 10 / 60.0, 0.125));
  EXPECT_FALSE(OnMapTypeGrid(45.125 + 0.01 / 3600, 0.125));
  EXPECT_FALSE(OnMapTypeGrid(45.5, 1));
  EXPECT_TRUE(OnMapTypeGrid(46, 2));
}

TEST(MapFrame, CartesianFrameIsTheCornerExtent) {
  // Each bound may come from another corner: both minima from the second, the largest x from the
  // third, the largest y from the fourth. Without a projection the points pass through unchanged.
  const Corners corners{Point{1, 9}, {0, 0}, {10, 1}, {9, 10}};
  const MapFrame frame = ComputeMapFrame(corners, Units::kCartesian, std::nullopt);
  EXPECT_EQ(frame.frame, (geometry::BoxD{0, 0, 10, 10}));
  EXPECT_EQ(frame.cornerExtent, frame.frame);
  EXPECT_EQ(frame.projected[2], (geometry::PointD{10, 1}));
}

TEST(MapFrame, AFrameOfNoWidthOrHeightHasNoSize) {
  struct Case {
    const char* what;
    Corners corners;
    bool noSize;
  };
  const Case cases[] = {
      {"four equal corners", {Point{5, 5}, {5, 5}, {5, 5}, {5, 5}}, true},
      {"corners on one vertical line", {Point{5, 9}, {5, 0}, {5, 0}, {5, 9}}, true},
      {"corners on one horizontal line", {Point{0, 5}, {0, 5}, {9, 5}, {9, 5}}, true},
      {"a square", {Point{0, 9}, {0, 0}, {9, 0}, {9, 9}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasNoSize(ComputeMapFrame(c.corners, Units::kCartesian, std::nullopt).frame),
              c.noSize)
        << c.what;
  }
  // A projection whose scale factor is 0 gives 0 / 0 somewhere on the way: no number is no size.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Ordered comparisons with NaN are false, so a check for a width of zero or less would by itself
  // take this box for one with a size.
  EXPECT_TRUE(HasNoSize(geometry::Box{0, 0, nan, 3}));
  // There is no tolerance: the smallest positive width counts as a size.
  EXPECT_FALSE(HasNoSize(geometry::Box{0, 0, 1E-30F, 3}));
}

/// Lambert conformal conic on the Clarke 1866 ellipsoid, standard parallels 33 and 45 N,
/// central meridian 96 W.
projection::ProjectionParameters LambertConic() {
  projection::ProjectionParameters lambert;
  lambert.code = 3;
  // The axes are in kilometres, hence the projected coordinates as well; the width of 157.6
  // expected below rests on that. The central meridian stands here and again in its own field, so
  // change both together.
  lambert.values = {6378.2064, 6356.5838, 33, 45, -96, 0, 0, 0, 0};
  lambert.centralMeridian = -96;
  return lambert;
}

TEST(MapFrame, CentralMeridianWidensAConicFrame) {
  // Lambert conformal conic, standard parallels 33 and 45 N, central meridian 96 W: the
  // parallels bow towards the equator at the central meridian, so the central meridian point
  // on the southern edge lies below the two southern corners, and on the northern edge below
  // the northern ones (which then bound the frame).
  const projection::ProjectionParameters lambert = LambertConic();
  projection::Projector projector;
  // The sheet runs from 97 W to 95 W, so the central meridian at 96 W falls inside it.
  const Corners sheet{Point{46, -97}, {45, -97}, {45, -95}, {46, -95}};
  const MapFrame frame =
      ComputeMapFrame(sheet, Units::kGeodetic, FrameProjection{lambert, projector});
  // The corner extent stays in degrees, with latitude in the x place, while the frame holds
  // projected kilometres.
  EXPECT_EQ(frame.cornerExtent, (geometry::BoxD{45, -97, 46, -95}));
  // Index 4 is the extra point behind the four corners, where the central meridian crosses the
  // southern edge; x is measured from that meridian.
  EXPECT_DOUBLE_EQ(frame.projected[4].x, 0.0);
  EXPECT_LT(frame.projected[4].y, frame.projected[1].y);
  EXPECT_LT(frame.projected[4].y, frame.projected[2].y);
  EXPECT_EQ(frame.frame.yMin, frame.projected[4].y);
  EXPECT_EQ(frame.frame.yMax, std::max(frame.projected[0].y, frame.projected[3].y));
  EXPECT_EQ(frame.frame.xMin, std::min(frame.projected[0].x, frame.projected[1].x));
  // A degree of longitude at 45 N is about 78.8 km, so the sheet is about 157 km wide at its
  // southern edge.
  EXPECT_NEAR(frame.projected[2].x - frame.projected[1].x, 157.6, 1.0);
}

TEST(MapFrame, CentralMeridianOutsideTheSheetDoesNotWidenIt) {
  const projection::ProjectionParameters lambert = LambertConic();
  projection::Projector projector;
  // From 90 W to 88 W the sheet lies wholly east of 96 W. Taking in the meridian's point here
  // would pull yMin below ground the map does not cover, so the southern corners alone must set
  // it.
  const Corners east{Point{46, -90}, {45, -90}, {45, -88}, {46, -88}};
  const MapFrame frame =
      ComputeMapFrame(east, Units::kGeodetic, FrameProjection{lambert, projector});
  EXPECT_EQ(frame.frame.yMin, std::min(frame.projected[1].y, frame.projected[2].y));
}

}  // namespace
}  // namespace orv::console
