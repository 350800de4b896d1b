#include "text/using_template.h"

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

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string Grouped(const std::string& digits) {
  std::string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      result.push_back(',');
    result.push_back(digits[i]);
  }
  return result;
}

}  // namespace

UsingTemplate::UsingTemplate(std::string_view pattern) : pattern_(pattern) {
  std::string literal;
  auto flush = [&] {
    if (!literal.empty())
      segments_.emplace_back(Literal{std::move(literal)});
    literal.clear();
  };
  auto at = [&](std::size_t i) { return i < pattern.size() ? pattern[i] : '\0'; };
  bool anyField = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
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
  if (!anyField) {
    throw std::invalid_argument("the template \"" + pattern_ + "\" has no field");
  }
}

std::string UsingTemplate::WriteNumber(const NumberField& field, const TemplateValue& value) {
  auto shortest = [](auto v) {
    if (!std::isfinite(v)) {
      throw platform::DeviceError(platform::ErrorNumber::kOverflow,
                                  "Overflow: a number that is not finite cannot be written");
    }
    return ShortestDecimal(v);
  };
  Decimal digits = std::visit(
      Overloaded{
          [](std::int16_t v) { return MakeDecimal(v < 0, std::to_string(v < 0 ? -v : v), 0); },
          [&](float v) { return shortest(v); },
          [&](double v) { return shortest(v); },
          [](std::string_view v) -> Decimal {
            throw std::invalid_argument("the string \"" + std::string(v) +
                                        "\" was given for a number field");
          },
      },
      value);
  bool negative = digits.negative;
  Decimal rounded = RoundPlaces(std::move(digits), field.places);
  std::string integer = IntegerDigits(rounded);
  if (field.grouped)
    integer = Grouped(integer);
  std::string sign = negative ? "-" : "";
  std::string fraction = field.point ? '.' + FractionDigits(rounded, field.places) : "";

  std::size_t width = static_cast<std::size_t>(field.before) +
                      (field.point ? 1 + static_cast<std::size_t>(field.places) : 0);
  if (integer.empty()) {
    // A field without a point always shows its 0; one with a point shows it where the sign
    // leaves a position for it.
    bool room = sign.size() + 1 + fraction.size() <= width;
    if (!field.point || (field.before > 0 && room))
      integer.push_back('0');
  }
  std::string body = sign + integer + fraction;
  if (body.size() <= width)
    return std::string(width - body.size(), ' ') + body;
  if (integer.empty() && field.before > 0)
    body = sign + '0' + fraction;
  if (body.size() - width > kMostOverflow)
    return '%' + std::visit(Overloaded{
                                [](std::string_view) { return std::string(); },
                                [](auto v) { return ExponentForm(v); },
                            },
                            value);
  return '%' + body;
}

std::string UsingTemplate::Format(std::span<const TemplateValue> values) const {
  std::string out;
  std::size_t next = 0;
  std::size_t segment = 0;
  for (;;) {
    const Segment& s = segments_[segment];
    if (const auto* literal = std::get_if<Literal>(&s)) {
      out += literal->text;
    } else {
      if (next == values.size())
        break;
      const TemplateValue& value = values[next++];
      std::visit(Overloaded{
                     [&](const Literal&) {},
                     [&](const NumberField& field) { out += WriteNumber(field, value); },
                     [&](const FirstCharacter&) {
                       const auto* text = std::get_if<std::string_view>(&value);
                       if (text == nullptr) {
                         throw std::invalid_argument(
                             "a number was given for the string field "
                             "\"!\" of \"" +
                             pattern_ + "\"");
                       }
                       out.push_back(text->empty() ? ' ' : text->front());
                     },
                     [&](const StringField& field) {
                       const auto* text = std::get_if<std::string_view>(&value);
                       if (text == nullptr) {
                         throw std::invalid_argument("a number was given for a string field of \"" +
                                                     pattern_ + "\"");
                       }
                       std::string cell(text->substr(0, field.width));
                       cell.resize(field.width, ' ');
                       out += cell;
                     },
                 },
                 s);
    }
    if (++segment == segments_.size()) {
      if (next == values.size())
        break;
      segment = 0;
    }
  }
  return out;
}

}  // namespace orv::text
