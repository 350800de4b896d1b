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
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace orv::testing {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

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

RunningProgram::RunningProgram(const std::string& program, const std::filesystem::path& directory,
                               std::string_view keys, const std::vector<std::string>& variables,
                               const std::vector<std::string>& arguments)
    : directory_(directory) {
  std::ofstream(directory / "keys", std::ios::binary) << keys;
  std::vector<std::string> environment = variables;
  environment.emplace_back("ORV_DISPLAY=stream");
  for (char** entry = environ; *entry != nullptr; ++entry)
    environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, (directory / "keys").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (directory / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (directory / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool RunningProgram::Ended() {
  if (status_)
    return true;
  int raw = 0;
  if (pid_ <= 0 || ::waitpid(pid_, &raw, WNOHANG) != pid_)
    return false;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return true;
}

bool RunningProgram::WaitForEnd(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Ended()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

ProgramRun RunningProgram::Result() const {
  return {.status = status_.value_or(-1),
          .out = ReadFile(directory_ / "out"),
          .err = ReadFile(directory_ / "err")};
}

}  // namespace orv::testing
