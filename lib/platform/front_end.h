#pragma once

// The seam between the display model and the three front ends. Only RunProgram and the front
// ends themselves use this header.

#include <memory>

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
};

/// Standard input and output as plain lines: every byte is a key, rows are written as UTF-8
/// lines when the cursor leaves them or the program waits.
std::unique_ptr<FrontEnd> OpenStreamFrontEnd(Display& display);
/// The same cells in ANSI colours in the terminal, pixels as braille dots; restores the
/// terminal when destroyed.
std::unique_ptr<FrontEnd> OpenTerminalFrontEnd(Display& display);
/// A resizable window; nullptr when no window can be opened (or the build has none).
std::unique_ptr<FrontEnd> OpenWindowFrontEnd(Display& display);

/// RunProgram with the ports and the printer given: RunProgram opens the host's, a test of the
/// front ends hands in its own.
int RunProgramWith(int argc, char** argv, const Program& program, Ports& ports, Printer& printer);

}  // namespace orv::platform
