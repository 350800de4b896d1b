#pragma once

// Keyboard answers: a prompt, one typed line, the items asked for.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input.h"
#include "text/item_reader.h"

namespace orv::text {

/// Printed after the prompt of the answers that ask with a question mark.
inline constexpr std::string_view kQuestionMark = "? ";
/// Printed, between two line ends, when an answer cannot be read as the items asked for.
inline constexpr std::string_view kRedoFromStart = "Redo from start";

/// Where the cursor goes when the answer has been typed.
enum class AfterAnswer : std::uint8_t {
  kNextLine,  ///< to column 1 of the next line
  kSameRow,   ///< stays on the row, after the answer
};

/// The wording of a question and where it leaves the cursor.
struct Question {
  std::string_view prompt;
  /// After the prompt: kQuestionMark for the answers that ask so, else nothing.
  std::string_view mark = {};
  AfterAnswer after = AfterAnswer::kNextLine;
};

/// Splits a typed line into the items asked for, by the item rules. std::nullopt when the line
/// holds more or fewer items, a number item followed by anything but a comma or the end of the
/// line, text where a number is asked, or a number its variable cannot hold. An empty line is
/// one empty item (0 or the empty string); a comma at the end adds one empty item.
std::optional<std::vector<Item>> SplitAnswer(std::string_view line,
                                             std::span<const ItemKind> kinds);

/// Prints the prompt (and its mark) at the cursor, reads one line with echo and editing, and
/// returns its items. An answer that cannot be read gets a line end, "Redo from start" and a
/// line end, and the question again. Throws InputEnded when input ends.
std::vector<Item> AskItems(platform::Display& display, platform::Keyboard& keyboard,
                           const Question& question, std::span<const ItemKind> kinds);

template <typename T>
constexpr ItemKind KindOf() {
  if constexpr (std::is_same_v<T, std::int16_t>) {
    return ItemKind::kInt16;
  } else if constexpr (std::is_same_v<T, float>) {
    return ItemKind::kSingle;
  } else if constexpr (std::is_same_v<T, double>) {
    return ItemKind::kDouble;
  } else {
    static_assert(std::is_same_v<T, std::string>,
                  "an item is an std::int16_t, a float, a double or an std::string");
    return ItemKind::kString;
  }
}

/// The items of an answer read as `Ts...`, as their values: one value for one type, else a
/// tuple.
template <typename... Ts>
auto ItemsAs(std::vector<Item> items) {
  auto values = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::tuple<Ts...>{std::get<Ts>(std::move(items[I]))...};
  }
  (std::index_sequence_for<Ts...>{});
  if constexpr (sizeof...(Ts) == 1) {
    return std::get<0>(std::move(values));
  } else {
    return values;
  }
}

/// AskItems with the kinds as types: `float scale = Ask<float>(...)`, or
/// `auto [x, y] = Ask<double, double>(...)` for several.
template <typename... Ts>
auto Ask(platform::Display& display, platform::Keyboard& keyboard, const Question& question) {
  static_assert(sizeof...(Ts) > 0, "ask for at least one item");
  constexpr ItemKind kinds[] = {KindOf<Ts>()...};
  return ItemsAs<Ts...>(AskItems(display, keyboard, question, kinds));
}

template <typename... Ts>
auto Ask(const platform::Console& console, const Question& question) {
  return Ask<Ts...>(console.display, console.keyboard, question);
}

}  // namespace orv::text
