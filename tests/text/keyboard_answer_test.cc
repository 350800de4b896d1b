#include "text/keyboard_answer.h"

#include <gtest/gtest.h>

#include "support/console_fakes.h"

namespace orv::text {
namespace {

using testing::FakeConsole;
using testing::ScreenText;

TEST(Ask, JunkAfterANumberIsRedoneFromStart) {
  FakeConsole fake;
  fake.keys.Type("12abc\r5\r");
  float x = Ask<float>(fake.console(), {.prompt = "ENTER X", .mark = kQuestionMark});
  EXPECT_EQ(x, 5.0f);
  auto rows = ScreenText(fake.display);
  EXPECT_EQ(rows[0], "ENTER X? 12abc");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Redo from start");
  EXPECT_EQ(rows[3], "ENTER X? 5");
  EXPECT_EQ(fake.display.cursorRow(), 5);
  EXPECT_EQ(fake.display.cursorColumn(), 1);
}

TEST(Ask, PromptAloneAndCursorStayingOnTheRow) {
  FakeConsole fake;
  fake.keys.Type("1\r3,4\r");
  const Question question{.prompt = "ENTER X, Y: ", .after = AfterAnswer::kSameRow};
  auto [x, y] = Ask<double, double>(fake.console(), question);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  auto rows = ScreenText(fake.display);
  EXPECT_EQ(rows[0], "ENTER X, Y: 1");
  EXPECT_EQ(rows[1], "Redo from start");
  EXPECT_EQ(rows[2], "ENTER X, Y: 3,4");
  EXPECT_EQ(fake.display.cursorRow(), 3);
  EXPECT_EQ(fake.display.cursorColumn(), 16);
}

TEST(Ask, EmptyLineIsOneEmptyItem) {
  FakeConsole fake;
  fake.keys.Type("\r\r");
  EXPECT_EQ(Ask<std::int16_t>(fake.console(), {.prompt = "N"}), 0);
  EXPECT_EQ(Ask<std::string>(fake.console(), {.prompt = "NAME"}), "");
}

TEST(Ask, EndOfInputEndsTheQuestion) {
  FakeConsole fake;
  fake.keys.Type("abc\r");
  EXPECT_THROW(Ask<float>(fake.console(), {.prompt = "X"}), platform::InputEnded);
}

}  // namespace
}  // namespace orv::text
