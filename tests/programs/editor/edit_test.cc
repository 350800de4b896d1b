// The editor driven as a user drives it: keys and mouse clicks in, the screen and the data base
// files read back. The map is 10 x 5 units at one inch a unit (see the fixture).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "editor_fixture.h"
#include "map/database/data_base_fixture.h"

namespace orv::orvrevise {
namespace {

using database::Point;

constexpr int kLineColour = 4;  // the pen of code 1

// Ends the main loop and the program: X in the main menu, no further data base.
void TypeExit(testing::FakeKeyboard& keys) {
  keys.Type("X\r");
}

TEST_F(EditorTest, StartsWithTheCommandLineNameAndDrawsTheMap) {
  MakeMap({{{1, 1}, {9, 4}}});
  TypeStartUp();
  TypeExit(fake.keys);
  // Blanks around the name are dropped; the program ends as asked, on the text screen.
  EXPECT_EQ(RunEditor({"  MAP  "}), 0);
  EXPECT_EQ(fake.keys.remaining(), 0U);
  EXPECT_EQ(fake.display.mode(), platform::ScreenMode::kText);
  // Again, to the main menu: the map of that name is drawn, its line in its pen.
  TypeStartUp();
  EXPECT_EQ(RunEditor({"  MAP  "}), std::nullopt);
  EXPECT_EQ(ColourNear({5, 2.5F}), kLineColour);
  EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION"));
}

TEST_F(EditorTest, TakesTheSymbolSetEveryProgramTakes) {
  // 40 symbols of 50 strokes: more than 1500 strokes, within the 2000 of the main program.
  std::string symbols;
  for (int n = 1; n <= 40; ++n) {
    symbols += std::to_string(n) + ",50,0,0,0\r\n";
    for (int i = 0; i < 50; ++i)
      symbols += "PD,0.01,0\r\n";
  }
  Put("config/CONFIG8.SYM", symbols + "\r\n");
  MakeMap({{{1, 1}, {9, 4}}});
  TypeStartUp();
  TypeExit(fake.keys);
  EXPECT_EQ(RunEditor(), 0);
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

TEST_F(EditorTest, RedrawShowsTheLinesInTheirPenAndTheZoom) {
  MakeMap({{{1, 1}, {9, 4}}, {{-5, 2}, {-1, 2}}});  // the second lies west of the frame
  TypeStartUp();
  EXPECT_EQ(RunEditor(), std::nullopt);  // stops at the main menu
  EXPECT_EQ(ColourNear({1, 1}), kLineColour);
  EXPECT_EQ(ColourNear({5, 2.5F}), kLineColour);
  EXPECT_EQ(ColourNear({9, 4}), kLineColour);
  EXPECT_EQ(ColourNear({3, 2}), 0);
  EXPECT_EQ(fake.display.PixelAt(0, 100), 15);  // the frame's upper-left corner
  EXPECT_EQ(fake.display.RowText(16).substr(68), "X ZM.   1");
  EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION"));
}

TEST_F(EditorTest, F9AndQDuringTheRedrawLeaveTheLaterEntriesUndrawn) {
  MakeMap({{{1, 1}, {9, 1}}, {{1, 4}, {9, 4}}});
  TypeStartUp();
  fake.keys.Press(platform::ExtendedKey::kF9).Type("q");
  EXPECT_EQ(RunEditor(), std::nullopt);
  EXPECT_EQ(ColourNear({5, 1}), kLineColour);
  EXPECT_EQ(ColourNear({5, 4}), 0);
  EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION"));
}

TEST_F(EditorTest, AMapOfSixtyInchesIsTakenAndALargerOneEndsTheProgram) {
  MakeMap({});
  // The 10 x 5 map drawn at 6 inches a unit across, or 12 up, is 60 inches in that direction;
  // a hair more is too large.
  const struct {
    std::string_view scales;
    std::optional<int> status;  ///< std::nullopt: the main menu waits
    std::string_view keys;      ///< after the plot control file: continue, or the key to end
  } cases[] = {{"6,1", std::nullopt, "\r"},
               {"1,12", std::nullopt, "\r"},
               {"6.001,1", 1, " "},
               {"1,12.01", 1, " "}};
  for (const auto& c : cases) {
    std::string control(kPlotControl);
    control.replace(control.find("1,1"), 3, c.scales);
    Put("MAP.PLT", control);
    fake.display.Clear();
    fake.keys.Type(" \r").Type(c.keys);
    EXPECT_EQ(RunEditor(), c.status) << c.scales;
    const std::string screen = testing::ScreenString(fake.display);
    if (c.status) {
      EXPECT_THAT(screen, ::testing::HasSubstr("SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES"));
      EXPECT_EQ(fake.keys.remaining(), 0U);
    } else {
      EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION")) << screen;
    }
  }
}

TEST_F(EditorTest, CommandLineNameWithABlankIsRefusedAndAskedFor) {
  MakeMap({});
  fake.keys.Type(" ");  // the key after the refusal
  EXPECT_EQ(RunEditor({"MY", "MAP"}), std::nullopt);
  const std::vector<std::string> rows = testing::ScreenText(fake.display);
  EXPECT_EQ(rows[24].substr(0, 22), "ENTER DATA BASE NAME: ");
}

TEST_F(EditorTest, MovePointIsWrittenAtOnce) {
  MakeMap({{{1, 1}, {9, 4}}});
  TypeStartUp();
  // Select all codes, accept the entry, move its first point, confirm it, accept the move.
  fake.keys.Type(
      "A\rC"
      "A"
      "C"
      "C");
  Click({5, 2.5F});      // identifies the line
  Click({1.02F, 1.0F});  // the point nearest: point 1
  Click({2, 3});         // its new place
  // Leave the function menu; from here the keys run out and the test looks at the files.
  fake.keys.Type("X");
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry entry = Reopen().ReadEntry(1);
  ASSERT_EQ(entry.points.size(), 2U);
  EXPECT_NEAR(entry.points[0].first, 2, 0.02);
  EXPECT_NEAR(entry.points[0].second, 3, 0.02);
  EXPECT_EQ(entry.points[1], (Point{9, 4}));
}

TEST_F(EditorTest, SelectOffersTheHigherEntryFirstAndRejectingOffersTheNext) {
  MakeMap({{{1, 1}, {9, 1}}, {{1, 1}, {9, 1}}});  // two lines on top of each other
  TypeStartUp();
  fake.keys.Type(
      "A\r"
      " "
      "C"
      "D"
      "A");  // reject entry 2, accept 1, delete it whole
  Click({5, 1});
  EXPECT_EQ(RunEditor(), std::nullopt);
  database::MapDataBase db = Reopen();
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive());
  EXPECT_TRUE(db.ReadIndexEntry(2).record.isLive());
}

TEST_F(EditorTest, NothingWithinReachCannotBeIdentified) {
  MakeMap({{{1, 1}, {9, 1}}});
  TypeStartUp();
  fake.keys.Type("A\r");
  Click({5, 4});
  EXPECT_EQ(RunEditor(), std::nullopt);
  EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION"));
  EXPECT_GE(fake.speaker.tones.size(), 2U);
  // The two beeps sound while the message row holds the refusal alone, at column 41.
  const std::string refusal = std::string(40, ' ') + "CANNOT IDENTIFY ENTRY";
  EXPECT_EQ(std::count(fake.speaker.rowsAtTones.begin(), fake.speaker.rowsAtTones.end(), refusal),
            2);
}

TEST_F(EditorTest, BreakAppendsBothPiecesThenDeletesTheLine) {
  MakeMap({{{1, 1}, {5, 1}, {9, 1}}});
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "B");
  Click({3, 1});
  Click({3, 1.05F});  // on the horizontal first segment
  EXPECT_EQ(RunEditor(), std::nullopt);
  database::MapDataBase db = Reopen();
  EXPECT_EQ(db.header().index.entryCount, 3);
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive());
  const database::Entry first = db.ReadEntry(2);
  const database::Entry second = db.ReadEntry(3);
  ASSERT_EQ(first.points.size(), 2U);
  ASSERT_EQ(second.points.size(), 3U);
  EXPECT_EQ(first.points[0], (Point{1, 1}));
  // The break keeps the segment's exact y.
  EXPECT_EQ(first.points[1].second, 1);
  EXPECT_NEAR(first.points[1].first, 3, 0.02);
  EXPECT_EQ(second.points[0], first.points[1]);
  EXPECT_EQ(second.points[2], (Point{9, 1}));
  EXPECT_EQ(second.record.code, 1);
}

