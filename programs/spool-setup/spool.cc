#include "spool-setup/spool.h"

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/pause_key.h"
#include "map/console/title_screen.h"
#include "map/drawing/device.h"
#include "map/drawing/plotter_setup.h"
#include "map/formats/config_files.h"
#include "map/formats/plotter_config.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ports.h"
#include "text/item_reader.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::orvspool {
namespace {

/// The plotter's channel at a fixed line width: a character that would stand past the width
/// goes on a new line, CR LF before it. A CR or an LF starts the count again.
class WidthLimitedChannel {
 public:
  WidthLimitedChannel(platform::Device& device, int width) : device_(device), width_(width) {}

  void Write(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 4);
    for (const char c : bytes) {
      if (c == '\r' || c == '\n') {
        column_ = 0;
      } else {
        if (column_ == width_) {
          out += "\r\n";
          column_ = 0;
        }
        ++column_;
      }
      out += c;
    }
    device_.Write(out);
  }

 private:
  platform::Device& device_;
  int width_;
  int column_ = 0;
};

/// Asks for the plot file until one opens; nullptr for QUIT, in any case.
std::unique_ptr<platform::TextReader> AskQueuedPlotFile(platform::Console& console) {
  for (;;) {
    const auto name = text::Ask<std::string>(console, {.prompt = kQueuedFilePrompt});
    if (text::UpperCased(name) == kQuitAnswer)
      return nullptr;
    try {
      return std::make_unique<platform::TextReader>(name);
    } catch (const platform::DeviceError&) {
      console.display.PrintLine(kQueuedFileError);
      console.display.PrintLine(name);
    }
  }
}

/// Sends the lines of `file`, each followed by CR LF, one behind the reading. An empty file
/// sends nothing.
void SendPlotFile(platform::TextReader& file, platform::Device& port, platform::Clock& clock,
                  console::PauseKeyHandler& pauseKey) {
  text::ItemReader lines(file);
  if (lines.AtEnd())
    return;
  WidthLimitedChannel channel(port, kPlotLineWidth);
  pauseKey.ClearQuitFlag();
  std::string held = lines.ReadWholeLine();
  int sent = 0;
  while (!lines.AtEnd()) {
    std::string next = lines.ReadWholeLine();
    // The label before a terminator that begins a line must end with its own line end, or
    // the terminator would not follow the label's text.
    if (!next.empty() && next.front() == kLabelTerminator)
      held += "\r\n";
    channel.Write(held + "\r\n");
    if (++sent <= kPausedLines)
      clock.PauseForDevice(kLinePause);
    held = std::move(next);
    if (pauseKey.QuitRequested())
      break;
  }
  channel.Write(held + "\r\n");
}

}  // namespace

int Run(platform::Platform& platform) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  const std::string configDirectory = console::FindConfigDirectory(platform.environment);
  console::CheckConfigFiles(display, configDirectory, console::kOrvspoolConfigFiles);
  // F9 is served only while the file is sent; made now, the handler forgets an F9 pressed
  // before the program started, and the keys typed at the questions are theirs.
  console::PauseKeyHandler pauseKey(console.keyboard);
  console::ShowTitleScreen(console, console::kOrvspoolTitle);
  display.Clear();

  const std::unique_ptr<platform::TextReader> plotFile = AskQueuedPlotFile(console);
  if (!plotFile)
    return 0;
  display.PrintLine(kPlotterReadyMessage);
  display.Print(kContinuePrompt);
  console.keyboard.ReadKey();
  display.NewLine();

  const std::string deviceString = formats::ReadPlotterDevice(
      configDirectory + std::string(formats::ConfigFileName(formats::ConfigFile::kPlotter)));
  const std::unique_ptr<platform::Device> port = platform.ports.OpenPlotter(deviceString);
  drawing::PlotterDevice plotter(*port);
  drawing::PlotterHandshake(plotter, console, drawing::kQuietHandshake);
  try {
    SendPlotFile(*plotFile, *port, console.clock, pauseKey);
    port->Drain();
  } catch (const platform::DeviceError& e) {
    throw std::runtime_error("THE PLOT FILE " + plotFile->name() +
                             " WAS NOT SENT WHOLE: " + e.what());
  }
  return 0;
}

}  // namespace orv::orvspool
