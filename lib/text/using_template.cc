/*
 * Turns a template's text into a list of segments once, in the constructor, and then writes values
 * through that list as often as wanted. AppendFormatted walks the segments in order, copying
 * literals and giving one value to each field, and goes back to the first segment while values
 * remain. Numbers go to WriteNumber, which rounds to decimal digits first and measures the result
 * before it writes a character, so that overflow is settled in advance. Formatting changes only
 * the caller's buffer, never the template.
 */
#include "text/using_template.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/errors.h"
#include "text/decimal.h"
#include "text/numbers.h"

namespace orv::text {
namespace {

constexpr int kMostDigitPositions = 24;
// Beyond this many characters too wide, a number is written in exponent form.
constexpr std::size_t kMostOverflow = 4;

// Joins several lambdas into one visitor, so that std::visit picks the one matching the
// alternative held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

/// Writes `n` digits of `value` from digit `first` on (zeros outside its digits); returns the
/// end.
char* CopyDigits(char* out, const SmallDecimal& value, int first, std::size_t n) {
  // The range asked for may start before the digits or run past them. For the single digit 5,
  // first -1 and n 3 give last 2, from 0 and to 1, so "050" is written.
  const int last = first + static_cast<int>(n);
  const int from = std::max(first, 0);
  const int to = std::min(last, value.count);
  // A range wholly outside the digits must leave here: with first -5 and n 2, the fill below would
  // write five zeros instead of two.
  if (from >= to)
    return std::fill_n(out, n, '0');
  out = std::fill_n(out, from - first, '0');
  out = std::copy(value.digits.data() + from, value.digits.data() + to, out);
  return std::fill_n(out, last - to, '0');
}

}  // namespace

UsingTemplate::UsingTemplate(std::string_view pattern) : pattern_(pattern) {
  std::string literal;
  auto flush = [&] {
    if (!literal.empty())
      segments_.emplace_back(Literal{std::move(literal)});
    // A moved-from string has no specified content, so it is emptied before the next literal is
    // gathered.
    literal.clear();
  };
  // Gives a NUL past the end, which matches no template character, so the scans below stop there
  // without their own bounds checks.
  auto at = [&](std::size_t i) { return i < pattern.size() ? pattern[i] : '\0'; };
  bool anyField = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // A point opens a number field only when a # follows it; otherwise it is literal text.
    if (c == '#' || (c == '.' && at(i + 1) == '#')) {
      flush();
      NumberField field;
      int hashes = 0;
      while (at(i) == '#' || (at(i) == ',' && hashes > 0)) {
        if (at(i) == '#') {
          ++hashes;
        } else {
          field.grouped = true;
        }
        // A comma widens the field like a # but is no digit position: "##,###.##" has before 6 and
        // places 2, yet counts 7 digits against the limit.
        ++field.before;
        ++i;
      }
      if (at(i) == '.') {
        field.point = true;
        ++i;
        while (at(i) == '#') {
          ++field.places;
          ++i;
        }
      }
      if (hashes + field.places > kMostDigitPositions) {
        throw std::invalid_argument("the template \"" + pattern_ + "\" has a number field of " +
                                    std::to_string(hashes + field.places) +
                                    " digit positions; 24 is the most");
      }
      segments_.emplace_back(field);
      anyField = true;
    } else if (c == '!') {
      flush();
      segments_.emplace_back(FirstCharacter{});
      anyField = true;
      ++i;
    } else if (c == '\\') {
      // Looks ahead for the closing backslash over blanks only. Without one, this backslash is a
      // literal and the blanks after it are read again as literal text.
      std::size_t j = i + 1;
      while (at(j) == ' ')
        ++j;
      if (at(j) == '\\') {
        flush();
        segments_.emplace_back(StringField{j - i + 1});
        anyField = true;
        i = j + 1;
      } else {
        literal.push_back(c);
        ++i;
      }
    } else {
      literal.push_back(c);
      ++i;
    }
  }
  flush();
  // AppendFormatted relies on this: with values left and no field to take them, its loop would
  // never end.
  if (!anyField) {
    throw std::invalid_argument("the template \"" + pattern_ + "\" has no field");
  }
}

