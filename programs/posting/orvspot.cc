/*
 * Runs the whole dialogue, from the title screen to the last file. `Run` builds one `Program`,
 * which keeps the symbols, font and projector, and calls `PostingRun` for each control file with a
 * fresh `RunState`. `PostingRun` reads the control file strictly in row order and settles the map
 * window, size, exclusion points and font between its rows; the menu then loads the data and posts
 * it. Helpers that return false end only the current run, while `platform::ProgramExit` ends the
 * program. The control file stays open in `RunState`, because the menu's N reads on from where the
 * last variable section stopped.
 */
#include "posting/orvspot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/error_handlers.h"
#include "map/console/map_frame.h"
#include "map/console/map_size.h"
#include "map/console/prompts.h"
#include "map/console/quadrangle.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/drawing/posting_plotter.h"
#include "map/formats/posting_data.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "pointing/keys.h"
#include "pointing/mouse.h"
#include "posting/data_writer.h"
#include "posting/dialogue.h"
#include "posting/point_table.h"
#include "posting/session.h"
#include "projection/dms_entry.h"
#include "projection/parameters_file.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvspot {

// Clearing comes last, so nothing shown before this call survives it: a message the user must read
// needs a key wait or a pause first. Mode and colours are set on each call, so callers need not
// know what state the display was left in.
void TextMode(Program& program) {
  platform::Display& display = program.console.display;
  display.SetMode(platform::ScreenMode::kText, program.screen.geometry.textRows);
  const formats::TextColours colours = formats::TextColoursFor(program.screen.word);
  display.SetColours(colours.foreground, colours.background);
  display.Clear();
}

// Joins two lifetimes in one bundle: the symbols, font and projector come from `program` and carry
// over from file to file, while the map, look, section, table, exclusion points and cache belong
// to the current run.
PostingContext ContextFor(Program& program, RunState& run, int messageRow) {
  return PostingContext{.console = program.console,
                        .symbols = program.symbols,
                        .font = program.font,
                        .map = run.map,
                        .look = run.look,
                        .section = run.section,
                        .table = run.table,
                        .exclusion = run.exclusion,
                        .cache = run.cache,
                        .projector = program.projector,
                        .messageRow = messageRow};
}

