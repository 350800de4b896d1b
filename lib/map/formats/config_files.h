#pragma once

// The configuration files of a workstation and the failure of reading one.
//
// Every configuration file lives in the configuration directory and is named CONFIG8 with the
// device as its extension. A reader that meets a file it cannot use says so in lines of text that
// name the file; the dialogue shows them and decides what comes next.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orv::formats {

enum class ConfigFile : std::uint8_t {
  kScreen,     ///< CONFIG8.SCR, the display adapter
  kDigitizer,  ///< CONFIG8.DIG, the digitizing tablet
  kPlotter,    ///< CONFIG8.PLT, the plotter port, draft sizes and line types
  kSymbols,    ///< CONFIG8.SYM, the symbol set
};

constexpr std::string_view ConfigFileName(ConfigFile file) {
  switch (file) {
    case ConfigFile::kScreen:
      return "CONFIG8.SCR";
    case ConfigFile::kDigitizer:
      return "CONFIG8.DIG";
    case ConfigFile::kPlotter:
      return "CONFIG8.PLT";
    case ConfigFile::kSymbols:
      return "CONFIG8.SYM";
  }
  return {};
}

/// The lines of a message as one text, joined by line ends.
std::string JoinedLines(std::span<const std::string> lines);

/// A configuration file that cannot be used as it stands. `lines()` are the message as the
/// screen shows it, one entry a line; `what()` is the same lines joined by line ends.
class ConfigFileError : public std::runtime_error {
 public:
  explicit ConfigFileError(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace orv::formats
