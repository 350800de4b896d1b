// The sample's recordings through the real executables in stream mode: ORVANE digitizes the
// map, then ORVPOLYD (tablet file and keys) and ORVPOLYS (cursor keys) each build the basalt
// polygon with its island and the granodiorite's merged line.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "polygon/lines_fixture.h"
#include "support/processes.h"
#include "support/sample_folder.h"

namespace orv::orvpolys {
namespace {

namespace fs = std::filesystem;

class SampleTest : public platform::ScratchDirectory {
 protected:
  /// Runs `program` with `keys` as standard input and `tablet` as the first serial port.
  int Play(const std::string& program, const std::string& keys, const std::string& tablet = {}) {
    testing::ChildProcess played(
        {.program = fs::path(ORV_BIN_DIR) / program,
         .directory = root(),
         .keys = keys,
         .out = "OUT.LOG",
         .err = "OUT.LOG",
         .environment = system::FolderEnvironment(root(), root() / "config", tablet)});
    played.WaitForEnd(std::chrono::minutes(2));
    return played.status();
  }
};

/// The point indices at which rings close: each ring ends on its first point.
std::vector<std::size_t> RingEnds(const std::vector<database::Point>& points) {
  std::vector<std::size_t> ends;
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i] == points[start]) {
      ends.push_back(i);
      start = ++i;
    }
  }
  return ends;
}

TEST_F(SampleTest, BothBuildersMakeTheBasaltPolygonAndTheMergedContact) {
  system::LaySample(root());
  ASSERT_EQ(Play("orvane", "SAMPLE.KEYS", "TABLET.REC"), 0) << Contents("OUT.LOG");
  ASSERT_EQ(Play("orvpolyd", "POLYD.KEYS", "POLYD.REC"), 0) << Contents("OUT.LOG");
  ASSERT_EQ(Play("orvpolys", "POLYS.KEYS"), 0) << Contents("OUT.LOG");

  const std::vector<database::Entry> input = polygon::ReadEntries("SAGEHEN");
  const std::vector<database::Entry> polyd = polygon::ReadEntries("TBPOLYD");
  const std::vector<database::Entry> polys = polygon::ReadEntries("TBPOLYS");
  ASSERT_EQ(polyd.size(), 2U);
  ASSERT_EQ(polys.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ(polyd[i].points, polys[i].points) << "feature " << i + 1;

  // The basalt: its contact (entry 3, 132 points) and the map's edge (entry 1, 4 points) meet
  // at both ends; the contact is turned to end where the edge starts, the joint stored once,
  // and the edge ends on the contact's first point. Then the window (entry 4, 36 points).
  EXPECT_EQ(polyd[0].record.code, 810);
  const std::vector<database::Point>& basalt = polyd[0].points;
  const std::vector<database::Point>& contact = input[2].points;
  const std::vector<database::Point>& edge = input[0].points;
  EXPECT_EQ(RingEnds(basalt), (std::vector<std::size_t>{134, 170}));
  EXPECT_EQ(basalt[0], contact.back());
  EXPECT_EQ(basalt[1], contact[130]);
  EXPECT_EQ(basalt[131], edge[0]);
  EXPECT_EQ(basalt[132], edge[1]);
  EXPECT_EQ(basalt[134], edge[3]);
  EXPECT_EQ(basalt[135], input[3].points.front());
  // The granodiorite: both contacts (entries 5 and 6), joined once.
  EXPECT_EQ(polyd[1].record.code, 1);
  EXPECT_EQ(polyd[1].points.size(), input[4].points.size() + input[5].points.size() - 1);
}

}  // namespace
}  // namespace orv::orvpolys