TEST_F(EditorTest, ChangeWritesTheNewCodeAndParameters) {
  MakeMap({{{1, 1}, {9, 1}}});
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "C"
      "0\r"
      "5\r7\r8\r"
      "C");  // code 0 refused, then 5, 7, 8
  Click({5, 1});
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::IndexEntryRecord record = Reopen().ReadIndexEntry(1).record;
  EXPECT_EQ(record.code, 5);
  EXPECT_EQ(record.p1, 7);
  EXPECT_EQ(record.p2, 8);
  // The new values fill the message row to its last column; the screen does not scroll, which
  // would leave the status panel's first row twice and the last prompt above the message row.
  int entryRows = 0;
  for (int row = 1; row <= 30; ++row)
    entryRows += fake.display.RowText(row).find("ENT ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(entryRows, 1);
  EXPECT_EQ(fake.display.RowText(29), "");
}

TEST_F(EditorTest, ChangedValuesTooWideForTheirColumnsEndAtColumn79) {
  MakeMap({{{1, 1}, {9, 1}}});
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "C"
      "150\r1234567\r-1234567\r");
  Click({5, 1});
  EXPECT_EQ(RunEditor(), std::nullopt);  // at the accept question
  // " 150 ", " 1234567 " and "-1234567 " from column 61 would pass column 80: they are moved
  // left to end at column 79, after the prompt of columns 1-44.
  EXPECT_EQ(MessageRow(), "ENTER C(ACCEPT), D(REENTER) OR SPACE(REJECT)" + std::string(12, ' ') +
                              " 150  1234567 -1234567");
  EXPECT_EQ(fake.display.RowText(29), "");
}

