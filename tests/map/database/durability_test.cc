// What a failure, a full data base or a kill leaves on the disk: never an entry that is
// counted but not there, never a lost one that was counted before.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "map/database/data_base_fixture.h"
#include "map/database/map_data_base.h"
#include "map/database/scripted_entries.h"

namespace orv::database {
namespace {

using DurabilityTest = DataBaseTest;

/// Whether the data base holds exactly the scripted entries 1 .. count and nothing more.
::testing::AssertionResult HoldsScriptedEntries(std::string_view name, int count) {
  MapDataBase db =
      MapDataBase::OpenDataBaseFiles(name, NeverAsked(), MapDataBase::Access::kReadOnly);
  const IndexHeaderRecord counts = db.ReadDataBaseHeader().index;
  if (counts.entryCount != count) {
    return ::testing::AssertionFailure() << counts.entryCount << " entries, not " << count;
  }
  std::int32_t next = kFirstPointRecord;
  for (int i = 1; i <= count; ++i) {
    const Entry entry = db.ReadEntry(i);
    const EntryValues values = ValuesOf(i);
    if (entry.record.firstRecord != next || entry.record.code != values.code ||
        entry.record.p1 != values.p1 || entry.points != PointsOf(i)) {
      return ::testing::AssertionFailure() << "entry " << i << " is not as appended";
    }
    next = entry.record.lastRecord + 1;
  }
  if (counts.lastPointRecord != next - 1) {
    return ::testing::AssertionFailure() << "last point record " << counts.lastPointRecord;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DurabilityTest, AnAppendPastRecord2To24IsRefusedAndWritesNothing) {
  DataBaseHeader header;
  header.index.lastPointRecord = kMaxRecordNumber - 1;
  MapDataBase db = MapDataBase::Create("FULL", Units::kCartesian, header);
  const std::string index = orv::testing::FileText("FULL.NDX");
  const std::string points = orv::testing::FileText("FULL.LSF");

  const std::vector<Point> two = {{1, 1}, {2, 2}};
  EXPECT_THROW(db.AppendEntry({.code = 1}, two), DataBaseError);
  DataBaseWriter writer(db);
  EXPECT_THROW(writer.Append({.code = 1}, two), DataBaseError);
  writer.Finish();
  EXPECT_EQ(orv::testing::FileText("FULL.NDX"), index);
  EXPECT_EQ(orv::testing::FileText("FULL.LSF"), points);
  EXPECT_EQ(db.header().index.entryCount, 0);

  // The last record a single holds exactly is still taken.
  EXPECT_EQ(db.AppendEntry({.code = 1}, std::span(two).first(1)), 1);
  EXPECT_EQ(db.ReadIndexEntry(1).record.lastRecord, kMaxRecordNumber);
}

TEST_F(DurabilityTest, AValueOutsideTheNumberFormatIsReportedAndNotCounted) {
  MapDataBase db = NewCartesian("HUGE");
  const std::string index = orv::testing::FileText("HUGE.NDX");
  const std::string points = orv::testing::FileText("HUGE.LSF");
  const std::vector<Point> bad = {{1, 1}, {1e39, 0}};
  EXPECT_THROW(db.AppendEntry({.code = 1}, bad), DataBaseError);
  EXPECT_THROW(db.AppendEntry({.code = 1, .p1 = 1e38F * 10}, PointsOf(1)), DataBaseError);
  EXPECT_THROW(db.WritePoint(6, {0, -1e300}), DataBaseError);
  EXPECT_EQ(orv::testing::FileText("HUGE.NDX"), index);
  EXPECT_EQ(orv::testing::FileText("HUGE.LSF"), points);

  DataBaseWriter writer(db);
  EXPECT_THROW(writer.Append({.code = 1}, bad), DataBaseError);
  writer.Append(ValuesOf(1), PointsOf(1));
  writer.Finish();
  EXPECT_TRUE(HoldsScriptedEntries("HUGE", 1));
}

TEST_F(DurabilityTest, ABatchWritersEntriesCountOnlyFromFinish) {
  MapDataBase db = NewCartesian("BATCH");
  DataBaseWriter writer(db);
  // Enough points for several runs of a megabyte.
  std::vector<Point> many(60000);
  for (int i = 1; i <= 3; ++i)
    writer.Append(ValuesOf(i), PointsOf(i));
  writer.Append({.code = 4}, many);
  writer.Append({.code = 5}, many);
  EXPECT_EQ(MapDataBase::OpenDataBaseFiles("BATCH", NeverAsked()).ReadDataBaseHeader().index,
            (IndexHeaderRecord{0, 5, 5}));
  writer.SetReservedValue(1);
  writer.Finish();
  MapDataBase again = MapDataBase::OpenDataBaseFiles("BATCH", NeverAsked());
  EXPECT_EQ(again.ReadDataBaseHeader().index.entryCount, 5);
  EXPECT_EQ(again.header().index.reservedValue, 1);
  EXPECT_EQ(again.ReadEntry(5).record.lastRecord, 5 + 2 + 3 + 4 + 2 * 60000);
  EXPECT_EQ(again.ReadEntry(2).points, PointsOf(2));
}

// --- Failing the n-th write, for every n -----------------------------------------------------
//
// The platform fails the n-th write of a process when ORV_FAIL_WRITE is n, and reads that
// variable once. Each run is therefore a process of its own: the small program
// failing_writes_child.cc, started in the scratch directory, reports how many entries it saw
// counted.

int RunChild(const char* scenario, int failingWrite) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("ORV_FAIL_WRITE", std::to_string(failingWrite).c_str(), 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::execl(FAILING_WRITES_CHILD, FAILING_WRITES_CHILD, scenario, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

void FailEveryWriteInTurn(const char* scenario, int writes) {
  for (int n = 1; n <= writes + 1; ++n) {
    SCOPED_TRACE(::testing::Message() << scenario << ", write " << n << " fails");
    std::filesystem::remove("FAIL.NDX");
    std::filesystem::remove("FAIL.LSF");
    const int counted = RunChild(scenario, n);
    if (n == writes + 1) {
      EXPECT_EQ(counted, kNoFailure);
      EXPECT_TRUE(HoldsScriptedEntries("FAIL", kScriptedEntries));
    } else if (counted == kCreationFailed) {
      // No header reached the disk: the pair is reported, not read as an empty data base.
      MapDataBase db = MapDataBase::OpenDataBaseFiles("FAIL", Answer(Units::kCartesian),
                                                      MapDataBase::Access::kReadOnly);
      EXPECT_THROW(db.ReadDataBaseHeader(), DamagedDataBase);
    } else {
      ASSERT_GE(counted, 0);
      ASSERT_LE(counted, kScriptedEntries);
      EXPECT_TRUE(HoldsScriptedEntries("FAIL", counted));
    }
  }
}

// Creating writes the title and corners as one run and the header; an interactive append
// writes its points as one run, its index record and the header.
TEST_F(DurabilityTest, AFailedInteractiveWriteIsNeverCounted) {
  FailEveryWriteInTurn("interactive", 2 + 3 * kScriptedEntries);
}

// A batch finish writes the points and the index records as a run each, then the header with
// its title and corners.
TEST_F(DurabilityTest, AFailedBatchWriteIsNeverCounted) {
  FailEveryWriteInTurn("batch", 2 + 4 * 2);
}

// --- Killing the program at random moments ---------------------------------------------------

TEST_F(DurabilityTest, AKilledAppendLeavesTheEntriesBeforeItOrThoseAndTheNewOne) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, 40000);
  for (int round = 0; round < 12; ++round) {
    std::filesystem::remove("KILL.NDX");
    std::filesystem::remove("KILL.LSF");
    { NewCartesian("KILL"); }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        MapDataBase db = MapDataBase::OpenDataBaseFiles("KILL", NeverAsked());
        for (int i = 1; i <= 100000; ++i)
          db.AppendEntry(ValuesOf(i), PointsOf(i));
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    MapDataBase db = MapDataBase::OpenDataBaseFiles("KILL", NeverAsked());
    const int count = db.ReadDataBaseHeader().index.entryCount;
    EXPECT_TRUE(HoldsScriptedEntries("KILL", count)) << "round " << round;
  }
}

}  // namespace
}  // namespace orv::database
