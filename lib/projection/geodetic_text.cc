#include "projection/geodetic_text.h"

#include <cmath>
#include <string_view>

#include "text/numbers.h"

namespace orv::projection {
namespace {

/// The digits of a non-negative number, cut to `width` characters, written from `column`
/// (0-based) on.
void Place(std::string& line, std::size_t column, std::size_t width, const std::string& digits) {
  const std::string_view shown = std::string_view(digits).substr(0, width);
  line.replace(column, shown.size(), shown);
}

}  // namespace

std::string FormatGeodeticCoordinate(Axis kind, double value) {
  char letter = ' ';
  if (value > 0)
    letter = kind == Axis::kLatitude ? 'N' : 'E';
  else if (value < 0)
    letter = kind == Axis::kLatitude ? 'S' : 'W';

  const double v = std::fabs(value);
  double degrees = std::trunc(v);
  double fraction = v - degrees;
  double minutes = std::trunc(fraction * 60);
  fraction = fraction * 60 - minutes;
  // The seconds are shown as a single; rounding to it can make them 60.
  float seconds = static_cast<float>(fraction * 60);
  if (seconds < 0.0001F)
    seconds = 0;
  if (seconds >= 60) {
    minutes += 1;
    seconds -= 60;
  }
  if (minutes >= 60) {
    degrees += 1;
    minutes -= 60;
  }

  std::string line(13, ' ');
  // The text forms without their sign position. Seconds are written in fixed form: cut to five
  // characters, the exponent form of a small value ("8.639E-03") would read as 8.6 seconds.
  Place(line, 0, 3, text::NumberText(degrees).substr(1));
  Place(line, 4, 2, text::NumberText(minutes).substr(1));
  Place(line, 7, 5, text::FixedForm(seconds));
  line[12] = letter;
  return line;
}

}  // namespace orv::projection
