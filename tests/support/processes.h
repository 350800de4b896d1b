#pragma once

// The real executables under test: a program started with its keys from a file and its
// screen lines going to files, a shell command run to its end, and a pseudo-terminal that the
// test plays as a tablet or a plotter.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::testing {

/// The master side of a pseudo-terminal. The test keeps the slave open too, so that the
/// program's closing it (between a plot and a replay, or at its end) does not hang the line up
/// before everything has been read.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  /// The slave's path, for ORV_COMn.
  const std::string& path() const { return path_; }
  /// What arrives within `wait`; empty when nothing does.
  std::string Read(std::chrono::milliseconds wait);
  void Send(std::string_view bytes);

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

/// What a plotter on a pseudo-terminal took in while a program sent it a plot.
struct PlotterSession {
  std::string received;
  bool answered = false;  ///< whether the buffer query came and was answered
};

/// Plays a plotter on `line` until `ended` says that the sender has gone and nothing more
/// comes, or `limit` passes: everything sent is kept, and the first buffer query ("\x1b.L")
/// is answered with 1024 free bytes.
PlotterSession ServePlotter(PseudoTerminal& line, const std::function<bool()>& ended,
                            std::chrono::seconds limit = std::chrono::seconds(60));

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// Runs `command` in the shell to its end: its exit status (-1 when it could not be run or was
/// ended by a signal) and its standard output in `out` (a command that wants its errors too
/// ends in "2>&1").
ProgramRun RunCommand(const std::string& command);

/// Whether the tools that drive a window on a private X display (Xvfb and xdotool) are there.
bool WindowToolsPresent();

/// `variables`, then this test's own environment, so that the variables named win.
std::vector<std::string> WithTestEnvironment(std::vector<std::string> variables);

/// How a program is started: in `directory` (the current one when empty), standard input from
/// its file `keys`, standard output into its file `out` and standard error into `err` (the
/// same file when the names are equal), with exactly `environment` and `arguments` after the
/// program's path.
struct Launch {
  std::filesystem::path program;
  std::filesystem::path directory;
  std::string keys = "keys";
  std::string out = "out";
  std::string err = "err";
  std::vector<std::string> environment;
  std::vector<std::string> arguments = {};
};

/// A started program, killed if it is still running when this is destroyed.
class ChildProcess {
 public:
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  /// Whether the program has ended; collects its status when it has.
  bool Ended();
  /// Waits for the end, at most `limit`; whether it came.
  bool WaitForEnd(std::chrono::milliseconds limit);
  /// The exit status once the program has ended by exiting; -1 while it runs, after a signal,
  /// or when it never started.
  int status() const { return status_.value_or(-1); }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

/// A program started in stream mode in `directory`, its keys written to a file there and read
/// from it, its standard output and error kept in files there. `variables` come before the
/// test's own environment. The program is killed if it is still running when this is destroyed.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::filesystem::path& directory,
                 std::string_view keys, const std::vector<std::string>& variables,
                 const std::vector<std::string>& arguments = {});

  bool started() const { return process_.started(); }
  /// Whether the program has ended; collects its status when it has.
  bool Ended() { return process_.Ended(); }
  /// Waits for the end, at most `limit`; whether it came.
  bool WaitForEnd(std::chrono::milliseconds limit) { return process_.WaitForEnd(limit); }
  /// The status (-1 while running or after a signal) and what it wrote.
  ProgramRun Result() const;

 private:
  std::filesystem::path directory_;
  ChildProcess process_;
};

}  // namespace orv::testing
