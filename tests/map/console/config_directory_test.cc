/*
 * Checks how the configuration directory is found in a list of environment strings.
 */
#include "map/console/config_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::console {
namespace {

// The result is whatever follows the first ORVFILES= in the list, with one backslash added without
// looking at what is there. A value that already ends in a backslash therefore gets two, and an
// empty value gives a lone one.
TEST(FindConfigDirectory, TakesTheFirstStringHoldingTheNameAsItStands) {
  struct Case {
    std::vector<std::string> environment;
    std::string expected;
  };
  const Case cases[] = {
      {{"PATH=C:\\DOS", "ORVFILES=C:\\CFG"}, "C:\\CFG\\"},
      {{"XORVFILES=C:\\CFG"}, "C:\\CFG\\"},  // the name merely contains ORVFILES=
      {{"ORVFILES=C:\\CFG\\"}, "C:\\CFG\\\\"},
      {{"ORVFILES="}, "\\"},
      {{"ORVFILES=/home/geo/cfg"}, "/home/geo/cfg\\"},
      {{"ORVFILES=first", "ORVFILES=second"}, "first\\"},
      {{"orvfiles=lower"}, ""},
      {{"PATH=C:\\DOS"}, ""},
      {{}, ""},
      {{"PATH=C:\\DOS", "", "ORVFILES=C:\\CFG"}, ""},  // an empty string ends the list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindConfigDirectory(c.environment), c.expected)
        << (c.environment.empty() ? "" : c.environment.back());
  }
}

}  // namespace
}  // namespace orv::console
