/*
 * Stores map entries in a pair of files: an index of fixed-length records whose numbers are MBF
 * singles, and a point file holding the coordinates they refer to. Opening settles the units
 * first, because they fix the length and encoding of a point record. Reads decode an index record,
 * check its range against the size of the point file, then fetch the points as one run. Appends
 * write points, then index record, then header, and header_ and pointRecords_ follow once a write
 * has succeeded. DataBaseWriter uses the same encoders and write helpers, but buffers its runs and
 * updates the header in Finish.
 */
#include "map/database/map_data_base.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "map/database/mbf.h"
#include "text/letters.h"

namespace orv::database {

namespace {

using platform::RecordFile;
using IndexRecordBytes = std::array<std::byte, kIndexRecordLength>;

// Batch writers send their runs to the disk when they reach this size.
constexpr std::size_t kRunBytes = std::size_t{1} << 20;
// A data base opened read only is read in blocks of this size.
constexpr std::size_t kReadAheadBytes = std::size_t{1} << 16;

// Offset from 0 of the units letter in index record 1, which is byte 20 counted from 1. In an
// entry record the same byte belongs to p2, so the letter has a meaning in record 1 alone.
constexpr std::size_t kLetterByte = 19;

// Gives the shortest text that reads back as the same double, so 2.5 becomes "2.5". Such text
// takes at most 24 characters, which is why the result of to_chars is used without an error check.
std::string NumberText(double value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), result.ptr};
}

