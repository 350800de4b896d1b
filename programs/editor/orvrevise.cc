/*
 * Starts the editor and then works through one data base after another: a name is settled, the
 * pair is opened, its plot control file, projection and size are settled, and the result is put in
 * the session for the main loop. The main loop runs functions from a table, and the value each one
 * returns decides how much of the screen is renewed before the next menu. A redraw reads the
 * entries from the pair, converts their points to plot inches and sends them to the screen. A pair
 * that does not open comes back as an empty optional and leads to a new name, while quitting or a
 * refusal during preparation leaves as ProgramExit.
 */
#include "editor/orvrevise.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "map/console/command_line.h"
#include "map/console/config_check.h"
#include "map/console/config_directory.h"
#include "map/console/error_handlers.h"
#include "map/console/left_out_entries.h"
#include "map/console/map_frame.h"
#include "map/console/map_size.h"
#include "map/console/message_row.h"
#include "map/console/pause_key.h"
#include "map/console/prompts.h"
#include "map/console/text_screen.h"
#include "map/console/title_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/database/code_rules.h"
#include "map/formats/config_files.h"
#include "map/formats/load_dialogues.h"
#include "map/geometry/clip.h"
#include "map/geometry/spline.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "pointing/mouse.h"
#include "projection/geodetic_text.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvrevise {
namespace {

/// How a refusal of the map's size ends, and with it the program.
constexpr console::KeyRefusal kToDos{.keyPrompt = "HIT ANY KEY TO RETURN TO DOS"};
/// Its plots have no offsets.
constexpr console::TooLargeRefusal kTooLarge{.advice = "CHANGE SCALE TO REDUCE SIZE",
                                             .ending = kToDos};

platform::Key WaitKey(platform::Console& console) {
  return pointing::WaitKey(console.keyboard);
}

// Run calls this before the first name prompt and again after each editing cycle, because
// ShowZoomPanel may have changed the foreground in between.
void SetMenuColours(platform::Display& display, const formats::ScreenType& screen) {
  const formats::TextColours colours = formats::TextColoursFor(screen.word);
  display.SetColours(colours.foreground, colours.background);
}

/// Lists the files of the current directory that match `pattern` in print zones; a listing
/// that fails is passed over, as the prompt after it comes all the same.
void ListMatchingFiles(platform::Display& display, std::string_view pattern) {
  std::vector<std::string> names;
  // Only DeviceError is passed over; any other exception goes on to the caller.
  try {
    names = platform::ListFiles(pattern);
  } catch (const platform::DeviceError&) {
    return;
  }
  text::DisplaySink screen(display);
  for (const std::string& name : names) {
    // A name moves to a new row when the column plus its length exceeds the width: on 80 columns,
    // 12 characters at column 71 give 83 and wrap, at column 57 they give 69 and stay. The test on
    // column 1 keeps a name longer than the screen from leaving an empty row before it.
    if (screen.column() > 1 && screen.column() + static_cast<int>(name.size()) > display.columns())
      screen.EndLine();
    text::Print(screen, name, text::kNextZone);
  }
}

/// The data base name from the prompt: empty when the user leaves.
std::string AskDataBaseName(platform::Console& console) {
  platform::Display& display = console.display;
  display.Clear();
  ListMatchingFiles(display, "*.NDX");
  // A long listing can reach row 25, so that row is blanked before the question.
  console::ClearScreenArea(display, 25, 1, 25, 79);
  // Trimming makes an answer of blanks count as empty, which Run takes as the wish to leave. A
  // blank inside the name survives and is refused there.
  return text::Trimmed(text::Ask<std::string>(console, {.prompt = "ENTER DATA BASE NAME: ",
                                                        .mark = text::kQuestionMark,
                                                        .after = text::AfterAnswer::kSameRow}));
}

void ShowDataBaseInfo(platform::Console& console, const database::MapDataBase& files,
                      const database::DataBaseHeader& header) {
  platform::Display& display = console.display;
  const bool geodetic = files.units() == database::Units::kGeodetic;
  display.Clear();
  PrintAt(display, 5, 1, geodetic ? "UNITS ARE GEODETIC" : "UNITS ARE CARTESIAN");
  PrintAt(display, 6, 1, "TITLE= " + header.title);
  PrintAt(display, 7, 1, "Corner Coordinates are: ");
  // The corners run counter-clockwise from the upper left: c[0] upper left, c[1] lower left, c[2]
  // lower right, c[3] upper right. The top row therefore takes 0 and 3, and the bottom row 1 and
  // 2.
  const database::Corners& c = header.corners;
  // Formats two labelled corners as one row, so that two calls give the top and bottom edges of
  // the sketch. Geodetic corners show latitude before longitude, Cartesian ones their two stored
  // values with three decimals.
  const auto line = [&](std::string_view a, const database::Point& p, std::string_view b,
                        const database::Point& q) {
    if (geodetic) {
      using projection::Axis;
      return text::FormatUsing(
          "\\   \\ \\           \\  \\           \\ ---- \\   \\ \\           \\  \\           \\",
          a, projection::FormatGeodeticCoordinate(Axis::kLatitude, p.latitude()),
          projection::FormatGeodeticCoordinate(Axis::kLongitude, p.longitude()), b,
          projection::FormatGeodeticCoordinate(Axis::kLatitude, q.latitude()),
          projection::FormatGeodeticCoordinate(Axis::kLongitude, q.longitude()));
    }
    return text::FormatUsing(
        "\\   \\    #####.###     #####.###   ---- \\   \\    #####.###     #####.###", a, p.first,
        p.second, b, q.first, q.second);
  };
  PrintAt(display, 10, 1,
          geodetic ? line("NW ", c[0], "NE ", c[3]) : line("UL ", c[0], "UR ", c[3]));
  // The bars fall in columns 21 and 60 (20 blanks, a bar, 38 blanks, a bar) and join the corner
  // rows 10 and 14 through rows 11 to 13.
  const std::string side = std::string(20, ' ') + "|" + std::string(38, ' ') + "|";
  for (int row = 11; row <= 13; ++row)
    PrintAt(display, row, 1, side);
  PrintAt(display, 14, 1,
          geodetic ? line("SW ", c[1], "SE ", c[2]) : line("LL ", c[1], "LR ", c[2]));
  PrintAt(display, 20, 1, "Press any key to continue.  ");
  WaitKey(console);
}

/// Opens the data base `name`: std::nullopt, after its message, when it cannot be opened.
std::optional<database::MapDataBase> OpenNamed(platform::Console& console,
                                               const std::string& name) {
  platform::Display& display = console.display;
  // Only the index file is looked for here; other trouble with the pair arrives as an exception
  // from the opening or the header read below.
  if (!platform::FileExists(name + ".NDX")) {
    console::OpenDatabaseErrorHandler(console, name, [&] { return WaitKey(console); });
    return std::nullopt;
  }
  try {
    database::MapDataBase files =
        database::MapDataBase::OpenDataBaseFiles(name, console::UnitsQuestionOn(console));
    // Reading the header inside the try gives a damaged header the same ending as a pair that does
    // not open. PrepareDataBase later takes the corners from files.header() without another read.
    const database::DataBaseHeader header = files.ReadDataBaseHeader();
    ShowDataBaseInfo(console, files, header);
    return files;
  } catch (const std::runtime_error& failure) {  // a damaged pair, or one that does not open
    display.Clear();
    console::PrintMessageEndingAt(display, 21, failure.what());
    console::OpenDatabaseErrorHandler(console, name, [&] { return WaitKey(console); });
    return std::nullopt;
  }
}

/// Asks for the plot control file until one loads; std::nullopt when the user quits.
std::optional<formats::PlotControlFile> AskPlotControlFile(platform::Console& console,
                                                           const std::string& name,
                                                           database::Units units) {
  platform::Display& display = console.display;
  for (;;) {
    display.Clear();
    ListMatchingFiles(display, "*.PLT");
    // For a data base ROADS this is ROADS.PLT: it is shown in the prompt and stands in for an
    // empty answer.
    const std::string fallback = name + ".PLT";
    display.Locate(25, 1);
    std::string answer = text::UpperCased(text::Trimmed(text::Ask<std::string>(
        console, {.prompt = "ENTER PLOT CONTROL FILENAME (" + fallback + "): ",
                  .mark = text::kQuestionMark})));
    // The answer is already in capitals, so "quit" works as well. The test comes before the file
    // check, so a file named QUIT cannot be chosen here.
    if (answer == "QUIT")
      return std::nullopt;
    if (answer.empty())
      answer = fallback;
    if (!platform::FileExists(answer)) {
      display.Print("AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE " + answer);
      display.NewLine();
      display.Print("RETURNING TO ALLOW RE-ENTRY.");
      display.NewLine();
      // The next pass clears the screen at once, so without this pause the message could not be
      // read.
      console.clock.PauseForUser(std::chrono::seconds{1});
      continue;
    }
    std::optional<formats::PlotControlFile> plot =
        formats::LoadPlotControlFile(console, answer, units, [&] { return WaitKey(console); });
    // Unlike a missing file, one that exists but does not load is not asked for again: it ends the
    // program with status 1.
    if (!plot)
      throw platform::ProgramExit(1);  // the loader has shown why, and waited for a key
    return plot;
  }
}

/// The map frame of the data base, the projection asked for a geodetic one. A frame that the
/// projection cannot make shows why and asks for the projection again.
console::MapFrame AskFrame(platform::Console& console, int messageRow, const std::string& name,
                           database::Units units, const database::Corners& corners,
                           std::optional<Geodetic>& geodetic) {
  // Keeps the last file name across passes, so that after a failed projection the question is
  // given the name chosen before.
  std::string projectionFile;
  for (;;) {
    // A Cartesian data base returns on the first pass and leaves `geodetic` empty. ToScreen and
    // BackToDataBase take that emptiness as the sign that nothing is to be projected.
    if (units == database::Units::kCartesian)
      return console::ComputeMapFrame(corners, units, std::nullopt);
    geodetic = *console::AskProjectionFile(console, console::kEditorProjectionPrompt, name,
                                           projectionFile, [&] { return WaitKey(console); });
    projectionFile = geodetic->fileName;
    try {
      return console::ComputeMapFrame(
          corners, units, console::FrameProjection{geodetic->parameters, geodetic->projector});
    } catch (const projection::ProjectionError& failure) {
      // Waits for a key, so the reason is read before the projection question comes back.
      ShowFailure(console, messageRow, failure.what());
    }
  }
}

/// Refuses a map larger than the editor takes and asks whether to go on with one it takes;
/// either ends the program when the answer is no.
void ConfirmMapSize(platform::Console& console, Point size) {
  platform::Display& display = console.display;
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  // A map without size is refused before the size question, which would have nothing sensible to
  // ask about.
  if (console::HasNoSize(geometry::Box{0, 0, size.x, size.y})) {
    console::ShowKeyRefusal(console, kToDos, {console::kNoSizeMessage, console::kNoSizeAdvice},
                            [&] { return WaitKey(console); });
    throw platform::ProgramExit(1);
  }
  // kStop is the user's own choice and ends with status 0; kTooLarge ends with status 1, like the
  // map without size above.
  switch (console::ConfirmMapSize(console, size.x, size.y, kTooLarge,
                                  [&] { return WaitKey(console); })) {
    case console::MapSizeAnswer::kGoOn:
      return;
    case console::MapSizeAnswer::kStop:
      throw platform::ProgramExit(0);
    case console::MapSizeAnswer::kTooLarge:
      throw platform::ProgramExit(1);
  }
}

/// Opens, frames and checks one data base; std::nullopt when it cannot be edited.
std::optional<OpenDataBase> PrepareDataBase(platform::Console& console, int messageRow,
                                            const std::string& name, database::MapDataBase files) {
  const database::Units units = files.units();
  // Quitting at this prompt ends the whole program with status 0; the question about another data
  // base is not asked.
  std::optional<formats::PlotControlFile> plot = AskPlotControlFile(console, name, units);
  if (!plot)
    throw platform::ProgramExit(0);

  EditorFrame frame;
  frame.units = units;
  frame.unitFactor = units == database::Units::kGeodetic ? drawing::kGeodeticUnitFactor
                                                         : drawing::kCartesianUnitFactor;
  frame.xScale = plot->header.xScale;
  frame.yScale = plot->header.yScale;
  frame.corners = files.header().corners;
  std::optional<Geodetic> geodetic;
  const console::MapFrame mapFrame =
      AskFrame(console, messageRow, name, units, frame.corners, geodetic);
  frame.plotLimits = mapFrame.frame;
  frame.frameClipLimits = mapFrame.cornerExtent;

  // extent() is built from the unit factor, both scales and the plot limits, so all four must be
  // set before this call and before the view is made below.
  ConfirmMapSize(console, pointing::FullFrameSize(frame.extent()));

  // Takes over the pair and the plot control file, so `files` and `*plot` must not be used
  // afterwards. The view and the edit distance start anew for each data base: 0.1 plot inches
  // returns whatever was set for the previous one. `screen` stays empty until the first
  // DrawDataBase fills it.
  OpenDataBase db{.name = name,
                  .files = std::move(files),
                  .plot = std::move(*plot),
                  .geodetic = geodetic,
                  .frame = frame,
                  .view = pointing::OriginalView(frame.extent()),
                  .screen = {},
                  .editDistance = 0.1F,
                  .pointer = {}};
  return db;
}

bool EditAnother(platform::Console& console) {
  platform::Display& display = console.display;
  // The main loop can leave the display in its drawing mode, while the failure branch in Run has
  // already gone back to text; setting the mode here covers both.
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
  constexpr console::YesNoQuestion kAnotherQuestion{.prompt = "EDIT ANOTHER DATA DATA BASE?(y/N): ",
                                                    .mark = text::kQuestionMark,
                                                    .yes = console::YesMeans::kNotN};
  return console::AskYesNo(console, kAnotherQuestion);
}

void EndEditor(platform::Display& display) {
  display.SetMode(platform::ScreenMode::kText);
  display.Clear();
}

// --- the main loop ------------------------------------------------------------------------

void ShowZoomPanel(platform::Display& display, platform::ScreenMode mode,
                   pointing::ZoomFactor zoom) {
  // The cleared block includes rows 19 to 23, so the entry status left there by an edit goes too.
  // The message row, when it lies below row 23, is untouched.
  console::ClearScreenArea(display, 1, 69, 23, 79);
  // Outside CGA mode the new foreground is not put back, so later text keeps it until the colours
  // are set again.
  if (mode != platform::ScreenMode::kCga)
    display.SetColours(9, display.background());
  PrintAt(display, 16, 69, text::FormatUsing("X ZM. ###", zoom.x));
  PrintAt(display, 17, 69, text::FormatUsing("Y ZM. ###", zoom.y));
}

void AskEditDistance(platform::Console& console, int messageRow, OpenDataBase& db) {
  pointing::BlankMessageRow(console.display);
  const float typed =
      AskNumber(console, messageRow, "ENTER EDIT DISTANCE(" + PlainNumber(db.editDistance) + "): ");
  // An answer of 0 keeps the present distance, which the prompt shows.
  if (typed != 0)
    db.editDistance = typed;
}

}  // namespace

