/*
 * Draws the point table on a device and adds the finishing marks of a sheet. PostPoints filters
 * the rows and hands each remaining one to DrawRowAt, which finds its class, selects the pen, then
 * draws symbol and label. FinishSheet asks its questions and calls the brace, tick and outline
 * routines. Positions stay in plot inches until DevicePosition converts them. The symbol routines
 * share a cache of one symbol in the context, so a pointer from PrepareSymbol holds only until the
 * cache is next replaced.
 */
#include "posting/posting.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "map/console/message_row.h"
#include "map/console/pause_key.h"
#include "map/console/yes_no.h"
#include "map/drawing/posting_plotter.h"
#include "map/geometry/clip.h"
#include "map/geometry/units.h"
#include "posting/dialogue.h"
#include "projection/dms.h"
#include "projection/projection.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvspot {
namespace {

constexpr std::string_view kPauseLegend = "F9 TO PAUSE THEN Q TO EXIT,RET TO CONT";
constexpr float kBraceSymbol = 50;
constexpr float kTickSymbol = 9;
constexpr float kFrameSymbolSize = 100;
/// More marks than this cannot be told apart on any sheet; a spacing that makes them is refused
/// rather than drawn for minutes.
constexpr double kMostTickMarks = 250000;

bool IsScreen(const drawing::Device& device) {
  return device.letter() == drawing::DeviceLetter::kScreen;
}

// The offset passed is 0 because DevicePosition adds the plot offsets later; adding them here as
// well would shift sheet marks twice.
Point MapPointInches(const MapArea& map, PointD v) {
  return {static_cast<float>(drawing::ToPlotInchesWithOffset(v.x, map.mapWindow.xMin, map.xScale,
                                                             map.unitFactor, 0)),
          static_cast<float>(drawing::ToPlotInchesWithOffset(v.y, map.mapWindow.yMin, map.yScale,
                                                             map.unitFactor, 0))};
}

}  // namespace

DevicePoint DevicePosition(const drawing::Device& device, const PlotLook& look, Point inches) {
  if (IsScreen(device))
    return device.ToDevice(inches);
  return device.ToDevice({inches.x + look.xOffset, inches.y + look.yOffset});
}

const ClassLine* ClassOf(const PointRow& row, const VariableSection& section) {
  if (section.classes.empty())
    return nullptr;
  // Without a value column the first class applies whatever the row's class number is, even for a
  // left-out row, so callers must filter those rows themselves.
  if (section.column == 0)
    return &section.classes.front();
  // The lower bound turns away 0 (no class matched) and -1 (left out); the upper bound protects
  // the index below. The returned pointer refers into the section's own list.
  if (row.pointClass < 1 || row.pointClass > static_cast<int>(section.classes.size()))
    return nullptr;
  return &section.classes[static_cast<std::size_t>(row.pointClass - 1)];
}

// An empty result means that nothing is to be posted. A blank identifier in a posted class gives
// an empty string instead.
std::optional<std::string> LabelText(const PointRow& row, const VariableSection& section) {
  const ClassLine* line = ClassOf(row, section);
  if (line == nullptr || !line->posted)
    return std::nullopt;
  if (section.column == 0)
    return text::Trimmed(row.id);
  return text::Trimmed(text::NumberText(row.value));
}

const drawing::PreparedSymbol* PrepareSymbol(PostingContext& context, float number, float size,
                                             float angle) {
  SymbolCache& cache = context.cache;
  // Exact float comparison is enough, since rows of one class pass the very same numbers. Rows
  // that alternate between classes with different symbols prepare one each time.
  if (!cache.symbol || cache.symbol->number != number || cache.symbol->size != size ||
      cache.angle != angle) {
    std::optional<drawing::PreparedSymbol> found =
        drawing::FindSymbol(context.console, context.symbols, number, size, angle);
    // A failed lookup leaves the cache as it was, and the next request for the missing symbol
    // searches again.
    if (!found)
      return nullptr;
    cache.symbol = std::move(found);
    cache.angle = angle;
  }
  return &*cache.symbol;
}