// There is no bounds check: the caller makes sure that at plus the number of bytes stays within
// out.
void Put(std::span<std::byte> out, std::size_t at, std::span<const std::byte> bytes) {
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

float SingleAt(std::span<const std::byte> bytes, std::size_t at) {
  return DecodeMbfSingle(bytes.subspan(at).first<4>());
}

double DoubleAt(std::span<const std::byte> bytes, std::size_t at) {
  return DecodeMbfDouble(bytes.subspan(at).first<8>());
}

/// A stored count or record number as a whole number, when it is one that a single holds
/// exactly and is not negative.
std::optional<std::int32_t> WholeCount(float value) {
  // The comparison is written as a negation so that a NaN is refused as well. 12 gives 12, while
  // -1, 2.5 and 16777218 give nothing.
  if (!(value >= 0 && value <= static_cast<float>(kMaxRecordNumber)) ||
      value != std::trunc(value)) {
    // Nothing is rounded here, unlike in RecordNumber: a fractional count condemns the header,
    // while a fractional record number in an entry is tolerated.
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

/// A stored record number, rounded to the nearest whole number as every transfer does. One
/// beyond the last record a single numbers exactly is held as the next number, with its sign:
/// no point file holds it, so that the entry reads as damaged.
std::int32_t RecordNumber(float value) {
  constexpr float kBeyond = static_cast<float>(kMaxRecordNumber);
  // With the default rounding mode a tie goes to the even number, so 6.5 becomes 6 and 7.5 becomes
  // 8.
  const float rounded = std::nearbyint(value);
  if (std::fabs(rounded) > kBeyond) {
    // The sentinel 2^24 + 1 fits an int32 but not a float, so the limit is tested on the float and
    // the sentinel is made as an integer. Casting a huge float directly would be undefined.
    return rounded < 0 ? -(kMaxRecordNumber + 1) : kMaxRecordNumber + 1;
  }
  return static_cast<std::int32_t>(rounded);
}

// Guards entry numbers and point record numbers alike. A number below 1 is a mistake of the
// caller, so it is reported as std::out_of_range and not as a DataBaseError.
void CheckRecordArgument(std::int64_t record) {
  if (record < 1) {
    throw std::out_of_range("record numbers start at 1");
  }
}

}  // namespace

// Exactly one character is accepted: an empty answer, "GEO" or "G" followed by a blank is refused,
// and the question has to be asked again.
std::optional<Units> UnitsFromAnswer(std::string_view answer) {
  if (answer.size() != 1) {
    return std::nullopt;
  }
  return UnitsFromLetter(text::UpperCased(answer).front());
}

// The record counts come from the members index_ and points_, since the parameters have been moved
// from by then. This relies on the two files being declared before the counts in the class.
// header_ stays empty until the first call that needs it.
MapDataBase::MapDataBase(std::string name, Units units, RecordFile index, RecordFile points,
                         IndexRecordBytes record1, bool readOnly)
    : name_(std::move(name)),
      units_(units),
      readOnly_(readOnly),
      index_(std::move(index)),
      points_(std::move(points)),
      record1_(record1),
      indexRecords_(index_.RecordCount()),
      pointRecords_(points_.RecordCount()) {}

// The index has to be opened before the point file: its record 1 tells the units, and without them
// the record length of the point file is not known.
MapDataBase MapDataBase::OpenDataBaseFiles(std::string_view name, const UnitsQuestion& askUnits,
                                           Access access) {
  const std::string base(name);
  const RecordFile::Mode mode =
      access == Access::kUpdate ? RecordFile::Mode::kOpenOrCreate : RecordFile::Mode::kReadOnly;
  RecordFile index(base + ".NDX", kIndexRecordLength, mode);
  IndexRecordBytes record1{};
  // A newly created index gives zero bytes here, which hold no units letter and so lead to the
  // question below.
  index.Read(1, record1);
  std::optional<Units> units = UnitsFromLetter(static_cast<char>(record1[kLetterByte]));
  if (!units) {
    units = askUnits();
    // The letter goes into the copy in memory in both access modes; with kReadOnly the file keeps
    // its old byte, and the question comes again at the next opening.
    record1[kLetterByte] = std::byte(UnitsLetter(*units));
    if (access == Access::kUpdate) {
      index.Write(1, record1);
      // The answer is on the disk before the point file is opened or created with the record
      // length that follows from it.
      index.Sync();
    }
  }
  RecordFile points(base + ".LSF", PointRecordLength(*units), mode);
  return MapDataBase(base, *units, std::move(index), std::move(points), record1,
                     access == Access::kReadOnly);
}

// Existing files are not cut short: the header and the first five point records are written over
// in place, and the counts in the header decide which of the later records still belong to
// entries.
MapDataBase MapDataBase::Create(std::string_view name, Units units, const DataBaseHeader& header) {
  const std::string base(name);
  RecordFile index(base + ".NDX", kIndexRecordLength, RecordFile::Mode::kOpenOrCreate);
  RecordFile points(base + ".LSF", PointRecordLength(units), RecordFile::Mode::kOpenOrCreate);
  IndexRecordBytes record1{};
  // The other bytes of record 1 start as zeros, not as whatever an existing index held there,
  // because EncodeHeader builds on this copy.
  record1[kLetterByte] = std::byte(UnitsLetter(units));
  MapDataBase dataBase(base, units, std::move(index), std::move(points), record1);
  dataBase.WriteDataBaseHeader(header, HeaderScope::kWithTitleAndCorners);
  return dataBase;
}

std::string MapDataBase::FileName(const char* extension) const {
  return name_ + extension;
}

void MapDataBase::Damaged(const std::string& what) const {
  throw DamagedDataBase(name_, "DATA BASE " + name_ + " IS DAMAGED: " + what);
}

// Turns an encoding overflow, which knows nothing of files, into an error that names the data
// base. It does not return, so callers need no value after it.
void MapDataBase::Unstorable(const MbfOverflow& overflow) const {
  throw DataBaseError(name_, std::string(overflow.what()) + " IN DATA BASE " + name_);
}

// --- Header -------------------------------------------------------------------------------

IndexRecordBytes MapDataBase::EncodeHeader(const IndexHeaderRecord& header) const {
  IndexRecordBytes out = record1_;  // bytes 13-19 have no meaning and stay as they are
  try {
    // The cast to float loses nothing, because the counts that reach this point are held to at
    // most 2^24 by the callers' checks.
    Put(out, 0, EncodeMbfSingle(static_cast<float>(header.entryCount)));
    Put(out, 4, EncodeMbfSingle(header.reservedValue));
    Put(out, 8, EncodeMbfSingle(static_cast<float>(header.lastPointRecord)));
  } catch (const MbfOverflow& overflow) {
    Unstorable(overflow);
  }
  // The letter is taken from units_ and not from record1_, so a header write always stores the
  // units that the point records are really encoded in.
  out[kLetterByte] = std::byte(UnitsLetter(units_));
  return out;
}

// Leaves the sync to the caller. record1_ changes after the write has succeeded, so that a failed
// write does not alter the base for the next header.
void MapDataBase::WriteHeaderRecord(const IndexHeaderRecord& header) {
  const IndexRecordBytes bytes = EncodeHeader(header);
  index_.Write(1, bytes);
  record1_ = bytes;
  indexRecords_ = std::max<std::uint64_t>(indexRecords_, 1);
}

void MapDataBase::WriteDataBaseHeader(const DataBaseHeader& header, HeaderScope scope) {
  const IndexHeaderRecord& counts = header.index;
  // Point records 1 to 5 belong to the title and corners, so a data base without points has a last
  // point record of 5, not 0.
  if (counts.entryCount < 0 || counts.entryCount > kMaxRecordNumber ||
      counts.lastPointRecord < kFirstPointRecord - 1 || counts.lastPointRecord > kMaxRecordNumber) {
    throw std::invalid_argument("impossible data base header counts");
  }
  if (scope == HeaderScope::kWithTitleAndCorners) {
    const std::size_t length = PointRecordLength(units_);
    // One run covers the title record and the four corner records. It starts as zeros, so bytes of
    // the title record beyond the title are written as zeros.
    std::vector<std::byte> run(5 * length);
    std::string title = header.title;
    // Cuts a title that is too long and pads a short one with blanks, so the copy below always has
    // a full title to take.
    title.resize(TitleLength(units_), ' ');
    std::memcpy(run.data(), title.data(), title.size());
    const std::vector<std::byte> corners = EncodePoints(header.corners);
    std::copy(corners.begin(), corners.end(), run.begin() + static_cast<std::ptrdiff_t>(length));
    // The title and corners go first, so that a header on the disk never names a point file
    // that is not yet there.
    WriteRun(1, run);
    points_.Sync();
  }
  WriteHeaderRecord(counts);
  index_.Sync();
  // Keep the header as a later read gives it back.
  DataBaseHeader kept = header;
  if (scope == HeaderScope::kWithTitleAndCorners) {
    // The smaller of the two sizes is used so that a short title is not filled up with zero
    // characters; this step may cut but never lengthen.
    kept.title.resize(std::min(kept.title.size(), TitleLength(units_)));
    while (!kept.title.empty() && kept.title.back() == ' ') {
      kept.title.pop_back();
    }
    // Cartesian corners are stored as singles. Narrowing them here makes the kept header equal to
    // what a read from the file would give, and not more precise than it.
    if (units_ == Units::kCartesian) {
      for (Point& corner : kept.corners) {
        corner = {static_cast<float>(corner.first), static_cast<float>(corner.second)};
      }
    }
  } else if (header_) {
    // An index-only write leaves the title and corners on the disk alone, so the values already
    // held win over those in the caller's header.
    kept.title = header_->title;
    kept.corners = header_->corners;
  }
  // Reached only when the writes and syncs have succeeded; after an exception header_ still
  // describes the previous header.
  header_ = std::move(kept);
}

const DataBaseHeader& MapDataBase::ReadDataBaseHeader() {
  IndexRecordBytes bytes{};
  index_.Read(1, bytes);
  // The entry count keeps its sign, so a negative one is refused below. The two numbers after it
  // are taken as absolute values: a stored last point record of -11 counts as 11.
  const float storedEntries = SingleAt(bytes, 0);
  const float reserved = std::fabs(SingleAt(bytes, 4));
  const float storedLast = std::fabs(SingleAt(bytes, 8));

  // Only counts that no sound data base can hold refuse the whole data base. An index shorter
  // than the count gives entries never written, and a point file shorter than the last point
  // record damages only the entries whose records it lacks.
  const std::optional<std::int32_t> entries = WholeCount(storedEntries);
  if (!entries) {
    Damaged("ITS HEADER HOLDS AN ENTRY COUNT OF " + NumberText(storedEntries));
  }
  const std::optional<std::int32_t> last = WholeCount(storedLast);
  if (!last || *last < kFirstPointRecord - 1) {
    Damaged("ITS HEADER HOLDS A LAST POINT RECORD OF " + NumberText(storedLast));
  }

  DataBaseHeader header;
  header.index = {.entryCount = *entries, .reservedValue = reserved, .lastPointRecord = *last};
  const std::vector<std::byte> run = ReadRun(1, 5);
  const std::size_t length = PointRecordLength(units_);
  header.title.assign(reinterpret_cast<const char*>(run.data()), TitleLength(units_));
  while (!header.title.empty() && header.title.back() == ' ') {
    header.title.pop_back();
  }
  for (std::size_t corner = 0; corner < 4; ++corner) {
    // Corner 0 lies in point record 2, directly behind the title, so corner c starts at (c + 1)
    // record lengths into the run.
    const auto record = std::span(run).subspan((corner + 1) * length, length);
    header.corners[corner] = units_ == Units::kGeodetic
                                 ? Point{DoubleAt(record, 0), DoubleAt(record, 8)}
                                 : Point{SingleAt(record, 0), SingleAt(record, 4)};
  }
  // record1_ and header_ are replaced together, after the checks, so a damaged header leaves the
  // earlier state in place.
  record1_ = bytes;
  header_ = std::move(header);
  return *header_;
}

// The reference is to header_ itself and shows later appends and header writes. Code that needs
// the counts as they were must copy them first.
const DataBaseHeader& MapDataBase::header() {
  return header_ ? *header_ : ReadDataBaseHeader();
}

// --- Index entries --------------------------------------------------------------------------

IndexRecordBytes MapDataBase::EncodeEntry(const IndexEntryRecord& record) const {
  IndexRecordBytes bytes{};
  try {
    // The five singles lie at bytes 0, 4, 8, 12 and 16. A record of zero bytes therefore has a
    // first record of 0, which the readers take as an entry never written.
    Put(bytes, 0, EncodeMbfSingle(static_cast<float>(record.firstRecord)));
    Put(bytes, 4, EncodeMbfSingle(static_cast<float>(record.lastRecord)));
    Put(bytes, 8, EncodeMbfSingle(record.code));
    Put(bytes, 12, EncodeMbfSingle(record.p1));
    Put(bytes, 16, EncodeMbfSingle(record.p2));
  } catch (const MbfOverflow& overflow) {
    Unstorable(overflow);
  }
  return bytes;
}

// Does not sync, so the record may still be lost in a crash; UpdateEntry adds the sync for edits.
void MapDataBase::WriteIndexEntry(std::int32_t n, const IndexEntryRecord& record) {
  CheckRecordArgument(n);
  WriteIndexRun(n, EncodeEntry(record));
}

void MapDataBase::WriteIndexRun(std::int32_t firstEntry, std::span<const std::byte> bytes) {
  if (bytes.empty()) {
    return;
  }
  // Index record 1 is the header, so entry n lies in record n + 1: entry 1 is record 2.
  const auto record = static_cast<std::uint64_t>(firstEntry) + 1;
  index_.Write(record, bytes);
  indexRecords_ = std::max(indexRecords_, record + bytes.size() / kIndexRecordLength - 1);
}

IndexRecordBytes MapDataBase::ReadIndexBytes(std::int32_t n) const {
  CheckRecordArgument(n);
  IndexRecordBytes bytes{};
  ReadRecords(index_, indexAhead_, static_cast<std::uint64_t>(n) + 1, bytes);
  return bytes;
}

void MapDataBase::WriteIndexBytes(std::int32_t n, const IndexRecordBytes& bytes) {
  CheckRecordArgument(n);
  WriteIndexRun(n, bytes);
  index_.Sync();
}

IndexEntry MapDataBase::ReadIndexEntry(std::int32_t n) const {
  const IndexRecordBytes bytes = ReadIndexBytes(n);
  IndexEntry entry{.number = n,
                   .record = {.firstRecord = RecordNumber(SingleAt(bytes, 0)),
                              .lastRecord = RecordNumber(SingleAt(bytes, 4)),
                              .code = SingleAt(bytes, 8),
                              .p1 = SingleAt(bytes, 12),
                              .p2 = SingleAt(bytes, 16)},
                   .count = 0};
  // Limits the count for readers and leaves the record numbers alone. An entry of 6000 stored
  // points gets a count of 5000, yet an edit still sees the 6000; a negative count becomes 0.
  entry.count = std::clamp(entry.record.storedCount(), 0, kMaxEntryPoints);
  return entry;
}

// Checks a range of positive record numbers against the point file. With 11 point records, 8 to 11
// is sound and 12 to 11 is an empty entry, but 8 to 50 runs past the end and 3 to 8 reaches into
// the corner records.
std::optional<DamagedEntry> MapDataBase::DamageOfRecords(std::int32_t n, std::int32_t first,
                                                         std::int32_t last,
                                                         std::int32_t storedLast) const {
  // An entry of no points (last = first - 1) is harmless; anything less is not an entry.
  if (first >= kFirstPointRecord && last >= first - 1 &&
      static_cast<std::uint64_t>(std::max(last, 0)) <= pointRecords_) {
    return std::nullopt;
  }
  // RecordNumber has replaced a number past 2^24 by a sentinel, so its real value is gone and the
  // message can say only that it lies beyond the limit.
  const auto text = [](std::int32_t record) {
    return std::abs(record) > kMaxRecordNumber
               ? std::string("BEYOND ") + std::to_string(kMaxRecordNumber)
               : std::to_string(record);
  };
  return DamagedEntry(name_, n,
                      "IT HOLDS RECORDS " + text(first) + " TO " + text(storedLast) + " OF " +
                          FileName(".LSF") + ", WHICH HAS " + std::to_string(pointRecords_));
}

// Absolute values are used because a deleted entry keeps its points under negative record numbers
// and can still be read. For an entry of records 6 to 7005 only 6 to 5005 have to exist here,
// whereas LiveEntry asks for the whole range.
std::optional<DamagedEntry> MapDataBase::DamageOf(const IndexEntry& entry) const {
  if (entry.record.firstRecord == 0) {
    return std::nullopt;  // never written: no points to read
  }
  // A reader takes at most 5000 points: only their records must be there.
  return DamageOfRecords(entry.number, std::abs(entry.record.firstRecord),
                         std::abs(entry.readLastRecord()), std::abs(entry.record.lastRecord));
}

// The gate for edits that touch points. The record numbers it returns are positive and inside the
// point file, so callers can compute record positions from them without further checks.
IndexEntryRecord MapDataBase::LiveEntry(std::int32_t n) const {
  const IndexEntry entry = ReadIndexEntry(n);
  if (!entry.record.isLive()) {
    throw DataBaseError(name_, "ENTRY " + std::to_string(n) + " OF DATA BASE " + name_ +
                                   (entry.record.isDeleted() ? " IS DELETED" : " DOES NOT EXIST"));
  }
  // The edits work on the stored records, beyond the 5000 that a reader takes.
  if (std::optional<DamagedEntry> damage = DamageOfRecords(
          n, entry.record.firstRecord, entry.record.lastRecord, entry.record.lastRecord)) {
    throw *damage;
  }
  return entry.record;
}

void MapDataBase::UpdateEntry(std::int32_t n, const IndexEntryRecord& record) {
  WriteIndexEntry(n, record);
  index_.Sync();
}

// --- Points -----------------------------------------------------------------------------------

void MapDataBase::EncodePointsInto(std::span<const Point> points, std::span<std::byte> out) const {
  // When a value overflows midway, out is left partly filled. Callers must therefore encode into
  // memory first and discard that buffer on an exception.
  const std::size_t length = PointRecordLength(units_);
  try {
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::size_t at = i * length;
      if (units_ == Units::kGeodetic) {
        Put(out, at, EncodeMbfDouble(points[i].first));
        Put(out, at + 8, EncodeMbfDouble(points[i].second));
      } else {
        // A single is half as long as a double, hence the second coordinate at offset 4 here and
        // at offset 8 above.
        Put(out, at, EncodeMbfSingle(points[i].first));
        Put(out, at + 4, EncodeMbfSingle(points[i].second));
      }
    }
  } catch (const MbfOverflow& overflow) {
    Unstorable(overflow);
  }
}

std::vector<std::byte> MapDataBase::EncodePoints(std::span<const Point> points) const {
  std::vector<std::byte> run(points.size() * PointRecordLength(units_));
  EncodePointsInto(points, run);
  return run;
}

// Serves short reads from a held block, so that a walk over the entries does not cost one file
// access per record. Index and points each have their own block.
void MapDataBase::ReadRecords(const RecordFile& file, ReadAhead& ahead, std::uint64_t record,
                              std::span<std::byte> out) const {
  const std::size_t length = file.recordLength();
  // The block is cut to a whole number of records: for records of 20 bytes, 65536 / 20 gives 3276
  // records or 65520 bytes.
  const std::size_t block = kReadAheadBytes / length * length;
  // A data base open for update bypasses the block, because its own writes would leave the held
  // bytes out of date. A run of more than half a block is read directly, since little of the block
  // would be left for the next read.
  if (!readOnly_ || out.size() > block / 2) {
    file.Read(record, out);
    return;
  }
  const std::uint64_t count = out.size() / length;
  const std::uint64_t held = ahead.bytes.size() / length;
  // A block of 3276 records that starts at record 2 covers 2 to 3277. A request for 3277 is served
  // from it; one for 3278, or for a run that crosses the end, loads a new block.
  if (ahead.first == 0 || record < ahead.first || record + count > ahead.first + held) {
    // The block starts at the record asked for: a reader walks forwards.
    ahead.bytes.resize(block);
    file.Read(record, ahead.bytes);
    ahead.first = record;
  }
  const auto at = static_cast<std::ptrdiff_t>((record - ahead.first) * length);
  std::copy_n(ahead.bytes.begin() + at, out.size(), out.begin());
}

// A count of zero or less gives an empty run without touching the file, but the first record must
// be valid even then.
std::vector<std::byte> MapDataBase::ReadRun(std::int32_t first, std::int32_t count) const {
  CheckRecordArgument(first);
  std::vector<std::byte> run(static_cast<std::size_t>(std::max(count, 0)) *
                             PointRecordLength(units_));
  if (!run.empty()) {
    ReadRecords(points_, pointsAhead_, static_cast<std::uint64_t>(first), run);
  }
  return run;
}

// An empty run returns before the record number is checked, which lets DataBaseWriter flush while
// no first point record has been set.
void MapDataBase::WriteRun(std::int32_t first, std::span<const std::byte> bytes) {
  if (bytes.empty()) {
    return;
  }
  CheckRecordArgument(first);
  const auto record = static_cast<std::uint64_t>(first);
  points_.Write(record, bytes);
  // DamageOfRecords compares entries with this count, so it must grow with each write or a new
  // entry would look damaged. Three records written at 12 make it at least 14; rewriting earlier
  // records does not lower it.
  pointRecords_ = std::max(pointRecords_, record + bytes.size() / PointRecordLength(units_) - 1);
}

std::vector<Point> MapDataBase::ReadPoints(std::int32_t first, std::int32_t count) const {
  const std::vector<std::byte> run = ReadRun(first, count);
  const std::size_t length = PointRecordLength(units_);
  std::vector<Point> points(run.size() / length);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto record = std::span(run).subspan(i * length, length);
    points[i] = units_ == Units::kGeodetic ? Point{DoubleAt(record, 0), DoubleAt(record, 8)}
                                           : Point{SingleAt(record, 0), SingleAt(record, 4)};
  }
  return points;
}

