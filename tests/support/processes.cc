/*
 * Starts real programs with posix_spawn, runs shell commands through popen, and moves bytes over
 * the master side of a pseudo-terminal. RunningProgram writes its keys file, fills in a Launch and
 * passes it to ChildProcess, whose Ended stores the exit status when waitpid first delivers it.
 * WaitForEnd and the destructor rely on that stored status, since a child can be collected only
 * once. Result reads the output files as they stand at the call, so they are complete only after
 * the program has ended.
 */
#include "support/processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "support/files.h"

extern char** environ;

namespace orv::testing {
PseudoTerminal::PseudoTerminal() {
  std::array<char, 128> name{};
  if (::openpty(&master_, &slave_, name.data(), nullptr, nullptr) != 0)
    throw std::runtime_error("no pseudo-terminal");
  path_ = name.data();
}

PseudoTerminal::~PseudoTerminal() {
  ::close(master_);
  ::close(slave_);
}

std::string PseudoTerminal::Read(std::chrono::milliseconds wait) {
  // Polling first bounds the wait, since read alone would block on a quiet line; a timeout and a
  // poll error both give the empty string.
  pollfd request{.fd = master_, .events = POLLIN, .revents = 0};
  if (::poll(&request, 1, static_cast<int>(wait.count())) <= 0)
    return {};
  std::array<char, 512> chunk{};
  const ssize_t n = ::read(master_, chunk.data(), chunk.size());
  return n > 0 ? std::string(chunk.data(), static_cast<std::size_t>(n)) : std::string();
}

void PseudoTerminal::Send(std::string_view bytes) {
  EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

PlotterSession ServePlotter(PseudoTerminal& line, const std::function<bool()>& ended,
                            std::chrono::seconds limit) {
  PlotterSession session;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string bytes = line.Read(std::chrono::milliseconds(100));
    session.received += bytes;
    // The search covers everything received so far, because the three bytes of the query may be
    // split between two reads.
    if (!session.answered && session.received.find("\x1b.L") != std::string::npos) {
      line.Send("1024\r");
      session.answered = true;
    }
    // `ended` is asked only after a read that brought nothing, so bytes still queued when the
    // sender exits are collected first.
    if (bytes.empty() && ended())
      break;
  }
  return session;
}

ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr)
    return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool WindowToolsPresent() {
  return RunCommand("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1")
             .status == 0;
}

std::vector<std::string> WithTestEnvironment(std::vector<std::string> variables) {
  // Names present in both lists stay twice; a lookup from the front, as getenv does, then finds
  // the caller's value first.
  for (char** entry = environ; *entry != nullptr; ++entry)
    variables.emplace_back(*entry);
  return variables;
}

ChildProcess::ChildProcess(const Launch& launch) {
  // posix_spawn wants pointers to writable characters, so they point into local copies, which must
  // not change before the call.
  std::vector<std::string> environment = launch.environment;
  std::vector<char*> envp;
  for (std::string& variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{launch.program.string()};
  words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries out these actions in the order they are added, so the directory change comes
  // first for the relative names below to open there.
  if (!launch.directory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, launch.keys.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, launch.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // Sharing one open file keeps one write position; opened twice, the two streams would overwrite
  // each other's text.
  if (launch.err == launch.out)
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, launch.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  if (::posix_spawn(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  // Once the status is stored the child has been reaped and its number may belong to another
  // process, so it must not be signalled.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool ChildProcess::Ended() {
  if (status_)
    return true;
  int raw = 0;
  // WNOHANG makes waitpid return 0 while the child runs; a child that never started also counts as
  // not ended.
  if (pid_ <= 0 || ::waitpid(pid_, &raw, WNOHANG) != pid_)
    return false;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Ended()) {
    if (pid_ <= 0 || std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

namespace {

Launch StreamLaunch(const std::string& program, const std::filesystem::path& directory,
                    std::string_view keys, const std::vector<std::string>& variables,
                    const std::vector<std::string>& arguments) {
  std::ofstream(directory / "keys", std::ios::binary) << keys;
  std::vector<std::string> environment = variables;
  // Added after the caller's variables, so an ORV_DISPLAY among them wins.
  environment.emplace_back("ORV_DISPLAY=stream");
  return {.program = program,
          .directory = directory,
          .environment = WithTestEnvironment(std::move(environment)),
          .arguments = arguments};
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program, const std::filesystem::path& directory,
                               std::string_view keys, const std::vector<std::string>& variables,
                               const std::vector<std::string>& arguments)
    : directory_(directory),
      process_(StreamLaunch(program, directory, keys, variables, arguments)) {}

ProgramRun RunningProgram::Result() const {
  return {.status = process_.status(),
          .out = FileText(directory_ / "out"),
          .err = FileText(directory_ / "err")};
}

}  // namespace orv::testing
