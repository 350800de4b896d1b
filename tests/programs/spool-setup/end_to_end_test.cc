// The real executables, with a pseudo-terminal as the plotter or the tablet. The test plays the
// device: it answers the plotter's query, holds the line with XOFF for a while as a slow plotter
// with a full buffer does, and reads every byte that arrives.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scratch_directory.h"
#include "support/processes.h"

namespace orv::orvspool {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

constexpr char kXoff = '\x13';
constexpr char kXon = '\x11';

using testing::ProgramRun;
using testing::PseudoTerminal;
using testing::RunningProgram;

/// A plot file that keeps a plotter busy for a while: many lines, one of 150 characters and a
/// label whose terminator begins a line. It is far larger than what the pseudo-terminal buffers,
/// so that the program is still sending when the plotter holds it up.
std::string BigPlotFile() {
  std::string plot = "IN;\r\nSP 1;\r\n";
  for (int i = 0; i < 10000; ++i)
    plot += "PU;\r\nPA " + std::to_string(i * 10) + "," + std::to_string(i * 7) + ";\r\nPD;\r\n";
  plot += "LB" + std::string(148, 'X') + "\r\n";
  plot += "LBORVANE QUADRANGLE\r\n\x03\r\nSP 0;\r\n";
  return plot;
}

using EndToEnd = platform::ScratchDirectory;

TEST_F(EndToEnd, ASlowPlotterOnAPseudoTerminalGetsTheHandshakeAndTheWholePlot) {
  PseudoTerminal plotter;
  Put("cfg/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n.07,.1,.03\r\n");
  Put("QUAD.HPG", BigPlotFile());
  RunningProgram program(ORV_ORVSPOOL, root(), "quad.hpg\r\nx",
                         {"ORVFILES=" + (root() / "cfg").string(), "ORV_COM2=" + plotter.path()});
  ASSERT_TRUE(program.started());

  std::string received;
  bool answered = false;
  bool heldUp = false;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    const std::string bytes = plotter.Read(std::chrono::milliseconds(100));
    received += bytes;
    if (!answered && received.find("\x1b.L") != std::string::npos) {
      plotter.Send("1024\r");
      answered = true;
    }
    if (answered && !heldUp && received.size() > 2000) {
      // The buffer is full: nothing more may come until XON, and nothing may be lost.
      plotter.Send(std::string(1, kXoff));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      while (true) {  // what was under way when XOFF arrived
        const std::string inFlight = plotter.Read(std::chrono::milliseconds(100));
        if (inFlight.empty())
          break;
        received += inFlight;
      }
      EXPECT_EQ(plotter.Read(std::chrono::milliseconds(700)), "") << "sent through XOFF";
      EXPECT_FALSE(program.Ended()) << "the program ended while the plotter held it up";
      plotter.Send(std::string(1, kXon));
      heldUp = true;
    }
    if (bytes.empty() && program.Ended())
      break;
  }
  const ProgramRun run = program.Result();
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(heldUp);

  std::string expected = "IN;\x1b.L\r\n" + BigPlotFile();
  const std::string longLine = "LB" + std::string(148, 'X') + "\r\n";
  expected.replace(expected.find(longLine), longLine.size(),
                   "LB" + std::string(98, 'X') + "\r\n" + std::string(50, 'X') + "\r\n");
  expected.replace(expected.find("QUADRANGLE\r\n"), 12, "QUADRANGLE\r\n\r\n");
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected) << "the bytes differ";
  EXPECT_THAT(run.out, HasSubstr("ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): quad.hpg\n"
                                 "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!\n"
                                 "HIT ANY KEY TO CONTINUE\n"));
}

TEST_F(EndToEnd, APlotterPortThatCannotBeOpenedEndsTheSpoolerNonZeroSayingWhy) {
  Put("cfg/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n");
  Put("QUAD.HPG", "SP 1;\r\n");
  const std::string missing = (root() / "no-such-dir" / "tty").string();
  RunningProgram program(ORV_ORVSPOOL, root(), "QUAD.HPG\r\nx",
                         {"ORVFILES=" + (root() / "cfg").string(), "ORV_COM2=" + missing});
  ASSERT_TRUE(program.started());
  while (!program.Ended())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const ProgramRun run = program.Result();
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr(missing));
}

TEST_F(EndToEnd, APlotterThatNeverAnswersIsReportedWhileTheSpoolerWaits) {
  // Standard output is no terminal, yet the retry message must be readable while the program
  // waits on the plotter, not only once it ends.
  PseudoTerminal plotter;
  Put("cfg/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n");
  Put("QUAD.HPG", "SP 1;\r\n");
  RunningProgram program(ORV_ORVSPOOL, root(), "QUAD.HPG\r\nx",
                         {"ORVFILES=" + (root() / "cfg").string(), "ORV_COM2=" + plotter.path()});
  ASSERT_TRUE(program.started());
  bool reported = false;
  for (const auto deadline = Clock::now() + std::chrono::seconds(30);
       !reported && Clock::now() < deadline;) {
    plotter.Read(std::chrono::milliseconds(200));  // whatever comes goes unanswered
    reported =
        program.Result().out.find("DEVICE I/O ERROR ON PLOTTER - RETRYING") != std::string::npos;
  }
  EXPECT_TRUE(reported) << program.Result().out;
  EXPECT_FALSE(program.Ended()) << "the spooler goes on trying";
}

TEST_F(EndToEnd, SetupSendsExactlyItsTwoBytesToTheFirstSerialPortAndShowsNothing) {
  // Whatever display is asked for, SETUP opens none: it has no screen output.
  for (const std::string display : {"stream", "terminal", "window"}) {
    PseudoTerminal tablet;
    RunningProgram program(ORV_SETUP, root(), "",
                           {"ORV_DISPLAY=" + display, "ORV_COM1=" + tablet.path()});
    ASSERT_TRUE(program.started());
    std::string received;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
      const std::string bytes = tablet.Read(std::chrono::milliseconds(100));
      received += bytes;
      if (bytes.empty() && program.Ended())
        break;
    }
    const ProgramRun run = program.Result();
    EXPECT_EQ(run.status, 0) << display << ": " << run.err;
    EXPECT_EQ(received, "\x42\x6A") << display;
    EXPECT_EQ(run.out, "") << display;
    EXPECT_EQ(run.err, "") << display;
  }
}

TEST_F(EndToEnd, SetupEndsNonZeroOnAPortThatCannotBeOpenedSayingWhy) {
  const std::string missing = (root() / "no-such-dir" / "tty").string();
  RunningProgram program(ORV_SETUP, root(), "", {"ORV_COM1=" + missing});
  ASSERT_TRUE(program.started());
  while (!program.Ended())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const ProgramRun run = program.Result();
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.err, AllOf(HasSubstr(missing), HasSubstr("ORV_COM1")));
}

}  // namespace
}  // namespace orv::orvspool
