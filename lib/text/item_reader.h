#pragma once

// Reading text item by item.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/files.h"
#include "text/numbers.h"

namespace orv::text {

/// The four kinds of variable an item read fills.
enum class ItemKind : std::uint8_t { kInt16, kSingle, kDouble, kString };
using Item = std::variant<std::int16_t, float, double, std::string>;

/// What ended an item.
enum class Separator : std::uint8_t {
  kComma,    ///< one comma, consumed
  kLineEnd,  ///< CR and one LF after it (on a device the CR alone), consumed
  kEnd,      ///< the end of the source
  kNone,     ///< another character, which stays and begins the next item
};

/// A byte source over text in memory: a typed line, or bytes a test sets up.
class StringSource final : public platform::ByteSource {
 public:
  enum class LineEnds : std::uint8_t {
    kFile,    ///< CR LF, as in a file
    kDevice,  ///< CR alone, as a serial device sends them
  };
  explicit StringSource(std::string bytes, LineEnds lineEnds = LineEnds::kFile)
      : bytes_(std::move(bytes)), device_(lineEnds == LineEnds::kDevice) {}
  int Peek() override {
    return position_ < bytes_.size() ? static_cast<unsigned char>(bytes_[position_]) : -1;
  }
  int Get() override {
    int c = Peek();
    if (c >= 0)
      ++position_;
    return c;
  }
  std::string_view Buffered() override { return std::string_view(bytes_).substr(position_); }
  void Skip(std::size_t count) override { position_ += count; }
  bool isDevice() const override { return device_; }
  bool OnlyBlanksLeft() override {
    return std::all_of(
        bytes_.begin() + static_cast<std::ptrdiff_t>(position_), bytes_.end(),
        [](char c) { return platform::IsTrailingBlank(static_cast<unsigned char>(c)); });
  }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  bool device_ = false;
};

/// A number item as it was read, before it is stored.
struct NumberItem {
  std::string text;  ///< the item's characters, line feeds and byte 0 left out
  ParsedNumber number;
  /// The item held a number and nothing else (or nothing at all), and a comma, a line end or
  /// the end of the source came after it: what a keyboard answer requires.
  bool wellFormed = false;
  /// The item held a number and nothing else: neither empty nor a letter for a digit.
  bool holdsNumber = false;
};

/// Reads the items of text files, devices and typed lines:
///
/// - Blanks before an item are skipped; the end of the source before an item begins is error 62
///   (DeviceError kInputPastEnd, naming the source).
/// - A number item runs to the next blank, comma, CR or the end; a line feed in it is ignored;
///   one "%" at its start is skipped, since the system writes a number too wide for its
///   template behind a "%". Its text is converted by ParseNumber (0 when it holds no number).
/// - A string item that begins with a double quote runs to the next double quote or the end,
///   commas and line ends included, the quotes left out. Without a quote it runs to the next
///   comma, CR or the end; line feeds are dropped; leading blanks and tabs and trailing blanks
///   are removed.
/// - After an item, blanks are skipped, then one comma or one line end is consumed (CR LF; on a
///   device the CR alone, so that a reader never waits for a byte the device will not send).
/// - Byte 0 is dropped everywhere except in ReadCharacters.
/// - Storing: an int16 is rounded to the nearest integer, halves to even; a single or a double
///   to the nearest value of its precision. A value outside the kind's range is error 6
///   (DeviceError kOverflow), naming the source and the number.
///
/// So an empty line is 0 or the empty string; a line with more items than a read asks for
/// leaves the rest to the next read; a read of more items than a line holds goes on with the
/// next line; a comma at the end of a line makes one more, empty, item.
class ItemReader {
 public:
  /// `name` names the source in messages: the file name, or the device.
  ItemReader(platform::ByteSource& source, std::string name)
      : source_(source), name_(std::move(name)) {}
  explicit ItemReader(platform::TextReader& file) : ItemReader(file, file.name()) {}

  std::int16_t ReadInt16();
  float ReadSingle();
  double ReadDouble();
  std::string ReadString();
  Item ReadItem(ItemKind kind);
  NumberItem ReadNumberItem();

  template <typename T>
  T Read() {
    if constexpr (std::is_same_v<T, std::int16_t>) {
      return ReadInt16();
    } else if constexpr (std::is_same_v<T, float>) {
      return ReadSingle();
    } else if constexpr (std::is_same_v<T, double>) {
      return ReadDouble();
    } else {
      static_assert(std::is_same_v<T, std::string>,
                    "an item is an std::int16_t, a float, a double or an std::string");
      return ReadString();
    }
  }

  /// One item read of several variables, in order: `auto [x, y] = reader.ReadItems<float,
  /// float>();`.
  template <typename... Ts>
  std::tuple<Ts...> ReadItems() {
    // A braced list is evaluated from left to right.
    return std::tuple<Ts...>{Read<Ts>()...};
  }
  std::vector<Item> ReadItems(std::span<const ItemKind> kinds);

  /// The rest of the current line, blanks, commas and quotes kept, byte 0 dropped; the CR and
  /// one LF after it (on a device the CR alone) are consumed. Error 62 at the end of the source.
  std::string ReadWholeLine();
  /// `count` bytes exactly as they come. Error 62 when the source ends before.
  std::string ReadCharacters(std::size_t count);

  /// Whether nothing but blanks, tabs, line ends and byte 0 is left (a Ctrl-Z in a file ends
  /// it), taking nothing: the test before each read of a reader that reads to the end, so that
  /// the blank line a text editor leaves after the last item is no record more. A file that
  /// ends inside a record is still error 62 at the item missing.
  bool AtEnd() { return source_.OnlyBlanksLeft(); }
  /// What ended the last item read.
  Separator lastSeparator() const { return separator_; }
  /// Whether the last string item read began with a double quote and ran to the end of the
  /// source with no closing one: the next quote appended to the source would end it.
  bool lastQuoteOpen() const { return quoteOpen_; }
  const std::string& name() const { return name_; }

 private:
  int Peek();
  int Get();
  /// Takes bytes up to the first that `stop` holds for, or the end, and appends them to `out`
  /// (when given); byte 0 is dropped, and so is a line feed when `dropLf`.
  template <typename Stop>
  void TakeUntil(Stop stop, std::string* out, bool dropLf);
  void SkipBlanks();
  /// Reads a number item's characters into `text` (emptied first), separator included.
  void ScanNumberItem(std::string& text);
  /// The next item, when it is a plain decimal that the bytes held ready hold whole: read and
  /// its separator taken, without copying it out.
  template <typename T>
  std::optional<T> ReadPlainDecimalInPlace();
  template <typename T>
  T ReadFloating(std::string_view kind);
  void BeginItem();
  void EndItem();
  [[noreturn]] void PastEnd() const;
  [[noreturn]] void Overflow(const std::string& text, std::string_view kind) const;

  platform::ByteSource& source_;
  std::string name_;
  Separator separator_ = Separator::kNone;
  bool quoteOpen_ = false;
  std::string numberText_;  ///< kept between reads, so that reading a number allocates nothing
};

}  // namespace orv::text
