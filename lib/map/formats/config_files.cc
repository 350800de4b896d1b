/*
 * Builds the text of a configuration file error from its lines.
 */
#include "map/formats/config_files.h"

#include <utility>

namespace orv::formats {
std::string JoinedLines(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty())
      text += '\n';
    text += line;
  }
  return text;
}

// The base class is initialised first, so the lines are joined before being moved.
ConfigFileError::ConfigFileError(std::vector<std::string> lines)
    : std::runtime_error(JoinedLines(lines)), lines_(std::move(lines)) {}

}  // namespace orv::formats
