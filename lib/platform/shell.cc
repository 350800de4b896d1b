#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/host.h"

namespace orv::platform {
namespace {

/// Turns the command's UTF-8 output into code-page-437 text for the display: LF ends a line,
/// a tab goes to the next multiple of eight columns, other control characters are dropped.
/// A character split between two reads is kept until its end arrives.
class OutputFilter {
 public:
  void Feed(std::string_view bytes, Display& display) {
    pending_.append(bytes);
    std::string out;
    std::size_t used = 0;
    while (used < pending_.size()) {
      const std::string_view rest = std::string_view(pending_).substr(used);
      const auto byte = static_cast<unsigned char>(rest[0]);
      if (byte >= 0x80) {
        const Utf8Decoded decoded = DecodeUtf8(rest);
        if (decoded.status == Utf8Decoded::Status::kIncomplete)
          break;
        if (decoded.status == Utf8Decoded::Status::kValid) {
          const auto code = UnicodeToCp437(decoded.character);
          out.push_back(code ? static_cast<char>(*code) : '?');
          used += decoded.length;
          continue;
        }
        // Not UTF-8: a code-page byte already, kept as it is below.
      }
      if (byte == '\t') {
        const int column = Column(out, display.cursorColumn());
        out.append(static_cast<std::size_t>(8 - (column - 1) % 8), ' ');
      } else if (byte >= 0x20 ? byte != 0x7F : (byte == '\n' || byte == '\r')) {
        out.push_back(static_cast<char>(byte));
      }
      ++used;
    }
    pending_.erase(0, used);
    display.Print(out);
  }

  void Finish(Display& display) {
    if (pending_.empty())
      return;
    std::string rest;
    rest.swap(pending_);
    for (char& c : rest) {
      if (static_cast<unsigned char>(c) < 0x20)
        c = ' ';
    }
    display.Print(rest);
  }

 private:
  // The column at which the text after `out` will be printed, from `start` on.
  static int Column(const std::string& out, int start) {
    const auto end = out.find_last_of("\r\n");
    if (end == std::string::npos)
      return start + static_cast<int>(out.size());
    return 1 + static_cast<int>(out.size() - end - 1);
  }

  std::string pending_;
};

std::string UserShell() {
  const char* userShell = std::getenv("SHELL");
  return userShell != nullptr && *userShell != '\0' ? userShell : "/bin/sh";
}

/// The exit status of a child as the shell reports it.
int ExitStatus(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR)
      return 1;
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return 1;
}

/// Runs `command` on the terminal the program was started from, keys and screen its own.
/// Ctrl-C and Ctrl-\ are the command's while it runs: the program ignores them, as a shell
/// running a command does.
int RunAtTerminal(const std::string& shell, const std::string& command) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction savedInterrupt {};
  struct sigaction savedQuit {};
  sigaction(SIGINT, &ignore, &savedInterrupt);
  sigaction(SIGQUIT, &ignore, &savedQuit);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    execl(shell.c_str(), shell.c_str(), "-c", command.c_str(), static_cast<char*>(nullptr));
    const char failed[] = "cannot start the shell\n";
    (void)!write(STDERR_FILENO, failed, sizeof failed - 1);
    _exit(127);
  }
  const int error = errno;
  const int status = child < 0 ? 1 : ExitStatus(child);
  sigaction(SIGINT, &savedInterrupt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
  if (child < 0) {
    throw DeviceError(ErrorNumber::kDeviceUnavailable,
                      "cannot run " + shell + ": " + std::strerror(error));
  }
  return status;
}

class HostShell final : public Shell {
 public:
  explicit HostShell(TerminalLender lendTerminal) : lendTerminal_(std::move(lendTerminal)) {}

  int Run(std::string_view command, Display& display) override {
    const std::string shell = UserShell();
    const std::string text(command);
    int lentStatus = 0;
    if (lendTerminal_ && lendTerminal_([&] { lentStatus = RunAtTerminal(shell, text); }))
      return lentStatus;

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
      throw DeviceError(ErrorNumber::kDeviceUnavailable,
                        "cannot run a command: " + std::string(std::strerror(errno)));
    }
    const pid_t child = fork();
    if (child < 0) {
      const int error = errno;
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      throw DeviceError(ErrorNumber::kDeviceUnavailable,
                        "cannot run " + shell + ": " + std::strerror(error));
    }
    if (child == 0) {
      // Only async-signal-safe calls from here to exec. The command reads nothing: the
      // program's keys are its own.
      const int nothing = open("/dev/null", O_RDONLY);
      if (nothing >= 0)
        dup2(nothing, STDIN_FILENO);
      dup2(pipeEnds[1], STDOUT_FILENO);
      dup2(pipeEnds[1], STDERR_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      signal(SIGINT, SIG_DFL);
      signal(SIGTERM, SIG_DFL);
      signal(SIGHUP, SIG_DFL);
      signal(SIGXFSZ, SIG_DFL);
      execl(shell.c_str(), shell.c_str(), "-c", text.c_str(), static_cast<char*>(nullptr));
      const char failed[] = "cannot start the shell\n";
      (void)!write(STDERR_FILENO, failed, sizeof failed - 1);
      _exit(127);
    }
    close(pipeEnds[1]);
    OutputFilter filter;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break;
      filter.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), display);
    }
    filter.Finish(display);
    close(pipeEnds[0]);

    return ExitStatus(child);
  }

 private:
  TerminalLender lendTerminal_;
};

}  // namespace

std::unique_ptr<Shell> OpenHostShell(TerminalLender lendTerminal) {
  return std::make_unique<HostShell>(std::move(lendTerminal));
}

}  // namespace orv::platform
