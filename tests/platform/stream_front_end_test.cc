// The stream front end as a batch file or a test uses it: the probe program is fed bytes on
// its standard input and its standard output and exit status are checked.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/files.h"
#include "support/processes.h"

namespace orv::platform {
namespace {

using ProbeRun = orv::testing::ProgramRun;
using orv::testing::FileText;

/// The probe run to its end on `input`, in a folder of its own that is removed after.
ProbeRun RunProbe(const std::string& input, const std::vector<std::string>& arguments = {}) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("orv-stream-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  ProbeRun run;
  {
    orv::testing::RunningProgram probe(ORV_STREAM_PROBE, dir, input, {}, arguments);
    probe.WaitForEnd(std::chrono::seconds(60));
    run = probe.Result();
  }
  std::filesystem::remove_all(dir);
  return run;
}

TEST(StreamFrontEnd, EachRowIsALineAndAPromptAndItsAnswerShareOne) {
  const ProbeRun run = RunProbe("HELLO\nQUIT\n", {"MAP1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "╔══╗ PROBE MAP1\n"
            "COMMAND? HELLO\n"
            "GOT [HELLO]\n"
            "COMMAND? QUIT\n");
}

TEST(StreamFrontEnd, EndOfInputEndsTheProgramWithStatus1) {
  const ProbeRun run = RunProbe("HELLO\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "╔══╗ PROBE\nCOMMAND? HELLO\nGOT [HELLO]\nCOMMAND?\n");
  EXPECT_EQ(run.err, "input ended\n");
}

TEST(StreamFrontEnd, KeysCrLfAndEscapeSequences) {
  // CR LF is one Enter; a single-key read takes exactly one key; xterm sequences are the
  // extended keys; a UTF-8 character is its code-page key.
  const ProbeRun run = RunProbe(
      "KEY\r\nA"
      "KEY\r\n\x1b[A"
      "KEY\r\n\x1bOD"
      "KEY\r\n\x1b[20~"
      "KEY\r\n\x1b[6~"
      "KEY\r\n\x1b"
      "KEY\r\n\xC3\xA9"
      "QUIT\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("KEY 41\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("KEY 00 48\n"), std::string::npos);  // up
  EXPECT_NE(run.out.find("KEY 00 4B\n"), std::string::npos);  // left
  EXPECT_NE(run.out.find("KEY 00 43\n"), std::string::npos);  // F9
  EXPECT_NE(run.out.find("KEY 00 51\n"), std::string::npos);  // page down
  EXPECT_NE(run.out.find("KEY 1B\n"), std::string::npos);     // a lone escape
  EXPECT_NE(run.out.find("KEY 82\n"), std::string::npos);     // e acute
  EXPECT_EQ(run.out.find("GOT"), std::string::npos) << run.out;
}

TEST(StreamFrontEnd, F9IsNoticedWhenItIsTheNextKey) {
  const ProbeRun run = RunProbe("A\n\x1b[20~B\nQUIT\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "╔══╗ PROBE\n"
            "COMMAND? A\n"
            "GOT [A]\n"
            "PAUSED\n"
            "COMMAND? B\n"
            "GOT [B]\n"
            "COMMAND? QUIT\n");
}

TEST(StreamFrontEnd, ACounterCostsOneLineAndAPauseForTheUserNoTime) {
  // The user's pause is 30 seconds and is skipped; the device's 0.2 seconds are not.
  const auto start = std::chrono::steady_clock::now();
  const ProbeRun run = RunProbe("COUNT\nWAIT\nSETTLE\nMOUSE\nQUIT\n");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(20));
  EXPECT_GE(took, std::chrono::milliseconds(200));
  EXPECT_EQ(run.out,
            "╔══╗ PROBE\n"
            "COMMAND? COUNT\n"
            "2000\n"
            "COMMAND? WAIT\n"
            "WAITED\n"
            "COMMAND? SETTLE\n"
            "SETTLED\n"
            "COMMAND? MOUSE\n"
            "NO MOUSE\n"
            "COMMAND? QUIT\n");
}

TEST(StreamFrontEnd, ProgramExitAndFailuresGiveTheirStatus) {
  const ProbeRun exit = RunProbe("EXIT\n");
  EXPECT_EQ(exit.status, 3);
  EXPECT_NE(exit.out.find("EXITING\n"), std::string::npos);
  EXPECT_EQ(exit.err, "");

  const ProbeRun fail = RunProbe("FAIL\n");
  EXPECT_EQ(fail.status, 1);
  EXPECT_EQ(fail.err, "FILE NOT FOUND: NOWHERE.NDX\n");
}

TEST(StreamFrontEnd, CtrlCWhileWaitingForAKeyEndsTheProgramWithStatus1) {
  // The probe waits on a FIFO that the shell keeps open; SIGINT must end that wait.
  const auto dir =
      std::filesystem::temp_directory_path() / ("orv-ctrl-c-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "keys").string();
  const std::string command =
      "mkfifo '" + fifo + "'; ORV_DISPLAY=stream '" ORV_STREAM_PROBE "' < '" + fifo +
      "' > /dev/null 2> '" + (dir / "err").string() + "' & pid=$!; exec 3> '" + fifo +
      "'; sleep 0.3; kill -INT $pid; wait $pid; echo $? > '" + (dir / "status").string() + "'";
  std::system(command.c_str());
  EXPECT_EQ(FileText(dir / "status"), "1\n");
  EXPECT_EQ(FileText(dir / "err"), "interrupted\n");
  std::filesystem::remove_all(dir);
}

TEST(StreamFrontEnd, AnUnknownDisplayIsRefused) {
  const std::string command =
      "ORV_DISPLAY=plasma '" ORV_STREAM_PROBE "' < /dev/null 2>&1 >/dev/null";
  const orv::testing::ProgramRun run = orv::testing::RunCommand(command);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "ORV_DISPLAY is \"plasma\"; use stream, window or terminal\n");
}

}  // namespace
}  // namespace orv::platform
