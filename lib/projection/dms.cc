#include "projection/dms.h"

#include <cctype>
#include <cmath>

namespace orv::projection {
namespace {

void UpperCase(std::string& text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

double UnsignedDegrees(const DmsGroup& group) {
  return std::fabs(group.degrees) + std::fabs(group.minutes) / 60 + std::fabs(group.seconds) / 3600;
}

double DmsToDegrees(DmsGroup& group) {
  UpperCase(group.letter);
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
  UpperCase(group.letter);
  const bool positive = group.letter == (axis == Axis::kLatitude ? "N" : "E");
  const double value = UnsignedDegrees(group);
  return positive ? value : -value;
}

double GroupToDegrees(DmsGroup& group, Axis axis, LetterRule rule) {
  return rule == LetterRule::kStrict ? DmsToDegrees(group) : DmsValueToDegrees(group, axis);
}

}  // namespace orv::projection
