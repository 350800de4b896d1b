// Entries: the readers' 5000-point cap, deleting, recovering and changing, edits in place,
// and damaged data bases.

#include <gtest/gtest.h>

#include <fstream>

#include "map/database/data_base_fixture.h"
#include "map/database/map_data_base.h"
#include "map/database/mbf.h"

namespace orv::database {
namespace {

using EntriesTest = DataBaseTest;

// Point i is (start + i, start - i), so a point read back shows the position it was made for:
// Line(5100) ends in (5099, -5099), and Line(3, 100) is (100, 100), (101, 99), (102, 98). Singles
// and doubles both hold such small whole numbers exactly, so the tests can compare points with ==.
std::vector<Point> Line(int count, double start = 0) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i)
    points.push_back({start + i, start - i});
  return points;
}

TEST_F(EntriesTest, ReadersTakeAtMost5000PointsButEditsKeepTheStoredRecords) {
  MapDataBase db = NewCartesian("LONG");
  // The entry is put together by hand: the points, the index entry naming their records, then the
  // header that counts them. Records 1 to 5 hold the title and the four corners, so 5100 points
  // from record 6 end at 6 + 5100 - 1 = 5105.
  db.WritePoints(6, Line(5100));
  db.WriteIndexEntry(1, {.firstRecord = 6, .lastRecord = 5105, .code = 7, .p1 = 1, .p2 = 2});
  DataBaseHeader header = db.header();
  header.index = {.entryCount = 1, .reservedValue = 5, .lastPointRecord = 5105};
  db.WriteDataBaseHeader(header, HeaderScope::kIndexOnly);

  const IndexEntry read = db.ReadIndexEntry(1);
  EXPECT_EQ(read.count, 5000);
  // The cap shows in count and in readLastRecord(), 6 + 5000 - 1 = 5005, while record keeps the
  // stored 5105. An edit that wrote the capped number back would cut 100 points off the entry.
  EXPECT_EQ(read.readLastRecord(), 5005);
  EXPECT_EQ(read.record.lastRecord, 5105);
  const Entry entry = db.ReadEntry(1);
  ASSERT_EQ(entry.points.size(), 5000U);
  EXPECT_EQ(entry.points.back(), (Point{4999, -4999}));

  db.DeleteEntry(1);
  // Deleting negates both record numbers and leaves the code and parameters, so the entry still
  // tells where its points are and recovering can turn the signs back.
  EXPECT_EQ(db.ReadIndexEntry(1).record, (IndexEntryRecord{-6, -5105, 7, 1, 2}));
  db.DeleteEntry(1);  // deleting twice does not bring it back
  EXPECT_EQ(db.ReadIndexEntry(1).record.firstRecord, -6);
  db.RecoverEntry(1);
  EXPECT_EQ(db.ReadIndexEntry(1).record, (IndexEntryRecord{6, 5105, 7, 1, 2}));
  db.ChangeEntry(1, {.code = 8, .p1 = 3, .p2 = 4});
  EXPECT_EQ(db.ReadIndexEntry(1).record, (IndexEntryRecord{6, 5105, 8, 3, 4}));
  // Points are numbered from 1, and point 5050 lies beyond the readers' cap. Its record is 6 +
  // 5049 = 5055, which held (5049, -5049); afterwards the next point has moved down into it and
  // the entry ends one record earlier.
  db.RemovePoint(1, 5050);
  EXPECT_EQ(db.ReadIndexEntry(1).record.lastRecord, 5104);
  EXPECT_EQ(db.ReadPoint(6 + 5049), (Point{5050, -5050}));
}

TEST_F(EntriesTest, PointsAreMovedAndRemovedInTheirOwnRecords) {
  MapDataBase db = NewCartesian("EDIT");
  db.AppendEntry({.code = 1}, Line(3, 100));  // records 6-8
  db.AppendEntry({.code = 2}, Line(4));       // records 9-12
  // Point 2 of an entry that starts at record 9 is record 9 + 2 - 1 = 10.
  db.MovePoint(2, 2, {7.5, 8.5});
  EXPECT_EQ(db.ReadPoint(10), (Point{7.5, 8.5}));

  // Points 2 to 4 move from records 10-12 down to 9-11, and the entry's last record drops to 11.
  // Entry 1, in the records just before, must keep its points.
  db.RemovePoint(2, 1);
  const Entry entry = db.ReadEntry(2);
  EXPECT_EQ(entry.record.lastRecord, 11);
  EXPECT_EQ(entry.points, (std::vector<Point>{{7.5, 8.5}, {2, -2}, {3, -3}}));
  EXPECT_EQ(db.ReadPoint(12), (Point{3, -3}));  // the freed record is left as it was
  EXPECT_EQ(db.ReadEntry(1).points, Line(3, 100));
  // Removing a point shortens the entry but not the point file, so the header still gives 12
  // although entry 2 now ends at 11.
  EXPECT_EQ(db.header().index.lastPointRecord, 12);

  // Taking the only point of an entry leaves an entry of no points, which is harmless.
  db.AppendEntry({.code = 3}, Line(1));
  // The last record falls to one below the first, which is how an entry of no points is stored.
  db.RemovePoint(3, 1);
  EXPECT_TRUE(db.ReadEntry(3).points.empty());
  EXPECT_TRUE(MapDataBase::OpenDataBaseFiles("EDIT", NeverAsked()).ReadEntry(3).points.empty());
}

