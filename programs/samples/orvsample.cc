/*
 * Runs the dialogue that turns points picked on a digitizer tablet into lines of a sample file.
 * Run loads the configuration and asks for the coordinate kind, the format, the output file and
 * the mask, in that order, because the mask check depends on the kind and format. WorkOneMap then
 * takes one map through corners, frame, tablet transform, sample screen and sample loop, and its
 * result tells Run whether to go on. SampleRun holds what passes from map to map, including the
 * open output and the projector; SampleMap holds what belongs to one map.
 */
#include "samples/orvsample.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "digitizer/config.h"
#include "digitizer/digitizer.h"
#include "digitizer/reading.h"
#include "digitizer/registration.h"
#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/corners.h"
#include "map/console/map_frame.h"
#include "map/console/message_row.h"
#include "map/console/prompts.h"
#include "map/console/quadrangle.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/drawing/viewport.h"
#include "map/formats/screen_type.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "projection/projection.h"
#include "text/item_reader.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::orvsample {
namespace {

using database::Units;
using digitizer::Digitizer;
using digitizer::FeedbackEvent;
using platform::Console;
using platform::Display;

constexpr int kBlankColumns = 78;
// The legend texts are 9 characters wide, so they fill columns 69 to 77.
constexpr int kLegendColumn = 69;
// The location prompt is 27 characters long from column 1, so an identifier starting at column 40
// can share its row.
constexpr int kIdColumn = 40;
/// Pixels kept free at the right of the graphics screen for the key legend.
constexpr int kLegendPixels = 120;

// Leaves the cursor at column 1, so a caller can print its prompt straight after the call.
void BlankRow(Display& display, int row) {
  display.Locate(row, 1);
  display.Print(std::string(kBlankColumns, ' '));
  display.Locate(row, 1);
}

template <typename T>
T AskOnRow(Console& console, int row, std::string_view prompt) {
  return console::AskOnRow<T>(console, {.row = row}, {.prompt = prompt});
}

/// The screen as ORVSAMPLE reads CONFIG8.SCR: the word upper-cased, and the colours of the
/// sample frame and marks.
struct SampleScreen {
  formats::ScreenType type;
  int frameColour = 1;
  int markColour = 1;
  // The last text row, shared by prompts, refusals and the sample identifier while a map is being
  // digitized.
  int promptRow() const { return type.geometry.textRows; }
};

SampleScreen ReadSampleScreen(platform::TextReader& file) {
  std::string word;
  try {
    text::ItemReader items(file);
    word = text::UpperCased(items.ReadString());
  } catch (const platform::DeviceError&) {
    // An empty file names no adapter: the CGA row, like any word the table lacks.
  }
  SampleScreen screen{formats::SelectScreenType(word, formats::kScreenTypesButVgam, file.name())};
  // Tests the word of the table row that was selected, not the word read from the file, so the
  // colours agree with the screen type in use.
  if (screen.type.word == "EGAC" || screen.type.word == "VGAC") {
    screen.frameColour = 4;
    screen.markColour = 14;
  }
  return screen;
}

/// Everything a run keeps from map to map.
struct SampleRun {
  SampleRun(platform::Platform& p, Console c) : platform(p), console(c) {}
  platform::Platform& platform;
  Console console;
  std::string configDirectory;
  digitizer::DigitizerConfig digitizerConfig;
  SampleScreen screen;
  Units units = Units::kGeodetic;
  SampleFormat format = SampleFormat::kGeneric;
  // Kept after opening because WriteLine opens the file again by this name after each line.
  std::string outputName;
  std::optional<platform::TextWriter> output;
  // Outlives a map: it changes when the user asks for it before a map or presses C during number
  // entry.
  SampleIdMask mask;
  // Read back from the tablet after synchronizing and handed to OpenDigitizer for the following
  // maps; menuKnown tells whether that has happened yet.
  digitizer::MenuRectangle menu;
  bool menuKnown = false;
  std::string lastProjectionFile;
  // Belongs together with the current map's projection: AskMapCorners sets both, and SampleLine
  // uses both for the inverse projection.
  projection::Projector projector;
};

/// One map of the run.
struct SampleMap {
  std::string name;
  database::Corners corners{};
  // Counts from 1, as the corner menu does; subtract 1 before indexing a table with it.
  int choice = 0;
  projection::ProjectionParameters projection;
  console::MapFrame frame;
  // Takes tablet positions to map plane coordinates. It is set while the corners are digitized, or
  // else by RegisterMap in WorkOneMap, and must be set before DigitizeSamples, which dereferences
  // it for each located sample.
  std::optional<digitizer::DigitizerTransform> transform;
};

// Needs an output already opened by OpenOutput.
void WriteLine(SampleRun& run, const std::string& line) {
  run.output->WriteLine(line);
  // Closed and opened again, so that the line is on the disk before the next prompt.
  run.output->Close();
  // Append mode keeps the lines written so far; the create mode of a first opening must not be
  // used here.
  run.output.emplace(run.outputName, platform::TextWriter::Mode::kAppend);
}

Units AskUnits(Console& console) {
  console.display.Clear();
  return console::AskUnits(
      console, {.prompt = kKindQuestion, .refusal = "INVALID RESPONSE USE G OR C - TRY AGAIN"});
}

SampleFormat AskFormat(Console& console) {
  Display& display = console.display;
  display.Clear();
  display.Locate(1, 1);
  display.PrintLine("THERE ARE THREE OUTPUT FORMATS AVAILABLE:");
  display.NewLine();
  display.PrintLine("1 - GENERIC");
  display.PrintLine("2 - SPREADSHEET STYLE FORMAT");
  display.PrintLine("3 - ORVSPOT STYLE");
  display.NewLine();
  // The menu stays on the screen and just the prompt is repeated until the answer is 1, 2 or 3.
  // Those are the values of SampleFormat, which is what makes the cast valid.
  for (;;) {
    const auto format = text::Ask<std::int16_t>(console, {.prompt = kFormatPrompt});
    if (format >= 1 && format <= 3)
      return static_cast<SampleFormat>(format);
  }
}

// Returns with run.output open. A name that cannot be opened is reported and another is asked for,
// so the later calls of WriteLine can rely on the writer.
void OpenOutput(SampleRun& run) {
  Console& console = run.console;
  Display& display = console.display;
  for (;;) {
    display.NewLine();
    run.outputName = text::Ask<std::string>(console, {.prompt = kOutputPrompt});
    // Stays at create for a new name, and also for an existing file when the user declines to
    // append.
    auto mode = platform::TextWriter::Mode::kCreate;
    if (platform::FileExists(run.outputName)) {
      display.PrintLine("A FILE OF THE SAME NAME ALREADY EXISTS");
      if (console::AskYesNo(console, kAppendQuestion))
        mode = platform::TextWriter::Mode::kAppend;
    }
    try {
      run.output.emplace(run.outputName, mode);
      return;
    } catch (const platform::DeviceError& error) {
      display.PrintLine("AN ERROR HAS OCCURRED OPENING OUTPUT FILE " + run.outputName);
      display.PrintLine(error.what());
    }
  }
}

/// SetUpPolydScreen with the map frame as window: the largest rectangle of the frame's
/// proportions, centred in the screen left of the legend.
void SetUpSampleScreen(Display& display, const formats::ScreenGeometry& screen,
                       const geometry::BoxD& frame) {
  display.SetMode(screen.mode);
  // The legend's strip is taken off before the map is fitted: a maxX of 639 leaves 519 pixels for
  // the map.
  const int fullWidth = screen.maxX - kLegendPixels;
  const int fullHeight = screen.maxY;
  display.SetViewport(drawing::FitViewBox(static_cast<float>(frame.xMax - frame.xMin),
                                          static_cast<float>(frame.yMax - frame.yMin), fullWidth,
                                          fullHeight, screen.pixelAspect));
  // From here on, drawing calls take map plane coordinates; the frame rectangle and the sample
  // marks depend on this.
  display.SetWindow(platform::WorldRect{frame.xMin, frame.yMin, frame.xMax, frame.yMax});
}

void ShowSampleScreen(SampleRun& run, const SampleMap& map) {
  Display& display = run.console.display;
  SetUpSampleScreen(display, run.screen.type.geometry, map.frame.frame);
  const geometry::BoxD& f = map.frame.frame;
  display.Rectangle(platform::WorldPoint{f.xMin, f.yMin}, platform::WorldPoint{f.xMax, f.yMax},
                    run.screen.frameColour, false);
  constexpr std::string_view kLegend[] = {"O R V S M", "KEY DEF. ", "---------", "1=SAM.LOC",
                                          "A=END FLD", "C=CH.MASK", "D=DONE   ", "E=ERROR  "};
  // Every second row is used, so the eight texts stand on rows 1, 3, 5 and so on to 15.
  int row = 1;
  for (const std::string_view text : kLegend) {
    display.Locate(row, kLegendColumn);
    display.Print(text);
    row += 2;
  }
}

/// Two beeps and `message` alone on the prompt row until a key.
void RefuseOnRow(const Console& console, int row, std::string_view message) {
  const std::string shown = std::string(message) + " - HIT ANY KEY";
  console::ShowRefusal(console, {.message = shown, .beeps = 2, .end = console::RefusalEnd::kKey},
                       {.row = row});
}

/// The corners, and for a geodetic map its projection and frame; std::nullopt when the map
/// cannot be framed and the next map name is to be asked.
std::optional<SampleMap> AskMapCorners(SampleRun& run, Digitizer& tablet, std::string name) {
  Console& console = run.console;
  SampleMap map;
  map.name = std::move(name);
  // Passed to AskCorners as the way to take corners from the tablet. Besides returning the corners
  // it stores the transform in `map`, which it captures by reference.
  const console::CornerDigitizer digitizeCorners = [&]() -> std::optional<database::Corners> {
    // A keypad tablet is synchronized for every registration; in another mode once a run is
    // enough, since the menu rectangle is then kept.
    if (tablet.mode() == digitizer::DigitizerMode::kKeypad || !run.menuKnown) {
      digitizer::SynchronizeDigitizer(tablet, digitizer::kOrvsampleRegistration);
      run.menu = tablet.menu();
      run.menuKnown = true;
    }
    const digitizer::Registration registration = digitizer::RegisterNewDataBaseCorners(
        tablet, Units::kCartesian, digitizer::kOrvsampleRegistration);
    // Registering the corners already ties the tablet to the plane, so WorkOneMap finds this set
    // and does not register the map a second time.
    map.transform = registration.transform;
    database::Corners corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = {registration.frameCorners[i].x, registration.frameCorners[i].y};
    return corners;
  };
  const std::optional<console::CornerAnswer> answer =
      console::AskCorners(console, run.units, console::kMainCornerMenu, digitizeCorners,
                          projection::LetterRule::kSampleRule);
  if (!answer)
    return std::nullopt;
  map.corners = answer->corners;
  map.choice = answer->choice;

  // Stays empty for a cartesian map, whose corners are plane coordinates already.
  std::optional<console::FrameProjection> frameProjection;
  if (run.units == Units::kGeodetic) {
    // Choice 5 takes the projection from a file the user names; the other geodetic choices derive
    // UTM parameters from the corners.
    if (map.choice == 5) {
      projection::MapProjection read = *console::AskProjectionFile(
          console, console::kSampleProjectionPrompt, run.outputName, run.lastProjectionFile);
      // Remembered for the same prompt on a later map.
      run.lastProjectionFile = read.fileName;
      map.projection = read.parameters;
      run.projector = read.projector;
    } else {
      map.projection = console::QuadrangleUtmParameters(map.corners);
      // The projector is shared by the whole run, so what a former map's projection file put there
      // has to be cleared.
      run.projector.Reset();
    }
    // Built after both branches, because it takes the parameters and the projector they have just
    // set.
    frameProjection.emplace(console::FrameProjection{map.projection, run.projector});
  }
  if (run.format == SampleFormat::kSpreadsheet) {
    // Choice 3 of a cartesian map takes the third text, index 2. The four texts must stay in the
    // order of the cartesian corner choices.
    const std::string_view text =
        run.units == Units::kGeodetic
            ? console::kMapTypes[static_cast<std::size_t>(map.choice - 1)].menuText
            : std::array<std::string_view, 4>{
                  " 1 - ALL FOUR CORNERS FROM DIGITIZER", " 2 - SPECIFY UPPER RIGHT CORNER(X,Y)",
                  " 3 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)",
                  " 4 - ALL FOUR CORNERS"}[static_cast<std::size_t>(map.choice - 1)];
    for (const std::string& line : CornerHeaderLines(run.units, text, map.corners))
      WriteLine(run, line);
  }
  // Corners the projection cannot handle do not end the run: the error's lines are shown until a
  // key, and the user is asked for another map.
  try {
    map.frame = console::ComputeMapFrame(map.corners, run.units, frameProjection);
  } catch (const projection::ProjectionError& error) {
    for (const std::string& line : error.lines())
      console.display.PrintLine(line);
    console::WaitAnyKey(console);
    return std::nullopt;
  }
  // A frame without size has no proportions to fit a viewport to, so it is refused before the
  // sample screen is set up.
  if (console::HasNoSize(map.frame.frame)) {
    console.speaker.Beeps(2);
    console.display.PrintLine(console::kNoSizeMessage);
    console.display.PrintLine(console::kNoSizeAdvice);
    console::WaitAnyKey(console);
    return std::nullopt;
  }
  return map;
}

/// `ReadNumberFromPuck`: up to `digits` readings, silently.
KeyedSampleNumber ReadNumberFromPuck(SampleRun& run, Digitizer& tablet) {
  // Starts with end 'A', so running out of digits and pressing A both give a number that stands.
  // With a mask of 4 digits the keys 4, 2, A give 42; A alone gives 0.
  KeyedSampleNumber keyed;
  for (int i = 0; i < run.mask.digits; ++i) {
    const char key = tablet.Read().key;
    if (key == 'A')
      break;
    if (key == 'C') {
      // Replaces the mask whose digit count bounds this loop, so the entry is given up at once and
      // the digits keyed so far are dropped. The caller starts again under the new mask.
      run.mask = AskSampleIdMask(run.console, run.units, run.format, run.screen.promptRow());
      BlankRow(run.console.display, run.screen.promptRow());
      keyed.end = 'C';
      return keyed;
    }
    if (key == 'D' || key == 'E') {
      keyed.end = key;
      return keyed;
    }
    // MaskRefusal holds the mask to 18 digits, and the largest such number, just under 10 to the
    // 18th, fits in 64 bits without overflow.
    keyed.number = keyed.number * 10 + static_cast<std::uint64_t>(digitizer::KeyDigitValue(key));
  }
  tablet.Feedback(FeedbackEvent::kCodeComplete);
  return keyed;
}

/// The line of one sample, or std::nullopt when its location cannot be projected back to a
/// latitude and longitude (the failure is shown and nothing is written).
std::optional<std::string> SampleLine(SampleRun& run, const SampleMap& map, std::string_view id,
                                      geometry::PointD point) {
  // Built anew for each sample, because key C can change the mask, and with it the identifier's
  // width, in the middle of a map.
  const std::string pattern = SampleIdTemplate(run.mask, run.units, run.format);
  if (run.units == Units::kCartesian)
    return CartesianSampleLine(pattern, run.format, id, point.x, point.y);
  try {
    const projection::GeoPoint geo = run.projector.Inverse(map.projection, {point.x, point.y});
    return GeodeticSampleLine(pattern, run.format, id, geo.latitude, geo.longitude);
  } catch (const projection::ProjectionError& error) {
    const int row = run.screen.promptRow();
    // Waits for a key, since the sample loop would otherwise blank the row and the message with
    // it.
    RefuseOnRow(run.console, row,
                error.lines().empty() ? "LOCATION CANNOT BE PROJECTED - SAMPLE NOT WRITTEN"
                                      : error.lines().front() + " - SAMPLE NOT WRITTEN");
    return std::nullopt;
  }
}

/// The sample loop of one map, until the key D.
void DigitizeSamples(SampleRun& run, Digitizer& tablet, const SampleMap& map) {
  Display& display = run.console.display;
  const int row = run.screen.promptRow();
  for (;;) {
    tablet.Feedback(FeedbackEvent::kReady);
    BlankRow(display, row);
    display.Print(kNumberPrompt);
    const KeyedSampleNumber keyed = ReadNumberFromPuck(run, tablet);
    if (keyed.end == 'D')
      return;
    // C and E both lead back to a fresh number prompt; nothing has been written at this point.
    if (keyed.end != 'A')
      continue;
    BlankRow(display, row);
    const std::string id = BuildSampleId(keyed.number, run.mask);
    // The identifier goes to the right half first, then the prompt to column 1, so both stay
    // visible while the user picks the location.
    display.Locate(row, kIdColumn);
    display.Print("SAMPLE= " + id);
    display.Locate(row, 1);
    display.Print(kLocationPrompt);
    // Still empty after the loop below when E was pressed, which drops the sample together with
    // its number.
    std::optional<digitizer::DigitizerReading> location;
    for (;;) {
      const digitizer::DigitizerReading reading = tablet.Read();
      tablet.Feedback(FeedbackEvent::kAccepted);
      if (reading.key == 'E')
        break;
      // In menu mode any key but E accepts the position; in the other modes the key must be 1, and
      // another key signals a restart and reads again.
      if (tablet.mode() == digitizer::DigitizerMode::kMenu || reading.key == '1') {
        location = reading;
        break;
      }
      tablet.Feedback(FeedbackEvent::kRestart);
    }
    if (!location)
      continue;
    const geometry::PointD point = map.transform->ToPlane(location->position);
    // The mark is drawn after the line is written, so a dot on the screen stands for a sample in
    // the file.
    if (const std::optional<std::string> line = SampleLine(run, map, id, point)) {
      WriteLine(run, *line);
      display.SetPoint({point.x, point.y}, run.screen.markColour);
    }
  }
}

void TextScreen(Display& display) {
  display.SetMode(platform::ScreenMode::kText);
  display.SetColours(formats::kWhiteOnBlue.foreground, formats::kWhiteOnBlue.background);
  display.Clear();
}

/// One map, from its name to the key D; false when the name is QUIT.
bool WorkOneMap(SampleRun& run) {
  Console& console = run.console;
  Display& display = console.display;
  // The previous map may have left the display in graphics mode, and the questions below need the
  // text screen.
  TextScreen(display);
  display.Locate(1, 1);
  display.PrintLine(kMapNamePrompt);
  std::string name = text::Ask<std::string>(console, {.prompt = {}, .mark = text::kQuestionMark});
  // Compared in upper case, so "quit" ends the run too and cannot serve as a map name.
  if (text::UpperCased(name) == "QUIT")
    return false;
  if (console::AskYesNo(console, kChangeMaskQuestion)) {
    display.PrintLine(kMaskHeading);
    run.mask = AskSampleIdMask(console, run.units, run.format, 25);
  }
  if (run.format == SampleFormat::kSpreadsheet)
    WriteLine(run, MapNameLine(name));
  display.Clear();
  Digitizer tablet =
      digitizer::OpenDigitizer(console, run.platform.ports, run.digitizerConfig,
                               digitizer::kOrvsampleReader, run.screen.promptRow(), run.menu);
  // The name is moved into the map here; use map->name after this call.
  std::optional<SampleMap> map = AskMapCorners(run, tablet, std::move(name));
  // True means "ask for the next map", not success: a map given up returns the same value as one
  // completed.
  if (!map)
    return true;
  display.Clear();
  // Empty unless the corners came from the tablet; typed corners still have to be matched with the
  // paper.
  if (!map->transform) {
    if (tablet.mode() == digitizer::DigitizerMode::kKeypad || !run.menuKnown) {
      digitizer::SynchronizeDigitizer(tablet, digitizer::kOrvsampleRegistration);
      run.menu = tablet.menu();
      run.menuKnown = true;
    }
    digitizer::PlaneCorners plane{};
    // The tablet is registered against the projected corners, so for a geodetic map it delivers
    // plane coordinates and not degrees.
    std::copy_n(map->frame.projected.begin(), plane.size(), plane.begin());
    const std::optional<digitizer::MapRegistration> registration =
        digitizer::RegisterMap(tablet, plane, run.units, digitizer::kOrvsampleRegistration);
    if (!registration)
      return true;
    map->transform = registration->registration.transform;
  }
  // Comes after registration, because it switches to graphics and draws the frame for the sample
  // loop.
  ShowSampleScreen(run, *map);
  DigitizeSamples(run, tablet, *map);
  return true;
}

}  // namespace

