// Menu item 8: plots to a plot file, the screen and the plotter, and registered plots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/drawing/registered.h"
#include "orvane_fixture.h"
#include "platform/plotter_answers.h"
#include "support/files.h"

namespace orv::orvane {
namespace {

using testing::CrLfLines;

using database::Point;

/// A plot control file for the cartesian sheet 0..100 by 0..50: 0.05 inch per unit makes it
/// 5 by 2.5 inches, and the offsets put its lower left corner at (0.5, 0.5) inch.
std::string ControlFile(std::string_view scales = ".05,.05", std::string_view offsets = ".5,.5") {
  return "Y\r\n" + std::string(scales) + "\r\n" + std::string(offsets) +
         "\r\nN\r\nN\r\n10,1\r\n"
         "1,1,0,0,CONTACT\r\n"
         "600,2,0,0,SMOOTH\r\n"
         "0,0,0,0,END\r\n";
}

class PlotTest : public OrvaneTest {
 protected:
  /// MAP: a line across the sheet, an entry of a code without a row, a deleted line, and a
  /// line that leaves the sheet on the east and comes back.
  void SetUp() override {
    OrvaneTest::SetUp();
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = {Point{0, 50}, Point{0, 0}, Point{100, 0}, Point{100, 50}};
    auto dataBase = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    const Point across[] = {{10, 10}, {50, 25}, {90, 40}};
    const Point east[] = {{80, 20}, {120, 20}, {120, 30}, {80, 30}};
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, across);
    dataBase.AppendEntry({.code = 5, .p1 = 0, .p2 = 0}, across);
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, across);
    dataBase.DeleteEntry(3);
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, east);
    Put("MAP.PLT", ControlFile());
    fake.keys.Type("2\rMAP\r 8\r");
  }

  /// A fresh run: the screen, the keys and the tones of the last run are forgotten.
  void Restart(std::string_view keys) {
    fake.keys = testing::FakeKeyboard{};
    fake.speaker.tones.clear();
    fake.clock.pauses.clear();
    fake.display.SetMode(platform::ScreenMode::kText);
    fake.keys.Type(keys);
  }

  /// Answers the device question with a plot file on the sheet (0, 0) to (10000, 7500).
  void ToPlotFile() { fake.keys.Type("d\rPLOT.HPG\r0,0,10000,7500\r"); }
};

// The line across: (10, 10), (50, 25), (90, 40) are (1, 1), (3, 1.75), (5, 2.5) inches with the
// offsets. The line to the east is cut at the frame into two pieces, each with its point just
// outside, which the window then clips at x = 5.5 inches.
const std::string kPlottedEntries = CrLfLines({
    "SP 1;", "LT;", "PU;", "PA 1016,1016;", "PD;", "PA 3048,1778;", "PD;", "PA 5080,2540;",
    "PU;",                                                                  // entry 1
    "SP 1;", "LT;", "PU;", "PA 4572,1524;", "PD;", "PA 5588,1524;", "PU;",  // piece 1
    "SP 1;", "LT;", "PU;", "PA 5588,2032;", "PD;", "PA 4572,2032;", "PU;",  // piece 2
});

TEST_F(PlotTest, PlotFileHoldsTheSetUpTheEntriesAndThePenPutAway) {
  ToPlotFile();
  fake.keys.Type("\r\r\r\r10\r");  // plot control file, continue, no braces, no ticks, exit
  ASSERT_EQ(RunOrvane(), 0) << Screen();
  EXPECT_EQ(Contents("PLOT.HPG"),
            CrLfLines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  1;"}) + kPlottedEntries +
                CrLfLines({"SP 0;"}));
}