TEST_F(EditorTest, DeleteOnePointMovesTheLaterPointsDown) {
  MakeMap({{{1, 1}, {5, 2}, {9, 1}}});
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "D"
      "B"
      "C"
      "C");  // delete a point, confirm point 2, accept
  Click({3, 1.5F});
  Click({5, 2});
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry entry = Reopen().ReadEntry(1);
  EXPECT_EQ(entry.points, (std::vector<Point>{{1, 1}, {9, 1}}));
}

TEST_F(EditorTest, BreakAndPointDeleteWriteTheDrawnHeightOfATextForItsZero) {
  // A smoothed text of P2 0 is drawn at 80: the pieces of a break, and the entry that lost a
  // point, are written with 80, as every other rewrite of the editor writes it.
  Put("MAP.PLT",
      "Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n10,4\r\n701,3,0,0,TEXT\r\nTEXTS.TXT,0\r\n"
      "0,0,0,0,END\r\n");
  Put("TEXTS.TXT", "   1,\"AB\"\r\n     \"EOT\"\r\n");
  MakeMap({{{1, 1}, {5, 1}, {9, 1}}, {{1, 4}, {5, 3}, {9, 4}}}, 701);
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "B");
  Click({3, 1});
  Click({3, 1.05F});
  EXPECT_EQ(RunEditor(), std::nullopt);
  {
    database::MapDataBase db = Reopen();
    ASSERT_EQ(db.header().index.entryCount, 4);
    EXPECT_EQ(db.ReadIndexEntry(3).record.p2, 80);
    EXPECT_EQ(db.ReadIndexEntry(4).record.p2, 80);
    EXPECT_EQ(db.ReadIndexEntry(2).record.p2, 0);
  }
  fake.keys.Type(
      " \r\r"
      "A\rC"
      "D"
      "B"
      "C"
      "C");
  Click({3, 3.5F});
  Click({5, 3});
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry entry = Reopen().ReadEntry(2);
  EXPECT_EQ(entry.points, (std::vector<Point>{{1, 4}, {9, 4}}));
  EXPECT_EQ(entry.record.p2, 80);
}

TEST_F(EditorTest, ReverseTwiceGivesTheFileBack) {
  MakeMap({{{1.1, 1.3}, {5.7, 2.9}, {9.3, 1.7}}});
  const std::string before = orv::testing::FileText(root() / "MAP.LSF");
  TypeStartUp();
  fake.keys.Type(
      "A\rC"
      "E");
  Click({3, 2});
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry reversed = Reopen().ReadEntry(1);
  ASSERT_EQ(reversed.points.size(), 3U);
  EXPECT_EQ(reversed.points[0].first, static_cast<double>(9.3F));  // stored singles, untouched
  fake.keys.Type(
      " \r\r"
      "A\rC"
      "E");
  Click({3, 2});
  EXPECT_EQ(RunEditor(), std::nullopt);
  EXPECT_EQ(orv::testing::FileText(root() / "MAP.LSF"), before);
}