SampleIdMask AskSampleIdMask(Console& console, Units units, SampleFormat format, int row) {
  for (;;) {
    // A refused mask is thrown away whole, so all three questions are asked again.
    SampleIdMask mask;
    mask.prefix = AskOnRow<std::string>(console, row, "ENTER PREFIX: ");
    mask.digits = AskOnRow<std::int16_t>(console, row, "MAXIMUM NO. OF DIGITS: ");
    mask.suffix = AskOnRow<std::string>(console, row, "ENTER SUFFIX: ");
    BlankRow(console.display, row);
    const std::optional<std::string> refusal = MaskRefusal(mask, units, format);
    if (!refusal)
      return mask;
    RefuseOnRow(console, row, *refusal);
  }
}

int Run(platform::Platform& platform) {
  SampleRun run{platform, platform.console};
  Console& console = run.console;
  Display& display = console.display;
  run.configDirectory = console::FindConfigDirectory(platform.environment);
  console::ShowTitleScreen(console, console::kOrvsampleTitle);
  display.Clear();
  // Hands back the screen file already open; it is read further down, once the digitizer
  // configuration has loaded.
  const std::unique_ptr<platform::TextReader> screenFile =
      console::CheckConfigFiles(display, run.configDirectory, console::kOrvsampleConfigFiles);
  try {
    run.digitizerConfig =
        digitizer::LoadDigitizerConfig(run.configDirectory, digitizer::ModeWord::kExact);
  } catch (const formats::ConfigFileError& failure) {
    // Without a mode the tablet's records cannot be read: the run cannot begin.
    digitizer::ReportDigitizerConfigError(console, failure);
    throw platform::ProgramExit(1);
  }
  run.screen = ReadSampleScreen(*screenFile);

  run.units = AskUnits(console);
  run.format = AskFormat(console);
  OpenOutput(run);
  display.NewLine();
  display.PrintLine(kMaskHeading);
  run.mask = AskSampleIdMask(console, run.units, run.format, 25);

  // The loop has no body: each call works one map, and QUIT as a map name makes it return false.
  while (WorkOneMap(run)) {
  }
  run.output->Close();
  display.Clear();
  return 0;
}

}  // namespace orv::orvsample
