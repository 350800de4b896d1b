#include "projection/dms.h"

#include <cmath>

#include "text/letters.h"

namespace orv::projection {

double UnsignedDegrees(const DmsGroup& group) {
  return std::fabs(group.degrees) + std::fabs(group.minutes) / 60 + std::fabs(group.seconds) / 3600;
}

double WholeArcSeconds(double degrees, double minutes, double seconds) {
  return std::nearbyint(degrees * 3600 + minutes * 60 + seconds);
}

double DmsToDegrees(DmsGroup& group) {
  group.letter = text::UpperCased(group.letter);
  const double value = UnsignedDegrees(group);
  if (group.letter == "N" || group.letter == "E")
    return value;
  if (group.letter == "S" || group.letter == "W")
    return -value;
  // A wrong letter used to take the sign of the previous group, silently; only a value that
  // needs no sign is safe to accept.
  if (value == 0)
    return 0;
  throw InvalidHemisphereLetter();
}

double DmsValueToDegrees(DmsGroup& group, Axis axis) {
  group.letter = text::UpperCased(group.letter);
  const bool positive = group.letter == (axis == Axis::kLatitude ? "N" : "E");
  const double value = UnsignedDegrees(group);
  return positive ? value : -value;
}

double GroupToDegrees(DmsGroup& group, Axis axis, LetterRule rule) {
  return rule == LetterRule::kStrict ? DmsToDegrees(group) : DmsValueToDegrees(group, axis);
}

}  // namespace orv::projection
