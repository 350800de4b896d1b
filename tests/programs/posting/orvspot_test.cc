#include "posting/orvspot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "support/files.h"
#include "support/processes.h"

namespace orv::orvspot {
namespace {

using testing::CrLfLines;

using testing::NoPrinter;
using testing::NoShell;

using ::testing::HasSubstr;
using ::testing::Not;

// A configuration of our own, small enough that a plot can be derived by hand: symbol 1 a circle
// of diameter 1, symbol 2 a bar from -0.5 to 0.5, symbols 9 and 50 short strokes, and a font of
// one glyph, "5", a stroke from (0, 0) to (0, 32).
constexpr std::string_view kSymbols =
    "1,1,0,0,0\r\nCI,1,0\r\n2,2,0,0,0\r\nPU,-.5,0\r\nPD,1,0\r\n"
    "9,2,0,0,0\r\nPU,0,-.1\r\nPD,0,.2\r\n50,2,0,0,0\r\nPU,0,0\r\nPD,1,0\r\n";
constexpr std::string_view kFont = "53,2\r\n0,0\r\n0,32\r\n";

/// The cartesian control file: a 10-inch square map at scale 1 with offsets of 1 inch, pen speed
/// 10 and force 2, characters of 0.1 inch, then `data` and its shape and the variables.
std::string CartesianControl(std::string_view data, std::string_view shape,
                             std::initializer_list<std::string_view> variables) {
  std::string text =
      CrLfLines({"0,10", "0,0", "10,0", "10,10", "1,1", "1,1", "N", "10,2", "0,.1,.1", "N,0,0,0"});
  text += CrLfLines({data, shape});
  for (const std::string_view line : variables)
    text += CrLfLines({line});
  return text;
}

/// Two classes of column 1: 0 to 10 in pen 2 with the value posted, 10 to 20 in pen 12 with none.
const std::initializer_list<std::string_view> kAgeClasses = {"1,2,\"AGE\"", "0,10,2,1,100,Y",
                                                             "10,20,12,2,100,N"};

/// A1 at (2, 3) of value 5, B2 at (5, 5) of value 15, C3 at (8, 8) of value 25 (in no class).
constexpr std::string_view kPoints =
    "ID,X,Y\r\n\"A1\",2,3,0,0,0,5\r\n\"B2\",5,5,90,0,0,15\r\n\"C3\",8,8,180,9,9,25\r\n";

/// The plot-file set-up of the cartesian control file.
const std::string kSetUp = CrLfLines({"IN;", "RO;", "IP;IW;", "SS;", "VS  10;", "FS  2;"});

/// A1 posted: its circle at (3, 4) inches with the offsets, then its value "5" half a symbol and
/// 1.25 character widths to the right (3048 + 50 + 127.5, halves to even), stroked 102 units
/// high, and the pen moved on by 1.5 widths (153).
const std::string kPostedA1 =
    CrLfLines({"SP 2;", "PU;", "PA 3048,4064;", "CI 50 ,5;", "PU;", "LT;", "PU;", "PA 3226,4064;",
               "PU;", "PA 3226,4064;", "PD;", "PA 3226,4166;", "PU;", "PU;", "PA 3379,4064;"});
/// B2 posted: pen 12 written in full, its bar from -50 to +50 units about (6, 6) inches, no label.
const std::string kPostedB2 =
    CrLfLines({"SP 12;", "PU;", "PA 6096,6096;", "PU;", "PA 6046,6096;", "PD;", "PA 6146,6096;"});

class OrvspotTest : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    Put("config/CONFIG8.SCR", "VGAC\r\n");
    std::filesystem::copy(std::filesystem::path(ORV_CONFIG_SET) / "CONFIG8.PLT",
                          root() / "config" / "CONFIG8.PLT");
    Put("config/CONFIG8.SYM", kSymbols);
    Put("config/0.FNT", kFont);
    Put("PTS.DAT", kPoints);
    Put("CTL.CTL", CartesianControl("PTS.DAT", "3,1,1", kAgeClasses));
  }

  /// Runs the program on `keys`: its status, or std::nullopt when it was still asking when they
  /// ran out.
  std::optional<int> Run(std::string_view keys) {
    fake.keys.Type(keys);
    return RunScript();
  }

  std::optional<int> RunScript() {
    return testing::RunOnFakes(orvspot::Run, fake, {ports, printer, shell},
                               (root() / "config").string());
  }

