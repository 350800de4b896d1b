/*
 * Checks the dialogue that shows a map's size in inches and then either asks whether to go on or
 * refuses it. A side of exactly 60 may pass and one side above 60 is enough to refuse. The advice,
 * the key prompt and the place where the key is awaited come from the TooLargeRefusal handed in.
 */
#include "map/console/map_size.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

using orv::testing::FakeConsole;
using orv::testing::ScreenString;

// Names no end for its key prompt, so the cursor goes to the row below it; the next constant keeps
// it behind the prompt.
constexpr TooLargeRefusal kToMenu{.advice = kChangeScaleOrOffsets,
                                  .ending = {.keyPrompt = "HIT ANY KEY TO RETURN TO MAIN MENU"}};
constexpr TooLargeRefusal kToDos{
    .advice = kChangeScaleOrOffsets,
    .ending = {.keyPrompt = "HIT ANY KEY TO RETURN TO DOS ", .end = KeyPromptEnd::kBehindPrompt}};

TEST(ConfirmMapSize, SixtyInchesEitherWayIsAskedAboutAndMoreIsRefused) {
  struct Case {
    float width;
    float height;
    std::string keys;
    MapSizeAnswer answer;
    std::string screen;
  };
  // Enter alone means yes. 60.001 would read 60.00 with the two decimals of the question, so the
  // refusal shows six and the user can see why the size is too large.
  const Case cases[] = {
      {60, 60, "\r", MapSizeAnswer::kGoOn,
       "MAP SIZE(X,Y)=  60.00  60.00\nDO YOU WANT TO CONTINUE?(Y/n):"},
      {12.5F, 0.25F, "n\r", MapSizeAnswer::kStop,
       "MAP SIZE(X,Y)=  12.50   0.25\nDO YOU WANT TO CONTINUE?(Y/n): n"},
      // A single shows the shortest digits that read back as it: 60.001000.
      {60.001F, 10, "x", MapSizeAnswer::kTooLarge,
       "MAP SIZE(X,Y)=  60.001000  10.000000\n\n"
       "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
       "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
       "CHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
       "HIT ANY KEY TO RETURN TO MAIN MENU"},
      {1, 61, "x", MapSizeAnswer::kTooLarge,
       "MAP SIZE(X,Y)=   1.000000  61.000000\n\n"
       "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
       "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
       "CHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
       "HIT ANY KEY TO RETURN TO MAIN MENU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    FakeConsole fx;
    fx.keys.Type(c.keys);
    EXPECT_EQ(ConfirmMapSize(fx.console(), c.width, c.height, kToMenu), c.answer);
    EXPECT_EQ(ScreenString(fx.display), c.screen);
    EXPECT_EQ(fx.keys.remaining(), 0U);
    EXPECT_EQ(fx.speaker.tones.size(), c.answer == MapSizeAnswer::kTooLarge ? 2U : 0U);
    // The key after a refusal is awaited below its key prompt.
    if (c.answer == MapSizeAnswer::kTooLarge) {
      // One row for the size, one blank, three of explanation and one for the prompt make six, so
      // the cursor is on row 7.
      EXPECT_EQ(fx.display.cursorRow(), 7);
    }
  }
}

TEST(ConfirmMapSize, TheKeyIsAwaitedWhereTheProgramsKeyPromptLeavesTheCursor) {
  FakeConsole fx;
  int waits = 0;
  const MapSizeAnswer answer = ConfirmMapSize(fx.console(), 100, 100, kToDos, [&] {
    ++waits;
    // Checked inside the wait, the moment at which the cursor's place matters. The prompt is 29
    // characters with its closing blank, so the cursor stands in column 30.
    EXPECT_EQ(fx.display.cursorRow(), 6);
    EXPECT_EQ(fx.display.cursorColumn(), 30);
    return platform::Key::Character(' ');
  });
  EXPECT_EQ(answer, MapSizeAnswer::kTooLarge);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(fx.display.RowText(6), "HIT ANY KEY TO RETURN TO DOS");
}

}  // namespace
}  // namespace orv::console
