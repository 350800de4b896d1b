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
// - Damage costs as little as it can. A header whose counts are impossible (negative, not
//   whole, more records than a stored single numbers) throws DamagedDataBase naming the data
//   base: nothing of it can be trusted. Any other header opens. An index record beyond the end
//   of the index reads as zeros, an entry never written. A live entry whose records lie in the
//   title and corner records, run first after last, or lie past the end of the point file is
//   a damaged entry: the walks over the entries (Entries) pass it over and add it to the
//   operation's DamageReport, which the dialogue shows once; a read of that one entry throws
//   DamagedEntry. Reading a single point record beyond the end still gives zeros, and an entry
//   of no points is harmless.
// - ReadIndexEntry gives a reader at most 5000 points of an entry, but deleting, recovering,
//   changing and editing an entry keep its stored record numbers. Deleting, recovering and
//   changing read and write the index record alone, so that they work on a damaged entry.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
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

/// A live entry whose record numbers name no points of its point file. It costs that entry
/// alone: `what()` is "ENTRY n OF NAME IS DAMAGED: " and the reason.
class DamagedEntry : public DataBaseError {
 public:
  DamagedEntry(const std::string& name, std::int32_t number, std::string reason);
  std::int32_t number() const { return number_; }
  /// Why, as a clause: "IT HOLDS RECORDS 8 TO 50 OF D.LSF, WHICH HAS 11".
  const std::string& reason() const { return reason_; }

 private:
  std::int32_t number_;
  std::string reason_;
};

/// The damaged entries that one operation passed over, each once, in the order met, so that
/// its dialogue names them once when it is done and the operation goes on meanwhile.
class DamageReport {
 public:
  /// Adds an entry; one already reported is not added again.
  void Add(const DamagedEntry& entry);
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  /// One sentence for each data base: for one entry "ENTRY 2 OF D IS DAMAGED AND WAS LEFT OUT:"
  /// and its reason; for more "ENTRIES 2, 5 AND 9 OF D ARE DAMAGED AND WERE LEFT OUT: THEIR
  /// RECORDS NAME NO POINTS OF D.LSF". A long list names its first numbers and how many more.
  std::vector<std::string> Messages() const;
  /// The same without the reasons, short enough for the message row of a graphics screen:
  /// "ENTRY 2 OF D IS DAMAGED AND WAS LEFT OUT".
  std::vector<std::string> Summaries() const;
  /// The summaries of the entries added since the last call: a program that walks the same
  /// data base again and again (each redraw) names an entry only the first time.
  std::vector<std::string> TakeNewSummaries();

 private:
  struct Passed {
    std::string dataBase;
    std::int32_t number = 0;
    std::string reason;
  };
  std::vector<std::string> Sentences(bool withReasons, std::size_t from = 0) const;

  std::vector<Passed> entries_;
  std::size_t shown_ = 0;
};

/// The order in which a walk takes the entries: a search takes the newest first.
enum class EntryOrder : std::uint8_t { kFirstToLast, kLastToFirst };
/// What a walk gives besides the live, sound entries.
enum class EntryTake : std::uint8_t {
  kLive,             ///< only those: every reader that draws, searches, copies, measures or bins
  kEveryButDamaged,  ///< also deleted entries and records never written: the listing
};
struct EntryWalk {
  EntryOrder order = EntryOrder::kFirstToLast;
  EntryTake take = EntryTake::kLive;
  /// The entries the reader wants, by their index record (empty: all): one it does not want is
  /// passed over before its records are looked at, so that a damaged entry of a code not asked
  /// for is not named.
  std::function<bool(const IndexEntryRecord&)> selected = {};
  /// Called with each entry number in turn, before the entry is read, whether it is taken or
  /// not: a progress display.
  std::function<void(std::int32_t)> visiting = {};
};

class MapDataBase;

/// The entries 1 .. entry count of a data base as a walk takes them (see EntryWalk): a damaged
/// entry is added to the report and passed over, and the walk goes on. Each element is the
/// index entry; the reader reads the points of those it wants.
class EntryRange {
 public:
  EntryRange(const MapDataBase& dataBase, DamageReport& damage, EntryWalk walk);

