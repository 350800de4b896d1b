#pragma once

// The profile of a digitizing run: the readings as keyed, and the section they make.
//
// Each reading carries its ProfileKey. Keys 1, 2 and 3 are contour crossings (one contour up,
// the same contour, one contour down), 4 an inflection point whose elevation is keyed on the
// cursor, 6 the end of the line, whose elevation is typed; the first reading, keyed 0, is the
// start. Later readings keyed 0 only bend the section line, and readings keyed 5 are contacts,
// whose elevations are interpolated between the profile points either side of them.

#include <cstdint>
#include <span>
#include <vector>

#include "map/geometry/point.h"
#include "sections/section_file.h"

namespace orv::sections {

/// A reading stored by the run.
struct ProfileRow {
  geometry::PointD position;  ///< digitizer units
  char key = '0';
  float elevation = 0;
  /// The contour level in force once the row was stored: what backing up over it restores.
  float level = 0;
};

/// Contour levels that are whole multiples of this are index contours.
inline constexpr float kIndexContourInterval = 100;

/// The contour at or below `start`: floor(start / interval) x interval. std::nullopt when the
/// interval is 0 or the quotient is beyond -32768..32767.
std::optional<float> FirstContourLevel(float start, float interval);

/// Whether `level` lies on an index contour.
bool IsIndexContour(float level);

/// The section of a finished run (the last row is the one keyed 6): distances along every
/// reading from the first; the first row and every row keyed neither 0 nor 5 as profile
/// points; the rows keyed 5 as contacts, their elevations interpolated from the profile points
/// before and after them (the elevation before when the two lie at the same distance).
Section SectionOfRun(std::span<const ProfileRow> rows, float scale);

}  // namespace orv::sections
