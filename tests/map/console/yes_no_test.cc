/*
 * Covers how an answer becomes yes or no, first by the rule alone through SaysYes, then through
 * the console with queued keys. A YesNoQuestion carries the prompt, the answer an empty line
 * stands for and the rule for yes. AskLetter is the related case that returns the letter itself.
 */
#include "map/console/yes_no.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

using orv::testing::FakeConsole;
using orv::testing::ScreenString;

constexpr YesNoQuestion kYDefaultN{.prompt = "Q(y/N): "};
constexpr YesNoQuestion kYDefaultY{.prompt = "Q(Y/n): ", .emptyAnswer = 'Y'};
constexpr YesNoQuestion kNotNDefaultN{.prompt = "Q(y/N): ", .yes = YesMeans::kNotN};
constexpr YesNoQuestion kNotNDefaultY{
    .prompt = "Q(Y/n): ", .emptyAnswer = 'Y', .yes = YesMeans::kNotN};

TEST(SaysYes, TheRuleAndTheEmptyAnswerDecide) {
  struct Case {
    const YesNoQuestion* question;
    std::string answer;
    bool yes;
  };
  // The whole answer is compared, not its first letter: YES is no under the default rule, and NO
  // is yes under kNotN because it is not exactly N. The last row gives kNotN a byte outside ASCII,
  // which also counts as yes.
  const Case cases[] = {
      {&kYDefaultN, "Y", true},     {&kYDefaultN, "y", true},       {&kYDefaultN, "", false},
      {&kYDefaultN, "YES", false},  {&kYDefaultN, "X", false},      {&kYDefaultY, "", true},
      {&kYDefaultY, "n", false},    {&kNotNDefaultN, "", false},    {&kNotNDefaultN, "n", false},
      {&kNotNDefaultN, "X", true},  {&kNotNDefaultY, "", true},     {&kNotNDefaultY, "NO", true},
      {&kNotNDefaultY, "N", false}, {&kNotNDefaultY, "\x84", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.question->prompt) + c.answer);
    EXPECT_EQ(SaysYes(c.answer, *c.question), c.yes);
  }
}

TEST(AskYesNo, ReadsOneItemAfterThePromptAndItsMark) {
  FakeConsole fake;
  // The blanks around the y do not spoil the answer, but the leading one is echoed, which explains
  // the second blank after the question mark.
  fake.keys.Type(" y \r");
  EXPECT_TRUE(AskYesNo(fake.console(), {.prompt = "AGAIN(y/N): ", .mark = text::kQuestionMark}));
  EXPECT_EQ(ScreenString(fake.display), "AGAIN(y/N): ?  y");
}

TEST(AskYesNo, OnlyYOrNEndsAQuestionThatAsksAgain) {
  FakeConsole fake;
  fake.keys.Type("X\rn\r");
  EXPECT_FALSE(AskYesNo(fake.console(), {.prompt = "CORNERS?(y/N): ", .yes = YesMeans::kYOrN}));
  EXPECT_EQ(ScreenString(fake.display), "CORNERS?(y/N): X\nCORNERS?(y/N): n");
}

TEST(AskYesNoOnRow, TheAnswerStaysOnTheMessageRow) {
  FakeConsole fake;
  fake.keys.Type("y\r");
  // The return must not end the line here: on row 25 that would scroll the question up to row 24.
  EXPECT_TRUE(AskYesNoOnRow(fake.console(), {}, kTickMarksQuestion));
  EXPECT_EQ(fake.display.RowText(25), "DO YOU WANT INTERNAL TICK MARKS?(y/N) y");
  EXPECT_EQ(fake.display.cursorRow(), 25);
}

TEST(AskLetter, UpperCasedWithTheDefaultForAnEmptyAnswer) {
  FakeConsole fake;
  fake.keys.Type("d\r\r");
  EXPECT_EQ(AskLetter(fake.console(), "S/p/d: ", "S"), "D");
  EXPECT_EQ(AskLetter(fake.console(), "S/p/d: ", "S"), "S");
}

}  // namespace
}  // namespace orv::console