  std::string Screen() const { return orv::testing::ScreenString(fake.display); }

  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  NoPrinter printer;
  NoShell shell;
};

/// Keys that open the cartesian run of `control`: no exclusion file, continue at the map size.
std::string OpenCartesian(std::string_view control) {
  return "C\n\n" + std::string(control) + "\n\n\n";
}

/// Keys that post to a new plot file on a 10000-unit sheet, without braces or tick marks.
std::string ToNewPlotFile(std::string_view name) {
  return "D\n" + std::string(name) + "\n0,0,10000,10000\n\n\n";
}

TEST_F(OrvspotTest, CartesianRowsArePostedByClassToAPlotFile) {
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + ToNewPlotFile("OUT.HPG") + "Q\n\n"), 0) << Screen();
  // C3's value 25 lies in no class: nothing of it is drawn.
  EXPECT_EQ(Contents("OUT.HPG"), kSetUp + kPostedA1 + kPostedB2 + CrLfLines({"SP 0;"}));
}

TEST_F(OrvspotTest, APlotFileTheSheetCannotHoldIsRefusedBeforeItIsCreated) {
  // At 4 inches to the unit across, the map is 40 inches wide and, with the offset, reaches
  // 41 x 1016 = 41656 units on a sheet whose origin is its corner: beyond 32767.
  std::string control = CartesianControl("PTS.DAT", "3,1,1", kAgeClasses);
  control.replace(control.find("1,1\r\n1,1"), 3, "4,1");
  Put("WIDE.CTL", control);
  EXPECT_EQ(Run(OpenCartesian("WIDE.CTL") + "D\nWIDE.HPG\n0,0,10000,10000\n"), std::nullopt);
  EXPECT_NE(Screen().find("PLOT SIZE(X,Y)=  41.000000  11.000000"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("SINCE THIS SHEET TAKES X FROM  -32.252 TO   32.251"), std::string::npos)
      << Screen();
  EXPECT_FALSE(std::filesystem::exists("WIDE.HPG"));

  // On a sheet centred on its origin the map runs from 1016 - 30000 to 41656 - 30000.
  fake.keys = orv::testing::FakeKeyboard{};
  fake.display.SetMode(platform::ScreenMode::kText);
  ASSERT_EQ(Run(OpenCartesian("WIDE.CTL") + "D\nWIDE.HPG\n-30000,-30000,30000,30000\n\n\nQ\n\n"), 0)
      << Screen();
  EXPECT_TRUE(Contents("WIDE.HPG").starts_with("IN;")) << Contents("WIDE.HPG");
}

TEST_F(OrvspotTest, AMapOfNoSizeIsRefusedBeforeAnythingIsDrawn) {
  // Four equal corners: a plot window of 0 by 0 inches.
  std::string control = CartesianControl("PTS.DAT", "3,1,1", kAgeClasses);
  control.replace(0, control.find("1,1\r\n"), "5,5\r\n5,5\r\n5,5\r\n5,5\r\n");
  Put("DOT.CTL", control);
  EXPECT_EQ(Run(OpenCartesian("DOT.CTL")), 1);  // the key after the message ends the run
  EXPECT_NE(Screen().find("THE MAP HAS NO SIZE - ONE OR MORE DIMENSION IS 0\n"
                          "CHECK THE MAP CORNERS, THE SCALES AND THE PROJECTION"),
            std::string::npos)
      << Screen();
  // Nothing drawn: the screen is still the text screen and the plotter got nothing.
  EXPECT_EQ(fake.display.mode(), platform::ScreenMode::kText);
  EXPECT_EQ(ports.plotter().written, "");
}

TEST_F(OrvspotTest, ATickDeltaOfNothingIsAskedAgainAndOneTooSmallDrawsNoTicks) {
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + "D\nOUT.HPG\n0,0,10000,10000\n\nY\n0\n0.0001\nQ\n\n"), 0)
      << Screen();
  // A second to read the first refusal, two for the second; the tick pen is taken, and nothing
  // drawn with it.
  EXPECT_EQ(fake.clock.pauses, (std::vector<double>{1, 2}));
  EXPECT_EQ(Contents("OUT.HPG"),
            kSetUp + kPostedA1 + kPostedB2 + CrLfLines({"SP 1;", "LT;", "SP 0;"}));
}

