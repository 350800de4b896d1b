#include "map/console/config_directory.h"

namespace orv::console {

std::string FindConfigDirectory(std::span<const std::string> environment) {
  for (const std::string& entry : environment) {
    if (entry.empty())
      break;
    if (entry.find("ORVFILES=") != std::string::npos) {
      return entry.substr(entry.find('=') + 1) + '\\';
    }
  }
  return {};
}

}  // namespace orv::console
