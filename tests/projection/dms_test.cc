/*
 * Checks that a degree, minute and second group becomes one whole number of arc seconds, signs and
 * oversized minutes included.
 */
#include "projection/dms.h"

#include <gtest/gtest.h>

namespace orv::projection {
namespace {

TEST(WholeArcSeconds, AddsTheGroupAndRoundsHalvesToEven) {
  struct Case {
    double degrees, minutes, seconds, expected;
  };
  // The ties are the telling rows: 1.5 and 2.5 both give 2, and 3600.5 gives 3600.
  const Case
      cases[] =
          {
              {0, 30, 0, 1800},  {1, 0, 0, 3600},  {0, 0, 1.5, 2}, {0, 0, 2.5, 2},
              {1, 0, 0.5, 3600}, {0, 1, 30.4, 90}, {0, 0, 0.4, 0}, {-1, 0, 0, -3600},
              {0, 90, 0, 5400},  // minutes past 59 are taken as they stand
          };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeArcSeconds(c.degrees, c.minutes, c.seconds), c.expected)
        << c.degrees << "," << c.minutes << "," << c.seconds;
  }
}

}  // namespace
}  // namespace orv::projection