// Replaces only the files: view, plot control file, frame, edit distance and damage report stay as
// they are. A DataBaseError thrown while opening passes through MainLoop to Run, which reports it
// and drops the data base.
void ReopenDataBase(platform::Console& console, OpenDataBase& db) {
  // The old pair closes before the new one opens, as the files are only ever open once.
  db.files = database::MapDataBase::OpenDataBaseFiles(db.name, console::UnitsQuestionOn(console));
}

namespace {

/// What the main loop does after a function of the main menu.
enum class Next : std::uint8_t {
  kRedraw,  ///< the data base is drawn again in the window
  kPanel,   ///< the zoom panel is shown again and the pair reopened
  kMenu,    ///< the menu is asked again at once
};

/// A window command that was cancelled leaves the screen as it is.
Next AfterWindow(pointing::WindowOutcome outcome) {
  return outcome == pointing::WindowOutcome::kCancelled ? Next::kMenu : Next::kRedraw;
}

// Label and action share one row, so the text on the menu and the function behind it cannot drift
// apart.
struct MainMenuItem {
  std::string_view label;
  Next (*run)(Session&);  ///< null for X=EXIT
};

// The order matters: choice n of the menu runs row n - 1. The labels are padded to 9 characters
// each, and the lambdas capture nothing, as they must convert to plain function pointers.
constexpr std::array<MainMenuItem, 10> kMainMenuItems{{
    {"A=SELECT ",
     [](Session& session) {
       // The edits write over the panel and change the files, so the panel is shown again and the
       // pair reopened, but the drawing is not repeated.
       EditEntries(session);
       return Next::kPanel;
     }},
    {"B=WINDOW ",
     [](Session& session) {
       OpenDataBase& db = session.db();
       return AfterWindow(
           pointing::WindowCommand(session.pointer, db.screen, db.frame.extent(), db.view));
     }},
    {"C=ZOOMOUT",
     [](Session& session) {
       OpenDataBase& db = session.db();
       return AfterWindow(pointing::ZoomOutCommand(session.console, db.frame.extent(), db.view));
     }},
    {"D=ORG.WND",
     [](Session& session) {
       OpenDataBase& db = session.db();
       // Changes only the view; the redraw that follows derives the screen frame from it.
       db.view = pointing::OriginalView(db.frame.extent());
       return Next::kRedraw;
     }},
    {"E=REFRESH", [](Session&) { return Next::kRedraw; }},
    {"F=EDT DST",
     [](Session& session) {
       AskEditDistance(session.console, session.messageRow(), session.db());
       return Next::kMenu;
     }},
    {"G=DRW.GRD",
     [](Session& session) {
       DrawGrid(session);
       return Next::kMenu;
     }},
    {"H=CH.MODE",
     [](Session& session) {
       InputEntries(session);
       return Next::kMenu;
     }},
    {"I=MEASURE",
     [](Session& session) {
       MeasureMenu(session);
       return Next::kMenu;
     }},
    {"X=EXIT   ", nullptr},
}};

// Built from the table at compile time, so a row added there reaches the menu and the range check
// without further changes.
constexpr std::array<std::string_view, kMainMenuItems.size()> kMainMenu = [] {
  std::array<std::string_view, kMainMenuItems.size()> labels{};
  for (std::size_t i = 0; i < labels.size(); ++i)
    labels[i] = kMainMenuItems[i].label;
  return labels;
}();

}  // namespace