void MapDataBase::WritePoints(std::int32_t first, std::span<const Point> points) {
  // The whole run is encoded before WriteRun is entered, so a value that cannot be stored stops
  // the call with the file untouched.
  WriteRun(first, EncodePoints(points));
}

Point MapDataBase::ReadPoint(std::int32_t record) const {
  return ReadPoints(record, 1).front();
}

void MapDataBase::WritePoint(std::int32_t record, Point point) {
  WritePoints(record, std::span(&point, 1));
}

// Deleted entries are read as well, and the record returned keeps its negative numbers, so the
// caller can tell them from live ones.
Entry MapDataBase::ReadEntry(std::int32_t n) const {
  const IndexEntry index = ReadIndexEntry(n);
  Entry entry{.number = n, .record = index.record, .points = {}};
  if (std::optional<DamagedEntry> damage = DamageOf(index)) {
    throw *damage;
  }
  if (index.record.firstRecord == 0 || index.count == 0) {
    return entry;
  }
  entry.points = ReadPoints(std::abs(index.record.firstRecord), index.count);
  return entry;
}

// --- Appending --------------------------------------------------------------------------------

void MapDataBase::RefuseBeyondLimit(std::int64_t entries, std::int64_t lastRecord) const {
  // The sums arrive as 64-bit numbers, so that adding a large point count cannot wrap round and
  // slip under the limit.
  if (entries > kMaxRecordNumber || lastRecord > kMaxRecordNumber) {
    throw DataBaseError(name_, "DATA BASE " + name_ + " IS FULL: ITS RECORD NUMBERS WOULD PASS " +
                                   std::to_string(kMaxRecordNumber));
  }
}