TEST_F(EditorTest, EachEditEndsTheSelectionOrShowsTheFunctionMenuAgain) {
  // The menu the panel shows when the keys run out: the function menu while the selection
  // goes on, the main menu once it has ended.
  constexpr std::string_view kFunctionMenu = "A=MOVE PT";
  constexpr std::string_view kMainMenu = "A=SELECT";
  Put("MAP.PLT",
      "Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n10,4\r\n1,4,0,0,LINE\r\n701,3,0,0,TEXT\r\n"
      "TEXTS.TXT,0\r\n0,0,0,0,END\r\n");
  Put("TEXTS.TXT", "   1,\"AB\"\r\n     \"EOT\"\r\n");
  struct Case {
    const char* what;
    float code;
    std::string keys;                     // after the entry is accepted
    std::vector<geometry::Point> clicks;  // after the one that identifies it
    std::string_view menu;
  };
  for (const Case& c : {
           Case{"reversed line", 1, "E", {}, kFunctionMenu},
           Case{"a text is not reversed", 701, "E", {}, kMainMenu},
           Case{"broken", 1, "B", {{3, 1.05F}}, kMainMenu},
           Case{"break point out of reach", 1, "B", {{3, 4}}, kFunctionMenu},
           Case{"deleted", 1, "DA", {}, kMainMenu},
           Case{"one point deleted", 1, "DBCC", {{5, 1}}, kFunctionMenu},
       }) {
    std::filesystem::remove(root() / "MAP.NDX");
    std::filesystem::remove(root() / "MAP.LSF");
    MakeMap({{{1, 1}, {5, 1}, {9, 1}}}, c.code);
    TypeStartUp();
    fake.keys.Type("A\rC" + c.keys);
    Click({3, 1});
    for (const geometry::Point& at : c.clicks)
      Click(at);
    EXPECT_EQ(RunEditor(), std::nullopt) << c.what;
    EXPECT_EQ(fake.display.RowText(2).substr(68, c.menu.size()), c.menu) << c.what;
  }
}

TEST_F(EditorTest, InputAppendsTheNewEntryAndDrawsIt) {
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "H"
      "1\r0\r0\r");
  Click({2, 2});
  Click({4, 2});
  Click({6, 3}, platform::MouseButton::kRight);
  fake.keys.Type("1");  // the right button's key: END
  fake.keys.Type("999\r");
  EXPECT_EQ(RunEditor(), std::nullopt);
  database::MapDataBase db = Reopen();
  ASSERT_EQ(db.header().index.entryCount, 1);
  const database::Entry entry = db.ReadEntry(1);
  ASSERT_EQ(entry.points.size(), 3U);
  EXPECT_NEAR(entry.points[2].first, 6, 0.02);
  EXPECT_NEAR(entry.points[2].second, 3, 0.02);
  EXPECT_EQ(ColourNear({3, 2}), kLineColour);
}

TEST_F(EditorTest, InputClosesAnAreaWithEndPolygon) {
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "H"
      "401\r0\r0\r");
  Click({2, 1});
  Click({4, 1});
  Click({4, 3});
  Click({2, 3}, platform::MouseButton::kRight);
  fake.keys.Type(
      "2"
      "999\r");
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry entry = Reopen().ReadEntry(1);
  ASSERT_EQ(entry.points.size(), 5U);
  EXPECT_EQ(entry.points[4], entry.points[0]);
  EXPECT_EQ(entry.record.code, 401);
}

TEST_F(EditorTest, AfterEndInteriorTheKeyboardCrossStartsAtTheLastPointEntered) {
  // Keyboard pointing: the first point ten pixels a step, the later ones one pixel a step from
  // the point before. The fourth point is accepted where its cross starts.
  mouse.SetPresent(false);
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "H"
      "401\r0\r0\r");
  const auto press = [&](platform::ExtendedKey key, int times) {
    for (int i = 0; i < times; ++i)
      fake.keys.Press(key);
  };
  press(platform::ExtendedKey::kRight, 5);
  press(platform::ExtendedKey::kUp, 5);
  fake.keys.Type("0");
  press(platform::ExtendedKey::kRight, 30);
  fake.keys.Type("0");
  press(platform::ExtendedKey::kUp, 30);
  fake.keys.Type("3");  // END INT: the ring is closed on its first point
  fake.keys.Type("1");  // END where the cross starts
  fake.keys.Type("999\r");
  EXPECT_EQ(RunEditor(), std::nullopt);
  const database::Entry entry = Reopen().ReadEntry(1);
  ASSERT_EQ(entry.points.size(), 5U);
  EXPECT_EQ(entry.points[3], entry.points[0]);
  EXPECT_EQ(entry.points[4], entry.points[2]);
  // 30 pixels at 51.9 pixels an inch above the second point.
  EXPECT_NEAR(entry.points[2].second - entry.points[1].second, 30 / 51.9, 0.01);
}

