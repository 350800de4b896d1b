#pragma once

// A map data base: the index NAME.NDX and the point file NAME.LSF, owned as one pair.
//
// The routines of the two files keep their names (OpenDataBaseFiles, WriteDataBaseHeader,
// ReadDataBaseHeader, WriteIndexEntry, ReadIndexEntry, WritePoint, ReadPoint); above them sit
// the operations that the programs share, each written so that no failure and no kill of the
// program loses what was on the disk before it:
//
// - An entry's points are read and written as one run of records.
// - AppendEntry, for the interactive programs, puts the points, then the index record, then
//   the header on the disk, each synced before the next: a kill at any moment leaves the
//   entries before it, or those and the new one. DataBaseWriter does the same for batch
//   writers with buffered runs and one header at the end.
// - A write that fails (a full disk, a read-only file, a value MBF cannot hold) throws, and
//   the entry is not counted. An append that would pass record number 2^24, the last one a
//   stored single holds exactly, is refused before anything is written.
// - A header whose counts are impossible, or a live entry whose records lie outside the point
//   file, throws DamagedDataBase naming the data base. Reading a single point record beyond
//   the end still gives zeros, and an entry of no points is harmless.
// - ReadIndexEntry gives a reader at most 5000 points of an entry, but deleting, recovering,
//   changing and editing an entry keep its stored record numbers.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/database/mbf.h"
#include "map/database/records.h"
#include "platform/files.h"

namespace orv::database {

/// A failure of a data base operation; `what()` is a sentence that names the data base.
/// Failures of the host (a file that cannot be opened or written) arrive as the platform's
/// DeviceError, which names the file.
class DataBaseError : public std::runtime_error {
 public:
  DataBaseError(std::string name, const std::string& message)
      : std::runtime_error(message), name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// A data base whose files contradict themselves: it is reported, never read as points.
class DamagedDataBase : public DataBaseError {
 public:
  using DataBaseError::DataBaseError;
};

/// Asks the user for the units of a data base whose header holds no units letter. The
/// dialogue prints an empty line and kUnitsPrompt, reads one answer, and while UnitsFromAnswer
/// refuses it prints kUnitsRefusal on its own line and asks again.
using UnitsQuestion = std::function<Units()>;

constexpr std::string_view kUnitsPrompt = "IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C): ";
constexpr std::string_view kUnitsRefusal = "INVALID RESPONSE-USE G OR C";

/// The units a typed answer names: "G" or "C" in either case, nothing else.
std::optional<Units> UnitsFromAnswer(std::string_view answer);

/// What a header write covers: notNew 0 writes the title and the corners with record 1.
enum class HeaderScope : std::uint8_t { kWithTitleAndCorners, kIndexOnly };

/// The code and the two parameters of an entry.
struct EntryValues {
  float code = 0;
  float p1 = 0;
  float p2 = 0;
};

class MapDataBase {
 public:
  enum class Access : std::uint8_t {
    /// Read and write; missing files are created, and units asked for are stored in byte 20.
    kUpdate,
    /// Read only: nothing is created or written; units asked for hold for this opening only.
    kReadOnly,
  };

  /// Opens NAME.NDX and NAME.LSF. When byte 20 of the index header holds neither "G" nor "C"
  /// (a new, empty index reads as zero bytes), `askUnits` gives the units; with kUpdate the
  /// letter is written back at once, the other bytes of record 1 as they were.
  static MapDataBase OpenDataBaseFiles(std::string_view name, const UnitsQuestion& askUnits,
                                       Access access = Access::kUpdate);
  /// Opens the pair for writing with the given units, creating missing files or writing over
  /// existing ones in place, and writes the header with its title and corners. The caller
  /// deletes an old pair first when it means to replace it.
  static MapDataBase Create(std::string_view name, Units units, const DataBaseHeader& header);

  MapDataBase(MapDataBase&&) noexcept = default;
  MapDataBase& operator=(MapDataBase&&) noexcept = default;

  const std::string& name() const { return name_; }
  Units units() const { return units_; }