// With 2 entries and a last point record of 11, three points become entry 3 with records 12 to 14.
// Without points the entry gets first 12 and last 11, the form that DamageOfRecords accepts as
// empty.
std::int32_t MapDataBase::AppendStored(const EntryValues& values,
                                       std::span<const std::byte> points) {
  // A copy on purpose: the counts are advanced here, while header_ keeps the old ones until the
  // new header is on the disk.
  IndexHeaderRecord counts = header().index;
  const auto count = static_cast<std::int64_t>(points.size() / PointRecordLength(units_));
  RefuseBeyondLimit(std::int64_t{counts.entryCount} + 1, counts.lastPointRecord + count);
  const IndexEntryRecord record{.firstRecord = counts.lastPointRecord + 1,
                                .lastRecord = counts.lastPointRecord + static_cast<int>(count),
                                .code = values.code,
                                .p1 = values.p1,
                                .p2 = values.p2};
  const std::int32_t n = counts.entryCount + 1;
  counts.entryCount = n;
  counts.lastPointRecord = record.lastRecord;
  // Encode everything before the first write, so that a value MBF cannot hold writes nothing.
  const IndexRecordBytes entryBytes = EncodeEntry(record);
  const IndexRecordBytes headerBytes = EncodeHeader(counts);

  // The order carries the guarantee: until the header is written, the new points and index record
  // lie beyond its counts and are ignored. If a step fails, the next append uses the same record
  // numbers again.
  WriteRun(record.firstRecord, points);
  points_.Sync();
  WriteIndexRun(n, entryBytes);
  index_.Sync();
  index_.Write(1, headerBytes);
  index_.Sync();
  record1_ = headerBytes;
  header_->index = counts;
  return n;
}

