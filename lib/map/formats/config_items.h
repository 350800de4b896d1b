#pragma once

// The items of a configuration file, read in order and counted, so that a file that cannot be
// read is named with the item it fails at. Each file says in its own words what a file that ends
// too early lacks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "text/item_reader.h"

namespace orv::formats {

class CountedItems {
 public:
  /// The lines of the message for a file that ends after `count` whole items.
  using EndMessage = std::function<std::vector<std::string>(int count)>;

  /// `name` is how the message of a failed read names the file: "ERROR 57 READING ITEM 3 OF "
  /// + name, with the system's reason on a second line. Both failures are ConfigFileError.
  CountedItems(text::ItemReader& items, std::string name, EndMessage ends);

  std::string String();
  float Single();
  std::int16_t Int16();

 private:
  template <typename Read>
  auto Counted(Read read);

  text::ItemReader& items_;
  std::string name_;
  EndMessage ends_;
  int count_ = 0;
};

}  // namespace orv::formats
