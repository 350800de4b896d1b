// A position typed at the keyboard as two degree-minute-second groups.

#include "projection/dms_entry.h"

#include <gtest/gtest.h>

#include "support/console_fakes.h"

namespace orv::projection {
namespace {

using orv::testing::FakeConsole;
using orv::testing::ScreenString;

// The minutes count as sixtieths, so 40,48 is 40.8, and W makes the longitude negative. The small
// n is accepted but stays small on the screen.
TEST(InputLatLonDmsFromKeyboard, ReadsBothGroupsAsOneAnswer) {
  FakeConsole fake;
  fake.keys.Type("40,48,0,n,74,0,0,W\r");
  const GeoPoint p = InputLatLonDms(fake.console());
  EXPECT_DOUBLE_EQ(p.latitude, 40.8);
  EXPECT_DOUBLE_EQ(p.longitude, -74);
  EXPECT_EQ(ScreenString(fake.display), "DD,MM,SS,C,DDD,MM,SS,C: 40,48,0,n,74,0,0,W");
}

// The two refusals differ on the screen: a wrong number of items brings the blank line and the
// redo message, a wrong letter only INVALID CODE. Either way both groups must be typed again.
TEST(InputLatLonDmsFromKeyboard, AsksAgainAfterAShortAnswerOrAWrongLetter) {
  FakeConsole fake;
  fake.keys
      .Type("40,48,0,N\r")           // four items of eight
      .Type("40,48,0,N,74,0,0,X\r")  // a wrong letter on a value that needs a sign
      .Type("0,0,0,?,74,30,0,E\r");  // 0 needs no sign
  const GeoPoint p = InputLatLonDms(fake.console());
  EXPECT_EQ(p.latitude, 0);
  EXPECT_DOUBLE_EQ(p.longitude, 74.5);
  EXPECT_EQ(ScreenString(fake.display),
            "DD,MM,SS,C,DDD,MM,SS,C: 40,48,0,N\n"
            "\n"
            "Redo from start\n"
            "DD,MM,SS,C,DDD,MM,SS,C: 40,48,0,N,74,0,0,X\n"
            "INVALID CODE\n"
            "DD,MM,SS,C,DDD,MM,SS,C: 0,0,0,?,74,30,0,E");
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

// 7 minutes 30 seconds are 0.125 degrees. X is not N, so the latitude turns south; the N in the
// second group is not E, so the longitude turns west.
TEST(InputLatLonDmsFromKeyboard, SampleRuleTakesAnyOtherLetterAsSouthOrWest) {
  FakeConsole fake;
  fake.keys.Type("37,7,30,X,122,7,30,N\r");
  const GeoPoint p = InputLatLonDms(fake.console(), LetterRule::kSampleRule);
  EXPECT_DOUBLE_EQ(p.latitude, -37.125);
  EXPECT_DOUBLE_EQ(p.longitude, -122.125);
  EXPECT_EQ(ScreenString(fake.display), "DD,MM,SS,C,DDD,MM,SS,C: 37,7,30,X,122,7,30,N");
}

}  // namespace
}  // namespace orv::projection
