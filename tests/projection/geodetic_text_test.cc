// The display form of latitudes and longitudes, from the worked values of the format.

#include "projection/geodetic_text.h"

#include <gtest/gtest.h>

namespace orv::projection {
namespace {

TEST(FormatGeodeticCoordinate, PlacesDegreesMinutesSecondsAndLetter) {
  struct Case {
    Axis kind;
    double value;
    const char* expected;  // 13 characters: ddd mm sssssL
  } cases[] = {
      // 30' 15.0012": the seconds cut to five characters.
      {Axis::kLatitude, 45.504167, "45  30 15.00N"},
      {Axis::kLongitude, -120.5, "120 30 0    W"},
      {Axis::kLatitude, -0.5, "0   30 0    S"},
      {Axis::kLongitude, 0, "0   0  0     "},
      // 59' 59.999999": 60 as a single, carried into the minutes and on into the degrees.
      {Axis::kLatitude, 45 + 59.0 / 60 + 59.999999 / 3600, "46  0  0    N"},
      // 10' 59.999999" carries into the minutes only.
      {Axis::kLongitude, 7 + 10.0 / 60 + 59.999999 / 3600, "7   11 0    E"},
      // Seconds below 0.0001 are 0; 0.0005 is shown in its five characters.
      {Axis::kLatitude, 10 + 0.00005 / 3600, "10  0  0    N"},
      {Axis::kLatitude, 10 + 0.0005 / 3600, "10  0  .0005N"},
      // Seconds whose text form has an exponent (8.6E-03) are still shown in fixed form.
      {Axis::kLongitude, 117 + 15.0 / 60 + 0.0086 / 3600, "117 15 .0086E"},
      {Axis::kLatitude, -(10 + 0.0012345 / 3600), "10  0  .0012S"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeodeticCoordinate(c.kind, c.value), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace orv::projection
