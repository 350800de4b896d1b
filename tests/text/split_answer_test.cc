/*
 * Checks how one typed line is split into items of the kinds asked for. The outcome is all or
 * nothing: either a value for each kind, in order, or an empty result when the count or a single
 * item does not fit. The accepted lines show the exceptions, above all that an empty item is a
 * valid zero or empty string.
 */
#include <gtest/gtest.h>

#include "text/keyboard_answer.h"

namespace orv::text {
namespace {

constexpr ItemKind kOneNumber[] = {ItemKind::kSingle};
constexpr ItemKind kTwoNumbers[] = {ItemKind::kDouble, ItemKind::kDouble};
constexpr ItemKind kOneInteger[] = {ItemKind::kInt16};
constexpr ItemKind kOneString[] = {ItemKind::kString};
constexpr ItemKind kNumberAndString[] = {ItemKind::kSingle, ItemKind::kString};

TEST(SplitAnswer, RefusesWhatCannotBeRead) {
  struct Case {
    const char* line;
    // A span does not own its elements, so it must refer to arrays that outlive the table, as
    // those above do.
    std::span<const ItemKind> kinds;
  };
  const Case cases[] = {
      {"12abc", kOneNumber}, {"abc", kOneNumber},    {"1,2", kOneNumber},
      {"1", kTwoNumbers},    {"", kTwoNumbers},      {"12 34", kTwoNumbers},
      {"1,2,", kTwoNumbers}, {"40000", kOneInteger}, {"\"AB\"CD", kOneString},
      {"1E39", kOneNumber},  {"-", kOneNumber},      {"5 x", kNumberAndString},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(SplitAnswer(c.line, c.kinds)) << '"' << c.line << '"';
}

TEST(SplitAnswer, AcceptsTheItemsAsked) {
  auto one = SplitAnswer(" 12 ", kOneNumber);
  ASSERT_TRUE(one);
  EXPECT_EQ(std::get<float>(one->at(0)), 12.0f);

  auto empty = SplitAnswer("", kOneNumber);
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::get<float>(empty->at(0)), 0.0f);

  auto emptyString = SplitAnswer("   ", kOneString);
  ASSERT_TRUE(emptyString);
  EXPECT_EQ(std::get<std::string>(emptyString->at(0)), "");

  // The comma opens a second, empty item, which reads as 0. By the same rule "1,2," has three
  // items and is refused for two.
  auto trailingComma = SplitAnswer("1.5 ,", kTwoNumbers);
  ASSERT_TRUE(trailingComma);
  EXPECT_EQ(std::get<double>(trailingComma->at(0)), 1.5);
  EXPECT_EQ(std::get<double>(trailingComma->at(1)), 0.0);

  auto quoted = SplitAnswer("7,\"A,B\"", kNumberAndString);
  ASSERT_TRUE(quoted);
  EXPECT_EQ(std::get<std::string>(quoted->at(1)), "A,B");

  // A half goes to the even neighbour, so 2.5 becomes 2.
  auto rounded = SplitAnswer("2.5", kOneInteger);
  ASSERT_TRUE(rounded);
  EXPECT_EQ(std::get<std::int16_t>(rounded->at(0)), 2);
}

}  // namespace
}  // namespace orv::text