// Places the label along the row's angle, in degrees. A label that would read upside down is
// turned by half a circle and started from its far end, so it still lies on the same side of the
// symbol.
void PostLabel(drawing::Device& device, const PostingContext& context, DevicePoint at,
               const PointRow& row, std::string_view label, float symbolSize, int colour) {
  device.PenUpDown(false);
  device.SetLineType(std::nullopt);
  const std::string text = text::Trimmed(label);
  const int angle = row.angle;
  const float a = static_cast<float>(angle) * geometry::kRadiansPerDegreeSingle;
  // Both ranges include their ends, so 90 and 270 count as rightward. An angle outside 0 to 360
  // counts as leftward.
  const bool right = (angle >= 0 && angle <= 90) || (angle >= 270 && angle <= 360);
  const float w = static_cast<float>(context.look.charWidthUnits);
  const float length = static_cast<float>(text.size());
  float x = at.x;
  float y = at.y;
  float distance = 0;
  if (row.hasAlternate()) {
    device.MoveTo(at, 0);
    const DevicePoint anchor = DevicePosition(device, context.look, row.alternate);
    x = anchor.x;
    y = anchor.y;
    // The alternate position replaces the symbol as the anchor, so no gap for the symbol is added.
    // A leftward label still needs its full length, because it is drawn back towards the anchor.
    distance = right ? 0 : length * w * 1.5F;
  } else {
    // The gap is half the symbol plus a margin, with 1.5 widths allowed per character. For symbol
    // size 20, width 10 and four characters, a label at 0 degrees starts 22.5 units to the right.
    // At 180 degrees the distance is 60 + 10 + 7.5, so it starts 77.5 units to the left and is
    // drawn at angle 0.
    distance =
        right ? symbolSize * 0.5F + w * 1.25F : length * w * 1.5F + symbolSize * 0.5F + w * 0.75F;
  }
  const DevicePoint origin{geometry::ToDeviceUnit(x + std::cos(a) * distance),
                           geometry::ToDeviceUnit(y + std::sin(a) * distance)};
  device.MoveTo(origin, 0);
  drawing::DrawStrokeText(device, origin, text, context.font,
                          {.angle = right ? angle : angle - 180,
                           .slant = 0,
                           .width = context.look.charWidthUnits,
                           .height = context.look.charHeightUnits,
                           .colour = colour});
}

namespace {

void DrawRowAt(drawing::Device& device, PostingContext& context, const PointRow& row,
               DevicePoint at, std::optional<int> colour) {
  const ClassLine* line = ClassOf(row, context.section);
  if (line == nullptr)
    return;
  const int pen = device.SelectPen(line->pen);
  // A given colour changes only the ink; the class's pen is selected either way.
  const int ink = colour.value_or(pen);
  if (const drawing::PreparedSymbol* symbol = PrepareSymbol(context, line->symbol, line->size))
    drawing::DrawSymbolStrokes(device, context.console, at, *symbol, ink);
  // The label does not depend on the symbol: a row whose symbol is missing from the set still gets
  // its text.
  if (const std::optional<std::string> text = LabelText(row, context.section))
    PostLabel(device, context, at, row, *text, line->size, ink);
}

}  // namespace

// Neither the left-out mark nor the plot window is tested here, unlike in PostPoints; the caller
// chooses rows that may be drawn.
void DrawPostedRow(drawing::Device& device, PostingContext& context, const PointRow& row,
                   std::optional<int> colour) {
  DrawRowAt(device, context, row, DevicePosition(device, context.look, row.position), colour);
}

void PostPoints(drawing::Device& device, PostingContext& context,
                std::optional<BoxD> screenWindow) {
  platform::Display& display = context.console.display;
  console::PauseKeyHandler pause(context.console.keyboard);
  ClearRow(display, context.messageRow);
  display.Locate(context.messageRow, 41);
  display.Print(kPauseLegend);
  static const text::UsingTemplate progress("#### \\             \\");
  for (std::size_t i = 0; i < context.table.size(); ++i) {
    const PointRow& row = context.table[i];
    // The plot window is compared in plot inches, before any offset, while the screen window below
    // is compared in device units after conversion.
    if (row.excluded() || geometry::WindowOutcode(row.position, context.map.plotWindow) != 0)
      continue;
    const DevicePoint at = DevicePosition(device, context.look, row.position);
    if (screenWindow && (at.x < screenWindow->xMin || at.x > screenWindow->xMax ||
                         at.y < screenWindow->yMin || at.y > screenWindow->yMax)) {
      continue;
    }
    display.Locate(context.messageRow, 1);
    // The number shown is the row's place in the table, so it jumps where rows are skipped.
    display.Print(progress(static_cast<std::int16_t>(i + 1), row.id));
    DrawRowAt(device, context, row, at, std::nullopt);
    // Checked after a row is finished, so quitting never leaves a symbol without its label.
    // Skipped rows do not reach this check.
    if (pause.QuitRequested())
      break;
  }
}

