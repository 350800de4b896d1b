/*
 * Builds the text of sample identifiers and sample file lines from values alone, without touching
 * the screen or a file. A mask that MaskRefusal passes gives a template through SampleIdTemplate
 * and an identifier through BuildSampleId, and the two line functions fill that template. Template
 * and line must be made for the same units and format, since the values are matched to the fields
 * by position. Angles go through Split, which drops the sign, so the hemisphere letter is taken
 * from the signed value.
 */
#include "samples/sample_file.h"

#include <cmath>
#include <string>

#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvsample {
namespace {

using database::Units;
using projection::Axis;

constexpr char kQuote = '"';
constexpr char kMarker = '*';

/// "\" + (L - 2 blanks) + "\", or "!" for a one-character identifier.
std::string IdField(int width) {
  // The backslash form spans at least two characters, so an identifier of width 1 needs the
  // single-character field.
  if (width <= 1)
    return "!";
  std::string field(static_cast<std::size_t>(width), ' ');
  field.front() = '\\';
  field.back() = '\\';
  return field;
}

/// Degrees, minutes and seconds of |v|; with `round` the seconds are rounded to 0.001 first.
DmsParts Split(double v, bool round) {
  const double a = std::fabs(v);
  double degrees = std::trunc(a);
  const double minutesWithFraction = (a - degrees) * 60;
  double minutes = std::trunc(minutesWithFraction);
  double seconds = (minutesWithFraction - minutes) * 60;
  // Rounding can reach a full 60. For 39.9999999999 the parts are 39, 59 and 59.9999996; the
  // seconds round to 60, the minutes become 60, and the carries below end at 40 0 0.
  if (round)
    seconds = std::trunc(seconds * 1000 + 0.5) * 0.001;
  if (seconds < 0.001)
    seconds = 0;
  // Seconds carry before minutes, because this carry can itself bring the minutes to 60.
  if (seconds >= 60) {
    minutes += 1;
    seconds -= 60;
  }
  if (minutes > 59) {
    degrees += 1;
    minutes -= 60;
  }
  return {degrees, static_cast<std::int16_t>(minutes), static_cast<float>(seconds)};
}

/// The number's text without its sign position.
std::string Unsigned(const std::string& text) {
  // The values passed in are never negative, so the dropped first character carries no
  // information.
  return text.substr(1);
}

}  // namespace

std::optional<std::string> MaskRefusal(const SampleIdMask& mask, Units units, SampleFormat format) {
  if (mask.digits < 1)
    return "INVALID MASK - THE NUMBER NEEDS AT LEAST 1 DIGIT";
  if (mask.digits > kMaxSampleDigits)
    return "INVALID MASK - NO MORE THAN " + std::to_string(kMaxSampleDigits) + " DIGITS";
  // Just this layout pads the identifier to 24 places. A wider one would make the count of blanks
  // in SampleIdTemplate negative, which turns into a huge size when cast.
  if (units == Units::kGeodetic && format == SampleFormat::kSpreadsheet &&
      mask.width() > kMaxSpreadsheetIdWidth)
    return "INVALID MASK - SAMPLE ID LONGER THAN " + std::to_string(kMaxSpreadsheetIdWidth) +
           " CHARACTERS";
  return std::nullopt;
}

std::string SampleIdTemplate(const SampleIdMask& mask, Units units, SampleFormat format) {
  const int width = mask.width();
  const std::string id = IdField(width);
  if (units == Units::kCartesian) {
    switch (format) {
      case SampleFormat::kGeneric:
        return id + "  ######.###  ######.###";
      case SampleFormat::kSpreadsheet:
        // The single-character fields take the quotes and the asterisk as values, which
        // CartesianSampleLine passes in this order around the identifier.
        return "!!!!" + id + "!  ######.###  ######.###";
      case SampleFormat::kPosting:
        return id + ",  ######.###  ######.### 0 0 0";
    }
  }
  switch (format) {
    case SampleFormat::kGeneric:
      return id + "## ## ##.###!### ## ##.###!";
    case SampleFormat::kSpreadsheet:
      // Five characters, the identifier, a quote and the padding make 30 columns: a width of 6
      // gives 5 + 6 + 1 + 18, so the degrees start at column 31.
      return "!!! !" + id + "!" + std::string(static_cast<std::size_t>(24 - width), ' ') +
             "## ## ##.###! ### ## ##.###!";
    case SampleFormat::kPosting:
      return id + ", ## ## ##.### !, ### ## ##.### !, 0 0 0";
  }
  return {};
}

