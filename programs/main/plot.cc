/*
 * Draws the current data base as a map on the screen, on a plotter or into a plot file. One Plot
 * object serves one plot: Run asks the questions, ComputeFrame builds the conversion to plot
 * inches, OpenChannel opens the device, and Draw sends entries, corner braces and tick marks to
 * it. Each step reads members set by the one before, so their order in Run matters. A failure
 * shows its message and throws PlotAbandoned, which RunPlot catches, while a refused question may
 * simply return from Run. The session carries the file names and the loaded font over to the next
 * plot.
 */
#include "main/plot.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/data_base_dialogue.h"
#include "main/plot_layout.h"
#include "main/plot_registered.h"
#include "map/console/corners.h"
#include "map/console/input_files.h"
#include "map/console/left_out_entries.h"
#include "map/console/map_frame.h"
#include "map/console/map_size.h"
#include "map/console/message_row.h"
#include "map/console/pause_key.h"
#include "map/console/prompts.h"
#include "map/console/text_screen.h"
#include "map/console/yes_no.h"
#include "map/database/code_rules.h"
#include "map/database/map_data_base.h"
#include "map/drawing/console_services.h"
#include "map/drawing/device.h"
#include "map/drawing/device_range.h"
#include "map/drawing/entry.h"
#include "map/drawing/plotter_setup.h"
#include "map/drawing/registered.h"
#include "map/drawing/symbols.h"
#include "map/drawing/viewport.h"
#include "map/formats/load_dialogues.h"
#include "map/formats/plot_control.h"
#include "map/geometry/clip.h"
#include "map/geometry/spline.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "projection/core.h"
#include "projection/projection.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvane {
namespace {

using database::Units;
using drawing::DeviceLetter;
using geometry::Point;

/// The plotter and plot files leave the screen in text mode and speak on its last row.
constexpr int kTextMessageRow = 25;
// Both marks are looked up by number in the session's symbol table; a table that lacks one gets a
// missing-symbol report and the plot goes on.
constexpr int kBraceSymbol = 50;
constexpr int kTickSymbol = 9;
constexpr float kMarkSize = 100;

/// A failure that ends the plot: the screen goes back to text, where the message can be read
/// whole, and a key returns to the menu.
void ReportPlotFailure(const platform::Console& console, int textRows,
                       const std::vector<std::string>& lines) {
  // In text mode the rows already shown are left alone and an unfinished line is merely ended, so
  // that the failure starts in column 1.
  platform::Display& display = console.display;
  if (display.mode() != platform::ScreenMode::kText)
    display.SetMode(platform::ScreenMode::kText, textRows);
  else if (display.cursorColumn() != 1)
    display.NewLine();
  console::ShowKeyRefusal(console, console::kBackToMainMenu, lines);
}

// The defaults describe a plot on the screen, which is what an empty answer returns. The file name
// and sheet are filled in for a plot file alone, and `registered` goes together with the plotter
// letter.
struct DeviceChoice {
  DeviceLetter letter = DeviceLetter::kScreen;
  bool registered = false;
  std::string plotFile{};
  drawing::SheetCorners sheet{};
};

/// "ENTER DISK FILENAME: ", asked again while the name is one of the files the plot reads
/// (`kept`): creating the plot file would destroy it.
std::string AskPlotFileName(const platform::Console& console, std::span<const std::string> kept) {
  for (;;) {
    std::string name = text::Ask<std::string>(console, {.prompt = "ENTER DISK FILENAME: "});
    if (!console::RefusedAsInputFile(console, name, kept))
      return name;
  }
}

// Any answer that matches none of the cases brings the question again. A registered plot has the
// letter of the plotter, so code that tests the letter alone treats both alike.
DeviceChoice AskDevice(const platform::Console& console, std::span<const std::string> kept) {
  for (;;) {
    const std::string answer = console::AskLetter(console, "SCREEN,PLOTTER,DISK? (S,p,d,pr): ");
    if (answer.empty() || answer == "S")
      return {};
    if (answer == "P")
      return {.letter = DeviceLetter::kPlotter};
    if (answer == "PR")
      return {.letter = DeviceLetter::kPlotter, .registered = true};
    if (answer == "D") {
      DeviceChoice choice{.letter = DeviceLetter::kPlotFile};
      choice.plotFile = AskPlotFileName(console, kept);
      // A plot file has no plotter to supply the sheet, so its two corners are typed; OpenPlotter
      // calls InitPlotter without a sheet and takes the one in the setup it returns.
      const auto [p1x, p1y, p2x, p2y] =
          text::Ask<float, float, float, float>(console, {.prompt = "P1X,P1Y,P2X,P2Y: "});
      choice.sheet = {{p1x, p1y}, {p2x, p2y}};
      return choice;
    }
  }
}

/// Asks for the plot control file until one opens (`AskPlotControlFile`); std::nullopt for
/// "QUIT". `defaultName` is taken on an empty answer.
std::optional<std::string> AskPlotControlFile(const platform::Console& console,
                                              const std::string& defaultName) {
  platform::Display& display = console.display;
  const std::string prompt = "ENTER PLOT CONTROL FILENAME [" + defaultName + "]: ";
  for (;;) {
    display.Clear();
    ListMatchingFiles(display, "*.PLT");
    // Blanked after the listing, which may have reached this row, so that the prompt and a refusal
    // from column 41 on do not mix with file names.
    console::ClearScreenArea(display, kTextMessageRow, 1, kTextMessageRow, 79);
    std::string name = text::UpperCased(
        text::Ask<std::string>(console, {.prompt = prompt, .mark = text::kQuestionMark}));
    // Compared after upper-casing, so "quit" works as well, and before the default is applied. A
    // control file of exactly this name cannot be chosen.
    if (name == "QUIT")
      return std::nullopt;
    if (name.empty())
      name = defaultName;
    // The file is opened just to learn whether it can be; the reader is gone at the end of the
    // block, and Run loads the file by name later.
    try {
      const platform::TextReader probe(name);
    } catch (const platform::DeviceError&) {
      const std::string refusal = "FILE " + name + " NOT FOUND";
      console::ShowRefusal(console, {refusal, 2, std::chrono::seconds{2}},
                           {.row = kTextMessageRow, .column = 41});
      continue;
    }
    return name;
  }
}

/// The main program's refusal of a map too large, after which the main menu comes again.
constexpr console::TooLargeRefusal kTooLarge{
    .advice = console::kChangeScaleOrOffsets,
    .ending = {.keyPrompt = console::kBackToMainMenu.keyPrompt}};

/// Where the plot goes. The device writes to the port (plotter) or the file (plot file and the
/// recording of a registered plot), which it does not own.
struct PlotChannel {
  // The device refers to the port or file, so it is declared after them: members are destroyed in
  // reverse order, and the device goes first even when nobody called Close. A plot on the screen
  // has neither port nor file.
  std::unique_ptr<platform::Device> port;
  std::unique_ptr<platform::TextWriter> file;
  std::unique_ptr<drawing::Device> device;
  // The table comes from the plotter configuration; the rescaled lengths are filled in from what
  // InitPlotter returns, and stay untouched on the screen.
  drawing::LineTypes lineTypes;

