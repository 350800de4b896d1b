// The two files byte by byte, the units question, and the header.

#include <gtest/gtest.h>

#include <vector>

#include "map/database/data_base_fixture.h"
#include "map/database/map_data_base.h"
#include "map/database/mbf.h"
#include "map/database/records.h"

namespace orv::database {
namespace {

using FilesTest = DataBaseTest;

const std::string kZeroRecord20 = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n";

TEST_F(FilesTest, AnEmptyIndexAsksForTheUnitsAndStoresOnlyTheLetter) {
  int asked = 0;
  // Opening creates both files. The index gets one header record with the units letter in its last
  // byte, 47 for "G"; the point file stays empty until a title, corners or points are written.
  const MapDataBase db = MapDataBase::OpenDataBaseFiles("NEW", Answer(Units::kGeodetic, &asked));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(db.units(), Units::kGeodetic);
  EXPECT_EQ(HexRecords("NEW.NDX", 20),
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 47\n");
  EXPECT_TRUE(std::filesystem::exists("NEW.LSF"));
  EXPECT_EQ(std::filesystem::file_size("NEW.LSF"), 0U);

  // Once stored, the letter is not asked for again.
  const MapDataBase again = MapDataBase::OpenDataBaseFiles("NEW", NeverAsked());
  EXPECT_EQ(again.units(), Units::kGeodetic);
}

TEST_F(FilesTest, ALowerCaseLetterIsNoUnitsLetter) {
  // The filler is 7 and not 0, so that a rewrite of the whole header record would show. A stored
  // letter counts only in upper case, although UnitsFromAnswer takes a typed one in either case.
  Put("LOWER.NDX", std::string(19, '\7') + "g");
  int asked = 0;
  {
    const MapDataBase db =
        MapDataBase::OpenDataBaseFiles("LOWER", Answer(Units::kCartesian, &asked));
    EXPECT_EQ(db.units(), Units::kCartesian);
  }
  EXPECT_EQ(asked, 1);
  // The answer replaces byte 20; the other bytes stay as they were.
  EXPECT_EQ(orv::testing::FileText("LOWER.NDX"), std::string(19, '\7') + "C");
}

TEST_F(FilesTest, ReadOnlyOpeningHoldsTheAnswerForItselfAndCreatesNothing) {
  // A zero in byte 20 is no units letter, so the question is asked even though the index is not
  // empty.
  Put("IN.NDX", std::string(20, '\0'));
  Put("IN.LSF", "");
  int asked = 0;
  {
    const MapDataBase db = MapDataBase::OpenDataBaseFiles("IN", Answer(Units::kGeodetic, &asked),
                                                          MapDataBase::Access::kReadOnly);
    EXPECT_EQ(db.units(), Units::kGeodetic);
  }
  EXPECT_EQ(asked, 1);
  // The answer lives in the open data base alone, so the next opening of this file would ask
  // again.
  EXPECT_EQ(orv::testing::FileText("IN.NDX"), std::string(20, '\0'));

  // Read-only opening reports a missing pair as a device error, before any question and without
  // leaving a new file behind.
  EXPECT_THROW(MapDataBase::OpenDataBaseFiles("NONE", NeverAsked(), MapDataBase::Access::kReadOnly),
               platform::DeviceError);
  EXPECT_FALSE(std::filesystem::exists("NONE.NDX"));
}

// A data base made as the main program makes one, with a ten-letter title and one line of two
// points; every byte worked out by hand from the record layouts.
TEST_F(FilesTest, CartesianFilesHoldExactlyTheirRecords) {
  {
    MapDataBase db = MapDataBase::OpenDataBaseFiles("TINY", Answer(Units::kCartesian));
    DataBaseHeader header;
    // The title has one point record to itself, 8 bytes in a Cartesian file, so the last two
    // letters are cut off.
    header.title = "TEN LETTER";
    header.corners = {Point{0, 2}, Point{0, 0}, Point{3, 0}, Point{3, 2}};
    db.WriteDataBaseHeader(header, HeaderScope::kWithTitleAndCorners);
    const std::vector<Point> line = {{1, 1}, {2, 0.5}};
    EXPECT_EQ(db.AppendEntry({.code = 5, .p1 = 0, .p2 = 0}, line), 1);
  }
  // Each number is a single stored low byte first. For example 5 = 1.25 x 2^2 has exponent byte 2
  // + 129 = 0x83 and fraction 0.25 x 2^23 = 0x200000, which gives 00 00 20 83. The header's last
  // point record is 5 + 2 = 7.
  EXPECT_EQ(HexRecords("TINY.NDX", 20),
            "00 00 00 81 00 00 20 83 00 00 60 83 00 00 00 00 00 00 00 43\n"    // 1, 5, 7, "C"
            "00 00 40 83 00 00 60 83 00 00 20 83 00 00 00 00 00 00 00 00\n");  // 6, 7, 5, 0, 0
  EXPECT_EQ(HexRecords("TINY.LSF", 8),
            "54 45 4E 20 4C 45 54 54\n"    // "TEN LETT"
            "00 00 00 00 00 00 00 82\n"    // NW 0, 2
            "00 00 00 00 00 00 00 00\n"    // SW 0, 0
            "00 00 40 82 00 00 00 00\n"    // SE 3, 0
            "00 00 40 82 00 00 00 82\n"    // NE 3, 2
            "00 00 00 81 00 00 00 81\n"    // 1, 1
            "00 00 00 82 00 00 00 80\n");  // 2, 0.5

  // The same values are read back through a new opening, so they come from the files and not from
  // what the writer held.
  MapDataBase db = MapDataBase::OpenDataBaseFiles("TINY", NeverAsked());
  const DataBaseHeader& header = db.ReadDataBaseHeader();
  EXPECT_EQ(header.index, (IndexHeaderRecord{1, 5, 7}));
  EXPECT_EQ(header.title, "TEN LETT");
  EXPECT_EQ(header.corners[static_cast<int>(Corner::kSouthEast)], (Point{3, 0}));
  const Entry entry = db.ReadEntry(1);
  EXPECT_EQ(entry.record, (IndexEntryRecord{6, 7, 5, 0, 0}));
  EXPECT_EQ(entry.points, (std::vector<Point>{{1, 1}, {2, 0.5}}));
}

TEST_F(FilesTest, GeodeticFilesHoldDoublesInRecordsOfSixteen) {
  {
    MapDataBase db = MapDataBase::OpenDataBaseFiles("GEO", Answer(Units::kGeodetic));
    DataBaseHeader header;
    // Twelve letters in a record of 16 bytes are filled up with four blanks (20).
    header.title = "GEOLOGIC MAP";
    header.corners[0] = {45.5, -122};
    db.WriteDataBaseHeader(header, HeaderScope::kWithTitleAndCorners);
    const Point point{-0.5, 1};
    db.AppendEntry({.code = 101, .p1 = 12.5F, .p2 = -90}, std::span(&point, 1));
  }
  // The index holds singles in a geodetic data base too. For -90 = -1.40625 x 2^6 the exponent
  // byte is 6 + 129 = 0x87, and 0x34 from the fraction with the sign bit 0x80 gives B4. A single
  // point makes first and last record both 6.
  EXPECT_EQ(
      HexRecords("GEO.NDX", 20),
      "00 00 00 81 00 00 20 83 00 00 40 83 00 00 00 00 00 00 00 47\n"    // 1, 5, 6, "G"
      "00 00 40 83 00 00 40 83 00 00 4A 87 00 00 48 84 00 00 B4 87\n");  // 6, 6, 101, 12.5, -90
  EXPECT_EQ(HexRecords("GEO.LSF", 16),
            "47 45 4F 4C 4F 47 49 43 20 4D 41 50 20 20 20 20\n"  // "GEOLOGIC MAP    "
            "00 00 00 00 00 00 36 86 00 00 00 00 00 00 F4 87\n"  // NW 45.5, -122
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
            "00 00 00 00 00 00 80 80 00 00 00 00 00 00 00 81\n");  // -0.5, 1
}

TEST_F(FilesTest, RewritingTheHeaderAloneLeavesTitleCornersAndSpareBytes) {
  { MapDataBase db = NewCartesian("KEEP"); }
  // The seven spare bytes lie between the header's three singles and the units letter in byte 20.
  // The length of 7 leaves out the string's closing zero, which would otherwise overwrite that
  // letter.
  Patch("KEEP.NDX", 12, std::as_bytes(std::span("SPARE!!", 7)));
  const std::string points = orv::testing::FileText("KEEP.LSF");
  {
    MapDataBase db = MapDataBase::OpenDataBaseFiles("KEEP", NeverAsked());
    DataBaseHeader header = db.ReadDataBaseHeader();
    header.index.reservedValue = 28;
    // The new title is in the header passed in, but kIndexOnly must keep it out of the point file.
    header.title = "IGNORED";
    db.WriteDataBaseHeader(header, HeaderScope::kIndexOnly);
  }
  EXPECT_EQ(orv::testing::FileText("KEEP.LSF"), points);
  EXPECT_EQ(orv::testing::FileText("KEEP.NDX").substr(12), "SPARE!!C");
  MapDataBase db = MapDataBase::OpenDataBaseFiles("KEEP", NeverAsked());
  EXPECT_EQ(db.ReadDataBaseHeader().index.reservedValue, 28);
  EXPECT_EQ(db.header().title, "TEST");
}

TEST_F(FilesTest, ReadingBeyondTheEndGivesZeros) {
  MapDataBase db = NewCartesian("END");
  EXPECT_EQ(db.ReadPoint(1000), (Point{0, 0}));
  // An index record never written is all zeros: first record 0, not live, no points.
  const IndexEntry never = db.ReadIndexEntry(40);
  EXPECT_EQ(never.record, IndexEntryRecord{});
  EXPECT_FALSE(never.record.isLive());
  // First and last record of 0 mean a record never written, which gives an entry of no points and
  // not a DamagedEntry.
  EXPECT_TRUE(db.ReadEntry(40).points.empty());
}

TEST(EntryStateTest, TheFirstRecordSaysLiveOrDeleted) {
  // The sign of the first record decides alone between live (above 0), deleted (below 0) and
  // neither (0). isLiveToItsEnd also wants a last record above 0, so {6, -9} is live but not to
  // its end.
  struct Case {
    std::int32_t first, last;
    bool live, deleted, liveToItsEnd;
  } cases[] = {
      {6, 9, true, false, true},    {6, 6, true, false, true},
      {-6, -9, false, true, false}, {0, 0, false, false, false},  // never written
      {6, -9, true, false, false},  {0, 9, false, false, false},
  };
  for (const Case& c : cases) {
    const IndexEntryRecord record{.firstRecord = c.first, .lastRecord = c.last};
    EXPECT_EQ(record.isLive(), c.live) << c.first << " " << c.last;
    EXPECT_EQ(record.isDeleted(), c.deleted) << c.first << " " << c.last;
    EXPECT_EQ(record.isLiveToItsEnd(), c.liveToItsEnd) << c.first << " " << c.last;
  }
}

TEST(UnitsAnswerTest, OnlyGOrCInEitherCaseAreUnits) {
  EXPECT_EQ(UnitsFromAnswer("g"), Units::kGeodetic);
  EXPECT_EQ(UnitsFromAnswer("C"), Units::kCartesian);
  // The answer must be exactly one letter: two valid letters, the whole word and a leading blank
  // are all refused.
  for (std::string_view refused : {"", "X", "GC", "GEODETIC", " G"}) {
    EXPECT_EQ(UnitsFromAnswer(refused), std::nullopt) << refused;
  }
}

TEST(CodeClassTest, CodesBelongToTheirHundreds) {
  // Each class runs from its hundred to that hundred plus 99, except that lines start at 1. The
  // code is compared as it is, not cut to a whole number: 99.5 is above 99 and below 100, so it
  // has no class, while 150.5 lies inside 100 to 199.
  const std::vector<std::pair<float, CodeClass>> cases = {
      {0, CodeClass::kNone},
      {1, CodeClass::kLine},
      {99, CodeClass::kLine},
      {100, CodeClass::kSymbol},
      {250, CodeClass::kOrientedSymbol},
      {399, CodeClass::kSymbolSet},
      {400, CodeClass::kArea},
      {510, CodeClass::kText},
      {610, CodeClass::kSmoothedLine},
      {799, CodeClass::kSmoothedText},
      {899, CodeClass::kArea800},
      {900, CodeClass::kNone},
      {999, CodeClass::kNone},
      {1500, CodeClass::kNone},
      {-5, CodeClass::kNone},
      {0.5F, CodeClass::kNone},
      {99.5F, CodeClass::kNone},  // between two ranges
      {199.5F, CodeClass::kNone},
      {899.5F, CodeClass::kNone},
      {150.5F, CodeClass::kSymbol},  // inside a range
      {99.9F, CodeClass::kNone},
  };
  for (const auto& [code, expected] : cases) {
    EXPECT_EQ(ClassOfCode(code), expected) << code;
  }
}

TEST_F(FilesTest, AReadOnlyOpeningReadsWhatAnUpdatingOneReads) {
  // Entries small and large, so that reads begin, end and straddle the blocks read ahead, and
  // reads that go backwards and beyond the end.
  {
    MapDataBase db = MapDataBase::Create("WALK", Units::kGeodetic, {});
    DataBaseWriter writer(db);
    std::vector<Point> points;
    for (int n = 1; n <= 600; ++n) {
      // Multiples of 40 give entries of no points, the last one, 600, among them. Entry 150 is the
      // large one, with 2200 points of 16 bytes. The vector is used again for each entry, so the
      // loop below sets every point anew.
      points.resize(static_cast<std::size_t>(n == 150 ? 2200 : n % 40));
      for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = {static_cast<double>(n), static_cast<double>(k)};
      writer.Append({.code = static_cast<float>(n)}, points);
    }
    writer.Finish();
  }
  // The updating opening serves as the reference, and both have the same files open at once.
  const MapDataBase update = MapDataBase::OpenDataBaseFiles("WALK", NeverAsked());
  const MapDataBase readOnly =
      MapDataBase::OpenDataBaseFiles("WALK", NeverAsked(), MapDataBase::Access::kReadOnly);
  // The order jumps on purpose: 40 and 600 are empty, 3 and 34 go back, 150 and 151 take in the
  // large entry and its neighbour, and 601 and 700 were never written.
  for (const std::int32_t n : {1, 2, 40, 3, 600, 150, 151, 34, 601, 700}) {
    const Entry expected = update.ReadEntry(n);
    const Entry entry = readOnly.ReadEntry(n);
    EXPECT_EQ(entry.record, expected.record) << n;
    EXPECT_EQ(entry.points, expected.points) << n;
  }
  for (std::int32_t n = 1; n <= 600; ++n)
    ASSERT_EQ(readOnly.ReadEntry(n).points, update.ReadEntry(n).points) << n;
  // Entry 600 has no points, so its last record is the one where entry 599 ends, the final record
  // of the file. The record after it must read as zeros.
  const std::int32_t last = update.ReadIndexEntry(600).record.lastRecord;
  EXPECT_EQ(readOnly.ReadPoint(last + 1), (Point{0, 0}));
  EXPECT_EQ(readOnly.ReadPoint(last), update.ReadPoint(last));
}

}  // namespace
}  // namespace orv::database