void MainLoop(Session& session) {
  // Starting with a redraw sets the drawing mode and fills db.screen before a menu function can
  // point through it.
  Next next = Next::kRedraw;
  for (;;) {
    if (next == Next::kRedraw)
      DrawDataBase(session);
    // kRedraw passes here too, so a full redraw is also followed by the panel and a reopened pair;
    // only kMenu skips both.
    if (next != Next::kMenu) {
      ShowZoomPanel(session.console.display, session.screen.geometry.mode, session.db().view.zoom);
      ReopenDataBase(session.console, session.db());
    }
    pointing::BlankMessageRow(session.console.display);
    const int item =
        pointing::ChooseHotKeyFunction(session.console, kMainMenu, pointing::kEditorMenu).item;
    // Choices count from 1. Anything outside the table beeps and asks again, with the screen left
    // as it is.
    if (item < 1 || item > static_cast<int>(kMainMenuItems.size())) {
      session.console.speaker.Beep();
      next = Next::kMenu;
      continue;
    }
    // Choice 3, for example, takes index 2, which is C=ZOOMOUT.
    const MainMenuItem& chosen = kMainMenuItems[static_cast<std::size_t>(item - 1)];
    // Only X=EXIT has no function; returning hands control to Run, which closes this data base and
    // asks about another.
    if (chosen.run == nullptr)
      return;
    next = chosen.run(session);
  }
}

