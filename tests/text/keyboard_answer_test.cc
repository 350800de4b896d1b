/*
 * Types keys into a fake console, asks a question, then compares the answer, the screen and the
 * cursor with what is expected. The keys are queued before the question is asked, so a refused
 * line and its replacement are queued together. When the queue runs dry in mid-question, the
 * question ends in an exception.
 */
#include "text/keyboard_answer.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/console_fakes.h"

namespace orv::text {
namespace {

using testing::FakeConsole;
using testing::ScreenString;

/// Where the cursor stands: row, then column.
std::pair<int, int> Cursor(const FakeConsole& fake) {
  return {fake.display.cursorRow(), fake.display.cursorColumn()};
}

TEST(Ask, JunkAfterANumberIsRedoneFromStart) {
  FakeConsole fake;
  fake.keys.Type("12abc\r5\r");
  float x = Ask<float>(fake.console(), {.prompt = "ENTER X", .mark = kQuestionMark});
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(ScreenString(fake.display), "ENTER X? 12abc\n\nRedo from start\nENTER X? 5");
  EXPECT_EQ(Cursor(fake), (std::pair{5, 1}));
}

TEST(Ask, PromptAloneAndCursorStayingOnTheRow) {
  FakeConsole fake;
  fake.keys.Type("1\r3,4\r");
  // With no mark set the prompt stands alone. Its 12 characters and the 3 typed leave the cursor
  // in column 16.
  const Question question{.prompt = "ENTER X, Y: ", .after = AfterAnswer::kSameRow};
  auto [x, y] = Ask<double, double>(fake.console(), question);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(ScreenString(fake.display), "ENTER X, Y: 1\nRedo from start\nENTER X, Y: 3,4");
  EXPECT_EQ(Cursor(fake), (std::pair{3, 16}));
}

TEST(Ask, EmptyLineIsOneEmptyItem) {
  FakeConsole fake;
  fake.keys.Type("\r\r");
  EXPECT_EQ(Ask<std::int16_t>(fake.console(), {.prompt = "N"}), 0);
  EXPECT_EQ(Ask<std::string>(fake.console(), {.prompt = "NAME"}), "");
}

TEST(Ask, EndOfInputEndsTheQuestion) {
  FakeConsole fake;
  // The line is refused, and the repeated question then finds no keys left.
  fake.keys.Type("abc\r");
  EXPECT_THROW(Ask<float>(fake.console(), {.prompt = "X"}), platform::InputEnded);
}

}  // namespace
}  // namespace orv::text
