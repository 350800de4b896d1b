#pragma once

// The output devices of the drawing layer: the graphics screen, the pen plotter and the plot
// file, behind the primitives that every drawing is made of.
//
// Coordinates reach a device in `PlotterUnit`s (1016 to the inch) on every device. A device adds
// its `PlotterMargin` to every coordinate and subtracts its `CentreOffset`, both fixed by how it
// was set up: the plotter has a margin of 50 units, the screen and plot files none (a plot file
// is sent to a plotter later, which sets up its own sheet). The screen maps the units onto
// pixels through the window its caller has set on the display; the plotter and the plot file
// write the same HP-GL text, one instruction group per line.

#include <cstdint>
#include <optional>
#include <string_view>

#include "map/formats/plotter_config.h"
#include "map/geometry/point.h"
#include "map/geometry/units.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/ports.h"
#include "text/item_reader.h"

namespace orv::drawing {

using geometry::Box;
using geometry::DevicePoint;
using geometry::Point;

/// The first argument of every drawing routine.
enum class DeviceLetter : char {
  kScreen = 'S',
  kPlotter = 'P',
  kPlotFile = 'D',
};

using geometry::kPlotterUnitsPerInch;
/// What the pen plotter adds to every coordinate, so that nothing is drawn on the sheet's edge.
inline constexpr std::int16_t kPlotterMargin = 50;
/// Inches per kilometre: geodetic data bases are drawn from projected kilometres.
inline constexpr float kGeodeticUnitFactor = geometry::kInchesPerKilometreSingle;
inline constexpr float kCartesianUnitFactor = 1.0F;

/// The device coordinate of a position in plot inches (the plot offset already added):
/// round(v x 1016 - shift), halves to the even neighbour, plus the margin, in single precision.
/// A value beyond -32768..32767 is held at the nearer end of that range, never wrapped. A plot
/// whose extent the range cannot hold is refused before it starts (device_range.h), so only
/// what stands out of an extent that fits, a symbol or label on its edge, can meet the limit.
std::int16_t ToDeviceCoordinate(float v, float shift, std::int16_t margin);

/// Plot inches of a data base value: (v - vmin) x factor / scale, where the scale is the map
/// scale denominator for geodetic data bases and the reciprocal of the plot control file's
/// value for cartesian ones.
float ToPlotInches(float factor, double v, double vmin, float scale);

/// The 16-bit screen line style of an HP-GL line pattern; 0 (solid) for any but 1 to 6.
std::uint16_t LineStyleMask(int pattern);

/// A line type as a device sets it: the HP-GL pattern and its length (a percentage of the sheet
/// diagonal), and the style the screen draws it with.
struct LinePattern {
  std::int16_t number = 0;
  float length = 0;
  std::uint16_t screenStyle = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceLetter letter() const = 0;
  std::int16_t margin() const { return margin_; }
  /// Subtracted from every coordinate: the sheet's centre on a plotter whose origin is there,
  /// the map's centre on the screen.
  Point centreOffset() const { return centreOffset_; }
  void SetCentreOffset(Point offset) { centreOffset_ = offset; }

  /// The device position of a point in plot inches, the plot offset already added.
  DevicePoint ToDevice(Point inches) const {
    return {ToDeviceCoordinate(inches.x, centreOffset_.x, margin_),
            ToDeviceCoordinate(inches.y, centreOffset_.y, margin_)};
  }

  /// Lifts the pen and moves it to `to`; on the screen the point is set in `colour` (most
  /// callers pass 0, the background) and becomes the graphics cursor.
  virtual void MoveTo(DevicePoint to, int colour) = 0;
  /// A line from the pen position to `to`; on the screen in `colour` and the 16-bit `style`
  /// (0 solid).
  virtual void DrawTo(DevicePoint to, int colour, std::uint16_t style) = 0;
  /// A circle of `radius` about `centre` on the screen; the plotter draws it about its pen
  /// position, where the caller has moved it.
  virtual void DrawCircle(DevicePoint centre, std::int16_t radius, int colour) = 0;
  /// Takes pen `pen`; returns the colour the screen draws in from now on.
  virtual int SelectPen(int pen) = 0;
  /// Sets a dashed line type, or solid when `pattern` is empty; returns the screen style.
  virtual std::uint16_t SetLineType(std::optional<LinePattern> pattern) = 0;
  /// Lowers or lifts the pen; nothing on the screen.
  virtual void PenUpDown(bool down) = 0;

 protected:
  explicit Device(std::int16_t margin) : margin_(margin) {}

 private:
  std::int16_t margin_;
  Point centreOffset_;
};

/// The graphics screen: a display whose viewport and window the caller has set up.
class ScreenDevice final : public Device {
 public:
  explicit ScreenDevice(platform::Display& display) : Device(0), display_(display) {}

  DeviceLetter letter() const override { return DeviceLetter::kScreen; }
  void MoveTo(DevicePoint to, int colour) override;
  void DrawTo(DevicePoint to, int colour, std::uint16_t style) override;
  void DrawCircle(DevicePoint centre, std::int16_t radius, int colour) override;
  int SelectPen(int pen) override { return pen; }
  std::uint16_t SetLineType(std::optional<LinePattern> pattern) override {
    return pattern ? pattern->screenStyle : 0;
  }
  void PenUpDown(bool) override {}

  platform::Display& display() { return display_; }

 private:
  platform::Display& display_;
};

/// A device that writes HP-GL, one instruction group per line.
class HpglDevice : public Device {
 public:
  void MoveTo(DevicePoint to, int colour) override;
  void DrawTo(DevicePoint to, int colour, std::uint16_t style) override;
  void DrawCircle(DevicePoint centre, std::int16_t radius, int colour) override;
  int SelectPen(int pen) override;
  std::uint16_t SetLineType(std::optional<LinePattern> pattern) override;
  void PenUpDown(bool down) override;

  /// Writes one line and its CR LF.
  virtual void WriteLine(std::string_view line) = 0;
  /// The plotter's answers to its queries; nullptr for a plot file, which nothing answers.
  virtual text::ItemReader* answers() { return nullptr; }

 protected:
  using Device::Device;
};

/// The pen plotter on its port, which the caller has opened.
class PlotterDevice final : public HpglDevice {
 public:
  explicit PlotterDevice(platform::Device& port, std::string name = "PLOTTER")
      : HpglDevice(kPlotterMargin), port_(port), answers_(port, std::move(name)) {}

  DeviceLetter letter() const override { return DeviceLetter::kPlotter; }
  void WriteLine(std::string_view line) override;
  text::ItemReader* answers() override { return &answers_; }

 private:
  platform::Device& port_;
  text::ItemReader answers_;
};

/// A plot file (also the file a registered plot is recorded in), which the caller has opened.
class PlotFileDevice final : public HpglDevice {
 public:
  explicit PlotFileDevice(platform::TextWriter& file) : HpglDevice(0), file_(file) {}

  DeviceLetter letter() const override { return DeviceLetter::kPlotFile; }
  void WriteLine(std::string_view line) override { file_.WriteLine(line); }

 private:
  platform::TextWriter& file_;
};

/// The line types of CONFIG8.PLT with their lengths rescaled for the sheet in use.
struct LineTypes {
  formats::LineTypeTable table{};
  std::array<float, formats::kLineTypeCount> rescaled{};
};

/// Sets line type `type` of the table: 0 (and any type outside 1 to 18) is solid. Returns the
/// screen style.
std::uint16_t SetLineType(Device& device, int type, const LineTypes& types);

}  // namespace orv::drawing
