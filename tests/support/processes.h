#pragma once

// The real executables under test: a program started with its keys from a file and its
// screen lines going to files, and a pseudo-terminal that the test plays as a tablet or a
// plotter.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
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

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// A program started in stream mode in `directory`, its keys written to a file there and read
/// from it, its standard output and error kept in files there. `variables` come before the
/// test's own environment. The program is killed if it is still running when this is destroyed.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::filesystem::path& directory,
                 std::string_view keys, const std::vector<std::string>& variables,
                 const std::vector<std::string>& arguments = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return pid_ > 0; }
  /// Whether the program has ended; collects its status when it has.
  bool Ended();
  /// Waits for the end, at most `limit`; whether it came.
  bool WaitForEnd(std::chrono::milliseconds limit);
  /// The status (-1 while running or after a signal) and what it wrote.
  ProgramRun Result() const;

 private:
  std::filesystem::path directory_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace orv::testing
