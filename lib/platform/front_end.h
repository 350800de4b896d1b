#pragma once

// The seam between the display model and the three front ends. Only RunProgram and the front
// ends themselves use this header.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/ports.h"

namespace orv::platform {

/// A way of presenting the display model and taking the user's input.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual Keyboard& keyboard() = 0;
  virtual Mouse& mouse() = 0;
  virtual Speaker& speaker() = 0;
  virtual Clock& clock() = 0;
  /// Shows a message that must stay readable after the program has ended (a failure), in the
  /// terminal the program was started from.
  virtual void ShowFinalMessage(std::string_view message) = 0;
  /// Called now and then while a serial device keeps the program waiting: a window handles
  /// its events here (and throws InputEnded when it was closed). Nothing to do by default.
  virtual void WhileDeviceWaits() {}
  /// Lends the terminal to a command that talks to the user (an editor, a pager, a shell):
  /// the terminal is put back as the program found it, `run` is called, and the front end takes
  /// the terminal again and shows the whole screen anew. Returns false without calling `run`
  /// when the front end has no terminal to lend (a stream, a window).
  virtual bool LendTerminal(const std::function<void()>& run) {
    (void)run;
    return false;
  }
};

/// Standard input and output as plain lines: every byte is a key, rows are written as UTF-8
/// lines when the cursor leaves them or the program waits.
std::unique_ptr<FrontEnd> OpenStreamFrontEnd(Display& display);
/// The same cells in ANSI colours in the terminal, pixels as braille dots; restores the
/// terminal when destroyed.
std::unique_ptr<FrontEnd> OpenTerminalFrontEnd(Display& display);
/// A resizable window; nullptr when no window can be opened (or the build has none).
std::unique_ptr<FrontEnd> OpenWindowFrontEnd(Display& display);

/// Opens the ports and the printer once the front end is there. `whileWaiting` is what a
/// device that waits must call now and then: it keeps the front end alive and throws
/// InputEnded when the user has asked the program to end.
struct HostDevices {
  std::function<std::unique_ptr<Ports>(std::function<void()> whileWaiting)> openPorts;
  std::function<std::unique_ptr<Printer>()> openPrinter;
};

/// Whether a program shows anything: one that does not runs on the stream front end.
enum class ScreenOutput { kShown, kNone };

/// RunProgram with the devices given: RunProgram opens the host's, a test of the front ends
/// hands in its own.
int RunProgramWith(int argc, char** argv, const Program& program, const HostDevices& devices,
                   ScreenOutput screen = ScreenOutput::kShown);

}  // namespace orv::platform
