// The real executable in stream mode: keys on standard input, the screen on standard output.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "orvane_fixture.h"
#include "support/processes.h"

namespace orv::orvane {
namespace {

// What a run leaves behind: its exit status and everything it wrote, screen and error messages
// together.
struct Finished {
  int status = -1;
  std::string output;
};

class EndToEndTest : public OrvaneTest {
 protected:
  Finished RunExecutable(const std::string& keys, const std::string& arguments = "") {
    {
      // The inner block closes the file before the command starts; keys still in the stream's
      // buffer would otherwise be missing from the program's input.
      std::ofstream in("keys.txt", std::ios::binary);
      in << keys;
    }
    // The directory and the program path are quoted so that blanks in them survive the shell; the
    // arguments are not, so they may be several words.
    const std::string command = "ORV_DISPLAY=stream ORVFILES='" + configDirectory() +
                                "' '" ORVANE_EXECUTABLE "' " + arguments + " <keys.txt 2>&1";
    const testing::ProgramRun run = testing::RunCommand(command);
    return {.status = run.status, .output = run.out};
  }
};

TEST_F(EndToEndTest, CreateListAndExit) {
  const Finished run = RunExecutable("1\nMAP\nc\nSHEET\n2\n100,50\n7\n\n-1\n0\n10\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("LOADING SYMBOL SET"), std::string::npos);
  EXPECT_NE(run.output.find("ENTER CHOICE BY NUMBER: 1"), std::string::npos);
  EXPECT_NE(run.output.find("SHEET             NO. ENTRIES=    0"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("NO. OF ENTRIES OF THIS TYPE =  0"), std::string::npos);
  // Entry n sits in index record n + 1, so an index without entries is its heading record alone.
  EXPECT_EQ(std::filesystem::file_size("MAP.NDX"), 20u);
}

TEST_F(EndToEndTest, EndOfInputEndsNonZeroWithTheDataBaseSound) {
  MakeCartesian("MAP", {1, 2, 3});
  const std::string before = Contents("MAP.NDX") + Contents("MAP.LSF");
  const Finished run = RunExecutable(" 4\n2\n", "map");  // ends at the next entry number
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_EQ(EntryOf("MAP", 2), (database::IndexEntryRecord{-8, -9, 2, 2, 0}));
  EXPECT_EQ(EntryOf("MAP", 1), (database::IndexEntryRecord{6, 7, 1, 1, 0}));
  // Deleting rewrites an index record in place, so the index keeps its length and that length
  // still marks where the old MAP.LSF begins in the joined string.
  EXPECT_EQ(Contents("MAP.LSF"), before.substr(Contents("MAP.NDX").size()));
}

}  // namespace
}  // namespace orv::orvane
