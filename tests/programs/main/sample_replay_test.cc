// The sample's recording played through the real executable: the map digitized from its turned
// and shifted sheet must hold every entry where the map's description puts it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/processes.h"
#include "support/sample_folder.h"

namespace orv::orvane {
namespace {

/// One entry of the map's description: its values and its true points (latitude, longitude).
struct TrueEntry {
  int code = 0;
  double p1 = 0;
  double p2 = 0;
  std::vector<database::Point> points;
};

/// The description as the sample's generator lists it: a line "number code p1 p2 count #
/// comment", then one line of latitude and longitude per point.
std::vector<TrueEntry> TrueEntries() {
  std::istringstream lines(
      testing::RunCommand("python3 '" ORV_SOURCE_TREE "/tools/make_sample.py' --truth").out);
  std::vector<TrueEntry> entries;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream head(line);
    int number = 0;
    int count = 0;
    TrueEntry entry;
    head >> number >> entry.code >> entry.p1 >> entry.p2 >> count;
    for (int i = 0; i < count && std::getline(lines, line); ++i) {
      std::istringstream point(line);
      database::Point p;
      point >> p.first >> p.second;
      entry.points.push_back(p);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

using SampleReplay = platform::ScratchDirectory;

TEST_F(SampleReplay, TheRecordingDigitizesEveryEntryOnItsTruePlace) {
  const std::vector<TrueEntry> truth = TrueEntries();
  ASSERT_FALSE(truth.empty()) << "the sample's generator gave no description";
  system::LaySample(root());
  system::Played orvane("orvane", root(), "SAMPLE.KEYS", "TABLET.REC");
  EXPECT_EQ(orvane.Wait(), 0) << orvane.Tail();
  EXPECT_TRUE(std::filesystem::exists("SAMPLE.HPG")) << "the recording plots the map to a file";

  database::MapDataBase map = database::MapDataBase::OpenDataBaseFiles(
      "SAGEHEN", [] { return database::Units::kGeodetic; },
      database::MapDataBase::Access::kReadOnly);
  ASSERT_EQ(map.ReadDataBaseHeader().index.entryCount, static_cast<std::int32_t>(truth.size()))
      << orvane.Tail();
  // The readings are rounded to a thousandth of an inch at 1:24 000: about 0.6 m, or 6e-6
  // degree; allow twice that.
  constexpr double kTolerance = 1.2e-5;
  for (std::size_t n = 0; n < truth.size(); ++n) {
    const database::Entry entry = map.ReadEntry(static_cast<std::int32_t>(n + 1));
    SCOPED_TRACE("entry " + std::to_string(n + 1));
    EXPECT_EQ(entry.record.code, static_cast<float>(truth[n].code));
    EXPECT_EQ(entry.record.p1, static_cast<float>(truth[n].p1));
    EXPECT_NEAR(entry.record.p2, truth[n].p2, 0.5);
    ASSERT_EQ(entry.points.size(), truth[n].points.size());
    for (std::size_t i = 0; i < entry.points.size(); ++i) {
      EXPECT_NEAR(entry.points[i].first, truth[n].points[i].first, kTolerance);
      EXPECT_NEAR(entry.points[i].second, truth[n].points[i].second, kTolerance);
    }
  }
}

}  // namespace
}  // namespace orv::orvane
