/*
 * Types keys into the main program and checks the result in three places: the exit status, the
 * text screen and the bytes of the .NDX and .LSF files. Menu item 1 creates a data base, 2 opens
 * one and 10 ends the run with status 0. A script that stops short of 10 yields std::nullopt,
 * which leaves the last question or message on the screen to be read. Files outlast a run, so a
 * second run in the same test meets what the first left behind.
 */
#include <gtest/gtest.h>

#include "map/database/data_base_fixture.h"
#include "orvane_fixture.h"

namespace orv::orvane {
namespace {

using database::HexRecords;

void PatchBytes(const std::string& path, std::size_t offset, std::vector<unsigned char> bytes) {
  std::vector<std::byte> raw;
  for (unsigned char b : bytes)
    raw.push_back(std::byte{b});
  database::Patch(path, offset, raw);
}

// The callback's cartesian answer does not override units already stored: QUAD is read this way
// too, and its title comes back with 16 characters, not 8.
database::DataBaseHeader HeaderOf(const std::string& name) {
  auto dataBase = database::MapDataBase::OpenDataBaseFiles(
      name, [] { return database::Units::kCartesian; }, database::MapDataBase::Access::kReadOnly);
  return dataBase.ReadDataBaseHeader();
}

TEST_F(OrvaneTest, CreatesACartesianDataBase) {
  // An MBF single keeps its exponent in the last byte, biased by 128, and a fraction whose leading
  // 1 is implied: 00 00 20 83 is 0.625 x 2^3 = 5, and 00 00 48 86 is 0.78125 x 2^6 = 50.
  fake.keys.Type("1\rMAP\rc\rMy map\r2\r100,50\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  // Header: 0 entries, reserved value 5, last point record 5 (MBF singles), units "C".
  EXPECT_EQ(HexRecords("MAP.NDX", 20),
            "00 00 00 00 00 00 20 83 00 00 20 83 00 00 00 00 00 00 00 43\n");
  // Title cut to the 8 characters of a cartesian record, then UL, LL, LR, UR.
  EXPECT_EQ(HexRecords("MAP.LSF", 8),
            "4D 79 20 6D 61 70 20 20\n"
            "00 00 00 00 00 00 48 86\n"
            "00 00 00 00 00 00 00 00\n"
            "00 00 48 87 00 00 00 00\n"
            "00 00 48 87 00 00 48 86\n");
}

TEST_F(OrvaneTest, CreatesAGeodeticQuadrangle) {
  fake.keys.Type("1\rQUAD\rG\rRED BUTTE QUADRANGLE\r1\r45,7,30,N,120,15,0,W\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(HexRecords("QUAD.NDX", 20),
            "00 00 00 00 00 00 20 83 00 00 20 83 00 00 00 00 00 00 00 47\n");
  const database::DataBaseHeader header = HeaderOf("QUAD");
  EXPECT_EQ(header.title, "RED BUTTE QUADRA");
  // The typed north-west corner is 45 + 7/60 + 30/3600 = 45.125, with west negative; the other
  // sides lie 7.5 minutes (0.125 degrees) south and east of it.
  const database::Corners expected{
      database::Point{45.125, -120.25}, {45.0, -120.25}, {45.0, -120.125}, {45.125, -120.125}};
  EXPECT_EQ(header.corners, expected);
  EXPECT_EQ(std::filesystem::file_size("QUAD.LSF"), 5u * 16u);
}

TEST_F(OrvaneTest, ExistingNameIsKeptUnlessTheAnswerIsY) {
  MakeCartesian("MAP", {1, 2});
  const std::string before = HexRecords("MAP.NDX", 20) + HexRecords("MAP.LSF", 8);
  // The bare Enter takes the default N and "no" is refused as well, so the warning comes twice and
  // the name is asked a third time.
  fake.keys.Type("1\rMAP\r\rMAP\rno\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(fake.speaker.tones.size(), 6u);  // three beeps for each warning
  EXPECT_EQ(At(20, 1, 47), "A DATA BASE WITH THE NAME OF MAP ALREADY EXISTS");
  EXPECT_EQ(At(22, 1, 57), "LOSE ALL DATA STORED IN THE DATA BASE.  SO BE CAREFUL!!!!");
  EXPECT_EQ(At(23, 1, 33), "DO YOU WANT TO CONTINUE(y/N)? no ");
  EXPECT_EQ(At(25, 1, 25), "ENTER DATA BASE NAME: ?  ");
  EXPECT_EQ(HexRecords("MAP.NDX", 20) + HexRecords("MAP.LSF", 8), before);
}

TEST_F(OrvaneTest, ReplacedDataBaseIsDeletedOnlyWhenTheNewOneIsComplete) {
  MakeCartesian("MAP", {1, 2});
  const std::string before = HexRecords("MAP.NDX", 20) + HexRecords("MAP.LSF", 8);
  fake.keys.Type("1\rMAP\rY\rc\rNEW\r");  // input ends at the corner question
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(HexRecords("MAP.NDX", 20) + HexRecords("MAP.LSF", 8), before);

  fake.keys.Type("1\rMAP\ry\rc\rNEW\r2\r10,10\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(HeaderOf("MAP").index, database::IndexHeaderRecord{});
  EXPECT_EQ(HeaderOf("MAP").title, "NEW");
  // Exact sizes show that no entry of the old data base is left: one index header, then the title
  // and four corner records.
  EXPECT_EQ(std::filesystem::file_size("MAP.NDX"), 20u);
  EXPECT_EQ(std::filesystem::file_size("MAP.LSF"), 5u * 8u);
}

TEST_F(OrvaneTest, NameWithABlankIsRefused) {
  fake.keys.Type("1\r\"MY MAP\"\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(At(22, 1, 47), "ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME");
  EXPECT_FALSE(platform::FileExists("MY MAP.NDX"));
}

TEST_F(OrvaneTest, OpenShowsUnitsTitleAndCorners) {
  fake.keys.Type("1\rQUAD\rG\rRED BUTTE\r1\r45,7,30,N,120,15,0,W\r2\rquad\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  // The key prompt on the last row scrolls the screen up by one row.
  const std::vector<std::string> rows = Rows();
  // Rows are indexed from 0 and the screen has scrolled once, so index 3 is text printed on screen
  // row 5.
  EXPECT_EQ(rows[3], "UNITS ARE GEODETIC");
  EXPECT_EQ(rows[4], "TITLE= RED BUTTE");
  EXPECT_EQ(rows[5], "Corner Coordinates are:");
  EXPECT_EQ(rows[8], "NW    45  7  30   N  120 15 0    W ---- NE    45  7  30   N  120 7  30   W");
  EXPECT_EQ(rows[9], std::string(20, ' ') + "|" + std::string(38, ' ') + "|");
  EXPECT_EQ(rows[12], rows[9]);
  EXPECT_EQ(rows[13], "SW    45  0  0    N  120 15 0    W ---- SE    45  0  0    N  120 7  30   W");
  EXPECT_EQ(rows[23], "Hit any key to continue.");
}

TEST_F(OrvaneTest, OpenShowsCartesianCorners) {
  MakeCartesian("MAP", {});
  fake.keys.Type("2\rMAP\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[8], "UL           0.000        50.000   ---- UR         100.000        50.000");
  EXPECT_EQ(Rows()[13], "LL           0.000         0.000   ---- LR         100.000         0.000");
}

TEST_F(OrvaneTest, MissingDataBaseIsReportedAndNotCreated) {
  fake.keys.Type("2\rNOPE\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[21], "AN ERROR HAS OCCURRED OPENING DATA BASE NOPE");
  EXPECT_EQ(Rows()[22], "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY");
  // This needs a second run because the first stopped at the message, before showing the way back
  // to the menu.
  fake.keys.Type("2\rNOPE\r \r\r10\r");  // after the key the name is asked again
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_FALSE(platform::FileExists("NOPE.NDX"));
  EXPECT_FALSE(platform::FileExists("NOPE.LSF"));
}

TEST_F(OrvaneTest, DamagedDataBaseIsReportedNotOpened) {
  MakeCartesian("MAP", {1});
  // Bytes 8 to 11 hold the last point record; exponent byte 9A gives 0.5 x 2^26 = 2^25.
  PatchBytes("MAP.NDX", 8, {0x00, 0x00, 0x00, 0x9A});  // last point record 2^25: impossible
  fake.keys.Type("2\rMAP\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_NE(Rows()[20].find("MAP IS DAMAGED"), std::string::npos) << Screen();
  EXPECT_EQ(Rows()[21], "AN ERROR HAS OCCURRED OPENING DATA BASE MAP");
}

TEST_F(OrvaneTest, ALongRefusalGoesOnTheRowAboveNeverCutInAWord) {
  MakeCartesian("SAGEHENBUTTEQUADRANGLE", {1});
  PatchBytes("SAGEHENBUTTEQUADRANGLE.NDX", 0, {0x00, 0x00, 0x40, 0x81});  // 1.5 entries
  fake.keys.Type("2\rSAGEHENBUTTEQUADRANGLE\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  // The long name brings this row to 79 characters, so " 1.5" would pass column 80 and the number
  // moves down whole. The text still ends at index 20, just above the fixed error line, and
  // therefore starts one row higher.
  EXPECT_EQ(Rows()[19],
            "DATA BASE SAGEHENBUTTEQUADRANGLE IS DAMAGED: ITS HEADER HOLDS AN ENTRY COUNT OF")
      << Screen();
  EXPECT_EQ(Rows()[20], "1.5");
  EXPECT_EQ(Rows()[21], "AN ERROR HAS OCCURRED OPENING DATA BASE SAGEHENBUTTEQUADRANGLE");
}

TEST_F(OrvaneTest, OpeningADataBaseWithoutUnitsAsksAndStoresThem) {
  MakeCartesian("MAP", {});
  // Byte 19, the last of the index header, is the units letter; zero means none is stored. The
  // lower-case answer is written as a capital.
  PatchBytes("MAP.NDX", 19, {0x00});
  fake.keys.Type("2\rMAP\rc\r \r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(orv::testing::FileText("MAP.NDX")[19], 'C');
}

}  // namespace
}  // namespace orv::orvane