std::string BuildSampleId(std::uint64_t number, const SampleIdMask& mask) {
  std::string digits = std::to_string(number);
  const auto places = static_cast<std::size_t>(mask.digits);
  // Number 42 in 4 places becomes 0042. A number with more digits than places is left whole, not
  // cut.
  if (digits.size() < places)
    digits.insert(0, places - digits.size(), '0');
  return mask.prefix + digits + mask.suffix;
}

DmsParts SplitDegreesDms(double v) {
  return Split(v, true);
}

char HemisphereLetter(double v, Axis axis) {
  if (axis == Axis::kLatitude)
    return v > 0 ? 'N' : 'S';
  return v > 0 ? 'E' : 'W';
}

std::string FormatDegreesDms(double v, Axis axis) {
  const DmsParts parts = Split(v, false);
  std::string text(14, ' ');
  const std::string degrees = Unsigned(text::NumberText(parts.degrees));
  const std::string minutes = std::to_string(parts.minutes);
  // Six characters from index 7 end at index 12, which leaves index 13 for the letter.
  const std::string seconds = Unsigned(text::NumberText(parts.seconds)).substr(0, 6);
  // Each replace overwrites as many blanks as it inserts, so the later parts keep their columns:
  // 45.5 north gives 45 at index 0, 30 at 4 and 0 at 7.
  text.replace(0, degrees.size(), degrees);
  text.replace(4, minutes.size(), minutes);
  text.replace(7, seconds.size(), seconds);
  text[13] = HemisphereLetter(v, axis);
  return text.substr(0, 14);
}

std::string CartesianSampleLine(const std::string& pattern, SampleFormat format,
                                std::string_view id, double x, double y) {
  const text::UsingTemplate line(pattern);
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  // This template has five more fields than the others, for the quotes and the marker, so it needs
  // its own argument list.
  if (format == SampleFormat::kSpreadsheet)
    return line(kQuote, kMarker, kQuote, kQuote, id, kQuote, fx, fy);
  return line(id, fx, fy);
}

std::string GeodeticSampleLine(const std::string& pattern, SampleFormat format, std::string_view id,
                               double latitude, double longitude) {
  const text::UsingTemplate line(pattern);
  const DmsParts lat = SplitDegreesDms(latitude);
  const DmsParts lon = SplitDegreesDms(longitude);
  // Read from the signed coordinate, because the split parts no longer tell north from south or
  // east from west.
  const char latLetter = HemisphereLetter(latitude, Axis::kLatitude);
  const char lonLetter = HemisphereLetter(longitude, Axis::kLongitude);
  if (format == SampleFormat::kSpreadsheet)
    return line(kQuote, kMarker, kQuote, kQuote, id, kQuote, lat.degrees, lat.minutes, lat.seconds,
                latLetter, lon.degrees, lon.minutes, lon.seconds, lonLetter);
  return line(id, lat.degrees, lat.minutes, lat.seconds, latLetter, lon.degrees, lon.minutes,
              lon.seconds, lonLetter);
}

std::string MapNameLine(std::string_view name) {
  std::string line(1, kQuote);
  line += name;
  line += kQuote;
  return line;
}

std::vector<std::string> CornerHeaderLines(Units units, std::string_view choiceText,
                                           const database::Corners& corners) {
  // Two opposite corners are enough for the header; the other two are not written.
  const database::Point& nw = corners[static_cast<std::size_t>(database::Corner::kNorthWest)];
  const database::Point& se = corners[static_cast<std::size_t>(database::Corner::kSouthEast)];
  std::vector<std::string> lines{MapNameLine(choiceText)};
  if (units == Units::kCartesian) {
    lines.push_back(text::FormatUsing("!  #######.###  #######.###  #######.### #######.### !",
                                      kQuote, static_cast<float>(nw.first),
                                      static_cast<float>(nw.second), static_cast<float>(se.first),
                                      static_cast<float>(se.second), kQuote));
  } else {
    // Four texts of exactly 14 characters and two quotes make a line of 58 characters; the fixed
    // widths stand in for separators.
    std::string line(1, kQuote);
    line += FormatDegreesDms(nw.latitude(), Axis::kLatitude);
    line += FormatDegreesDms(nw.longitude(), Axis::kLongitude);
    line += FormatDegreesDms(se.latitude(), Axis::kLatitude);
    line += FormatDegreesDms(se.longitude(), Axis::kLongitude);
    line += kQuote;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace orv::orvsample
