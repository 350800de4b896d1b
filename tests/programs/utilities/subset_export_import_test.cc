// Subset, export and import: which entries are taken, the exchange file byte for byte, and
// the data base an exchange file gives back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "utilities/operations.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Units;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Lists the codes in stored order, so one comparison checks which entries were copied, how often
// and in what sequence. The floats are kept unrounded, which tells 101.4 from 101.
std::vector<float> Codes(const std::vector<database::Entry>& entries) {
  std::vector<float> codes;
  for (const database::Entry& entry : entries)
    codes.push_back(entry.record.code);
  return codes;
}

// Gives each test its own new data base IN with four entries: a plain line, a deleted entry, one
// with fractions in code and parameter, and one whose code equals that of the deleted entry.
class ExchangeTest : public UtilitiesTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, because MakeDataBase below belongs to it.
    UtilitiesTest::SetUp();
    const TestEntry entries[] = {
        {.values = {.code = 5}, .points = {{1, 2}, {3.5, 4.25}}},
        {.values = {.code = 101}, .points = {{5, 5}}, .deleted = true},
        {.values = {.code = 101.4f, .p1 = 7.6f, .p2 = -2}, .points = {{-1.5, 1000000.5}}},
        {.values = {.code = 101}, .points = {{6, 6}}},
    };
    MakeDataBase("IN", Units::kCartesian, "QUAD", kSquareCorners, entries);
  }
};

TEST_F(ExchangeTest, SubsetSelections) {
  struct Case {
    std::string codes;
    std::vector<float> copied;
  };
  // Codes are compared unrounded: each 101 finds entry 4 alone, not 101.4, or the second case
  // would hold four codes. After a positive code the question returns until 0 or a negative answer
  // ends it, which is why the first and third cases need no 0.
  const Case cases[] = {
      {"-5\r", {}},                      // no entry has code -5
      {"101\r101\r0\r", {101, 101}},     // asked twice, copied twice; the deleted one never
      {"-1\r", {5, 101.4f, 101}},        // all live entries, one pass
      {"5\r-1\r", {5, 5, 101.4f, 101}},  // a positive code is asked again
  };
  for (const Case& c : cases) {
    RunMenu("1\rIN\rOUT\r" + c.codes + "16\r");
    EXPECT_EQ(Codes(Entries("OUT")), c.copied) << c.codes;
    // A data base is the pair of files .NDX and .LSF. Both go, so the next case cannot be checked
    // against entries left by this one.
    std::filesystem::remove("OUT.NDX");
    std::filesystem::remove("OUT.LSF");
  }
}

TEST_F(ExchangeTest, ExportWritesTheExchangeFileByteForByte) {
  // -5 writes every live entry; the head line rounds the code and the parameters, and a
  // coordinate too wide for its field stands whole behind "%".
  RunMenu("2\rIN\rOUT.TXT\r-5\r16\r");
  // A head line holds entry number, point count, code and the two parameters. The deleted entry 2
  // is left out but keeps its number, so 3 follows 1. Code 101.4 becomes 101 and parameter 7.6
  // becomes 8. 1000000.500000 needs 14 characters in a field of 13, hence the "%".
  EXPECT_EQ(Contents("OUT.TXT"),
            "CARTESIAN       \r\n"
            "QUAD            \r\n"
            "     0.000000     10.000000\r\n"
            "     0.000000      0.000000\r\n"
            "    10.000000      0.000000\r\n"
            "    10.000000     10.000000\r\n"
            "     1    2    5      0      0\r\n"
            "                    1.000000        2.000000\r\n"
            "                    3.500000        4.250000\r\n"
            "     3    1  101      8     -2\r\n"
            "                   -1.500000   %1000000.500000\r\n"
            "     4    1  101      0      0\r\n"
            "                    6.000000        6.000000\r\n");
}

