/*
 * Reads number items, string items, whole lines and raw characters from a byte source. An item
 * runs through BeginItem, which throws at the end of input, then a scan by TakeUntil, then
 * EndItem, which takes the separator and records it in separator_. Floating numbers first try a
 * parse in the source's own buffer and fall back to the scan and ParseNumber. Apart from
 * ReadCharacters, the readers drop zero bytes.
 */
#include "text/item_reader.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "platform/errors.h"

namespace orv::text {
namespace {

// Held as int to compare with Peek and Get, whose negative result means the end of input.
constexpr int kCr = '\r';
constexpr int kLf = '\n';

/// The value of a number item written as most are, an optional "-", digits and at most one
/// point, when std::from_chars gives it: it rounds the same decimal value to the nearest, as
/// ParsedNumber does. Everything else (signs, exponents, blanks, "%", &H, zero, a value out of
/// range) is left to ParseNumber.
template <typename T>
std::optional<T> PlainDecimal(std::string_view text) {
  std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      // Refusing other characters here also keeps std::from_chars from accepting "inf", "nan" or
      // "1e5".
      return std::nullopt;
    }
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (!digits || error != std::errc() || stop != end || value == 0)
    return std::nullopt;
  return value;
}

}  // namespace

// Zero bytes are consumed here, even when the caller only looks.
int ItemReader::Peek() {
  while (source_.Peek() == 0)
    source_.Get();
  return source_.Peek();
}

int ItemReader::Get() {
  Peek();
  return source_.Get();
}

// Leaves the stopping byte unread and returns quietly at the end of input; a null out discards the
// bytes. With dropLf, stop must not ask for a line feed, since the buffered scan drops it before
// asking.
template <typename Stop>
void ItemReader::TakeUntil(Stop stop, std::string* out, bool dropLf) {
  for (;;) {
    // The bytes the source holds ready are scanned in place; where it holds none, one byte
    // is taken the slow way, and the next may begin a new run.
    const std::string_view ready = source_.Buffered();
    if (ready.empty()) {
      const int c = Peek();
      if (c < 0 || stop(c))
        return;
      Get();
      if (out != nullptr && !(dropLf && c == kLf))
        out->push_back(static_cast<char>(c));
      continue;
    }
    // The bytes between those dropped are appended in runs.
    std::size_t i = 0;
    // Start of the bytes not yet appended. With dropLf and a stop at the comma, "12\n3," appends
    // "12", moves run to 3, appends "3" and skips 4 bytes, so the comma stays.
    std::size_t run = 0;
    for (; i < ready.size(); ++i) {
      const char c = ready[i];
      if (c == '\0' || (dropLf && c == '\n')) {
        if (out != nullptr)
          out->append(ready.substr(run, i - run));
        run = i + 1;
        continue;
      }
      // Without the cast, a byte above 127 could be negative where char is signed, unlike on the
      // slow path.
      if (stop(static_cast<unsigned char>(c)))
        break;
    }
    if (out != nullptr)
      out->append(ready.substr(run, i - run));
    source_.Skip(i);
    if (i < ready.size())
      return;
  }
}

void ItemReader::SkipBlanks() {
  TakeUntil([](int c) { return c != ' '; }, nullptr, false);
}

void ItemReader::BeginItem() {
  SkipBlanks();
  if (Peek() < 0)
    PastEnd();
}

// When no separator follows, nothing more is taken: in "12 34" the first item ends with kNone and
// the next starts at the 3. The end of input is no error here; the next BeginItem throws.
void ItemReader::EndItem() {
  SkipBlanks();
  int c = Peek();
  if (c == ',') {
    Get();
    separator_ = Separator::kComma;
  } else if (c == kCr) {
    Get();
    if (!source_.isDevice() && Peek() == kLf)
      Get();
    separator_ = Separator::kLineEnd;
  } else if (c < 0) {
    separator_ = Separator::kEnd;
  } else {
    separator_ = Separator::kNone;
  }
}

void ItemReader::PastEnd() const {
  throw platform::DeviceError(platform::ErrorNumber::kInputPastEnd, "Input past end of " + name_);
}

// Does not return, and callers rely on it: they dereference their optional straight afterwards.
void ItemReader::Overflow(const std::string& text, std::string_view kind) const {
  throw platform::DeviceError(
      platform::ErrorNumber::kOverflow,
      "Overflow reading " + name_ + ": the number " + text + " does not fit " + std::string(kind));
}

void ItemReader::ScanNumberItem(std::string& text) {
  text.clear();
  BeginItem();
  TakeUntil([](int c) { return c == ' ' || c == ',' || c == kCr; }, &text, true);
  EndItem();
}

NumberItem ItemReader::ReadNumberItem() {
  NumberItem item;
  ScanNumberItem(item.text);
  std::string_view number = item.text;
  std::size_t start = number.find_first_not_of(" \t\n");
  number.remove_prefix(start == std::string_view::npos ? number.size() : start);
  if (!number.empty() && number.front() == '%')
    number.remove_prefix(1);
  item.number = ParseNumber(number);
  const bool whole = item.number.hasDigits && item.number.length == number.size();
  // An empty item counts as well formed, though holdsNumber is false for it. holdsNumber in turn
  // ignores the separator.
  item.wellFormed = (item.text.empty() || whole) && separator_ != Separator::kNone;
  // A tab a text editor left after the number is no part of it.
  const std::size_t last = number.find_last_not_of('\t');
  item.holdsNumber =
      item.number.hasDigits && last != std::string_view::npos && item.number.length == last + 1;
  return item;
}

