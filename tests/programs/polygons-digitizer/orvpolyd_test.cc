// ORVPOLYD driven through its whole dialogue: a small map registered on a scripted tablet in
// KEYPAD and in MENU mode; the features are read back from the output data base.

#include "polygons-digitizer/orvpolyd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "polygon/lines_fixture.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::orvpolyd {
namespace {

using testing::NoPrinter;

using database::MapDataBase;
using database::Point;
using database::Units;

constexpr std::string_view kTones =
    "1000,1\r\n1200,2\r\n1400,2\r\n1600,2\r\n800,3\r\n200,6\r\n500,4\r\n";

/// The lines of a square map 10 units a side (stored in mixed directions) and an island.
const std::vector<std::vector<Point>> kLines{{{0, 0}, {5, 0}, {10, 0}},
                                             {{10, 10}, {10, 5}, {10, 0}},
                                             {{0, 0}, {0, 10}, {10, 10}},
                                             {{4, 4}, {6, 4}, {6, 6}, {4, 4}},
                                             {{2, 2}, {3, 3}}};

class OrvpolydTest : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    Put("CONFIG8.SCR", "VGAC\r\n");
    database::DataBaseHeader header;
    header.title = "LINES";
    header.corners = {Point{0, 10}, Point{0, 0}, Point{10, 0}, Point{10, 10}};
    MapDataBase input = MapDataBase::Create("LINES", Units::kCartesian, header);
    for (const auto& line : kLines)
      input.AppendEntry({.code = 5}, line);
    input.AppendEntry({.code = 510}, std::vector<Point>{{2.5, 2.5}, {2.6, 2.5}});  // a text
  }

  void UseKeypad() {
    std::string codes = "16\r\n";
    for (int key = 0; key < 16; ++key) {
      char row[16];
      std::snprintf(row, sizeof row, "%02d,%c\r\n", key, "0123456789ABCDEF"[key]);
      codes += row;
    }
    Put("CONFIG8.DIG", "\"COM1:9600,N,8,1\"\r\nKEYPAD\r\n13,2\r\n1,5,.001\r\n7,5,.001\r\n" + codes +
                           std::string(kTones));
  }
  void UseMenu() {
    Put("CONFIG8.DIG",
        "\"COM1:9600,N,8,1\"\r\nMENU\r\n1,5,.001\r\n7,5,.001\r\n" + std::string(kTones));
  }

  /// A reading at (x, y) inches: the map lies on the tablet one inch right of and above its
  /// origin, one inch to the map unit.
  void Read(double x, double y, int button = 0) {
    char record[32];
    std::snprintf(record, sizeof record, "%05d,%05d,%02d", static_cast<int>(x * 1000 + 0.5),
                  static_cast<int>(y * 1000 + 0.5), button);
    ports.tablet().input += std::string(record) + "\r";
  }
  void ReadMap(double x, double y, int button = 0) { Read(x + 1, y + 1, button); }
  void RegisterCorners() {
    ReadMap(0, 10);
    ReadMap(0, 0);
    ReadMap(10, 0);
    ReadMap(10, 10);
  }
  /// The keypad configured, LINES to be built into AREAS, the tablet synchronised and the
  /// map's corners registered: where each keypad test begins.
  void StartWithTheKeypad() {
    UseKeypad();
    fake.keys.Type("LINES\rAREAS\r\r\r");
    Read(0, 0);  // synchronise
    RegisterCorners();
  }
  /// A cell of the menu, which lies at (20, 0) to (22, 2): column and row from 1, row 1 lowest.
  void ReadCell(int column, int row) { Read(20 + (column - 0.5) * 0.5, (row - 0.5) * 0.5); }

  std::optional<int> Run(std::vector<std::string> environment = {}) {
    platform::Platform platform =
        testing::FakePlatform(fake.console(), {ports, printer, shell}, std::move(environment));
    return testing::RunProgram(orvpolyd::Run, platform);
  }

  static std::vector<database::Entry> Output() { return polygon::ReadEntries("AREAS"); }

  testing::FakeConsole fake;
  testing::FakePorts ports;
  NoPrinter printer;
  testing::FakeShell shell;
};

TEST_F(OrvpolydTest, KeypadPolygonWithAnIslandAfterBothRefusals) {
  StartWithTheKeypad();
  // Code 410 ended with END LN: the closure refusal.
  Read(0, 0, 4), Read(0, 0, 1), Read(0, 0, 0);
  ReadMap(5, 0.02, 1);
  // Code 5 with one line twice: the duplicate refusal.
  Read(0, 0, 5), Read(0, 0, 10);
  ReadMap(5, 0.02, 0), ReadMap(5, -0.02, 1);
  // A point near no line.
  Read(0, 0, 4), Read(0, 0, 1), Read(0, 0, 0);
  ReadMap(8, 8, 2);
  // Code 410 again by DUPLIC.: the outline's three lines, then the island.
  Read(0, 0, 13);
  ReadMap(5, 0.03, 0), ReadMap(10.03, 5, 0), ReadMap(-0.03, 5, 3), ReadMap(5, 4.03, 2);
  Read(0, 0, 12);  // C confirms
  Read(0, 0, 9), Read(0, 0, 9), Read(0, 0, 9);
  ASSERT_EQ(Run(), 0) << testing::ScreenString(fake.display);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].record.code, 410);
  EXPECT_EQ(entries[0].record.p1, 0);
  EXPECT_EQ(entries[0].points, (std::vector<Point>{{0, 0},
                                                   {5, 0},
                                                   {10, 0},
                                                   {10, 5},
                                                   {10, 10},
                                                   {0, 10},
                                                   {0, 0},
                                                   {4, 4},
                                                   {6, 4},
                                                   {6, 6},
                                                   {4, 4}}));
}