  /// Writes the index header (and with kWithTitleAndCorners the title and the four corners,
  /// first). The counts must be possible ones: 0 to 2^24 entries, last point record 5 to 2^24.
  void WriteDataBaseHeader(const DataBaseHeader& header, HeaderScope scope);
  /// Reads and checks the header: entry count as stored, reserved value and last point record
  /// as absolute values, the title without trailing blanks, and the corners.
  /// Throws DamagedDataBase when the counts are impossible for the two files.
  const DataBaseHeader& ReadDataBaseHeader();
  /// The header as last read or written; read at the first call.
  const DataBaseHeader& header();

  /// Writes index record n + 1 as given (n >= 1).
  void WriteIndexEntry(std::int32_t n, const IndexEntryRecord& record);
  /// Reads index record n + 1 (n >= 1); a record beyond the end reads as zeros, not live.
  /// Throws DamagedDataBase for a live entry whose records lie outside the point file.
  IndexEntry ReadIndexEntry(std::int32_t n) const;

  /// Writes one point record (>= 1): MbfDouble latitude and longitude, or X and Y rounded to
  /// single as MbfSingle. Throws DataBaseError for a value MBF cannot hold.
  void WritePoint(std::int32_t record, Point point);
  /// Reads one point record (>= 1); beyond the end of the file it reads as 0, 0.
  Point ReadPoint(std::int32_t record) const;
  /// Reads `count` consecutive point records in one run.
  std::vector<Point> ReadPoints(std::int32_t first, std::int32_t count) const;
  /// Writes consecutive point records in one run; nothing is written when a value cannot be
  /// stored.
  void WritePoints(std::int32_t first, std::span<const Point> points);

  /// Entry n with the points a reader takes: those of a live or deleted entry (at most 5000),
  /// none for an entry whose first record is 0.
  Entry ReadEntry(std::int32_t n) const;

  /// Appends an entry after the last one, synced in the order points, index record, header.
  /// Returns its number. Refused with DataBaseError, before anything is written, when its
  /// records would pass 2^24 or a value cannot be stored.
  std::int32_t AppendEntry(const EntryValues& values, std::span<const Point> points);

  /// Negates both record numbers of a live entry; a deleted one is left as it is.
  void DeleteEntry(std::int32_t n);
  /// Makes both record numbers positive again. Throws DamagedDataBase when they lie outside
  /// the point file.
  void RecoverEntry(std::int32_t n);
  /// Replaces the code and the parameters; the record numbers stay as stored.
  void ChangeEntry(std::int32_t n, const EntryValues& values);

  /// Rewrites point k (from 1) of a live entry in its own record.
  void MovePoint(std::int32_t n, std::int32_t k, Point point);
  /// Takes point k (from 1) out of a live entry: the later points move one record down and
  /// the last record number decreases by one; the freed record is not reused.
  void RemovePoint(std::int32_t n, std::int32_t k);
  /// Reverses the order of the points of a live entry in its own records. The stored bytes of
  /// each point are moved as they are, so that reversing twice gives the file back unchanged
  /// and a join with another line stays exact.
  void ReverseEntry(std::int32_t n);
  /// Breaks a live entry on its segment from point `segment` to point `segment` + 1 at
  /// `breakPoint`: appends the points 1 .. segment and the break point, then the break point
  /// and the points segment + 1 .. count, as two entries with the old code and parameters,
  /// and only then deletes the old entry, so that no moment leaves the line lost. The stored
  /// points are copied as they are. Returns the numbers of the two new entries.
  std::pair<std::int32_t, std::int32_t> BreakEntry(std::int32_t n, std::int32_t segment,
                                                   Point breakPoint);

 private:
  friend class DataBaseWriter;

  MapDataBase(std::string name, Units units, platform::RecordFile index,
              platform::RecordFile points, std::array<std::byte, kIndexRecordLength> record1,
              bool readOnly = false);