int Run(platform::Platform& platform) {
  platform::Console& console = platform.console;
  platform::Display& display = console.display;
  const std::string directory = console::FindConfigDirectory(platform.environment);
  display.SetMode(platform::ScreenMode::kText);
  // The title screen and the menu colours both depend on the screen type, so the configuration is
  // read before either.
  auto [screen, plotter] = console::ReadDrawingConfigurationOrEnd(
      display, directory, console::kOrvreviseConfigFiles, formats::kReviseScreenTypes);
  console::ShowTitleScreen(console, console::kOrvreviseTitle, screen.word);
  std::optional<formats::SymbolSet> symbols = formats::LoadSymbolTable(console, directory);
  if (!symbols)
    throw platform::ProgramExit(1);  // the loader's message stays on the title screen
  const pointing::PointingDevice device = pointing::ResetMouse(console.mouse);
  // The local screen, plotter and symbols are moved from here on; later code must read those of
  // the session.
  Session session(console, directory, std::move(screen), std::move(plotter), std::move(*symbols),
                  device);
  SetMenuColours(display, session.screen);
  display.Clear();

  std::string name = console::CommandTail(platform.arguments);
  bool fromCommandLine = !name.empty();
  for (;;) {
    if (!fromCommandLine)
      name = AskDataBaseName(console);
    // Cleared before the name is checked, so a command-line name that is refused or does not open
    // leads to the prompt instead of being tried for ever.
    fromCommandLine = false;
    // An empty command tail goes to the prompt, so an empty name here is always the user's answer.
    if (name.empty()) {
      EndEditor(display);
      return 0;
    }
    if (name.find(' ') != std::string::npos) {
      console::RefuseDataBaseName(console, "ENTRY CONTAINS AN INVALID DOS FILENAME",
                                  [&] { return WaitKey(console); });
      continue;
    }
    std::optional<database::MapDataBase> files = OpenNamed(console, name);
    if (!files)
      continue;
    // The data base must be in place before MainLoop runs, because session.db() dereferences the
    // optional without a check.
    session.dataBase = PrepareDataBase(console, session.messageRow(), name, std::move(*files));
    try {
      MainLoop(session);
    } catch (const database::DataBaseError& failure) {
      // A pair that has gone or been damaged while it was edited: it is reported, and another
      // can be chosen; every change before the failure is on the disk.
      display.SetMode(platform::ScreenMode::kText);
      display.Clear();
      console::PrintMessageEndingAt(display, 21, failure.what());
      PrintAt(display, 22, 1, "HIT ANY KEY TO CONTINUE");
      WaitKey(console);
    }
    // Lets go of the pair, plot control file and view before another name is asked for; the
    // configuration, symbols and pointer stay for the whole run.
    session.dataBase.reset();
    if (!EditAnother(console)) {
      EndEditor(display);
      return 0;
    }
    SetMenuColours(display, session.screen);
  }
}

