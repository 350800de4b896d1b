/*
 * Lists a map's entries by code, on the screen or on the printer, and compares the text row by
 * row. The fixture's keys stop at the question that chooses between the two, so a test's first key
 * answers it: an empty line or S for the screen, P for the printer. The tests on the plain
 * OrvaneTest fixture build their own maps and so key the whole path from the menu.
 */
#include <gtest/gtest.h>

#include "orvane_fixture.h"

namespace orv::orvane {
namespace {

// Blank columns that open the second row of a live entry, the one with its first and last points.
const std::string kPointPad(16, ' ');

class ListingTest : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    MakeCartesian("MAP", {5, 5, 9, 5}, {2});
    fake.keys.Type("2\rMAP\r 7\r");
  }
};

// A deleted entry takes one row, without points, yet counts in the total: 4 here, with 3 live.
TEST_F(ListingTest, AllCodesOnTheScreenWithDeletedEntriesCounted) {
  fake.keys.Type("\r-1\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Screen(),
            "ENTRY CODE   P1     P2   NO.PTS\n"
            "                    X/Y   FIRST PT                      X/Y   LAST POINT\n"
            "    1    5      1      0    2\n" +
                kPointPad + " 1            2                       1.5          3.25\n" +
                "    2    5      2      0    2 DELETED\n"
                "    3    9      3      0    2\n" +
                kPointPad + " 3            2                       3.5          3.25\n" +
                "    4    5      4      0    2\n" + kPointPad +
                " 4            2                       4.5          3.25\n"
                "NO. OF ENTRIES OF THIS TYPE =  4\n"
                "ENTER CODE(-1 FOR ALL, 0 TO QUIT):");
}

TEST_F(ListingTest, HeadingShowsTitleCountAndCorners) {
  // This run uses up the keys from SetUp; the next one has to open the map again.
  EXPECT_EQ(RunOrvane(), std::nullopt);  // at the screen-or-printer question
  fake.keys.Type("2\rMAP\r 7\rs\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Screen(),
            "SHEET             NO. ENTRIES=    4\n"
            "UL           0.000        50.000   ---- UR         100.000        50.000\n"
            "LL           0.000         0.000   ---- LR         100.000         0.000\n"
            "ENTER CODE(-1 FOR ALL, 0 TO QUIT):\n" +
                std::string(20, '\n') +
                "FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");
}

TEST_F(ListingTest, PrinterGetsTheDatedHeadingAndNoPauses) {
  fake.keys.Type("p\r9\r0\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  // Printer lines are compared with their trailing blanks. Only entry 3 has code 9, so the count
  // is 1.
  EXPECT_EQ(printer.lines,
            (std::vector<std::string>{
                "MAP      (04-17-1991 09:30:00)",
                "SHEET             NO. ENTRIES=    4",
                "UL           0.000        50.000   ---- UR         100.000        50.000",
                "LL           0.000         0.000   ---- LR         100.000         0.000",
                "ENTRY CODE   P1     P2   NO.PTS",
                "                    X/Y   FIRST PT                      X/Y   LAST POINT",
                "    3    9      3      0    2",
                kPointPad + " 3            2                       3.5          3.25       ",
                "NO. OF ENTRIES OF THIS TYPE =  1 ",
            }));
}

TEST_F(ListingTest, PauseKeyThenQEndsTheListingWithoutTheCount) {
  fake.keys.Type("P\r-1\r");
  fake.keys.Press(testing::ExtendedKey::kF9);
  fake.keys.Type("q10\r");
  EXPECT_EQ(RunOrvane(), 0);
  // Four heading lines, two of column titles and the two of entry 1: the pause takes effect after
  // a whole entry, and no count line follows the q.
  ASSERT_EQ(printer.lines.size(), 8u);
  EXPECT_EQ(printer.lines[6], "    1    5      1      0    2");
}

TEST_F(ListingTest, PrinterThatFailsIsReported) {
  printer.failAfter = 2;
  // No code is keyed: the printer gives out within the four heading lines, before the listing asks
  // for one.
  fake.keys.Type("P\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[0], "THE LISTING COULD NOT BE PRINTED WHOLE");
  EXPECT_EQ(Rows()[1], "THE PRINTER PRINTER.TXT DOES NOT TAKE THE LINE");
}

TEST_F(OrvaneTest, ScreenPagesHoldTenEntries) {
  MakeCartesian("MAP", std::vector<float>(12, 1.0F), {3});
  fake.keys.Type("2\rMAP\r 7\r\r1\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  const std::vector<std::string> rows = Rows();
  // Rows count from 0 and two hold the column titles. Nine live entries at two rows and a deleted
  // one at one row fill rows 2 to 20, so entry 10 starts on row 19 and the prompt falls on row 21.
  EXPECT_EQ(rows[2], "    1    1      1      0    2");
  EXPECT_EQ(rows[19], "   10    1     10      0    2");
  EXPECT_EQ(rows[21], "Hit any key to continue Q to QUIT");  // 9 live and 1 deleted entry
  // The space turns the page, and entry 11 stands on row 2 again, where entry 1 stood.
  fake.keys.Type("2\rMAP\r 7\r\r1\r x");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[2], "   11    1     11      0    2");
  fake.keys.Type("2\rMAP\r 7\r\r1\rQ10\r");  // Q ends the listing: the menu comes back
  EXPECT_EQ(RunOrvane(), 0);
}

TEST_F(OrvaneTest, AnEntryLongerThanTheReadersTakeShowsItsStoredCountAndLastPoint) {
  database::DataBaseHeader header;
  header.title = "LONG";
  auto dataBase = database::MapDataBase::Create("LONG", database::Units::kCartesian, header);
  std::vector<database::Point> points;
  for (int k = 1; k <= 6000; ++k)
    points.push_back({static_cast<double>(k), 2});
  dataBase.AppendEntry({.code = 5, .p1 = 0, .p2 = 0}, points);
  fake.keys.Type("2\rLONG\r 7\r\r-1\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  // The count fills its column to the last blank. It is the stored 6000, and the last point below
  // is the 6000th, not the last one that a reader with a smaller limit would hold.
  EXPECT_EQ(Rows()[2], "    1    5      0      0 6000");
  EXPECT_EQ(Rows()[3], kPointPad + " 1            2                       6000         2");
}

TEST_F(OrvaneTest, GeodeticPointsShowWithoutTheirHemisphereLetter) {
  database::DataBaseHeader header;
  header.title = "GEO";
  // Points are latitude, then longitude, with west negative; the corners run from the upper left
  // down and round to the upper right.
  header.corners = {database::Point{46, -121}, {45, -121}, {45, -120}, {46, -120}};
  auto dataBase = database::MapDataBase::Create("GEO", database::Units::kGeodetic, header);
  const database::Point points[] = {{45.504167, -120.5}, {45.25, -120.75}};
  dataBase.AppendEntry({.code = 101, .p1 = 0, .p2 = 0}, points);
  fake.keys.Type("2\rGEO\r 7\r\r-1\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  // 45.504167 is 45 degrees and 30.25 minutes, so 30 minutes and 15.00 seconds. Longitude -120.75
  // shows as 120 45 0, without its sign.
  EXPECT_EQ(Rows()[3], kPointPad + "45  30 15.00 120 30 0                45  15 0     120 45 0");
}

}  // namespace
}  // namespace orv::orvane