TEST_F(PlotTest, APlotFileNamedLikeTheDataBaseOrItsControlFileIsRefusedAndAskedAgain) {
  // The keys end at the question asked again, so the refusal is still on the screen.
  const std::string index = Contents("MAP.NDX");
  const std::string points = Contents("MAP.LSF");
  const struct {
    const char* keys;
    const char* refusal;
  } cases[] = {
      {"d\rmap.ndx\r", "FILE map.ndx IS AN INPUT (MAP.NDX) AND WOULD BE DESTROYED"},
      {"d\r./Map.Lsf\r", "FILE ./Map.Lsf IS AN INPUT (MAP.LSF) AND WOULD BE DESTROYED"},
      {"d\rmap.plt\r0,0,10000,7500\r\r", "FILE map.plt IS AN INPUT (MAP.PLT) AND WOULD BE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Restart("2\rMAP\r 8\r");
    fake.keys.Type(c.keys);
    EXPECT_EQ(RunOrvane(), std::nullopt);
    const std::string screen = Screen();
    EXPECT_NE(screen.find(std::string(c.refusal)), std::string::npos) << screen;
    EXPECT_NE(screen.find("PLEASE ENTER ANOTHER NAME\nENTER DISK FILENAME:"), std::string::npos)
        << screen;
    EXPECT_EQ(Contents("MAP.NDX"), index);
    EXPECT_EQ(Contents("MAP.LSF"), points);
    EXPECT_EQ(Contents("MAP.PLT"), ControlFile());
  }
  // The name asked again is the one written.
  Restart("2\rMAP\r 8\rd\rMAP.PLT\r0,0,10000,7500\r\rPLOT.HPG\r\r\r\r10\r");
  ASSERT_EQ(RunOrvane(), 0) << Screen();
  EXPECT_TRUE(Contents("PLOT.HPG").ends_with(kPlottedEntries + CrLfLines({"SP 0;"})));
  EXPECT_EQ(Contents("MAP.PLT"), ControlFile());
}

TEST_F(PlotTest, CornerBracesOpenIntoTheMapAtEachCorner) {
  // The corners with the offsets: NW (0.5, 3), SW (0.5, 0.5), SE (5.5, 0.5), NE (5.5, 3)
  // inches. Brace 50 is two strokes of 2.5 symbol units, 250 plotter units at size 100, along
  // +x and -y; turned a quarter more counter-clockwise at each corner, both arms of every brace
  // point into the map.
  ToPlotFile();
  fake.keys.Type("\r\rY\r\r10\r");  // plot control file, continue, braces, no ticks, exit
  ASSERT_EQ(RunOrvane(), 0) << Screen();
  EXPECT_TRUE(
      Contents("PLOT.HPG").ends_with(CrLfLines({"PA 508,3048;",  "PD;", "PA 758,3048;",  "PU;",
                                                "PA 508,3048;",  "PD;", "PA 508,2798;",  "PU;",
                                                "PA 508,508;",   "PD;", "PA 508,758;",   "PU;",
                                                "PA 508,508;",   "PD;", "PA 758,508;",   "PU;",
                                                "PA 5588,508;",  "PD;", "PA 5338,508;",  "PU;",
                                                "PA 5588,508;",  "PD;", "PA 5588,758;",  "PU;",
                                                "PA 5588,3048;", "PD;", "PA 5588,2798;", "PU;",
                                                "PA 5588,3048;", "PD;", "PA 5338,3048;", "SP 0;"})))
      << Contents("PLOT.HPG");
}

TEST_F(PlotTest, AFrameDigitizedOnTheCornersIsDrawnWhole) {
  // The frame 0..100 by 0..50 digitized 0.01 unit outside each corner: 0.0005 inch at 0.05 inch
  // to the unit, half a plotter unit. Every edge is drawn on the border, which the offsets put
  // at x 508 and 5588, y 508 and 3048.
  database::DataBaseHeader header;
  header.corners = {Point{0, 50}, Point{0, 0}, Point{100, 0}, Point{100, 50}};
  auto box = database::MapDataBase::Create("BOX", database::Units::kCartesian, header);
  const Point frame[] = {
      {-0.01, 50.01}, {-0.01, -0.01}, {100.01, -0.01}, {100.01, 50.01}, {-0.01, 50.01}};
  box.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, frame);
  Put("BOX.PLT", ControlFile());
  Restart("2\rBOX\r 8\r");
  ToPlotFile();
  fake.keys.Type("\r\r\r\r10\r");
  ASSERT_EQ(RunOrvane(), 0) << Screen();
  EXPECT_NE(Contents("PLOT.HPG")
                .find(CrLfLines({"PU;", "PA 508,3048;", "PD;", "PA 508,508;", "PD;", "PA 5588,508;",
                                 "PD;", "PA 5588,3048;", "PD;", "PA 508,3048;", "PU;"})),
            std::string::npos)
      << Contents("PLOT.HPG");
}