TEST_F(OrvspotTest, AnAnswerThatNamesNoCoordinatesIsRefusedUntilAKeyAndQLeavesTheFile) {
  // X is refused; a blank asks again, and an empty answer is geodetic, whose control file is
  // asked for next. There QUIT leaves the file. In the next file, Q after the refusal leaves it
  // at once: the answer N that follows is the one to "ANOTHER FILE", and the run ends.
  EXPECT_EQ(Run("X\n \nN\nQUIT\nY\nX\nqN\n"), 0) << Screen();
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

TEST_F(OrvspotTest, AMapLargerThanSixtyInchesEndsTheRunAfterItsRefusal) {
  // At 6 across the map is 60 inches wide, 61 with the offset.
  std::string control = CartesianControl("PTS.DAT", "3,1,1", kAgeClasses);
  control.replace(control.find("1,1\r\n1,1"), 3, "6,1");
  Put("BIG.CTL", control);
  EXPECT_EQ(Run("C\n\nBIG.CTL\n "), 1);  // the key after the refusal ends the run
  EXPECT_NE(Screen().find("MAP SIZE(X,Y)=  61.000000  11.000000\n\n"
                          "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
                          "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
                          "CHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
                          "HIT ANY KEY TO RETURN TO DOS"),
            std::string::npos)
      << Screen();
  EXPECT_EQ(fake.keys.remaining(), 0U);
  EXPECT_EQ(fake.speaker.tones.size(), 2U);
  EXPECT_EQ(ports.plotter().written, "");
}

TEST_F(OrvspotTest, TheNextVariableIsClassedByItsOwnColumn) {
  Put("PTS2.DAT",
      "ID,X,Y\r\n\"A1\",2,3,0,0,0,5,15\r\n\"B2\",5,5,90,0,0,15,5\r\n\"C3\",8,8,180,9,9,25,25\r\n");
  // The second variable swaps the classes of A1 and B2; the third has no value column and posts
  // every point in its first class.
  Put("CTL2.CTL",
      CartesianControl("PTS2.DAT", "3,2,1",
                       {"1,2,\"AGE\"", "0,10,2,1,100,Y", "10,20,12,2,100,N", "2,2,\"DEPTH\"",
                        "0,10,2,1,100,N", "10,20,12,2,100,N", "0,1,\"SITES\"", "0,0,3,2,100,N"}));
  ASSERT_EQ(Run(OpenCartesian("CTL2.CTL") + ToNewPlotFile("ONE.HPG") + "N\n" +
                ToNewPlotFile("TWO.HPG") + "N\n" + ToNewPlotFile("THREE.HPG") +
                "N\n"  // the end of the control file ends the run
                "\n"),
            0)
      << Screen();
  EXPECT_EQ(Contents("ONE.HPG"), kSetUp + kPostedA1 + kPostedB2 + CrLfLines({"SP 0;"}));
  const std::string two = Contents("TWO.HPG");
  EXPECT_THAT(two,
              HasSubstr(CrLfLines({"SP 12;", "PU;", "PA 3048,4064;", "PU;", "PA 2998,4064;"})));
  EXPECT_THAT(two, HasSubstr(CrLfLines({"SP 2;", "PU;", "PA 6096,6096;", "CI 50 ,5;", "SP 0;"})));
  const std::string three = Contents("THREE.HPG");
  EXPECT_THAT(three, HasSubstr(CrLfLines({"SP 3;", "PU;", "PA 9144,9144;"})));
  EXPECT_THAT(three, Not(HasSubstr("CI")));
}

TEST_F(OrvspotTest, AnExclusionAreaLeavesOutThePointsInsideAndIsOutlined) {
  // A square about B2 (5, 5), and one whose edge passes through C3 (8, 8): both are left out.
  Put("EXCL.TXT", CrLfLines({"4,4", "6,4", "6,6", "4,6", "8,8", "9,8", "9,9", "8,9"}));
  ASSERT_EQ(
      Run("C\n\nCTL.CTL\n\nY\nMISSING.TXT\n EXCL.TXT\n" + ToNewPlotFile("OUT.HPG") + "\nQ\n\n"), 0)
      << Screen();
  const std::string plot = Contents("OUT.HPG");
  EXPECT_THAT(plot, HasSubstr(kPostedA1));
  EXPECT_THAT(plot, Not(HasSubstr("SP 12;")));
  // The first outline, from (4, 4) with the 1-inch offsets, pen 1.
  EXPECT_THAT(plot, HasSubstr(CrLfLines({"SP 1;", "PU;", "PA 5080,5080;", "PD;", "PA 7112,5080;",
                                         "PD;", "PA 7112,7112;", "PD;", "PA 5080,7112;", "PD;",
                                         "PA 5080,5080;"})));
}

TEST_F(OrvspotTest, ControlAndExclusionFilesEndWhereTheirItemsEndAfterAHandEdit) {
  const auto lfOnly = [](std::string text) {
    std::erase(text, '\r');
    return text;
  };
  const std::string control = CartesianControl("PTS.DAT", "3,1,1", kAgeClasses) + "\r\n   \r\n";
  const std::string exclusion = CrLfLines({"4,4", "6,4", "6,6", "4,6", "", " "});
  for (const bool lf : {false, true}) {
    Put("EDIT.CTL", lf ? lfOnly(control) : control);
    Put("EXCL.TXT", lf ? lfOnly(exclusion) : exclusion);
    std::filesystem::remove("OUT.HPG");
    // N after the last variable: the blank lines are no new variable, and the run ends.
    ASSERT_EQ(Run("C\n\nEDIT.CTL\n\nY\nEXCL.TXT\n" + ToNewPlotFile("OUT.HPG") + "\nN\n\n"), 0)
        << Screen();
    EXPECT_THAT(Screen(), Not(HasSubstr("ENDS EARLY")));
    EXPECT_THAT(Screen(), Not(HasSubstr("EXCLUSION FILE")));
    EXPECT_THAT(Contents("OUT.HPG"), HasSubstr(kPostedA1));
    EXPECT_THAT(Contents("OUT.HPG"), Not(HasSubstr("SP 12;")));  // B2 inside the area
  }  // A file that really ends inside a point is still refused, naming the point.
  struct RowLog final : platform::DisplayListener {
    explicit RowLog(platform::Display& d) : display(d) { display.SetListener(this); }
    ~RowLog() override { display.SetListener(nullptr); }
    void RowFinished(int row) override { rows += display.RowText(row) + "\n"; }
    platform::Display& display;
    std::string rows;
  } log(fake.display);
  Put("CUT.TXT", "4,4\r\n6\r\n");
  Run("C\n\nCTL.CTL\n\nY\nCUT.TXT\n");
  EXPECT_THAT(log.rows, HasSubstr("AREAL EXCLUSION FILE CUT.TXT ENDS INSIDE ITS POINT 2"));
}

TEST_F(OrvspotTest, ADiskFileIsCreatedAppendedToOrOverwritten) {
  const std::string sheet = kSetUp + kPostedA1 + kPostedB2 + CrLfLines({"SP 0;"});
  Put("OLD.HPG", "OLD\r\n");
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") +
                // appended to: the sheet is asked, none being known in this run
                "D\nOLD.HPG\nY\n0,0,10000,10000\n\n\n"
                // appended to again: the sheet is known now and not asked
                "D\nOLD.HPG\nY\n\n\n"
                // a new file, then overwritten
                + ToNewPlotFile("NEW.HPG") + "D\nNEW.HPG\nN\nY\n0,0,10000,10000\n\n\nQ\n\n"),
            0)
      << Screen();
  EXPECT_EQ(Contents("OLD.HPG"), "OLD\r\n" + sheet + sheet);
  EXPECT_EQ(Contents("NEW.HPG"), sheet);
}

