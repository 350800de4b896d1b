#include "platform/errors.h"
#include "text/keyboard_answer.h"

namespace orv::text {
namespace {

// One item of a typed line; std::nullopt when it cannot be read as its kind.
std::optional<Item> ReadAnswerItem(ItemReader& reader, ItemKind kind) {
  if (kind == ItemKind::kString)
    return reader.ReadString();
  NumberItem item = reader.ReadNumberItem();
  if (!item.wellFormed)
    return std::nullopt;
  switch (kind) {
    case ItemKind::kInt16:
      if (auto value = item.number.ToInt16())
        return *value;
      return std::nullopt;
    case ItemKind::kSingle:
      if (auto value = item.number.ToSingle())
        return *value;
      return std::nullopt;
    case ItemKind::kDouble:
    case ItemKind::kString:
      break;
  }
  if (auto value = item.number.ToDouble())
    return *value;
  return std::nullopt;
}

Item EmptyItem(ItemKind kind) {
  switch (kind) {
    case ItemKind::kInt16:
      return std::int16_t{0};
    case ItemKind::kSingle:
      return 0.0f;
    case ItemKind::kDouble:
      return 0.0;
    case ItemKind::kString:
      break;
  }
  return std::string();
}

}  // namespace

std::optional<std::vector<Item>> SplitAnswer(std::string_view line,
                                             std::span<const ItemKind> kinds) {
  StringSource source{std::string(line)};
  ItemReader reader(source, "the keyboard");
  std::vector<Item> items;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    std::optional<Item> item;
    try {
      item = ReadAnswerItem(reader, kinds[i]);
    } catch (const platform::DeviceError& error) {
      if (error.number() != platform::ErrorNumber::kInputPastEnd)
        throw;
      // The line ended before this item: it is the empty item of an empty line or of a comma
      // at the end, and it must be the last one asked for.
      bool emptyItem = i == 0 || reader.lastSeparator() == Separator::kComma;
      if (!emptyItem || i + 1 != kinds.size())
        return std::nullopt;
      items.push_back(EmptyItem(kinds[i]));
      return items;
    }
    if (!item)
      return std::nullopt;
    items.push_back(std::move(*item));
  }
  // More on the line, or a comma at its end, would be one item more than asked for.
  if (reader.lastSeparator() == Separator::kComma || !reader.AtEnd())
    return std::nullopt;
  return items;
}

}  // namespace orv::text
