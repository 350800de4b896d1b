// Code table, merge, coded text tool and posting file import.

#include "utilities/operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "utilities/code_table.h"
#include "utilities/merge.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// --- code table -----------------------------------------------------------------------------

TEST_F(UtilitiesTest, CodeTableRowsInTheOrderOfFirstAppearance) {
  // The deleted second 5 is not counted, so code 5 stands at 1. The first 101.5 opens a row kept
  // as 102; the second 101.5 does not equal 102 and opens another such row; the last entry, a true
  // 102, is then counted in the first of the two. Hence 102 with 2 above 102 with 1.
  const TestEntry entries[] = {Entry(410), Entry(5),      Entry(101),    Entry(5, {{2, 2}}, true),
                               Entry(410), Entry(101.5f), Entry(101.5f), Entry(102)};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // In the keys each \r ends one typed answer, in the order the program asks: 14 picks the code
  // table, then come the input data base and the output file, and 16 leaves the menu. One answer
  // too many or too few shifts all later ones onto the wrong questions.
  RunMenu("14\rIN\rCODES.TXT\r16\r");
  // A code with a fraction equals no row: a row of its own at every entry, rounded to even.
  EXPECT_EQ(Contents("CODES.TXT"),
            "  410      2\r\n"
            "    5      1\r\n"
            "  101      1\r\n"
            "  102      2\r\n"
            "  102      1\r\n");
}

TEST_F(UtilitiesTest, ACodeTableOfTooManyRowsIsRefusedAndWritesNothing) {
  std::vector<TestEntry> entries;
  // The loop includes the limit itself: with 2000 rows allowed it makes 2001 different codes, one
  // row too many. With < the table would just fit.
  for (int i = 0; i <= static_cast<int>(kMaxCodeTableRows); ++i)
    entries.push_back(Entry(static_cast<float>(i + 1)));
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // A file already under the output name has to survive, so the refusal must come before anything
  // replaces it.
  Put("CODES.TXT", "OLD\r\n");
  // K is the key pressed where the program waits after an error. It takes no \r, so 16 is read as
  // the next menu choice.
  RunMenu("14\rIN\rCODES.TXT\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("DATA BASE IN HAS MORE THAN 2000 ROWS OF CODES"));
  EXPECT_EQ(Contents("CODES.TXT"), "OLD\r\n");
}

TEST_F(UtilitiesTest, AnOutputTextFileThatCannotBeCreatedIsNamedAndAskedForAgain) {
  const TestEntry entries[] = {Entry(5)};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // Nothing creates the directory NODIR, so the first name cannot be opened for writing and the
  // second answers the repeated question. In the measure keys, X is a refused choice of output
  // device and D picks the disk.
  const struct {
    std::string keys;
    std::string written;
  } cases[] = {
      {"2\rIN\rNODIR/X.ASC\rOUT.TXT\r0\r16\r", "OUT.TXT"},        // export
      {"14\rIN\rNODIR/X.ASC\rOUT.TXT\r16\r", "OUT.TXT"},          // code table
      {"8\rIN\rX\rD\rNODIR/X.ASC\rOUT.TXT\r0\r16\r", "OUT.TXT"},  // measure report
      {"6\r\r\rNODIR/X.ASC\rOUT.TXT\r3\r16\r", "OUT.TXT"},        // coded text
  };
  for (const auto& c : cases) {
    // A file left by the case before would let the check for its existence pass by itself.
    std::filesystem::remove("OUT.TXT");
    RunMenu(c.keys);
    const std::string text = transcript();
    EXPECT_THAT(text, HasSubstr("AN ERROR HAS OCCURRED CREATING OUTPUT FILE NODIR/X.ASC\n"
                                "RETURING TO ALLOW RE-ENTRY.\n"))
        << c.keys;
    EXPECT_THAT(text, Not(HasSubstr("cannot open"))) << c.keys;
    EXPECT_TRUE(std::filesystem::exists(c.written)) << c.keys;
  }
}

// --- merge ----------------------------------------------------------------------------------

TEST(MergeTransformTest, ScalesThenTurnsClockwiseThenShifts) {
  struct Case {
    MergeTransform transform;
    Point in;
    Point out;
  };
  // Fields left out keep defaults that leave a point as it is. The last case fixes the order of
  // scale and shift: (1, 1) scaled is (2, 3) and shifted is (12, -2), while shifting first would
  // give (22, -12).
  const Case cases[] = {
      {{.angle = 90}, {1, 0}, {0, -1}},
      {{.angle = 90}, {0, 1}, {1, 0}},
      {{.xScale = 2, .yScale = 3}, {1, 1}, {2, 3}},
      {{.xOffset = 10, .yOffset = -5, .xScale = 2, .yScale = 3}, {1, 1}, {12, -2}},
  };
  for (const Case& c : cases) {
    const Point p = TransformPoint(c.transform, c.in);
    // The turn's degree factor is 0.01745329, a little short of pi / 180.
    EXPECT_NEAR(p.first, c.out.first, 1e-6);
    // With that factor 90 degrees become 1.5707961 radians, about 0.00000023 short of a quarter
    // turn, so a coordinate that should be 0 is off by as much. The margin of 1e-6 covers this.
    EXPECT_NEAR(p.second, c.out.second, 1e-6);
  }
}

TEST_F(UtilitiesTest, MergingACartesianDataBaseTwiceUnchanged) {
  // Only the live entries are carried: 5 and 7, twice over, make the 4 entries expected below.
  const TestEntry entries[] = {Entry(5, {{1, 2}, {3, 4}}), Entry(6, {{9, 9}}, true),
                               Entry(7, {{5, 6}})};
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, entries);
  // Each input takes four answers: its name, offsets 0,0, scales 1,1 and angle 0, which together
  // change nothing. The second name is typed in lower case and still finds IN. The empty name ends
  // the list of inputs.
  RunMenu(
      "7\rC\rOUT\rMERGED TITLE\r\r2\r10,20\r30,40\r"
      "IN\r0,0\r1,1\r0\r"
      "in\r0,0\r1,1\r0\r"
      "\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  4  ENTRIES"));
  const std::vector<database::Entry> merged = Entries("OUT");
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_THAT(merged[0].points, ElementsAre(Point{1, 2}, Point{3, 4}));
  // Code 7 comes straight after 5, so the deleted 6 left no gap, and the whole first pass stands
  // before the second.
  EXPECT_EQ(merged[1].record.code, 7);
  EXPECT_THAT(merged[2].points, ElementsAre(Point{1, 2}, Point{3, 4}));
  database::MapDataBase out = Open("OUT");
  EXPECT_EQ(out.ReadDataBaseHeader().title, "MERGED T");
  // Corners are stored upper left, lower left, lower right, upper right. Choice 2 took the lower
  // left (10, 20) and the upper right (30, 40), so the first corner combines the x of one with the
  // y of the other.
  EXPECT_EQ(out.header().corners[0], (Point{10, 40}));
}

