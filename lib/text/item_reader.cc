#include "text/item_reader.h"

#include "platform/errors.h"

namespace orv::text {
namespace {

constexpr int kCr = '\r';
constexpr int kLf = '\n';

}  // namespace

int ItemReader::Peek() {
  while (source_.Peek() == 0)
    source_.Get();
  return source_.Peek();
}

int ItemReader::Get() {
  Peek();
  return source_.Get();
}

void ItemReader::SkipBlanks() {
  while (Peek() == ' ')
    Get();
}

void ItemReader::BeginItem() {
  SkipBlanks();
  if (Peek() < 0)
    PastEnd();
}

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

void ItemReader::Overflow(const std::string& text, std::string_view kind) const {
  throw platform::DeviceError(
      platform::ErrorNumber::kOverflow,
      "Overflow reading " + name_ + ": the number " + text + " does not fit " + std::string(kind));
}

NumberItem ItemReader::ReadNumberItem() {
  BeginItem();
  NumberItem item;
  for (int c = Peek(); c >= 0 && c != ' ' && c != ',' && c != kCr; c = Peek()) {
    Get();
    if (c != kLf)
      item.text.push_back(static_cast<char>(c));
  }
  EndItem();
  std::string_view number = item.text;
  std::size_t start = number.find_first_not_of(" \t\n");
  number.remove_prefix(start == std::string_view::npos ? number.size() : start);
  if (!number.empty() && number.front() == '%')
    number.remove_prefix(1);
  item.number = ParseNumber(number);
  bool whole = item.text.empty() || (item.number.hasDigits && item.number.length == number.size());
  item.wellFormed = whole && separator_ != Separator::kNone;
  return item;
}

std::int16_t ItemReader::ReadInt16() {
  NumberItem item = ReadNumberItem();
  auto value = item.number.ToInt16();
  if (!value)
    Overflow(item.text, "an integer (-32768 to 32767)");
  return *value;
}

float ItemReader::ReadSingle() {
  NumberItem item = ReadNumberItem();
  auto value = item.number.ToSingle();
  if (!value)
    Overflow(item.text, "a single-precision number");
  return *value;
}

double ItemReader::ReadDouble() {
  NumberItem item = ReadNumberItem();
  auto value = item.number.ToDouble();
  if (!value)
    Overflow(item.text, "a double-precision number");
  return *value;
}

std::string ItemReader::ReadString() {
  BeginItem();
  std::string value;
  if (Peek() == '"') {
    Get();
    for (int c = Get(); c >= 0 && c != '"'; c = Get())
      value.push_back(static_cast<char>(c));
  } else {
    for (int c = Peek(); c >= 0 && c != ',' && c != kCr; c = Peek()) {
      Get();
      if (c != kLf)
        value.push_back(static_cast<char>(c));
    }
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

std::vector<Item> ItemReader::ReadItems(std::span<const ItemKind> kinds) {
  std::vector<Item> items;
  items.reserve(kinds.size());
  for (ItemKind kind : kinds)
    items.push_back(ReadItem(kind));
  return items;
}

std::string ItemReader::ReadWholeLine() {
  if (Peek() < 0)
    PastEnd();
  std::string line;
  for (int c = Get(); c >= 0; c = Get()) {
    if (c == kCr) {
      if (!source_.isDevice() && Peek() == kLf)
        Get();
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return line;
}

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