  /// Puts the pen away and closes; a plot file that could not be written whole throws.
  void Finish() {
    device->SelectPen(0);
    Close();
  }
  /// Closes what a plot that ends early leaves open, keeping what has been written.
  void Abandon() {
    try {
      Close();
    } catch (const platform::DeviceError&) {
      // the plot's own failure is the one reported
    }
  }
  // Releases the device before the file or port it writes to. The pointers to those two remain
  // set, so Abandon can still run after a Finish that threw; Finish itself cannot follow, because
  // it needs the device.
  void Close() {
    device.reset();
    if (file)
      file->Close();
    if (port)
      port->Drain();
  }
};

/// The ways a plot ends early, each after its message.
struct PlotAbandoned {};

/// Everything one plot works with, from the device question to its end.
class Plot {
 public:
  // Reads the units out of session.dataBase, which must hold a value; the main menu sees to that
  // before it calls item 8.
  Plot(Session& session, platform::Platform& platform)
      : session_(session),
        platform_(platform),
        console_(platform.console),
        display_(console_.display),
        units_(session.dataBase->units) {}

  void Run();

 private:
  // Depends on choice_, so it gives the right row only after the device question has been
  // answered.
  int MessageRow() const {
    return choice_.letter == DeviceLetter::kScreen ? session_.screen.geometry.textRows
                                                   : kTextMessageRow;
  }
  // Does not return: callers may rely on the exception to leave their own function, and must have
  // closed the channel first if it needs closing.
  void Fail(const std::vector<std::string>& lines) {
    ReportPlotFailure(console_, session_.screen.geometry.textRows, lines);
    throw PlotAbandoned{};
  }
  // Shows the failure's own lines as they are, waits for a key, and leaves by PlotAbandoned like
  // Fail.
  void ProjectionFailed(const projection::ProjectionError& failure) {
    if (display_.mode() != platform::ScreenMode::kText)
      display_.SetMode(platform::ScreenMode::kText, session_.screen.geometry.textRows);
    for (const std::string& line : failure.lines())
      display_.PrintLine(line);
    console::WaitAnyKey(console_);
    throw PlotAbandoned{};
  }