TEST_F(EditorTest, GridMarksTheIntersectionsInsideTheWindow) {
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "G"
      "3\r");
  EXPECT_EQ(RunEditor(), std::nullopt);
  // Symbol 9 in colour 1 about every multiple of 3 inside the frame: x 0, 3, 6, 9; y 0, 3.
  const auto markNear = [&](float x, float y) {
    const platform::PixelPoint c = PixelOf({x, y});
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
        if (fake.display.PixelAt(c.x + dx, c.y + dy) == 1)
          return true;
    return false;
  };
  EXPECT_TRUE(markNear(3, 3));
  EXPECT_TRUE(markNear(6, 0));
  EXPECT_TRUE(markNear(9, 3));
  EXPECT_FALSE(markNear(4.5F, 1.5F));
}

TEST_F(EditorTest, AGridTooFineToFinishIsRefused) {
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "G"
      ".001\r");
  EXPECT_EQ(RunEditor(), std::nullopt);
  EXPECT_THAT(fake.display.RowText(30), ::testing::HasSubstr("ENTER DESIRED FUNCTION"));
  EXPECT_EQ(fake.clock.pauses.back(), 1.0);  // the refusal's pause
  EXPECT_EQ(fake.clock.rowsAtPauses.back(), "TOO MANY GRID MARKS - USE A LARGER DELTA");
}

TEST_F(EditorTest, AZoomedInGridCountsOnlyTheMarksInTheWindow) {
  // A window of about 0.1 by 0.05 inch, zoomed in about 100 times. A step of 0.005 gives some
  // 230 marks there (two million over the whole frame, more than the 640 x 461 pixels of the
  // screen); a step of 0.00005 more than a million even there.
  const struct {
    std::string_view step;
    bool drawn;
  } cases[] = {{".005", true}, {".00005", false}};
  std::size_t drawnTones = 0;  // the beeps of the redraws
  for (const auto& c : cases) {
    MakeMap({});
    fake.display.Clear();
    fake.speaker.tones.clear();
    fake.clock.pauses.clear();
    TypeStartUp();
    fake.keys.Type("B");
    Click({4, 2});
    Click({4.1F, 2.05F});
    fake.keys.Type("G").Type(c.step).Type("\r");
    EXPECT_EQ(RunEditor(), std::nullopt) << c.step;
    EXPECT_EQ(mouse.remaining(), 0U);
    EXPECT_THAT(MessageRow(), ::testing::HasSubstr("ENTER DESIRED FUNCTION")) << c.step;
    EXPECT_THAT(fake.display.RowText(16).substr(68), ::testing::StartsWith("X ZM. 1"));
    EXPECT_NE(fake.display.RowText(16).substr(68), "X ZM.   1");  // the window was taken
    int markPixels = 0;
    for (int y = 0; y <= 460; ++y)
      for (int x = 0; x < 520; ++x)
        markPixels += fake.display.PixelAt(x, y) == 1 ? 1 : 0;
    if (c.drawn) {
      EXPECT_GT(markPixels, 1000) << c.step;
      EXPECT_TRUE(fake.clock.pauses.empty()) << c.step;
      drawnTones = fake.speaker.tones.size();
    } else {
      EXPECT_EQ(markPixels, 0) << c.step;
      ASSERT_FALSE(fake.clock.pauses.empty()) << c.step;
      EXPECT_EQ(fake.clock.pauses.back(), 1.0) << c.step;              // the refusal's pause
      EXPECT_EQ(fake.speaker.tones.size(), drawnTones + 2) << c.step;  // and its two beeps
      EXPECT_EQ(fake.clock.rowsAtPauses.back(), "TOO MANY GRID MARKS - USE A LARGER DELTA")
          << c.step;
    }
  }
}

TEST_F(EditorTest, MeasuresDistanceAndBearing) {
  MakeMap({});
  TypeStartUp();
  fake.keys.Type(
      "I"
      "B");
  Click({2, 2});
  Click({5, 2});  // 3 units due east
  EXPECT_EQ(RunEditor(), std::nullopt);
  EXPECT_THAT(MessageRow(), ::testing::StartsWith("DIST=    3.0"));
  EXPECT_THAT(MessageRow(), ::testing::HasSubstr("UNITS BEAR.= 90.0"));
}

}  // namespace
}  // namespace orv::orvrevise
