/*
 * Draws boxes, clears areas, shows refusals and breaks long messages on a text display, then reads
 * the rows and the cursor back. Rows and columns count from 1. Tests that need only the display
 * make one directly; those that also need keys or beeps build a FakeConsole and queue the keys
 * before the call, since the call itself takes them. Each test or case starts with a fresh
 * display, so nothing carries over.
 */
#include "map/console/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

TEST(DrawTextBox, CornersSidesAndEdges) {
  platform::Display display;
  DrawTextBox(display, 5, 75, 2, 24);
  // Both edges are inclusive: with left 5 and right 75 there are 4 blanks, a corner in column 5,
  // 69 edge characters in columns 6 to 74, a corner in column 75 and 5 blanks, which makes the
  // full 80 columns.
  EXPECT_EQ(display.RowBytes(2),
            std::string(4, ' ') + "\xC9" + std::string(69, '\xCD') + "\xBB" + std::string(5, ' '));
  EXPECT_EQ(display.RowBytes(24),
            std::string(4, ' ') + "\xC8" + std::string(69, '\xCD') + "\xBC" + std::string(5, ' '));
  for (int row = 3; row <= 23; ++row) {
    EXPECT_EQ(display.RowBytes(row),
              std::string(4, ' ') + "\xBA" + std::string(69, ' ') + "\xBA" + std::string(5, ' '))
        << row;
  }
  // RowText drops trailing blanks, so an untouched row reads as empty, while RowBytes above keeps
  // the whole row.
  EXPECT_EQ(display.RowText(1), "");
  EXPECT_EQ(display.RowText(25), "");
}

TEST(DrawTextBox, ANarrowBoxHasNoEdgeBetweenItsCorners) {
  platform::Display display;
  DrawTextBox(display, 10, 11, 5, 6);
  // Offset 9 is column 10. The corners fill columns 10 and 11, and the blank in column 12 shows
  // that no edge character ran past the right corner.
  EXPECT_EQ(display.RowBytes(5).substr(9, 3), "\xC9\xBB ");
  EXPECT_EQ(display.RowBytes(6).substr(9, 3), "\xC8\xBC ");
}

TEST(ClearScreenArea, BlanksTheRectangleAndHomesTheCursorInIt) {
  platform::Display display;
  for (int row = 1; row <= 25; ++row) {
    display.Locate(row, 1);
    display.Print(std::string(79, 'x'));
  }
  ClearScreenArea(display, 3, 10, 5, 20);
  EXPECT_EQ(display.RowText(2), std::string(79, 'x'));
  for (int row = 3; row <= 5; ++row) {
    // Columns 10 to 20 inclusive are 11 blanks, with 9 characters kept before them and 59 after,
    // together the 79 printed.
    EXPECT_EQ(display.RowText(row),
              std::string(9, 'x') + std::string(11, ' ') + std::string(59, 'x'));
  }
  EXPECT_EQ(display.RowText(6), std::string(79, 'x'));
  EXPECT_EQ(display.cursorRow(), 3);
  EXPECT_EQ(display.cursorColumn(), 10);
  ClearScreenArea(display, 8, 20, 8, 10);  // reversed columns: nothing
  EXPECT_EQ(display.RowText(8), std::string(79, 'x'));
}

TEST(WaitAnyKey, ShowsTheLineAndTakesOneKey) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  // Two keys are queued so that the one left over proves a single key was taken.
  fx.keys.Type("ab");
  EXPECT_EQ(WaitAnyKey(console), platform::Key::Character('a'));
  EXPECT_EQ(fx.keys.remaining(), 1U);
  EXPECT_EQ(fx.display.cursorRow(), 25);
  EXPECT_EQ(fx.display.cursorColumn(), 50);
  // Ending the line on the last row scrolls it up by one, as the text screen always has.
  EXPECT_EQ(fx.display.RowText(24), "Hit any key to continue.");
}

TEST(WaitAnyKey, UsesTheProgramsKeyWait) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  int waits = 0;
  const KeyWait wait = [&] {
    ++waits;
    return platform::Key::Enter();
  };
  // No key is queued here, so the Enter that comes back can only be the callback's.
  EXPECT_EQ(WaitAnyKey(console, wait), platform::Key::Enter());
  EXPECT_EQ(waits, 1);
}

