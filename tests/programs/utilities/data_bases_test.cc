// The menu and what the operations share: input and output names, the output's header and
// the closing line that counts its entries. A failed operation's report is checked with the
// operations that fail (subset, trim, posting import).

#include "utilities/data_bases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "map/database/records.h"
#include "utilities/operations.h"
#include "utilities_fixture.h"

namespace orv::orvtools {
namespace {

using database::Point;
using database::Units;
using ::testing::HasSubstr;
using ::testing::Not;

// Feeds RunMenu one string of keys ending in 16, the choice that leaves the menu, then checks the
// transcript and the files on disk. Operation 1 is the way in to the shared prompts for input
// names, output names and overwriting. MakeDataBase writes the inputs beforehand, and Open and
// Entries read the results back once the menu has ended. The usual input holds just this entry of
// code 5, so an output has one entry or none.
const TestEntry kLine{.values = {.code = 5, .p1 = 1, .p2 = 2}, .points = {{1, 2}, {3, 4}}};

TEST_F(UtilitiesTest, ChoicesOffTheMenuAreRefusedOnAClearedScreen) {
  // X and Y have no Enter after them: each is the single key that answers a refusal, first of 0
  // and then of 17.
  RunMenu("0\rX17\rY16\r");
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("ENTER CHOICE BY NUMBER: 0\n"));
  EXPECT_EQ(std::count(transcript_.lines().begin(), transcript_.lines().end(),
                       "INVALID CHOICE - HIT ANY KEY TO RETRY"),
            2);
  EXPECT_THAT(text, Not(HasSubstr("Redo from start")));
}

TEST_F(UtilitiesTest, AMissingInputIsRefusedAndNothingIsCreated) {
  RunMenu("1\rNOSUCH\rK\r\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("AN ERROR HAS OCCURRED OPENING DATA BASE\n"
                                      "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY\n"));
  EXPECT_FALSE(std::filesystem::exists("NOSUCH.NDX"));
  EXPECT_FALSE(std::filesystem::exists("NOSUCH.LSF"));
}

TEST_F(UtilitiesTest, UnitsAskedForAnInputAreNotWrittenBack) {
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, std::span(&kLine, 1));
  // Byte 20 of the index header holds no units letter.
  std::string index = Contents("IN.NDX");
  index[19] = 'x';
  Put("IN.NDX", index);
  // X is refused and C accepted; -1 then takes the entry without naming its code.
  RunMenu("1\rIN\rX\rC\rOUT\r-1\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C): X\n"
                                      "INVALID RESPONSE-USE G OR C\n"));
  // The answer C serves this run alone: the index on disk keeps its x.
  EXPECT_EQ(Contents("IN.NDX"), index);
  EXPECT_EQ(Entries("OUT").size(), 1u);
}

TEST_F(UtilitiesTest, OutputNamesWithABlankOrOfAnExistingDataBase) {
  MakeDataBase("IN", Units::kCartesian, "T", kSquareCorners, std::span(&kLine, 1));
  MakeDataBase("AB", Units::kCartesian, "OLD", kSquareCorners, {});
  // A B is refused; AB exists: N asks again, y (lower case) replaces it.
  RunMenu("1\rIN\rA B\rAB\rN\rAB\ry\r5\r0\r16\r");
  const std::string text = transcript();
  EXPECT_THAT(text, HasSubstr("A B\nYour response contained a BLANK character.\n"
                              "An invalid DOS FILENAME would be created.\nPlease try again.\n"));
  EXPECT_THAT(text, HasSubstr("A DATA BASE WITH THE NAME OF AB ALREADY EXISTS\n"
                              "IF YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL\n"
                              "LOSE ALL DATA STORED IN THE DATA BASE.  SO BE CAREFUL!!!!\n"
                              "DO YOU WANT TO CONTINUE(Y/N)? N\n"));
  // Two tones for the name with a blank, then three for each of the two warnings about AB.
  EXPECT_EQ(fake_.speaker.tones.size(), 2u + 3u + 3u);
  database::MapDataBase out = Open("AB");
  EXPECT_EQ(out.ReadDataBaseHeader().title, "T");
  EXPECT_EQ(Entries("AB").size(), 1u);
}

TEST_F(UtilitiesTest, AnOutputNamedLikeItsInputIsRefusedUnderAnySpelling) {
  MakeDataBase("Map", Units::kCartesian, "T", kSquareCorners, std::span(&kLine, 1));
  const std::string before = Contents("Map.NDX") + Contents("Map.LSF");
  // MAP differs from the input's name in case and ./map in its path as well, so comparing the
  // names as typed would let both through.
  RunMenu("1\rMap\rMAP\r./map\r\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("DATA BASE MAP IS AN INPUT AND WOULD BE DESTROYED"));
  EXPECT_THAT(transcript(), HasSubstr("DATA BASE ./map IS AN INPUT AND WOULD BE DESTROYED"));
  EXPECT_EQ(Contents("Map.NDX") + Contents("Map.LSF"), before);
}

TEST_F(UtilitiesTest, NoEntrySelectedGivesAnEmptyDataBaseWithTheInputsHeader) {
  // Eighths of a degree are exact in binary, so the corners can be compared for equality after
  // being written and read back.
  const database::Corners corners{
      {{45.125, -120.25}, {45, -120.25}, {45, -120.125}, {45.125, -120.125}}};
  MakeDataBase("IN", Units::kGeodetic, "SHEET 7", corners, std::span(&kLine, 1));
  // A 0 as the first code closes the list with nothing selected.
  RunMenu("1\rIN\rOUT\r0\r16\r");
  EXPECT_THAT(transcript(), HasSubstr("\nOUTPUT DATA BASE HAS  0  ENTRIES\n"));
  database::MapDataBase out = Open("OUT");
  const database::DataBaseHeader& header = out.ReadDataBaseHeader();
  EXPECT_EQ(out.units(), Units::kGeodetic);
  EXPECT_EQ(header.index, (database::IndexHeaderRecord{0, 5, 5}));
  EXPECT_EQ(header.title, "SHEET 7");
  EXPECT_EQ(header.corners, corners);
}

}  // namespace
}  // namespace orv::orvtools