std::int32_t MapDataBase::AppendEntry(const EntryValues& values, std::span<const Point> points) {
  const IndexHeaderRecord& counts = header().index;
  // Tested before encoding, so that a list far too long is refused without first building its run
  // in memory.
  RefuseBeyondLimit(std::int64_t{counts.entryCount} + 1,
                    std::int64_t{counts.lastPointRecord} + std::ssize(points));
  return AppendStored(values, EncodePoints(points));
}

// --- Edits ------------------------------------------------------------------------------------

// Deleting, recovering and changing work on the stored index record alone: a stored single
// decodes exactly and encodes back to the same value, so that only the numbers the edit
// changes are rewritten, and an entry that is damaged can still be deleted.

void MapDataBase::DeleteEntry(std::int32_t n) {
  IndexRecordBytes bytes = ReadIndexBytes(n);
  const float first = SingleAt(bytes, 0);
  // Zero and negative numbers both end here, so an entry never written and one already deleted
  // stay untouched and nothing is written.
  if (!(RecordNumber(first) > 0)) {
    return;
  }
  Put(bytes, 0, EncodeMbfSingle(-first));
  // Forced negative rather than negated, so both numbers end up with the same sign whatever the
  // last one had: 12 and 14 become -12 and -14.
  Put(bytes, 4, EncodeMbfSingle(-std::fabs(SingleAt(bytes, 4))));
  WriteIndexBytes(n, bytes);
}