TEST_F(EntriesTest, BreakAppendsBothPiecesAndThenDeletesTheLine) {
  MapDataBase db = NewCartesian("BREAK");
  db.AppendEntry({.code = 12, .p1 = 1, .p2 = 2}, Line(5));  // records 6-10
  // The break comes after point 3, and the new point goes into both pieces so that they still
  // meet: points 1 to 3 and the new one make 4 records, the new one and points 4 and 5 make 3.
  const auto [first, second] = db.BreakEntry(1, 3, {2.5, -2.5});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);

  EXPECT_EQ(db.ReadIndexEntry(1).record, (IndexEntryRecord{-6, -10, 12, 1, 2}));
  const Entry a = db.ReadEntry(2);
  const Entry b = db.ReadEntry(3);
  EXPECT_EQ(a.record, (IndexEntryRecord{11, 14, 12, 1, 2}));
  EXPECT_EQ(a.points, (std::vector<Point>{{0, 0}, {1, -1}, {2, -2}, {2.5, -2.5}}));
  EXPECT_EQ(b.record, (IndexEntryRecord{15, 17, 12, 1, 2}));
  EXPECT_EQ(b.points, (std::vector<Point>{{2.5, -2.5}, {3, -3}, {4, -4}}));
  // The seven new records follow record 10, so the last point record is 10 + 4 + 3 = 17. The
  // deleted line still counts as an entry.
  EXPECT_EQ(db.header().index, (IndexHeaderRecord{3, 5, 17}));
  // The pieces are copies in new records, so the old line's points in records 6-10 are untouched
  // and recovering brings it back whole.
  db.RecoverEntry(1);
  EXPECT_EQ(db.ReadEntry(1).points, Line(5));
}

TEST_F(EntriesTest, BreakCopiesTheStoredPointsAsTheyAre) {
  {
    DataBaseHeader header;
    MapDataBase db = MapDataBase::Create("RAW", Units::kGeodetic, header);
    db.AppendEntry({.code = 1}, std::vector<Point>{{40, -100}, {41, -101}});
  }
  // Low fraction bits that a double cannot hold: copying through doubles would clear them.
  const std::array<std::byte, 1> low{std::byte{0x07}};
  // Geodetic records take 16 bytes, so record 6, the first point, starts at 5 * 16. Its first byte
  // is the lowest of the first coordinate's fraction, since the numbers are stored low byte first.
  Patch("RAW.LSF", 5 * 16, low);
  const std::string stored = orv::testing::FileText("RAW.LSF").substr(5 * 16, 16);
  MapDataBase db = MapDataBase::OpenDataBaseFiles("RAW", NeverAsked());
  db.BreakEntry(1, 1, {40.5, -100.5});
  // Records 6-7 hold the line. The first piece takes record 8 for the copy of point 1 and record 9
  // for the break point, so the copy to compare starts at 7 * 16.
  EXPECT_EQ(orv::testing::FileText("RAW.LSF").substr(7 * 16, 16), stored);
}

