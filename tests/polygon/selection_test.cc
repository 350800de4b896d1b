/*
 * Exercises the rules a list of picked lines must meet before a feature is built: which characters
 * are keys, which key must come last, where an entry may repeat, and how many lines fit. Each
 * check returns an empty optional to accept and a refusal with a reason and message otherwise. The
 * closure and duplicate rules depend on the feature code, so their tests run tables that pair
 * codes with keys or picks.
 */
#include "polygon/selection.h"

#include <gtest/gtest.h>

#include <string>

#include "polygon/lines_fixture.h"

namespace orv::polygon {
namespace {

TEST(SelectionKeyTest, OnlyTheFourDigitsAreKeys) {
  EXPECT_EQ(SelectionKeyFromChar('0'), SelectionKey::kSelect);
  EXPECT_EQ(SelectionKeyFromChar('3'), SelectionKey::kEndRing);
  EXPECT_EQ(SelectionKeyFromChar('4'), std::nullopt);
  EXPECT_EQ(SelectionKeyFromChar('B'), std::nullopt);
}

TEST(PolygonClosureKeyTest, APolygonMustEndWithTheTwoKey) {
  struct Case {
    float code;
    SelectionKey last;
    bool refused;
  };
  // Codes 410, 850 and 899.5 are held to the rule, while 50, 399 and 650 may end with either key.
  // As 650 lies between refused codes, the polygon codes are not one unbroken range.
  const Case cases[] = {
      {410, SelectionKey::kEndLine, true},  {410, SelectionKey::kEndPolygon, false},
      {850, SelectionKey::kEndRing, true},  {899.5F, SelectionKey::kEndPolygon, false},
      {50, SelectionKey::kEndLine, false},  {50, SelectionKey::kEndPolygon, false},
      {650, SelectionKey::kEndLine, false}, {399, SelectionKey::kEndLine, false},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckPolygonClosureKey(c.code, c.last);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.code << " " << static_cast<char>(c.last);
    if (refusal) {
      EXPECT_EQ(refusal->reason, RefusalReason::kInvalidClosure);
      EXPECT_EQ(refusal->message, "INVALID CLOSURE OF POLYGON - LAST LINE MUST HAVE 2 KEY");
    }
  }
}

/// A list of one-point lines given as entry numbers and keys, e.g. {{4, '0'}, {4, '3'}}.
SelectionList Picks(std::initializer_list<std::pair<std::int32_t, char>> picks) {
  SelectionList lines;
  for (const auto& [number, key] : picks) {
    // The fixture dereferences the parsed key unchecked, so every character passed here must be
    // one of the four digits.
    lines.push_back(Line(number, key, {Point{0, 0}}));
  }
  return lines;
}

TEST(DuplicateLinesTest, GroupsAreRingsForPolygonsAndWholeFeaturesOtherwise) {
  struct Case {
    const char* what;
    float code;
    SelectionList lines;
    bool refused;
  };
  // With code 410, key 3 closes a group: entry 3 ends the first ring and opens the second, which
  // is allowed, and entry 7 may form both rings. With code 50 the same key separates nothing, so
  // entry 1 on both sides of it counts as a duplicate.
  const Case cases[] = {
      {"a boundary shared by the outer and an inner ring", 410,
       Picks({{1, '0'}, {2, '0'}, {3, '3'}, {3, '0'}, {4, '2'}}), false},
      {"one line twice in a ring", 410, Picks({{1, '0'}, {2, '0'}, {1, '2'}}), true},
      {"one line twice in the inner ring", 810,
       Picks({{1, '0'}, {2, '3'}, {5, '0'}, {6, '0'}, {5, '2'}}), true},
      {"a merged line across an end of ring", 50, Picks({{1, '0'}, {2, '3'}, {1, '1'}}), true},
      {"a merged line of distinct lines", 650, Picks({{1, '0'}, {2, '3'}, {3, '1'}}), false},
      {"one line as two rings of one line", 410, Picks({{7, '3'}, {7, '2'}}), false},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckDuplicateLines(c.code, c.lines);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.what;
    if (refusal) {
      EXPECT_EQ(refusal->reason, RefusalReason::kDuplicateLine);
      EXPECT_EQ(refusal->message, "ERROR IN DEFINING POLYGON-DUPLICATION OF A LINE");
    }
  }
}

TEST(SelectionRoomTest, AHundredLinesFitAndTheHundredAndFirstIsRefused) {
  SelectionList lines;
  for (std::int32_t n = 1; n <= 99; ++n) {
    lines.push_back(Line(n, '0', {Point{0, 0}}));
  }
  // The check asks whether one more line can be added: 99 lines leave room for the hundredth, but
  // a list already holding 100 is refused.
  EXPECT_EQ(CheckSelectionRoom(lines), std::nullopt);
  lines.push_back(Line(100, '0', {Point{0, 0}}));
  const auto refusal = CheckSelectionRoom(lines);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->reason, RefusalReason::kTooManyLines);
  EXPECT_LE(refusal->message.size(), 79U);
}

}  // namespace
}  // namespace orv::polygon
