// Trimming on borders and the measure report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "utilities/measure.h"
#include "utilities/operations.h"
#include "utilities/trim.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The first point is repeated at the end, which closes the ring. Its box is the same as
// kSquareCorners.
const std::vector<Point> kSquareRing{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

// --- trimming -------------------------------------------------------------------------------

TEST_F(UtilitiesTest, TrimOnADataBaseBorderByClass) {
  const TestEntry border = Entry(410, kSquareRing);
  MakeDataBase("BORDER", Units::kCartesian, "B", kSquareCorners, std::span(&border, 1));
  // By class, a line is cut where it crosses the border and may give several entries; a symbol is
  // kept or dropped whole by its first point; a 350 entry loses its outside points one by one and
  // gets no crossing points.
  const TestEntry entries[] = {
      Entry(5, {{5, 5}, {15, 5}}),                   // leaves at (10, 5)
      Entry(5, {{5, 2}, {15, 2}, {15, 8}, {5, 8}}),  // leaves and enters again: two pieces
      Entry(150, {{12, 5}, {5, 5}}),                 // first point outside: dropped
      Entry(200, {{2, 2}}),                          // an oriented symbol, kept
      Entry(350, {{1, 1}, {11, 1}, {2, 2}, {12, 2}, {13, 3}}),
      Entry(350, {{11, 1}, {12, 2}}),  // no point inside: no entry
      Entry(410, kSquareRing),         // an area cannot be trimmed
      Entry(950, {{1, 1}}),            // no class: skipped
  };
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // NOSUCH does not exist: K answers the wait after the error, and BORDER the repeated question.
  RunMenu("3\rIN\rOUT\rNOSUCH\rKBORDER\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("CANNOT TRIM 400 (OR 800) POLYGONS"));
  const std::vector<database::Entry> out = Entries("OUT");
  // One piece of the first line, two of the second, the symbol 200 and the first 350 make five.
  // The symbol 150, the second 350, the area and code 950 give nothing.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_THAT(out[0].points, ElementsAre(Point{5, 5}, Point{10, 5}));
  // A cut piece keeps the parameters of the entry it comes from.
  EXPECT_EQ(out[0].record.p1, 3);
  EXPECT_THAT(out[1].points, ElementsAre(Point{5, 2}, Point{10, 2}));
  EXPECT_THAT(out[2].points, ElementsAre(Point{10, 8}, Point{5, 8}));
  EXPECT_EQ(out[3].record.code, 200);
  // (11, 1) lay between these two points and is dropped without splitting the entry.
  EXPECT_THAT(out[4].points, ElementsAre(Point{1, 1}, Point{2, 2}));
}

TEST_F(UtilitiesTest, TrimProgressNamesThePieceThatLeavesTheBorder) {
  const TestEntry border = Entry(410, kSquareRing);
  MakeDataBase("BORDER", Units::kCartesian, "B", kSquareCorners, std::span(&border, 1));
  // The first line lies wholly inside and becomes output entry 1, so the piece cut from the second
  // is entry 2, and both numbers in the progress row are 2.
  const TestEntry entries[] = {Entry(5, {{5, 5}, {6, 5}}), Entry(5, {{5, 5}, {15, 5}})};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // The whole row is cleared for each input entry; the piece of the second line ends where
  // the line leaves, not at its end.
  RunMenu("3\rIN\rOUT\rBORDER\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("\nINPUT ENTRY =  2                       NEW ENTRY =  2\n"));
}

TEST_F(UtilitiesTest, TrimProgressLabelsLeaveNothingOfTheLongerOne) {
  const TestEntry border = Entry(410, kSquareRing);
  MakeDataBase("BORDER", Units::kCartesian, "B", kSquareCorners, std::span(&border, 1));
  // Leaves the border (NEW ENTRY = 1), enters again and runs to its end inside (NEW LINE= 2).
  const TestEntry line = Entry(5, {{5, 2}, {15, 2}, {15, 8}, {5, 8}});
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, std::span(&line, 1));
  RunMenu("3\rIN\rOUT\rBORDER\r16\r");
  // The line break right after the 2 is the point of the check: "NEW LINE=" is shorter than "NEW
  // ENTRY =", which stood in the same place, and characters left over from it would come before
  // the break.
  EXPECT_THAT(transcript(), HasSubstr("NEW LINE=  2\n"));
}

TEST_F(UtilitiesTest, TrimKeepingWhatIsOutsideABorderFile) {
  // The first point is not repeated here, so the program has to close the border itself.
  Put("BORDER.TXT", "0,0\r\n10,0\r\n10,10\r\n0,10\r\n");
  const TestEntry line = Entry(5, {{5, 5}, {15, 5}});
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, std::span(&line, 1));
  // Y takes the box of the border for the output corners. X is refused and O, keep the outside,
  // answers the repeated question.
  RunMenu("5\rBORDER.TXT\rC\rIN\rY\rOUT\rX\rO\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("INVALID RESPONSE - USE I OR O"));
  const std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(out[0].points.size(), 2u);
  // The line runs from the inside out, so the kept part starts at the crossing, which is computed
  // and gets a margin. (15, 5) is a stored point and must come back unchanged.
  EXPECT_NEAR(out[0].points[0].first, 10, 1e-5);
  EXPECT_EQ(out[0].points[1], (Point{15, 5}));
  // The corners are the border's box.
  EXPECT_EQ(Open("OUT").ReadDataBaseHeader().corners, kSquareCorners);
  // The question follows the data base name with no empty line between.
  EXPECT_THAT(transcript(), HasSubstr("IN\nDO YOU WANT THE MIN AND MAX OF THE POLYGON AS\n"
                                      "THE OUTPUT DATA BASE CORNERS?(y/N): Y"));
}

TEST_F(UtilitiesTest, AGeodeticBorderInDegreesMinutesAndSeconds) {
  // Latitude 45 to 45.5, longitude -121 to -120; a line along 45.25 N leaves at 120 W.
  Put("BORDER.TXT",
      "45,0,0,N,121,0,0,W\r\n45,0,0,N,120,0,0,W\r\n45,30,0,N,120,0,0,W\r\n"
      "45,30,0,N,121,0,0,W\r\n");
  const TestEntry line = Entry(5, {{45.25, -120.5}, {45.25, -119.5}});
  const database::Corners corners{{{46, -121}, {45, -121}, {45, -119}, {46, -119}}};
  MakeDataBase("IN", Units::kGeodetic, "T", corners, std::span(&line, 1));
  // The empty answer after G picks degrees, minutes and seconds, and the one after IN declines the
  // border's box as corners. No projection is asked for.
  RunMenu("5\rBORDER.TXT\rG\r\rIN\r\rOUT\rI\r16\r");
  const std::vector<database::Entry> out = Entries("OUT");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].points[0], line.points[0]);
  // Only the longitude is computed and needs a margin. Both ends of the line lie at 45.25, so the
  // crossing has exactly that latitude.
  EXPECT_NEAR(out[0].points[1].second, -120, 1e-5);
  EXPECT_EQ(out[0].points[1].first, 45.25);
}