TEST_F(EntriesTest, IndexEditsWorkOnADamagedEntryAndReadNoPoints) {
  MapDataBase db = NewCartesian("OUT");
  db.AppendEntry({.code = 1}, Line(2));
  // A record number no single numbers exactly, as a damaged index can hold.
  db.WriteIndexEntry(1, {.firstRecord = 6, .lastRecord = 900, .code = 1});
  // Index records take 20 bytes and the header is the first, so entry 1 starts at byte 20 and its
  // last record number at byte 24.
  Patch("OUT.NDX", 24, EncodeMbfSingle(1e30F));
  const std::string before = orv::testing::FileText("OUT.NDX");
  // Deleting, changing and recovering need no valid point range, so they must work where reading
  // the points would fail. Otherwise a damaged entry could not be got rid of.
  db.DeleteEntry(1);
  EXPECT_EQ(db.ReadIndexEntry(1).record.firstRecord, -6);
  db.ChangeEntry(1, {.code = 7, .p1 = 1, .p2 = 2});
  db.RecoverEntry(1);
  // Bytes 20 to 27 are the two record numbers. They went through a negation, a change of code and
  // a second negation, and a detour through integers would have lost the 1e30.
  const std::string after = orv::testing::FileText("OUT.NDX");
  // The record numbers come back byte for byte; only the code and parameters changed.
  EXPECT_EQ(after.substr(20, 8), before.substr(20, 8));
  EXPECT_EQ(db.ReadIndexEntry(1).record.code, 7);
  // The range is checked when the points are read, not when the index entry is.
  EXPECT_THROW(db.ReadEntry(1), DamagedEntry);
}

// One damaged value: the tests write it as a single over the one at offset. In the header, 0 is
// the entry count and 8 the last point record; entry 2 starts at 2 * 20 = 40 with its first
// record, and its last record is at 44.
struct Damage {
  const char* what;
  std::size_t offset;  // in OUCH.NDX
  float value;
  const char* message;  // a part of the report
};

