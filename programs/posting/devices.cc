// The plotter, the plot file and the registered sheet of the posting menu.

#include <memory>
#include <optional>

#include "map/console/error_handlers.h"
#include "map/console/yes_no.h"
#include "map/drawing/device.h"
#include "map/drawing/device_range.h"
#include "map/drawing/posting_plotter.h"
#include "map/drawing/registered.h"
#include "map/formats/config_files.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "pointing/keys.h"
#include "posting/dialogue.h"
#include "posting/posting.h"
#include "posting/session.h"
#include "text/keyboard_answer.h"

namespace orv::orvspot {
namespace {

using platform::Console;
using platform::Display;

constexpr int kSheetMessageRow = 25;

void WaitForKey(const Console& console, std::string_view message) {
  console.display.PrintLine(message);
  pointing::WaitKey(console.keyboard);
}

/// The plotter's device string; std::nullopt, after the message and a key, when CONFIG8.PLT
/// cannot give it.
std::optional<std::string> ReadDeviceString(const platform::Console& console,
                                            const std::string& configDirectory) {
  // An empty result means that the operator has already been told, so callers just return.
  try {
    return drawing::ReadPostingPlotterDevice(configDirectory);
  } catch (const formats::ConfigFileError& error) {
    for (const std::string& line : error.lines())
      console.display.PrintLine(line);
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
    return std::nullopt;
  }
}

// Takes `run.sheet` as it stands, so `PostToDisk` has to settle the sheet first; on the plotter,
// the sheet that comes back from `InitPlotterOutput` replaces it.
drawing::PlotterSettings SettingsOf(const RunState& run) {
  return {.rotate = run.look.rotate,
          .speed = run.look.speed,
          .force = run.look.force,
          .sheet = run.sheet};
}

/// Posts the sheet on a set-up device and finishes it.
void PostSheet(Program& program, RunState& run, drawing::Device& device) {
  PostingContext context = ContextFor(program, run, kSheetMessageRow);
  PostPoints(device, context);
  run.lastBraces = FinishSheet(device, context);
}

/// The sheet as typed, asked until P1 and P2 differ: the line types are lengths relative to its
/// diagonal.
drawing::SheetCorners AskSheet(const Console& console) {
  for (;;) {
    const auto [p1x, p1y, p2x, p2y] =
        text::Ask<float, float, float, float>(console, {.prompt = "P1X,P1Y,P2X,P2Y: "});
    const drawing::SheetCorners sheet{{p1x, p1y}, {p2x, p2y}};
    try {
      // Called for its refusal alone, with the result dropped: a sheet such as 0,0,0,0 has no
      // diagonal and leads to the message and a new question.
      drawing::RescaleLineTypes(drawing::kBuiltInLineTypeLengths, sheet);
      return sheet;
    } catch (const drawing::SheetError& error) {
      console.speaker.Beeps(2);
      console.display.PrintLine(error.what());
    }
  }
}

/// The part of the sheet the map covers, in plot inches with the offsets.
geometry::Box SheetExtent(const RunState& run) {
  // The map's lower-left corner lies at the offsets: a plot window up to 10 inches with an offset
  // of 0.5 reaches from 0.5 to 10.5.
  return {run.look.xOffset, run.look.yOffset, run.map.plotWindow.xMax + run.look.xOffset,
          run.map.plotWindow.yMax + run.look.yOffset};
}

void RefuseRange(const Console& console, const drawing::DeviceRangeError& refusal) {
  console.speaker.Beeps(2);
  for (const std::string& line : refusal.lines())
    console.display.PrintLine(line);
  WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
}

// Four zeros stand for a sheet not yet known. One other coordinate is enough, so P1 at 0,0 with a
// P2 elsewhere counts as known.
bool SheetKnown(const drawing::SheetCorners& sheet) {
  return sheet.p1.x != 0 || sheet.p1.y != 0 || sheet.p2.x != 0 || sheet.p2.y != 0;
}

// --- the registered sheet ---------------------------------------------------------------------

void StopOnMovedPaper(const Console& console) {
  // Does not return: it throws the program's exit instead of leading back to the menu. The
  // registration files stay, as their removal comes at the end of the replay.
  console.display.Clear();
  console.display.PrintLine("PAPER HAS BEEN MOVED!! STOPPING");
  throw platform::ProgramExit(1);
}

/// The replay of a registered plot: the corners measured with the sight, and REGIST.HPG sent
/// corrected for them.
void ReplayRegisteredPlot(Program& program, RunState& run) {
  const Console& console = program.console;
  Display& display = console.display;
  display.Clear();
  const std::optional<std::string> deviceString =
      ReadDeviceString(program.console, program.configDirectory);
  if (!deviceString)
    return;
  try {
    // Read before the port is opened, so that a failure here comes before anything is sent to the
    // plotter.
    const drawing::RegistrationPoints saved = drawing::ReadRegistrationPoints(
        drawing::kRegistrationPointsFile, drawing::RegistrationLayout::kSheetFirst);
    const std::unique_ptr<platform::Device> port =
        program.platform.ports.OpenPlotter(*deviceString);
    drawing::PlotterDevice plotter(*port);
    drawing::PlotterHandshake(plotter, console, drawing::kRegisteredHandshake);
    const drawing::SheetCorners sheet =
        drawing::ResetAndReadSheet(plotter, console.clock, run.look.rotate);
    // The saved corners are device coordinates that belong to the saved P1 and P2, so a sheet that
    // does not compare equal counts as moved paper.
    if (!(sheet == saved.sheet))
      StopOnMovedPaper(console);
    drawing::WriteSpeedAndForce(plotter, run.look.speed, run.look.force);
    const drawing::RegistrationCorners measured =
        drawing::MeasureRegistrationCorners(plotter, console);
    const drawing::RegistrationCorrection correction =
        drawing::ComputeRegistrationCorrection(measured, drawing::SavedCorners(saved));
    {
      platform::TextReader file(drawing::kRegistrationPlotFile);
      text::ItemReader lines(file);
      drawing::SendRegisteredPlot(lines, plotter, correction,
                                  drawing::LabelTerminatorLines::kEndTheLabel);
    }
    plotter.SelectPen(0);
    // Inside the try, so that a device failure in the last of the output still keeps the files for
    // another replay.
    port->Drain();
  } catch (const drawing::RegistrationError& failure) {
    // The sight readings give no correction; the files stay for another try.
    display.PrintLine(failure.what());
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
    return;
  } catch (const platform::DeviceError& failure) {
    display.PrintLine(std::string("THE REGISTERED PLOT WAS NOT SENT WHOLE: ") + failure.what());
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
    return;
  }
  // Reached only when the sending ended without an error; the handlers above return first and
  // leave both files.
  platform::DeleteFile(drawing::kRegistrationPlotFile);
  platform::DeleteFile(drawing::kRegistrationPointsFile);
  console.speaker.Beep();
}

/// Writes REGIST.PTS and the whole sheet into REGIST.HPG, then replays it.
void PostRegistered(Program& program, RunState& run, const drawing::PlotterOutput& output) {
  drawing::RegistrationPoints points{.plotControlFile = {}, .sheet = output.sheet, .corners = {}};
  // The three points are turned into plot inches with the sheet's offsets and then into device
  // coordinates. `ReplayRegisteredPlot` sets them against the places measured with the sight to
  // find the correction.
  for (std::size_t k = 0; k < 3; ++k) {
    const Point inches{static_cast<float>(drawing::ToPlotInchesWithOffset(
                           run.map.projected[k].x, run.map.mapWindow.xMin, run.map.xScale,
                           run.map.unitFactor, run.look.xOffset)),
                       static_cast<float>(drawing::ToPlotInchesWithOffset(
                           run.map.projected[k].y, run.map.mapWindow.yMin, run.map.yScale,
                           run.map.unitFactor, run.look.yOffset))};
    points.corners[k] = {drawing::ToDeviceCoordinate(inches.x, output.centreOffset.x, 0),
                         drawing::ToDeviceCoordinate(inches.y, output.centreOffset.y, 0)};
  }
  try {
    drawing::WriteRegistrationPoints(drawing::kRegistrationPointsFile, points,
                                     drawing::RegistrationLayout::kSheetFirst);
    platform::TextWriter file(drawing::kRegistrationPlotFile, platform::TextWriter::Mode::kCreate);
    drawing::PlotFileDevice plotFile(file);
    // `InitPlotterOutput` is not run on this file, so the centre offset found on the plotter is
    // handed over here, before anything is posted. The corners computed above use the same offset,
    // and the two have to agree.
    plotFile.SetCentreOffset(output.centreOffset);
    PostSheet(program, run, plotFile);
    file.Close();
  } catch (const platform::DeviceError& failure) {
    program.console.display.PrintLine(std::string("THE REGISTERED PLOT CANNOT BE WRITTEN: ") +
                                      failure.what());
    WaitForKey(program.console, "HIT ANY KEY TO RETURN TO THE MENU");
    return;
  }
  ReplayRegisteredPlot(program, run);
}

}  // namespace

// Both ways open the plotter to learn its sheet. A direct plot is then posted on it at once; a
// registered one posts nothing yet and goes to files, which `ReplayRegisteredPlot` sends after
// opening the plotter again.
void PostOnPlotter(Program& program, RunState& run, bool registered) {
  const Console& console = program.console;
  Display& display = console.display;
  const std::optional<std::string> deviceString =
      ReadDeviceString(program.console, program.configDirectory);
  if (!deviceString)
    return;
  display.PrintLine("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!");
  display.PrintLine("HIT ANY KEY WHEN READY");
  pointing::WaitKey(console.keyboard);
  try {
    std::unique_ptr<platform::Device> port = program.platform.ports.OpenPlotter(*deviceString);
    // Declared outside the block because `PostRegistered` needs the sheet and the centre offset
    // after the plotter object is gone.
    std::optional<drawing::PlotterOutput> output;
    {
      drawing::PlotterDevice plotter(*port);
      drawing::PlotterHandshake(plotter, console);
      output = drawing::InitPlotterOutput(plotter, SettingsOf(run), console.clock);
      // Kept in the run, so that a later append in `PostToDisk` can use this sheet without asking.
      run.sheet = output->sheet;
      // A registered sheet is recorded without the plotter's margin.
      drawing::CheckDeviceRange(SheetExtent(run), output->centreOffset,
                                registered ? std::int16_t{0} : plotter.margin());
      if (!registered) {
        PostSheet(program, run, plotter);
        console.speaker.Beep();
      }
    }
    port->Drain();
    // The port is given up here because the replay opens the plotter again. The plotter object
    // built on it has ended with the block above.
    port.reset();
    if (registered)
      PostRegistered(program, run, *output);
  } catch (const drawing::SheetError& error) {
    display.PrintLine(error.what());
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
  } catch (const drawing::DeviceRangeError& refusal) {
    RefuseRange(console, refusal);
  } catch (const platform::DeviceError& error) {
    display.PrintLine(error.what());
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
  }
}

void PostToDisk(Program& program, RunState& run) {
  const Console& console = program.console;
  Display& display = console.display;
  std::string name;
  platform::TextWriter::Mode mode = platform::TextWriter::Mode::kCreate;
  // The loop ends with a name, a mode and a sheet settled together. A probe that fails, or a no to
  // both questions, leads to asking for another name.
  for (;;) {
    name = AskText(console, "ENTER DISK FILENAME: ");
    const console::ProbeResult probe = console::ProbeFileExists(program.console, name);
    if (probe == console::ProbeResult::kFailed)
      continue;
    if (probe == console::ProbeResult::kMissing) {
      run.sheet = AskSheet(console);
      break;
    }
    display.NewLine();
    display.PrintLine("A FILE WITH THE NAME OF " + name + " ALREADY EXISTS");
    if (console::AskYesNo(console, kAppendQuestion)) {
      // Set just before leaving the loop, so the other ways out still have `kCreate`, which serves
      // a new file and an overwritten one alike.
      mode = platform::TextWriter::Mode::kAppend;
      // An append goes on with the sheet in the run, from the plotter or typed earlier; the other
      // two cases ask for it anew.
      if (!SheetKnown(run.sheet))
        run.sheet = AskSheet(console);
      break;
    }
    if (console::AskYesNo(console, kOverwriteQuestion)) {
      run.sheet = AskSheet(console);
      break;
    }
  }
  try {
    // Checked before the file is opened, so that a refusal leaves an existing file as it was.
    // There is no plotter to give a margin, hence 0.
    drawing::CheckDeviceRange(SheetExtent(run), drawing::CentreOffset(run.sheet), 0);
  } catch (const drawing::DeviceRangeError& refusal) {
    RefuseRange(console, refusal);
    return;
  }
  try {
    // A sheet known from the plotter was checked there; one typed was checked when typed.
    platform::TextWriter file(name, mode);
    drawing::PlotFileDevice plotFile(file);
    drawing::InitPlotterOutput(plotFile, SettingsOf(run), console.clock);
    PostSheet(program, run, plotFile);
    // Inside the try, so that a device failure on closing is reported and the beep of success does
    // not sound.
    file.Close();
    console.speaker.Beep();
  } catch (const platform::DeviceError& error) {
    // What was written so far is not removed here; in append mode the file also holds what was
    // there before.
    console.speaker.Beeps(2);
    display.PrintLine(std::string("THE PLOT FILE WAS NOT WRITTEN WHOLE: ") + error.what());
    WaitForKey(console, "HIT ANY KEY TO RETURN TO THE MENU");
  }
}

}  // namespace orv::orvspot
