#pragma once

// Writing values through a template.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv::text {

/// A value for a template field: a number of one of the three kinds, or a string.
using TemplateValue = std::variant<std::int16_t, float, double, std::string_view>;

/// A template: field specifications and literal characters.
///
/// | specification        | field                                                          |
/// |----------------------|----------------------------------------------------------------|
/// | `#` repeated         | a number; each `#` one position before the point or one place   |
/// |                      | after it                                                        |
/// | `.` in a number field| the decimal point; the `#` after it are the decimal places      |
/// | `,` among or right   | one more position, and the digits before the point grouped by   |
/// | after the `#` before | three with commas                                               |
/// | the point            |                                                                 |
/// | `,` after the places | ends the field; a literal comma                                 |
/// | `!`                  | the first character of a string                                 |
/// | `\`, n blanks, `\`   | a string of n + 2 characters                                    |
/// | anything else        | copied as it stands                                             |
///
/// A number is rounded to the places of its field, a half away from zero on its decimal
/// digits, and right-aligned with leading blanks. A negative value takes one position for its
/// "-" right before the first digit. When the field has positions before the point and the
/// integer part is 0, one "0" is written before the point. A number that does not fit is written
/// whole behind a "%" (the line grows); one that would exceed the field by more than four
/// characters is written after the "%" in exponent form (ExponentForm). The item reader skips that
/// "%", so the value reads back whole.
///
/// The decimal digits of a number are the shortest that read back as the same value of its
/// kind: a single shows at most 9 significant digits, a double at most 17 (a 17th only where
/// 16 digits would not tell the double from its neighbours); the places of a wide field beyond
/// them are zeros. A single written through a template and read back into a single is
/// therefore the same single whenever the field has places for its digits, and 0.1f through
/// "#.####" is 0.1000, not the binary expansion.
///
/// Strings are cut or padded with blanks to the field. Values are taken by the fields in turn;
/// when they are used up, the literals up to the next field are still written; when the fields
/// are used up and values remain, the template starts again.
///
/// A template without a field, a number field of more than 24 digit positions, or a value of
/// the wrong kind for its field is a fault of the writer: std::invalid_argument.
class UsingTemplate {
 public:
  explicit UsingTemplate(std::string_view pattern);

  /// The text of the values written through the template (no line end).
  std::string Format(std::span<const TemplateValue> values) const;

  /// Format, appended to `out`: for writers of many lines, which keep one buffer.
  void AppendFormatted(std::string& out, std::span<const TemplateValue> values) const;

  /// Format of any numbers and strings: floats are singles, other integral numbers than
  /// std::int16_t are written as doubles (exactly), a char is a one-character string.
  template <typename... Values>
  std::string operator()(const Values&... values) const {
    std::string out;
    Append(out, values...);
    return out;
  }

  /// operator(), appended to `out`.
  template <typename... Values>
  void Append(std::string& out, const Values&... values) const {
    if constexpr (sizeof...(Values) == 0) {
      AppendFormatted(out, {});
    } else {
      const TemplateValue list[] = {ToValue(values)...};
      AppendFormatted(out, list);
    }
  }

 private:
  struct Literal {
    std::string text;
  };
  struct NumberField {
    int before = 0;  ///< positions before the point, grouping commas included
    int places = 0;  ///< digit places after the point
    bool point = false;
    bool grouped = false;
  };
  struct FirstCharacter {};
  struct StringField {
    std::size_t width = 0;
  };
  using Segment = std::variant<Literal, NumberField, FirstCharacter, StringField>;

  template <typename T>
  static TemplateValue ToValue(const T& value) {
    if constexpr (std::same_as<T, float> || std::same_as<T, double> ||
                  std::same_as<T, std::int16_t>) {
      return value;
    } else if constexpr (std::same_as<T, char>) {
      return std::string_view(&value, 1);  // a character is a one-character string
    } else if constexpr (std::integral<T>) {
      return static_cast<double>(value);
    } else {
      return std::string_view(value);
    }
  }

  /// Appends the number as its field shows it.
  static void WriteNumber(std::string& out, const NumberField& field, const TemplateValue& value);

  std::string pattern_;
  std::vector<Segment> segments_;
};

/// Writes values through a template given as text (see UsingTemplate).
template <typename... Values>
std::string FormatUsing(std::string_view pattern, const Values&... values) {
  return UsingTemplate(pattern)(values...);
}

}  // namespace orv::text