// A sound data base of two entries (records 6-7 and 8-10), damaged one value at a time.
TEST_F(EntriesTest, ImpossibleHeaderCountsRefuseTheDataBaseByName) {
  // Record 5 is the last corner, so a data base without points has a last point record of 5 and 4
  // is impossible. Singles hold every whole number only up to 2^24 = 16777216; the value tried
  // here is 2^25.
  const std::vector<Damage> cases = {
      {"negative entry count", 0, -1, "ENTRY COUNT OF -1"},
      {"entry count not whole", 0, 1.5F, "ENTRY COUNT OF 1.5"},
      {"entry count beyond 2^24", 0, 33554432.0F, "ENTRY COUNT OF 33554432"},
      {"last point record below 5", 8, 4, "LAST POINT RECORD OF 4"},
      {"last point record beyond 2^24", 8, 33554432.0F, "LAST POINT RECORD OF 33554432"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    {
      MapDataBase db = NewCartesian("OUCH");
      db.AppendEntry({.code = 1}, Line(2));
      db.AppendEntry({.code = 2}, Line(3));
    }
    Patch("OUCH.NDX", damage.offset, EncodeMbfSingle(damage.value));
    try {
      // Opening and reading the header are both inside the try, so the report may come from
      // either. ADD_FAILURE does not end the test, so the files are still removed and the
      // remaining cases still run.
      MapDataBase db = MapDataBase::OpenDataBaseFiles("OUCH", NeverAsked());
      db.ReadDataBaseHeader();
      ADD_FAILURE() << "not reported";
    } catch (const DamagedDataBase& e) {
      EXPECT_EQ(e.name(), "OUCH");
      EXPECT_NE(std::string(e.what()).find("DATA BASE OUCH IS DAMAGED"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(damage.message), std::string::npos) << e.what();
    }
    // Every case uses the same name, so the damaged pair must go before the next one is created.
    std::filesystem::remove("OUCH.NDX");
    std::filesystem::remove("OUCH.LSF");
  }
}

// The same data base with three entries (records 6-7, 8-10, 11-12); entry 2 damaged one way at
// a time costs entry 2 alone: the walk gives 1 and 3, and names 2 once.
TEST_F(EntriesTest, ADamagedEntryCostsThatEntryAlone) {
  // The sound entry 2 holds records 8 to 10. The second case needs 6 as the last record, because 8
  // to 7 would be a valid entry of no points.
  const std::vector<Damage> cases = {
      {"in the corner records", 40, 3, "IT HOLDS RECORDS 3 TO 10 OF OUCH.LSF, WHICH HAS 12"},
      {"first after last", 44, 6, "IT HOLDS RECORDS 8 TO 6"},
      {"beyond the point file", 44, 50, "IT HOLDS RECORDS 8 TO 50 OF OUCH.LSF, WHICH HAS 12"},
      {"a record number beyond 2^24", 44, 1e30F,
       "IT HOLDS RECORDS 8 TO BEYOND 16777216 OF OUCH.LSF"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    {
      MapDataBase db = NewCartesian("OUCH");
      db.AppendEntry({.code = 1}, Line(2));
      db.AppendEntry({.code = 2}, Line(3));
      db.AppendEntry({.code = 3}, Line(2));
    }
    Patch("OUCH.NDX", damage.offset, EncodeMbfSingle(damage.value));
    MapDataBase db = MapDataBase::OpenDataBaseFiles("OUCH", NeverAsked());
    EXPECT_EQ(db.ReadDataBaseHeader().index.entryCount, 3);
    DamageReport report;
    // Both passes add to the same report. The second meets the damaged entry again, yet the report
    // must still hold a single message.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<std::int32_t> taken;
      for (const IndexEntry& entry : db.Entries(report))
        taken.push_back(entry.number);
      EXPECT_EQ(taken, (std::vector<std::int32_t>{1, 3}));
    }
    ASSERT_EQ(report.Messages().size(), 1U);
    EXPECT_EQ(report.Messages()[0].find("ENTRY 2 OF OUCH IS DAMAGED AND WAS LEFT OUT: "), 0U)
        << report.Messages()[0];
    EXPECT_NE(report.Messages()[0].find(damage.message), std::string::npos) << report.Messages()[0];
    try {
      db.ReadEntry(2);
      ADD_FAILURE() << "not reported";
    } catch (const DamagedEntry& e) {
      EXPECT_EQ(e.number(), 2);
      EXPECT_EQ(std::string(e.what()).find("ENTRY 2 OF OUCH IS DAMAGED: IT HOLDS"), 0U);
    }
    // Deleting it is how the user gets rid of it.
    db.DeleteEntry(2);
    DamageReport after;
    // The loop body is empty because the walk itself fills the report. A deleted entry is passed
    // over without a check of its record numbers.
    for ([[maybe_unused]] const IndexEntry& entry : db.Entries(after)) {
    }
    EXPECT_TRUE(after.empty());
    std::filesystem::remove("OUCH.NDX");
    std::filesystem::remove("OUCH.LSF");
  }
}

// Files cut short by a failed copy: an index that lacks records, a point file that lacks the
// points of its last entries, and the empty pair a first write that failed leaves.
TEST_F(EntriesTest, ShortFilesCostOnlyWhatTheyLack) {
  {
    MapDataBase db = NewCartesian("CUT");
    db.AppendEntry({.code = 1}, Line(2));  // records 6-7
    db.AppendEntry({.code = 2}, Line(3));  // records 8-10
    db.AppendEntry({.code = 3}, Line(2));  // records 11-12
  }
  // The sound bytes are kept so that each block can cut or restore the files without building the
  // data base again.
  const std::string ndx = orv::testing::FileText("CUT.NDX");
  const std::string lsf = orv::testing::FileText("CUT.LSF");
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next opening reads it.
  const auto write = [](const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  };
  const auto walk = [](const char* name, DamageReport& report) {
    MapDataBase db =
        MapDataBase::OpenDataBaseFiles(name, NeverAsked(), MapDataBase::Access::kReadOnly);
    db.ReadDataBaseHeader();
    std::vector<std::int32_t> taken;
    for (const IndexEntry& entry : db.Entries(report))
      taken.push_back(entry.number);
    return taken;
  };
  {
    SCOPED_TRACE("index short of its last record");
    // Three records of 20 bytes are the header and entries 1 and 2, while the header still counts
    // three entries.
    write("CUT.NDX", ndx.substr(0, 3 * 20));
    DamageReport report;
    EXPECT_EQ(walk("CUT", report), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(report.empty());  // a record never written is no entry
    MapDataBase db = MapDataBase::OpenDataBaseFiles("CUT", NeverAsked());
    EXPECT_EQ(db.ReadIndexEntry(3).record, (IndexEntryRecord{}));
    write("CUT.NDX", ndx);
  }
  {
    SCOPED_TRACE("a header that counts 2^24 entries");
    // 2^24 is the largest count the header check lets through, so the walk must end at the records
    // the file really has.
    Patch("CUT.NDX", 0, EncodeMbfSingle(16777216.0F));
    DamageReport report;
    EXPECT_EQ(walk("CUT", report), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(report.empty());
    write("CUT.NDX", ndx);
  }
  {
    SCOPED_TRACE("point file short of its last records");
    // Nine records of 8 bytes keep entry 1 (6-7) whole. Entry 2 (8-10) lacks only its last point
    // but is left out as a whole, and entry 3 (11-12) lacks everything.
    write("CUT.LSF", lsf.substr(0, 9 * 8));
    DamageReport report;
    EXPECT_EQ(walk("CUT", report), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(report.Messages(),
              (std::vector<std::string>{"ENTRIES 2 AND 3 OF CUT ARE DAMAGED AND WERE LEFT OUT: "
                                        "THEIR RECORDS NAME NO POINTS OF CUT.LSF"}));
  }
  {
    SCOPED_TRACE("the empty pair");
    // An empty index has no units letter, so this opening needs an answer. Its header then reads
    // as zeros: a count of 0 is valid, but a last point record of 0 is below 5.
    write("CUT.NDX", "");
    write("CUT.LSF", "");
    MapDataBase db = MapDataBase::OpenDataBaseFiles("CUT", Answer(Units::kCartesian),
                                                    MapDataBase::Access::kReadOnly);
    try {
      db.ReadDataBaseHeader();
      ADD_FAILURE() << "not reported";
    } catch (const DamagedDataBase& e) {
      EXPECT_EQ(std::string(e.what()),
                "DATA BASE CUT IS DAMAGED: ITS HEADER HOLDS A LAST POINT RECORD OF 0");
    }
  }
}

TEST_F(EntriesTest, ALongListOfDamagedEntriesNamesTheFirstAndCountsTheRest) {
  DamageReport report;
  // The nine entries are 2, 4, up to 18. A summary names the first six and counts 14, 16 and 18 as
  // the 3 more.
  for (std::int32_t n = 1; n <= 9; ++n)
    report.Add(DamagedEntry("MAP", n * 2, "WHY"));
  report.Add(DamagedEntry("MAP", 2, "WHY"));  // once only
  EXPECT_EQ(report.Summaries(), (std::vector<std::string>{"ENTRIES 2, 4, 6, 8, 10, 12 AND 3 MORE "
                                                          "OF MAP ARE DAMAGED AND WERE LEFT OUT"}));
  // Taking hands out what was added since the last taking, so a second call gives nothing and
  // entry 40 is later reported alone, in the singular.
  EXPECT_EQ(report.TakeNewSummaries().size(), 1U);
  EXPECT_TRUE(report.TakeNewSummaries().empty());
  report.Add(DamagedEntry("MAP", 40, "WHY"));
  EXPECT_EQ(report.TakeNewSummaries(),
            (std::vector<std::string>{"ENTRY 40 OF MAP IS DAMAGED AND WAS LEFT OUT"}));
}

TEST_F(EntriesTest, DeletedAndEmptyEntriesAreNotDamage) {
  {
    MapDataBase db = NewCartesian("CALM");
    db.AppendEntry({.code = 1}, Line(2));
    db.AppendEntry({.code = 2}, {});  // records 8 to 7: no points
  }
  MapDataBase db = MapDataBase::OpenDataBaseFiles("CALM", NeverAsked());
  // The count is 7 - 8 + 1 = 0, so a last record one below the first is no damage.
  EXPECT_EQ(db.ReadIndexEntry(2).record, (IndexEntryRecord{8, 7, 2, 0, 0}));
  EXPECT_EQ(db.ReadIndexEntry(2).count, 0);
  EXPECT_TRUE(db.ReadEntry(2).points.empty());
  // A deleted entry is not read as points and its numbers are not checked until it is read.
  db.WriteIndexEntry(1, {.firstRecord = -3, .lastRecord = -900});
  EXPECT_FALSE(db.ReadIndexEntry(1).record.isLive());
}

TEST_F(EntriesTest, ReverseTurnsTheStoredPointsAndTwiceGivesTheFileBack) {
  DataBaseHeader header;
  header.corners = {Point{46, -121}, Point{45, -121}, Point{45, -120}, Point{46, -120}};
  MapDataBase db = MapDataBase::Create("REV", Units::kGeodetic, header);
  // Values no single holds, as a join between two lines digitized apart has them.
  const std::vector<Point> line{
      {45.123456789012, -120.987654321098}, {45.5, -120.25}, {45.876543210987, -120.0000001}};
  // This neighbour in records 6-7 shows whether reversing entry 2 reaches beyond its own records.
  db.AppendEntry({.code = 3}, Line(2, 7));
  db.AppendEntry({.code = 4}, line);  // records 8-10
  const std::string before = orv::testing::FileText(root() / "REV.LSF");

  db.ReverseEntry(2);
  EXPECT_EQ(db.ReadEntry(2).points, (std::vector<Point>{line[2], line[1], line[0]}));
  EXPECT_EQ(db.ReadEntry(1).points, Line(2, 7));
  db.ReverseEntry(2);
  // The whole file is compared, so a coordinate rounded on the way, or a changed title, corner or
  // neighbour, would show.
  EXPECT_EQ(orv::testing::FileText(root() / "REV.LSF"), before);

  db.DeleteEntry(1);
  // A deleted entry must be recovered before it can be reversed.
  EXPECT_THROW(db.ReverseEntry(1), DataBaseError);
}

}  // namespace
}  // namespace orv::database
