#pragma once

// The section plot and its plotter module (PLOTLIB).
//
// The module writes HP-GL to a pen plotter or a plot file in its own line forms: a move or a
// draw is one line "PU;PA x , y ;" or "PD;PA x , y ;" with both numbers in their plain form,
// labels are the plotter's own characters ("LB" text ETX), written without a line end so
// that the next instruction follows on the same line, and directions, sizes and slants go
// through fixed templates.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "map/drawing/device.h"
#include "map/drawing/plotter_setup.h"
#include "platform/display.h"
#include "platform/files.h"
#include "sections/section_file.h"

namespace orv::sections {

/// Reads the plotter's device string, the first item of CONFIG8.PLT (`ReadPlotterConfig`).
/// When the file does not open, shows the two configuration lines and gives std::nullopt.
std::optional<std::string> ReadPlotterDevice(platform::Display& display,
                                             const std::string& configDirectory);

/// The plot channel: a pen plotter on its port or a plot file, as an HP-GL device for the
/// set-up and as a line writer for the module's instructions.
class SectionPlotter {
 public:
  explicit SectionPlotter(platform::TextWriter& file);
  explicit SectionPlotter(platform::Device& port);

  drawing::HpglDevice& device() { return *device_; }

  void MoveTo(std::int16_t x, std::int16_t y);  ///< `PlotterMoveTo`
  void DrawTo(std::int16_t x, std::int16_t y);  ///< `PlotterDrawTo`
  void SelectPen(int pen);                      ///< `PlotterSelectPen`: "SP 12;" in full
  void SetCharacterSize(float width, float height);
  void SetLabelDirection(std::int16_t degrees);
  void SetCharacterSlant(std::int16_t degrees);
  /// "LB", the number's text form and ETX, with no line end.
  void WriteLabel(float value);
  void WriteLine(std::string_view line) { device_->WriteLine(line); }

 private:
  void Write(std::string_view text);

  platform::TextWriter* file_ = nullptr;
  platform::Device* port_ = nullptr;
  std::unique_ptr<drawing::HpglDevice> device_;
};

/// What a section is plotted (or exported) with.
struct SectionLayout {
  float base = 0;
  float top = 0;
  float horizontalScale = 1;  ///< plot inches per digitizer unit
  float verticalScale = 1;    ///< elevation units per plot inch
  float tickInterval = 100;
  float xOffset = 0.25F;  ///< inches; at least 0.25
  float yOffset = 0;
  bool gradients = false;
};

/// The smallest x offset, which leaves room for the left ticks.
inline constexpr float kMinXOffset = 0.25F;

/// How far apart the ticks are on the plot, in plotter units: closer than one, they would
/// round onto each other and make no scale.
double TickSpacing(const SectionLayout& layout);

/// The elevations of the ticks, base to top in steps of the interval, both ends included (a
/// loop that runs downward for a negative interval; none when the interval leads away from
/// the top). The interval must not be 0.
std::vector<float> TickElevations(const SectionLayout& layout);

/// The `PercentGradient` of profile row i > 0 and whether it is defined (dD not 0).
struct Gradient {
  float percent = 0;
  bool defined = false;
};
Gradient PercentGradient(const Section& section, std::size_t i);

/// round(v) to a whole number, halves to the even neighbour, in single precision.
float RoundHalfEven(float v);

/// The part of the sheet a section plot covers, in plot inches with the offsets: the frame, the
/// profile and the contacts, with the ticks and labels beside and the marks above them.
drawing::Box SectionExtent(const Section& section, const SectionLayout& layout);

/// Draws the section (`PlotSection` steps 4 to 11) after the set-up, pen and size.
void DrawSection(SectionPlotter& plotter, const Section& section, const SectionLayout& layout,
                 drawing::Point centreOffset, float labelWidth, float labelHeight);

}  // namespace orv::sections