TEST_F(ExchangeTest, ExportRefusesToReplaceItsInput) {
  // The bytes are taken before the run, since a refusal that came after opening the file for
  // writing would already have emptied it.
  const std::string before = Contents("IN.LSF");
  // The name is typed in lower case and still counts as the input IN.LSF. No key is waited for:
  // OUT.TXT answers the repeated question, and 0 then ends the export with no code chosen.
  RunMenu("2\rIN\rin.lsf\rOUT.TXT\r0\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("FILE in.lsf IS AN INPUT (IN.LSF) AND WOULD BE DESTROYED"));
  EXPECT_EQ(Contents("IN.LSF"), before);
}

TEST_F(UtilitiesTest, ExportThenImportGivesBackTheSameDataBase) {
  // A title with a comma is read whole; coordinates of six decimals come back exactly.
  const database::Corners corners{
      {{45.125, -120.25}, {45, -120.25}, {45, -120.125}, {45.125, -120.125}}};
  // The codes and parameters are whole and no entry is deleted. The exchange file rounds the
  // former and leaves out the latter, so either would make the files differ after the round trip.
  const TestEntry entries[] = {
      {.values = {.code = 12, .p1 = 3, .p2 = 4}, .points = {{45.1, -120.2}, {45.012345, -120.24}}},
      {.values = {.code = 150, .p1 = 0, .p2 = 45}, .points = {{45.05, -120.15}}},
  };
  MakeDataBase("IN", Units::kGeodetic, "RIVER, NORTH", corners, entries);
  // Export and import run in one session, so the import also depends on the export having finished
  // and closed IN.TXT before the menu returns.
  RunMenu("2\rIN\rIN.TXT\r-1\r4\rIN.TXT\rBACK\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  2  ENTRIES"));
  // Comparing both files byte for byte covers the header, title, corners, index and points at
  // once.
  EXPECT_EQ(Contents("BACK.NDX"), Contents("IN.NDX"));
  EXPECT_EQ(Contents("BACK.LSF"), Contents("IN.LSF"));
}

TEST_F(UtilitiesTest, ImportTakesOnlyTheFirstUpperCaseLetterOfTheUnits) {
  const std::string rest =
      "T\r\n0 1\r\n0 0\r\n1 0\r\n1 1\r\n";  // ends right after the corners: no entries
  Put("LOWER.TXT", "geodetic\r\n" + rest);
  Put("UPPER.TXT", "CARTESIAN\r\n" + rest);
  RunMenu("4\rLOWER.TXT\rA\r4\rUPPER.TXT\rB\r16\r");
  // The lower-case "geodetic" is not recognised and not refused either: the data base becomes
  // cartesian, the same as with the upper-case word in the other file.
  EXPECT_EQ(Open("A").units(), Units::kCartesian);
  EXPECT_EQ(Open("B").units(), Units::kCartesian);
  // A file that ends between entries has ended properly. This gives an empty data base and no
  // error, unlike an end inside an entry.
  EXPECT_EQ(Open("A").ReadDataBaseHeader().index.entryCount, 0);
}

TEST_F(UtilitiesTest, ImportReadsFilesAsTextEditorsAndSpreadsheetsLeaveThem) {
  const std::string corners = "45.125 -120.25\r\n45 -120.25\r\n45 -120.125\r\n45.125 -120.125\r\n";
  const std::string entry = "1 1 12 3 4\r\n45.1 -120.2\r\n";
  // The cases vary one thing after another: no quotes, quotes, blanks and a comma around the
  // quotes, an empty last line, blank lines with the end-of-file character 0x1A, and line ends
  // without \r. A comma inside a title belongs to it, quoted or not.
  const struct {
    std::string file;
    Units units;
    std::string title;
  } cases[] = {
      {"GEODETIC\r\nRIVER, NORTH\r\n" + corners + entry, Units::kGeodetic, "RIVER, NORTH"},
      {"\"GEODETIC\"\r\n\"RIVER\"\r\n" + corners + entry, Units::kGeodetic, "RIVER"},
      {" \"CARTESIAN\",\r\n \"A, B\" \r\n" + corners + entry, Units::kCartesian, "A, B"},
      {"GEODETIC\r\nT\r\n" + corners + entry + "\r\n", Units::kGeodetic, "T"},
      {"GEODETIC\r\nT\r\n" + corners + entry + "   \r\n\t\r\n\x1A", Units::kGeodetic, "T"},
      {"GEODETIC\nT\n45.125 -120.25\n45 -120.25\n45 -120.125\n45.125 -120.125\n"
       "1 1 12 3 4\n45.1 -120.2\n\n  \n",
       Units::kGeodetic, "T"},
  };
  for (const auto& c : cases) {
    Put("IN.TXT", c.file);
    RunMenu("4\rIN.TXT\rOUT\r16\r");
    const std::string where = ::testing::PrintToString(c.file.substr(0, 24));
    // Exactly one entry means that the blank tail was taken neither for a second entry nor for one
    // cut short.
    EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  1  ENTRIES")) << where;
    EXPECT_EQ(Open("OUT").units(), c.units) << where;
    EXPECT_EQ(Open("OUT").ReadDataBaseHeader().title, c.title) << where;
    const std::vector<database::Entry> entries = Entries("OUT");
    ASSERT_EQ(entries.size(), 1u) << where;
    // A geodetic point keeps its double; a cartesian one is a single.
    EXPECT_EQ(entries[0].points[0].first, c.units == Units::kGeodetic ? 45.1 : double{45.1F})
        << where;
    std::filesystem::remove("OUT.NDX");
    std::filesystem::remove("OUT.LSF");
  }
}