  database::Corners PlotCorners(const database::Corners& dataBaseCorners);
  void ComputeFrame(const database::Corners& corners);
  void OpenChannel();
  void OpenPlotter();
  void StartRecording(const drawing::PlotterSetup& setup);
  void DrawEntries(const database::MapDataBase& dataBase, console::PauseKeyHandler& pause);
  void ShowLeftOutEntries();
  void DrawPiece(const database::IndexEntryRecord& record, std::int32_t number,
                 std::span<const Point> inches);
  void DrawMark(Point inches, int number, float angle);
  void DrawCornerBraces();
  void DrawTickMarks(bool bracesDrawn, console::PauseKeyHandler& pause);
  void Draw(std::optional<database::MapDataBase>& dataBase);

  // Conversions give inches without the offset; it is added here, at the last step before device
  // units, so that window tests can work on the plain map.
  Point WithOffset(Point inches) const { return {inches.x + offset_.x, inches.y + offset_.y}; }
  /// The part of the sheet the map covers, in plot inches with the offsets.
  geometry::Box SheetExtent() const {
    // The window's lower left corner is taken as 0,0. A map of 10 by 8 inches with offsets 1 and
    // 0.5 covers 1 to 11 across and 0.5 to 8.5 up.
    return {offset_.x, offset_.y, window_.xMax + offset_.x, window_.yMax + offset_.y};
  }

  Session& session_;
  platform::Platform& platform_;
  platform::Console& console_;
  platform::Display& display_;
  Units units_;

