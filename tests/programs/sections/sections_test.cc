/*
 * Tests cross sections from the digitized profile to the section file, the listing, the plot, the
 * exported map data base and the joining of several files. The first tests call the library
 * functions directly, on text and values held in memory. ProfileTest then runs the whole profile
 * program on fake devices, with menu answers and tablet records queued beforehand, while the last
 * tests start the real executables through a shell. Queued answers are consumed in order, so a
 * prompt added to or removed from the program shifts the meaning of those after it. Files are
 * named relative to the current directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "digitizer/tablet_fixture.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "sections/export.h"
#include "sections/orvjoin.h"
#include "sections/orvprofile.h"
#include "sections/plot.h"
#include "sections/profile.h"
#include "sections/section_layout.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "support/files.h"
#include "support/processes.h"

namespace orv::sections {
namespace {

using testing::NoShell;
using Printer = testing::LinePrinter;

using digitizer::testing::Record;
using ::testing::HasSubstr;

/// What `command` wrote; it must end with status 0.
std::string RunCommand(const std::string& command) {
  // The qualified name is needed: this function has the same name as the support function and
  // hides it.
  const testing::ProgramRun run = testing::RunCommand(command);
  // EXPECT rather than ASSERT, because a GoogleTest ASSERT cannot be used in a function that
  // returns a value.
  EXPECT_EQ(run.status, 0) << run.out;
  return run.out;
}

// Parses a section straight from memory; the reader is given a file name although no such file is
// opened.
Section FromText(const std::string& text) {
  orv::text::StringSource source(text);
  orv::text::ItemReader reader(source, "A.SEC");
  return ReadSectionFile(reader);
}

// The distance ends in column 14 and the elevation in column 22 whatever the length of the code,
// so PT lines up with EOP and EOC. Reading is freer about blanks. The EOP and EOC records close
// their lists and add no point themselves, which is why two PT records give two points.
TEST(SectionFile, RecordsAsWrittenAndReadBack) {
  EXPECT_EQ(SectionRecordLine(kPointCode, 0, 1200), "PT,      0.000    1200");
  EXPECT_EQ(SectionRecordLine(kEndOfProfileCode, 12.5F, 980), "EOP,    12.500     980");
  EXPECT_EQ(SectionRecordLine(kEndOfContactsCode, 0, 0), "EOC,     0.000       0");
  const Section s =
      FromText("   24000\r\nPT, 0  1200\r\nPT, 2  1240\r\nEOP, 2 1240\r\nEOC, 0 0\r\n");
  EXPECT_EQ(s.scale, 24000);
  EXPECT_EQ(s.profile, (std::vector<SectionPoint>{{0, 1200}, {2, 1240}}));
  EXPECT_TRUE(s.contacts.empty());
}

// Both end records are required: the first text stops before EOP, the second before EOC. The third
// is complete, but its loop runs from 0 to 500 inclusive and so makes 501 points, which is too
// many.
TEST(SectionFile, AFileThatEndsEarlyOrIsTooLongIsRefused) {
  EXPECT_THROW(FromText("24000\r\nPT, 0 1200\r\n"), SectionFileError);
  EXPECT_THROW(FromText("24000\r\nPT, 0 1200\r\nEOP, 0 1200\r\nPT, 1 1\r\n"), SectionFileError);
  std::string longFile = "24000\r\n";
  for (int i = 0; i <= 500; ++i)
    longFile += "PT, " + std::to_string(i) + " 1\r\n";
  EXPECT_THROW(FromText(longFile + "EOP, 0 0\r\nEOC, 0 0\r\n"), SectionFileError);
}

// Key 5 marks a contact. Its elevation comes from the profile points on either side, not from its
// own row: at distance 1 between (0, 1234) and (3, 1240) it is 1234 + 6 x 1/3 = 1236, although the
// row says 1200.
TEST(Profile, ContactsInterpolatedBetweenTheirProfilePoints) {
  const std::vector<ProfileRow> rows{{{0, 0}, '0', 1234, 1200},
                                     {{1, 0}, '5', 1200, 1200},
                                     {{3, 0}, '1', 1240, 1240},
                                     {{4, 0}, '6', 1250, 1240}};
  const Section s = SectionOfRun(rows, 24000);
  EXPECT_EQ(s.profile, (std::vector<SectionPoint>{{0, 1234}, {3, 1240}, {4, 1250}}));
  EXPECT_EQ(s.contacts, (std::vector<SectionPoint>{{1, 1236}}));
  EXPECT_EQ(FirstContourLevel(1234, 40), 1200);
  // The level is rounded down, not toward zero: -30 / 20 is -1.5, which gives -2 x 20 = -40. An
  // interval of zero has no level.
  EXPECT_EQ(FirstContourLevel(-30, 20), -40);
  EXPECT_EQ(FirstContourLevel(1234, 0), std::nullopt);
}

TEST(SectionLayout, TicksAreRefusedOnlyWhenCloserThanAPlotterUnit) {
  // At 250 elevation units an inch, a tick interval of 0.2 is 0.8128 plotter units; 0.25 is
  // 1.016, and 1000 to 1500 takes 2001 ticks a side.
  orv::testing::FakeConsole fake;
  // The answers are base and top, then horizontal scale, vertical scale and tick interval, then
  // the two offsets. The refused second line is asked again by itself, so base and top are typed
  // once.
  fake.keys.Type("1000,1500\n0.5,250,0.2\n0.5,250,0.25\n1,1\n");
  platform::Console console = fake.console();
  const SectionLayout layout = AskSectionLayout(console);
  EXPECT_EQ(layout.tickInterval, 0.25F);
  EXPECT_THAT(orv::testing::ScreenString(fake.display),
              HasSubstr("INVALID RESPONSE - TICKS CLOSER THAN ONE PLOTTER UNIT"));
  const std::vector<float> ticks = TickElevations(layout);
  // 500 / 0.25 makes 2000 steps, and counting both ends gives 2001 ticks.
  ASSERT_EQ(ticks.size(), 2001U);
  EXPECT_EQ(ticks.back(), 1500);
}

// Runs the profile program inside the test process with faked console, ports, printer and shell.
// The fakes are members so that a test can examine the screen, the printed lines and the bytes
// sent to the plotter after the run.
class ProfileTest : public testing::ConfigSetDirectory {
 protected:
  // Queues all input before the program starts. The result is its exit status, or nothing when the
  // run stops because it asks for more input than was queued.
  std::optional<int> RunProfile(std::string_view keys, const std::vector<std::string>& records) {
    fake.keys.Type(keys);
    ports.tablet().input += orv::testing::TabletRecords(records);
    return testing::RunOnFakes(sections::Run, fake, {ports, printer, shell}, configDirectory());
  }
  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  Printer printer;
  NoShell shell;
};

// The start sets the level to 1200. Key 4 takes its elevation from the tablet records, while key 6
// takes 1190 from the keyboard. B must remove the point at distance 1 and leave the level at 1200,
// so that the next key 1 gives 1240; the file then shows no point at 1.
TEST_F(ProfileTest, BackingUpOverAnInflectionPointKeepsTheContourLevel) {
  // Start 1234, interval 40: keys 0, 4 (keyed 1500), B, 1 give 1240; then 6 at 1190.
  const std::vector<std::string> records{Record(0, 0, '0'), Record(0, 0, '0'), Record(1, 0, '4'),
                                         Record(1, 0, '1'), Record(1, 0, '5'), Record(1, 0, '0'),
                                         Record(1, 0, '0'), Record(1, 0, '0'), Record(1, 0, '0'),
                                         Record(1, 0, 'B'), Record(2, 0, '1'), Record(4, 0, '6')};
  EXPECT_EQ(RunProfile("1\nROAD\n24000\n3\n1234\n40\n1190\n7\n", records), 0);
  EXPECT_EQ(testing::FileText("ROAD.SEC"),
            "   24000\r\n"
            "PT,      0.000    1234\r\n"
            "PT,      2.000    1240\r\n"
            "PT,      4.000    1190\r\n"
            "EOP,     4.000    1190\r\n"
            "EOC,     0.000       0\r\n");
}

TEST_F(ProfileTest, DisplayLinesStayInTheTextAreaAboveTheLegend) {
  // Start 1234, interval 40; keys 0, 1, an unknown 9, 1, 9: each point's line goes to the next
  // row of rows 1-13, the refusal to row 25, and the legend stays. The tablet then ends.
  const std::vector<std::string> records{Record(0, 0, '0'), Record(0, 0, '0'), Record(1, 0, '1'),
                                         Record(1, 0, '9'), Record(2, 0, '1'), Record(2, 0, '9')};
  // Two records with key 0 are queued, but a single line for key 0 appears on the screen.
  EXPECT_EQ(RunProfile("1\nROAD\n24000\n3\n1234\n40\n", records), std::nullopt);
  const std::vector<std::string> screen = orv::testing::ScreenText(fake.display);
  EXPECT_EQ(screen[0], "KEY= 0  CONTOUR LEVEL=   1200  ST ELEV=   1234");
  EXPECT_EQ(screen[1], "KEY= 1  CONTOUR LEVEL=   1240");
  // The level rises by one interval from 1240 to 1280, so the unknown key between the two points
  // changed neither the level nor the row.
  EXPECT_EQ(screen[2], "KEY= 1  CONTOUR LEVEL=   1280");
  EXPECT_EQ(screen[3], "");
  EXPECT_THAT(screen[14], HasSubstr("START SECTION-----------> 0 KEY"));
  EXPECT_THAT(screen[22], HasSubstr("BACKUP TO PREVIOUS POINT->B KEY"));
  // ScreenText counts rows from 0, so index 24 is row 25.
  EXPECT_EQ(screen[24], "INVALID KEY - RE-ENTER POINT");
}

// Choice 3 needs a section made by choice 1. The x answers the refusal and 7 leaves the menu; the
// empty list of requested ports shows that the tablet was not even opened.
TEST_F(ProfileTest, DigitizingWithoutANewSectionIsRefusedBeforeItStarts) {
  EXPECT_EQ(RunProfile("3\nx7\n", {}), 0);
  EXPECT_THAT(orv::testing::ScreenString(fake.display), ::testing::Not(HasSubstr("ELEVATION")));
  EXPECT_TRUE(ports.requested().empty());
}

TEST_F(ProfileTest, ListingPlotAndExportOfAnOpenedSection) {
  {
    std::ofstream sec("HILL.SEC", std::ios::binary);
    sec << "   24000\r\nPT, 0 1200\r\nPT, 2 1240\r\nPT, 2 1250\r\nPT, 10 1100\r\nEOP, 10 1100\r\n"
           "PT, 1 1220\r\nPT, 5 1200\r\nEOC, 0 0\r\n";
  }
  // 2 open; 4 to the printer; 5 to a plot file with pen 12; 6 twice, the second time asked
  // before the data base is replaced.
  const std::string layout = "1000,1500\n0.5,250,250\n1,1\n";
  // The first export creates XS. In the second, n declines to replace it and the name is asked
  // again; y then accepts, and the title that follows is the one the data base must hold.
  const std::string keys = "2\nHILL\n4\np\n5\n" + layout + "\n12,10,2\nd\ny\n.2,.3\nHILL.HPG\n" +
                           "0,0,10000,7200\n6\n" + layout + "\nXS\nHILL\n6\n" + layout +
                           "\nXS\nn\nXS\ny\nHILL XSECT\n7\n";
  EXPECT_EQ(RunProfile(keys, {}), 0);

  ASSERT_GE(printer.lines.size(), 8U);
  EXPECT_EQ(printer.lines[1], "MAP SCALE =  24000 ");
  EXPECT_EQ(printer.lines[5], "PT,      2.000    1240        0.08");
  // Two points share distance 2, so the rise from 1240 to 1250 has no run to divide by. The
  // message is a printed line of its own before the point.
  EXPECT_EQ(printer.lines[6], "GRADIENT UNDEFINED - DUPLICATE X COORDINATE");
  EXPECT_EQ(printer.lines[7], "PT,      2.000    1250     1000.00");

  const std::string plot = testing::FileText("HILL.HPG");
  EXPECT_THAT(plot, HasSubstr("\r\nSP 12;\r\nSI   0.200,   0.300;\r\n"));
  // Base at y offset 1 inch; an elevation of 1500 at 3 inches; x offset 1, hs 0.5.
  EXPECT_THAT(plot, HasSubstr("PU;PA 1016 , 3048 ;\r\nPD;PA 1016 , 1016 ;\r\nPD;PA 6096 , 1016 ;"));
  // Labels begin 100 plotter units right of the frame's edge at 6 x 1016 = 6096. The pen goes from
  // the base label directly to the top one, so the tick at 1250, which would be at 2032, gets no
  // label.
  EXPECT_THAT(plot, HasSubstr("PU;PA 6196 , 1016 ;\r\nLB 1000\x03PU;PA 6196 , 3048 ;"));
  EXPECT_THAT(plot, HasSubstr("\r\nSP0;\r\n"));

  database::MapDataBase xs =
      database::MapDataBase::OpenDataBaseFiles("XS", {}, database::MapDataBase::Access::kReadOnly);
  const database::DataBaseHeader& header = xs.ReadDataBaseHeader();
  // 1 frame, 3 + 3 ticks, 2 labels, 2 contacts, the profile.
  EXPECT_EQ(header.index.entryCount, 12);
  // The title typed was HILL XSECT; its first eight characters are kept.
  EXPECT_EQ(header.title, "HILL XSE");
  // The sum is 31, and the reserved value checked next is 31 - 3 = 28.
  EXPECT_EQ(header.index.lastPointRecord, 5 + 4 + 12 + 2 + 4 + 4);
  EXPECT_EQ(header.index.reservedValue, static_cast<float>(header.index.lastPointRecord - 3));
  // The map reaches one more inch past the frame, which ends at x 6 and y 3: the lower right
  // corner is (7, 0) and the upper left (0, 4).
  EXPECT_EQ(header.corners[2], (database::Point{7, 0}));
  EXPECT_EQ(header.corners[0], (database::Point{0, 4}));
  // The profile is the last of the 12 entries. Its first point, distance 0 at elevation 1200,
  // lands at x 0 x 0.5 + 1 = 1 and y (1200 - 1000) / 250 + 1 = 1.8.
  const database::Entry profile = xs.ReadEntry(12);
  EXPECT_EQ(profile.record.code, 94);
  EXPECT_EQ(profile.points.front().first, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(profile.points.front().second), 1.8F);
}

TEST_F(ProfileTest, ThePlotterSettlesAfterEachSetUpQuery) {
  {
    std::ofstream sec("HILL.SEC", std::ios::binary);
    sec << "   24000\r\nPT, 0 1200\r\nPT, 10 1100\r\nEOP, 10 1100\r\nEOC, 0 0\r\n";
  }
  const std::string layout = "1000,1500\n0.5,250,250\n1,1\n";
  // Answering p sends the plot to the plotter, so no file name or sheet limits are queued as they
  // are after d.
  EXPECT_EQ(RunProfile("2\nHILL\n5\n" + layout + "\n12,10,2\np\ny\n.2,.3\n7\n", {}), 0);
  EXPECT_TRUE(ports.plotter().written.starts_with("IN;\x1b.L\r\nIN;\x1b.L\r\nRO;\r\n"))
      << ports.plotter().written;
  // After the reset, the window resets, the sheet query and the device-control line.
  EXPECT_EQ(fake.clock.devicePauses, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
}

TEST_F(ProfileTest, APlotTheSheetCannotHoldIsRefusedBeforeTheFileIsMade) {
  {
    std::ofstream sec("HILL.SEC", std::ios::binary);
    sec << "   24000\r\nPT, 0 1200\r\nPT, 10 1100\r\nEOP, 10 1100\r\nPT, 5 1200\r\nEOC, 0 0\r\n";
  }
  // At 4 inches to the unit the frame's right edge lies at 10 x 4 + 1 = 41 inches, and its
  // ticks 100 units beyond: 41756 units on a sheet whose origin is its corner.
  EXPECT_EQ(RunProfile("2\nHILL\n5\n1000,1500\n4,250,250\n1,1\n\n12,10,2\nd\nn\n.2,.3\nBIG.HPG\n"
                       "0,0,10000,7200\n",
                       {}),
            std::nullopt);
  const std::string screen = orv::testing::ScreenString(fake.display);
  // The limits shown are those of a 16-bit coordinate at 1016 units to the inch: -32768 / 1016 is
  // -32.252 and 32767 / 1016 is 32.251.
  EXPECT_THAT(screen, HasSubstr("YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
                                "SINCE THIS SHEET TAKES X FROM  -32.252 TO   32.251"));
  EXPECT_FALSE(std::filesystem::exists("BIG.HPG"));
}

TEST(SectionExtent, TheFrameTheProfileAndWhatStandsOutOfThem) {
  // Base 1000 and top 1500 at 250 to the inch, hs 0.5, offsets 1 and 1: the frame runs from
  // x 1 to 10 x 0.5 + 1 = 6 and y 1 to 3; ticks and labels stand 100 units (0.0984 inch) out
  // sideways, contact marks as far up. A profile point below the base reaches lower.
  const Section section{.scale = 24000, .profile = {{0, 1200}, {10, 900}}, .contacts = {{5, 1200}}};
  const SectionLayout layout{.base = 1000,
                             .top = 1500,
                             .horizontalScale = 0.5F,
                             .verticalScale = 250,
                             .tickInterval = 100,
                             .xOffset = 1,
                             .yOffset = 1};
  const drawing::Box extent = SectionExtent(section, layout);
  // Converts 100 plotter units to inches at 1016 units to the inch.
  const float reach = 100.0F / 1016;
  EXPECT_FLOAT_EQ(extent.xMin, 1 - reach);
  EXPECT_FLOAT_EQ(extent.xMax, 6 + reach);
  // Nothing is added below: the lowest profile point alone sets this edge, since it lies under the
  // frame's base line at 1.
  EXPECT_FLOAT_EQ(extent.yMin, 0.6F);  // (900 - 1000) / 250 + 1
  EXPECT_FLOAT_EQ(extent.yMax, 3 + reach);
}

// Each new piece is shifted by the last distance so far. The first ends at 10, so the second's
// point at 4 becomes 14 and its contact at 1 becomes 11. Where they meet, the first piece's 120 is
// kept and the second's 121 dropped.
TEST(Join, PiecesShiftedAndTheMeetingPointWrittenOnce) {
  Section joined;
  for (const std::string text :
       {"24000\r\nPT, 0 100\r\nPT, 5 110\r\nPT, 10 120\r\nEOP, 10 120\r\nPT, 2 105\r\nEOC, 0 0\r\n",
        "24000\r\nPT, 0 121\r\nPT, 4 130\r\nEOP, 4 130\r\nPT, 1 125\r\nEOC, 1 125\r\n"}) {
    orv::text::StringSource source(text);
    orv::text::ItemReader reader(source, "PIECE");
    AddSectionPiece(reader, joined);
  }
  // The duplicate is left out when the lines are made, not when a piece is added: joined still
  // holds 3 + 2 = 5 points, though four PT lines are written. EOC repeats the last contact.
  const JoinedText out = JoinedSectionLines(joined);
  EXPECT_EQ(out.duplicates, 1);
  EXPECT_EQ(out.lines,
            (std::vector<std::string>{" 24000 ", "PT,      0.000     100", "PT,      5.000     110",
                                      "PT,     10.000     120", "PT,     14.000     130",
                                      "EOP,    14.000     130", "PT,      2.000     105",
                                      "PT,     11.000     125", "EOC,    11.000     125"}));
  // A piece that ends early adds nothing.
  orv::text::StringSource broken("24000\r\nPT, 0 1\r\n");
  orv::text::ItemReader reader(broken, "BROKEN");
  EXPECT_THROW(AddSectionPiece(reader, joined), SectionFileError);
  // The count is still 5, so the one point read before the failure was not added to the joined
  // section.
  EXPECT_EQ(joined.profile.size(), 5U);
}

using ExecutableTest = testing::ConfigSetDirectory;

TEST_F(ExecutableTest, OrvjoinAsksAgainAndLeavesAnOutputIntactWhenWritingFails) {
  {
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the command reads them.
    std::ofstream("A.SEC", std::ios::binary)
        << "24000\r\nPT, 0 100\r\nPT, 5 110\r\nEOP, 5 110\r\nEOC, 0 0\r\n";
    std::ofstream("OUT.SEC", std::ios::binary) << "OLD\r\n";
    std::ofstream("OUT.SEC.$$$", std::ios::binary) << "MINE\r\n";
    // The missing file makes the program ask for a section again, the blank line ends the list of
    // pieces, and the output name is given twice because the first write is made to fail.
    std::ofstream("keys.txt", std::ios::binary) << "MISSING.SEC\nA.SEC\n\nOUT.SEC\nOUT.SEC\n";
  }
  // The first write of the output fails as a full disk would; the second answer succeeds.
  const std::string output =
      RunCommand("ORV_DISPLAY=stream ORV_FAIL_WRITE=1 '" ORVJOIN_EXECUTABLE "' <keys.txt 2>&1");
  EXPECT_THAT(output, HasSubstr("AN ERROR HAS OCCURRED OPENING SECTION FILE MISSING.SEC"));
  EXPECT_THAT(output, HasSubstr("AN ERROR HAS OCCURRED WRITING OUT.SEC"));
  EXPECT_EQ(testing::FileText("OUT.SEC"),
            " 24000 \r\nPT,      0.000     100\r\nPT,      5.000     110\r\n"
            "EOP,     5.000     110\r\nEOC,     0.000       0\r\n");
  // A user's file of any name beside the output is left alone, and nothing else is left.
  EXPECT_EQ(testing::FileText("OUT.SEC.$$$"), "MINE\r\n");
  // Comparing the full set of names also catches a temporary file that the failed or the
  // successful write leaves behind.
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator("."))
    names.insert(file.path().filename().string());
  EXPECT_EQ(names,
            (std::set<std::string>{"A.SEC", "OUT.SEC", "OUT.SEC.$$$", "config", "keys.txt"}));
}

TEST_F(ExecutableTest, OrvjoinWarnsOfTheDroppedMeetingPointAsItWritesTheOutput) {
  {
    std::ofstream("A.SEC", std::ios::binary)
        << "24000\r\nPT, 0 100\r\nPT, 5 110\r\nEOP, 5 110\r\nEOC, 0 0\r\n";
    // The same piece is joined to itself: its start at 0 is shifted to 5 and meets the first
    // copy's end, and its end moves to 10.
    std::ofstream("keys.txt", std::ios::binary) << "A.SEC\nA.SEC\n\nOUT.SEC\n";
  }
  const std::string output =
      RunCommand("ORV_DISPLAY=stream '" ORVJOIN_EXECUTABLE "' <keys.txt 2>&1");
  const std::size_t prompt = output.find("ENTER FILENAME FOR OUTPUT FILE: OUT.SEC");
  const std::size_t warning =
      output.find("WARNING!! DUPLICATE X COORDINATES\nDELETING SECOND POINT");
  ASSERT_NE(prompt, std::string::npos) << output;
  ASSERT_NE(warning, std::string::npos) << output;
  // The warning belongs to the writing step, so it must follow the prompt for the output name; the
  // next check makes sure that one meeting point gives one warning.
  EXPECT_LT(prompt, warning) << output;
  EXPECT_EQ(output.find("WARNING!!", warning + 1), std::string::npos) << output;
  EXPECT_EQ(testing::FileText("OUT.SEC"),
            " 24000 \r\nPT,      0.000     100\r\nPT,      5.000     110\r\n"
            "PT,     10.000     110\r\nEOP,    10.000     110\r\nEOC,     0.000       0\r\n");
}

// Runs the real program with its display sent to a stream and its input from a file. Choice 4 is
// taken without opening a section, x answers the key wait and 7 ends the run, which RunCommand
// requires to have status 0.
TEST_F(ExecutableTest, OrvprofileInStreamMode) {
  std::ofstream("keys.txt", std::ios::binary) << "4\n\nx7\n";
  const std::string output = RunCommand("ORV_DISPLAY=stream ORVFILES='" + configDirectory() +
                                        "' '" ORVPROFILE_EXECUTABLE "' <keys.txt 2>&1");
  EXPECT_THAT(output, HasSubstr("O  R  V  P  R  O  F  I  L  E"));
  EXPECT_THAT(output, HasSubstr("PROFILE DATA"));
}

}  // namespace
}  // namespace orv::sections
