#pragma once

// The records of a map data base, as the programs see them.
//
// A data base NAME is the pair NAME.NDX, the index (records of 20 bytes: a header, then one
// record per entry), and NAME.LSF, the points (records of 16 bytes for a geodetic data base,
// 8 for a cartesian one: the title, the four corners, then the points of the entries).
// Record numbers count from 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/geometry/point.h"

namespace orv::database {

enum class Units : std::uint8_t {
  kGeodetic,   ///< latitude and longitude in signed decimal degrees, stored as MbfDouble
  kCartesian,  ///< X and Y in the data base's own units, stored as MbfSingle
};

/// "G" or "C", as byte 20 of the index header holds it.
constexpr char UnitsLetter(Units units) {
  return units == Units::kGeodetic ? 'G' : 'C';
}
/// The units of a stored letter; only upper-case "G" and "C" are letters of units.
std::optional<Units> UnitsFromLetter(char letter);

constexpr std::size_t kIndexRecordLength = 20;
constexpr std::size_t PointRecordLength(Units units) {
  return units == Units::kGeodetic ? 16 : 8;
}
/// Characters of the title record: the title is padded with blanks to this and cut there.
constexpr std::size_t TitleLength(Units units) {
  return PointRecordLength(units);
}

/// The first point record; records 1 to 5 hold the title and the corners.
constexpr std::int32_t kFirstPointRecord = 6;
/// The highest record number a stored single holds exactly (2^24); appends stop there.
constexpr std::int32_t kMaxRecordNumber = 1 << 24;
/// The points every program's tables hold; a reader takes at most this many of one entry.
constexpr std::int32_t kMaxEntryPoints = 5000;

/// A point as stored: latitude and longitude (geodetic) or X and Y (cartesian). The members
/// are the two values in the order of the point record; code that knows the units reads them
/// by name, so that no caller has to remember which of the two is the longitude.
struct Point {
  double first = 0.0;   ///< latitude or X
  double second = 0.0;  ///< longitude or Y

  /// A geodetic point, in signed decimal degrees.
  static constexpr Point Geodetic(double latitude, double longitude) {
    return {latitude, longitude};
  }
  /// A cartesian point, in the data base's units.
  static constexpr Point Cartesian(double x, double y) { return {x, y}; }

  constexpr double latitude() const { return first; }
  constexpr double longitude() const { return second; }
  constexpr double x() const { return first; }
  constexpr double y() const { return second; }

  friend bool operator==(const Point&, const Point&) = default;
};

/// The point as plane geometry takes it, x eastwards and y northwards: (longitude, latitude)
/// for a geodetic point, (X, Y) for a cartesian one.
constexpr geometry::PointD PlaneOrder(Point point, Units units) {
  return units == Units::kGeodetic ? geometry::PointD{point.longitude(), point.latitude()}
                                   : geometry::PointD{point.x(), point.y()};
}
/// The reverse of PlaneOrder: the stored point of a position in plane order.
constexpr Point FromPlaneOrder(geometry::PointD point, Units units) {
  return units == Units::kGeodetic ? Point::Geodetic(point.y, point.x)
                                   : Point::Cartesian(point.x, point.y);
}

enum class Corner : std::uint8_t { kNorthWest, kSouthWest, kSouthEast, kNorthEast };
/// The four corners in the order of point records 2 to 5: NW, SW, SE, NE.
using Corners = std::array<Point, 4>;

/// Record 1 of the index.
struct IndexHeaderRecord {
  std::int32_t entryCount = 0;                           ///< index entries, live and deleted
  float reservedValue = 5;                               ///< carried unchanged; no reader uses it
  std::int32_t lastPointRecord = kFirstPointRecord - 1;  ///< the highest point record in use
  friend bool operator==(const IndexHeaderRecord&, const IndexHeaderRecord&) = default;
};

/// What the header routines write and read: the index header, the title and the corners.
struct DataBaseHeader {
  IndexHeaderRecord index;
  std::string title;  ///< trailing blanks removed when read
  Corners corners{};
};

/// Index record n + 1, for entry n. Both record numbers are negated while the entry is deleted.
struct IndexEntryRecord {
  std::int32_t firstRecord = 0;
  std::int32_t lastRecord = 0;
  float code = 0;
  float p1 = 0;
  float p2 = 0;
  friend bool operator==(const IndexEntryRecord&, const IndexEntryRecord&) = default;

  // Whether an entry is live is read from its first record number alone: positive while live,
  // negated while deleted, 0 for a record never written, which is neither.

  /// Readers that walk the entries take only these; 0 (never written) is not live.
  bool isLive() const { return firstRecord > 0; }
  /// Deleted, and so recoverable: both record numbers negated.
  bool isDeleted() const { return firstRecord < 0; }
  /// Live with a positive last record too: what the operations that copy or project every
  /// point of an entry take. They pass over a live entry whose last record is not positive
  /// instead of naming it damaged.
  bool isLiveToItsEnd() const { return isLive() && lastRecord > 0; }
  /// The points as stored: |lastRecord| - |firstRecord| + 1, which is 0 for an empty entry.
  std::int32_t storedCount() const;
};

/// An index entry as `ReadIndexEntry` gives it: the record as stored, and how much of it a
/// reader takes. Edits go through the record, so that an entry longer than the readers' tables
/// keeps its stored record numbers.
struct IndexEntry {
  std::int32_t number = 0;  ///< the entry's number: its index record is number + 1
  IndexEntryRecord record;
  std::int32_t count = 0;  ///< points a reader takes: storedCount(), at most kMaxEntryPoints

  /// The last record a reader takes (negative while deleted): lastRecord, or for a longer entry
  /// the record of its 5000th point.
  std::int32_t readLastRecord() const;
};

/// One map feature: its index record and the points a reader takes.
struct Entry {
  std::int32_t number = 0;
  IndexEntryRecord record;
  std::vector<Point> points;
};

/// The meaning of an entry code by its range of hundreds.
enum class CodeClass : std::uint8_t {
  kNone,            ///< below 1, 900 and above, and a fraction between two ranges
  kLine,            ///< 1-99
  kSymbol,          ///< 100-199: P1 label value or label record, P2 label angle
  kOrientedSymbol,  ///< 200-299: P1 azimuth in degrees
  kSymbolSet,       ///< 300-399: P1 symbol number, P2 size
  kArea,            ///< 400-499
  kText,            ///< 500-599: P1 text block, P2 text height
  kSmoothedLine,    ///< 600-699
  kSmoothedText,    ///< 700-799: as kText
  kArea800,         ///< 800-899
};

/// The class of a code: the ranges 1-99, 100-199, ... 800-899 of the table above. A fraction
/// inside a range (150.5) is of its class; one between two ranges (99.5, 199.5) is of none, so
/// that every reader of the data base and of the plot control file classes a code alike.
CodeClass ClassOfCode(float code);

/// The code that ends input in the digitizing dialogues; like 0, it is never stored.
constexpr float kEndOfInputCode = 999;

}  // namespace orv::database
