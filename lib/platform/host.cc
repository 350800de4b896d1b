#include "platform/host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/errors.h"
#include "platform/front_end.h"
#include "platform/host_console.h"
#include "platform/host_signals.h"

extern char** environ;

namespace orv::platform {
namespace {

void WriteError(std::string_view message) {
  WriteAll(STDERR_FILENO, std::string(message) + '\n');
}

/// The front end that ORV_DISPLAY names, or the one the host suits; nullptr after a message
/// when the one asked for cannot be had.
std::unique_ptr<FrontEnd> OpenFrontEnd(Display& display) {
  const char* named = std::getenv("ORV_DISPLAY");
  const std::string choice = named != nullptr ? named : "";
  if (choice == "stream")
    return OpenStreamFrontEnd(display);
  if (choice == "terminal") {
    if (isatty(STDIN_FILENO) == 0) {
      WriteError("ORV_DISPLAY=terminal needs a terminal on standard input");
      return nullptr;
    }
    return OpenTerminalFrontEnd(display);
  }
  if (choice == "window") {
    auto window = OpenWindowFrontEnd(display);
    if (!window)
      WriteError("ORV_DISPLAY=window, but no window can be opened");
    return window;
  }
  if (!choice.empty()) {
    WriteError("ORV_DISPLAY is \"" + choice + "\"; use stream, window or terminal");
    return nullptr;
  }
  if (isatty(STDIN_FILENO) == 0)
    return OpenStreamFrontEnd(display);
  if (auto window = OpenWindowFrontEnd(display))
    return window;
  return OpenTerminalFrontEnd(display);
}

}  // namespace

int RunProgramWith(int argc, char** argv, const Program& program, const HostDevices& devices,
                   ScreenOutput screen) {
  Display display;
  std::unique_ptr<FrontEnd> frontEnd;
  std::unique_ptr<Ports> ports;
  std::unique_ptr<Printer> printer;
  try {
    // A program without screen output would only flash an empty window or screen.
    frontEnd = screen == ScreenOutput::kNone ? OpenStreamFrontEnd(display) : OpenFrontEnd(display);
    if (!frontEnd) {
      return 1;
    }
    FrontEnd& keptAlive = *frontEnd;
    ports = devices.openPorts([&keptAlive] {
      ThrowIfInterrupted();
      keptAlive.WhileDeviceWaits();
    });
    printer = devices.openPrinter();
  } catch (const std::exception& e) {
    frontEnd.reset();
    WriteError(e.what());
    return 1;
  }

  const std::unique_ptr<Shell> shell = OpenHostShell(
      [&frontEnd](const std::function<void()>& run) { return frontEnd->LendTerminal(run); });
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    environment.emplace_back(*entry);
  }
  Platform platform{.console = Console{display, frontEnd->keyboard(), frontEnd->mouse(),
                                       frontEnd->speaker(), frontEnd->clock()},
                    .ports = *ports,
                    .printer = *printer,
                    .shell = *shell,
                    .arguments = std::move(arguments),
                    .environment = std::move(environment)};

  // The program's own objects, its files among them, are gone before any of these handlers
  // runs. The front end goes next, restoring the terminal, and only then is a message written
  // that must stay readable.
  int status = 1;
  std::string afterwards;
  try {
    status = program(platform);
  } catch (const ProgramExit& exit) {
    status = exit.status();
  } catch (const InputEnded& ended) {
    afterwards = ended.what();
  } catch (const std::exception& e) {
    frontEnd->ShowFinalMessage(e.what());
  } catch (...) {
    frontEnd->ShowFinalMessage("the program failed for an unknown reason");
  }
  // The devices may still wait on the front end while they close; the front end goes last.
  printer.reset();
  ports.reset();
  frontEnd.reset();
  if (!afterwards.empty())
    WriteError(afterwards);
  return status;
}

}  // namespace orv::platform
