/*
 * Carries digitized entries between the tablet, the stored data base and the screen. Stored points
 * go through the projection, when the units are geodetic, and then the registration transform into
 * the tablet frame. The window test, drawing and picking all work in that frame, and edited points
 * go back the other way. A redraw fits the current window to the screen before it draws entries,
 * so later highlights, erasures and cursor marks rely on the device scale it set. Projection
 * errors pass out of the conversions, and the callers report them and give up the operation.
 */
#include <algorithm>
#include <string>

#include "main/digitize_run.h"
#include "map/console/left_out_entries.h"
#include "map/console/message_row.h"
#include "map/console/pause_key.h"
#include "map/console/text_screen.h"
#include "map/database/code_rules.h"
#include "map/drawing/viewport.h"
#include "map/formats/load_dialogues.h"
#include "map/geometry/spline.h"
#include "text/using_template.h"

namespace orv::orvane {
namespace {

/// Room kept right of the picture for the key panel.
constexpr int kPanelPixels = 120;
// Panel texts are padded with blanks because printing replaces only the cells it covers; nine
// characters fill columns 69 to 77.
constexpr int kPanelColumn = 69;

drawing::LineTypes ScreenLineTypes(const formats::LineTypeTable& table) {
  drawing::LineTypes types{.table = table};
  for (std::size_t i = 0; i < table.size(); ++i)
    types.rescaled[i] = table[i].length;  // the screen draws by pattern alone
  return types;
}

// Compares bounding boxes, not the line itself, and touching edges count. Points (0,0) and (10,10)
// pass for a window of x 6 to 9 and y 1 to 3, although the straight line between them misses it;
// such an entry is merely drawn without need.
bool Overlaps(std::span<const geometry::PointD> points, const geometry::Box& window) {
  if (points.empty())
    return false;
  double xMin = points[0].x, xMax = points[0].x, yMin = points[0].y, yMax = points[0].y;
  for (const geometry::PointD& p : points) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  return xMax >= window.xMin && xMin <= window.xMax && yMax >= window.yMin && yMin <= window.yMax;
}

}  // namespace

DigitizingRun::DigitizingRun(Session& current, platform::Console onScreen,
                             digitizer::Digitizer& openTablet, database::MapDataBase open,
                             formats::PlotControlFile loaded)
    : screen(current.screen.geometry),
      symbols(current.symbols),
      draftSizes(current.plotter.draftSizes),
      console(onScreen),
      tablet(openTablet),
      state(current.digitizing),
      dataBase(std::move(open)),
      plotControl(std::move(loaded)),
      device(onScreen.display),
      lineTypes(ScreenLineTypes(current.plotter.lineTypes)),
      services(onScreen, current.configDirectory,
               formats::MainFontMessages(openTablet.messageRow()),
               {.row = openTablet.messageRow()}) {}

geometry::PointD DigitizingRun::FrameOf(const digitizer::DigitizerReading& reading) const {
  return state.registration.transform.ToTabletFrame(reading.position);
}

// For geodetic units the projected position replaces the plane order of the stored pair, so
// `state.projection` must be set by then. Cartesian points need only the registration transform.
geometry::PointD DigitizingRun::FrameOf(database::Point stored) {
  geometry::PointD plane = database::PlaneOrder(stored, units());
  if (units() == database::Units::kGeodetic) {
    const projection::PlanePoint projected = projector.Forward(
        *state.projection, {.longitude = stored.longitude(), .latitude = stored.latitude()});
    plane = {projected.x, projected.y};
  }
  return state.registration.transform.PlaneToFrame(plane);
}

// A single point that cannot be projected throws out of the loop, so callers get the whole entry
// or none of it.
std::vector<geometry::PointD> DigitizingRun::FrameOf(std::span<const database::Point> stored) {
  std::vector<geometry::PointD> frame;
  frame.reserve(stored.size());
  for (const database::Point& p : stored)
    frame.push_back(FrameOf(p));
  return frame;
}

// Runs the steps of FrameOf backwards: transform first, then the inverse projection. Note the
// order of arguments: `Geodetic` takes latitude before longitude.
database::Point DigitizingRun::StoredOf(geometry::PointD frame) {
  const geometry::PointD plane = state.registration.transform.FrameToPlane(frame);
  if (units() == database::Units::kCartesian)
    return database::Point::Cartesian(plane.x, plane.y);
  const projection::GeoPoint geodetic = projector.Inverse(*state.projection, {plane.x, plane.y});
  return database::Point::Geodetic(geodetic.latitude, geodetic.longitude);
}

// Erasing draws the same path again in erase mode. Callers therefore erase while the entry still
// holds its old points and code, and only then change them.
void DigitizingRun::Draw(const FrameEntry& entry, drawing::DrawMode mode) {
  std::vector<geometry::Point> inches;
  inches.reserve(entry.points.size());
  for (const geometry::PointD& p : entry.points)
    inches.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  // Smoothing alters only this local copy; picking and editing keep working on the points as
  // digitized.
  if (database::IsDrawnSmoothed(entry.values.code, inches.size()))
    inches = geometry::SmoothLine(inches);
  const drawing::EntryDrawing drawing{.device = device,
                                      .table = plotControl.table,
                                      .symbols = symbols,
                                      .lineTypes = lineTypes,
                                      .services = services,
                                      .window = state.window,
                                      .offset = {},
                                      .units = units(),
                                      .xScale = state.scales.x,
                                      .draft = plotControl.header.draft,
                                      .draftSizes = draftSizes,
                                      .mode = mode,
                                      .rules = drawing::kDigitizingRules};
  drawing::DrawEntry(drawing, {.number = static_cast<float>(entry.number),
                               .code = entry.values.code,
                               .p1 = entry.values.p1,
                               .p2 = entry.values.p2,
                               .points = inches});
}

void DigitizingRun::RedrawWindow() {
  platform::Display& display = console.display;
  display.SetMode(screen.mode, screen.textRows);
  display.Clear();
  // Clearing the screen has already removed the cross. Keeping its ends would make the next
  // MarkCursor erase lines across the new picture.
  marker_.reset();

  formats::ScreenGeometry usable = screen;
  // The fit sees a narrower screen, so a `maxX` of 639 becomes 519 and the panel's strip stays
  // free of the map.
  usable.maxX -= kPanelPixels;
  const geometry::Box& window = state.window;
  drawing::ScreenFit fit =
      drawing::FitMapToScreen(window.xMax - window.xMin, window.yMax - window.yMin, usable);
  // The window is in inches and the offset in plotter units: a window from x 2 to 6 is centred on
  // 4 inches, scaled by the units per inch.
  fit.centreOffset = {(window.xMin + window.xMax) / 2 * drawing::kPlotterUnitsPerInch,
                      (window.yMin + window.yMax) / 2 * drawing::kPlotterUnitsPerInch};
  drawing::ApplyScreenFit(fit, display, device);

  display.Locate(messageRow(), 1);
  display.Print("F9=PAUSE THEN Q=QUIT OR CR=CONTINUE");
  console::PauseKeyHandler pause(console.keyboard);
  services.StartDrawing();
  for (const database::IndexEntry& index : dataBase.Entries(damage)) {
    const std::int32_t n = index.number;
    const database::IndexEntryRecord& record = index.record;
    if (plotControl.header.draft) {
      // Values too wide for their fields widen the line: it moves left rather than wrap.
      console::ShowOnRow(display, messageRow(), 41,
                         text::FormatUsing("####  ###  ######  ######  F9 TO PAUSE", n, record.code,
                                           record.p1, record.p2));
    }
    FrameEntry shown{.number = n, .values = {record.code, record.p1, record.p2}, .points = {}};
    try {
      // Points are read and converted even for entries outside the window, since the overlap test
      // needs them in the tablet frame.
      shown.points = FrameOf(dataBase.ReadPoints(record.firstRecord, index.count));
    } catch (const projection::ProjectionError& failure) {
      ReportProjectionFailure(failure);
      return;
    }
    if (Overlaps(shown.points, window))
      Draw(shown, drawing::DrawMode::kNormal);
    // Quitting leaves only the loop, so the tone and the report on left-out entries still follow;
    // a projection failure returns without them.
    if (pause.QuitRequested())
      break;
  }
  console.speaker.Beep();
  console::ShowLeftOutOnMessageRow(console, messageRow(), damage);
}

void DigitizingRun::PanelRow(int row, std::string_view text) {
  console.display.Locate(row, kPanelColumn);
  console.display.Print(text);
}

void DigitizingRun::ShowInputKeyPanel() {
  PanelRow(1, "I N P U T");
  PanelRow(3, "KEY DEF. ");
  constexpr std::string_view kKeys[] = {"A=END FLD", "B=WINDOW ", "C=CH.MODE", "D=DUPLIC.",
                                        "E=RESTART", "F=EDIT DS", "0=POINT  ", "1=END    ",
                                        "2=END POL", "3=END INT"};
  // The ten keys take rows 5 to 14, which puts the exit code directly below them.
  int row = 5;
  for (std::string_view key : kKeys)
    PanelRow(row++, key);
  PanelRow(15, "999=EXIT ");
}

// Blanks rows 4, 6 and 10 too, so callers that offer further keys there must print them after this
// call.
void DigitizingRun::ShowEditFunctionPanel() {
  constexpr std::string_view kBlank = "         ";
  constexpr std::string_view kRows[] = {"E D I T  ", "FUNCTION ", kBlank,      kBlank, kBlank,
                                        kBlank,      kBlank,      "C=CONFIRM", kBlank, kBlank,
                                        kBlank,      "E=EXIT   ", kBlank,      kBlank};
  int row = 1;
  for (std::string_view text : kRows)
    PanelRow(row++, text);
}

void DigitizingRun::MarkCursor(geometry::PointD frame, MarkMode mode) {
  platform::Display& display = console.display;
  constexpr int kErased = 0;
  constexpr int kMarked = 15;
  // A plain draw leaves an earlier cross on the screen and forgets its ends, so stepping through
  // points erases before each new mark.
  if (mode != MarkMode::kDraw && marker_) {
    display.Line((*marker_)[0], (*marker_)[1], kErased);
    display.Line((*marker_)[2], (*marker_)[3], kErased);
    marker_.reset();
  }
  if (mode == MarkMode::kErase)
    return;
  const geometry::DevicePoint at =
      device.ToDevice({static_cast<float>(frame.x), static_cast<float>(frame.y)});
  const platform::PixelPoint pixel =
      display.ToPixel({static_cast<double>(at.x), static_cast<double>(at.y)});
  // The arms are measured in pixels to keep the cross the same size at any map scale. Around pixel
  // (100,50) they end at (100,48), (100,52), (98,50) and (102,50), converted back because `Line`
  // takes world coordinates.
  auto world = [&](int dx, int dy) { return display.ToWorld({pixel.x + dx, pixel.y + dy}); };
  marker_ = {world(0, -2), world(0, 2), world(-2, 0), world(2, 0)};
  display.Line((*marker_)[0], (*marker_)[1], kMarked);
  display.Line((*marker_)[2], (*marker_)[3], kMarked);
}

// Waits for a key so that the next prompt does not overwrite the message before it is read.
void DigitizingRun::ReportProjectionFailure(const projection::ProjectionError& failure) {
  console::ClearScreenArea(console.display, messageRow(), 1, messageRow(), 79);
  console.display.Print(failure.what());
  console::WaitAnyKey(console);
}

void DigitizingRun::ReopenDataBase() {
  // Name and units are taken first because the assignment below replaces the object they come
  // from. The units are handed back through the callback, captured by value.
  const std::string name = dataBase.name();
  const database::Units units = dataBase.units();
  dataBase = database::MapDataBase::OpenDataBaseFiles(name, [units] { return units; });
  dataBase.ReadDataBaseHeader();
}

}  // namespace orv::orvane
