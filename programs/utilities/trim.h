#pragma once

// Trimming on a polygon border (menu choices 3 and 5): lines are cut where they cross the
// border, point-like entries are kept or dropped whole, symbol sets point by point. No screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "map/database/records.h"
#include "map/geometry/point.h"
#include "map/geometry/point_in_polygon.h"
#include "platform/files.h"

namespace orv::orvtools {

/// The points a border polygon may have: from a data base, and from a border points file.
inline constexpr std::size_t kMaxDataBaseBorderPoints = 1500;
inline constexpr std::size_t kMaxFileBorderPoints = 5000;

/// The bisection's tolerance on each coordinate: for a border from a data base, and from a
/// border points file (the single-precision 1E-05).
inline constexpr double kDataBaseBorderTolerance = 1e-9;
inline constexpr double kFileBorderTolerance = static_cast<double>(1e-5f);

/// A closed border polygon in plane positions (longitude or X as x, latitude or Y as y).
struct Border {
  std::vector<geometry::PointD> ring;
  geometry::BoxD box;
};
Border MakeBorder(std::vector<geometry::PointD> ring);

enum class KeptSide : std::uint8_t { kInside, kOutside };

struct TrimRule {
  KeptSide kept = KeptSide::kInside;
  double tolerance = kDataBaseBorderTolerance;
};

/// Whether `p` is kept: a point on the border counts as inside.
bool IsKept(const Border& border, const TrimRule& rule, geometry::PointD p);

/// The crossing of the border by the segment from `kept` to `dropped`, found by halving the
/// segment until both halves' components are within the tolerance, or until halving no longer
/// moves a point (a tolerance finer than the numbers resolve).
geometry::PointD CrossingPoint(const Border& border, const TrimRule& rule, geometry::PointD kept,
                               geometry::PointD dropped);

/// The pieces of a line that are kept, each with the crossing points where it leaves or enters.
std::vector<std::vector<geometry::PointD>> CutLine(const Border& border, const TrimRule& rule,
                                                   std::span<const geometry::PointD> line);

/// What remains of an entry of `units` on `border`: the point lists of the entries to write,
/// in order (none when nothing is kept). std::nullopt for an area, which cannot be trimmed.
std::optional<std::vector<std::vector<database::Point>>> TrimEntry(const Border& border,
                                                                   const TrimRule& rule,
                                                                   database::Units units,
                                                                   const database::Entry& entry);

/// A border points file opened for reading, and how its points are written: X,Y (cartesian),
/// latitude,longitude in decimal degrees, or two degree-minute-second groups with their
/// hemisphere letters.
struct BorderFile {
  std::unique_ptr<platform::TextReader> file;
  database::Units units = database::Units::kCartesian;
  bool decimalDegrees = false;
};

/// The points of a border points file, to its end. OperationError, naming the file, for a file
/// that holds no point, more than kMaxFileBorderPoints, or ends inside a point.
Border ReadBorderFile(BorderFile& border);

}  // namespace orv::orvtools