TEST_F(PlotTest, APlotFileTheSheetCannotHoldIsRefusedBeforeTheFileIsTouched) {
  // 80 by 20 units at 0.5 inch to the unit: 40 by 10 inches, which passes the 60-inch check.
  struct Case {
    const char* sheet;
    const char* refusal;  ///< nullptr: plotted
  };
  const Case cases[] = {
      // The origin in the corner: x reaches 40 x 1016 = 40640, beyond 32767.
      {"0,0,40640,10160", "SINCE THIS SHEET TAKES X FROM  -32.252 TO   32.251"},
      // The origin in the centre: x runs from -20320 to 20320.
      {"-20320,-5080,20320,5080", nullptr},
      // P1 equal to P2.
      {"100,100,100,100", "P1 AND P2 OF THE SHEET ARE THE SAME POINT"},
  };
  database::DataBaseHeader header;
  header.corners = {Point{0, 20}, Point{0, 0}, Point{80, 0}, Point{80, 20}};
  database::MapDataBase::Create("LONG", database::Units::kCartesian, header);
  Put("LONG.PLT", ControlFile(".5,.5", "0,0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    Put("PLOT.HPG", "KEEP\r\n");
    Restart("2\rLONG\r 8\r");
    fake.keys.Type("d\rPLOT.HPG\r").Type(c.sheet).Type("\r\r\r");
    if (c.refusal == nullptr) {
      fake.keys.Type("\r\r10\r");  // no braces, no ticks, exit
      ASSERT_EQ(RunOrvane(), 0) << Screen();
      EXPECT_TRUE(Contents("PLOT.HPG").starts_with("IN;\r\n")) << Contents("PLOT.HPG");
      continue;
    }
    // The keys end at the refusal's key wait, where its message stands.
    EXPECT_EQ(RunOrvane(), std::nullopt);
    EXPECT_NE(Screen().find(c.refusal), std::string::npos) << Screen();
    EXPECT_EQ(Contents("PLOT.HPG"), "KEEP\r\n");
  }
}

TEST_F(PlotTest, AMapOfNoSizeIsRefusedBeforeTheScreenIsSetUp) {
  // Four equal corners: the window is 0 by 0 inches, which no viewport can be fitted to.
  database::DataBaseHeader header;
  header.corners = {Point{5, 5}, Point{5, 5}, Point{5, 5}, Point{5, 5}};
  database::MapDataBase::Create("DOT", database::Units::kCartesian, header);
  Put("DOT.PLT", ControlFile());
  Restart("2\rDOT\r 8\r\r\r");  // the screen, the plot control file
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_NE(Screen().find("THE MAP HAS NO SIZE - ONE OR MORE DIMENSION IS 0\n"
                          "CHECK THE MAP CORNERS, THE SCALES AND THE PROJECTION\n"
                          "HIT ANY KEY TO RETURN TO MAIN MENU"),
            std::string::npos)
      << Screen();
  EXPECT_EQ(fake.display.mode(), platform::ScreenMode::kText);
  EXPECT_EQ(fake.speaker.tones.size(), 2u);
}

TEST_F(PlotTest, MapSizeIncludesTheOffsetsAndIsRefusedBeyondSixtyInches) {
  struct Case {
    const char* device;
    const char* offsets;
    bool refused;
    const char* sizeLine;
  };
  // 110 by 50 units at 0.5 inch per unit: 55 by 25 inches.
  const Case cases[] = {
      {"d\rPLOT.HPG\r0,0,10000,7500\r", "6,0", true, "MAP SIZE(X,Y)=  61.000000  25.000000"},
      {"\r", "6,0", false, "MAP SIZE(X,Y)=  55.00  25.00"},
      {"d\rPLOT.HPG\r0,0,10000,7500\r", "5,0", false, "MAP SIZE(X,Y)=  60.00  25.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + c.offsets);
    database::DataBaseHeader header;
    header.corners = {Point{0, 50}, Point{0, 0}, Point{110, 0}, Point{110, 50}};
    database::MapDataBase::Create("WIDE", database::Units::kCartesian, header);
    Put("WIDE.PLT", ControlFile(".5,.5", c.offsets));
    Restart("2\rWIDE\r 8\r");
    fake.keys.Type(c.device).Type("\r");
    EXPECT_EQ(RunOrvane(), std::nullopt);
    const std::string screen = Screen();
    EXPECT_NE(screen.find(c.sizeLine), std::string::npos) << screen;
    if (c.refused) {
      EXPECT_NE(
          screen.find(std::string(c.sizeLine) + "\n\n"
                                                "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
                                                "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
                                                "CHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
                                                "HIT ANY KEY TO RETURN TO MAIN MENU"),
          std::string::npos)
          << screen;
      EXPECT_EQ(fake.speaker.tones.size(), 2u);
    } else {
      EXPECT_NE(screen.find("DO YOU WANT TO CONTINUE?(Y/n):"), std::string::npos) << screen;
    }
    std::filesystem::remove("PLOT.HPG");
  }
}

TEST_F(PlotTest, ScreenPlotCentresTheMapInTheLargestBoxOfItsProportions) {
  // 10 by 5 inches on VGAC (max x 639, max y 460, aspect 1): 63.9 pixels per inch, a box of
  // 639 by 319 pixels, 70 rows from the top.
  Put("MAP.PLT", ControlFile(".1,.1"));
  fake.keys.Type("s\r\r\r\r\r");         // device, plot control file, continue, no braces, no ticks
  EXPECT_EQ(RunOrvane(), std::nullopt);  // at the key that ends the picture
  EXPECT_EQ(fake.display.viewport(), (platform::PixelRect{0, 70, 639, 389}));
  ASSERT_FALSE(fake.speaker.tones.empty());
  EXPECT_EQ(fake.speaker.tones.back(), (testing::Tone{1760, 6.5}));
  // The line across runs through the map's centre, (50, 25) units: pixel (319.5, 229.5).
  int lit = 0;
  for (int x = 318; x <= 321; ++x) {
    for (int y = 228; y <= 231; ++y)
      lit += fake.display.PixelAt(x, y) != 0 ? 1 : 0;
  }
  EXPECT_GT(lit, 0);
}

TEST_F(PlotTest, PlotterGetsTheHandshakeTheSetUpAndTheMargin) {
  fake.keys.Type("p\r\r\rx\r\r10\r");  // device, file, continue, ready key, braces, ticks
  ASSERT_EQ(RunOrvane(), 0) << Screen();
  const std::string& sent = ports.plotter().written;
  const std::string setUp = CrLfLines({"IN;\x1b.L", "IN;\x1b.L", "RO;", "IP;\x1b.L", "IW;\x1b.L",
                                       "OP;", "SS;", "VS  10;", "FS  1;"});
  ASSERT_EQ(sent.substr(0, setUp.size()), setUp);
  // The plotter settles after the reset, the window resets and the sheet query.
  EXPECT_EQ(fake.clock.devicePauses, (std::vector<double>{1, 1, 1}));
  // The stand-in sheet starts at (250, 596): no centre offset, and 50 units of margin.
  EXPECT_EQ(
      sent.substr(setUp.size()),
      CrLfLines({"SP 1;",         "LT;", "PU;",   "PA 1066,1066;", "PD;", "PA 3098,1828;", "PD;",
                 "PA 5130,2590;", "PU;", "SP 1;", "LT;",           "PU;", "PA 4622,1574;", "PD;",
                 "PA 5638,1574;", "PU;", "SP 1;", "LT;",           "PU;", "PA 5638,2082;", "PD;",
                 "PA 4622,2082;", "PU;", "SP 0;"}));
}

TEST_F(PlotTest, PauseKeyThenQStopsTheEntriesButTheQuestionsFollow) {
  struct Case {
    char key;
    bool allEntries;
  };
  for (const Case c : {Case{'q', false}, Case{' ', true}}) {
    SCOPED_TRACE(c.key);
    Restart("2\rMAP\r 8\r");
    ToPlotFile();
    fake.keys.Type("\r\r").Press(testing::ExtendedKey::kF9);
    fake.keys.Type(std::string(1, c.key) + "\r\r10\r");
    ASSERT_EQ(RunOrvane(), 0) << Screen();
    const std::string plot = Contents("PLOT.HPG");
    EXPECT_NE(plot.find("PA 5080,2540;"), std::string::npos);
    EXPECT_EQ(plot.find("PA 4572,1524;") != std::string::npos, c.allEntries);
    EXPECT_TRUE(plot.ends_with("SP 0;\r\n"));
  }
}

TEST_F(PlotTest, PlotControlPromptRetriesAMissingFileAndQuitReturnsToTheMenu) {
  ToPlotFile();
  fake.keys.Type("NONE.PLT\rquit\r10\r");
  ASSERT_EQ(RunOrvane(), 0);
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{2}));
  // Two beeps, and the refusal from column 41 of the last row while it is read.
  EXPECT_EQ(fake.speaker.tones.size(), 2U);
  EXPECT_EQ(fake.clock.rowsAtPauses,
            std::vector<std::string>{std::string(40, ' ') + "FILE NONE.PLT NOT FOUND"});
  EXPECT_FALSE(std::filesystem::exists("PLOT.HPG"));
}

