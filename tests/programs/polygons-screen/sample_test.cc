// The sample's recordings through the real executables in stream mode: ORVANE digitizes the
// map, then ORVPOLYD (tablet file and keys) and ORVPOLYS (cursor keys) each build the basalt
// polygon with its island and the granodiorite's merged line.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "polygon/lines_fixture.h"

namespace orv::orvpolys {
namespace {

namespace fs = std::filesystem;

class SampleTest : public platform::ScratchDirectory {
 protected:
  /// Runs `program` with `keys` as standard input and `tablet` as the first serial port.
  int Play(const std::string& program, const std::string& keys, const std::string& tablet = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, keys.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "OUT.LOG", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string path = std::string(ORV_BIN_DIR) + "/" + program;
    char* argv[] = {path.data(), nullptr};
    std::vector<std::string> environment{
        "ORV_DISPLAY=stream", "ORVFILES=" + (root() / "config").string(),
        "ORV_COM1=" + (root() / tablet).string(), "ORV_COM2=" + (root() / "PLOTTER.HPG").string(),
        "ORV_LPT1=" + (root() / "PRINTER.TXT").string()};
    std::vector<char*> envp;
    for (std::string& variable : environment)
      envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
      return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  for (const auto& file : fs::directory_iterator(ORV_EXAMPLES))
    fs::copy(file.path(), root() / file.path().filename());
  fs::copy(ORV_CONFIG_SET, root() / "config");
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
