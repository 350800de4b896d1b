// The rules a code class decides for picking and smoothing, for every class and the codes
// between classes.

#include "map/database/code_rules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace orv::database {
namespace {

// The samples lie in the middle of each hundred, where the class is plain. 199.5 falls between the
// classes ending at 199 and starting at 200, and gets kSegments instead of the kFirstPoint of both
// neighbours.
TEST(PickRuleTest, TheRuleOfEachCodeClass) {
  const std::pair<float, geometry::PickRule> cases[] = {
      {5, geometry::PickRule::kSegments},      {150, geometry::PickRule::kFirstPoint},
      {250, geometry::PickRule::kFirstPoint},  {350, geometry::PickRule::kAnyPoint},
      {450, geometry::PickRule::kSegments},    {550, geometry::PickRule::kAnyPoint},
      {650, geometry::PickRule::kSegments},    {750, geometry::PickRule::kSegments},
      {850, geometry::PickRule::kSegments},    {950, geometry::PickRule::kSegments},
      {199.5F, geometry::PickRule::kSegments},  // of no class
  };
  for (const auto& [code, rule] : cases) {
    EXPECT_EQ(PickRuleOfCode(code), rule) << code;
  }
}

// Both conditions must hold. Code 610 is smoothed with 6 points but not with 5, while 450 is not
// smoothed even with 40. 699.5 lies between two smoothed classes and belongs to neither, so it
// stays unsmoothed.
TEST(SmoothedEntryTest, SmoothedClassesOfSixPointsOrMoreAreDrawnSmoothed) {
  struct Case {
    float code;
    std::size_t points;
    bool smoothed;
  } cases[] = {
      {610, 6, true},  {610, 5, false},  {799, 40, true},  {700, 6, true},
      {50, 40, false}, {450, 40, false}, {850, 40, false}, {699.5F, 40, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDrawnSmoothed(c.code, c.points), c.smoothed) << c.code << " " << c.points;
  }
}

}  // namespace
}  // namespace orv::database