TEST_F(UtilitiesTest, AGeodeticMergeAsksNoTransformAndRefusesOtherUnits) {
  const database::Corners corners{{{46, -121}, {45, -121}, {45, -119}, {46, -119}}};
  const TestEntry line = Entry(5, {{45.5, -120.5}, {45.6, -120.4}});
  MakeDataBase("GEO", Units::kGeodetic, "G", corners, std::span(&line, 1));
  MakeDataBase("CART", Units::kCartesian, "C", kSquareCorners, std::span(&line, 1));
  // The corners come from GEO; the empty name is refused as naming no data base, CART for
  // its units, OUT for being the output.
  RunMenu("7\rG\rOUT\rTITLE\ry\r\rxCART\rGEO\rOUT\rGEO\r\r16\r");
  // GEO is typed twice: first as the source of the corners, then as an input. Only the second
  // copies entries, which is why one entry is expected and not two. The x in the keys is the key
  // press that the empty name calls for.
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("ENTER DATA BASE NAME:\nAN ERROR HAS OCCURRED OPENING DATA BASE\n"
                              "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY\n"));
  EXPECT_THAT(text, HasSubstr("INVALID TYPE OF UNITS IN DATA BASE\nTRY AGAIN\n"));
  EXPECT_THAT(text, HasSubstr("DATA BASE OUT IS THE OUTPUT DATA BASE"));
  EXPECT_THAT(text, Not(HasSubstr("XOFF")));
  const std::vector<database::Entry> merged = Entries("OUT");
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].points, line.points);
  EXPECT_EQ(Open("OUT").ReadDataBaseHeader().corners, corners);
}