namespace {

using platform::Console;
using platform::Display;

// --- the control file -------------------------------------------------------------------------

/// A control file that cannot be used: the run, and the program, end with its message.
class ControlFileRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the items of one row, turning a file that ends early or holds a number too large into
/// a refusal that names the file.
template <typename F>
auto ReadRow(RunState& run, F&& read) {
  // The result of `read` is returned as it is, so callers can unpack it with a structured binding
  // or `std::tie`. Exceptions other than the two kinds caught here pass through unchanged.
  try {
    return read(*run.control);
  } catch (const platform::DeviceError& error) {
    // A file that stops inside a row gets a wording of its own; other device errors fall to the
    // message below, which adds the error's own text.
    if (error.number() == platform::ErrorNumber::kInputPastEnd)
      throw ControlFileRefusal("THE PLOT CONTROL FILE " + run.controlName + " ENDS EARLY");
    throw ControlFileRefusal("THE PLOT CONTROL FILE " + run.controlName +
                             " CANNOT BE READ: " + error.what());
  } catch (const projection::InvalidHemisphereLetter&) {
    throw ControlFileRefusal("INVALID HEMISPHERE LETTER IN THE PLOT CONTROL FILE " +
                             run.controlName);
  }
}

// Callers echo a row before they check it, so the values that caused a refusal stand on the screen
// above its message.
void Show(Display& display, auto... values) {
  text::DisplaySink sink(display);
  text::PrintLine(sink, values...);
}

// Takes one row per corner, in the order northwest, southwest, southeast, northeast. `PostingRun`
// picks corners by these indices when it builds the geographic window, so the order must match
// that of `EnterMapAreaInteractively`.
database::Corners ReadCornerRows(RunState& run) {
  database::Corners corners{};
  for (database::Point& corner : corners) {
    corner = ReadRow(run, [&](text::ItemReader& r) {
      if (!run.map.geodetic()) {
        const auto [x, y] = r.ReadItems<double, double>();
        return database::Point{x, y};
      }
      // The adapter lets the degree-minute-second input that also serves the keyboard take its
      // items from the control file.
      projection::TextItems items(r);
      const projection::GeoPoint g = projection::InputLatLonDms(items);
      return database::Point::Geodetic(g.latitude, g.longitude);
    });
  }
  return corners;
}

/// Rows 5 to 9: scales, offsets, rotation, speed and force, font and character size.
void ReadPlotRows(RunState& run, Display& display) {
  MapArea& map = run.map;
  PlotLook& look = run.look;
  const auto [xs, ys] = ReadRow(run, [](auto& r) { return r.template ReadItems<float, float>(); });
  Show(display, xs, ys);
  // Must come before the reciprocals below and before `CheckMapSize`, which divides by both
  // scales.
  if (xs == 0 || ys == 0)
    throw ControlFileRefusal("BAD SCALE VALUE FOR X OR Y EQUALS 0.0");
  // A geodetic scale is kept as the divisor it is, while a Cartesian one is inverted, so that
  // `CheckMapSize` can divide by either. A Cartesian 0.5 becomes 2, and an extent of 10 then gives
  // 10 / 2 = 5 before the unit factor.
  map.xScale = map.geodetic() ? xs : 1 / xs;
  map.yScale = map.geodetic() ? ys : 1 / ys;

  std::tie(look.xOffset, look.yOffset) =
      ReadRow(run, [](auto& r) { return r.template ReadItems<float, float>(); });
  Show(display, look.xOffset, look.yOffset);
  // Either case of the letter is accepted, but an empty item is refused here, unlike the title
  // flag in `ReadDataRows`, where empty counts as yes.
  const std::string rotate = text::UpperCased(ReadRow(run, [](auto& r) { return r.ReadString(); }));
  Show(display, rotate);
  if (rotate != "Y" && rotate != "N")
    throw ControlFileRefusal("ROTATE INDICATOR NOT EQUAL TO Y OR N");
  look.rotate = rotate == "Y";
  std::tie(look.speed, look.force) =
      ReadRow(run, [](auto& r) { return r.template ReadItems<float, float>(); });
  Show(display, look.speed, look.force);
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. Both
  // ends are allowed: 1 and 80 pass, 80.5 does not. The force and character size tests below work
  // the same way.
  if (!(look.speed >= 1 && look.speed <= 80))
    throw ControlFileRefusal("SPEED MUST BE BETWEEN 1 AND 80");
  if (!(look.force >= 1 && look.force <= 8))
    throw ControlFileRefusal("FORCE MUST BE BETWEEN 1 AND 8");
  std::tie(look.font, look.charWidth, look.charHeight) =
      ReadRow(run, [](auto& r) { return r.template ReadItems<std::int16_t, float, float>(); });
  Show(display, look.font, look.charWidth, look.charHeight);
  if (!(look.charWidth > 0) || !(look.charHeight > 0))
    throw ControlFileRefusal("SIZE OF POSTING CHARACTERS ERROR X OR Y SIZE <=0.0");
  // The size is kept both as read and in device units. The multiplication is done before the
  // widening to double, so moving the cast inside could change how a borderline value rounds.
  look.charWidthUnits =
      geometry::ToDeviceUnit(static_cast<double>(look.charWidth * geometry::kPlotterUnitsPerInch));
  look.charHeightUnits =
      geometry::ToDeviceUnit(static_cast<double>(look.charHeight * geometry::kPlotterUnitsPerInch));
}

/// Rows 10 to 13: the title, the data file and its shape.
void ReadDataRows(RunState& run, Display& display) {
  PlotLook& look = run.look;
  DataShape& shape = run.shape;
  std::string flag;
  std::tie(flag, look.titleX, look.titleY, look.titleAngle) = ReadRow(
      run, [](auto& r) { return r.template ReadItems<std::string, float, float, std::int16_t>(); });
  flag = text::UpperCased(flag);
  // An empty flag or Y turns the title on and anything else turns it off without a refusal. The
  // position and angle are read in either case, since they share the row.
  look.title = flag.empty() || flag == "Y";
  shape.fileName = ReadRow(run, [](auto& r) { return r.ReadString(); });
  Show(display, shape.fileName);
  shape.layout = formats::PostingLayout::kCartesian;
  // The format row exists only for geodetic data. A Cartesian control file goes straight from the
  // file name to the shape row, and an extra row there would be read as the row count.
  if (run.map.geodetic()) {
    const std::string format =
        text::UpperCased(ReadRow(run, [](auto& r) { return r.ReadString(); }));
    Show(display, format);
    if (format == "DD")
      shape.layout = formats::PostingLayout::kDecimalDegrees;
    else if (format == "DMS")
      shape.layout = formats::PostingLayout::kDms;
    else
      throw ControlFileRefusal("ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES");
  }
  std::tie(shape.rows, shape.columns, shape.headerLines) = ReadRow(run, [](auto& r) {
    return r.template ReadItems<std::int16_t, std::int16_t, std::int16_t>();
  });
  Show(display, shape.rows, shape.columns, shape.headerLines);
  // The limit is compared as an int, so a negative count stays negative: -1 passes this test and
  // gets the "<0" message further down.
  if (shape.rows > static_cast<int>(kMaxRows))
    throw ControlFileRefusal("INPUT MATRIX HAS TOO MANY ROWS- 5000 MAX");
  if (shape.columns > static_cast<int>(kMaxColumns))
    throw ControlFileRefusal("INPUT MATRIX HAS TOO MANY COLUMNS- 50 MAX");
  if (shape.rows < 0 || shape.columns < 0 || shape.headerLines < 0)
    throw ControlFileRefusal("NUMBER OF ROWS, COLUMNS OR HEADER LINES IS <0");
}

/// Row 14 and its class lines; false at the end of the control file.
bool ReadVariableSection(Program& program, RunState& run) {
  // Tested before any item is read, so a file that ends between sections returns false, while one
  // that ends inside a section is refused by `ReadRow`.
  if (run.control->AtEnd())
    return false;
  Display& display = program.console.display;
  // The section is built in a local and moved into `run` only after every class line has passed,
  // so a refusal half way leaves the previous section whole. That matters when the menu asked for
  // the next variable, because unsaved changes may still be offered for saving afterwards.
  VariableSection section;
  std::int16_t classes = 0;
  std::tie(section.column, classes, section.comment) = ReadRow(
      run, [](auto& r) { return r.template ReadItems<std::int16_t, std::int16_t, std::string>(); });
  Show(display, section.column, classes, section.comment);
  if (section.column > run.shape.columns)
    throw ControlFileRefusal("SELECTED COLUMN IS GREATER THAN NO. OF COLUMNS IN MATRIX");
  if (classes > static_cast<int>(kMaxClasses))
    throw ControlFileRefusal("NUMBER OF CLASSES IS >25");
  // Zero passes for both values; with zero classes the loop below reads no lines and the section
  // has an empty class list.
  if (section.column < 0 || classes < 0)
    throw ControlFileRefusal("SELECTED COLUMN OR NUMBER OF CLASSES IS <0");
  for (int k = 1; k <= classes; ++k) {
    ClassLine line;
    std::string option;
    std::tie(line.low, line.high, line.pen, line.symbol, line.size,
             option) = ReadRow(run, [](auto& r) {
      return r.template ReadItems<float, float, std::int16_t, std::int16_t, float, std::string>();
    });
    option = text::UpperCased(option);
    Show(display, "CLASS ", static_cast<std::int16_t>(k));
    Show(display, "LOW VALUE=", line.low);
    Show(display, "HIGH VALUE=", line.high);
    Show(display, "PEN(COLOR=", line.pen);
    Show(display, "SYMBOL=", line.symbol);
    Show(display, "SIZE =", line.size);
    Show(display, "POSTING OPTION=", option);
    // Equal bounds are allowed, so a class with low 5 and high 5 is accepted.
    if (line.high < line.low)
      throw ControlFileRefusal("LOW VALUE IS GREATER THAN HIGH VALUE FOR CLASS");
    if (line.pen < 1 || line.pen > 15)
      throw ControlFileRefusal("INVALID PEN(COLOR) NUMBER <=0 OR >15");
    if (!program.symbols.Find(line.symbol)) {
      // The lookup shows its own message; the program ends after it with one beep.
      drawing::FindSymbol(program.console, program.symbols, line.symbol, 1);
      program.console.speaker.Beep();
      // Thrown directly and not as a `ControlFileRefusal`, because the message is already on the
      // screen; `EndOnRefusal` would beep and print a second time.
      throw platform::ProgramExit(1);
    }
    if (option != "Y" && option != "N")
      throw ControlFileRefusal("POSTING OPTION FOR A CLASS MUST BE Y OR N");
    line.posted = option == "Y";
    section.classes.push_back(line);
  }
  run.section = std::move(section);
  // The table was loaded for the previous column and classes. Clearing the flag makes the menu
  // load the data file again before the next posting.
  run.loaded = false;
  return true;
}

// Turns a refusal into the end of the program with exit code 1. Called from the menu, the
// exception still passes through `PostingMenu`, which offers unsaved changes first; called from
// `PostingRun`, it leaves directly.
[[noreturn]] void EndOnRefusal(Program& program, const ControlFileRefusal& refusal) {
  program.console.speaker.Beep();
  program.console.display.PrintLine(refusal.what());
  throw platform::ProgramExit(1);
}

// --- the map area -----------------------------------------------------------------------------

void AskProjection(Program& program, RunState& run) {
  std::optional<projection::MapProjection> read = console::AskProjectionFile(
      program.console, console::kPostingProjectionPrompt, run.controlName, run.lastProjectionFile);
  run.map.projection.reset();
  if (!read)
    return;
  run.lastProjectionFile = read->fileName;
  run.map.projection = read->parameters;
  // The projector lives in `Program` and outlasts the run, so it is replaced together with the
  // parameters it belongs to.
  program.projector = read->projector;
}

database::Point AskXY(const Console& console, std::string_view prompt) {
  const auto [x, y] = text::Ask<double, double>(console, {.prompt = prompt});
  return {x, y};
}

// The heading gets a line of its own because the coordinate input does its own asking. The point
// is made latitude first, the reverse of the x-first order in `AskXY`.
database::Point AskLatLon(const Console& console, std::string_view heading) {
  console.display.PrintLine(heading);
  const projection::GeoPoint p = projection::InputLatLonDms(console);
  return database::Point::Geodetic(p.latitude, p.longitude);
}

/// `EnterMapAreaInteractively`.
database::Corners EnterMapAreaInteractively(Program& program, RunState& run) {
  const Console& console = program.console;
  Display& display = console.display;
  // Cartesian corners need no map type or projection, so the four points are asked for and
  // returned in the order that `ReadCornerRows` also uses.
  if (!run.map.geodetic()) {
    const database::Point nw = AskXY(console, "ENTER UPPER LEFT CORNER(X,Y) : ");
    const database::Point sw = AskXY(console, "ENTER LOWER LEFT CORNER(X,Y) : ");
    const database::Point se = AskXY(console, "ENTER LOWER RIGHT CORNER(X,Y): ");
    const database::Point ne = AskXY(console, "ENTER UPPER RIGHT CORNER(X,Y): ");
    return {nw, sw, se, ne};
  }
  for (;;) {
    display.PrintLine("TYPES OF MAPS");
    display.NewLine();
    for (std::size_t i = 0; i < console::kMapTypes.size(); ++i) {
      display.PrintLine(text::NumberText(static_cast<std::int16_t>(i + 1)) + " - " +
                        std::string(console::kMapTypes[i].menuText));
    }
    display.NewLine();
    const auto type = text::Ask<std::int16_t>(console, {.prompt = "ENTER TYPE: "});
    if (type >= 1 && type <= 4) {
      // The menu numbers start at 1 and the table at 0, so type 3 picks `kMapTypes[2]`.
      const console::MapType& mapType = console::kMapTypes[static_cast<std::size_t>(type - 1)];
      // This loop is left only by the return, so a corner off the grid is asked for again without
      // going back to the type menu. Latitude and longitude must both fit the map type.
      for (;;) {
        const database::Point nw = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER");
        if (console::OnMapTypeGrid(nw.latitude(), mapType.latitudeExtent) &&
            console::OnMapTypeGrid(nw.longitude(), mapType.longitudeExtent)) {
          const database::Corners corners = console::QuadrangleCorners(mapType, nw);
          // For types 1 to 4 the one corner entered fixes everything: the other three corners
          // follow from the map type, and the projection parameters follow from the corners. The
          // projector is reset because it may still hold the state of an earlier file.
          run.map.projection = console::QuadrangleUtmParameters(corners);
          program.projector.Reset();
          return corners;
        }
        display.PrintLine("INVALID COORDINATE FOR THIS TYPE OF MAP");
        display.PrintLine("CHECK AND RE-ENTER");
      }
    }
    // Type 5 has no fixed extent to derive corners from, so the projection comes from a file and
    // all four corners are typed in.
    if (type == 5) {
      AskProjection(program, run);
      const database::Point nw = AskLatLon(console, "ENTER LAT/LON OF NORTHWEST CORNER");
      const database::Point sw = AskLatLon(console, "ENTER LAT/LON OF SOUTHWEST CORNER");
      const database::Point se = AskLatLon(console, "ENTER LAT/LON OF SOUTHEAST CORNER");
      const database::Point ne = AskLatLon(console, "ENTER LAT/LON OF NORTHEAST CORNER");
      return {nw, sw, se, ne};
    }
    display.Locate(25, 1);
    display.Print("INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    // The key wait has to precede the clearing, which wipes the message before the list of types
    // is shown again.
    pointing::WaitKey(console.keyboard);
    display.Clear();
  }
}

// Waits for a key because its callers then end the run, and the question about another file starts
// by clearing the screen.
void ShowProjectionFailure(Console& console, const projection::ProjectionError& error) {
  for (const std::string& line : error.lines())
    console.display.PrintLine(line);
  console::WaitAnyKey(console);
}

/// `ComputeMapWindow`; false when a corner cannot be projected.
bool ComputeMapWindow(Console& console, projection::Projector& projector, MapArea& map) {
  // The optional stays empty for a Cartesian map, whose corners need no projecting. `map` is
  // written only after the frame has been computed, so a failure leaves its old window in place.
  try {
    std::optional<console::FrameProjection> projection;
    if (map.geodetic())
      projection.emplace(console::FrameProjection{*map.projection, projector});
    const console::MapFrame frame = console::ComputeMapFrame(
        map.corners, map.geodetic() ? database::Units::kGeodetic : database::Units::kCartesian,
        projection);
    map.projected = frame.projected;
    map.mapWindow = frame.frame;
    return true;
  } catch (const projection::ProjectionError& error) {
    ShowProjectionFailure(console, error);
    return false;
  }
}

/// How a file that does not open is refused: no beep, and a key before the next try.
constexpr console::KeyRefusal kOpenRetry{.keyPrompt = "HIT ANY KEY TO RETRY", .beeps = 0};

/// How a refusal of the map's size ends, and with it the program.
constexpr console::KeyRefusal kToDos{.keyPrompt = "HIT ANY KEY TO RETURN TO DOS ",
                                     .end = console::KeyPromptEnd::kBehindPrompt};
constexpr console::TooLargeRefusal kTooLarge{.advice = console::kChangeScaleOrOffsets,
                                             .ending = kToDos};

/// `CheckMapSize`; false when the user does not go on with this map.
bool CheckMapSize(const Console& console, MapArea& map, const PlotLook& look) {
  // Needs the window from `ComputeMapWindow` and the scales from `ReadPlotRows`. The plot starts
  // at 0,0 and leaves the offsets out. For a geodetic extent of 12000 at scale 24000 the width is
  // 0.5 times the unit factor.
  map.plotWindow = {0, 0,
                    static_cast<float>((map.mapWindow.xMax - map.mapWindow.xMin) /
                                       static_cast<double>(map.xScale) * map.unitFactor),
                    static_cast<float>((map.mapWindow.yMax - map.mapWindow.yMin) /
                                       static_cast<double>(map.yScale) * map.unitFactor)};
  // The size put to the user includes the offsets, since they shift the plot on the sheet. A map
  // that fits without them can therefore be too large with them.
  const float width = map.plotWindow.xMax + look.xOffset;
  const float height = map.plotWindow.yMax + look.yOffset;
  // Tested on the window without offsets, so that an offset cannot make an empty map look as if it
  // had a size.
  if (console::HasNoSize(map.plotWindow)) {
    console::ShowKeyRefusal(console, kToDos, {console::kNoSizeMessage, console::kNoSizeAdvice});
    throw platform::ProgramExit(1);
  }
  // The two refusals differ in reach: stopping returns false and leads to the question about
  // another file, while a map that is too large ends the program.
  switch (console::ConfirmMapSize(console, width, height, kTooLarge)) {
    case console::MapSizeAnswer::kGoOn:
      return true;
    case console::MapSizeAnswer::kStop:
      return false;
    case console::MapSizeAnswer::kTooLarge:
      throw platform::ProgramExit(1);
  }
  return false;
}

// --- the exclusion file and the font ----------------------------------------------------------

/// `ReadExclusionFile`; false when the file cannot be used and the run ends.
bool ReadExclusionFile(Program& program, RunState& run) {
  const Console& console = program.console;
  Display& display = console.display;
  // Cleared before the question, so answering no leaves an empty list and a blank name in the
  // menu, and still counts as success.
  run.exclusion.clear();
  run.exclusionName.clear();
  if (!console::AskYesNo(console, kExclusionFileQuestion))
    return true;
  std::unique_ptr<platform::TextReader> file;
  // Repeats until a file opens. The name is stored only after the open succeeded, so a failed try
  // never shows up as the current exclusion file.
  for (;;) {
    const std::string name = AskText(console, "ENTER AREAL EXCLUSION FILENAME: ");
    try {
      file = std::make_unique<platform::TextReader>(name);
      run.exclusionName = name;
      break;
    } catch (const platform::DeviceError&) {
      console::ShowKeyRefusal(console, kOpenRetry,
                              {"AN ERROR HAS OCCURRED IN OPEN OF AREAL EXCLUSION FILE " + name});
    }
  }
  const auto refuse = [&](const std::string& message) {
    display.PrintLine(message);
    // The pause keeps the message readable: returning false ends the run, and the next question
    // clears the screen.
    console.clock.PauseForUser(std::chrono::seconds{5});
    return false;
  };
  text::ItemReader reader(*file);
  try {
    while (!reader.AtEnd()) {
      // Checked before the next point is read, so a file holding exactly the maximum passes and
      // only a further point is refused.
      if (run.exclusion.size() == kMaxExclusionPoints)
        return refuse("AREAL EXCLUSION FILE " + run.exclusionName + " HOLDS MORE THAN 40 POINTS");
      if (!run.map.geodetic()) {
        const auto [x, y] = reader.ReadItems<double, double>();
        run.exclusion.push_back({x, y});
        continue;
      }
      projection::TextItems items(reader);
      const projection::GeoPoint g = projection::InputLatLonDms(items);
      // Geodetic points are projected at once, so the list holds plane coordinates for both kinds
      // of map. This is why the projection must be settled before this file is read.
      const projection::PlanePoint p = program.projector.Forward(*run.map.projection, g);
      run.exclusion.push_back({p.x, p.y});
    }
  } catch (const projection::ProjectionError& error) {
    ShowProjectionFailure(program.console, error);
    return false;
  } catch (const platform::DeviceError& error) {
    if (error.number() == platform::ErrorNumber::kInputPastEnd) {
      // The list holds only complete points, so the broken one is the next: after 6 good points
      // the message names point 7.
      return refuse("AREAL EXCLUSION FILE " + run.exclusionName + " ENDS INSIDE ITS POINT " +
                    std::to_string(run.exclusion.size() + 1));
    }
    return refuse("ERROR IN AREAL EXCLUSION FILE " + run.exclusionName + ": " + error.what());
  } catch (const projection::InvalidHemisphereLetter&) {
    return refuse("INVALID HEMISPHERE LETTER IN AREAL EXCLUSION FILE " + run.exclusionName);
  }
  // A count of 8 passes and 6 is refused, since 6 % 4 is 2. An empty file passes too, with 0
  // points.
  if (run.exclusion.size() % 4 != 0)
    return refuse("ERROR IN AREAL EXCLUSION FILE NOT MULTIPLE OF 4");
  return true;
}

/// `LoadFont`: the requested font unless it is current; font 0 when it cannot be opened.
void LoadFont(Program& program, std::int16_t& requested, int messageRow) {
  Display& display = program.console.display;
  // Written as a loop so that the fallback gets a second try. If font 7 does not open while font 3
  // is current, `requested` becomes 0 and font 0 is opened; if font 0 is already current, the
  // condition ends the loop without reading anything.
  while (requested != program.currentFont) {
    const std::string path = program.configDirectory + formats::FontFileName(requested);
    std::unique_ptr<platform::TextReader> file;
    try {
      file = std::make_unique<platform::TextReader>(path);
    } catch (const platform::DeviceError&) {
      if (requested == 0) {
        display.Locate(messageRow, 1);
        display.Print("STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
        throw platform::ProgramExit(1);
      }
      display.PrintLine("AN ERROR HAS OCCURRED IN OPEN OF FONT FILE " + path);
      display.PrintLine("SETTING STANDARD AS REPLACEMENT");
      // `requested` refers to the caller's value, so the run's look also changes to font 0 and
      // stays in step with the table in memory.
      requested = 0;
      continue;
    }
    text::ItemReader reader(*file);
    program.font = drawing::LoadFontTable(program.console, reader, requested);
    // Set only after the table has been read, so `currentFont` does not name a font that failed to
    // load.
    program.currentFont = requested;
  }
}

// --- the end of a run -------------------------------------------------------------------------

/// `ConfirmExit`: unsaved changes are saved or given up on the user's word.
void ConfirmExit(Program& program, RunState& run) {
  // Ends when the changes are no longer marked as unsaved or when the user gives them up. After a
  // save that leaves `modified` set, the question comes again. With nothing modified it returns
  // without touching the screen.
  while (run.modified) {
    TextMode(program);
    program.console.display.PrintLine("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!");
    if (console::AskYesNo(program.console, kExitWithoutSavingQuestion))
      return;
    SaveChanges(program, run);
  }
}

bool AskProcessAnotherFile(Program& program) {
  TextMode(program);
  return console::AskYesNo(program.console, kAnotherFileQuestion);
}

// --- the menu and the data --------------------------------------------------------------------

std::string ShowPostingMenu(Program& program, const RunState& run) {
  TextMode(program);
  Display& display = program.console.display;
  console::DrawTextBox(display, 1, 35, 1, 10);
  const auto at = [&](int row, std::string_view text) {
    display.Locate(row, 3);
    display.Print(text);
  };
  at(2, "CURRENT CONTROL FILE= " + run.controlName);
  at(3, "AREA EXCLUSION FILE = " + run.exclusionName);
  at(4, "CURRENT DATA FILE   = " + run.shape.fileName);
  at(5, "NUMBER OF ROWS      = " + text::PrintedNumber(run.shape.rows));
  at(6, "NUMBER OF COLUMNS   = " + text::PrintedNumber(run.shape.columns));
  at(7, "CURRENT VARIABLE    = " + text::PrintedNumber(run.section.column));
  at(8, "NUMBER OF CLASSES   = " +
            text::PrintedNumber(static_cast<std::int16_t>(run.section.classes.size())));
  at(9, "COMMENT= " + run.section.comment);
  int row = 12;
  for (const std::string_view line :
       {"ENTER PLOT OPTION", "DEVICE-", "       S=SCREEN", "       P=PLOTTER", "       D=DISK",
        "       PR=PLOT REGISTERED", "OTHER-", "       N=NEXT VARIABLE FROM PLOTFILE",
        "       Q=RETURN TO DOS"}) {
    // The nine lines fill rows 12 to 20, which leaves row 21 for the question. Adding a line means
    // moving the question down too.
    at(row++, line);
  }
  display.Locate(21, 3);
  return console::AskLetter(program.console, "ENTER CHOICE(S,p,d,pr,n,q): ", "S");
}

// Tells the menu loop how to go on: post, show the menu again with the old data, or end the run
// because the data file did not open.
enum class LoadOutcome : std::uint8_t { kLoaded, kBackToMenu, kEndRun };

/// `LoadDataFile`.
LoadOutcome LoadDataFile(Program& program, RunState& run) {
  const Console& console = program.console;
  Display& display = console.display;
  display.PrintLine("WAIT - PROGRAM IS LOADING DATA");
  std::unique_ptr<platform::TextReader> file;
  try {
    file = std::make_unique<platform::TextReader>(run.shape.fileName);
  } catch (const platform::DeviceError&) {
    console::ShowKeyRefusal(console, kOpenRetry,
                            {"AN ERROR HAS OCCURRED IN OPEN OF TABLE FILE : " + run.shape.fileName,
                             "PROGRAM IS STOPPING"});
    return LoadOutcome::kEndRun;
  }
  text::ItemReader reader(*file);
  LoadResult result;
  try {
    // The header must be taken off first, because the table is read through the same reader from
    // where the header stops.
    formats::ReadPostingHeader(reader, run.shape.headerLines);
    // The first load of a run has no earlier table and passes null; later loads pass the current
    // one, which is replaced only once the new load has succeeded.
    result = LoadPointTable(reader, run.shape, run.map, run.exclusion, run.section,
                            run.loadCount == 0 ? nullptr : &run.table, program.projector);
  } catch (const formats::PostingDataError& error) {
    // Nothing of the table changes: the menu comes back with the data as it was.
    console::ShowKeyRefusal(console, {.keyPrompt = "HIT ANY KEY TO RETURN TO THE MENU"},
                            {error.what()});
    // `loaded` is still false here, so the next choice of a device tries the file again.
    return LoadOutcome::kBackToMenu;
  }
  ++run.loadCount;
  run.table = std::move(result.table);
  run.loaded = true;
  // Rows that cannot be projected do not fail the load. Only the first is explained in full,
  // followed by the total, and the key wait keeps this readable before posting goes on.
  if (!result.unprojected.empty()) {
    const UnprojectedRow& first = result.unprojected.front();
    display.PrintLine("ROW " + std::to_string(first.row) + " OF " + run.shape.fileName +
                      " CANNOT BE PROJECTED:");
    for (const std::string& line : first.message)
      display.PrintLine(line);
    display.PrintLine(std::to_string(result.unprojected.size()) +
                      " POINT(S) THAT CANNOT BE PROJECTED ARE LEFT OUT");
    display.PrintLine("HIT ANY KEY TO CONTINUE");
    pointing::WaitKey(console.keyboard);
  }
  return LoadOutcome::kLoaded;
}

void PostingMenuLoop(Program& program, RunState& run);

/// The menu until the run ends. However it ends, changes made on the screen and not saved are
/// offered for saving first: a run that stops (a refused variable section, a sheet moved on the
/// plotter) keeps its message on the screen until a key, then asks.
void PostingMenu(Program& program, RunState& run) {
  try {
    PostingMenuLoop(program, run);
  } catch (const platform::ProgramExit&) {
    if (run.modified) {
      // The wait must come before `ConfirmExit`, whose first step clears the screen and with it
      // the reason for the stop.
      program.console.display.PrintLine("HIT ANY KEY TO CONTINUE");
      pointing::WaitKey(program.console.keyboard);
      ConfirmExit(program, run);
    }
    // Rethrown so that the program still ends with its original exit code, whatever the user
    // decided about saving.
    throw;
  }
}

void PostingMenuLoop(Program& program, RunState& run) {
  for (;;) {
    const std::string choice = ShowPostingMenu(program, run);
    if (choice == "Q") {
      ConfirmExit(program, run);
      return;
    }
    // Only the section is read here. Choosing N several times in a row therefore skips variables
    // without loading the data file for each.
    if (choice == "N") {
      bool more = false;
      try {
        more = ReadVariableSection(program, run);
      } catch (const ControlFileRefusal& refusal) {
        EndOnRefusal(program, refusal);
      }
      if (!more) {
        ConfirmExit(program, run);
        return;
      }
      continue;
    }
    // Data is loaded only when a choice needs it. Posting the same variable to several devices
    // reuses the table, since only a new section clears the flag.
    if (!run.loaded) {
      const LoadOutcome outcome = LoadDataFile(program, run);
      if (outcome == LoadOutcome::kEndRun) {
        ConfirmExit(program, run);
        return;
      }
      if (outcome == LoadOutcome::kBackToMenu)
        continue;
    }
    if (choice == "S")
      PostOnScreen(program, run);
    else if (choice == "P" || choice == "PR")
      PostOnPlotter(program, run, choice == "PR");
    else if (choice == "D")
      PostToDisk(program, run);
  }
}

// --- one posting run --------------------------------------------------------------------------

/// The question of a run's coordinates: empty means geodetic, and Q after a refusal leaves for
/// the next file.
constexpr console::UnitsPrompt kCoordinateTypePrompt{
    .prompt = "DOES YOUR FILE CONTAIN GEODETIC OR CARTESIAN COORDINATES?(G/c): ",
    .refusal = "INVALID UNIT TYPE SPECIFIED.",
    .emptyAnswer = "G",
    .lineBefore = true,
    .refusalKeyPrompt = "HIT ANY KEY TO RETRY  OR Q TO QUIT",
    .quitKey = 'Q'};

/// `AskCoordinateType`; false when the user leaves for the next file.
bool AskCoordinateType(Program& program, RunState& run) {
  TextMode(program);
  const std::optional<database::Units> units =
      console::AskUnitsOrQuit(program.console, kCoordinateTypePrompt);
  if (!units)
    return false;
  const bool cartesian = *units == database::Units::kCartesian;
  // Type and unit factor are set as a pair; `CheckMapSize` multiplies by the factor, so changing
  // one alone would give wrong plot sizes.
  run.map.type = cartesian ? CoordinateType::kCartesian : CoordinateType::kGeodetic;
  run.map.unitFactor = cartesian ? kCartesianUnitFactor : kGeodeticUnitFactor;
  return true;
}

/// Asks for the control file until one opens; false for "QUIT".
bool OpenControlFile(Program& program, RunState& run) {
  const Console& console = program.console;
  for (;;) {
    std::string name;
    // An empty answer is simply asked again. The whole name is upper-cased, so "quit" also leaves,
    // and the file is opened under its upper-case name.
    while (name.empty())
      name = text::UpperCased(AskText(console, "ENTER PLOT CONTROL FILENAME(QUIT TO EXIT): "));
    if (name == "QUIT")
      return false;
    try {
      // Reader and file are both kept in `run`, because rows are read from them during the whole
      // run, up to the menu's last N. If the open throws, none of the three members has changed.
      run.controlFile = std::make_unique<platform::TextReader>(name);
      run.control = std::make_unique<text::ItemReader>(*run.controlFile);
      run.controlName = name;
      return true;
    } catch (const platform::DeviceError&) {
      console::ShowKeyRefusal(
          console, kOpenRetry,
          {"AN ERROR HAS OCCURRED IN OPEN OF PLOTTING PARAMETERS FILE " + name});
    }
  }
}

void PostingRun(Program& program) {
  // A new state for each file means that no table, section or unsaved mark carries over from the
  // one before.
  RunState run;
  if (!AskCoordinateType(program, run))
    return;
  const Console& console = program.console;
  Display& display = console.display;
  const bool interactive = console::AskYesNo(console, kInteractiveAreaQuestion);
  if (!OpenControlFile(program, run))
    return;
  MapArea& map = run.map;
  try {
    if (interactive) {
      // With an interactive area the corner rows are not read, so the first row taken from the
      // control file is the one with the scales.
      map.corners = EnterMapAreaInteractively(program, run);
    } else {
      if (map.geodetic())
        AskProjection(program, run);
      map.corners = ReadCornerRows(run);
    }
    if (map.geodetic()) {
      const database::Corners& c = map.corners;  // latitude first
      // The values are west, south, east and north, each the outermost of two corners, so a tilted
      // map is still enclosed. With the northwest corner at longitude -105.0 and the southwest at
      // -105.1, the west edge is -105.1.
      map.geographicWindow = {static_cast<float>(std::min(c[1].longitude(), c[0].longitude())),
                              static_cast<float>(std::min(c[1].latitude(), c[2].latitude())),
                              static_cast<float>(std::max(c[2].longitude(), c[3].longitude())),
                              static_cast<float>(std::max(c[0].latitude(), c[3].latitude()))};
    }
    ReadPlotRows(run, display);
  } catch (const ControlFileRefusal& refusal) {
    EndOnRefusal(program, refusal);
  }
  // A map whose corners cannot be projected has no window to post in: the run ends.
  if (!ComputeMapWindow(program.console, program.projector, run.map) ||
      !CheckMapSize(program.console, run.map, run.look))
    return;
  // Comes before the data because `LoadPointTable` takes the exclusion points while it builds the
  // table.
  if (!ReadExclusionFile(program, run))
    return;
  display.PrintLine("WAIT - PROGRAM IS LOADING A FONT");
  LoadFont(program, run.look.font, 25);
  run.editDistance = 0.1;
  try {
    ReadDataRows(run, display);
    // A control file without any variable section ends the run here, before the menu is ever
    // shown.
    if (!ReadVariableSection(program, run)) {
      ConfirmExit(program, run);
      return;
    }
  } catch (const ControlFileRefusal& refusal) {
    EndOnRefusal(program, refusal);
  }
  PostingMenu(program, run);
}

}  // namespace

int Run(platform::Platform& platform) {
  Console console = platform.console;
  Display& display = console.display;
  const std::string directory = console::FindConfigDirectory(platform.environment);
  const formats::ScreenType screen = console::ReadScreenTypeOrEnd(
      display, directory, console::kOrvspotConfigFiles, formats::kSpotScreenTypes);
  console::ShowTitleScreen(console, console::kOrvspotTitle, screen.word);
  formats::SymbolSet symbols;
  try {
    symbols = drawing::ReadSymbolFile(console, directory);
  } catch (const formats::ConfigFileError& error) {
    console::EndWithMessages(display, error.lines());
  }
  // Built once and shared by all runs. `currentFont` starts at -1 so that font 0 counts as not yet
  // loaded.
  Program program{.platform = platform,
                  .console = console,
                  .configDirectory = directory,
                  .screen = screen,
                  .symbols = std::move(symbols),
                  .font = {},
                  .currentFont = -1,
                  .pointer = {.console = console,
                              .device = pointing::ResetMouse(console.mouse),
                              .cross = pointing::CrossHair(15),
                              .keyboard = {}},
                  .projector = {}};
  // At least one file is processed before the question is asked. A `ProgramExit` from a run is not
  // caught here, so it skips the question as well as the final clearing.
  do {
    PostingRun(program);
  } while (AskProcessAnotherFile(program));
  display.Clear();
  return 0;
}

}  // namespace orv::orvspot
