#pragma once

// Degree-minute-second groups: degrees, minutes and seconds with a hemisphere letter, as they
// are typed at the keyboard or read from a text file.

#include <stdexcept>
#include <string>

namespace orv::projection {

/// The four items of a group. The signs of the three numbers are ignored; the letter alone
/// gives the sign.
struct DmsGroup {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  std::string letter;
};

/// A hemisphere letter that is none of N, S, E, W, on a group whose value is not 0. The
/// message is the one the dialogue prints before it asks again.
class InvalidHemisphereLetter : public std::runtime_error {
 public:
  InvalidHemisphereLetter() : std::runtime_error("INVALID CODE ") {}
};

/// |degrees| + |minutes| / 60 + |seconds| / 3600, without a sign. Minutes or seconds of 60 or
/// more are not refused.
double UnsignedDegrees(const DmsGroup& group);

/// degrees x 3600 + minutes x 60 + seconds, each as typed, rounded to whole seconds of arc
/// (halves to the even neighbour): the spacing of grid lines and tick marks typed as DD,MM,SS.
double WholeArcSeconds(double degrees, double minutes, double seconds);

/// The group in signed decimal degrees: "N" and "E" positive, "S" and "W" negative. The letter
/// is upper-cased in place. Throws InvalidHemisphereLetter for any other letter unless the
/// value is 0, which needs no sign. Nothing checks that a latitude has N or S.
double DmsToDegrees(DmsGroup& group);

enum class Axis { kLatitude, kLongitude };

/// The sample digitizing program's rule: the letter is upper-cased in place; a latitude whose
/// letter is not "N" is south, a longitude whose letter is not "E" is west; nothing is refused.
double DmsValueToDegrees(DmsGroup& group, Axis axis);

/// Which of the two letter rules a program's build converts groups by.
enum class LetterRule {
  kStrict,      ///< DmsToDegrees: N, S, E or W, else refused
  kSampleRule,  ///< DmsValueToDegrees: not N (latitude) or not E (longitude) is negative
};

/// The group in signed degrees by `rule`; `axis` says which letter the sample rule expects.
double GroupToDegrees(DmsGroup& group, Axis axis, LetterRule rule);

}  // namespace orv::projection