TEST_F(UtilitiesTest, AMergeOfNoInputKeepsTitleAndCorners) {
  // X is refused and C answers the repeated question. Choice 1 takes a single pair, the width and
  // height from an origin at (0, 0), so the lower right corner becomes (100, 0). The empty name
  // comes at once, with no input given before it.
  RunMenu("7\rX\rC\rOUT\rEMPTY\rN\r1\r100,50\r\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("INVALID RESPONSE - USE G OR C"));
  EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  0  ENTRIES"));
  database::MapDataBase out = Open("OUT");
  EXPECT_EQ(out.ReadDataBaseHeader().index.entryCount, 0);
  EXPECT_EQ(out.header().title, "EMPTY");
  EXPECT_EQ(out.header().corners[2], (Point{100, 0}));
}

// --- coded text tool ------------------------------------------------------------------------

TEST_F(UtilitiesTest, CodedTextBlocksAreNumberedByEveryOptionAnswer) {
  // 5 is invalid but takes number 1; a single blank is a blank line of its block.
  RunMenu("6\r\rTEXT.TXT\r5\r1\rFAULT ZONE\r2\rA\r \rB\r\r3\r16\r");
  // Option 1 takes one line and ends its block itself; option 2 reads lines until an empty answer.
  // The refused 5 used up number 1, so the first block written is 2.
  EXPECT_EQ(Contents("TEXT.TXT"),
            "   2,\"FAULT ZONE\"\r\n"
            "     \"EOT\"\r\n"
            "   3,\"A\"\r\n"
            "     \" \"\r\n"
            "     \"B\"\r\n"
            "     \"EOT\"\r\n");
  EXPECT_THAT(transcript(), HasSubstr("INVALID OPTION - TRY AGAIN"));
}

TEST_F(UtilitiesTest, CodedTextAppendsAfterTheHighestBlock) {
  // The highest number stands in the first block and not in the last, so taking the number after
  // the last block would give 5 instead of 13.
  Put("TEXT.TXT", "  12,\"OLD\"\r\n     \"EOT\"\r\n   4,\"LOW\"\r\n     \"EOT\"\r\n");
  // A text holding a double quote would cut every later block: it is typed again.
  RunMenu("6\ry\rTEXT.TXT\r1\rSAY \"HI\"\rNEW\r3\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("A TEXT MAY NOT HOLD A DOUBLE QUOTE"));
  // The old bytes stay as they were. The refused text uses up no number: NEW, typed in its place,
  // gets 13.
  EXPECT_EQ(Contents("TEXT.TXT"),
            "  12,\"OLD\"\r\n     \"EOT\"\r\n   4,\"LOW\"\r\n     \"EOT\"\r\n"
            "  13,\"NEW\"\r\n     \"EOT\"\r\n");
}

TEST_F(UtilitiesTest, CodedTextRefusesToAppendAfterAnUnendedBlock) {
  // The block has no "EOT" line, so it is still open where the file ends, and anything appended
  // would follow inside it.
  Put("TEXT.TXT", "   1,\"OPEN\"\r\n");
  RunMenu("6\rY\rTEXT.TXT\rK16\r");
  EXPECT_THAT(transcript(), HasSubstr("CODED TEXT FILE TEXT.TXT ENDS INSIDE ITS LAST BLOCK"));
  EXPECT_EQ(Contents("TEXT.TXT"), "   1,\"OPEN\"\r\n");
}

// --- posting file import --------------------------------------------------------------------

TEST_F(UtilitiesTest, PostingRowsBecomeSymbolsAndDataMatrixLines) {
  // After the ID a row holds x, y, angle, a second x and y, and the data values. The second pair
  // 0,0 in the first row adds no point, while 4,8 in the next becomes a second point. The heading
  // is passed over as one line, its comma included.
  Put("POST.DAT",
      "HEADER LINE, WITH A COMMA\r\n"
      "\"W-12\",3.5,7.25,45,0,0,12.5,3.25\r\n"
      "\"W-13 AND MORE\",1,2,-10,4,8,1,123456.5\r\n");
  RunMenu("15\rPOST.DAT\rC\r2,2,1\rOUT\rWELLS\r1\r10,10\r150\rPOST.MTX\r16\r");
  const std::vector<database::Entry> entries = Entries("OUT");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].record.code, 150);
  EXPECT_EQ(entries[0].record.p1, 1);
  EXPECT_EQ(entries[0].record.p2, 45);
  EXPECT_THAT(entries[0].points, ElementsAre(Point{3.5, 7.25}));
  EXPECT_EQ(entries[1].record.p2, -10);
  EXPECT_THAT(entries[1].points, ElementsAre(Point{1, 2}, Point{4, 8}));
  EXPECT_EQ(Open("OUT").ReadDataBaseHeader().title, "WELLS");
  // An ID is padded or cut to 12 characters, so "W-13 AND MORE" loses its E. 123456.50000 needs 12
  // characters where the column has 11, and is written whole behind "%" rather than cut.
  EXPECT_EQ(Contents("POST.MTX"),
            "    1 \"W-12        \"    12.50000,     3.25000\r\n"
            "    2 \"W-13 AND MOR\"     1.00000, %123456.50000\r\n");
}

