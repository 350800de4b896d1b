// The real executable in stream mode plotting to a plotter on a pseudo-terminal, which the test
// plays: it answers every query as a plotter would, and the operator's sight digitizes the
// corners of a sheet that was moved and turned since the plot was recorded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "orvane_fixture.h"
#include "platform/plotter_answers.h"
#include "support/files.h"
#include "support/processes.h"

namespace orv::orvane {
namespace {

using testing::CrLfLines;

using SteadyClock = std::chrono::steady_clock;

using testing::PseudoTerminal;

/// ORVANE started with its keys from a file, its screen lines going to files.
class RunningOrvane : public testing::RunningProgram {
 public:
  RunningOrvane(const std::filesystem::path& dir, const std::string& keys,
                const std::vector<std::string>& environment)
      : RunningProgram(ORVANE_EXECUTABLE, dir, keys, environment) {}
  int status() const { return Result().status; }
  std::string screen() const {
    const testing::ProgramRun run = Result();
    return run.out + run.err;
  }
};

using PlotEndToEndTest = OrvaneTest;

TEST_F(PlotEndToEndTest, PlotterOnAPseudoTerminalGetsThePlotAndTheCorrectedReplay) {
  database::DataBaseHeader header;
  header.title = "SHEET";
  header.corners = {database::Point{0, 50}, database::Point{0, 0}, database::Point{100, 0},
                    database::Point{100, 50}};
  {
    auto dataBase = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    const database::Point across[] = {{10, 10}, {50, 25}, {90, 40}};
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, across);
  }
  // 0.05 inch per unit and offsets of half an inch: the corners are recorded at NW (508, 3048),
  // SW (508, 508) and SE (5588, 508), the line at (1016, 1016), (3048, 1778), (5080, 2540).
  Put("MAP.PLT", "Y\r\n.05,.05\r\n.5,.5\r\nN\r\nN\r\n10,1\r\n1,1,0,0,CONTACT\r\n0,0,0,0,END\r\n");

  PseudoTerminal plotter;
  platform::PlotterQueryAnswers answers;
  // The sheet now lies with SW at (1000, 2000), turned clockwise by the angle of cosine 0.8.
  answers.QueueSighting({2524, 4032});
  answers.QueueSighting({1000, 2000});
  answers.QueueSighting({5064, -1048});
  RunningOrvane orvane(root(), "2\nMAP\n 8\npr\n\n\nx\n\nabcde10\n",
                       {"ORVFILES=" + configDirectory(), "ORV_COM2=" + plotter.path()});
  ASSERT_TRUE(orvane.started());

  std::string received;
  const auto deadline = SteadyClock::now() + std::chrono::seconds(60);
  while (SteadyClock::now() < deadline) {
    const std::string bytes = plotter.Read(std::chrono::milliseconds(50));
    received += bytes;
    answers.Scan(bytes);
    std::string reply;
    for (int c = answers.Get(); c >= 0; c = answers.Get())
      reply += static_cast<char>(c);
    if (!reply.empty())
      plotter.Send(reply);
    if (bytes.empty() && orvane.Ended())
      break;
  }
  ASSERT_TRUE(orvane.Ended()) << orvane.screen();
  ASSERT_EQ(orvane.status(), 0) << orvane.screen();

  const std::string handshakeAndSetUp =
      CrLfLines({"IN;\x1b.L", "IN;\x1b.L", "RO;", "IP;\x1b.L", "IW;\x1b.L", "OP;"});
  const std::string plotSetUp = handshakeAndSetUp + CrLfLines({"SS;", "VS  10;", "FS  1;"});
  const std::string measuring = CrLfLines({"SS;", "VS  10;", "FS  1;", "SP 1;", "DP;", "PU;", "OD;",
                                           "DP;", "OD;", "DP;", "OD;", "SP 0;"});
  // Each saved (x, y) is sent as (1000 + 0.8 dx + 0.6 dy, 2000 + 0.8 dy - 0.6 dx) from SW.
  const std::string replay = CrLfLines({"", "SP 1;", "LT;", "PU;", "PA 1711,2102;", "PD;",
                                        "PA 3794,1492;", "PD;", "PA 5877,882;", "PU;", "SP 0;"});
  EXPECT_EQ(received, plotSetUp + handshakeAndSetUp + measuring + replay);
  EXPECT_FALSE(std::filesystem::exists("REGIST.PTS"));
  EXPECT_FALSE(std::filesystem::exists("REGIST.HPG"));
  EXPECT_NE(orvane.screen().find("DIGITIZE SE CORNER"), std::string::npos);
}

TEST_F(PlotEndToEndTest, APlotFileThatCannotBeWrittenWholeSaysSo) {
  database::DataBaseHeader header;
  header.corners = {database::Point{0, 50}, database::Point{0, 0}, database::Point{100, 0},
                    database::Point{100, 50}};
  {
    auto dataBase = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    const database::Point across[] = {{10, 10}, {90, 40}};
    dataBase.AppendEntry({.code = 1, .p1 = 0, .p2 = 0}, across);
  }
  Put("MAP.PLT", "Y\r\n.05,.05\r\n.5,.5\r\nN\r\nN\r\n10,1\r\n1,1,0,0,CONTACT\r\n0,0,0,0,END\r\n");
  const std::string whole =
      CrLfLines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  1;", "SP 1;", "LT;", "PU;",
                 "PA 1016,1016;", "PD;", "PA 5080,2540;", "PU;", "SP 0;"});
  // Every write of the run fails in turn, as on a full disk: the plot file is then whole, or
  // the failure is said and a key returns to the menu.
  bool failureSeen = false;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    std::filesystem::remove("PLOT.HPG");
    RunningOrvane orvane(root(), "2\nMAP\n 8\nd\nPLOT.HPG\n0,0,10000,7500\n\n\n\n\n10\n",
                         {"ORVFILES=" + configDirectory(), "ORV_FAIL_WRITE=" + std::to_string(n)});
    ASSERT_TRUE(orvane.started());
    const auto deadline = SteadyClock::now() + std::chrono::seconds(30);
    while (!orvane.Ended() && SteadyClock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(orvane.Ended());
    const std::string screen = orvane.screen();
    if (Contents("PLOT.HPG") == whole) {
      EXPECT_EQ(orvane.status(), 0) << screen;
      continue;
    }
    if (screen.find("THE PLOT FILE PLOT.HPG COULD NOT BE WRITTEN WHOLE:\n") != std::string::npos) {
      EXPECT_NE(screen.find("HIT ANY KEY TO RETURN TO MAIN MENU\n"), std::string::npos);
      failureSeen = true;
      continue;
    }
    // A write before the plot (the data base header on opening) is reported by its own
    // dialogue, and no plot file is begun.
    EXPECT_FALSE(std::filesystem::exists("PLOT.HPG")) << screen;
  }
  EXPECT_TRUE(failureSeen);
}

}  // namespace
}  // namespace orv::orvane
