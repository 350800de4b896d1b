/*
 * Rebuilds one name from the shell's pieces: "MY" and "MAP" come back as "MY MAP".
 */
#include "map/console/command_line.h"

#include "text/letters.h"

namespace orv::console {

std::string CommandTail(std::span<const std::string> arguments) {
  std::string tail;
  for (const std::string& argument : arguments) {
    if (!tail.empty())
      tail += ' ';
    tail += argument;
  }
  return text::Trimmed(tail);
}

}  // namespace orv::console
