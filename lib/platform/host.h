#pragma once

// What a program is handed: the console, the ports, the printer, the shell, its command line
// and its environment. `RunProgram` opens the host's platform, runs a program on it and turns
// the ways a program can end into an exit status.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/ports.h"

namespace orv::platform {

/// Runs DOS commands for the main program's command option.
class Shell {
 public:
  virtual ~Shell() = default;
  /// Runs `command` in the user's shell and shows its output on the display. Returns the
  /// command's exit status.
  virtual int Run(std::string_view command, Display& display) = 0;
};

/// Lends the program's terminal for the length of a call, or returns false when there is none
/// to lend (see FrontEnd::LendTerminal).
using TerminalLender = std::function<bool(const std::function<void()>&)>;

/// The host's shell: `$SHELL -c command` (or /bin/sh). When `lendTerminal` lends a terminal,
/// the command has it, keys and screen, until it ends. Otherwise it reads nothing (its input is
/// closed, so that a command that asks cannot wait for ever), and its standard output and error
/// are shown on the display as they come, in code page 437.
std::unique_ptr<Shell> OpenHostShell(TerminalLender lendTerminal = {});

/// The screen, keyboard, mouse, speaker and clock: what every dialogue works with.
struct Console {
  Display& display;
  Keyboard& keyboard;
  Mouse& mouse;
  Speaker& speaker;
  Clock& clock;
};

/// Everything outside the program.
struct Platform {
  Console console;
  Ports& ports;
  Printer& printer;
  Shell& shell;
  /// The arguments after the program's name.
  std::vector<std::string> arguments;
  /// The environment strings, NAME=value, in the order the host gives them.
  std::vector<std::string> environment;
};

using Program = std::function<int(Platform&)>;

/// Opens the front end that ORV_DISPLAY names (stream, window or terminal; without it: stream
/// when standard input is no terminal, else a window when one can be opened, else the
/// terminal), runs `program`, and returns its status. InputEnded and ProgramExit end the
/// program as they say; any other exception is shown as a message that stays readable in the
/// terminal the program was started from, and gives status 1. The terminal is restored on
/// every way out.
int RunProgram(int argc, char** argv, const Program& program);

/// RunProgram for a program that has no screen output and no dialogue: it opens no window and
/// leaves the terminal's screen alone, whatever ORV_DISPLAY says (it runs on the stream front
/// end, which writes nothing that is not printed); a failure is written to standard error.
int RunProgramWithoutScreen(int argc, char** argv, const Program& program);

}  // namespace orv::platform
