/*
 * Prepares the screen version of the polygon builder and runs it once. Run reads the screen type,
 * resets the mouse and asks for the input data base, the plot control file, the map plane and the
 * output data base. A question left without a result ends the program with 0 before anything is
 * drawn. The answers are turned into a window in plot inches and moved into a Session, which the
 * first drawing and the feature loop then share.
 */
#include "polygons-screen/orvpolys.h"

#include <cctype>
#include <memory>
#include <string>

#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/prompts.h"
#include "map/console/title_screen.h"
#include "map/drawing/device.h"
#include "map/formats/plot_colours.h"
#include "map/formats/plot_control.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "pointing/mouse.h"
#include "polygon/data_bases.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::orvpolys {
namespace {

// Only the types in kPolysScreenTypes are passed as acceptable, whereas the digitizer program
// passes kAllScreenTypes.
formats::ScreenType ReadScreen(platform::Display& display, std::string_view configDirectory) {
  return console::ReadScreenTypeOrEnd(display, configDirectory, console::kOrvpolysConfigFiles,
                                      formats::kPolysScreenTypes);
}

/// The plot control file's scales and colours; std::nullopt when the answer is Q.
std::optional<formats::PlotColours> AskPlotControlFile(const platform::Console& console,
                                                       std::string_view dataBaseName) {
  platform::Display& display = console.display;
  display.Clear();
  // Data base COUNTY offers COUNTY.PLT, which an empty answer accepts.
  const std::string defaultName = std::string(dataBaseName) + ".PLT";
  const std::string prompt = "ENTER PLOT CONTROL FILENAME (" + defaultName + ")";
  for (;;) {
    // Raised to upper case, so a small q also quits. A file named just Q cannot be chosen by that
    // name.
    std::string answer = text::UpperCased(
        text::Ask<std::string>(console, {.prompt = prompt, .mark = text::kQuestionMark}));
    if (answer.empty())
      answer = defaultName;
    if (answer == "Q")
      return std::nullopt;
    // Opening and reading share one try block, so a missing file and a file with bad contents both
    // lead back to the question. Only a complete read or Q leaves the loop.
    try {
      platform::TextReader file(answer);
      text::ItemReader items(file);
      return formats::ReadPlotColours(items, display);
    } catch (const formats::PlotControlError& refusal) {
      for (const std::string& line : refusal.lines())
        display.PrintLine(line);
      display.PrintLine("RETURNING TO ALLOW RE-ENTRY.");
    } catch (const platform::DeviceError& error) {
      // A file or folder that is not found gets a fixed text; every other device error is shown in
      // its own words.
      if (error.number() == platform::ErrorNumber::kFileNotFound ||
          error.number() == platform::ErrorNumber::kPathNotFound) {
        display.PrintLine("AN ERROR HAS OCCURRED OPENING PLOT CONTROL FILE");
      } else {
        display.PrintLine(error.what());
      }
      display.PrintLine("RETURNING TO ALLOW RE-ENTRY.");
    }
  }
}

}  // namespace

// Moves the map frame to an origin of (0, 0), so the upper corner is simply the width and height
// in plot inches. X and Y each use their own scale from the plot control file.
Box OriginalWindow(const console::MapFrame& frame, float unitFactor,
                   const formats::PlotColours& colours) {
  return {0.0F, 0.0F,
          drawing::ToPlotInches(unitFactor, frame.frame.xMax, frame.frame.xMin, colours.xScale),
          drawing::ToPlotInches(unitFactor, frame.frame.yMax, frame.frame.yMin, colours.yScale)};
}

int Run(platform::Platform& platform) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  const std::string configDirectory = console::FindConfigDirectory(platform.environment);
  formats::ScreenType screen = ReadScreen(display, configDirectory);
  console::ShowTitleScreen(console, console::kOrvpolysTitle, screen.word);
  display.Clear();
  // The result is kept for the session's pointer, which carries the device through all later
  // pointing.
  const pointing::PointingDevice device = pointing::ResetMouse(console.mouse);

  std::optional<database::MapDataBase> input = polygon::AskInputDataBase(console);
  if (!input)
    return 0;
  std::optional<formats::PlotColours> colours = AskPlotControlFile(console, input->name());
  if (!colours)
    return 0;
  projection::Projector projector;
  // A cartesian data base skips this clearing; the screen is cleared for both kinds once the plane
  // is known.
  if (input->units() == database::Units::kGeodetic)
    display.Clear();
  std::optional<polygon::MapPlane> plane =
      polygon::AskMapPlane(console, console::kPolysProjectionPrompt, *input, projector);
  if (!plane)
    return 0;
  display.Clear();
  std::optional<database::MapDataBase> output =
      polygon::AskOutputDataBase(console, *input, polygon::kPolysOverwrite);
  if (!output)
    return 0;

  // Chosen by the units of the data base: a geodetic one is projected in kilometres and needs
  // inches per kilometre, while a cartesian one keeps its stored units with a factor of 1.
  const float unitFactor =
      input->units() == database::Units::kGeodetic ? geometry::kInchesPerKilometreSingle : 1.0F;
  // Must be worked out before the session is built, because the colours with their scales are
  // moved into it, as are both data bases.
  const Box original = OriginalWindow(plane->frame, unitFactor, *colours);
  // The current window starts equal to the original one. Window commands change only the current
  // window, so the original stays available to return to and to limit zooming out.
  Session session{.console = console,
                  .screen = std::move(screen),
                  .pointer = {console, device, pointing::CrossHair{kDrawColour}, {}},
                  .input = std::move(*input),
                  .output = std::move(*output),
                  .colours = std::move(*colours),
                  .plane = *plane,
                  .projector = projector,
                  .unitFactor = unitFactor,
                  .original = original,
                  .current = original,
                  .frame = {},
                  .editDistance = kDefaultEditDistance,
                  .cursorStart = {},
                  .endPoint = {}};
  // The map has to be on the screen before the first code prompt, since RunFeatures redraws only
  // after a command.
  DrawDataBase(session, {});
  RunFeatures(session);
  // Reached only after the feature loop has ended; the earlier returns come before the first
  // drawing and need no change of mode.
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  return 0;
}

}  // namespace orv::orvpolys
