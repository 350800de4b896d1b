#pragma once

// ORVANE under test: a scratch directory holding a copy of the configuration set, the console
// fakes, a printer that keeps its lines, and small data bases made directly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/orvane.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::orvane {

/// Keeps the printed lines; a line beyond `failAfter` fails as a printer that went off line.
class FakePrinter final : public platform::Printer {
 public:
  void PrintLine(std::string_view line) override {
    Print(line);
    lines.push_back(partial);
    partial.clear();
  }
  void Print(std::string_view text) override {
    if (failAfter && lines.size() >= *failAfter)
      throw platform::DeviceError(platform::ErrorNumber::kDeviceIo,
                                  "THE PRINTER PRINTER.TXT DOES NOT TAKE THE LINE");
    partial += text;
  }
  std::vector<std::string> lines;
  std::string partial;
  std::optional<std::size_t> failAfter;
};

class OrvaneTest : public testing::ConfigSetDirectory {
 protected:
  platform::Platform MakePlatform(std::vector<std::string> arguments = {}) {
    return testing::FakePlatform(fake.console(), {ports, printer, shell},
                                 {testing::OrvFiles(configDirectory())}, std::move(arguments));
  }

  /// Runs the program on the keys typed so far. Returns its status, or std::nullopt when it
  /// was still asking when the keys ran out (the screen then shows where it stood).
  std::optional<int> RunOrvane(std::vector<std::string> arguments = {}) {
    platform::Platform platform = MakePlatform(std::move(arguments));
    return testing::RunProgram(orvane::Run, platform);
  }

  std::string Screen() const { return testing::ScreenString(fake.display); }
  std::vector<std::string> Rows() const { return testing::ScreenText(fake.display); }
  /// `length` characters of the screen from (row, column), code page 437.
  std::string At(int row, int column, std::size_t length) const {
    return fake.display.RowBytes(row).substr(static_cast<std::size_t>(column - 1), length);
  }

  /// A cartesian data base MAP with entries of the given codes, two points each; the entries
  /// listed in `deleted` (1-based) are deleted.
  static void MakeCartesian(const std::string& name, const std::vector<float>& codes,
                            const std::vector<int>& deleted = {}) {
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = {database::Point{0, 50}, database::Point{0, 0}, database::Point{100, 0},
                      database::Point{100, 50}};
    auto dataBase = database::MapDataBase::Create(name, database::Units::kCartesian, header);
    float x = 1;
    for (float code : codes) {
      const database::Point points[] = {{x, 2}, {x + 0.5, 3.25}};
      dataBase.AppendEntry({.code = code, .p1 = x, .p2 = 0}, points);
      x += 1;
    }
    for (int n : deleted)
      dataBase.DeleteEntry(n);
  }

  static database::IndexEntryRecord EntryOf(const std::string& name, int n) {
    auto dataBase = database::MapDataBase::OpenDataBaseFiles(
        name, [] { return database::Units::kCartesian; }, database::MapDataBase::Access::kReadOnly);
    return dataBase.ReadIndexEntry(n).record;
  }
  /// Every index record of a cartesian data base, entry 1 first.
  static std::vector<database::IndexEntryRecord> IndexOf(const std::string& name) {
    auto dataBase = database::MapDataBase::OpenDataBaseFiles(
        name, [] { return database::Units::kCartesian; }, database::MapDataBase::Access::kReadOnly);
    std::vector<database::IndexEntryRecord> records;
    for (int n = 1; n <= dataBase.ReadDataBaseHeader().index.entryCount; ++n)
      records.push_back(dataBase.ReadIndexEntry(n).record);
    return records;
  }

  testing::FakeConsole fake;
  testing::FakePorts ports;
  FakePrinter printer;
  testing::FakeShell shell;
};

}  // namespace orv::orvane