void UsingTemplate::WriteNumber(std::string& out, const NumberField& field,
                                const TemplateValue& value) {
  auto finite = [](auto v) {
    if (!std::isfinite(v)) {
      throw platform::DeviceError(platform::ErrorNumber::kOverflow,
                                  "Overflow: a number that is not finite cannot be written");
    }
    return v;
  };
  const SmallDecimal rounded = std::visit(
      Overloaded{
          [&](std::int16_t v) { return RoundPlaces(SmallIntegerDecimal(v), field.places); },
          [&](float v) { return RoundPlaces(SmallShortestDecimal(finite(v)), field.places); },
          [&](double v) { return ShortestRoundedToPlaces(finite(v), field.places); },
          [](std::string_view v) -> SmallDecimal {
            throw std::invalid_argument("the string \"" + std::string(v) +
                                        "\" was given for a number field");
          },
      },
      value);
  // The sign is the value's, even when it rounds to zero.
  const bool negative = rounded.negative;
  // The count of digits before the point; below 1 it is zero or negative, and a negative one
  // stands for zeros right after the point.
  const int magnitude = rounded.magnitude();
  const std::size_t integerDigits = magnitude > 0 ? static_cast<std::size_t>(magnitude) : 0;
  // No comma stands before the first digit: 3 digits need (3-1)/3 = 0 commas, 7 digits need 2.
  const std::size_t commas = field.grouped && integerDigits > 0 ? (integerDigits - 1) / 3 : 0;
  const std::size_t sign = negative ? 1 : 0;
  const std::size_t fraction = field.point ? 1 + static_cast<std::size_t>(field.places) : 0;
  const std::size_t width = static_cast<std::size_t>(field.before) + fraction;

  // A field with positions before the point shows the 0 of a value below 1, even where that
  // makes the number too wide for the field ("#.##" gives "%-0.50" for -0.5).
  const bool zero = integerDigits == 0 && field.before > 0;
  const std::size_t body = sign + integerDigits + commas + (zero ? 1 : 0) + fraction;
  std::size_t lead = 0;  // the blanks before the number, or its "%"
  if (body > width) {
    // In the field "##", 123456 is four too wide and becomes "%123456"; 1234567 is five too wide
    // and takes the exponent form, made from the unrounded value.
    if (body - width > kMostOverflow) {
      out.push_back('%');
      out += std::visit(Overloaded{
                            [](std::string_view) { return std::string(); },
                            [](auto v) { return ExponentForm(v); },
                        },
                        value);
      return;
    }
    lead = 1;
  } else {
    lead = width - body;
  }
  const std::size_t at = out.size();
  // The blanks of the lead come from this resize; the code below then fills exactly the `body`
  // characters counted above, so both must change together.
  out.resize(at + lead + body, ' ');
  char* p = out.data() + at;
  if (body > width)
    *p = '%';
  p += lead;
  if (negative)
    *p++ = '-';
  if (field.grouped) {
    for (std::size_t k = 0; k < integerDigits; ++k) {
      // A comma goes where a multiple of three digits remains: for 1234567 at k 1 and 4, giving
      // 1,234,567.
      if (k > 0 && (integerDigits - k) % 3 == 0)
        *p++ = ',';
      *p++ = rounded.digit(static_cast<int>(k));
    }
  } else {
    p = CopyDigits(p, rounded, 0, integerDigits);
  }
  if (zero)
    *p++ = '0';
  if (field.point) {
    *p++ = '.';
    CopyDigits(p, rounded, magnitude, static_cast<std::size_t>(field.places));
  }
}

std::string UsingTemplate::Format(std::span<const TemplateValue> values) const {
  std::string out;
  AppendFormatted(out, values);
  return out;
}

void UsingTemplate::AppendFormatted(std::string& out, std::span<const TemplateValue> values) const {
  out.reserve(out.size() + pattern_.size());
  std::size_t next = 0;
  std::size_t segment = 0;
  for (;;) {
    const Segment& s = segments_[segment];
    if (const auto* literal = std::get_if<Literal>(&s)) {
      out += literal->text;
    } else {
      // The values are checked only on reaching a field, so "A# B#" with the single value 7 gives
      // "A7 B".
      if (next == values.size())
        break;
      const TemplateValue& value = values[next++];
      std::visit(Overloaded{
                     [&](const Literal&) {},
                     [&](const NumberField& field) { WriteNumber(out, field, value); },
                     [&](const FirstCharacter&) {
                       const auto* text = std::get_if<std::string_view>(&value);
                       if (text == nullptr) {
                         throw std::invalid_argument(
                             "a number was given for the string field "
                             "\"!\" of \"" +
                             pattern_ + "\"");
                       }
                       // An empty string still fills its one column, which keeps later columns in
                       // place.
                       out.push_back(text->empty() ? ' ' : text->front());
                     },
                     [&](const StringField& field) {
                       const auto* text = std::get_if<std::string_view>(&value);
                       if (text == nullptr) {
                         throw std::invalid_argument("a number was given for a string field of \"" +
                                                     pattern_ + "\"");
                       }
                       const std::string_view cell = text->substr(0, field.width);
                       out += cell;
                       out.append(field.width - cell.size(), ' ');
                     },
                 },
                 s);
    }
    // Literals after the last field are written before this test, so "# " with 1 and 2 gives "1 2
    // ".
    if (++segment == segments_.size()) {
      if (next == values.size())
        break;
      segment = 0;
    }
  }
}

}  // namespace orv::text
