#pragma once

// The command line of the programs that take a data base name on it: the whole command tail is
// the name, with no options.

#include <span>
#include <string>

namespace orv::console {

/// The command tail: the arguments joined by one blank each, as the shell split them, with the
/// blanks before and after removed. Empty when there are no arguments or only blanks.
std::string CommandTail(std::span<const std::string> arguments);

}  // namespace orv::console