TEST_F(UtilitiesTest, AnImportThatEndsInsideAnEntryKeepsTheEntriesBefore) {
  // Entry 2 announces 3 points and the file holds one of them.
  Put("CUT.TXT",
      "CARTESIAN\r\nT\r\n0 1\r\n0 0\r\n1 0\r\n1 1\r\n"
      "1 2 5 0 0\r\n1 1\r\n2 2\r\n"
      "2 3 6 0 0\r\n3 3\r\n");
  // A missing input file only repeats the question, so CUT.TXT follows without a key. The cut
  // entry ends the import, and K answers its wait.
  RunMenu("4\rMISSING.TXT\rCUT.TXT\rOUT\rK16\r");
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("AN ERROR HAS OCCURRED OPENING ASCII INPUT FILE\n"
                              "RETURING TO ALLOW RE-ENTRY.\n"));
  EXPECT_THAT(text, HasSubstr("THE ASCII FILE CUT.TXT ENDS INSIDE ITS ENTRY 2\n"
                              "HIT ANY KEY TO RETURN TO THE MENU\n"));
  EXPECT_THAT(text, Not(HasSubstr("Redo from start")));
  const std::vector<database::Entry> entries = Entries("OUT");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_THAT(entries[0].points, ElementsAre(database::Point{1, 1}, database::Point{2, 2}));
  // The points follow 5 records of header, so the two points of entry 1 end at record 7. The point
  // already read for entry 2 is not counted.
  EXPECT_EQ(Open("OUT").ReadDataBaseHeader().index.lastPointRecord, 7);
}

TEST_F(UtilitiesTest, CountsPastTheLargestSixteenBitNumberDoNotWrap) {
  // More than 32767, the largest signed 16-bit number; wrapped, 40000 would show as -25536.
  constexpr int kEntries = 40000;
  {
    // The inner scope destroys the writer and the data base before the menu opens the same files
    // by name.
    database::DataBaseHeader header;
    header.title = "MANY";
    database::MapDataBase db = database::MapDataBase::Create("IN", Units::kCartesian, header);
    database::DataBaseWriter writer(db);
    const database::Point point{1, 1};
    for (int i = 0; i < kEntries; ++i)
      writer.Append({.code = 7}, std::span(&point, 1));
    writer.Finish();
  }
  // One session passes the large count through three places: the entry total of the subset, a
  // single row of the code table, and the entry number in the export.
  RunMenu("1\rIN\rOUT\r-1\r14\rIN\rCODES.TXT\r2\rIN\rIN.TXT\r-1\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("OUTPUT DATA BASE HAS  40000  ENTRIES"));
  EXPECT_EQ(Contents("CODES.TXT"), "    7  40000\r\n");
  const std::string text = Contents("IN.TXT");
  EXPECT_THAT(text, HasSubstr("\r\n 40000    1    7      0      0\r\n"));
}

}  // namespace
}  // namespace orv::orvtools
