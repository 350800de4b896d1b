#pragma once

// Hand-made picked lines for the polygon engine tests, and what the builders' tests read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "map/database/map_data_base.h"
#include "polygon/assembly.h"
#include "polygon/selection.h"

namespace orv::polygon {

using database::Point;

/// A picked line of entry `number` whose index record holds exactly its points.
inline SelectedLine Line(std::int32_t number, char key, std::vector<Point> points) {
  SelectedLine line;
  line.entry.number = number;
  line.entry.record.firstRecord = 6;
  line.entry.record.lastRecord = 6 + static_cast<std::int32_t>(points.size()) - 1;
  line.entry.points = std::move(points);
  line.key = *SelectionKeyFromChar(key);
  return line;
}

/// The feature of a result that must have been assembled.
inline AssembledPolygon Assembled(const FeatureResult& result) {
  if (const auto* refusal = std::get_if<Refusal>(&result)) {
    ADD_FAILURE() << "refused: " << refusal->message;
    return {};
  }
  return std::get<AssembledPolygon>(result);
}

/// The entries of the data base `name` on disk, in order: what a builder wrote.
inline std::vector<database::Entry> ReadEntries(const std::string& name) {
  database::MapDataBase dataBase =
      database::MapDataBase::OpenDataBaseFiles(name, {}, database::MapDataBase::Access::kReadOnly);
  std::vector<database::Entry> entries;
  for (std::int32_t n = 1; n <= dataBase.header().index.entryCount; ++n)
    entries.push_back(dataBase.ReadEntry(n));
  return entries;
}

}  // namespace orv::polygon
