#pragma once

// The entries that the durability tests append, shared by the tests and the child program they
// start: entry i differs from every other in its values and its points.

#include <vector>

#include "map/database/map_data_base.h"

namespace orv::database {

inline constexpr int kScriptedEntries = 4;

// Exit statuses of the child besides the count of entries it saw counted.
inline constexpr int kNoFailure = 100;
inline constexpr int kCreationFailed = 101;
inline constexpr int kCountDisagrees = 102;

inline EntryValues ValuesOf(int i) {
  return {.code = static_cast<float>(i), .p1 = 0.5F * static_cast<float>(i), .p2 = -1};
}

inline std::vector<Point> PointsOf(int i) {
  std::vector<Point> points;
  for (int j = 0; j < 1 + i % 7; ++j)
    points.push_back({i + 0.25 * j, static_cast<double>(i - j)});
  return points;
}

}  // namespace orv::database