void MapDataBase::RecoverEntry(std::int32_t n) {
  IndexRecordBytes bytes = ReadIndexBytes(n);
  const float first = SingleAt(bytes, 0);
  // The counterpart of the test in DeleteEntry: a live entry or one never written is left as it
  // is.
  if (!(RecordNumber(first) < 0)) {
    return;
  }
  Put(bytes, 0, EncodeMbfSingle(std::fabs(first)));
  Put(bytes, 4, EncodeMbfSingle(std::fabs(SingleAt(bytes, 4))));
  WriteIndexBytes(n, bytes);
}

// The new values go into a copy of the record, so an overflow in the third leaves the first two
// unwritten too. The entry need not be live.
void MapDataBase::ChangeEntry(std::int32_t n, const EntryValues& values) {
  IndexRecordBytes bytes = ReadIndexBytes(n);
  try {
    Put(bytes, 8, EncodeMbfSingle(values.code));
    Put(bytes, 12, EncodeMbfSingle(values.p1));
    Put(bytes, 16, EncodeMbfSingle(values.p2));
  } catch (const MbfOverflow& overflow) {
    Unstorable(overflow);
  }
  WriteIndexBytes(n, bytes);
}

void MapDataBase::MovePoint(std::int32_t n, std::int32_t k, Point point) {
  const IndexEntryRecord record = LiveEntry(n);
  if (k < 1 || k > record.storedCount()) {
    throw std::out_of_range("no such point in the entry");
  }
  // Points count from 1, so point 3 of an entry that starts at record 12 is record 14. The index
  // record does not change, and no index write is needed.
  WritePoint(record.firstRecord + k - 1, point);
  points_.Sync();
}

void MapDataBase::RemovePoint(std::int32_t n, std::int32_t k) {
  IndexEntryRecord record = LiveEntry(n);
  const std::int32_t count = record.storedCount();
  if (k < 1 || k > count) {
    throw std::out_of_range("no such point in the entry");
  }
  const std::int32_t removed = record.firstRecord + k - 1;
  // For records 12 to 15 and k = 2, records 14 and 15 are read and written back at 13 and 14. The
  // run is in memory before the write, so the overlap does no harm. For the last point the run is
  // empty and only the index record changes.
  WriteRun(removed, ReadRun(removed + 1, count - k));
  points_.Sync();
  // The entry is shortened after the moved points are synced; the other way round, a crash could
  // cut off the last point before it had moved down. Removing a sole point leaves an entry of no
  // points.
  record.lastRecord -= 1;
  UpdateEntry(n, record);
}