TEST_F(OrvspotTest, ALabelMovedWithTheKeysIsSavedAndFoundInPlaceWhenTheSavedFileIsPosted) {
  fake.mouse.SetPresent(false);
  Put("CTL2.CTL", CartesianControl("NEW.DAT", "3,1,1", kAgeClasses));
  fake.keys.Type(OpenCartesian("CTL.CTL") + "S\n" + "F50\n" + "A\r" + "A" + "B");
  for (int i = 0; i < 3; ++i)
    fake.keys.Press(platform::ExtendedKey::kRight);
  fake.keys.Press(platform::ExtendedKey::kUp);
  fake.keys.Type(
      "\r"
      "X"  // the modify dialogue; the search goes on with B2
      "X"  // and leaves there
      "HNEW.DAT\n"
      "X" +
      ToNewPlotFile("MOVED.HPG") + "Q\nY\n" + OpenCartesian("CTL2.CTL") +
      ToNewPlotFile("SAVED.HPG") + "Q\n\n");
  ASSERT_EQ(RunScript(), 0) << Screen();

  const std::string moved = Contents("MOVED.HPG");
  EXPECT_THAT(moved, Not(HasSubstr("PA 3226,4064;")));  // the label is no longer beside A1
  EXPECT_EQ(Contents("SAVED.HPG"), moved);
  // Only A1 gained an alternate position; the other rows are written as read.
  const std::string saved = Contents("NEW.DAT");
  EXPECT_THAT(saved, HasSubstr("ID,X,Y\r\n\"A1          \"      2.00000      3.00000   0 "));
  EXPECT_THAT(saved, Not(HasSubstr("\"A1          \"      2.00000      3.00000   0      0.00000")));
  EXPECT_THAT(saved, HasSubstr("\"B2          \"      5.00000      5.00000  90      0.00000      "
                               "0.00000      15.00000\r\n"));
  EXPECT_THAT(saved, HasSubstr("\"C3          \"      8.00000      8.00000 180      9.00000      "
                               "9.00000      25.00000\r\n"));
}

