#pragma once

// The sample laid into a folder of its own, and the real executables started in it in stream
// mode: keys from a file, the screen to OUT.LOG, the serial ports and the printer on files of
// the folder unless a test names others. Several folders can run at once. A test target that
// includes this defines ORV_BIN_DIR, ORV_EXAMPLES and ORV_CONFIG_SET.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/processes.h"

namespace orv::system {

namespace fs = std::filesystem;

using testing::FileText;
using testing::WriteFile;

/// Copies the sample's files and the configuration set into `folder`.
inline void LaySample(const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& file : fs::directory_iterator(ORV_EXAMPLES))
    fs::copy(file.path(), folder / file.path().filename());
  fs::copy(ORV_CONFIG_SET, folder / "config", fs::copy_options::recursive);
}

/// The environment of a program played in `folder`: the stream front end, the configuration
/// set of `config`, the tablet on `tablet` (a file of the folder that does not exist when none
/// is named), the plotter on PLOTTER.HPG and the printer on PRINTER.TXT.
inline std::vector<std::string> FolderEnvironment(const fs::path& folder, const fs::path& config,
                                                  const std::string& tablet = {}) {
  return {"ORV_DISPLAY=stream", "ORVFILES=" + config.string(),
          "ORV_COM1=" + (folder / (tablet.empty() ? "NO.TABLET" : tablet)).string(),
          "ORV_COM2=" + (folder / "PLOTTER.HPG").string(),
          "ORV_LPT1=" + (folder / "PRINTER.TXT").string()};
}

/// One executable played in a folder. Killed when destroyed while still running.
class Played {
 public:
  /// Starts `program` in `folder` with `keys` (a file of the folder) as standard input and
  /// ORV_COM1 on `tablet` when one is given. `variables` come before the defaults.
  Played(const std::string& program, const fs::path& folder, const std::string& keys,
         const std::string& tablet = {}, const std::vector<std::string>& variables = {})
      : process_(Launch(program, folder, keys, tablet, variables)), log_(folder / "OUT.LOG") {}

  /// Waits at most `limit` for the end. Returns the exit status; -1 after a signal, -2 when it
  /// was still running (it is then killed), -3 when it never started.
  int Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
    if (!process_.started())
      return -3;
    return process_.WaitForEnd(limit) ? process_.status() : -2;
  }

  /// The end of what the program showed, for failure messages.
  std::string Tail() const {
    const std::string log = FileText(log_);
    return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  }

 private:
  static testing::Launch Launch(const std::string& program, const fs::path& folder,
                                const std::string& keys, const std::string& tablet,
                                std::vector<std::string> variables) {
    for (std::string& variable : FolderEnvironment(folder, folder / "config", tablet))
      variables.push_back(std::move(variable));
    return {.program = fs::path(ORV_BIN_DIR) / program,
            .directory = folder,
            .keys = keys,
            .out = "OUT.LOG",
            .err = "OUT.LOG",
            .environment = testing::WithTestEnvironment(std::move(variables))};
  }

  testing::ChildProcess process_;
  fs::path log_;
};

}  // namespace orv::system
