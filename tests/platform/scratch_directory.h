#pragma once

// A fresh directory that is the current directory for the length of one test, so that DOS
// names resolve inside it; removed with everything in it afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/files.h"

namespace orv::platform {

class ScratchDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "orv-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(root_);
  }

  const std::filesystem::path& root() const { return root_; }

  /// Writes `bytes` to `path` (relative to the scratch directory) exactly as given.
  static void Put(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path())
      std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string Contents(const std::filesystem::path& path) {
    return orv::testing::FileText(path);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace orv::platform