TEST_F(OrvspotTest, ASaveThatFailsKeepsTheChangesAndTheRunModified) {
  fake.mouse.SetPresent(false);
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + "S\nF50\nA\rAA45\nXX" + "HNO/SUCH/DIR/NEW.DAT\n \n" +
                "X" + "Q\n"),
            std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!"));
  EXPECT_FALSE(std::filesystem::exists("NO"));
}

TEST_F(OrvspotTest, AnIdHoldingADoubleQuoteIsNamedAndNothingIsSaved) {
  // Written between quotes, the ID would end at its own quote and swallow the row's numbers.
  // The keys end at the key wait after the message.
  fake.mouse.SetPresent(false);
  Put("PTS.DAT",
      "ID,X,Y\r\n\"A1\",2,3,0,0,0,5\r\nCORE 12\",5,5,90,0,0,15\r\n\"C3\",8,8,180,9,9,25\r\n");
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + "S\nF50\nA\rAA45\nXX" + "HNEW.DAT\n"), std::nullopt);
  EXPECT_THAT(
      Screen(),
      HasSubstr("ROW 2 OF PTS.DAT: ID CORE 12\" HOLDS A DOUBLE QUOTE AND CANNOT BE WRITTEN"));
  EXPECT_THAT(Screen(), HasSubstr("NOTHING IS SAVED - THE CHANGES ARE KEPT IN MEMORY"));
  EXPECT_FALSE(std::filesystem::exists("NEW.DAT"));
}

TEST_F(OrvspotTest, OnlyYesLeavesUnsavedChangesBehind) {
  fake.mouse.SetPresent(false);
  // A label turned on the screen, then Q at the posting menu.
  const std::string changed = OpenCartesian("CTL.CTL") + "S\nF50\nA\rAA45\nXXX" + "Q\n";
  for (const std::string_view answer : {"N", "", "NO", "Y"}) {
    fake.display.Clear();
    EXPECT_EQ(Run(changed + std::string(answer) + "\n"), std::nullopt) << answer;
    const std::string screen = Screen();
    if (answer == "Y")
      EXPECT_TRUE(screen.ends_with("DO YOU WANT TO PROCESS ANOTHER FILE(y/N):")) << screen;
    else
      EXPECT_TRUE(screen.ends_with("ENTER FILENAME FOR OUTPUT:")) << answer << screen;
  }
}

TEST_F(OrvspotTest, ARefusedLaterSectionAsksAboutUnsavedChangesBeforeTheProgramEnds) {
  // The second variable section has a class whose low value is above its high value.
  fake.mouse.SetPresent(false);
  Put("CTL2.CTL", CartesianControl("PTS.DAT", "3,1,1",
                                   {"1,2,\"AGE\"", "0,10,2,1,100,Y", "10,20,12,2,100,N",
                                    "1,1,\"AGAIN\"", "10,0,2,1,100,Y"}));
  const std::string changed = OpenCartesian("CTL2.CTL") + "S\nF50\nA\rAA45\nXXX" + "N\n";
  EXPECT_EQ(Run(changed), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("LOW VALUE IS GREATER THAN HIGH VALUE FOR CLASS\n"
                                  "HIT ANY KEY TO CONTINUE"));
  fake.display.Clear();
  EXPECT_EQ(Run(changed + " Y\n"), 1);
  EXPECT_THAT(Screen(), HasSubstr("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!\n"
                                  "DO YOU WANT TO EXIT WITHOUT SAVING?(y/N): Y"));
}

