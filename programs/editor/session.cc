/*
 * Sets up the session and converts positions between stored coordinates, plane coordinates, plot
 * inches and the screen's world units. ToScreen goes from stored to plane to inches and
 * BackToDataBase goes the other way, both with the frame and projection of the open data base.
 * DrawOnScreen turns the references gathered in a ScreenDrawing into one drawing call, so its
 * callers share the same rules. The remaining functions write to the message row and the entry
 * panel.
 */
#include "editor/session.h"

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "map/drawing/device.h"
#include "map/formats/load_dialogues.h"
#include "pointing/frame.h"
#include "pointing/keys.h"
#include "text/keyboard_answer.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvrevise {

// Members are initialised in the order of their declaration, not of this list: configDirectory and
// screen must stay declared before services, which reads both. The text rows come from the member,
// as the parameter has been moved from by then.
Session::Session(platform::Console consoleIn, std::string directory, formats::ScreenType screenType,
                 formats::PlotterConfig plotterConfig, formats::SymbolSet symbolSet,
                 pointing::PointingDevice device)
    : console(consoleIn),
      configDirectory(std::move(directory)),
      screen(std::move(screenType)),
      plotter(std::move(plotterConfig)),
      symbols(std::move(symbolSet)),
      services(consoleIn, configDirectory, formats::EditorFontMessages(screen.geometry.textRows),
               drawing::MessageRowStyle{.row = screen.geometry.textRows,
                                        .missingSymbol = "SYMBOL ##### NOT FOUND IN CONFIG8.SYM"}),
      pointer{consoleIn, device, pointing::CrossHair{15}, {}} {}

Point ToScreen(OpenDataBase& db, database::Point stored) {
  double x = stored.x();
  double y = stored.y();
  // Without a projection the stored x and y already are plane coordinates and pass straight
  // through.
  if (db.geodetic) {
    const projection::PlanePoint plane = db.geodetic->projector.Forward(
        db.geodetic->parameters, {.longitude = stored.longitude(), .latitude = stored.latitude()});
    x = plane.x;
    y = plane.y;
  }
  const EditorFrame& f = db.frame;
  return {drawing::ToPlotInches(f.unitFactor, x, f.plotLimits.xMin, f.xScale),
          drawing::ToPlotInches(f.unitFactor, y, f.plotLimits.yMin, f.yScale)};
}

// The first point that cannot be projected throws, and the points converted before it are lost
// with the vector.
std::vector<Point> ToScreen(OpenDataBase& db, std::span<const database::Point> stored) {
  std::vector<Point> points;
  points.reserve(stored.size());
  for (const database::Point& p : stored)
    points.push_back(ToScreen(db, p));
  return points;
}

// Must use the same factor, lower limits and scales as ToScreen, or a pointed position would not
// come back to the point drawn there.
projection::PlanePoint ToPlane(const EditorFrame& f, Point inches) {
  return {pointing::FromPlotInches(f.unitFactor, inches.x, f.plotLimits.xMin, f.xScale),
          pointing::FromPlotInches(f.unitFactor, inches.y, f.plotLimits.yMin, f.yScale)};
}

database::Point BackToDataBase(OpenDataBase& db, Point inches) {
  const projection::PlanePoint plane = ToPlane(db.frame, inches);
  if (!db.geodetic)
    return {plane.x, plane.y};
  const projection::GeoPoint geo = db.geodetic->projector.Inverse(db.geodetic->parameters, plane);
  // Latitude goes first here, while the plain form above takes plane x and y as they are.
  return database::Point::Geodetic(geo.latitude, geo.longitude);
}

// Relies on the scale of the last redraw, so DrawDataBase must have run for this data base.
platform::WorldPoint ToWorld(const OpenDataBase& db, Point inches) {
  return pointing::InchesToWorld(db.screen.scale, inches);
}

// The result holds references into the session and the open data base; its plot and view dangle
// once dataBase is reset.
ScreenDrawing Session::drawing() {
  OpenDataBase& open = db();
  return {.display = console.display,
          .plotter = plotter,
          .symbols = symbols,
          .services = services,
          .plot = open.plot,
          .view = open.view,
          .units = open.frame.units};
}

float DrawOnScreen(const ScreenDrawing& screen, const drawing::EntryToDraw& entry,
                   drawing::DrawMode mode) {
  drawing::ScreenDevice device(screen.display);
  // The redraw builds its screen frame with the same shift, which keeps drawing and frame aligned.
  device.SetCentreOffset(screen.view.shift);
  const drawing::LineTypes lineTypes{screen.plotter.lineTypes, {}};
  const drawing::EntryDrawing drawing{.device = device,
                                      .table = screen.plot.table,
                                      .symbols = screen.symbols,
                                      .lineTypes = lineTypes,
                                      .services = screen.services,
                                      .window = screen.view.window,
                                      .offset = {},
                                      .units = screen.units,
                                      .xScale = screen.plot.header.xScale,
                                      .draft = screen.plot.header.draft,
                                      .draftSizes = screen.plotter.draftSizes,
                                      .mode = mode,
                                      .rules = drawing::kEditorRules};
  return drawing::DrawEntry(drawing, entry);
}

void ShowFailure(platform::Console& console, int messageRow, std::string_view text) {
  console::ShowRefusal(console, {.message = text, .beeps = 2, .end = console::RefusalEnd::kKey},
                       {.row = messageRow});
}

void ShowEntryStatus(platform::Display& display, std::int32_t n,
                     const database::EntryValues& values, std::size_t count) {
  PrintAt(display, 19, 69, text::FormatUsing("ENT #####", static_cast<double>(n)));
  PrintAt(display, 20, 69, text::FormatUsing("CODE ####", values.code));
  PrintAt(display, 21, 69, text::FormatUsing("P1 ######", values.p1));
  PrintAt(display, 22, 69, text::FormatUsing("P2 ######", values.p2));
  PrintAt(display, 23, 69, text::FormatUsing("PTS= ####", static_cast<double>(count)));
}

// Column 77 is enough: the five status texts are 9 characters wide and start at column 69.
void ClearEntryStatus(platform::Display& display) {
  console::ClearScreenArea(display, 19, 69, 23, 77);
}

std::string PlainNumber(float value) {
  text::StringSink sink;
  text::Print(sink, value);
  return sink.text();
}

float AskNumber(platform::Console& console, int messageRow, std::string_view prompt) {
  return console::AskOnRow<float>(console, {.row = messageRow},
                                  {.prompt = prompt, .mark = text::kQuestionMark});
}

}  // namespace orv::orvrevise