TEST_F(PlotTest, PlotControlPromptOffersTheDataBaseNameOnTheLastRow) {
  ToPlotFile();
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[24], "ENTER PLOT CONTROL FILENAME [MAP.PLT]: ?");
}

TEST_F(PlotTest, SmoothedLinesOfMoreThanFivePointsAreSmoothed) {
  struct Case {
    int points;
    std::size_t positions;
  };
  for (const Case c : {Case{5, 5}, Case{6, 30}}) {
    SCOPED_TRACE(c.points);
    database::DataBaseHeader header;
    header.corners = {Point{0, 50}, Point{0, 0}, Point{100, 0}, Point{100, 50}};
    auto dataBase = database::MapDataBase::Create("CURVE", database::Units::kCartesian, header);
    std::vector<Point> line;
    for (int i = 0; i < c.points; ++i)
      line.push_back({10.0 + 10 * i, 20.0 + ((i % 2) != 0 ? 5 : 0)});
    dataBase.AppendEntry({.code = 600, .p1 = 0, .p2 = 0}, line);
    Put("CURVE.PLT", ControlFile());
    Restart("2\rCURVE\r 8\r");
    ToPlotFile();
    fake.keys.Type("\r\r\r\r10\r");
    ASSERT_EQ(RunOrvane(), 0) << Screen();
    const std::string plot = Contents("PLOT.HPG");
    std::size_t positions = 0;
    for (std::size_t at = plot.find("PA"); at != std::string::npos; at = plot.find("PA", at + 1))
      ++positions;
    EXPECT_EQ(positions, c.positions);
  }
}

class RegisteredPlotTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    // The line across only.
    std::filesystem::remove("MAP.NDX");
    std::filesystem::remove("MAP.LSF");
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = {Point{0, 50}, Point{0, 0}, Point{100, 0}, Point{100, 50}};
    auto dataBase = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    const Point across[] = {{10, 10}, {50, 25}, {90, 40}};
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, across);
    // pr, plot control file, continue, ready, braces, ticks, then the replay's five keys.
    fake.keys.Type("pr\r\r\rx\r\rabcde10\r");
  }
};

TEST_F(RegisteredPlotTest, ReplayOnAMovedAndTurnedSheetCorrectsEveryPosition) {
  // The corners are saved at NW (508, 3048), SW (508, 508), SE (5588, 508). The sheet was
  // moved so that SW lies at (1000, 2000) and turned clockwise by the angle whose cosine is 0.8
  // and sine 0.6: SE at SW + (4064, -3048), NW at SW + (1524, 2032), both scales 1.
  platform::PlotterQueryAnswers& answers = ports.plotter().answers;
  answers.QueueSighting({2524, 4032});
  answers.QueueSighting({1000, 2000});
  answers.QueueSighting({5064, -1048});
  ASSERT_EQ(RunOrvane(), 0) << Screen();

  const std::string& sent = ports.plotter().written;
  const std::string measuring = CrLfLines({"SS;", "VS  10;", "FS  1;", "SP 1;", "DP;", "PU;", "OD;",
                                           "DP;", "OD;", "DP;", "OD;", "SP 0;"});
  const std::size_t replay = sent.rfind(measuring);
  ASSERT_NE(replay, std::string::npos) << sent;
  // (x, y) saved becomes (1000 + 0.8 dx + 0.6 dy, 2000 + 0.8 dy - 0.6 dx) from SW (508, 508):
  // (1016, 1016) gives (1711.2, 2101.6), (3048, 1778) gives (3794, 1492), (5080, 2540) gives
  // (5876.8, 882.4).
  EXPECT_EQ(sent.substr(replay + measuring.size()),
            CrLfLines({"", "SP 1;", "LT;", "PU;", "PA 1711,2102;", "PD;", "PA 3794,1492;", "PD;",
                       "PA 5877,882;", "PU;", "SP 0;"}));
  // The replay's own set-up, after the plot's.
  EXPECT_NE(
      sent.find(CrLfLines({"IN;\x1b.L", "IN;\x1b.L", "RO;", "IP;\x1b.L", "IW;\x1b.L", "OP;"}) +
                measuring),
      std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("REGIST.PTS"));
  EXPECT_FALSE(std::filesystem::exists("REGIST.HPG"));
}