void MapDataBase::ReverseEntry(std::int32_t n) {
  const IndexEntryRecord record = LiveEntry(n);
  const std::int32_t count = record.storedCount();
  const std::size_t length = PointRecordLength(units_);
  const std::vector<std::byte> stored = ReadRun(record.firstRecord, count);
  std::vector<std::byte> reversed;
  reversed.reserve(stored.size());
  // Steps backwards by whole records, with at marking the end of the record copied. Testing before
  // subtracting keeps the unsigned offset from wrapping below zero, and an empty entry skips the
  // loop.
  for (std::size_t at = stored.size(); at >= length; at -= length)
    reversed.insert(reversed.end(), stored.begin() + static_cast<std::ptrdiff_t>(at - length),
                    stored.begin() + static_cast<std::ptrdiff_t>(at));
  WriteRun(record.firstRecord, reversed);
  points_.Sync();
}

std::pair<std::int32_t, std::int32_t> MapDataBase::BreakEntry(std::int32_t n, std::int32_t segment,
                                                              Point breakPoint) {
  const IndexEntryRecord record = LiveEntry(n);
  const std::int32_t count = record.storedCount();
  // An entry of count points has count - 1 segments, so the last valid segment is count - 1, and
  // an entry of fewer than two points cannot be broken.
  if (segment < 1 || segment >= count) {
    throw std::out_of_range("no such segment in the entry");
  }
  const IndexHeaderRecord& counts = header().index;
  // Both appends are tested together, so the second cannot be refused for lack of numbers once the
  // first is on the disk. The break point is stored twice, hence count + 2: five points broken at
  // segment 2 give pieces of 3 and 4 points.
  RefuseBeyondLimit(std::int64_t{counts.entryCount} + 2,
                    std::int64_t{counts.lastPointRecord} + count + 2);

  const std::size_t length = PointRecordLength(units_);
  const std::vector<std::byte> stored = ReadRun(record.firstRecord, count);
  // Encoded once and used in both pieces, so the two new lines meet in exactly the same stored
  // bytes.
  const std::vector<std::byte> cut = EncodePoints(std::span(&breakPoint, 1));
  const auto split =
      stored.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(segment) * length);

  std::vector<std::byte> piece(stored.begin(), split);
  piece.insert(piece.end(), cut.begin(), cut.end());
  const EntryValues values{.code = record.code, .p1 = record.p1, .p2 = record.p2};
  const std::int32_t firstPiece = AppendStored(values, piece);

  piece.assign(cut.begin(), cut.end());
  piece.insert(piece.end(), split, stored.end());
  const std::int32_t secondPiece = AppendStored(values, piece);

  // Until this point the old entry is still live, so an interruption can leave the line doubled
  // but not missing.
  DeleteEntry(n);
  return {firstPiece, secondPiece};
}

// --- Batch writing ----------------------------------------------------------------------------

DataBaseWriter::DataBaseWriter(MapDataBase& dataBase)
    : dataBase_(dataBase), pending_(dataBase.header().index) {}

std::int32_t DataBaseWriter::Append(const EntryValues& values, std::span<const Point> points) {
  dataBase_.RefuseBeyondLimit(std::int64_t{pending_.entryCount} + 1,
                              std::int64_t{pending_.lastPointRecord} + std::ssize(points));
  // Remembers where this entry's bytes start, so that a value that cannot be encoded is cut off
  // again and the entries buffered before it remain.
  const std::size_t at = pointRun_.size();
  pointRun_.resize(at + points.size() * PointRecordLength(dataBase_.units()));
  try {
    dataBase_.EncodePointsInto(points, std::span(pointRun_).subspan(at));
    return AddEntry(values, static_cast<std::int32_t>(points.size()), at == 0);
  } catch (...) {
    pointRun_.resize(at);
    throw;
  }
}

namespace {

/// A stored MbfDouble as the one that its value encodes to: the same bytes unless the three
/// bits that reading rounds away are set or the exponent byte makes it zero.
void CanonicalMbfDouble(std::span<std::byte, 8> stored) {
  const auto low = std::to_integer<unsigned>(stored[0]);
  const auto exponent = std::to_integer<unsigned>(stored[7]);
  // Returns early for bytes that are already in the written form. With a nonzero exponent, a low
  // byte of 0x08 passes and 0x09 goes through decoding and encoding; with a zero exponent, only
  // eight zero bytes pass.
  if (exponent != 0 ? (low & 7) == 0
                    : std::ranges::all_of(stored, [](std::byte b) { return b == std::byte{0}; })) {
    return;
  }
  const MbfDouble canonical = EncodeMbfDouble(DecodeMbfDouble(stored));
  std::ranges::copy(canonical, stored.begin());
}

/// The same for an MbfSingle: exponent bytes 0 to 2 read as zero.
void CanonicalMbfSingle(std::span<std::byte, 4> stored) {
  // Byte 3 is the exponent. The value 3 stands for 2^-126, the smallest normal float, so smaller
  // exponents have no normal float to be read as.
  if (std::to_integer<unsigned>(stored[3]) > 2)
    return;
  std::ranges::fill(stored, std::byte{0});
}

}  // namespace