TEST(ShowKeyRefusal, TheLinesThenTheKeyPromptWhereTheProgramWaitsForTheKey) {
  struct Case {
    KeyPromptEnd end;
    int rowAtKey;
    int columnAtKey;
    int rowAfter;
    int columnAfter;
  };
  // "HIT ANY KEY TO RETRY" is 20 characters: behind it is column 21.
  const Case cases[] = {
      {KeyPromptEnd::kLineBeforeKey, 4, 1, 4, 1},
      {KeyPromptEnd::kBehindPrompt, 3, 21, 3, 21},
      {KeyPromptEnd::kLineAfterKey, 3, 21, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.end));
    orv::testing::FakeConsole fx;
    int waits = 0;
    const std::vector<std::string> lines{"THE MAP SCALES MUST BE GREATER THAN 0", "0 IS NOT"};
    ShowKeyRefusal(fx.console(), {.keyPrompt = "HIT ANY KEY TO RETRY", .beeps = 3, .end = c.end},
                   lines, [&] {
                     // The cursor is checked inside the wait because kBehindPrompt and
                     // kLineAfterKey both stand at row 3, column 21 while waiting and differ only
                     // once the key is taken.
                     ++waits;
                     EXPECT_EQ(fx.display.cursorRow(), c.rowAtKey);
                     EXPECT_EQ(fx.display.cursorColumn(), c.columnAtKey);
                     return platform::Key::Character(' ');
                   });
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(orv::testing::ScreenString(fx.display),
              "THE MAP SCALES MUST BE GREATER THAN 0\n0 IS NOT\nHIT ANY KEY TO RETRY");
    EXPECT_EQ(fx.speaker.tones.size(), 3U);
    EXPECT_EQ(fx.display.cursorRow(), c.rowAfter);
    EXPECT_EQ(fx.display.cursorColumn(), c.columnAfter);
  }

  // Without a key wait of its own, the keyboard's key; two beeps unless told otherwise.
  orv::testing::FakeConsole fx;
  fx.keys.Type("x");
  ShowKeyRefusal(fx.console(), {.keyPrompt = "HIT ANY KEY"}, {"NO"});
  EXPECT_EQ(fx.keys.remaining(), 0U);
  EXPECT_EQ(fx.speaker.tones.size(), 2U);
}

TEST(ShowKeyRefusal, ALineLongerThanItsRowGoesOnTheNextRowBrokenAtABlank) {
  orv::testing::FakeConsole fx;
  fx.keys.Type("x");
  // The words before the path take 40 characters, so 40 + 70 passes the 80 columns. The break
  // falls at the blank before the path, which then stays whole on its own row.
  const std::string path(70, 'D');
  ShowKeyRefusal(fx.console(), {.keyPrompt = "HIT ANY KEY TO RETRY"},
                 {"AN ERROR HAS OCCURRED OPENING DATA BASE " + path});
  EXPECT_EQ(orv::testing::ScreenString(fx.display),
            "AN ERROR HAS OCCURRED OPENING DATA BASE\n" + path + "\nHIT ANY KEY TO RETRY");
}

TEST(MessageRows, ALongMessageGoesOnTheNextRowNeverCutInAWord) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> rows;
  };
  // A row breaks at the last blank that lets it fit, and a blank just behind a full row counts
  // too. At width 9, THREE FOUR would need 10 characters, so THREE stands alone, while FOUR FIVE
  // fits exactly. A word is cut only when it is longer than the row: thirteen letters at width 10
  // split into 10 and 3. Empty text gives one empty row, not none.
  const std::vector<Case> cases = {
      {"fits", "DATA BASE MAP IS DAMAGED", 80, {"DATA BASE MAP IS DAMAGED"}},
      {"exactly the row", std::string(10, 'A'), 10, {std::string(10, 'A')}},
      {"broken at the last blank", "AAAA BBBB CCCC", 10, {"AAAA BBBB", "CCCC"}},
      {"the blanks at the break go", "AAAA    BBBB", 6, {"AAAA", "BBBB"}},
      {"a blank just after the row", "AAAAAAAAAA BB", 10, {"AAAAAAAAAA", "BB"}},
      {"a word longer than the row", "AAAAAAAAAAAAA B", 10, {"AAAAAAAAAA", "AAA B"}},
      {"three rows", "ONE TWO THREE FOUR FIVE", 9, {"ONE TWO", "THREE", "FOUR FIVE"}},
      {"empty", "", 80, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MessageRows(c.text, c.width), c.rows);
  }
}

TEST(PrintMessage, UsesTheRestOfTheRowThenWholeRows) {
  platform::Display display;
  display.Locate(3, 71);
  // From column 71 there are 10 columns left, exactly the length of ENTRY 2 OF. The next row ends
  // after DAMAGED because 14 + 1 + 75 characters would pass 80, and the last row takes 75 + 4 =
  // 79.
  PrintMessage(display, "ENTRY 2 OF MAP IS DAMAGED " + std::string(75, 'X') + " END");
  EXPECT_EQ(display.RowText(3), std::string(70, ' ') + "ENTRY 2 OF");
  EXPECT_EQ(display.RowText(4), "MAP IS DAMAGED");
  EXPECT_EQ(display.RowText(5), std::string(75, 'X') + " END");
  EXPECT_EQ(display.cursorRow(), 6);
  EXPECT_EQ(display.cursorColumn(), 1);
}

}  // namespace
}  // namespace orv::console
