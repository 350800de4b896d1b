/*
 * Builds the positions that are saved with a recorded plot and later replays that plot, corrected
 * for where its corners now lie. The replay first gathers all it needs from files, then opens the
 * plotter, compares the sheet, measures the corners and sends the recording. Device and
 * registration failures go through Stop, which shows the reason and waits for a key. The recording
 * is deleted last, so an earlier stop leaves it available for another attempt.
 */
#include "main/plot_registered.h"

#include <memory>
#include <optional>
#include <string_view>

#include "map/console/text_screen.h"
#include "map/drawing/device.h"
#include "map/formats/config_files.h"
#include "map/formats/plot_control.h"
#include "map/formats/plotter_config.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/item_reader.h"

namespace orv::orvane {
namespace {

/// A replay that cannot go on: its reason, and a key before the menu returns, so that the
/// message is read before the menu covers it.
void Stop(const platform::Console& console, std::string_view message) {
  console::ShowKeyRefusal(console, console::kBackToMainMenu, {message});
}

/// What the replay needs before the plotter is touched; std::nullopt when it cannot be had,
/// after saying why.
struct ReplayInputs {
  std::string deviceString;
  drawing::RegistrationPoints saved;
  formats::PlotControlHeader header;
};

// The steps depend on each other: the saved points name the plot control file that the second
// block opens. Two try blocks let the message tell which of the two stages failed.
std::optional<ReplayInputs> ReadReplayInputs(const std::string& configDirectory,
                                             database::Units units,
                                             const platform::Console& console) {
  ReplayInputs inputs;
  try {
    // The file name is appended directly, so configDirectory must end with its own separator.
    inputs.deviceString = formats::ReadPlotterDevice(
        configDirectory + std::string(formats::ConfigFileName(formats::ConfigFile::kPlotter)));
    inputs.saved = drawing::ReadRegistrationPoints(
        drawing::kRegistrationPointsFile, drawing::RegistrationLayout::kWithPlotControlFile);
  } catch (const platform::DeviceError& failure) {
    Stop(console, std::string("THE REGISTERED PLOT CANNOT BE REPLAYED: ") + failure.what());
    return std::nullopt;
  }
  try {
    platform::TextReader file(inputs.saved.plotControlFile);
    text::ItemReader reader(file);
    inputs.header = formats::ReadPlotControlHeader(reader, units);
  } catch (const platform::DeviceError& failure) {
    Stop(console, "PLOT CONTROL FILE " + inputs.saved.plotControlFile +
                      " OF THE REGISTERED PLOT CANNOT BE READ: " + failure.what());
    return std::nullopt;
  }
  return inputs;
}

}  // namespace

// The replay compares these corners with the measured ones, so another offset or margin here would
// appear as a false shift of the sheet.
drawing::RegistrationPoints RegistrationPointsOf(const std::string& plotControlFile,
                                                 const drawing::SheetCorners& sheet,
                                                 const std::array<geometry::Point, 3>& corners,
                                                 geometry::Point centreOffset) {
  drawing::RegistrationPoints points;
  points.plotControlFile = plotControlFile;
  points.sheet = sheet;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    points.corners[i] = {drawing::ToDeviceCoordinate(corners[i].x, centreOffset.x, 0),
                         drawing::ToDeviceCoordinate(corners[i].y, centreOffset.y, 0)};
  }
  return points;
}

void ReplayRegisteredPlot(platform::Platform& platform, const std::string& configDirectory,
                          database::Units units) {
  const platform::Console& console = platform.console;
  platform::Display& display = console.display;
  display.Clear();
  // Read before the port is opened, so a missing file never leaves the plotter half set up. The
  // reason has already been shown when this is empty.
  const std::optional<ReplayInputs> inputs = ReadReplayInputs(configDirectory, units, console);
  if (!inputs)
    return;
  try {
    // Owned inside the try block, so the port is released on every way out; it is declared before
    // the plotter object that works on it.
    const std::unique_ptr<platform::Device> port = platform.ports.OpenPlotter(inputs->deviceString);
    drawing::PlotterDevice plotter(*port);
    drawing::PlotterHandshake(plotter, console, drawing::kRegisteredHandshake);
    drawing::InitialiseAndWait(plotter, console.clock);
    const drawing::SheetCorners sheet =
        drawing::ResetAndReadSheet(plotter, console.clock, inputs->header.rotate);
    // The match must be exact, and it is tested before the operator is asked to digitize anything.
    if (!(sheet == inputs->saved.sheet)) {
      display.Clear();
      Stop(console, "PAPER HAS BEEN MOVED!! STOPPING");
      return;
    }
    drawing::WriteSpeedAndForce(plotter, inputs->header.speed, inputs->header.force);
    const drawing::RegistrationCorners measured =
        drawing::MeasureRegistrationCorners(plotter, console);
    // The measured corners come first and the saved ones second; swapping them would reverse the
    // correction.
    const drawing::RegistrationCorrection correction =
        drawing::ComputeRegistrationCorrection(measured, drawing::SavedCorners(inputs->saved));
    {
      // The inner scope closes the recording as soon as its last line has been handed over, before
      // the wait for the port.
      platform::TextReader file(drawing::kRegistrationPlotFile);
      text::ItemReader lines(file);
      drawing::SendRegisteredPlot(lines, plotter, correction);
    }
    // Kept inside the try block, so a failure while the remaining output drains still counts as a
    // plot not sent whole and keeps both files.
    port->Drain();
  } catch (const drawing::RegistrationError& failure) {
    Stop(console, failure.what());
    return;
  } catch (const platform::DeviceError& failure) {
    Stop(console, std::string("THE REGISTERED PLOT WAS NOT SENT WHOLE: ") + failure.what());
    return;
  }
  // Reached only when the whole plot has gone out, since each failure handled above returns first.
  platform::DeleteFile(drawing::kRegistrationPointsFile);
  platform::DeleteFile(drawing::kRegistrationPlotFile);
}

}  // namespace orv::orvane