  class Iterator {
   public:
    using value_type = IndexEntry;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(EntryRange* range) : range_(range) { Advance(); }
    const IndexEntry& operator*() const { return entry_; }
    const IndexEntry* operator->() const { return &entry_; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) {
      return it.range_ == nullptr;
    }

   private:
    void Advance();
    EntryRange* range_ = nullptr;
    IndexEntry entry_;
  };

  Iterator begin() { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  friend class Iterator;
  const MapDataBase& dataBase_;
  DamageReport& damage_;
  EntryWalk walk_;
  std::int32_t next_;  // the entry number read next
  std::int32_t count_;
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
  /// Throws DamagedDataBase when the counts are impossible: negative, not whole, a last point
  /// record below 5 (records 1-5 hold the title and corners) or above 2^24.
  const DataBaseHeader& ReadDataBaseHeader();
  /// The header as last read or written; read at the first call.
  const DataBaseHeader& header();

  /// Writes index record n + 1 as given (n >= 1).
  void WriteIndexEntry(std::int32_t n, const IndexEntryRecord& record);
  /// Reads index record n + 1 (n >= 1) alone; a record beyond the end reads as zeros, not live.
  /// The record numbers are rounded to whole numbers; one beyond 2^24 reads as 2^24 + 1 (with
  /// its sign), which no point file holds.
  IndexEntry ReadIndexEntry(std::int32_t n) const;
  /// The damage of an entry as read, when its points are to be read: std::nullopt for a sound
  /// entry, an entry of no points and one never written.
  std::optional<DamagedEntry> DamageOf(const IndexEntry& entry) const;
  /// The entries as `walk` takes them, the damaged ones going to `damage`, up to the entry
  /// count of the header (read now when it was not).
  EntryRange Entries(DamageReport& damage, EntryWalk walk = {}) {
    header();
    return EntryRange(*this, damage, std::move(walk));
  }
  /// The same on a data base whose header has been read (std::logic_error otherwise).
  EntryRange Entries(DamageReport& damage, EntryWalk walk = {}) const {
    return EntryRange(*this, damage, std::move(walk));
  }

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
  /// none for an entry whose first record is 0. Throws DamagedEntry when they lie outside the
  /// points of the point file.
  Entry ReadEntry(std::int32_t n) const;

  /// Appends an entry after the last one, synced in the order points, index record, header.
  /// Returns its number. Refused with DataBaseError, before anything is written, when its
  /// records would pass 2^24 or a value cannot be stored.
  std::int32_t AppendEntry(const EntryValues& values, std::span<const Point> points);

  /// Negates both record numbers of a live entry; a deleted one is left as it is. The index
  /// record alone is read and written, the other bytes as stored.
  void DeleteEntry(std::int32_t n);
  /// Makes both record numbers positive again, reading and writing the index record alone: an
  /// entry that is damaged stays damaged, and is passed over by the readers.
  void RecoverEntry(std::int32_t n);
  /// Replaces the code and the parameters; the record numbers stay as stored, byte for byte.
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
  friend class EntryRange;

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
  /// The bytes of index record n + 1, zeros beyond the end of the index.
  std::array<std::byte, kIndexRecordLength> ReadIndexBytes(std::int32_t n) const;
  /// Writes index record n + 1 as `bytes` and syncs the index.
  void WriteIndexBytes(std::int32_t n, const std::array<std::byte, kIndexRecordLength>& bytes);
  /// A live entry for an edit of its points; throws DataBaseError for one deleted or never
  /// written and DamagedEntry for one whose records lie outside the point file.
  IndexEntryRecord LiveEntry(std::int32_t n) const;
  /// The damage of the records first .. last of entry n, as positive record numbers; the
  /// message names the stored last record.
  std::optional<DamagedEntry> DamageOfRecords(std::int32_t n, std::int32_t first, std::int32_t last,
                                              std::int32_t storedLast) const;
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