  DeviceChoice choice_;
  std::string plotControlFile_;
  formats::PlotControlFile control_;
  // Taken from the plot control file for the plotter and the plot file; a plot on the screen keeps
  // the default.
  Point offset_;
  // Empty for a cartesian data base. It is declared before conversion_ and so outlives it.
  std::optional<projection::MapProjection> projection_;
  database::Corners corners_{};
  console::MapFrame frame_;
  // Empty until ComputeFrame has run; the drawing methods dereference it without a test.
  std::optional<PlotConversion> conversion_;
  geometry::Box window_;
  PlotChannel channel_;
  // Empty until Run knows the message row, which depends on the device. DrawPiece and DrawMark
  // need it.
  std::optional<drawing::ConsoleDrawingServices> services_;
  /// The label value of the braces and marks: the P2 of the last entry read.
  float lastP2_ = 0;
  /// The damaged entries the plot left out, named when it is done.
  database::DamageReport damage_;
};

// Corners written in the plot control file take the place of the data base's own, so a plot can
// cover another area than the data base does.
database::Corners Plot::PlotCorners(const database::Corners& dataBaseCorners) {
  if (!control_.header.cornersGiven)
    return dataBaseCorners;
  try {
    return PlotCornersFromLines(control_.header.cornerLines, units_);
  } catch (const PlotCornerError& failure) {
    Fail({"PLOT FILE ERROR", failure.what()});
  }
  // Not reached: the try block returns and Fail throws.
  return {};
}

// Fills frame_, conversion_ and window_, plus projection_ for geodetic data. The corners must
// already be final, since everything drawn later is placed by these members.
void Plot::ComputeFrame(const database::Corners& corners) {
  std::optional<console::FrameProjection> frameProjection;
  if (units_ == Units::kGeodetic) {
    projection_ = console::AskProjectionFile(console_, console::kMainProjectionPrompt,
                                             session_.dataBase->name, session_.lastProjectionFile);
    // The file question ended without a projection, so the plot ends without a further message.
    if (!projection_)
      throw PlotAbandoned{};
    session_.lastProjectionFile = projection_->fileName;
    // Left empty for cartesian data, which tells both the frame computation and the conversion to
    // work without a projection.
    frameProjection.emplace(
        console::FrameProjection{projection_->parameters, projection_->projector});
  }
  try {
    frame_ = console::ComputeMapFrame(corners, units_, frameProjection);
  } catch (const projection::ProjectionError& failure) {
    ProjectionFailed(failure);
  }
  // The scales of the control file enter here, so the window and all converted points come out in
  // plot inches.
  conversion_.emplace(units_, frame_.frame, control_.header.xScale, control_.header.yScale,
                      frameProjection);
  window_ = conversion_->Window();
}

// Chooses the device and makes it ready for drawing. Failures of all three cases, those from
// OpenPlotter and StartRecording included, are turned into messages by the handlers at the end.
void Plot::OpenChannel() {
  channel_.lineTypes.table = session_.plotter.lineTypes;
  const formats::PlotControlHeader& header = control_.header;
  const std::vector<float> lengths = drawing::LengthsOf(session_.plotter.lineTypes);
  try {
    switch (choice_.letter) {
      case DeviceLetter::kPlotFile: {
        // Both refusals come before the file is created, so that it is left as it was.
        if (!lengths.empty())
          drawing::CheckSheet(choice_.sheet);
        // The margin is 0 here, whereas a direct plot on the plotter is checked with
        // kPlotterMargin.
        drawing::CheckDeviceRange(SheetExtent(), drawing::CentreOffset(choice_.sheet), 0);
        channel_.file = std::make_unique<platform::TextWriter>(choice_.plotFile,
                                                               platform::TextWriter::Mode::kCreate);
        auto file = std::make_unique<drawing::PlotFileDevice>(*channel_.file);
        const drawing::PlotterSetup setup = drawing::InitPlotter(*file,
                                                                 {.rotate = header.rotate,
                                                                  .speed = header.speed,
                                                                  .force = header.force,
                                                                  .sheet = choice_.sheet},
                                                                 lengths, console_.clock);
        // Line types are drawn with the lengths as rescaled for this sheet, so they are stored
        // beside the table that SetLineType and the entries use.
        std::copy(setup.rescaledLengths.begin(), setup.rescaledLengths.end(),
                  channel_.lineTypes.rescaled.begin());
        channel_.device = std::move(file);
        break;
      }
      case DeviceLetter::kScreen: {
        const formats::ScreenGeometry& screen = session_.screen.geometry;
        // The mode is set before the device is built and before the fit is applied to the display.
        // The fit uses the window without offsets, as a plot on the screen has none.
        display_.SetMode(screen.mode, screen.textRows);
        auto device = std::make_unique<drawing::ScreenDevice>(display_);
        drawing::ApplyScreenFit(drawing::FitMapToScreen(window_.xMax, window_.yMax, screen),
                                display_, *device);
        channel_.device = std::move(device);
        break;
      }
      case DeviceLetter::kPlotter:
        OpenPlotter();
        break;
    }
  } catch (const drawing::SheetError& failure) {
    Fail({failure.what()});
  } catch (const drawing::DeviceRangeError& failure) {
    // On the plotter the port and device are already open when the range is checked, so they are
    // closed before the message. For a plot file the check comes before the file is made and there
    // is nothing to close.
    channel_.Abandon();
    console_.speaker.Beeps(2);
    Fail(failure.lines());
  } catch (const platform::DeviceError& failure) {
    Fail({"THE PLOT CANNOT BE STARTED:", failure.what()});
  }
}

// Order matters: the port is opened after the user has confirmed, the handshake comes before the
// set-up, and the set-up yields the centre offset that the range check needs.
void Plot::OpenPlotter() {
  display_.PrintLine("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!");
  display_.PrintLine("HIT ANY KEY WHEN READY");
  console_.keyboard.ReadKey();
  channel_.port = platform_.ports.OpenPlotter(session_.plotter.deviceString);
  auto plotter = std::make_unique<drawing::PlotterDevice>(*channel_.port);
  drawing::PlotterHandshake(*plotter, console_);
  const formats::PlotControlHeader& header = control_.header;
  const drawing::PlotterSetup setup = drawing::InitPlotter(
      *plotter, {.rotate = header.rotate, .speed = header.speed, .force = header.force},
      drawing::LengthsOf(session_.plotter.lineTypes), console_.clock);
  std::copy(setup.rescaledLengths.begin(), setup.rescaledLengths.end(),
            channel_.lineTypes.rescaled.begin());
  // Handed to the channel before the range check, so that a refusal finds it there and can close
  // it.
  channel_.device = std::move(plotter);
  // A registered plot is recorded without the plotter's margin.
  drawing::CheckDeviceRange(SheetExtent(), setup.centreOffset,
                            choice_.registered ? std::int16_t{0} : drawing::kPlotterMargin);
  if (choice_.registered)
    StartRecording(setup);
}

// Turns a plotter that has been set up into a recording. The plotter is asked for its sheet and
// offset first; then the registration points are written and the device is replaced by a file that
// uses the same values.
void Plot::StartRecording(const drawing::PlotterSetup& setup) {
  std::array<Point, 3> corners{};
  // Three of the four frame corners are stored, in plot inches with the offsets, the same
  // coordinates the map itself is drawn in.
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = WithOffset(conversion_->FrameToInches(frame_.projected[i]));
  drawing::WriteRegistrationPoints(
      drawing::kRegistrationPointsFile,
      RegistrationPointsOf(plotControlFile_, setup.sheet, corners, setup.centreOffset),
      drawing::RegistrationLayout::kWithPlotControlFile);

  // The plot goes to the file now, on the plotter's own sheet and without its margin.
  channel_.device.reset();
  // The device has just been dropped because it refers to this port, which is drained while it
  // still exists. With the port gone, Close later deals with the recording file alone.
  channel_.port->Drain();
  channel_.port.reset();
  channel_.file = std::make_unique<platform::TextWriter>(drawing::kRegistrationPlotFile,
                                                         platform::TextWriter::Mode::kCreate);
  auto file = std::make_unique<drawing::PlotFileDevice>(*channel_.file);
  // InitPlotter is not run for this file, so the centre offset of the plotter's set-up is passed
  // on by hand; without it the recording would be shifted against the registration points.
  file->SetCentreOffset(setup.centreOffset);
  channel_.device = std::move(file);
}

void Plot::DrawPiece(const database::IndexEntryRecord& record, std::int32_t number,
                     std::span<const Point> inches) {
  const drawing::EntryDrawing drawing{.device = *channel_.device,
                                      .table = control_.table,
                                      .symbols = session_.symbols,
                                      .lineTypes = channel_.lineTypes,
                                      .services = *services_,
                                      .window = window_,
                                      .offset = offset_,
                                      .units = units_,
                                      .xScale = control_.header.xScale,
                                      .draft = control_.header.draft,
                                      .draftSizes = session_.plotter.draftSizes};
  // Replaces the P2 stored by DrawEntries with the value DrawEntry returns, so after a drawn entry
  // the braces and marks are labelled with that value.
  lastP2_ = drawing::DrawEntry(drawing, {.number = static_cast<float>(number),
                                         .code = record.code,
                                         .p1 = record.p1,
                                         .p2 = record.p2,
                                         .points = inches});
}

// Goes through the entries in index order and draws the live ones whose code has a row in the plot
// control table. Lines are cut at the frame in data base coordinates, before conversion; other
// entries are converted whole.
void Plot::DrawEntries(const database::MapDataBase& dataBase, console::PauseKeyHandler& pause) {
  const geometry::BoxD cutLimits =
      geometry::WidenedByBorderTolerance(frame_.cornerExtent, {window_.xMax, window_.yMax});
  std::vector<Point> inches;
  // Deleted entries are read too: the braces and marks take the P2 of the last entry read.
  for (const database::IndexEntry& index :
       dataBase.Entries(damage_, {.take = database::EntryTake::kEveryButDamaged})) {
    const database::IndexEntryRecord& record = index.record;
    const std::int32_t e = index.number;
    // Stored before the test below, so if the last entry is deleted and has P2 7, the braces and
    // marks are labelled 7.
    lastP2_ = record.p2;
    if (control_.table.Find(record.code) != nullptr && record.isLive()) {
      // Progress goes to the right part of the row; the F9 hint written by Draw ends at column 35
      // and stays readable. On the screen the row belongs to the display that shows the map, so no
      // count is printed.
      if (choice_.letter != DeviceLetter::kScreen) {
        console::ClearScreenArea(display_, kTextMessageRow, 41, kTextMessageRow, 79);
        display_.Locate(kTextMessageRow, 41);
        display_.Print("ENTRY " + text::PrintedNumber(static_cast<float>(e)));
      }
      const std::vector<database::Point> points =
          dataBase.ReadPoints(record.firstRecord, index.count);
      if (database::ClassOfCode(record.code) == database::CodeClass::kLine) {
        // Each piece is drawn on its own, so the pen does not draw across the gap where the line
        // was outside. A line with no piece left draws nothing.
        for (const std::vector<std::size_t>& piece : CutLineAtFrame(points, cutLimits)) {
          inches.clear();
          for (const std::size_t i : piece)
            inches.push_back(conversion_->ToInches(points[i]));
          DrawPiece(record, e, inches);
        }
      } else {
        inches.clear();
        for (const database::Point& p : points)
          inches.push_back(conversion_->ToInches(p));
        // Smoothing works on converted points, in inches, and depends on the code and on how many
        // points there are.
        if (database::IsDrawnSmoothed(record.code, inches.size()))
          inches = geometry::SmoothLine(inches);
        if (!inches.empty())
          DrawPiece(record, e, inches);
      }
    }
    // Asked after each entry, drawn or skipped, so that a long run of skipped ones can be
    // interrupted too. Quitting ends the entries alone; Draw still asks about braces and tick
    // marks.
    if (pause.QuitRequested())
      return;
  }
}

// Takes inches without the offset and adds it here, so callers must not add it themselves.
void Plot::DrawMark(Point inches, int number, float angle) {
  const std::optional<formats::Symbol> symbol = session_.symbols.Find(static_cast<float>(number));
  if (!symbol) {
    services_->ReportMissingSymbol(number);
    return;
  }
  // DrawSymbol takes the font by reference, so an empty one stands in while none is loaded.
  static const formats::StrokeFont kNoFont;
  const formats::StrokeFont* font = services_->loadedFont();
  drawing::DrawSymbol(*channel_.device, channel_.device->ToDevice(WithOffset(inches)), *symbol,
                      {.size = kMarkSize, .angle = angle, .colour = 1, .labelValue = lastP2_},
                      font != nullptr ? *font : kNoFont);
}

void Plot::DrawCornerBraces() {
  channel_.device->SelectPen(1);
  drawing::SetLineType(*channel_.device, 0, channel_.lineTypes);
  for (std::size_t i = 0; i < 4; ++i) {
    // Turns the one brace symbol to fit each corner: 0, -1, -2 and -3 quarter turns for corners 0
    // to 3. This holds as long as frame_.projected lists the corners in order round the frame.
    const auto angle = static_cast<float>(-static_cast<double>(i) * geometry::kQuarterTurn);
    DrawMark(conversion_->FrameToInches(frame_.projected[i]), kBraceSymbol, angle);
  }
}

// Asks for the spacing and puts a mark on each grid node inside the window. The units decide both
// the question and the way nodes are produced.
void Plot::DrawTickMarks(bool bracesDrawn, console::PauseKeyHandler& pause) {
  channel_.device->SelectPen(1);
  drawing::SetLineType(*channel_.device, 0, channel_.lineTypes);
  const int row = MessageRow();
  console::ClearScreenArea(display_, row, 1, row, 79);
  const float tolerance = CornerTolerance(units_);
  std::array<Point, 4> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = conversion_->FrameToInches(frame_.projected[i]);
  const auto mark = [&](Point inches) {
    // Outcode 0 means that the node lies inside the window. With braces drawn, nodes close to a
    // corner are left out so that a tick does not land on a brace.
    if (geometry::WindowOutcode(inches, window_) == 0 &&
        !(bracesDrawn && geometry::NearCorner(inches, corners, tolerance))) {
      DrawMark(inches, kTickSymbol, 0);
    }
    // The result tells the node walk whether to go on; it is worked out for skipped nodes as well,
    // so F9 and Q are noticed between visible marks.
    return !pause.QuitRequested();
  };
  if (units_ == Units::kCartesian) {
    const auto delta =
        console::AskOnRow<double>(console_, {.row = row}, {.prompt = "ENTER DELTA(INCHES): "});
    // Cartesian nodes are frame coordinates and go through FrameToInches; the geodetic ones below
    // are data base points and need ToInches, which includes the projection.
    ForEachCartesianNode(frame_.frame, delta, [&](geometry::PointD node) {
      return mark(conversion_->FrameToInches(node));
    });
    return;
  }
  const auto [degrees, minutes, seconds] = console::AskOnRow<double, double, double>(
      console_, {.row = row}, {.prompt = "ENTER DELTA(DD,MM,SS): "});
  ForEachGeodeticNode(corners_, TickSeconds(degrees, minutes, seconds), frame_.cornerExtent,
                      [&](database::Point node) { return mark(conversion_->ToInches(node)); });
}

/// The plot itself, on the open channel: the entries, the corner braces and tick marks, and
/// its end. The data base is closed once the entries are drawn.
void Plot::Draw(std::optional<database::MapDataBase>& dataBase) {
  const int row = MessageRow();
  const bool onScreen = choice_.letter == DeviceLetter::kScreen;
  try {
    console::ClearScreenArea(display_, row, 1, row, 79);
    display_.Locate(row, 1);
    display_.Print("F9=PAUSE THEN Q=QUIT OR CR=CONTINUE");
    {
      // The handler has its own block, so it is gone before the brace and tick questions read the
      // keyboard; a new one is made for the tick marks.
      console::PauseKeyHandler pause(console_.keyboard);
      // A control table without rows draws no entry, so none is read and the label value of the
      // braces and marks stays 0.
      if (!control_.table.rows.empty())
        DrawEntries(*dataBase, pause);
    }
    dataBase.reset();
    console::ClearScreenArea(display_, row, 1, row, 79);

    const bool braces =
        console::AskYesNoOnRow(console_, {.row = row}, console::kCornerBracesQuestion);
    if (braces)
      DrawCornerBraces();
    console::ClearScreenArea(display_, row, 1, row, 79);
    const bool ticks = console::AskYesNoOnRow(console_, {.row = row}, console::kTickMarksQuestion);
    console::PauseKeyHandler pause(console_.keyboard);
    if (ticks)
      DrawTickMarks(braces, pause);

    // The map has to stay up until a key is pressed, as the menu sets text mode again. Finish is
    // left to the plotter and files, where the pen must be put away and the output closed.
    if (onScreen) {
      console::ClearScreenArea(display_, row, 1, row, 79);
      console_.speaker.Tone(1760, 6.5);
      console_.keyboard.ReadKey();
    } else {
      channel_.Finish();
    }
  } catch (const projection::ProjectionError& failure) {
    // Closed before the message, which waits for a key, so the output does not stay open
    // meanwhile.
    channel_.Abandon();
    ProjectionFailed(failure);
  } catch (const platform::DeviceError& failure) {
    const std::string what =
        choice_.letter == DeviceLetter::kPlotFile
            ? "THE PLOT FILE " + choice_.plotFile + " COULD NOT BE WRITTEN WHOLE:"
            : std::string("THE PLOT COULD NOT BE WRITTEN WHOLE:");
    channel_.Abandon();
    Fail({what, failure.what()});
  }
}

// Asks everything that can stop the plot before OpenChannel changes the screen mode or creates a
// file, so an early return up to there leaves no device open.
void Plot::Run() {
  display_.Clear();
  std::optional<database::MapDataBase> dataBase = ReopenDatabase(
      platform_.console, *session_.dataBase, database::MapDataBase::Access::kReadOnly);
  if (!dataBase)
    return;
  const database::DataBaseHeader header = dataBase->header();

  // The plot file must not replace the data base or the plot control file it is drawn from.
  std::vector<std::string> kept = {session_.dataBase->name + ".NDX",
                                   session_.dataBase->name + ".LSF"};
  // The control file of this plot is not known yet; the previous one is protected here because it
  // may be chosen again.
  if (!session_.lastPlotControlFile.empty())
    kept.push_back(session_.lastPlotControlFile);
  choice_ = AskDevice(console_, kept);
  const std::optional<std::string> controlFile =
      AskPlotControlFile(console_, OfferedPlotControlFile(session_));
  if (!controlFile)
    return;
  session_.lastPlotControlFile = *controlFile;  // the default of the next plot
  plotControlFile_ = *controlFile;
  // The plot file was named before the control file, so the two can turn out to be the same.
  // RefusedAsInputFile is called for its message, and the new name is checked against the longer
  // list.
  if (choice_.letter == DeviceLetter::kPlotFile &&
      console::SameFile(choice_.plotFile, plotControlFile_)) {
    kept.push_back(plotControlFile_);
    console::RefusedAsInputFile(console_, choice_.plotFile, kept);
    choice_.plotFile = AskPlotFileName(console_, kept);
  }
  std::optional<formats::PlotControlFile> loaded =
      formats::LoadPlotControlFile(platform_.console, plotControlFile_, units_);
  if (!loaded)
    return;
  control_ = std::move(*loaded);
  if (choice_.letter != DeviceLetter::kScreen)
    offset_ = {control_.header.xOffset, control_.header.yOffset};

  corners_ = PlotCorners(header.corners);
  ComputeFrame(corners_);
  // Tested after ComputeFrame, which sets the window, and before the size question and the device,
  // neither of which has any use for an empty map.
  if (console::HasNoSize(window_)) {
    console_.speaker.Beeps(2);
    Fail({std::string(console::kNoSizeMessage), std::string(console::kNoSizeAdvice)});
  }
  // The right and top edges are passed with the offsets added: a map 30 inches wide with an offset
  // of 2 is judged as 32.
  if (console::ConfirmMapSize(console_, window_.xMax + offset_.x, window_.yMax + offset_.y,
                              kTooLarge) != console::MapSizeAnswer::kGoOn)
    return;

  const int row = MessageRow();
  services_.emplace(console_, session_.configDirectory, formats::MainFontMessages(row),
                    drawing::MessageRowStyle{.row = row});
  // The font stays loaded from one plot to the next, whatever way this one ends.
  services_->font() = std::move(session_.font);
  // Its destructor moves the font back into the session on every way out of this scope, including
  // the throw of PlotAbandoned. It is local to Run, so it acts while services_ still exists.
  struct KeepFont {
    std::optional<formats::StrokeFont>& kept;
    drawing::ConsoleDrawingServices& services;
    ~KeepFont() { kept = std::move(services.font()); }
  } keepFont{session_.font, *services_};

  OpenChannel();
  Draw(dataBase);
  // Reached when Draw returned normally, that is, after Finish has closed the recording; a plot
  // that failed has left by exception and is not replayed.
  if (choice_.registered)
    ReplayRegisteredPlot(platform_, session_.configDirectory, units_);
  ShowLeftOutEntries();
}

void Plot::ShowLeftOutEntries() {
  if (damage_.empty())
    return;
  // After a plot on the screen the display is still in graphics mode. In text mode nothing is
  // cleared, so earlier messages stay.
  if (display_.mode() != platform::ScreenMode::kText) {
    display_.SetMode(platform::ScreenMode::kText, session_.screen.geometry.textRows);
    display_.Clear();
  }
  console::ShowLeftOutEntries(console_, damage_);
}

}  // namespace

// The Plot is a temporary, destroyed before the handler runs, so whatever channel it still holds
// is released by then. Exceptions of other types pass through to the caller.
void RunPlot(Session& session, platform::Platform& platform) {
  try {
    Plot(session, platform).Run();
  } catch (const PlotAbandoned&) {
    // its message has been shown; the menu returns
  }
}

}  // namespace orv::orvane