// --- the redraw ---------------------------------------------------------------------------

namespace {

/// Draws a line entry as runs cut against the frame in stored coordinates, so that the parts of
/// a long line far outside the map are neither projected nor drawn.
void DrawLineRuns(const ScreenDrawing& screen, OpenDataBase& db, const database::IndexEntry& entry,
                  std::int32_t n, std::span<const database::Point> stored) {
  // The limits are widened slightly so that a line lying on the border itself is not dropped
  // through rounding.
  const BoxD limits = geometry::WidenedByBorderTolerance(
      db.frame.frameClipLimits, pointing::FullFrameSize(db.frame.extent()));
  // Zero means inside; otherwise the bits tell which sides the point lies beyond. Points and
  // limits are both in stored coordinates, with latitude as x for a geodetic data base.
  const auto code = [&](const database::Point& p) {
    return geometry::ClipOutcode({p.first, p.second}, limits);
  };
  const drawing::EntryToDraw base{.number = static_cast<float>(n),
                                  .code = entry.record.code,
                                  .p1 = entry.record.p1,
                                  .p2 = entry.record.p2,
                                  .points = {}};
  std::vector<Point> run;
  // Draws the collected run as an entry of its own, with the number, code and parameters of the
  // whole, and empties it so that the next run starts apart.
  const auto flush = [&] {
    if (run.empty())
      return;
    drawing::EntryToDraw piece = base;
    piece.points = run;
    DrawOnScreen(screen, piece, drawing::DrawMode::kNormal);
    run.clear();
  };
  bool lastKept = false;
  // The guard keeps stored[0] from being read when there are no points. An entry with no point or
  // one point draws nothing, as the loop never runs.
  unsigned previous = stored.empty() ? 0 : code(stored[0]);
  for (std::size_t i = 1; i < stored.size(); ++i) {
    const unsigned current = code(stored[i]);
    // A segment is dropped only when both ends lie beyond the same side. Ends beyond opposite
    // sides, say bits 1 and 2, give 1 & 2 = 0 and are kept, since the line between them may cross
    // the map.
    lastKept = (previous & current) == 0;
    if (lastKept) {
      // Only the start of a kept segment is added, so inner points are not doubled. A
      // ProjectionError here passes up to DrawDataBase, and the runs already drawn stay on the
      // screen.
      run.push_back(ToScreen(db, stored[i - 1]));
      // An end outside the limits closes the run, but is drawn to, so the line reaches the edge.
      // For A inside, B outside and C inside, the runs are A-B and B-C.
      if (current != 0) {
        run.push_back(ToScreen(db, stored[i]));
        flush();
      }
    }
    previous = current;
  }
  // A last point inside has not been added yet, as the loop adds only starts; a last point outside
  // was added when its run was closed.
  if (lastKept && previous == 0)
    run.push_back(ToScreen(db, stored.back()));
  flush();
}

void DrawStoredEntry(const ScreenDrawing& screen, OpenDataBase& db,
                     const database::IndexEntry& entry, std::int32_t n,
                     std::span<const database::Point> stored) {
  const database::CodeClass kind = database::ClassOfCode(entry.record.code);
  if (kind == database::CodeClass::kLine) {
    DrawLineRuns(screen, db, entry, n, stored);
    return;
  }
  // Here every point is projected, so a single one outside the projection's domain leaves out the
  // whole entry.
  std::vector<Point> points = ToScreen(db, stored);
  // Smoothing works on plot inches, after projection, so the curve follows the points as they
  // appear on the map.
  if (database::IsDrawnSmoothed(entry.record.code, points.size()))
    points = geometry::SmoothLine(points);
  DrawOnScreen(screen,
               {.number = static_cast<float>(n),
                .code = entry.record.code,
                .p1 = entry.record.p1,
                .p2 = entry.record.p2,
                .points = points},
               drawing::DrawMode::kNormal);
}

}  // namespace