void OutlineExcludedAreas(drawing::Device& device, PostingContext& context) {
  if (context.exclusion.empty())
    return;
  const int colour = IsScreen(device) ? 15 : device.SelectPen(1);
  for (std::size_t q = 0; q + 4 <= context.exclusion.size(); q += 4) {
    const auto corner = [&](std::size_t k) {
      return DevicePosition(device, context.look,
                            MapPointInches(context.map, context.exclusion[q + k]));
    };
    device.MoveTo(corner(0), 0);
    // Ending with corner 0 closes the outline.
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{0}})
      device.DrawTo(corner(k), colour, 0);
  }
}

void DrawCornerBraces(drawing::Device& device, PostingContext& context) {
  const int colour = device.SelectPen(1);
  device.SetLineType(std::nullopt);
  const drawing::PreparedSymbol* brace = PrepareSymbol(context, kBraceSymbol, kFrameSymbolSize);
  if (brace == nullptr)
    return;
  for (std::size_t k = 0; k < 4; ++k) {
    const auto angle = static_cast<float>(static_cast<double>(k) * -geometry::kQuarterTurn);
    // The angle is the full turn for this corner, not the step from the one before. The turned
    // symbol replaces the cached one, so the drawing below reads the cache and not `brace`.
    context.cache.symbol = drawing::RotateSymbol(context.symbols, *context.cache.symbol, angle);
    // The angle must be recorded with the turned symbol; otherwise a later request for an upright
    // brace would match the cache and get a turned one.
    context.cache.angle = angle;
    const DevicePoint at =
        DevicePosition(device, context.look, MapPointInches(context.map, context.map.projected[k]));
    drawing::DrawSymbolStrokes(device, context.console, at, *context.cache.symbol, colour);
  }
}

namespace {

/// The spacing of the marks, asked until it can be used: map units for cartesian data, whole
/// seconds of arc for geodetic data.
double AskTickDelta(PostingContext& context) {
  const platform::Console& console = context.console;
  for (;;) {
    ClearRow(console.display, context.messageRow);
    double delta = 0;
    if (context.map.geodetic()) {
      const auto [d, m, s] = console::AskOnRow<double, double, double>(
          console, {.row = context.messageRow}, {.prompt = "ENTER DELTA(DD,MM,SS): "});
      delta = projection::WholeArcSeconds(d, m, s);
    } else {
      delta = console::AskOnRow<double>(console, {.row = context.messageRow},
                                        {.prompt = "ENTER DELTA(INCHES): "});
    }
    // A NaN fails the first test and an infinity the second, so the callers' divisions by the
    // spacing have a positive, finite divisor.
    if (delta > 0 && std::isfinite(delta))
      return delta;
    console::ShowRefusal(console, {"THE DELTA MUST BE GREATER THAN 0 - TRY AGAIN", 2},
                         {.row = context.messageRow});
  }
}

// The count is a double so that a tiny spacing gives a large number to refuse, not an integer
// overflow.
struct TickRange {
  double first = 0;
  double count = 0;  ///< marks along the axis
};

}  // namespace

