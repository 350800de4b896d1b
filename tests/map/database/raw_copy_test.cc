// A raw copy of entries writes what a copy of the points read back writes, byte for byte.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "map/database/data_base_fixture.h"
#include "map/database/map_data_base.h"

namespace orv::database {
namespace {

using RawCopyTest = DataBaseTest;

std::vector<std::byte> Bytes(std::initializer_list<unsigned> values) {
  std::vector<std::byte> bytes;
  for (unsigned v : values)
    bytes.push_back(std::byte(v));
  return bytes;
}

/// A data base of random numbers (every bit pattern that a number of its units can store),
/// entries of 1 to 60 points, one of more than 5000, one of none and one deleted; then some
/// stored numbers patched to bytes that read back as other numbers.
void WriteSource(Units units) {
  std::mt19937_64 random(units == Units::kGeodetic ? 1 : 2);
  auto number = [&]() -> double {
    for (;;) {
      const double value = units == Units::kGeodetic
                               ? std::bit_cast<double>(random())
                               : std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      if (std::isfinite(value) && std::fabs(value) < 0x1p127)
        return value;
    }
  };
  DataBaseHeader header;
  header.title = "RANDOM";
  MapDataBase db = MapDataBase::Create("SOURCE", units, header);
  DataBaseWriter writer(db);
  std::vector<Point> points;
  for (int n = 1; n <= 400; ++n) {
    const std::size_t count = n == 7 ? 5003 : n == 9 ? 0 : 1 + random() % 60;
    points.resize(count);
    for (Point& point : points)
      point = {number(), number()};
    writer.Append(
        {.code = static_cast<float>(n % 90), .p1 = 0.5F * static_cast<float>(n), .p2 = -1}, points);
  }
  writer.Finish();
  db.DeleteEntry(3);

  // Records 6 onwards hold the points of entry 1 onwards.
  const std::size_t length = PointRecordLength(units);
  const std::vector<std::vector<std::byte>> odd =
      units == Units::kGeodetic
          ? std::vector{Bytes({0x07, 0, 0, 0, 0, 0, 0x40, 0x81}),  // bits that reading rounds
                        Bytes({0x04, 0, 0, 0, 0, 0, 0, 0x90}),     // a tie, to even
                        Bytes({0x0C, 0, 0, 0, 0, 0, 0, 0x90}),     // a tie, upwards
                        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x85}),  // a carry
                        Bytes({0x12, 0x34, 0, 0, 0, 0, 0x80, 0})}  // exponent 0: zero
          : std::vector{Bytes({0x12, 0x34, 0x56, 0x01}), Bytes({0, 0, 0x80, 0x02}),
                        Bytes({0x01, 0, 0, 0})};
  for (std::size_t i = 0; i < odd.size(); ++i) {
    const std::size_t record = 6 + 3 * i;
    Patch("SOURCE.LSF", (record - 1) * length + (i % 2) * (length / 2), odd[i]);
  }
}

TEST_F(RawCopyTest, WritesTheBytesOfACopyOfThePointsReadBack) {
  for (const Units units : {Units::kGeodetic, Units::kCartesian}) {
    WriteSource(units);
    const MapDataBase source = MapDataBase::OpenDataBaseFiles("SOURCE", NeverAsked());
    MapDataBase raw = MapDataBase::Create("RAW", units, {});
    MapDataBase decoded = MapDataBase::Create("DECODED", units, {});
    DataBaseWriter rawWriter(raw);
    DataBaseWriter decodedWriter(decoded);
    for (std::int32_t n = 1; n <= 400; ++n) {
      const IndexEntry index = source.ReadIndexEntry(n);
      if (!index.record.isLive())
        continue;
      // Every point stored is copied, those beyond what a reader takes (entry 7) too.
      const std::vector<Point> stored =
          source.ReadPoints(index.record.firstRecord, index.record.storedCount());
      EXPECT_EQ(
          rawWriter.AppendCopy(source, index),
          decodedWriter.Append({index.record.code, index.record.p1, index.record.p2}, stored));
    }
    rawWriter.Finish();
    decodedWriter.Finish();
    EXPECT_EQ(orv::testing::FileText("RAW.LSF"), orv::testing::FileText("DECODED.LSF"));
    EXPECT_EQ(orv::testing::FileText("RAW.NDX"), orv::testing::FileText("DECODED.NDX"));
    EXPECT_NE(orv::testing::FileText("RAW.LSF").substr(100),
              orv::testing::FileText("SOURCE.LSF").substr(100))
        << "the patched numbers are written as they read";
    EXPECT_EQ(raw.ReadDataBaseHeader().index.entryCount, 399);
    EXPECT_EQ(raw.ReadIndexEntry(6).record.storedCount(), 5003);
  }
}

TEST_F(RawCopyTest, RefusesWhatACopyOfThePointsWouldRefuse) {
  MapDataBase source = MapDataBase::Create("SOURCE", Units::kGeodetic, {});
  source.AppendEntry({.code = 1}, std::vector<Point>{{1, 2}});
  source.AppendEntry({.code = 2}, std::vector<Point>{{3, 4}});
  source.DeleteEntry(2);
  // The largest fraction with bits that round it up: it reads as 2^127, beyond the format.
  Patch("SOURCE.LSF", 5 * 16, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}));

  MapDataBase output = MapDataBase::Create("OUT", Units::kGeodetic, {});
  DataBaseWriter writer(output);
  EXPECT_THROW(writer.AppendCopy(source, source.ReadIndexEntry(1)), DataBaseError);
  EXPECT_THROW(writer.AppendCopy(source, source.ReadIndexEntry(2)), std::invalid_argument);
  MapDataBase cartesian = MapDataBase::Create("CART", Units::kCartesian, {});
  DataBaseWriter other(cartesian);
  EXPECT_THROW(other.AppendCopy(source, source.ReadIndexEntry(1)), std::invalid_argument);
  writer.Finish();
  EXPECT_EQ(output.ReadDataBaseHeader().index, IndexHeaderRecord{});
  EXPECT_EQ(orv::testing::FileText("OUT.LSF").size(), 5 * 16U);
}

}  // namespace
}  // namespace orv::database
