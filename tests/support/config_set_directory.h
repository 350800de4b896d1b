#pragma once

// A scratch directory holding a copy of the configuration set in config/, for the tests that
// run a program as it is installed. A test target that includes this defines ORV_CONFIG_SET.

#include <filesystem>
#include <string>

#include "platform/scratch_directory.h"

namespace orv::testing {

class ConfigSetDirectory : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    std::filesystem::copy(ORV_CONFIG_SET, root() / "config");
  }

  /// The copy's folder, for ORVFILES.
  std::string configDirectory() const { return (root() / "config").string(); }
};

}  // namespace orv::testing