TEST_F(UtilitiesTest, BordersThatCannotWorkAreReportedAndLeaveASoundOutput) {
  const TestEntry line = Entry(5, {{5, 5}, {15, 5}});
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, std::span(&line, 1));
  MakeDataBase("EMPTY", Units::kCartesian, "E", kSquareCorners, {});
  // The third point has an x but no y.
  Put("SHORT.TXT", "0,0\r\n10,0\r\n10\r\n");
  Put("GEO.TXT", "45,-120\r\n46,-120\r\n46,-121\r\n");
  Put("LETTER.TXT", "45,0,0,N,121,0,0,W\r\n45,0,0,Q,120,0,0,W\r\n");
  // Four trims in one session, each ending in an error and a key. The first has already created
  // OUT when the border turns out to be empty. The last reads its border without trouble and fails
  // only at IN, which is cartesian while the border is geodetic.
  RunMenu(
      "3\rIN\rOUT\rEMPTY\rK"
      "5\rSHORT.TXT\rC\rK"
      "5\rLETTER.TXT\rG\r\rK"
      "5\rGEO.TXT\rG\rDD\rIN\rK16\r");
  const std::string text = transcript();
  EXPECT_THAT(text,
              HasSubstr("DATA BASE EMPTY HOLDS NO BORDER\nHIT ANY KEY TO RETURN TO THE MENU"));
  EXPECT_THAT(text, HasSubstr("BORDER FILE SHORT.TXT ENDS INSIDE ITS POINT 3"));
  EXPECT_THAT(text, HasSubstr("INVALID CODE IN POINT 2 OF BORDER FILE LETTER.TXT"));
  EXPECT_THAT(text, HasSubstr("INVALID INPUT FILE - WRONG UNITS"));
  // The output of the broken-off trim can still be opened and has a valid header that counts 0
  // entries.
  EXPECT_EQ(Open("OUT").ReadDataBaseHeader().index.entryCount, 0);
}

