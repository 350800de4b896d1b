#include "map/console/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::console {
namespace {

TEST(CommandTailTest, JoinsTheArgumentsAndDropsTheBlanksAroundThem) {
  const struct {
    std::vector<std::string> arguments;
    std::string tail;
  } kCases[] = {
      {{}, ""},
      {{"  ", " "}, ""},
      {{"  ", "map", " "}, "map"},         // the case is kept
      {{"my", "map"}, "my map"},           // a blank inside is the program's to refuse
      {{" two  blanks "}, "two  blanks"},  // one argument's own blanks stay as typed
      {{"\tMAP"}, "\tMAP"},                // only blanks are removed
  };
  for (const auto& c : kCases)
    EXPECT_EQ(CommandTail(c.arguments), c.tail) << c.tail;
}

}  // namespace
}  // namespace orv::console
