#pragma once

// Helpers for the data base tests: a scratch directory, file bytes as hex, patching, and
// answers to the units question.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/files.h"

namespace orv::database {

using DataBaseTest = platform::ScratchDirectory;

/// A file as hex bytes, one record a line, for readable differences.
inline std::string HexRecords(const std::filesystem::path& path, std::size_t recordLength) {
  const std::string bytes = orv::testing::FileText(path);
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(bytes[i]));
    out += text;
    out += (i + 1) % recordLength == 0 ? "\n" : " ";
  }
  return out;
}

/// Overwrites bytes of a file in place.
inline void Patch(const std::filesystem::path& path, std::size_t offset,
                  std::span<const std::byte> bytes) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline UnitsQuestion Answer(Units units, int* asked = nullptr) {
  return [units, asked] {
    if (asked != nullptr)
      ++*asked;
    return units;
  };
}

inline UnitsQuestion NeverAsked() {
  return []() -> Units {
    ADD_FAILURE() << "the units were asked for";
    return Units::kCartesian;
  };
}

/// A cartesian data base titled TEST with corners (0, 0) to (10, 10) and no entries.
inline MapDataBase NewCartesian(std::string_view name) {
  DataBaseHeader header;
  header.title = "TEST";
  header.corners = {Point{0, 10}, Point{0, 0}, Point{10, 0}, Point{10, 10}};
  return MapDataBase::Create(name, Units::kCartesian, header);
}

}  // namespace orv::database
