/*
 * Runs each typed read through one wrapper, which counts the items that came back whole and turns
 * a device error into a ConfigFileError.
 */
#include "map/formats/config_items.h"

#include <utility>

#include "map/formats/config_files.h"
#include "platform/errors.h"

namespace orv::formats {

CountedItems::CountedItems(text::ItemReader& items, std::string name, EndMessage ends)
    : items_(items), name_(std::move(name)), ends_(std::move(ends)) {}

template <typename Read>
auto CountedItems::Counted(Read read) {
  try {
    auto value = read();
    // Reached only when the read returned, so after a failure count_ still holds the whole items:
    // with two read, the message names ITEM 3, and ends_ is given 2.
    ++count_;
    return value;
  } catch (const platform::DeviceError& error) {
    if (error.number() == platform::ErrorNumber::kInputPastEnd)
      throw ConfigFileError(ends_(count_));
    throw ConfigFileError({"ERROR " + std::to_string(error.code()) + " READING ITEM " +
                               std::to_string(count_ + 1) + " OF " + name_,
                           error.what()});
  }
}

std::string CountedItems::String() {
  return Counted([&] { return items_.ReadString(); });
}

float CountedItems::Single() {
  return Counted([&] { return items_.ReadSingle(); });
}

std::int16_t CountedItems::Int16() {
  return Counted([&] { return items_.ReadInt16(); });
}

}  // namespace orv::formats
