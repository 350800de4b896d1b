#include "map/console/units_question.h"

#include <gtest/gtest.h>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

using database::Units;
using testing::FakeConsole;
using testing::ScreenString;

TEST(UnitsQuestion, LowerCaseAnswerIsTaken) {
  FakeConsole fake;
  fake.keys.Type("c\r");
  EXPECT_EQ(AskDataBaseUnits(fake.console()), Units::kCartesian);
  EXPECT_EQ(ScreenString(fake.display), "\nIS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C): c");
}

TEST(UnitsQuestion, OtherAnswersAreRefusedUntilGOrC) {
  FakeConsole fake;
  fake.keys.Type("\rGC\rg\r");
  EXPECT_EQ(AskDataBaseUnits(fake.console()), Units::kGeodetic);
  EXPECT_EQ(ScreenString(fake.display),
            "\n"
            "IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C):\n"
            "INVALID RESPONSE-USE G OR C\n"
            "\n"
            "IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C): GC\n"
            "INVALID RESPONSE-USE G OR C\n"
            "\n"
            "IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C): g");
}

TEST(UnitsQuestion, AProgramsWordingAndDefault) {
  FakeConsole fake;
  fake.keys.Type("x\r\r");
  EXPECT_EQ(AskUnits(fake.console(),
                     {.prompt = "UNITS(G/C): ", .refusal = "USE G OR C", .emptyAnswer = "G"}),
            Units::kGeodetic);
  EXPECT_EQ(ScreenString(fake.display), "UNITS(G/C): x\nUSE G OR C\nUNITS(G/C):");
}

}  // namespace
}  // namespace orv::console
