/*
 * Keeps the parsed label files in maps and reads a file again when its stamp of size and change
 * time differs. Both lookups follow the same order: take the stamp, compare, drop the old entry,
 * read, store. The reference returned points into the map, so it lasts until a later lookup
 * replaces that entry.
 */
#include "map/formats/label_files.h"

#include <system_error>

#include "platform/files.h"

namespace orv::formats {

std::optional<LabelFiles::Stamp> LabelFiles::StampOf(std::string_view name) {
  const std::filesystem::path path = platform::HostPath(name);
  std::error_code error;
  Stamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  if (error)
    return std::nullopt;
  stamp.time = std::filesystem::last_write_time(path, error);
  if (error)
    return std::nullopt;
  return stamp;
}

const CodedTextFile& LabelFiles::CodedText(std::string_view name) {
  // The stamp is taken before the file is read, so that a change made while it is read is
  // found by the next lookup.
  const std::optional<Stamp> stamp = StampOf(name);
  auto kept = codedText_.find(name);
  // Without the test of stamp, two empty stamps would compare equal and a file that cannot be
  // examined would be served from memory.
  if (kept != codedText_.end() && stamp && kept->second.stamp == stamp)
    return kept->second.file;
  if (kept != codedText_.end())
    codedText_.erase(kept);
  CodedTextFile file = ReadCodedTextFile(name);
  ++reads_;
  return codedText_.insert_or_assign(std::string(name), Kept<CodedTextFile>{stamp, std::move(file)})
      .first->second.file;
}

const DataMatrixFile& LabelFiles::DataMatrix(std::string_view name, int itemsPerRecord) {
  const std::optional<Stamp> stamp = StampOf(name);
  const std::pair<std::string, int> key{std::string(name), itemsPerRecord};
  auto kept = dataMatrix_.find(key);
  if (kept != dataMatrix_.end() && stamp && kept->second.stamp == stamp)
    return kept->second.file;
  // Dropped before the read, so that a read that throws leaves no outdated entry behind.
  if (kept != dataMatrix_.end())
    dataMatrix_.erase(kept);
  DataMatrixFile file = ReadDataMatrixFile(name, itemsPerRecord);
  ++reads_;
  return dataMatrix_.insert_or_assign(key, Kept<DataMatrixFile>{stamp, std::move(file)})
      .first->second.file;
}

}  // namespace orv::formats