std::int32_t DataBaseWriter::AppendCopy(const MapDataBase& source, const IndexEntry& entry) {
  // The stored bytes are copied without conversion, so both data bases must use the same record
  // length and number format.
  if (source.units() != dataBase_.units()) {
    throw std::invalid_argument("a raw copy of entries between data bases of other units");
  }
  if (!entry.record.isLive()) {
    throw std::invalid_argument("a raw copy of an entry that is not live");
  }
  const std::int32_t first = entry.record.firstRecord;
  // The stored run is copied whole, however long: only what a reader takes is limited.
  const std::int32_t count = entry.record.storedCount();
  dataBase_.RefuseBeyondLimit(std::int64_t{pending_.entryCount} + 1,
                              std::int64_t{pending_.lastPointRecord} + count);
  const std::size_t length = PointRecordLength(dataBase_.units());
  const std::size_t at = pointRun_.size();
  try {
    if (count > 0) {
      pointRun_.resize(at + static_cast<std::size_t>(count) * length);
      const std::span<std::byte> run = std::span(pointRun_).subspan(at);
      // Reads through the source's own block, so copying many short entries from a data base
      // opened read only stays cheap.
      source.ReadRecords(source.points_, source.pointsAhead_, static_cast<std::uint64_t>(first),
                         run);
      for (std::size_t i = 0; i < run.size(); i += length) {
        if (dataBase_.units() == Units::kGeodetic) {
          CanonicalMbfDouble(run.subspan(i).first<8>());
          CanonicalMbfDouble(run.subspan(i + 8).first<8>());
        } else {
          CanonicalMbfSingle(run.subspan(i).first<4>());
          CanonicalMbfSingle(run.subspan(i + 4).first<4>());
        }
      }
    }
    // The code and parameters arrive as decoded numbers and are encoded again by AddEntry; only
    // the points travel as stored bytes.
    return AddEntry({.code = entry.record.code, .p1 = entry.record.p1, .p2 = entry.record.p2},
                    count, at == 0);
  } catch (const MbfOverflow& overflow) {
    // A stored number whose fraction rounds up past the largest exponent reads as 2^127.
    pointRun_.resize(at);
    // This call throws, so no return value is needed on this path, and the caller sees the same
    // kind of error as from Append.
    dataBase_.Unstorable(overflow);
  } catch (...) {
    pointRun_.resize(at);
    throw;
  }
}

std::int32_t DataBaseWriter::AddEntry(const EntryValues& values, std::int32_t count,
                                      bool firstOfRun) {
  const IndexEntryRecord record{.firstRecord = pending_.lastPointRecord + 1,
                                .lastRecord = pending_.lastPointRecord + count,
                                .code = values.code,
                                .p1 = values.p1,
                                .p2 = values.p2};
  // Encoded before any member changes, so that a code or parameter that cannot be stored leaves
  // the counts and the index run as they were.
  const IndexRecordBytes indexBytes = dataBase_.EncodeEntry(record);
  // The start is set when the point run begins and then kept: later entries extend the run without
  // a gap, because each starts one record after the last pending one.
  if (firstOfRun) {
    pointRunStart_ = record.firstRecord;
  }
  if (indexRun_.empty()) {
    indexRunStart_ = pending_.entryCount + 1;
  }
  indexRun_.insert(indexRun_.end(), indexBytes.begin(), indexBytes.end());
  pending_.entryCount += 1;
  pending_.lastPointRecord = record.lastRecord;
  // Either run can fill first: entries of few points fill the index run, long ones the point run.
  // Both are flushed together, so that the index on the disk does not run ahead of its points.
  if (pointRun_.size() >= kRunBytes || indexRun_.size() >= kRunBytes) {
    Flush();
  }
  return pending_.entryCount;
}

// Writes without syncing; Finish does that. A run without bytes is skipped by the write helpers,
// and each buffer is emptied only after its own write succeeded.
void DataBaseWriter::Flush() {
  try {
    dataBase_.WriteRun(pointRunStart_, pointRun_);
    pointRun_.clear();
    dataBase_.WriteIndexRun(indexRunStart_, indexRun_);
    indexRun_.clear();
  } catch (...) {
    Abandon();
    throw;
  }
}

void DataBaseWriter::Abandon() {
  pointRun_.clear();
  indexRun_.clear();
  // Goes back to the counts of the last header. Runs already flushed stay in the files but are not
  // counted, and later appends write over them. A reserved value set since then is dropped too.
  pending_ = dataBase_.header().index;
}

void DataBaseWriter::Finish(HeaderScope scope) {
  if (pending_ == dataBase_.header().index && pointRun_.empty() && indexRun_.empty()) {
    return;
  }
  Flush();
  try {
    // The header is the last thing written, after the points are synced: the points its counts
    // name are on the disk before it, and an index record that a crash might lose behind it
    // reads as an entry that was never written.
    if (scope == HeaderScope::kIndexOnly) {
      // With the title and corners, WriteDataBaseHeader syncs the point file itself; an index-only
      // header write does not, so it has to happen here.
      dataBase_.points_.Sync();
    }
    // Starts from the held header so that the title and corners survive, and replaces only the
    // counts and the reserved value.
    DataBaseHeader header = dataBase_.header();
    header.index = pending_;
    // The index sync inside this call also covers the index runs that Flush wrote. Afterwards the
    // data base's header equals pending_, so a second Finish with nothing new returns at once.
    dataBase_.WriteDataBaseHeader(header, scope);
  } catch (...) {
    Abandon();
    throw;
  }
}

}  // namespace orv::database
