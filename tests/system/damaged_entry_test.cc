// Every program that reads data bases, run as a user would on the sample map with one entry
// damaged between sound ones (its last record far past the end of the point file): the sound
// entries are drawn, listed, copied, measured or binned, the damaged one is named, and the
// program goes back to its menu or prompt and ends normally.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/sample_folder.h"

namespace orv::system {
namespace {

using database::MapDataBase;

constexpr std::string_view kNamed = "ENTRY 4 OF SAGEHEN IS DAMAGED AND WAS LEFT OUT";

struct ReaderRun {
  std::string name;
  std::string program;
  std::string keys;
  std::string tablet = {};
  /// Texts the screen must show, in this order.
  std::vector<std::string> shown;
  /// Further checks of the folder after the run.
  std::function<void(const fs::path&)> check = {};
};

std::string Keys(const std::string& file) {
  return FileText(fs::path(ORV_EXAMPLES) / file);
}

/// The entries of a data base the run wrote, read as every reader reads them.
std::int32_t SoundEntries(const fs::path& name) {
  MapDataBase dataBase =
      MapDataBase::OpenDataBaseFiles(name.string(), {}, MapDataBase::Access::kReadOnly);
  const std::int32_t count = dataBase.ReadDataBaseHeader().index.entryCount;
  for (std::int32_t n = 1; n <= count; ++n)
    dataBase.ReadEntry(n);
  return count;
}

std::vector<ReaderRun> Runs() {
  std::string polys = Keys("POLYS.KEYS");
  // The key after the damaged entry is named.
  constexpr std::string_view kDataBaseAnswer = "TBPOLYS\n";
  const std::size_t answer = polys.find(kDataBaseAnswer);
  if (answer == std::string::npos)
    throw std::logic_error("POLYS.KEYS no longer answers TBPOLYS");
  polys.insert(polys.begin() + static_cast<std::ptrdiff_t>(answer + kDataBaseAnswer.size()), ' ');
  return {
      {"orvane_listing",
       "orvane",
       "2\rSAGEHEN\r \r7\r\r1\r0\r10\r",
       "",
       {"    3    1      0      0  132", "    5    1      0      0   28", std::string(kNamed),
        "NO. OF ENTRIES OF THIS TYPE =  2", "ENTER CODE(-1 FOR ALL, 0 TO QUIT): 0"}},
      {"orvane_plot_file",
       "orvane",
       "2\rSAGEHEN\r \r8\rD\rOUT.HPG\r0,0,10000,7200\r\r\r\r\r\r 10\r",
       "",
       {std::string(kNamed), "HIT ANY KEY TO CONTINUE", "ENTER CHOICE"},
       [](const fs::path& folder) {
         const std::string plot = FileText(folder / "OUT.HPG");
         EXPECT_EQ(plot.substr(plot.size() - 7), "SP 0;\r\n");
       }},
      {"orvane_index_edits",
       "orvane",
       "2\rSAGEHEN\r \r6\rY\r1\rCODE\r7\rQ\r4\r4\r0\r7\r\r-1\r\r\r\r\r\r0\r10\r",
       "",
       {"    3    7      0      0  132", "    4    7      0      0 %99853 DELETED",
        "    5    7      0      0   28", "NO. OF ENTRIES OF THIS TYPE =  52"},
       [](const fs::path& folder) {
         // Deleted, the entry is no longer damage that a reader meets.
         MapDataBase dataBase = MapDataBase::OpenDataBaseFiles((folder / "SAGEHEN").string(), {},
                                                               MapDataBase::Access::kReadOnly);
         dataBase.ReadDataBaseHeader();
         database::DamageReport damage;
         std::int32_t live = 0;
         for ([[maybe_unused]] const database::IndexEntry& entry : dataBase.Entries(damage))
           ++live;
         EXPECT_EQ(live, 51);
         EXPECT_TRUE(damage.empty());
       }},
      {"orvtools",
       "orvtools",
       "1\nSAGEHEN\nLINES\n-1\n 14\nSAGEHEN\nCODES.TXT\n 8\nSAGEHEN\nSAGEHEN.PRJ\n1\nD\nLEN.TXT\n"
       "1\n0\n10\nSAGEHEN\nSNAPPED\n\n24000\n0.02\n 16\n",
       "",
       {"OUTPUT DATA BASE HAS  51  ENTRIES", std::string(kNamed), "HIT ANY KEY TO CONTINUE",
        std::string(kNamed), "OUTPUT DATA BASE HAS  51  ENTRIES", std::string(kNamed)},
       [](const fs::path& folder) {
         EXPECT_EQ(SoundEntries(folder / "LINES"), 51);
         EXPECT_EQ(SoundEntries(folder / "SNAPPED"), 51);
         EXPECT_NE(FileText(folder / "CODES.TXT").find("    1      2\r\n"), std::string::npos);
         EXPECT_NE(FileText(folder / "LEN.TXT").find(kNamed), std::string::npos);
       }},
      {"orvazim",
       "orvazim",
       "SAGEHEN\n\n1\n30\n1,1,0,0\n0\nD\nROSE.HPG\n0,0,10000,7200\n\n Y\nN\n0\n",
       "",
       {"ENTRY  5", std::string(kNamed), "DO YOU WANT TO PRINT A TABLE OF VALUES",
        "ENTER CODE(0 TO EXIT): 0"}},
      {"orvpolys",
       "orvpolys",
       polys,
       "",
       {std::string(kNamed) + " - HIT ANY KEY", "ENTER CODE(999 TO EXIT"},
       [](const fs::path& folder) { EXPECT_GT(SoundEntries(folder / "TBPOLYS"), 0); }},
      {"orvpolyd",
       "orvpolyd",
       Keys("POLYD.KEYS"),
       "POLYD.REC",
       {std::string(kNamed) + " - HIT ANY KEY"}},
      {"orvrevise",
       "orvrevise",
       "SAGEHEN\n SAGEHEN.PLT\nSAGEHEN.PRJ\n\n XN\n",
       "",
       {std::string(kNamed) + " - HIT ANY KEY", "ENTER DESIRED FUNCTION",
        "EDIT ANOTHER DATA DATA BASE?(y/N): ? N"}},
  };
}

using DamagedEntryRun = platform::ScratchDirectory;

TEST_F(DamagedEntryRun, EveryReaderLeavesItOutNamesItAndGoesOn) {
  const fs::path damaged = root() / "damaged";
  LaySample(damaged);
  {
    Played digitize("orvane", damaged, "SAMPLE.KEYS", "TABLET.REC");
    ASSERT_EQ(digitize.Wait(), 0) << digitize.Tail();
    fs::remove(damaged / "OUT.LOG");
  }
  // Entry 4 (code 1, records 147 to 182) is made to end at record 99999.
  {
    std::fstream index(damaged / "SAGEHEN.NDX", std::ios::binary | std::ios::in | std::ios::out);
    index.seekp(4 * 20 + 4);
    index.write("\x80\x4F\x43\x91", 4);
  }
  for (const ReaderRun& run : Runs()) {
    SCOPED_TRACE(run.name);
    const fs::path folder = root() / run.name;
    fs::copy(damaged, folder, fs::copy_options::recursive);
    WriteFile(folder / "KEYS.RUN", run.keys);
    Played played(run.program, folder, "KEYS.RUN", run.tablet);
    EXPECT_EQ(played.Wait(), 0) << played.Tail();
    const std::string log = FileText(folder / "OUT.LOG");
    std::size_t at = 0;
    for (const std::string& text : run.shown) {
      const std::size_t found = log.find(text, at);
      EXPECT_NE(found, std::string::npos) << "not shown after the earlier texts: " << text;
      if (found != std::string::npos)
        at = found + text.size();
    }
    // The damaged entry is named once in each operation, never as a failure of the program.
    EXPECT_EQ(log.find("SAGEHEN IS DAMAGED:"), std::string::npos);
    if (run.check)
      run.check(folder);
  }
}

}  // namespace
}  // namespace orv::system