TEST_F(RegisteredPlotTest, AChangedSheetStopsTheReplayAndKeepsBothFiles) {
  testing::MovedSheetPorts changed;
  platform::Platform platform = MakePlatform();
  platform::Platform withChangedSheet{.console = platform.console,
                                      .ports = changed,
                                      .printer = platform.printer,
                                      .shell = platform.shell,
                                      .arguments = {},
                                      .environment = platform.environment};
  Restart("2\rMAP\r 8\rpr\r\r\rx\r\r");
  EXPECT_THROW(orvane::Run(withChangedSheet), platform::InputEnded);  // at the key after the stop

  EXPECT_EQ(Rows()[0], "PAPER HAS BEEN MOVED!! STOPPING");
  EXPECT_EQ(Rows()[1], "HIT ANY KEY TO RETURN TO MAIN MENU");
  EXPECT_EQ(Contents("REGIST.PTS"), CrLfLines({"MAP.PLT", " 250  596  10250  7796 ", " 508  3048 ",
                                               " 508  508 ", " 5588  508 "}));
  // Recorded without the plotter's margin.
  EXPECT_EQ(Contents("REGIST.HPG"),
            CrLfLines({"SP 1;", "LT;", "PU;", "PA 1016,1016;", "PD;", "PA 3048,1778;", "PD;",
                       "PA 5080,2540;", "PU;", "SP 0;"}));
  EXPECT_EQ(changed.moved->written,
            CrLfLines({"IN;\x1b.L", "IN;\x1b.L", "RO;", "IP;\x1b.L", "IW;\x1b.L", "OP;"}));
}

}  // namespace
}  // namespace orv::orvane
