/*
 * Turns plot positions into 16-bit device coordinates and carries the drawing primitives out on
 * the display or as HP-GL lines. The HP-GL devices share one set of primitives that end in
 * WriteLine, which the plotter sends to its port with CR LF. A line starts at the pen position, so
 * DrawTo relies on an earlier move or line, and an HP-GL circle relies on the pen already standing
 * at its centre.
 */
#include "map/drawing/device.h"

#include <cmath>
#include <string>

#include "map/drawing/hpgl.h"

namespace orv::drawing {

std::int16_t ToDeviceCoordinate(float v, float shift, std::int16_t margin) {
  // With no shift, 1 inch gives 1016 units and, with the plotter's margin of 50, the coordinate
  // 1066.
  const float units = v * kPlotterUnitsPerInch - shift;
  // A NaN has no place in the range, so the position falls back to the margin alone.
  if (std::isnan(units)) {
    return geometry::ToDeviceUnit(margin);
  }
  // The margin is added to the rounded value before the result is limited to the device range,
  // so that a position just inside the range stays inside after the margin.
  return geometry::ToDeviceUnit(std::nearbyint(static_cast<double>(units)) + margin);
}

float ToPlotInches(float factor, double v, double vmin, float scale) {
  // The subtraction is done in double precision, so a small difference between two large data base
  // values survives; the narrowing to float comes last.
  return static_cast<float>((v - vmin) * factor / scale);
}

std::uint16_t LineStyleMask(int pattern) {
  switch (pattern) {
    case 1:
      return 0xCCCC;
    case 2:
      return 0xF0F0;
    case 3:
      return 0xFF00;
    case 4:
      return 0xFF10;
    case 5:
      return 0xFFF0;
    case 6:
      return 0xFFFE;
    default:
      return 0;
  }
}

namespace {

platform::WorldPoint World(DevicePoint p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

void ScreenDevice::MoveTo(DevicePoint to, int colour) {
  display_.SetPoint(World(to), colour);
}

void ScreenDevice::DrawTo(DevicePoint to, int colour, std::uint16_t style) {
  display_.LineTo(World(to), colour, style);
}

void ScreenDevice::DrawCircle(DevicePoint centre, std::int16_t radius, int colour) {
  display_.Circle(World(centre), radius, colour);
}

void HpglDevice::MoveTo(DevicePoint to, int) {
  WriteLine(hpgl::kPenUp);
  WriteLine(hpgl::PositionLine(to.x, to.y));
}

void HpglDevice::DrawTo(DevicePoint to, int, std::uint16_t) {
  WriteLine(hpgl::kPenDown);
  WriteLine(hpgl::PositionLine(to.x, to.y));
}

void HpglDevice::DrawCircle(DevicePoint, std::int16_t radius, int) {
  WriteLine(hpgl::CircleLine(radius));
}

int HpglDevice::SelectPen(int pen) {
  WriteLine(hpgl::SelectPenLine(pen));
  return pen;
}

std::uint16_t HpglDevice::SetLineType(std::optional<LinePattern> pattern) {
  if (!pattern) {
    WriteLine(hpgl::kSolidLine);
    return 0;
  }
  WriteLine(hpgl::LineTypeLine(pattern->number, pattern->length));
  return pattern->screenStyle;
}

void HpglDevice::PenUpDown(bool down) {
  WriteLine(down ? hpgl::kPenDown : hpgl::kPenUp);
}

void PlotterDevice::WriteLine(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  port_.Write(bytes);
}

std::uint16_t SetLineType(Device& device, int type, const LineTypes& types) {
  if (type < 1 || type > static_cast<int>(formats::kLineTypeCount)) {
    return device.SetLineType(std::nullopt);
  }
  // Types count from 1 and the table from 0: type 18 reads entry 17.
  const auto i = static_cast<std::size_t>(type - 1);
  const std::int16_t number = types.table[i].pattern;
  return device.SetLineType(LinePattern{number, types.rescaled[i], LineStyleMask(number)});
}

}  // namespace orv::drawing