TEST_F(OrvpolydTest, CodeZeroIsRefusedAndTheCodeAskedAgain) {
  StartWithTheKeypad();
  Read(0, 0, 10);                               // A alone
  Read(0, 0, 0), Read(0, 0, 0), Read(0, 0, 0);  // three zeros
  EXPECT_EQ(Run(), std::nullopt);               // asking for the code when the tablet ends
  EXPECT_EQ(fake.display.RowText(30).substr(0, 52),
            "ENTER CODE" + std::string(30, ' ') + "INVALID CODE");
  const testing::Tone digit{1000, 1};
  const testing::Tone complete{1200, 2};
  const testing::Tone error{200, 6};
  const std::vector<testing::Tone>& tones = fake.speaker.tones;
  ASSERT_GE(tones.size(), 7U);
  EXPECT_EQ(std::vector<testing::Tone>(tones.end() - 7, tones.end()),
            (std::vector<testing::Tone>{complete, error, digit, digit, digit, complete, error}));
  EXPECT_TRUE(Output().empty());
}

TEST_F(OrvpolydTest, MenuMergedLineAndARejectedOne) {
  UseMenu();
  fake.keys.Type("LINES\rAREAS\r\r\r");
  Read(20, 0), Read(22, 2);  // the menu
  RegisterCorners();
  for (int feature = 0; feature < 2; ++feature) {
    ReadCell(2, 4), ReadCell(3, 2);  // "1", then "A" ends the field: code 1
    // A cell before any point is refused; then two points and cell "1".
    ReadCell(2, 4);
    ReadMap(5, 0.02), ReadMap(10.02, 5), ReadCell(2, 4);
    ReadCell(feature == 0 ? 2 : 1, 1);  // D rejects, then C confirms
  }
  ReadCell(2, 2), ReadCell(2, 2), ReadCell(2, 2);  // 999
  ASSERT_EQ(Run(), 0) << testing::ScreenString(fake.display);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].record.firstRecord, 6);
  EXPECT_EQ(entries[0].record.code, 1);
  EXPECT_EQ(entries[0].points, (std::vector<Point>{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}));
}

TEST_F(OrvpolydTest, APointBeyondTheEndOfALineFindsItByItsLastVertex) {
  StartWithTheKeypad();
  // Code 5 of one line: a point 0.07 beyond the end (3, 3) of the diagonal, farther from its
  // other end than the line is long, so that only the vertex test can find it.
  Read(0, 0, 5), Read(0, 0, 10);
  ReadMap(3.05, 3.05, 1);
  Read(0, 0, 12);  // C confirms
  Read(0, 0, 9), Read(0, 0, 9), Read(0, 0, 9);
  ASSERT_EQ(Run(), 0) << testing::ScreenString(fake.display);

  const std::vector<database::Entry> entries = Output();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].points, kLines[4]);
}

TEST_F(OrvpolydTest, RefusalsStandWhereTheyCanBeRead) {
  StartWithTheKeypad();
  // Code 5; a reading with key 5, which no line point takes; then a point near no line.
  Read(0, 0, 5), Read(0, 0, 10);
  ReadMap(5, 0.02, 5);
  ReadMap(8, 8, 1);
  Read(0, 0, 9), Read(0, 0, 9), Read(0, 0, 9);
  ASSERT_EQ(Run(), 0) << testing::ScreenString(fake.display);

  // The message row at every tone, after its frequency, and at every pause, after its length.
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < fake.speaker.tones.size(); ++i)
    rows.push_back(std::to_string(static_cast<int>(fake.speaker.tones[i].frequency)) + ": " +
                   fake.speaker.rowsAtTones[i]);
  for (std::size_t i = 0; i < fake.clock.pauses.size(); ++i)
    rows.push_back("pause " + std::to_string(static_cast<int>(fake.clock.pauses[i])) + ": " +
                   fake.clock.rowsAtPauses[i]);
  using ::testing::Contains;
  // The refusal of a key stays beside the prompt until the next reading is taken.
  EXPECT_THAT(rows, Contains("200: INVALID ENTRY KEY"));
  EXPECT_THAT(rows, Contains("1000: IDENTIFY LINES" + std::string(26, ' ') + "INVALID ENTRY KEY"));
  // Print zones of 14 columns: the number's sign position at column 29, the text at 43.
  EXPECT_THAT(rows, Contains("pause 4: CANNOT IDENTIFY " + std::string(12, ' ') + " 1 " +
                             std::string(11, ' ') + "TH OF LINES"));
}

TEST_F(OrvpolydTest, AConfigurationDirectoryThatIsNotThereEndsNamingBothFiles) {
  EXPECT_EQ(Run({"ORVFILES=NOWHERE"}), 1);
  EXPECT_EQ(testing::ScreenString(fake.display),
            "AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE\n"
            "NOWHERE\\(CONFIG8.DIG)\n"
            "AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE\n"
            "NOWHERE\\(CONFIG8.SCR)\n"
            "CONFIGURATION FILES LOOKED FOR IN NOWHERE\\ (SET BY ORVFILES)");
}

}  // namespace
}  // namespace orv::orvpolyd