  std::string FileName(const char* extension) const;
  [[noreturn]] void Damaged(const std::string& what) const;
  [[noreturn]] void Unstorable(const MbfOverflow& overflow) const;
  std::array<std::byte, kIndexRecordLength> EncodeEntry(const IndexEntryRecord& record) const;
  std::vector<std::byte> EncodePoints(std::span<const Point> points) const;
  std::array<std::byte, kIndexRecordLength> EncodeHeader(const IndexHeaderRecord& header) const;
  /// Encodes points into `out`, which holds exactly their records.
  void EncodePointsInto(std::span<const Point> points, std::span<std::byte> out) const;
  IndexEntryRecord ReadStoredEntry(std::int32_t n) const;
  IndexEntryRecord LiveEntry(std::int32_t n) const;
  void CheckRecords(std::int32_t n, std::int32_t first, std::int32_t last) const;
  std::vector<std::byte> ReadRun(std::int32_t first, std::int32_t count) const;
  void WriteRun(std::int32_t first, std::span<const std::byte> bytes);
  void WriteIndexRun(std::int32_t firstEntry, std::span<const std::byte> bytes);
  void WriteHeaderRecord(const IndexHeaderRecord& header);
  /// Appends points already in their stored form; the refusals are the caller's.
  std::int32_t AppendStored(const EntryValues& values, std::span<const std::byte> points);
  void RefuseBeyondLimit(std::int64_t entries, std::int64_t lastRecord) const;
  void UpdateEntry(std::int32_t n, const IndexEntryRecord& record);

  /// Records of a file read in one block ahead of a reader that walks the entries.
  struct ReadAhead {
    std::uint64_t first = 0;  ///< the record of bytes[0]; 0 while nothing is held
    std::vector<std::byte> bytes;
  };
  /// Reads records as RecordFile::Read does; a data base opened read only reads short runs
  /// through `ahead`, since nothing else of the program writes the data base it reads.
  void ReadRecords(const platform::RecordFile& file, ReadAhead& ahead, std::uint64_t record,
                   std::span<std::byte> out) const;

  std::string name_;
  Units units_;
  bool readOnly_ = false;
  platform::RecordFile index_;
  platform::RecordFile points_;
  mutable ReadAhead indexAhead_;
  mutable ReadAhead pointsAhead_;
  std::array<std::byte, kIndexRecordLength> record1_;  // as last read or written
  std::optional<DataBaseHeader> header_;
  std::uint64_t indexRecords_ = 0;
  std::uint64_t pointRecords_ = 0;
};

/// Appends entries for a batch program: points and index records gather in memory and go to
/// the disk in long runs, and the header is written by Finish. Entries are counted in the
/// header only when Finish succeeds; a failed write leaves the data base with the entries of
/// the last Finish. The refusals are those of MapDataBase::AppendEntry.
class DataBaseWriter {
 public:
  /// Starts after the entries that the data base's header counts.
  explicit DataBaseWriter(MapDataBase& dataBase);
  DataBaseWriter(const DataBaseWriter&) = delete;
  DataBaseWriter& operator=(const DataBaseWriter&) = delete;

  /// Returns the number the entry will have.
  std::int32_t Append(const EntryValues& values, std::span<const Point> points);
  /// Appends the live entry `entry` of `source`, a data base of the same units, with its code, its
  /// parameters and every point it stores (more than a reader takes, for a long one), copying
  /// their stored records. The bytes written
  /// are those that Append of the points read back would write (a stored number that reads
  /// back as another is written as that other); only the decoding is saved. Returns the number
  /// the entry will have. Another kind of units, or an entry that is not live, is a fault of
  /// the caller (std::invalid_argument).
  std::int32_t AppendCopy(const MapDataBase& source, const IndexEntry& entry);
  /// The reserved value the next header carries (the section export stores a record there).
  void SetReservedValue(float value) { pending_.reservedValue = value; }
  /// The counts including the entries not yet finished.
  const IndexHeaderRecord& counts() const { return pending_; }
  /// Writes the buffered runs and the header with the new counts, the point file synced before
  /// the index. Nothing is written when nothing was appended since the last Finish.
  void Finish(HeaderScope scope = HeaderScope::kWithTitleAndCorners);

 private:
  /// Counts an entry whose `count` point records were just added to the point run, which
  /// they begin when `firstOfRun`.
  std::int32_t AddEntry(const EntryValues& values, std::int32_t count, bool firstOfRun);
  void Flush();
  void Abandon();

  MapDataBase& dataBase_;
  IndexHeaderRecord pending_;
  std::int32_t pointRunStart_ = 0;  // record of the first buffered point
  std::vector<std::byte> pointRun_;
  std::int32_t indexRunStart_ = 0;  // entry of the first buffered index record
  std::vector<std::byte> indexRun_;
};

}  // namespace orv::database
