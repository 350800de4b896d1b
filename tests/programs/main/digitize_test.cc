// Menu item 3 on a turned and shifted sheet: entries keyed and digitized on the tablet, in
// KEYPAD and MENU mode, and stored in map units.

#include <gtest/gtest.h>

#include <algorithm>

#include "digitize_fixture.h"

namespace orv::orvane {
namespace {

using database::Point;

constexpr int kA = 10;  // END FLD
constexpr int kB = 11;  // WINDOW
constexpr int kC = 12;  // CH.MODE
constexpr int kD = 13;  // DUPLIC.
constexpr int kE = 14;  // RESTART
constexpr int kF = 15;  // EDIT DS

// The tones of the configuration set's tablet, by event.
constexpr testing::Tone kAcceptedTone{1000, 1};
constexpr testing::Tone kP2Tone{1600, 2};
constexpr testing::Tone kReadyTone{800, 3};
constexpr testing::Tone kErrorTone{200, 6};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(DigitizeTest, KeypadLineSymbolAndAreaWithAnIslandLandOnTheirTrueCoordinates) {
  fake.keys.Type(kRegistrationAnswers);
  Tablet(Concat({Registration(),
                 {Key(1), Key(kA), Key(kA), Key(kA), At(2, 2), At(6, 3), At(10, 8, 1)},
                 {Key(1), Key(5), Key(0), Key(kA), Key(kA), At(5, 5, 1)},
                 {Key(4), Key(1), Key(0), Key(kA), Key(kA), At(1, 1), At(9, 1), At(9, 9, 3),
                  At(3, 3), At(5, 3), At(4, 5, 2)},
                 {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);

  EXPECT_TRUE(session.registered);
  EXPECT_EQ(session.dataBase->entryCount, 3);
  database::MapDataBase map = OpenMap();
  const database::Entry line = map.ReadEntry(1);
  EXPECT_EQ(line.record.code, 1);
  ExpectPoints(line, {{2, 2}, {6, 3}, {10, 8}});
  const database::Entry symbol = map.ReadEntry(2);
  EXPECT_EQ(symbol.record.code, 150);
  ExpectPoints(symbol, {{5, 5}});
  const database::Entry area = map.ReadEntry(3);
  EXPECT_EQ(area.record.code, 410);
  ExpectPoints(area, {{1, 1}, {9, 1}, {9, 9}, {1, 1}, {3, 3}, {5, 3}, {4, 5}, {3, 3}});
  // Each ring closes on its own first point exactly.
  EXPECT_EQ(area.points[3], area.points[0]);
  EXPECT_EQ(area.points[7], area.points[4]);
  EXPECT_EQ(map.ReadIndexEntry(3).record.firstRecord, 6 + 3 + 1);
}

TEST_F(DigitizeTest, DuplicateKeyInvalidCodeAndTheEndOfARun) {
  fake.keys.Type(kRegistrationAnswers);
  Tablet(Concat({Registration(),
                 {Key(kD), At(2, 2), At(4, 4, 1)},  // the previous values at the start: 1, 0, 0
                 {Key(kA)},                         // code 0
                 // DUPLIC. in a parameter field ends it with the digits keyed before it.
                 {Key(2), Key(kA), Key(4), Key(kD), Key(7), Key(kD), At(3, 3, 1)},
                 {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);
  database::MapDataBase map = OpenMap();
  EXPECT_EQ(map.ReadIndexEntry(1).record, (database::IndexEntryRecord{6, 7, 1, 0, 0}));
  EXPECT_EQ(map.ReadIndexEntry(2).record, (database::IndexEntryRecord{8, 8, 2, 4, 7}));
  EXPECT_EQ(map.ReadDataBaseHeader().index.entryCount, 2);
  EXPECT_NE(std::ranges::find(fake.clock.pauses, 2.0), fake.clock.pauses.end());
  EXPECT_NE(std::ranges::find(fake.clock.rowsAtPauses, "INVALID CODE"),
            fake.clock.rowsAtPauses.end());

  // The map stays registered: the next run goes straight to the code of an entry.
  fake.keys.Type("\n");
  Tablet({Key(9), Key(9), Key(9)});
  Digitize(session);
  EXPECT_EQ(OpenMap().ReadDataBaseHeader().index.entryCount, 2);
  EXPECT_EQ(ports.tablet().position, ports.tablet().input.size());
}

TEST_F(DigitizeTest, OrientedSymbolWithoutADirectionTakesItFromItsFirstTwoPoints) {
  // Due east on the map is 90 degrees clockwise from north on the sheet however the sheet is
  // turned; the symbol keeps its first point. With a direction keyed, both points stay.
  fake.keys.Type(kRegistrationAnswers);
  Tablet(Concat({Registration(),
                 {Key(2), Key(5), Key(0), Key(kA), Key(kA), At(5, 5), At(8, 5, 1)},
                 {Key(2), Key(5), Key(0), Key(4), Key(5), Key(kA), Key(kA), At(5, 5), At(5, 8, 1)},
                 {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);
  database::MapDataBase map = OpenMap();
  ASSERT_EQ(map.ReadDataBaseHeader().index.entryCount, 2);
  EXPECT_EQ(map.ReadIndexEntry(1).record.p1, 90);
  ExpectPoints(map.ReadEntry(1), {{5, 5}});
  EXPECT_EQ(map.ReadIndexEntry(2).record.p1, 45);
  ExpectPoints(map.ReadEntry(2), {{5, 5}, {5, 8}});
}

TEST_F(DigitizeTest, TheWindowFillsTheWidthBesideThePanelAndAWindowKeyNarrowsIt) {
  // The registered corners span 10 by 5 inches in the tablet frame. EGAC (639 by 330 pixels,
  // aspect 1.3714286) keeps 120 pixels for the panel: 519 across at 51.9 pixels per inch gives
  // 37.84 up, a box of 519 by 189 pixels, centred 70 rows down. A window of 2 by 4 inches is
  // taller than the aspect: 330 rows at 82.5 per inch, 113.14 across, a box of 226 by 330
  // centred in the 519 columns left of the panel.
  fake.keys.Type(kRegistrationAnswers);
  Tablet(Concat({Registration(), {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);
  EXPECT_EQ(fake.display.viewport(), (platform::PixelRect{0, 70, 519, 259}));

  fake.keys.Type("\n");
  Tablet({Key(11), At(2, 2), At(6, 10), Key(9), Key(9), Key(9)});
  Digitize(session);
  EXPECT_EQ(fake.display.viewport(), (platform::PixelRect{146, 0, 372, 330}));
}

TEST_F(DigitizeTest, TextIsAppendedToTheCodedTextFileAndAQuoteIsRefused) {
  Put("LABELS.TXT", "   7,\"OLD\"\r\n     \"EOT\"\r\n");
  fake.keys.Type(kRegistrationAnswers)
      .Type("FAULT, INFERRED\n")
      .Type(" ")
      .Type("SAY \"HI\"\n")  // refused, and asked again
      .Type("\n");           // an empty text restarts the entry
  Tablet(Concat({Registration(),
                 {Key(5), Key(1), Key(0), Key(kA), Key(kA), At(5, 5, 1)},
                 {Key(5), Key(1), Key(0), Key(kA), Key(kA)},
                 {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);

  database::MapDataBase map = OpenMap();
  EXPECT_EQ(map.ReadDataBaseHeader().index.entryCount, 1);
  EXPECT_EQ(map.ReadIndexEntry(1).record.p1, 8);
  EXPECT_EQ(Contents("LABELS.TXT"),
            "   7,\"OLD\"\r\n     \"EOT\"\r\n   8,\"FAULT, INFERRED\"\r\n     \"EOT\"\r\n");
  EXPECT_EQ(fake.keys.remaining(), 0u);
}

TEST_F(DigitizeTest, TextsAppendedToAFileEndingInCtrlZOrWithoutALineEndTakeTheNextNumbers) {
  const struct {
    std::string before;
    std::string kept;  ///< what the file holds before the new blocks
  } cases[] = {
      {"   1,\"OLD\"\r\n     \"EOT\"\r\n\x1a", "   1,\"OLD\"\r\n     \"EOT\"\r\n"},
      {"   1,\"OLD\"\r\n     \"EOT\"", "   1,\"OLD\"\r\n     \"EOT\"\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Put("LABELS.TXT", c.before);
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = kCorners;
    database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    fake.keys.Type(kRegistrationAnswers).Type("FIRST\n").Type(" ").Type("SECOND\n").Type(" ");
    Tablet(Concat({Registration(),
                   {Key(5), Key(1), Key(0), Key(kA), Key(kA), At(5, 5, 1)},
                   {Key(5), Key(1), Key(0), Key(kA), Key(kA), At(6, 6, 1)},
                   {Key(9), Key(9), Key(9)}}));
    Session session = MakeSession();
    Digitize(session);
    EXPECT_EQ(Contents("LABELS.TXT"), c.kept +
                                          "   2,\"FIRST\"\r\n     \"EOT\"\r\n"
                                          "   3,\"SECOND\"\r\n     \"EOT\"\r\n");
    database::MapDataBase map = OpenMap();
    EXPECT_EQ(map.ReadIndexEntry(1).record.p1, 2);
    EXPECT_EQ(map.ReadIndexEntry(2).record.p1, 3);
  }
}

TEST_F(DigitizeTest, ATextLongerThanTheMessageRowIsTakenWhole) {
  std::string text;
  for (int i = 0; text.size() < 100; ++i)
    text += "WORD" + std::to_string(i) + ' ';
  text.pop_back();
  fake.keys.Type(kRegistrationAnswers).Type(text + "\n").Type(" ");
  Tablet(Concat({Registration(),
                 {Key(5), Key(1), Key(0), Key(kA), Key(kA), At(5, 5, 1)},
                 {Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  Digitize(session);
  EXPECT_EQ(Contents("LABELS.TXT"), "   1,\"" + text + "\"\r\n     \"EOT\"\r\n");
  EXPECT_EQ(OpenMap().ReadIndexEntry(1).record.p1, 1);
}

TEST_F(DigitizeTest, PointsStopWhereTheClosingPointStillFitsIn5000) {
  // A point is refused once END POL's reading and the closing point would not fit after it: a
  // line ends at 4998 points and its END reading, an area closes at 5000 with END POL's vertex.
  const struct {
    int endKey;
    std::int32_t stored;
  } cases[] = {{1, 4999}, {2, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endKey);
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = kCorners;
    database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    fake.keys.Type(kRegistrationAnswers);
    std::vector<std::string> points;
    for (int i = 0; i < 5001; ++i)
      points.push_back(At(1 + (i % 100) * 0.1, 1 + (i / 100) * 0.1));
    points.push_back(At(19, 9, c.endKey));
    Tablet(Concat({Registration(),
                   {Key(4), Key(1), Key(0), Key(kA), Key(kA)},
                   points,
                   {Key(9), Key(9), Key(9)}}));
    Session session = MakeSession();
    Digitize(session);
    database::MapDataBase map = OpenMap();
    EXPECT_EQ(map.ReadIndexEntry(1).record.storedCount(), c.stored);
    EXPECT_EQ(map.ReadDataBaseHeader().index.lastPointRecord, 5 + c.stored);
    const database::Entry entry = map.ReadEntry(1);
    // The END reading is kept in either case; END POL closes on the first point.
    const std::size_t endVertex = c.endKey == 1 ? entry.points.size() - 1 : entry.points.size() - 2;
    EXPECT_NEAR(entry.points[endVertex].first, 19, 1e-3);
    EXPECT_NEAR(entry.points[endVertex].second, 9, 1e-3);
    if (c.endKey == 2) {
      EXPECT_EQ(entry.points.back(), entry.points.front());
    }
  }
}

TEST_F(DigitizeTest, MenuModeEndCellsAreKeysNotVertices) {
  Put("config/CONFIG8.DIG",
      "\"COM1:9600,N,8,1\"\r\nMENU\r\n1,5,.001\r\n7,5,.001\r\n"
      "1000,1\r\n1200,2\r\n1400,2\r\n1600,2\r\n800,3\r\n200,6\r\n500,4\r\n");
  // The printed menu lies beside the sheet, from (20, 0) to (22, 2) inches.
  auto cell = [](int key) {
    const int row = 4 - key / 4;
    const int column = key % 4 + 1;
    return Record(20 + (column - 0.5) * 0.5, (row - 0.5) * 0.5, 0);
  };
  fake.keys.Type(kRegistrationAnswers);
  Tablet(Concat({{Record(20, 0, 0), Record(22, 2, 0)},
                 {At(0, 10), At(0, 0), At(20, 0), At(20, 10)},
                 {cell(1), cell(kA), cell(kA), cell(kA)},
                 {cell(1)},  // END with no point yet: an invalid key
                 {At(2, 2), cell(0), At(6, 3), cell(1)},
                 {cell(4), cell(1), cell(0), cell(kA), cell(kA)},
                 {At(1, 1), At(9, 1), At(9, 9), cell(3), At(3, 3), At(5, 3), At(4, 5), cell(2)},
                 {cell(9), cell(9), cell(9)}}));
  Session session = MakeSession();
  Digitize(session);

  database::MapDataBase map = OpenMap();
  ASSERT_EQ(map.ReadDataBaseHeader().index.entryCount, 2);
  ExpectPoints(map.ReadEntry(1), {{2, 2}, {6, 3}});
  ExpectPoints(map.ReadEntry(2), {{1, 1}, {9, 1}, {9, 9}, {1, 1}, {3, 3}, {5, 3}, {4, 5}, {3, 3}});
}

TEST_F(DigitizeTest, NewDataBaseCornersFromTheTabletStayRegisteredForItsEntries) {
  // Menu item 1, corners by option 1, then menu item 3 on the new data base: the sheet is not
  // registered again. The corners are the digitized ones turned upright about the south-west
  // corner, in inches: the west edge 10 units long at 2 units to the inch, the south edge 20.
  fake.keys.Type("1\rNEW\rc\rTABLET\r1\r3\rMAP.PLT\r10\r");
  Tablet(Concat({Registration(),
                 {Key(1), Key(5), Key(0), Key(kA), Key(kA), At(10, 5, 1)},
                 {Key(9), Key(9), Key(9)}}));
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(ports.tablet().position, ports.tablet().input.size());

  auto created = database::MapDataBase::OpenDataBaseFiles(
      "NEW", [] { return database::Units::kCartesian; }, database::MapDataBase::Access::kReadOnly);
  const database::Corners corners = created.ReadDataBaseHeader().corners;
  const database::Corners expected{Point{0, 5}, Point{0, 0}, Point{10, 0}, Point{10, 5}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(corners[i].first, expected[i].first, 1e-5) << "corner " << i + 1;
    EXPECT_NEAR(corners[i].second, expected[i].second, 1e-5) << "corner " << i + 1;
  }
  ASSERT_EQ(created.ReadDataBaseHeader().index.entryCount, 1);
  ExpectPoints(created.ReadEntry(1), {{5, 2.5}});
}

/// Edit mode on a map that holds a line of five points and a short line above it.
class DigitizeEditTest : public DigitizeTest {
 protected:
  void SetUp() override {
    DigitizeTest::SetUp();
    auto map =
        database::MapDataBase::OpenDataBaseFiles("MAP", [] { return database::Units::kCartesian; });
    const Point line[] = {{2, 2}, {6, 2}, {10, 2}, {14, 2}, {18, 2}};
    map.AppendEntry({.code = 1, .p1 = 11, .p2 = 0}, line);
    const Point other[] = {{4, 6}, {8, 6}};
    map.AppendEntry({.code = 2, .p1 = 22, .p2 = 0}, other);
    fake.keys.Type(kRegistrationAnswers);
  }

  void DigitizeAll() {
    Session session = MakeSession();
    session.dataBase->entryCount = 2;
    Digitize(session);
    EXPECT_EQ(ports.tablet().position, ports.tablet().input.size());
  }
};

TEST_F(DigitizeEditTest, AbandonedChangeKeepsNothingForALaterMovePoint) {
  Tablet(Concat({Registration(),
                 {Key(kC), Key(kA), At(6, 2.05), Key(kC)},         // all codes; entry 1 accepted
                 {Key(kC), Key(0), Key(0), Key(5), Key(kE)},       // CHANGE: code 5, then RESTART
                 {Key(kA), At(6, 2), Key(kC), At(6, 4), Key(kC)},  // MOVE PT 2 to (6, 4)
                 {Key(kC), Key(7), Key(kA), Key(3), Key(kA), Key(kA), Key(kC)},  // CHANGE: 7, 3, 0
                 {Key(kA), Key(0), Key(0), Key(1), At(6, 4), Key(kC)},  // code 1 finds nothing
                 {Key(15), Key(9), Key(9), Key(9)}}));                  // EXIT, then 999
  DigitizeAll();
  database::MapDataBase map = OpenMap();
  EXPECT_EQ(map.ReadIndexEntry(1).record, (database::IndexEntryRecord{6, 10, 7, 3, 0}));
  ExpectPoints(map.ReadEntry(1), {{2, 2}, {6, 4}, {10, 2}, {14, 2}, {18, 2}});
}

TEST_F(DigitizeEditTest, ChangeFieldsServeDuplicWindowAndEditDistance) {
  // Entry 1 accepted; CHANGE: F in the code field takes a new edit distance of 0.5 inch (one
  // map unit); B in the P1 field, after the code 7 ended by D, a window of the map's eastern
  // half; each returns to the functions. Then 4 D, 3 D, D: the tablet ends at the confirmation.
  Tablet(Concat({Registration(),
                 {Key(kC), Key(kA), At(6, 2.05), Key(kC)},
                 {Key(kC), Key(kF), At(2, 8), At(2, 9)},
                 {Key(kC), Key(7), Key(kD), Key(kB), At(10, 0), At(20, 10)},
                 {Key(kC), Key(4), Key(kD), Key(3), Key(kD), Key(kD)}}));
  Session session = MakeSession();
  session.dataBase->entryCount = 2;
  EXPECT_THROW(Digitize(session), platform::InputEnded);

  EXPECT_NEAR(session.digitizing.editDistance, 0.5, 1e-4);
  const digitizer::TabletWindow& window = session.digitizing.window;  // inches, upright
  EXPECT_NEAR(window.xMin, 5, 1e-3);
  EXPECT_NEAR(window.yMin, 0, 1e-3);
  EXPECT_NEAR(window.xMax, 10, 1e-3);
  EXPECT_NEAR(window.yMax, 5, 1e-3);
  const std::string row = fake.display.RowText(25);
  EXPECT_EQ(row.substr(0, 14), "ENTER FUNCTION");
  EXPECT_EQ(row.substr(40, 20), "ENTRY NO  1  4  3  0");
  EXPECT_EQ(fake.display.RowText(1).substr(68), "E D I T");  // kept over the redraw
  EXPECT_EQ(fake.display.RowText(10).substr(68), "D=REENTER");
  // The digits 4 and 3, each field ended by D without a closing tone, after the function
  // question's tone.
  const std::vector<testing::Tone>& tones = fake.speaker.tones;
  EXPECT_EQ(std::vector<testing::Tone>(tones.end() - 4, tones.end()),
            (std::vector<testing::Tone>{kP2Tone, kAcceptedTone, kAcceptedTone, kAcceptedTone}));
  EXPECT_EQ(OpenMap().ReadIndexEntry(1).record, (database::IndexEntryRecord{6, 10, 1, 11, 0}));

  // The next run on the registered map: the new edit distance picks the line from 0.8 units
  // away, and the change is confirmed.
  ports.tablet() = {};
  Tablet(Concat({{Key(kC), Key(kA), At(12, 2.8), Key(kC)},
                 {Key(kC), Key(4), Key(kD), Key(3), Key(kD), Key(kD), Key(kC)},
                 {Key(kF), Key(9), Key(9), Key(9)}}));
  fake.keys.Type("\n");
  Digitize(session);
  EXPECT_EQ(ports.tablet().position, ports.tablet().input.size());
  EXPECT_EQ(OpenMap().ReadIndexEntry(1).record, (database::IndexEntryRecord{6, 10, 4, 3, 0}));
}

TEST_F(DigitizeEditTest, AFailedPickStaysOnTheMessageRowWithTheErrorTone) {
  // The tablet ends at the prompt that follows the failure: the user reads both.
  const std::vector<std::string> pickLine{Key(kC), Key(kA), At(6, 2.05), Key(kC)};
  struct Case {
    std::string_view message;
    std::vector<std::string> records;  ///< after the registration
    std::string_view prompt;
    std::vector<testing::Tone> lastTones;
  };
  const Case cases[] = {
      {"CANNOT IDENTIFY ENTRY",
       {Key(kC), Key(kA), At(10, 8)},
       "ENTER CRITERIA:",
       {kAcceptedTone, kErrorTone, kReadyTone}},
      {"NOT WITHIN POINTING DISTANCE",
       Concat({pickLine, {Key(kB), At(10, 4)}}),  // BREAK far from the line
       "ENTER FUNCTION",
       {kAcceptedTone, kErrorTone, kP2Tone}},
      {"CANNOT IDENTIFY POINT",
       Concat({pickLine, {Key(kD), Key(kB), At(6, 2), Key(kE)}}),  // DELETE POINT, then EXIT
       "ENTER FUNCTION",
       {kAcceptedTone, kErrorTone, kP2Tone}},
  };
  for (const Case& c : cases) {
    ports.tablet() = {};
    Tablet(Concat({Registration(), c.records}));
    fake.speaker.tones.clear();
    if (fake.keys.remaining() == 0)
      fake.keys.Type(kRegistrationAnswers);
    Session session = MakeSession();
    session.dataBase->entryCount = 2;
    EXPECT_THROW(Digitize(session), platform::InputEnded) << c.message;

    const std::string row = fake.display.RowText(25);
    const std::string expected =
        std::string(c.prompt) + std::string(40 - c.prompt.size(), ' ') + std::string(c.message);
    EXPECT_EQ(row.substr(0, expected.size()), expected) << c.message;
    EXPECT_EQ(row.find_first_not_of(' ', expected.size()), std::string::npos) << row;
    const std::vector<testing::Tone>& tones = fake.speaker.tones;
    ASSERT_GE(tones.size(), c.lastTones.size());
    EXPECT_EQ(std::vector<testing::Tone>(tones.end() - 3, tones.end()), c.lastTones) << c.message;
  }
  // Nothing was changed.
  EXPECT_EQ(OpenMap().ReadIndexEntry(1).record, (database::IndexEntryRecord{6, 10, 1, 11, 0}));
}

TEST_F(DigitizeEditTest, RejectedEntryOffersTheOlderOneAndMovePointCanBeExited) {
  // The second line is pointed at where both lines pass within reach of one reading: the
  // newer is offered first.
  auto map =
      database::MapDataBase::OpenDataBaseFiles("MAP", [] { return database::Units::kCartesian; });
  const Point over[] = {{2, 2.1}, {18, 2.1}};
  map.AppendEntry({.code = 3, .p1 = 0, .p2 = 0}, over);
  Tablet(Concat({Registration(),
                 {Key(kC), Key(kA), At(10, 2.05), Key(kA), Key(kC)},          // entry 3 rejected
                 {Key(kA), At(18, 2), Key(kA), Key(kC), At(19, 3), Key(kE)},  // moved, then EXIT
                 {Key(kE), Key(15), Key(9), Key(9), Key(9)}}));
  Session session = MakeSession();
  session.dataBase->entryCount = 3;
  Digitize(session);
  EXPECT_EQ(ports.tablet().position, ports.tablet().input.size());
  ExpectPoints(OpenMap().ReadEntry(1), {{2, 2}, {6, 2}, {10, 2}, {14, 2}, {18, 2}});
}

TEST_F(DigitizeEditTest, DeletingThePointsOfATwoPointLineDeletesItAndCriteria999EndTheRun) {
  // A past the last point stays on it, so C removes the second point; with one point left,
  // B (POINT) counts as A (ENTRY).
  Tablet(Concat({Registration(),
                 {Key(kC), Key(0), Key(0), Key(2), At(6, 6), Key(kC)},  // entry 2 accepted
                 {Key(kD), Key(11), At(8, 6), Key(kA), Key(kC), Key(kC)},
                 {Key(11), Key(kC)},
                 {Key(9), Key(9), Key(9)}}));
  DigitizeAll();
  database::MapDataBase map = OpenMap();
  EXPECT_EQ(map.ReadDataBaseHeader().index.entryCount, 2);
  EXPECT_EQ(map.ReadIndexEntry(2).record, (database::IndexEntryRecord{-11, -11, 2, 22, 0}));
  ExpectPoints(map.ReadEntry(1), {{2, 2}, {6, 2}, {10, 2}, {14, 2}, {18, 2}});
}

TEST_F(DigitizeEditTest, BreakOnTheThirdSegmentAndDeleteAnEntryAndAPoint) {
  Tablet(Concat({Registration(),
                 {Key(kC), Key(0), Key(0), Key(1), At(12, 2.04), Key(kC)},  // entry 1
                 {Key(11), At(12, 2.04)},                                   // BREAK
                 {Key(0), Key(0), Key(2), At(6, 6), Key(kC)},               // entry 2
                 {Key(kD), Key(kA), Key(kC)},                               // DELETE the entry
                 {Key(kA), At(12, 2.02), Key(kC)},                          // the newest piece
                 {Key(kD), Key(11), At(18, 2), Key(kC), Key(kC)},           // DELETE its last point
                 {Key(kE), Key(kE)},                                        // out of DELETE, EXIT
                 {Key(15), Key(9), Key(9), Key(9)}}));
  DigitizeAll();
  database::MapDataBase map = OpenMap();
  EXPECT_EQ(map.ReadDataBaseHeader().index.entryCount, 4);
  EXPECT_EQ(map.ReadIndexEntry(1).record, (database::IndexEntryRecord{-6, -10, 1, 11, 0}));
  EXPECT_EQ(map.ReadIndexEntry(2).record.firstRecord, -11);
  const database::Entry first = map.ReadEntry(3);
  EXPECT_EQ(first.record.code, 1);
  EXPECT_EQ(first.record.p1, 11);
  ExpectPoints(first, {{2, 2}, {6, 2}, {10, 2}, {12, 2}});
  EXPECT_EQ(first.points[3].second, 2);  // the segment's own y, not a rounded one
  const database::Entry second = map.ReadEntry(4);
  ExpectPoints(second, {{12, 2}, {14, 2}});
  EXPECT_EQ(second.record.firstRecord, 17);
  EXPECT_EQ(second.points[0], first.points[3]);
}

}  // namespace
}  // namespace orv::orvane
