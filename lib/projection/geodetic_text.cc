#include "projection/geodetic_text.h"

#include <cmath>
#include <string_view>

#include "text/numbers.h"

namespace orv::projection {
namespace {

/// The text form without its sign position, cut to `width` characters, written from `column`
/// (0-based) on.
void Place(std::string& line, std::size_t column, std::size_t width, const std::string& form) {
  const std::string_view digits = std::string_view(form).substr(1, width);
  line.replace(column, digits.size(), digits);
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
  Place(line, 0, 3, text::NumberText(degrees));
  Place(line, 4, 2, text::NumberText(minutes));
  Place(line, 7, 5, text::NumberText(seconds));
  line[12] = letter;
  return line;
}

}  // namespace orv::projection
