/*
 * Runs the whole dialogue of the program, from the configuration to the last diagram. `Run` reads
 * the screen type and the font, opens one input data base and, if it is geodetic, asks for its
 * projection; then it repeats `DiagramCycle` until the user enters code 0. A pass asks for the
 * diagram and a device, bins the entries, draws, and offers a printed table and a stored copy.
 * `Session` carries what the passes share, while bins, device and request are made anew in each.
 * Most failures are shown to the user and lead back to a question or to the next pass.
 */
#include "rose/orvazim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/error_handlers.h"
#include "map/console/left_out_entries.h"
#include "map/console/prompts.h"
#include "map/console/replace_warning.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/drawing/device.h"
#include "map/drawing/device_range.h"
#include "map/drawing/plotter_setup.h"
#include "map/drawing/posting_plotter.h"
#include "map/drawing/viewport.h"
#include "map/formats/plotter_config.h"
#include "map/formats/screen_type.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "rose/bins.h"
#include "rose/diagram.h"
#include "text/keyboard_answer.h"
#include "text/plain_write.h"

namespace orv::orvazim {
namespace {

using platform::Console;
using platform::Display;

// Speed and force are fixed for plotter and plot file alike; the user is not asked for them.
constexpr float kPlotterSpeed = 12;
constexpr float kPlotterForce = 2;
constexpr int kStatusColumn = 55;

std::string AskText(const Console& console, std::string_view prompt) {
  return text::Ask<std::string>(console, {.prompt = prompt});
}

/// What the run knows of its console.
struct Session {
  // A reference, so the session must not outlive the platform that `Run` was given.
  platform::Platform& platform;
  Console console;
  std::string configDirectory;
  formats::ScreenType screen;
  formats::StrokeFont font;
  // Empty while `Run` builds the session and set once an input has opened, before the first
  // diagram uses it for labels, for the table and as the name the output may not take.
  std::string dataBaseName;
};

// The colours are set before `Clear`, so that they are already in force when the screen is wiped.
void TextMode(Display& display, const formats::ScreenType& screen) {
  display.SetMode(platform::ScreenMode::kText, screen.geometry.textRows);
  const formats::TextColours colours = formats::TextColoursFor(screen.word);
  display.SetColours(colours.foreground, colours.background);
  display.Clear();
}

/// Loads font 0, the only font the diagrams letter with (`SelectFont`).
formats::StrokeFont SelectStandardFont(Console& console, const std::string& directory) {
  const std::string path = directory + formats::FontFileName(0);
  // Held in an optional so that the file can be opened inside the `try` and still be there for the
  // reader after it. Only a failure to open is handled here.
  std::optional<platform::TextReader> file;
  try {
    file.emplace(path);
  } catch (const platform::DeviceError&) {
    console.display.PrintLine("AN ERROR HAS OCCURRED IN OPEN OF FONT FILE ");
    console.display.PrintLine("SETTING STANDARD AS REPLACEMENT");
    console.display.Locate(25, 1);
    console.display.Print("STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
    // Font 0 is itself the standard, so there is nothing left to fall back on and the program ends
    // with status 1.
    throw platform::ProgramExit(1);
  }
  text::ItemReader reader(*file);
  return drawing::LoadFontTable(console, reader, 0);
}

void ListDataBaseFiles(Display& display) {
  std::vector<std::string> names;
  try {
    names = platform::ListFiles("*.NDX");
  } catch (const platform::DeviceError&) {
    return;  // nothing to list: the name prompt follows all the same
  }
  text::DisplaySink screen(display);
  for (const std::string& name : names) {
    // Breaks the line before a name that would reach past the last column. With 80 columns, a name
    // of 10 characters stays on the line from column 70 (80) but moves down from column 71 (81).
    // The first test keeps a very long name from leaving an empty line above it.
    if (screen.column() > 1 && screen.column() + static_cast<int>(name.size()) > display.columns())
      screen.EndLine();
    text::Print(screen, name, text::kNextZone);
  }
  if (screen.column() > 1)
    screen.EndLine();
}

/// A data base as opened, and the name it was opened by.
struct NamedDataBase {
  std::string name;
  database::MapDataBase files;
};

/// Asks for the input data base until one opens; std::nullopt for the empty name.
std::optional<NamedDataBase> OpenInputDataBase(Console& console) {
  for (;;) {
    const std::string name = AskText(console, kInputPrompt);
    if (name.empty())
      return std::nullopt;
    try {
      // A missing index file is thrown as the same error a failed open gives, so both end in the
      // one refusal below the handlers.
      if (!platform::FileExists(name + ".NDX"))
        throw platform::DeviceError(platform::ErrorNumber::kFileNotFound, name + ".NDX");
      database::MapDataBase dataBase = database::MapDataBase::OpenDataBaseFiles(
          name, console::UnitsQuestionOn(console), database::MapDataBase::Access::kReadOnly);
      // Read inside the `try`, so that a data base whose header cannot be read is refused here and
      // the name asked again, not found out in the middle of a diagram.
      dataBase.ReadDataBaseHeader();
      return NamedDataBase{name, std::move(dataBase)};
    } catch (const platform::DeviceError&) {
    } catch (const database::DataBaseError& error) {
      // This failure shows its own text before the general refusal; a device error shows the
      // refusal alone.
      console::PrintMessage(console.display, error.what());
    }
    console::ShowKeyRefusal(console, console::kCheckDataBaseName,
                            {std::string(console::kDataBaseOpenFailure) + name});
  }
}

/// What one diagram is made with.
struct DiagramRequest {
  float code = 0;
  int width = 5;
  DiagramStyle style;
  Weighting weighting = Weighting::kLength;
};

/// Steps 2 to 6 of the cycle; std::nullopt for code 0.
std::optional<DiagramRequest> AskDiagram(Console& console) {
  Display& display = console.display;
  for (;;) {
    // Built anew on each round, so a refused code or weighting leaves none of its answers behind.
    DiagramRequest request;
    display.Clear();
    request.code = text::Ask<float>(console, {.prompt = kCodePrompt});
    if (request.code == 0)
      return std::nullopt;
    const database::CodeClass kind = database::ClassOfCode(request.code);
    // Codes 201 to 399 and both text classes are turned away before any further question. The key
    // press lets the message be read, since the next round clears the display.
    if ((request.code >= 201 && request.code <= 399) || kind == database::CodeClass::kText ||
        kind == database::CodeClass::kSmoothedText) {
      display.PrintLine(kCannotAnalyze);
      display.PrintLine(kHitAnyKeyToContinue);
      console.keyboard.ReadKey();
      continue;
    }
    for (;;) {
      // Zero stands for the default of 5. A width of 7 is refused because 180 / 7 is not whole;
      // `DirectionBins` divides by the width and relies on this check.
      std::int16_t width = text::Ask<std::int16_t>(console, {.prompt = kWidthPrompt});
      if (width == 0)
        width = 5;
      if (IsClassWidth(width)) {
        request.width = width;
        break;
      }
      display.PrintLine(kNotAMultiple);
    }
    for (;;) {
      const auto [pen, radius, xOffset, yOffset] =
          text::Ask<std::int16_t, float, float, float>(console, {.prompt = kStylePrompt});
      request.style = {.pen = pen, .radius = radius, .offset = {xOffset, yOffset}};
      // Only the radius is tested; pen and offsets go on as typed. Zero would put the whole
      // diagram on one point.
      if (radius > 0)
        break;
      display.PrintLine(kRadiusRefusal);
    }
    for (;;) {
      const auto option = text::Ask<std::int16_t>(console, {.prompt = kWeightingPrompt});
      // Only 0 and 1 have an enumerator, so the cast below is reached with no other number.
      if (option == 0 || option == 1) {
        request.weighting = static_cast<Weighting>(option);
        break;
      }
      display.PrintLine(kWeightingRefusal);
      display.PrintLine(kHitAnyKeyToContinue);
    }
    // The outline of an area comes back to its start, and a closed line has no chord to count. The
    // refusal starts over at the code, not at the weighting, since another code may be what the
    // user wants.
    if (request.weighting == Weighting::kCount && kind == database::CodeClass::kArea) {
      display.PrintLine(kAreaCountRefusal);
      display.PrintLine(kHitAnyKeyToContinue);
      console.keyboard.ReadKey();
      continue;
    }
    return request;
  }
}

/// The device of one diagram, open until the end of its plot.
struct OpenDevice {
  // `port` is set for a plotter and `file` for a plot file; the screen has neither. `device`
  // writes through one of them, so it is declared last of the three and is destroyed before them
  // even when `Close` is not reached.
  std::unique_ptr<platform::Device> port;
  std::unique_ptr<platform::TextWriter> file;
  std::unique_ptr<drawing::Device> device;
  // Filled in by `InitPlotterOutput`; for the screen they stay as initialised here.
  drawing::PostingLineTypeLengths lineTypes{};

  // Needs an open device: after `Close` there is no `device` left to ask.
  bool isScreen() const { return device->letter() == drawing::DeviceLetter::kScreen; }
  void Close() {
    // The device goes first, while the port or file it writes through still exists. The port is
    // then drained before it is released.
    device.reset();
    if (port)
      port->Drain();
    port.reset();
    if (file)
      file->Close();
    file.reset();
  }
};

/// The part of the sheet the diagram covers, with the label above it, in plot inches.
drawing::Box SheetExtent(const DiagramStyle& style) {
  // A radius of 1 with offsets of 0.5 and 0.5 gives (0.5, 0.5) to (2.5, 2.7), the extent that the
  // range checks compare with the sheet.
  const drawing::Box window = DiagramWindow(style.radius);
  return {window.xMin + style.offset.x, window.yMin + style.offset.y, window.xMax + style.offset.x,
          window.yMax + style.offset.y};
}

/// `AskRoseDevice`: asks until a device is open and set up: the screen in the mode of `screen`,
/// the plotter of the configuration in `configDirectory` through `ports`, or a plot file.
OpenDevice AskRoseDevice(const Console& console, const formats::ScreenGeometry& screen,
                         platform::Ports& ports, const std::string& configDirectory,
                         const DiagramStyle& style) {
  Display& display = console.display;
  for (;;) {
    const std::string answer = console::AskLetter(console, kDevicePrompt, "S");
    // An answer that is not exactly one character becomes '?', which the next test sends back to
    // the question.
    const char letter = answer.size() == 1 ? answer[0] : '?';
    if (letter != 'S' && letter != 'P' && letter != 'D')
      continue;

    // Made anew for each attempt. When a step below throws, the round ends and this releases
    // whatever port or file was already open before the device is asked for again.
    OpenDevice open;
    if (letter == 'S') {
      // From here on the display is in the plotting mode, and `DiagramCycle` has to bring text
      // mode back. The screen returns early: it is fitted to the diagram and needs neither the
      // rotation question nor a range check.
      display.SetMode(screen.mode, screen.textRows);
      auto device = std::make_unique<drawing::ScreenDevice>(display);
      drawing::ApplyScreenFit(
          drawing::FitMapToScreen(2 * style.radius, 2 * style.radius + 0.2F, screen), display,
          *device);
      open.device = std::move(device);
      return open;
    }

    drawing::PlotterSettings settings{.speed = kPlotterSpeed, .force = kPlotterForce};
    std::string fileName;
    if (letter == 'D') {
      fileName = AskText(console, kDiskFilePrompt);
      const auto [p1x, p1y, p2x, p2y] =
          text::Ask<float, float, float, float>(console, {.prompt = kSheetPrompt});
      settings.sheet = {{p1x, p1y}, {p2x, p2y}};
    }
    settings.rotate = console::AskYesNo(console, kRotatePrompt);
    try {
      if (letter == 'P') {
        // The configuration is read before the user is told to make the plotter ready, so a bad
        // one is reported without that wait. The port is opened only after the key press.
        const std::string deviceString = formats::ReadPlotterDevice(
            configDirectory + std::string(formats::ConfigFileName(formats::ConfigFile::kPlotter)));
        display.PrintLine(kPlotterReady);
        display.PrintLine(kHitAnyKeyWhenReady);
        console.keyboard.ReadKey();
        open.port = ports.OpenPlotter(deviceString);
        auto plotter = std::make_unique<drawing::PlotterDevice>(*open.port);
        drawing::PlotterHandshake(*plotter, console, drawing::kQuietHandshake);
        open.lineTypes =
            drawing::InitPlotterOutput(*plotter, settings, console.clock).lineTypeLengths;
        // The offset and margin are asked of the plotter itself, so this check has to follow the
        // handshake and the set-up.
        drawing::CheckDeviceRange(SheetExtent(style), plotter->centreOffset(), plotter->margin());
        open.device = std::move(plotter);
      } else {
        // The sheet is checked before the file is made, so that a refused sheet leaves none.
        drawing::RescaleLineTypes(drawing::kBuiltInLineTypeLengths, settings.sheet);
        // No plotter is attached to a plot file, so the offset comes from the corners the user
        // typed and the margin is 0.
        drawing::CheckDeviceRange(SheetExtent(style), drawing::CentreOffset(settings.sheet), 0);
        open.file =
            std::make_unique<platform::TextWriter>(fileName, platform::TextWriter::Mode::kCreate);
        auto plotFile = std::make_unique<drawing::PlotFileDevice>(*open.file);
        open.lineTypes =
            drawing::InitPlotterOutput(*plotFile, settings, console.clock).lineTypeLengths;
        open.device = std::move(plotFile);
      }
      return open;
    } catch (const drawing::SheetError& error) {
      display.PrintLine(error.what());
    } catch (const drawing::DeviceRangeError& refusal) {
      console.speaker.Beeps(2);
      for (const std::string& line : refusal.lines())
        display.PrintLine(line);
    } catch (const formats::ConfigFileError& error) {
      for (const std::string& line : error.lines())
        display.PrintLine(line);
    } catch (const platform::DeviceError& error) {
      display.PrintLine(error.what());
    }
  }
}

void ShowProjectionError(Console& console, int textRows, const projection::ProjectionError& error) {
  Display& display = console.display;
  // The display may still be in the plotting mode of a screen diagram, so text mode is set before
  // the message.
  display.SetMode(platform::ScreenMode::kText, textRows);
  for (const std::string& line : error.lines())
    display.PrintLine(line);
  console::WaitAnyKey(console);
}

void PrintTable(Console& console, platform::Printer& printer,
                const std::vector<std::string>& lines) {
  // The first line that fails ends the table and the lines after it are not tried; the diagram
  // cycle goes on.
  try {
    for (const std::string& line : lines)
      printer.PrintLine(line);
  } catch (const platform::DeviceError& error) {
    console.display.PrintLine(error.what());
    console.display.PrintLine(kHitAnyKeyToContinue);
    console.keyboard.ReadKey();
  }
}

/// ORVAZIM's `OpenOutputDataBase`: a new name, never the input's, and a replaced data base
/// only when the user says so. The empty name skips the data base.
std::string AskOutputDataBase(Console& console, const std::string& inputName) {
  Display& display = console.display;
  display.Clear();
  const std::string inputs[] = {inputName};
  for (;;) {
    std::string name =
        console::EnterDataBaseName(console, console::kUtilitiesOutputNamePrompt, inputs);
    if (name.empty())
      return name;
    const console::ProbeResult probe = console::ProbeFileExists(console, name + ".NDX");
    // A failed probe tells nothing about the name, so it is asked again. Only a file known to be
    // missing lets the name through without a question.
    if (probe == console::ProbeResult::kFailed)
      continue;
    if (probe == console::ProbeResult::kMissing)
      return name;
    console::WarnThatDataBaseExists(console, name);
    display.PrintLine("");
    if (console::AskYesNo(console, console::kContinueQuestion)) {
      // Both files of the old data base go before the name is returned. Only the index was probed,
      // so the second file is looked for before it is deleted. Answering no leads back to the
      // name.
      platform::DeleteFile(name + ".NDX");
      if (platform::FileExists(name + ".LSF"))
        platform::DeleteFile(name + ".LSF");
      return name;
    }
  }
}

void AskCreateRoseDataBase(Console& console, const std::string& inputName,
                           const DiagramRequest& request, const std::vector<double>& scaled) {
  console.display.Clear();
  if (!console::AskYesNo(console, kDataBaseQuestion))
    return;
  const std::string name = AskOutputDataBase(console, inputName);
  if (name.empty())
    return;
  const std::string title = AskText(console, kTitlePrompt);
  try {
    // Gets the same scaled classes that were drawn, so the stored petals match the plotted ones;
    // the offsets of the style are left out.
    WriteDiagramDataBase(name, title, scaled, request.width, request.style.radius);
  } catch (const std::runtime_error& error) {
    console.display.PrintLine(error.what());
    console.display.PrintLine(kHitAnyKeyToContinue);
    console.keyboard.ReadKey();
  }
}

// The 78 blanks wipe the entry counter, which `DiagramCycle` writes on this same row from column
// 55. The picture then stays up until a key is pressed.
void EndScreenPlot(Console& console, int row) {
  console.display.Locate(row, 1);
  console.display.Print(std::string(78, ' '));
  console.speaker.Tone(1760, 6.5);
  console.display.Locate(row, 1);
  console.keyboard.ReadKey();
}

/// One pass of the diagram cycle; false when the user ends the program.
bool DiagramCycle(const Session& s, database::MapDataBase& dataBase,
                  std::optional<BinningProjection> projection) {
  // A copy, because the session is const here and the helpers take a `Console&`.
  Console console = s.console;
  Display& display = console.display;
  TextMode(console.display, s.screen);
  const std::optional<DiagramRequest> request = AskDiagram(console);
  if (!request)
    return false;
  // The device is opened before the entries are read, because a screen plot changes the display
  // mode and would otherwise do so after the entry counter had been shown.
  OpenDevice open = AskRoseDevice(console, s.screen.geometry, s.platform.ports, s.configDirectory,
                                  request->style);

  DirectionBins bins(request->width);
  // The counter stands on the last text row of the plotting screen, or on row 25 when the plot
  // goes elsewhere.
  const int statusRow = open.isScreen() ? s.screen.geometry.textRows : 25;
  const BinningOutcome outcome = CollectEntryPoints(
      dataBase, request->code, request->weighting, projection, bins, [&](std::int32_t e) {
        display.Locate(statusRow, kStatusColumn);
        display.Print("ENTRY " + text::NumberText(static_cast<double>(e)));
      });
  // Bins cut short by a point that cannot be projected describe no part of the map one could
  // name: nothing is drawn, printed or stored from them.
  if (outcome.projectionError) {
    // Closed before the message, so a plotter or file is not held while the program waits for a
    // key.
    open.Close();
    ShowProjectionError(console, s.screen.geometry.textRows, *outcome.projectionError);
    return true;
  }
  const double maximum = FindMaximumBin(bins);
  // Entries can be read and still add nothing, as when the chords counted are all closed, so the
  // maximum is tested too. This also keeps a zero divisor from `ScaledBins` and the table.
  if (bins.entriesUsed == 0 || maximum <= 0) {
    TextMode(console.display, s.screen);
    console::ShowLeftOutEntries(console, outcome.leftOut);
    display.PrintLine(kNoData);
    open.Close();
    console.keyboard.ReadKey();
    return true;
  }

  const std::vector<double> scaled = ScaledBins(bins, maximum);
  DrawRoseDiagram(*open.device, scaled, request->width, request->style,
                  DiagramLabel(s.dataBaseName, request->code), s.font, open.lineTypes);
  if (open.isScreen()) {
    // Must come before the return to text mode, which clears the display and with it the picture.
    EndScreenPlot(console, s.screen.geometry.textRows);
  }
  open.Close();

  TextMode(console.display, s.screen);
  display.SetMode(platform::ScreenMode::kText, s.screen.geometry.textRows);
  // Reported only now, so that the list of damaged entries does not write over a screen plot.
  console::ShowLeftOutEntries(console, outcome.leftOut);
  if (console::AskYesNo(console, kTableQuestion)) {
    PrintTable(console, s.platform.printer,
               RoseTableLines(s.dataBaseName, request->code, request->weighting, bins, maximum));
  }
  AskCreateRoseDataBase(console, s.dataBaseName, *request, scaled);
  return true;
}

}  // namespace

int Run(platform::Platform& platform) {
  Console console = platform.console;
  Display& display = console.display;
  const std::string directory = console::FindConfigDirectory(platform.environment);
  const formats::ScreenType screen = console::ReadScreenTypeOrEnd(
      display, directory, console::kOrvazimConfigFiles, formats::kScreenTypesButVgam);

  console::ShowTitleScreen(console, console::kOrvazimTitle, screen.word);
  Session s{.platform = platform,
            .console = console,
            .configDirectory = directory,
            .screen = screen,
            .font = SelectStandardFont(console, directory),
            .dataBaseName = {}};
  TextMode(console.display, s.screen);
  ListDataBaseFiles(display);
  std::optional<NamedDataBase> input = OpenInputDataBase(console);
  if (!input) {
    display.Clear();
    return 0;
  }
  s.dataBaseName = input->name;
  // Refers into `input`, which lives to the end of `Run` and so outlasts every pass.
  database::MapDataBase& dataBase = input->files;
  display.Clear();

  // Must be declared before `projection` and live as long, because `BinningProjection` only holds
  // references into it. Cartesian data bases leave both empty, and their points are binned as
  // stored.
  std::optional<projection::MapProjection> read;
  if (dataBase.units() == database::Units::kGeodetic)
    read = console::AskProjectionFile(console, console::kRoseProjectionPrompt, s.dataBaseName, {});
  std::optional<BinningProjection> projection;
  if (read)
    projection.emplace(BinningProjection{read->parameters, read->projector});

  // The data base and projection are asked for once and serve every pass; only the code, style,
  // device and weighting change between diagrams.
  while (DiagramCycle(s, dataBase, projection)) {
  }
  display.Clear();
  return 0;
}

}  // namespace orv::orvazim