TEST(CrossingPoint, EndsWhereTheToleranceIsFinerThanTheNumbers) {
  const Border border = MakeBorder({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // With a tolerance of 0 no gap between two different numbers is small enough, so the search has
  // to stop once doubles can get no closer, or it would run forever.
  const geometry::PointD crossing =
      CrossingPoint(border, {.kept = KeptSide::kInside, .tolerance = 0}, {5, 5}, {15, 5});
  // Neighbouring doubles near 10 are about 1.8e-15 apart, so the margin allows only a few such
  // steps.
  EXPECT_NEAR(crossing.x, 10, 1e-14);
  EXPECT_EQ(crossing.y, 5);
}

// --- measuring ------------------------------------------------------------------------------

TEST(MeasurePolygon, RingsIslandsAndAnOpenRing) {
  // Both rings run counterclockwise, so the island is known by coming second and not by its
  // direction. A ring ends where its first point returns, and the next point starts another.
  const std::vector<geometry::PointD> polygon{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                              {2, 2}, {4, 2},  {4, 4},   {2, 4},  {2, 2}};
  const PolygonMeasure measure = MeasurePolygon(polygon);
  ASSERT_EQ(measure.rings.size(), 2u);
  EXPECT_TRUE(measure.closed);
  EXPECT_EQ(measure.rings[0].area, 100);
  EXPECT_EQ(measure.rings[0].perimeter, 40);
  EXPECT_EQ(measure.rings[1].area, 4);
  // 100 for the outer ring less 4 for the island.
  EXPECT_EQ(measure.netArea(), 96);
  const std::vector<geometry::PointD> open{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The last point (0, 10) does not return to (0, 0).
  EXPECT_FALSE(MeasurePolygon(open).closed);
}

TEST_F(UtilitiesTest, MeasureReportOnDisk) {
  const TestEntry entries[] = {
      Entry(410,
            {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}}),
      Entry(410, {{0, 0}, {10, 0}, {10, 10}}),
      Entry(5, {{0, 0}, {6, 8}}),
      Entry(5, {{0, 0}, {0, 2.5}}),
  };
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // X is refused as output device before D picks the disk, and IN.NDX is refused as a report name
  // because it is part of the input. Code 150 leaves nothing in the report.
  RunMenu("8\rIN\rX\rD\rIN.NDX\rREPORT.TXT\r410\r5\r150\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("INVALID CHOICE USE S/P/D.\nTRY AGAIN"));
  EXPECT_THAT(transcript(), HasSubstr("FILE IN.NDX IS AN INPUT"));
  // Entry 1 adds 100 - 4 = 96 to the total of code 410. Entry 2 does not close, so it is named as
  // invalid and adds nothing. For code 5 the line to (6, 8) is 10 long, and with 2.5 the total is
  // 12.50.
  EXPECT_EQ(Contents("REPORT.TXT"),
            "\f\r\n"
            "DATA BASE= IN\r\n"
            "CODE 410  (AREA IN SQ.UNT, PERIMETER IN UNT) \r\n"
            " \r\n"
            "ENTRY NUMBER =      1\r\n"
            "AREA OF EXTERIOR POLYGON =    100.00  PERIMETER =     40.00\r\n"
            "AREA OF INTERIOR POLYGON =      4.00  PERIMETER =      8.00\r\n"
            "AREA (EXT. - INT. POLYGONS) FOR ENTRY      1 =     96.00\r\n"
            " \r\n"
            "ENTRY NUMBER =      2\r\n"
            " \r\n"
            "INVALID POLYGON =      2\r\n"
            " \r\n \r\n \r\n"
            "TOTAL FOR CODE 410 =                                    96.00\r\n"
            " \r\n"
            "CODE   5  (ALL VALUES IN UNT   ) \r\n"
            " \r\n"
            "ENTRY NUMBER =      3 LENGTH=  10.00\r\n"
            " \r\n"
            "ENTRY NUMBER =      4 LENGTH=   2.50\r\n"
            " \r\n \r\n \r\n"
            "TOTAL FOR CODE   5 =                                    12.50\r\n");
}

/// A Mercator projection on a sphere of radius 6370 km, central meridian 0: x = R lon,
/// y = R ln tan(45 + lat / 2), both in radians.
constexpr double kRadius = 6370;
// The radius here must stay equal to kRadius; otherwise the points made by MercatorInverse would
// not project back to round kilometres.
constexpr std::string_view kMercatorFile = "4\r\n6370\r\n6370\r\n0,0,0,E\r\n";

// Returns latitude first and longitude second, in degrees, the order of a geodetic Point. (0, 0)
// gives 0, 0, since atan(1) is 45 degrees, doubled and less 90. (3000, 5000) gives about 41 N, 27
// E.
Point MercatorInverse(double x, double y) {
  constexpr double kDegrees = 180 / 3.141592653589793;
  return {(2 * std::atan(std::exp(y / kRadius)) - 3.141592653589793 / 2) * kDegrees,
          x / kRadius * kDegrees};
}

TEST_F(UtilitiesTest, AHundredHectaresThousandsOfKilometresFromTheOrigin) {
  // A square of one kilometre at x 3000 km, y 5000 km.
  const TestEntry square = Entry(
      410, {MercatorInverse(3000, 5000), MercatorInverse(3001, 5000), MercatorInverse(3001, 5001),
            MercatorInverse(3000, 5001), MercatorInverse(3000, 5000)});
  const TestEntry line = Entry(5, {MercatorInverse(3000, 5000), MercatorInverse(3010, 5000)});
  const database::Corners corners{{{60, 20}, {50, 20}, {50, 30}, {60, 30}}};
  const TestEntry entries[] = {square, line};
  MakeDataBase("GEO", Units::kGeodetic, "G", corners, entries);
  Put("GEO.PRJ", kMercatorFile);
  // The empty answer after GEO takes the projection from GEO.PRJ, which the second run names
  // outright. Choice 4 gives hectares and kilometres, and the next empty answer leaves the report
  // on the screen.
  RunMenu("8\rGEO\r\r4\r\r410\r0\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("CODE 410  (AREA IN HECT. , PERIMETER IN KM.)\n"));
  EXPECT_THAT(transcript(), HasSubstr("AREA (EXT. - INT. POLYGONS) FOR ENTRY      1 =    100.00"));
  EXPECT_THAT(transcript(), HasSubstr("PERIMETER =      4.00"));

  // Miles, on the printer: 10 kilometres are 6.21 miles.
  RunMenu("8\rGEO\rGEO.PRJ\r5\r2\rP\r5\r0\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("INVALID CHOICE- TRY AGAIN"));
  EXPECT_THAT(printer_.text, HasSubstr("ENTRY NUMBER =      2 LENGTH=   6.21\r\n"));
  EXPECT_THAT(printer_.text,
              HasSubstr("TOTAL FOR CODE   5 =                                     6.21"));
}

TEST_F(UtilitiesTest, AMeasureThatMeetsAPointTheProjectionCannotTakeEndsOnAKey) {
  const TestEntry line = Entry(5, {{50, 20}, {90, 20}});  // the pole has no Mercator y
  const database::Corners corners{{{60, 20}, {50, 20}, {50, 30}, {60, 30}}};
  MakeDataBase("GEO", Units::kGeodetic, "G", corners, std::span(&line, 1));
  Put("GEO.PRJ", kMercatorFile);
  // One K is enough: the failure ends the operation after a single wait, and 16 is then read by
  // the menu.
  RunMenu("8\rGEO\r\r4\r\r5\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("Hit any key to continue."));
  // This failure has its own closing line, and the usual one must not follow it, or a second key
  // would be needed and would swallow part of the next answer.
  EXPECT_THAT(transcript(), Not(HasSubstr("HIT ANY KEY TO RETURN TO THE MENU")));
}

}  // namespace
}  // namespace orv::orvtools
