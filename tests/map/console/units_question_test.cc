/*
 * Asks for the units of a data base with typed keys queued beforehand, and compares the whole
 * screen afterwards. A carriage return ends each answer. The same question is tried with its
 * standard wording, with a program's own wording and default, and with a refusal that waits for a
 * key and may abandon the question.
 */
#include "map/console/units_question.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  // Three answers are queued: an empty one, GC and g. The whole answer must be the single letter,
  // so GC is refused although it starts with G, and this wording has no default for an empty
  // answer.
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
  // The x is refused, and the bare return then takes the default G.
  fake.keys.Type("x\r\r");
  EXPECT_EQ(AskUnits(fake.console(),
                     {.prompt = "UNITS(G/C): ", .refusal = "USE G OR C", .emptyAnswer = "G"}),
            Units::kGeodetic);
  EXPECT_EQ(ScreenString(fake.display), "UNITS(G/C): x\nUSE G OR C\nUNITS(G/C):");
}

TEST(UnitsQuestion, ARefusalThatWaitsForAKeyStandsAloneAndItsQuitKeyAbandons) {
  constexpr UnitsPrompt kPrompt{.prompt = "UNITS(G/c): ",
                                .refusal = "INVALID UNIT TYPE SPECIFIED.",
                                .emptyAnswer = "G",
                                .lineBefore = true,
                                .refusalKeyPrompt = "HIT ANY KEY TO RETRY  OR Q TO QUIT",
                                .quitKey = 'Q'};
  const std::string refused = "INVALID UNIT TYPE SPECIFIED.\nHIT ANY KEY TO RETRY  OR Q TO QUIT";
  struct Case {
    std::string keys;
    std::optional<Units> units;
    std::string screen;  ///< at the end
    int keysAfterRefusals;
  };
  // The first return ends the refused answer; the key after it goes to the wait and needs no
  // return. A small q quits as well, though quitKey is a capital. In the third row the blank only
  // dismisses the refusal, and the last return is the empty answer.
  const Case cases[] = {
      {"x\rq", std::nullopt, refused, 1},
      {"x\rQ", std::nullopt, refused, 1},
      // Any other key asks again on a cleared screen; an empty answer is geodetic.
      {"x\r \r", Units::kGeodetic, "\nUNITS(G/c):", 1},
      {"c\r", Units::kCartesian, "\nUNITS(G/c): c", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FakeConsole fake;
    fake.keys.Type(c.keys);
    int waits = 0;
    const auto wait = [&] {
      ++waits;
      // Checked during the wait, since a retry clears the refusal. The question must already be
      // gone from the screen.
      EXPECT_EQ(ScreenString(fake.display), refused);
      return fake.keys.ReadKey();
    };
    EXPECT_EQ(AskUnitsOrQuit(fake.console(), kPrompt, wait), c.units);
    EXPECT_EQ(ScreenString(fake.display), c.screen);
    EXPECT_EQ(waits, c.keysAfterRefusals);
    EXPECT_EQ(fake.keys.remaining(), 0U);
  }
}

}  // namespace
}  // namespace orv::console
