/*
 * Checks the routines that share a message row: placing text, asking a question and showing a
 * refusal. Their text ends by column 79 and the rows above do not scroll. A start column protects
 * what the caller has to the left of it, and without a place given they use the bottom row of the
 * current screen mode.
 */
#include "map/console/message_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

TEST(ShowOnRow, ClearsWhatStoodThereAndEndsByColumn79) {
  struct Case {
    int column;
    std::string text;
    std::string row;
  };
  const std::string long80(80, 'L');
  // In the second case the 40 characters before column 41 stay and the old text behind SHORT goes.
  // In the third, 61 + 23 - 1 = 83 is four past column 79, so the start moves four to the left.
  // The last one cannot move left of column 1 and loses its 80th character instead.
  const Case cases[] = {
      {1, "SHORT", "SHORT"},
      {41, "SHORT", "OLD MESSAGE THAT WAS THERE BEFORE, LONGE" + std::string("SHORT")},
      // From column 61, 23 characters end at column 79: they start at column 57, over what
      // stood there; the columns before are the caller's.
      {61, " 150  1234567 -1234567 ",
       "OLD MESSAGE THAT WAS THERE BEFORE, LONGER THAN THE NEW O 150  1234567 -1234567"},
      {1, long80, long80.substr(0, 79)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    orv::testing::FakeConsole fx;
    fx.display.Locate(25, 1);
    fx.display.Print("OLD MESSAGE THAT WAS THERE BEFORE, LONGER THAN THE NEW ONE BY FAR");
    ShowOnRow(fx.display, 25, c.column, c.text);
    EXPECT_EQ(fx.display.RowText(25), c.row);
    EXPECT_EQ(fx.display.RowText(24), "");
    EXPECT_EQ(fx.display.cursorRow(), 25);
  }
}

TEST(AskOnRow, ATypingErrorIsAskedAgainOnTheRowAndNothingScrolls) {
  orv::testing::FakeConsole fx;
  // Thirty rows, so that the empty place given to AskOnRow has to find row 30 and not a fixed 25.
  fx.display.SetMode(platform::ScreenMode::kVga, 30);
  fx.display.Locate(29, 1);
  fx.display.Print("ABOVE THE MESSAGE ROW");
  fx.display.Locate(30, 1);
  fx.display.Print("AN EARLIER MESSAGE, LONGER THAN THE PROMPT");
  // X is no number, so the whole line is thrown away, the valid 1 included; both values come from
  // the second line.
  fx.keys.Type("1,X\r2,3\r");
  const platform::Console console = fx.console();
  const auto [a, b] = AskOnRow<float, float>(console, {}, {.prompt = "ENTER A,B: "});
  EXPECT_EQ(a, 2.0F);
  EXPECT_EQ(b, 3.0F);
  // The answer stays on the row; "Redo from start" is gone once an answer is taken.
  EXPECT_EQ(fx.display.RowText(30), "ENTER A,B: 2,3");
  EXPECT_EQ(fx.display.RowText(29), "ABOVE THE MESSAGE ROW");
  EXPECT_EQ(fx.display.cursorRow(), 30);
  // The prompt has 11 characters and the answer 3, so the cursor waits in column 15.
  EXPECT_EQ(fx.display.cursorColumn(), 15);
}

TEST(AskOnRow, RedoFromStartStandsAtTheEndOfTheRowWhileTheQuestionIsAskedAgain) {
  orv::testing::FakeConsole fx;
  // The script ends at the repeated question, which leaves the row as the user would see it while
  // typing.
  fx.keys.Type("X\r");
  const platform::Console console = fx.console();
  EXPECT_THROW(
      AskOnRow<float>(console, {.row = 22, .column = 41}, {.prompt = "DELTA", .mark = "? "}),
      platform::InputEnded);
  // 40 blanks, 7 characters of prompt, 17 blanks and the 15 of the notice make 79, so the notice
  // ends at the last column in use.
  EXPECT_EQ(fx.display.RowText(22),
            std::string(40, ' ') + "DELTA? " + std::string(17, ' ') + "Redo from start");
}

TEST(ShowRefusal, BeepsShowsTheMessageAloneOnItsRowAndPauses) {
  orv::testing::FakeConsole fx;
  fx.display.Locate(25, 1);
  fx.display.Print("ENTER DESIRED FUNCTION AND A LONGER OLD MESSAGE");
  ShowRefusal(fx.console(), {"INVALID CODE", 2, std::chrono::seconds{2}});
  EXPECT_EQ(fx.display.RowText(25), "INVALID CODE");
  EXPECT_EQ(fx.speaker.tones.size(), 2U);
  EXPECT_EQ(fx.clock.pauses, std::vector<double>{2.0});

  fx.display.Locate(20, 1);
  fx.display.Print("LEFT OF COLUMN 41 STAYS                 OLD");
  // With only a message given there is no beep and the pause is one second. Tones and pauses add
  // up over both calls: the count stays 2 and the list gains 1.0.
  ShowRefusal(fx.console(), {"NOT FOUND"}, {.row = 20, .column = 41});
  EXPECT_EQ(fx.display.RowText(20), "LEFT OF COLUMN 41 STAYS                 NOT FOUND");
  EXPECT_EQ(fx.speaker.tones.size(), 2U);
  EXPECT_EQ(fx.clock.pauses, (std::vector<double>{2.0, 1.0}));
}

TEST(ShowRefusal, ARefusalEndingWithAKeyStandsUntilTheKeyAndLeavesItsRowBlank) {
  const Refusal refusal{
      .message = "INVALID MASK - HIT ANY KEY", .beeps = 2, .end = RefusalEnd::kKey};
  orv::testing::FakeConsole fx;
  fx.display.Locate(25, 1);
  fx.display.Print("ENTER PREFIX: AN OLDER AND LONGER ANSWER");
  fx.keys.Type("x");
  ShowRefusal(fx.console(), refusal);
  // The message can be seen only while the key is awaited, since the row is blank afterwards, so
  // the keyboard's record of the row at that key is compared.
  EXPECT_EQ(fx.keys.rowsAtKeys, std::vector<std::string>{"INVALID MASK - HIT ANY KEY"});
  EXPECT_EQ(fx.display.RowText(25), "");
  EXPECT_EQ(fx.speaker.tones.size(), 2U);
  // The key takes the place of the timed pause.
  EXPECT_TRUE(fx.clock.pauses.empty());

  // From column 41, with the program's own key wait: the columns before stay, and the cursor
  // is left where the message began.
  fx.display.Locate(22, 1);
  fx.display.Print("LEFT OF COLUMN 41 STAYS                 AN OLDER AND LONGER MESSAGE");
  int waits = 0;
  ShowRefusal(fx.console(), refusal, {.row = 22, .column = 41}, [&] {
    ++waits;
    EXPECT_EQ(fx.display.RowText(22),
              "LEFT OF COLUMN 41 STAYS                 INVALID MASK - HIT ANY KEY");
    return platform::Key::Character(' ');
  });
  EXPECT_EQ(waits, 1);
  // RowText drops trailing blanks, so this shows the row blanked from column 41 on.
  EXPECT_EQ(fx.display.RowText(22), "LEFT OF COLUMN 41 STAYS");
  EXPECT_EQ(fx.display.cursorRow(), 22);
  EXPECT_EQ(fx.display.cursorColumn(), 41);
}

}  // namespace
}  // namespace orv::console
