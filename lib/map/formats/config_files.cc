#include "map/formats/config_files.h"

#include <utility>

namespace orv::formats {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty())
      text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

ConfigFileError::ConfigFileError(std::vector<std::string> lines)
    : std::runtime_error(Joined(lines)), lines_(std::move(lines)) {}

}  // namespace orv::formats
