#pragma once

// Sample identifiers and the lines of a sample file. No screen.
//
// A sample's identifier is the mask's prefix, its number in exactly `digits` places with
// leading zeros, and the suffix. Each sample is one line through a template chosen by the
// coordinate kind and the layout:
//
//   1 generic       ID X Y, or ID DD MM SS.sss letter DDD MM SS.sss letter
//   2 spreadsheet   "*" "ID" then the coordinates; a map's name and corners head its samples
//   3 posting       ID, X Y 0 0 0: a posting data file (angle 0, no alternate position)
//
// The identifier field is always exactly as wide as the identifier, so every line of a run has
// its columns in the same places; in the geodetic spreadsheet layout the coordinates start at
// column 31 for every identifier up to 24 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/records.h"
#include "projection/dms.h"

namespace orv::orvsample {

enum class SampleFormat : int { kGeneric = 1, kSpreadsheet = 2, kPosting = 3 };

/// The most digits a sample number may have: it is held as a whole number, exactly.
inline constexpr int kMaxSampleDigits = 18;
/// The widest identifier the geodetic spreadsheet layout has room for before column 31.
inline constexpr int kMaxSpreadsheetIdWidth = 24;

struct SampleIdMask {
  std::string prefix;
  int digits = 0;
  std::string suffix;

  /// L: the identifier's width.
  int width() const { return static_cast<int>(prefix.size() + suffix.size()) + digits; }
};

/// Why a mask cannot be laid out in this run's layout, in the system's words; std::nullopt
/// when it can.
std::optional<std::string> MaskRefusal(const SampleIdMask& mask, database::Units units,
                                       SampleFormat format);

/// The template of one sample line (`SampleIdTemplate`). The mask must be one MaskRefusal
/// passes.
std::string SampleIdTemplate(const SampleIdMask& mask, database::Units units, SampleFormat format);

/// The identifier of sample `number` (`BuildSampleId`): prefix, the number's digits
/// right-aligned in `digits` places filled with "0", suffix.
std::string BuildSampleId(std::uint64_t number, const SampleIdMask& mask);

/// Degrees, minutes and seconds of |v|. The degrees are a whole number of any size: a site far
/// off its map (a registration gone wrong) is written with its degrees whole, wider than their
/// field, never wrapped.
struct DmsParts {
  double degrees = 0;
  std::int16_t minutes = 0;
  float seconds = 0;
  friend bool operator==(const DmsParts&, const DmsParts&) = default;
};

/// |v| split with the seconds rounded to 0.001 and carried into minutes and degrees
/// (`SplitDegreesDms`): 39.9999999999 gives 40 0 0.
DmsParts SplitDegreesDms(double v);

/// The 14-character text of a corner (`FormatDegreesDms`): degrees from position 1, minutes
/// from 5, the first 6 characters of the seconds (not rounded) from 8, the hemisphere letter
/// at 14.
std::string FormatDegreesDms(double v, projection::Axis axis);

/// The hemisphere letter of a coordinate: N (E) when it is above 0, else S (W).
char HemisphereLetter(double v, projection::Axis axis);

/// One sample line of a cartesian map.
std::string CartesianSampleLine(const std::string& pattern, SampleFormat format,
                                std::string_view id, double x, double y);
/// One sample line of a geodetic map at `latitude`, `longitude` (signed degrees).
std::string GeodeticSampleLine(const std::string& pattern, SampleFormat format, std::string_view id,
                               double latitude, double longitude);

/// The spreadsheet layout's first header line of a map: its name as typed, in quotes.
std::string MapNameLine(std::string_view name);

/// The spreadsheet layout's corner lines of a map: the method or map type text in quotes, then
/// the NW and SE corners.
std::vector<std::string> CornerHeaderLines(database::Units units, std::string_view choiceText,
                                           const database::Corners& corners);

}  // namespace orv::orvsample
