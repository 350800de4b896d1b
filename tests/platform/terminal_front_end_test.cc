// The terminal front end in a pseudo-terminal: the probe program is started on it and the test
// reads what it draws, types and resizes the terminal as a user does.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace orv::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// The probe on the terminal front end in a pseudo-terminal of the size given.
class ProbeOnTerminal {
 public:
  ProbeOnTerminal(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("ORV_DISPLAY", "terminal", 1);
      execl(ORV_STREAM_PROBE, ORV_STREAM_PROBE, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProbeOnTerminal() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
      close(master_);
  }
  ProbeOnTerminal(const ProbeOnTerminal&) = delete;
  ProbeOnTerminal& operator=(const ProbeOnTerminal&) = delete;

  bool started() const { return pid_ > 0; }

  /// Reads until `text` has come (true) or 10 seconds have passed (false).
  bool ReadUntil(const std::string& text) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > deadline)
        return false;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0)
        continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0)
        return false;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }
  /// What has come since the last call.
  std::string TakeOutput() { return std::exchange(output_, {}); }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  /// The exit status, waiting up to 10 seconds; -1 when it did not end.
  int Status() {
    for (const auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
      ReadUntil("\x01");  // drains the output meanwhile, so that the program can end
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return *status_;
      }
    }
    return -1;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  std::optional<int> status_;
};

TEST(TerminalFrontEnd, ATerminalSmallerThanTheScreenSaysWhatItNeedsAndTakesNoKeysTillItFits) {
  // The probe's text screen has 25 rows; the terminal 24.
  ProbeOnTerminal probe(80, 24);
  ASSERT_TRUE(probe.started());
  ASSERT_TRUE(probe.ReadUntil("AND 24 ROWS.")) << probe.TakeOutput();
  EXPECT_NE(probe.TakeOutput().find("THIS SCREEN NEEDS A TERMINAL OF 80 COLUMNS AND 25 ROWS"),
            std::string::npos);
  probe.Type("HELLO\r");  // typed blind: not taken
  probe.Resize(80, 25);
  ASSERT_TRUE(probe.ReadUntil("COMMAND?")) << probe.TakeOutput();
  probe.Type("QUIT\r");
  EXPECT_EQ(probe.Status(), 0);
  const std::string rest = probe.TakeOutput();
  // The last screen is written to the terminal as the program ends.
  EXPECT_NE(rest.find("COMMAND? QUIT"), std::string::npos) << rest;
  EXPECT_EQ(rest.find("HELLO"), std::string::npos) << rest;
}

}  // namespace
}  // namespace orv::platform