TEST_F(OrvspotTest, AMovedSheetAsksAboutUnsavedChangesBeforeTheProgramEnds) {
  fake.mouse.SetPresent(false);
  const std::string changed = OpenCartesian("CTL.CTL") + "S\nF50\nA\rAA45\nXXX" + "PR\n \n\n";
  const auto run = [&](const std::string& keys) {
    testing::MovedSheetPorts movedPorts;
    fake.display.Clear();
    fake.keys.Type(keys);
    const std::optional<int> status = testing::RunOnFakes(
        orvspot::Run, fake, {movedPorts, printer, shell}, (root() / "config").string());
    EXPECT_EQ(movedPorts.opened, 2);
    return status;
  };
  // The stop stays until a key, then the unsaved changes are offered.
  EXPECT_EQ(run(changed), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("PAPER HAS BEEN MOVED!! STOPPING"));
  EXPECT_EQ(run(changed + " Y\n"), 1);
  EXPECT_THAT(Screen(), HasSubstr("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!\n"
                                  "DO YOU WANT TO EXIT WITHOUT SAVING?(y/N): Y"));
}

TEST_F(OrvspotTest, AFoundPointOffersItsKeysInTheKeyColour) {
  fake.mouse.SetPresent(false);
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + "S\nF50\nA\r"), std::nullopt);
  constexpr int kMessageRow = 30;  // VGAC
  constexpr std::string_view kOffer = "A=MODIFY, SPACE BAR TO CONTINUE SEARCH, X=EXIT";
  EXPECT_EQ(fake.display.RowText(kMessageRow).substr(0, kOffer.size()), kOffer);
  std::string colours;
  for (std::size_t i = 0; i < kOffer.size(); ++i) {
    const int foreground = fake.display.CellAt(kMessageRow, static_cast<int>(i) + 1).foreground;
    colours += foreground == 15 ? 'K' : foreground == 9 ? '.' : '?';
  }
  EXPECT_EQ(colours, "K.........KKKKKKKKK.....................K.....");
}