TEST_F(UtilitiesTest, AGeodeticDmsPostingRow) {
  // 45 degrees 30 minutes N is 45.5, and 120 degrees 15 minutes W is -120.25. Both are exact in
  // binary, so the point can be compared without a margin.
  Put("POST.DAT", "\"A\",45,30,0,N,120,15,0,W,0,0,0\r\n");
  RunMenu(
      "15\rPOST.DAT\r\rdms\r1,0,0\rOUT\rT\r5\r46,0,0,N,121,0,0,W\r45,0,0,N,121,0,0,W\r"
      "45,0,0,N,119,0,0,W\r46,0,0,N,119,0,0,W\r100\rM.TXT\r16\r");
  const std::vector<database::Entry> entries = Entries("OUT");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_THAT(entries[0].points, ElementsAre(Point{45.5, -120.25}));
  // With 0 data columns the line ends right after the ID.
  EXPECT_EQ(Contents("M.TXT"), "    1 \"A           \"\r\n");
}

TEST_F(UtilitiesTest, APostingFileThatEndsEarlyKeepsTheRowsBefore) {
  // Three rows are announced. The second stops after its position, with the angle, the second pair
  // and the data value still to come, so it yields neither an entry nor a matrix line.
  Put("POST.DAT", "\"A\",1,1,0,0,0,7\r\n\"B\",2,2\r\n");
  // The first K follows the refused count of -1 and the second the early end of the file. Naming
  // POST.DAT as the matrix file only repeats the question, so no key stands there.
  RunMenu("15\rPOST.DAT\rC\r3,1,-1\rK3,1,0\rOUT\rT\r1\r5,5\r100\rPOST.DAT\rM.TXT\rK16\r");
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("ENTER #ROWS, #DATA COLUMNS, #TEXT LINES: 3,1,-1\n"
                              "THE NUMBERS OF ROWS, DATA COLUMNS AND TEXT LINES MUST BE WHOLE\n"
                              "NUMBERS, 0 OR MORE. HIT ANY KEY TO RETRY\n"
                              "ENTER #ROWS, #DATA COLUMNS, #TEXT LINES: 3,1,0\n"));
  EXPECT_THAT(text, HasSubstr("FILE POST.DAT IS AN INPUT"));
  EXPECT_THAT(text, HasSubstr("THE POSTING FILE POST.DAT ENDS INSIDE ITS ROW 2\n"
                              "HIT ANY KEY TO RETURN TO THE MENU"));
  EXPECT_EQ(Entries("OUT").size(), 1u);
  EXPECT_EQ(Contents("M.TXT"), "    1 \"A           \"     7.00000\r\n");
}

TEST_F(UtilitiesTest, AnIdHoldingADoubleQuoteIsNamedAndTheRowsBeforeItKept) {
  // Written between quotes, the ID would end at its own quote and the next rows would read
  // back swallowed or misnumbered.
  Put("POST.DAT", "\"A\",1,1,0,0,0,7\r\nCORE 12\",2,2,0,0,0,8\r\n\"C\",3,3,0,0,0,9\r\n");
  RunMenu("15\rPOST.DAT\rC\r3,1,0\rOUT\rT\r1\r5,5\r100\rM.TXT\rK16\r");
  EXPECT_THAT(
      transcript(),
      HasSubstr("ROW 2 OF POST.DAT: ID CORE 12\" HOLDS A DOUBLE QUOTE AND CANNOT BE WRITTEN"));
  // Reading stops at row 2: the row of "C" is well formed but is not imported either. Both outputs
  // end after the same row, so entries and matrix lines still match.
  EXPECT_EQ(Entries("OUT").size(), 1u);
  EXPECT_EQ(Contents("M.TXT"), "    1 \"A           \"     7.00000\r\n");
}

}  // namespace
}  // namespace orv::orvtools
