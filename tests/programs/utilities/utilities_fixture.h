#pragma once

// Helpers for the ORVTOOLS tests: a scratch directory with a fake console whose every finished
// row is kept as a transcript (as the stream front end writes it), the menu run on typed keys,
// and small data bases built entry by entry.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/ports.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "utilities/utilities.h"

namespace orv::orvtools {

/// The rows of a display in the order they were finished, trailing blanks removed; a row left
/// without anything printed on it (an empty line) is not in it.
class Transcript final : public platform::DisplayListener {
 public:
  explicit Transcript(platform::Display& display) : display_(display) {
    display_.SetListener(this);
  }
  ~Transcript() override { display_.SetListener(nullptr); }
  void RowFinished(int row) override { lines_.push_back(display_.RowText(row)); }
  const std::vector<std::string>& lines() const { return lines_; }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines_)
      text += line + "\n";
    return text;
  }

 private:
  platform::Display& display_;
  std::vector<std::string> lines_;
};

/// A printer that keeps what it is sent, lines ended by CR LF.
class FakePrinter final : public platform::Printer {
 public:
  void PrintLine(std::string_view line) override {
    text += line;
    text += "\r\n";
  }
  void Print(std::string_view part) override { text += part; }
  std::string text;
};

struct TestEntry {
  database::EntryValues values;
  std::vector<database::Point> points;
  bool deleted = false;
};

/// An entry of `code` with P1 3 and P2 4, so that a copy shows whether they came along.
inline TestEntry Entry(float code, std::vector<database::Point> points = {{1, 1}},
                       bool deleted = false) {
  return {
      .values = {.code = code, .p1 = 3, .p2 = 4}, .points = std::move(points), .deleted = deleted};
}

class UtilitiesTest : public platform::ScratchDirectory {
 protected:
  /// Runs the menu on `keys`; they should end with the exit choice.
  void RunMenu(std::string_view keys) {
    fake_.keys.Type(keys);
    platform::Console console = fake_.console();
    ShowUtilitiesMenu(console, printer_);
    EXPECT_EQ(fake_.keys.remaining(), 0u) << transcript_.Text();
  }
  /// Runs one operation on `keys`.
  void RunOperation(void (*operation)(platform::Console&), std::string_view keys) {
    fake_.keys.Type(keys);
    platform::Console console = fake_.console();
    operation(console);
    EXPECT_EQ(fake_.keys.remaining(), 0u) << transcript_.Text();
  }

  static void MakeDataBase(std::string_view name, database::Units units, std::string_view title,
                           const database::Corners& corners, std::span<const TestEntry> entries) {
    database::DataBaseHeader header;
    header.title = title;
    header.corners = corners;
    database::MapDataBase db = database::MapDataBase::Create(name, units, header);
    database::DataBaseWriter writer(db);
    for (const TestEntry& entry : entries)
      writer.Append(entry.values, entry.points);
    writer.Finish();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].deleted)
        db.DeleteEntry(static_cast<std::int32_t>(i + 1));
    }
  }

  static database::MapDataBase Open(std::string_view name) {
    return database::MapDataBase::OpenDataBaseFiles(
        name, []() -> database::Units { throw std::logic_error("units asked"); },
        database::MapDataBase::Access::kReadOnly);
  }

  static std::vector<database::Entry> Entries(std::string_view name) {
    database::MapDataBase db = Open(name);
    std::vector<database::Entry> entries;
    for (std::int32_t n = 1; n <= db.ReadDataBaseHeader().index.entryCount; ++n)
      entries.push_back(db.ReadEntry(n));
    return entries;
  }

  std::string transcript() const { return transcript_.Text(); }

  testing::FakeConsole fake_;
  FakePrinter printer_;
  Transcript transcript_{fake_.display};
};

inline constexpr database::Corners kSquareCorners{{{0, 10}, {0, 0}, {10, 0}, {10, 10}}};

}  // namespace orv::orvtools