void DrawDataBase(Session& session) {
  OpenDataBase& db = session.db();
  platform::Display& display = session.console.display;
  display.SetMode(session.screen.geometry.mode);
  // Kept in the data base because ToWorld and the window command map through it until the next
  // redraw. It depends on the view, so a changed view needs a redraw before pointing.
  db.screen = pointing::EditorScreenFrame(db.view.window, db.view.shift, session.screen.geometry);
  pointing::ApplyScreenFrame(db.screen, display);
  display.Rectangle({db.screen.world.x1, db.screen.world.y1},
                    {db.screen.world.x2, db.screen.world.y2}, 15, false);
  session.services.StartDrawing();
  if (db.geodetic)
    db.geodetic->projector.Reset();
  PrintAt(display, session.messageRow(), 1, "F9=PAUSE THEN Q=QUIT OR CR=CONTINUE");

  // Must exist before the loop, which asks it after each entry whether to stop.
  console::PauseKeyHandler pause(session.console.keyboard,
                                 [&] { return pointing::WaitKey(session.console.keyboard); });
  const ScreenDrawing screen = session.drawing();
  db.files.ReadDataBaseHeader();
  // Damaged entries are skipped by the walk and noted in db.damage, which is reported after the
  // loop.
  for (const database::IndexEntry& entry : db.files.Entries(db.damage)) {
    const std::int32_t n = entry.number;
    // The pause hint takes columns 1 to 35, so the running number at column 41 does not touch it.
    if (db.plot.header.draft)
      PrintAt(display, session.messageRow(), 41, text::FormatUsing("####", static_cast<double>(n)));
    // Stands outside the try, whose handler takes projection failures only; a DataBaseError from
    // this read goes up to Run and ends the editing.
    const std::vector<database::Point> stored =
        db.files.ReadPoints(entry.record.firstRecord, entry.count);
    try {
      DrawStoredEntry(screen, db, entry, n, stored);
    } catch (const projection::ProjectionError&) {
      // A point outside the projection's domain: the entry cannot be shown, the others can.
    }
    // Tested after the entry, so the one being drawn is finished before the loop stops.
    if (pause.QuitRequested())
      break;
  }
  // Comes after an early stop as well, naming what was left out up to that point.
  console::ShowLeftOutOnMessageRow(session.console, session.messageRow(), db.damage,
                                   [&] { return pointing::WaitKey(session.console.keyboard); });
}

}  // namespace orv::orvrevise
