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

extern char** environ;

namespace orv::orvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// The master side of a pseudo-terminal; the slave stays open too, so that the program's
/// closing it between the plot and the replay does not hang the line up.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    std::array<char, 128> name{};
    if (::openpty(&master_, &slave_, name.data(), nullptr, nullptr) != 0)
      throw std::runtime_error("no pseudo-terminal");
    path_ = name.data();
  }
  ~PseudoTerminal() {
    ::close(master_);
    ::close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& path() const { return path_; }

  std::string Read(std::chrono::milliseconds wait) {
    pollfd request{.fd = master_, .events = POLLIN, .revents = 0};
    if (::poll(&request, 1, static_cast<int>(wait.count())) <= 0)
      return {};
    std::array<char, 512> chunk{};
    const ssize_t n = ::read(master_, chunk.data(), chunk.size());
    return n > 0 ? std::string(chunk.data(), static_cast<std::size_t>(n)) : std::string();
  }
  void Send(std::string_view bytes) {
    EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

/// ORVANE started with its keys from a file and its screen going to a file.
class RunningOrvane {
 public:
  RunningOrvane(const std::filesystem::path& dir, const std::string& keys,
                std::vector<std::string> environment)
      : dir_(dir) {
    std::ofstream(dir / "keys.txt", std::ios::binary) << keys;
    environment.emplace_back("ORV_DISPLAY=stream");
    for (char** entry = environ; *entry != nullptr; ++entry)
      environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& e : environment)
      envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (dir / "keys.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "screen.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string path = ORVANE_EXECUTABLE;
    char* argv[] = {path.data(), nullptr};
    if (::posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~RunningOrvane() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  RunningOrvane(const RunningOrvane&) = delete;
  RunningOrvane& operator=(const RunningOrvane&) = delete;

  bool started() const { return pid_ > 0; }
  bool Ended() {
    if (status_)
      return true;
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) != pid_)
      return false;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }
  int status() const { return status_.value_or(-1); }
  std::string screen() const {
    std::ifstream in(dir_ / "screen.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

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
                       {"ORVFILES=" + (root() / "config").string(), "ORV_COM2=" + plotter.path()});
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
      Lines({"IN;\x1b.L", "IN;\x1b.L", "RO;", "IP;\x1b.L", "IW;\x1b.L", "OP;"});
  const std::string plotSetUp = handshakeAndSetUp + Lines({"SS;", "VS  10;", "FS  1;"});
  const std::string measuring = Lines({"SS;", "VS  10;", "FS  1;", "SP 1;", "DP;", "PU;", "OD;",
                                       "DP;", "OD;", "DP;", "OD;", "SP 0;"});
  // Each saved (x, y) is sent as (1000 + 0.8 dx + 0.6 dy, 2000 + 0.8 dy - 0.6 dx) from SW.
  const std::string replay = Lines({"", "SP 1;", "LT;", "PU;", "PA 1711,2102;", "PD;",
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
      Lines({"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  1;", "SP 1;", "LT;", "PU;",
             "PA 1016,1016;", "PD;", "PA 5080,2540;", "PU;", "SP 0;"});
  // Every write of the run fails in turn, as on a full disk: the plot file is then whole, or
  // the failure is said and a key returns to the menu.
  bool failureSeen = false;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    std::filesystem::remove("PLOT.HPG");
    RunningOrvane orvane(
        root(), "2\nMAP\n 8\nd\nPLOT.HPG\n0,0,10000,7500\n\n\n\n\n10\n",
        {"ORVFILES=" + (root() / "config").string(), "ORV_FAIL_WRITE=" + std::to_string(n)});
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
