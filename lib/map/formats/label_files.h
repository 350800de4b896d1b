#pragma once

// The label and text files of a plot, each read once.
//
// A plot or a redraw draws many entries whose labels and texts come from the few files that
// the plot control rows name. LabelFiles reads each file when it is first asked for and keeps
// it; before every later lookup it compares the file's size and time of change with those it
// read, and reads the file again when they differ, so that a block appended meanwhile (a text
// typed while digitizing) is found.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "map/formats/coded_text.h"
#include "map/formats/data_matrix.h"

namespace orv::formats {

class LabelFiles {
 public:
  /// The coded text file `name`. Throws the platform's DeviceError when it cannot be opened
  /// or read (nothing is kept then, so the next lookup tries again).
  const CodedTextFile& CodedText(std::string_view name);
  /// The data matrix file `name` read with `itemsPerRecord` items per record. Throws the
  /// platform's DeviceError, or DataMatrixError for too many items per record.
  const DataMatrixFile& DataMatrix(std::string_view name, int itemsPerRecord);

  /// How many times a file was read: for tests of the reuse.
  int reads() const { return reads_; }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  template <typename File>
  struct Kept {
    std::optional<Stamp> stamp;
    File file;
  };
  static std::optional<Stamp> StampOf(std::string_view name);

  std::map<std::string, Kept<CodedTextFile>, std::less<>> codedText_;
  std::map<std::pair<std::string, int>, Kept<DataMatrixFile>> dataMatrix_;
  int reads_ = 0;
};

}  // namespace orv::formats
