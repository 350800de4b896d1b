/*
 * Feeds scripted key presses to ReadLine on a fake console and checks both what it returns and
 * what the screen then shows. Each test places the cursor first, because the prompt or starting
 * column decides where the echo goes and how much room is left. Keys are queued before the call,
 * so ReadLine runs until Enter or until the queue is empty.
 */
#include "platform/line_input.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/console_fakes.h"

namespace orv::platform {
namespace {

using testing::FakeConsole;

TEST(ReadLine, EditsAndEchoesAtTheCursor) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::string expected;
  };
  const Key left = Key::Extended(ExtendedKey::kLeft);
  const Key home = Key::Extended(ExtendedKey::kHome);
  const Key end = Key::Extended(ExtendedKey::kEnd);
  const Key del = Key::Extended(ExtendedKey::kDelete);
  const Key backspace = Key::Character(8);
  const auto ch = [](char c) { return Key::Character(c); };
  // In "insert in the middle", Left puts the cursor on P, so A pushes it right: MP becomes MAP. In
  // "home and delete", Home and Delete drop the X, then End must return behind A for B to give AB.
  const std::vector<Case> cases = {
      {"plain", {ch('M'), ch('A'), ch('P')}, "MAP"},
      {"backspace", {ch('M'), ch('X'), backspace, ch('A')}, "MA"},
      {"insert in the middle", {ch('M'), ch('P'), left, ch('A')}, "MAP"},
      {"home and delete", {ch('X'), ch('A'), home, del, end, ch('B')}, "AB"},
      {"escape clears", {ch('J'), ch('U'), ch('N'), ch('K'), Key::Character(27), ch('O')}, "O"},
      {"backspace at the start", {backspace, ch('A')}, "A"},
      {"other keys are ignored", {Key::Extended(ExtendedKey::kF3), ch('A')}, "A"},
  };
  for (const Case& c : cases) {
    FakeConsole fake;
    fake.display.Print("NAME: ");
    for (const Key& k : c.keys)
      fake.keys.Press(k);
    fake.keys.Press(Key::Enter());
    EXPECT_EQ(ReadLine(fake.display, fake.keys), c.expected) << c.name;
    EXPECT_EQ(fake.display.RowText(1), "NAME: " + c.expected) << c.name;
    // Without stayOnLine, Enter moves the cursor from row 1 to row 2.
    EXPECT_EQ(fake.display.cursorRow(), 2) << c.name;
  }
}

TEST(ReadLine, StopsAtTheLimitAndCanStayOnTheLine) {
  FakeConsole fake;
  fake.display.Locate(5, 10);
  fake.keys.Type("ABCDEF\r");
  EXPECT_EQ(ReadLine(fake.display, fake.keys, {.stayOnLine = true, .maxLength = 4}), "ABCD");
  EXPECT_EQ(fake.display.cursorRow(), 5);
  // Four characters echoed from column 10 leave the cursor at 14; E and F are dropped without
  // ending the line.
  EXPECT_EQ(fake.display.cursorColumn(), 14);
}

TEST(ReadLine, AtTheEndOfTheRowNeverScrolls) {
  FakeConsole fake;
  fake.display.Locate(25, 75);
  fake.keys.Type("ABCDEFGHIJ\r");
  EXPECT_EQ(ReadLine(fake.display, fake.keys, {.stayOnLine = true}), "ABCDE");
  // Columns 75 to 79 take five letters and column 80 stays blank; F to J are refused.
  EXPECT_EQ(fake.display.RowText(25), std::string(74, ' ') + "ABCDE");
}

TEST(ReadLine, ALineThatScrollsWithinItsRowIsTakenWhole) {
  // Five columns are left (75 to 79): the line moves under the cursor, never past column 79.
  const struct {
    const char* typed;
    // Null leaves Home out altogether, while an empty string presses Home and then Enter.
    const char* afterHome;  ///< typed after Home, when not null
    std::string line;
    std::string shown;
  } cases[] = {
      {"ABCDEFGHIJ", nullptr, "ABCDEFGHIJ", "GHIJ"},
      {"ABCDEFGHIJ", "", "ABCDEFGHIJ", "GHIJ"},  // Enter shows the end again
      {"ABCDEFGHIJ", "X", "XABCDEFGHIJ", "GHIJ"},
      {"ABC", nullptr, "ABC", "ABC"},
  };
  for (const auto& c : cases) {
    FakeConsole fake;
    fake.display.Locate(25, 75);
    fake.keys.Type(c.typed);
    if (c.afterHome != nullptr)
      fake.keys.Press(ExtendedKey::kHome).Type(c.afterHome);
    fake.keys.Press(Key::Enter());
    const std::string line =
        ReadLine(fake.display, fake.keys, {.stayOnLine = true, .scrollsWithinRow = true});
    EXPECT_EQ(line, c.line) << c.typed;
    // Offset 74 is column 75. Ten letters show only GHIJ, since the cursor needs the fifth column;
    // ABC fits whole.
    EXPECT_EQ(fake.display.RowText(25).substr(74), c.shown) << c.typed;
    EXPECT_LE(fake.display.cursorColumn(), 79) << c.typed;
  }
}

// With no Enter queued, the half-typed text is given up and the exception passes to the caller.
TEST(ReadLine, EndOfInputEndsTheLine) {
  FakeConsole fake;
  fake.keys.Type("HALF");
  EXPECT_THROW(ReadLine(fake.display, fake.keys), InputEnded);
}

}  // namespace
}  // namespace orv::platform