TEST_F(OrvspotTest, APlotterWithoutItsConfigurationReturnsToTheMenu) {
  std::filesystem::remove(root() / "config" / "CONFIG8.PLT");
  EXPECT_EQ(Run(OpenCartesian("CTL.CTL") + "P\n"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("CONFIG8.PLT FILE\nHIT ANY KEY TO RETURN TO THE MENU"))
      << Screen();
  fake.display.Clear();
  EXPECT_EQ(Run(OpenCartesian("CTL.CTL") + "P\n "), std::nullopt);
  EXPECT_TRUE(Screen().ends_with("ENTER CHOICE(S,p,d,pr,n,q):")) << Screen();
}

TEST_F(OrvspotTest, ARowMissingFromTheDataFileIsNamedAndTheMenuComesBack) {
  Put("CTL2.CTL", CartesianControl("PTS.DAT", "4,1,1", kAgeClasses));
  EXPECT_EQ(Run(OpenCartesian("CTL2.CTL") + "D\n"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("PTS.DAT ENDS INSIDE ITS ROW 4"));
  EXPECT_EQ(Run(OpenCartesian("CTL2.CTL") + "D\n "), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("COMMENT= AGE"));
  EXPECT_TRUE(Screen().ends_with("ENTER CHOICE(S,p,d,pr,n,q):")) << Screen();
}

struct Refusal {
  std::size_t row;  ///< 0-based row of the control file
  std::string_view value;
  std::string_view message;
};

TEST_F(OrvspotTest, ARefusedControlFileEndsTheProgramWithItsMessage) {
  const Refusal refusals[] = {
      {4, "0,1", "BAD SCALE VALUE FOR X OR Y EQUALS 0.0"},
      {6, "X", "ROTATE INDICATOR NOT EQUAL TO Y OR N"},
      {7, "80.5,2", "SPEED MUST BE BETWEEN 1 AND 80"},
      {7, "10,8.5", "FORCE MUST BE BETWEEN 1 AND 8"},
      {8, "0,0,.1", "SIZE OF POSTING CHARACTERS ERROR X OR Y SIZE <=0.0"},
      {11, "5001,1,1", "INPUT MATRIX HAS TOO MANY ROWS- 5000 MAX"},
      {11, "3,51,1", "INPUT MATRIX HAS TOO MANY COLUMNS- 50 MAX"},
      {12, "2,2,AGE", "SELECTED COLUMN IS GREATER THAN NO. OF COLUMNS IN MATRIX"},
      {12, "1,26,AGE", "NUMBER OF CLASSES IS >25"},
      {13, "10,0,2,1,100,Y", "LOW VALUE IS GREATER THAN HIGH VALUE FOR CLASS"},
      {13, "0,10,16,1,100,Y", "INVALID PEN(COLOR) NUMBER <=0 OR >15"},
      {13, "0,10,2,77,100,Y", "SYMBOL  77 NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)"},
      {13, "0,10,2,1,100,Q", "POSTING OPTION FOR A CLASS MUST BE Y OR N"},
      {14, "", "THE PLOT CONTROL FILE CTL.CTL ENDS EARLY"},
  };
  for (const Refusal& refusal : refusals) {
    std::vector<std::string> rows{
        "0,10",    "0,0",   "10,0",    "10,10",          "1,1",
        "1,1",     "N",     "10,2",    "0,.1,.1",        "N,0,0,0",
        "PTS.DAT", "3,1,1", "1,2,AGE", "0,10,2,1,100,Y", "10,20,12,2,100,N"};
    if (refusal.value.empty())
      rows.resize(refusal.row);
    else
      rows[refusal.row] = refusal.value;
    std::string control;
    for (const std::string& row : rows)
      control += row + "\r\n";
    Put("CTL.CTL", control);
    fake.display.Clear();
    while (fake.keys.remaining() > 0)
      fake.keys.ReadKey();  // what a refusal left unread
    EXPECT_EQ(Run(OpenCartesian("CTL.CTL")), 1) << refusal.message;
    const std::string screen = Screen();
    const std::size_t first = screen.find(refusal.message);
    EXPECT_NE(first, std::string::npos) << screen;
    EXPECT_EQ(screen.find(refusal.message, first + 1), std::string::npos)
        << "shown more than once: " << screen;
  }
}

TEST_F(OrvspotTest, DecimalDegreesAndDmsPostTheSamePlacesAndAPointOffTheMapIsLeftOut) {
  Put("SAGE.PRJ", CrLfLines({"1", "6378.2064", "6356.5838", "117,0,0,W", "0.9996"}));
  const auto control = [](std::string_view data, std::string_view format) {
    std::string text = CrLfLines({"44,37,30,N,117,22,30,W", "44,30,0,N,117,22,30,W",
                                  "44,30,0,N,117,15,0,W", "44,37,30,N,117,15,0,W", "24000,24000",
                                  "0,0", "N", "10,2", "0,.1,.1", "N,0,0,0"});
    return text + CrLfLines({data, format, "3,1,0", "1,1,\"AGE\"", "0,10,2,1,100,Y"});
  };
  Put("DD.CTL", control("DD.DAT", "DD"));
  Put("DMS.CTL", control("DMS.DAT", "dms"));
  Put("DD.DAT", CrLfLines({"\"S1\",44.55,-117.3,0,0,0,5", "\"S2\",44.6,-117.28,0,44.58,-117.29,5",
                           "\"S3\",45,-117.3,0,0,0,5"}));
  Put("DMS.DAT", CrLfLines({"\"S1\",44,33,0,N,117,18,0,W,0,0,0,5",
                            "\"S2\",44,36,0,n,117,16,48,w,0,44.58,-117.29,5",
                            "\"S3\",45,0,0,N,117,18,0,W,0,0,0,5"}));
  const std::string open = "G\n\n";
  ASSERT_EQ(Run(open + "DD.CTL\nSAGE.PRJ\n\n\n" + ToNewPlotFile("DD.HPG") + "Q\nY\n" + open +
                "DMS.CTL\nSAGE.PRJ\n\n\n" + ToNewPlotFile("DMS.HPG") + "Q\n\n"),
            0)
      << Screen();
  const std::string dd = Contents("DD.HPG");
  EXPECT_EQ(Contents("DMS.HPG"), dd);
  // S1 and S2 drawn, S3 north of the map left out.
  std::size_t circles = 0;
  for (std::size_t at = dd.find("CI "); at != std::string::npos; at = dd.find("CI ", at + 1))
    ++circles;
  EXPECT_EQ(circles, 2U);
}

TEST_F(OrvspotTest, APointThatCannotBeProjectedIsReportedAndLeftOut) {
  // Transverse Mercator on a sphere: the point on the equator 90 degrees from the central
  // meridian has no image.
  Put("ROUND.PRJ", CrLfLines({"1", "6370", "6370", "0,0,0,E", "1"}));
  Put("GEO.CTL",
      CrLfLines({"10,0,0,N,95,0,0,W", "10,0,0,S,95,0,0,W", "10,0,0,S,95,0,0,E", "10,0,0,N,95,0,0,E",
                 "100000000,100000000", "0,0", "N", "10,2", "0,.1,.1", "N,0,0,0", "GEO.DAT", "DD",
                 "2,0,0", "0,1,\"SITES\"", "0,0,2,2,100,N"}));
  Put("GEO.DAT", CrLfLines({"\"EDGE\",0,90,0,0,0", "\"MIDDLE\",0,0,0,0,0"}));
  EXPECT_EQ(Run("G\n\nGEO.CTL\nROUND.PRJ\n\n\nD\n"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("ROW 1 OF GEO.DAT CANNOT BE PROJECTED:"));
  EXPECT_THAT(Screen(), HasSubstr("1 POINT(S) THAT CANNOT BE PROJECTED ARE LEFT OUT"));
  ASSERT_EQ(Run("G\n\nGEO.CTL\nROUND.PRJ\n\n\nD\n GEO.HPG\n0,0,16000,16000\n\n\nQ\n\n"), 0)
      << Screen();
  const std::string plot = Contents("GEO.HPG");
  std::size_t bars = 0;
  for (std::size_t at = plot.find("SP 2;"); at != std::string::npos;
       at = plot.find("SP 2;", at + 1))
    ++bars;
  EXPECT_EQ(bars, 1U);
}

TEST_F(OrvspotTest, ARegisteredSheetIsSentCorrectedForTheSightedCorners) {
  // Sighted exactly where REGIST.PTS puts NW, SW and SE (the map corners with the offsets), the
  // correction moves nothing: the sheet is sent as recorded, behind one empty line.
  auto& answers = ports.plotter().answers;
  answers.QueueSighting({1016, 11176});
  answers.QueueSighting({1016, 1016});
  answers.QueueSighting({11176, 1016});
  ASSERT_EQ(Run(OpenCartesian("CTL.CTL") + "PR\n \n\nabcde" + "Q\n\n"), 0) << Screen();
  EXPECT_TRUE(ports.plotter().written.ends_with(CrLfLines({"OD;", "SP 0;", ""}) + kPostedA1 +
                                                kPostedB2 + CrLfLines({"SP 0;", "SP 0;"})))
      << ports.plotter().written;
  EXPECT_FALSE(std::filesystem::exists("REGIST.HPG"));
  EXPECT_FALSE(std::filesystem::exists("REGIST.PTS"));
  // The plot's set-up settles briefly three times; the replay a second after the handshake's
  // answer, the window resets and the sheet query.
  EXPECT_EQ(fake.clock.devicePauses, (std::vector<double>{0.1, 0.1, 0.1, 1, 1, 1}));
}

TEST_F(OrvspotTest, SightReadingsThatGiveNoCorrectionAreRefused) {
  auto& answers = ports.plotter().answers;
  for (int i = 0; i < 3; ++i)
    answers.QueueSighting({500, 500});
  EXPECT_EQ(Run(OpenCartesian("CTL.CTL") + "PR\n \n\nabcde"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("HIT ANY KEY TO RETURN TO THE MENU"));
  // The recording stays for another try.
  EXPECT_TRUE(std::filesystem::exists("REGIST.HPG"));
}

TEST_F(OrvspotTest, TheExecutablePostsFromTheStandardInput) {
  Put("KEYS.TXT", OpenCartesian("CTL.CTL") + ToNewPlotFile("OUT.HPG") + "Q\n\n");
  const std::string command = "ORV_DISPLAY=stream ORVFILES=" + (root() / "config").string() +
                              " " ORVSPOT_EXECUTABLE " < KEYS.TXT 2>&1";
  const testing::ProgramRun run = testing::RunCommand(command);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Contents("OUT.HPG"), kSetUp + kPostedA1 + kPostedB2 + CrLfLines({"SP 0;"}));
}

}  // namespace
}  // namespace orv::orvspot