std::int16_t ItemReader::ReadInt16() {
  NumberItem item = ReadNumberItem();
  auto value = item.number.ToInt16();
  if (!value)
    Overflow(item.text, "an integer (-32768 to 32767)");
  return *value;
}

// Consumes nothing unless it succeeds, so ReadFloating can start again from the same bytes. With "
// 12.5,7" ready, start is 1 and the scan stops at 5; Skip(5) leaves the comma for EndItem.
template <typename T>
std::optional<T> ItemReader::ReadPlainDecimalInPlace() {
  const std::string_view ready = source_.Buffered();
  std::size_t i = 0;
  while (i < ready.size() && ready[i] == ' ')
    ++i;
  const std::size_t start = i;
  for (; i < ready.size(); ++i) {
    const char c = ready[i];
    if (c == ' ' || c == ',' || c == '\r')
      break;
    if (c == '\0' || c == '\n')  // dropped from an item: the slow way knows how
      return std::nullopt;
  }
  if (i == ready.size())  // the item may go on past the bytes held ready
    return std::nullopt;
  const std::optional<T> value = PlainDecimal<T>(ready.substr(start, i - start));
  if (!value)
    return std::nullopt;
  source_.Skip(i);
  EndItem();
  return value;
}

template <typename T>
T ItemReader::ReadFloating(std::string_view kind) {
  if (const std::optional<T> plain = ReadPlainDecimalInPlace<T>())
    return *plain;
  ScanNumberItem(numberText_);
  // Catches plain numbers that ran past the buffer or had bytes dropped from them.
  if (const std::optional<T> plain = PlainDecimal<T>(numberText_))
    return *plain;
  std::string_view number = numberText_;
  const std::size_t start = number.find_first_not_of(" \t\n");
  number.remove_prefix(start == std::string_view::npos ? number.size() : start);
  if (!number.empty() && number.front() == '%')
    number.remove_prefix(1);
  const ParsedNumber parsed = ParseNumber(number);
  std::optional<T> value;
  if constexpr (std::is_same_v<T, float>) {
    value = parsed.ToSingle();
  } else {
    value = parsed.ToDouble();
  }
  if (!value)
    Overflow(numberText_, kind);
  return *value;
}

float ItemReader::ReadSingle() {
  return ReadFloating<float>("a single-precision number");
}

double ItemReader::ReadDouble() {
  return ReadFloating<double>("a double-precision number");
}

// A quote counts only as the first character after blanks; commas and line ends are then part of
// the text. Unquoted text loses leading blanks and tabs but only trailing blanks.
std::string ItemReader::ReadString() {
  BeginItem();
  std::string value;
  quoteOpen_ = false;
  if (Peek() == '"') {
    Get();
    TakeUntil([](int c) { return c == '"'; }, &value, false);
    // At the end of input Get is negative, so quoteOpen_ becomes true and the text read so far is
    // still returned.
    quoteOpen_ = Get() != '"';  // the closing quote, when there is one
  } else {
    TakeUntil([](int c) { return c == ',' || c == kCr; }, &value, true);
    std::size_t first = value.find_first_not_of(" \t");
    value.erase(0, first == std::string::npos ? value.size() : first);
    std::size_t last = value.find_last_not_of(' ');
    value.resize(last == std::string::npos ? 0 : last + 1);
  }
  EndItem();
  return value;
}

Item ItemReader::ReadItem(ItemKind kind) {
  switch (kind) {
    case ItemKind::kInt16:
      return ReadInt16();
    case ItemKind::kSingle:
      return ReadSingle();
    case ItemKind::kDouble:
      return ReadDouble();
    case ItemKind::kString:
      break;
  }
  return ReadString();
}

// If one item throws, those read before it are lost to the caller and stay consumed.
std::vector<Item> ItemReader::ReadItems(std::span<const ItemKind> kinds) {
  std::vector<Item> items;
  items.reserve(kinds.size());
  for (ItemKind kind : kinds)
    items.push_back(ReadItem(kind));
  return items;
}

// Only a carriage return ends the line, so a lone line feed stays in the text. A last line without
// one is returned as it is, and separator_ is left alone.
std::string ItemReader::ReadWholeLine() {
  if (Peek() < 0)
    PastEnd();
  std::string line;
  TakeUntil([](int c) { return c == kCr; }, &line, false);
  if (Get() == kCr && !source_.isDevice() && Peek() == kLf)
    Get();
  return line;
}

// Reads source_ directly, so zero bytes and line ends count as characters. A count of 0 succeeds
// even at the end of input.
std::string ItemReader::ReadCharacters(std::size_t count) {
  std::string text;
  text.reserve(count);
  while (text.size() < count) {
    int c = source_.Get();
    if (c < 0)
      PastEnd();
    text.push_back(static_cast<char>(c));
  }
  return text;
}

}  // namespace orv::text