// Lays a grid that starts at or before the map's low edges and may run past its high ones, then
// drops the marks outside the plot window. Geodetic grids are counted in seconds of arc and
// projected mark by mark; cartesian ones are in map units.
void DrawTickMarks(drawing::Device& device, PostingContext& context, bool braces) {
  const platform::Console& console = context.console;
  const int colour = device.SelectPen(1);
  device.SetLineType(std::nullopt);
  const MapArea& map = context.map;
  const double delta = AskTickDelta(context);
  ClearRow(console.display, context.messageRow);

  TickRange xs;
  TickRange ys;
  if (map.geodetic()) {
    const auto floored = [delta](double degrees) {
      // Rounding to whole seconds first keeps a tiny error from dropping an edge to the multiple
      // below. With a spacing of 900, 45.51 degrees is 163836 seconds and becomes 163800.
      return std::floor(std::nearbyint(3600 * degrees) / delta) * delta;
    };
    const auto& c = map.corners;  // NW, SW, SE, NE; latitude first
    // The two corners of a side may differ, so the outermost of each pair is taken to cover the
    // whole map.
    const double south = floored(std::min(c[1].latitude(), c[2].latitude()));
    const double north = floored(std::max(c[0].latitude(), c[3].latitude()));
    const double west = floored(std::min(c[0].longitude(), c[1].longitude()));
    const double east = floored(std::max(c[2].longitude(), c[3].longitude()));
    // Both ends are multiples of the spacing, and the 1 counts the starting mark: a span of 3600
    // at 900 gives five.
    xs = {west, std::floor((east - west) / delta) + 1};
    ys = {south, std::floor((north - south) / delta) + 1};
  } else {
    const double x0 = std::floor(map.mapWindow.xMin / delta);
    const double y0 = std::floor(map.mapWindow.yMin / delta);
    // For a window from 12 to 47 and a spacing of 10 the first mark is 10 and the count 4 + 1 - 1
    // + 1 = 5, so the marks run to 50. The window test below removes 10 and 50.
    xs = {x0 * delta, std::floor(map.mapWindow.xMax / delta) + 1 - x0 + 1};
    ys = {y0 * delta, std::floor(map.mapWindow.yMax / delta) + 1 - y0 + 1};
  }
  // Written as a negated comparison so that a NaN product is refused too.
  if (!(xs.count * ys.count <= kMostTickMarks)) {
    console::ShowRefusal(
        console,
        {"THE DELTA IS TOO SMALL FOR THIS MAP - NO TICK MARKS DRAWN", 2, std::chrono::seconds{2}},
        {.row = context.messageRow});
    ClearRow(console.display, context.messageRow);
    return;
  }
  const drawing::PreparedSymbol* tick = PrepareSymbol(context, kTickSymbol, kFrameSymbolSize);
  if (tick == nullptr)
    return;
  const float tolerance = map.geodetic() ? 0.0001F : 0.001F;
  const Box& window = map.plotWindow;
  std::array<Point, 4> corners{};
  for (std::size_t k = 0; k < corners.size(); ++k)
    corners[k] = MapPointInches(map, map.projected[k]);
  for (double i = 0; i < xs.count; ++i) {
    for (double j = 0; j < ys.count; ++j) {
      // Each mark is worked out from its index, not by adding the spacing repeatedly, so rounding
      // errors do not build up across the grid.
      PointD mark{xs.first + i * delta, ys.first + j * delta};
      if (map.geodetic()) {
        try {
          // The grid holds longitude in x and latitude in y, in seconds; dividing by 3600 gives
          // the degrees the projection takes.
          const projection::PlanePoint p = context.projector.Forward(
              *map.projection, {.longitude = mark.x / 3600, .latitude = mark.y / 3600});
          mark = {p.x, p.y};
        } catch (const projection::ProjectionError&) {
          continue;  // a mark the projection cannot place is not drawn
        }
      }
      const Point inches = MapPointInches(map, mark);
      // The corner test applies only when braces were asked for; without them a mark on a corner
      // is drawn like the others.
      if (geometry::WindowOutcode(inches, window) != 0 ||
          (braces && geometry::NearCorner(inches, corners, tolerance)))
        continue;
      drawing::DrawSymbolStrokes(device, context.console,
                                 DevicePosition(device, context.look, inches), *tick, colour);
    }
  }
}

bool FinishSheet(drawing::Device& device, PostingContext& context) {
  const platform::Console& console = context.console;
  const PlotLook& look = context.look;
  if (look.title) {
    const int colour = device.SelectPen(1);
    device.PenUpDown(false);
    // The offsets are added here directly, without DevicePosition's exception for the screen.
    const DevicePoint origin =
        device.ToDevice({look.titleX + look.xOffset, look.titleY + look.yOffset});
    device.MoveTo(origin, 0);
    drawing::DrawStrokeText(device, origin, context.section.comment, context.font,
                            {.angle = look.titleAngle,
                             .slant = 0,
                             .width = look.charWidthUnits,
                             .height = look.charHeightUnits,
                             .colour = colour});
  }
  // Asked before the tick marks because their drawing needs the answer. The answer stands even
  // when the brace symbol is missing, so the corners then stay without ticks as well.
  const bool braces =
      console::AskYesNoOnRow(console, {.row = context.messageRow}, console::kCornerBracesQuestion);
  if (braces)
    DrawCornerBraces(device, context);
  if (console::AskYesNoOnRow(console, {.row = context.messageRow}, console::kTickMarksQuestion)) {
    DrawTickMarks(device, context, braces);
  }
  if (!context.exclusion.empty() &&
      console::AskYesNoOnRow(console, {.row = context.messageRow}, kOutlineExclusionsQuestion)) {
    OutlineExcludedAreas(device, context);
  }
  // This has to stay last, since the drawing steps above select pen 1 again.
  device.SelectPen(0);
  return braces;
}

}  // namespace orv::orvspot
