/*
 * Draws a section as HP-GL, on a plotter port or into a plot file, and holds the tick and gradient
 * arithmetic that other menu choices share. PlotSection collects a PlotRequest, opens the target,
 * lets InitPlotter set up the sheet, checks the extent against the device range and then calls
 * DrawSection. SectionPlotter writes the commands to whichever target it was built on. The range
 * check has to precede the drawing, because DeviceFrame narrows coordinates to 16 bits.
 */
#include "sections/plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "map/console/config_check.h"
#include "map/console/yes_no.h"
#include "map/drawing/device_range.h"
#include "map/drawing/hpgl.h"
#include "map/formats/config_files.h"
#include "map/geometry/units.h"
#include "platform/errors.h"
#include "sections/dialogue.h"
#include "sections/orvprofile.h"
#include "sections/section_layout.h"
#include "text/item_reader.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::sections {
namespace {

using platform::Console;
using platform::Display;

constexpr int kTickLength = 100;
constexpr int kLabelLift = 50;
constexpr int kContactMark = 100;
/// Device errors 57 in a row before the operator is asked for a key.
constexpr int kQuickOpenRetries = 5;

/// Section geometry in device units.
struct DeviceFrame {
  const SectionLayout& layout;
  drawing::Point centre;

  // Distance 3 at horizontal scale 2 with offset 1 lies at 7 inches; that times the units per
  // inch, less the centre, is the coordinate.
  std::int16_t X(float distance) const {
    return geometry::ToDeviceUnit((distance * layout.horizontalScale + layout.xOffset) *
                                      geometry::kPlotterUnitsPerInch -
                                  centre.x);
  }
  std::int16_t Y(float elevation) const {
    return geometry::ToDeviceUnit(
        ((elevation - layout.base) / layout.verticalScale + layout.yOffset) *
            geometry::kPlotterUnitsPerInch -
        centre.y);
  }
};

// Returns once the port is open and otherwise keeps trying. The first four device I/O errors each
// wait a second and retry; the fifth, or any other error, shows its message and waits for a key,
// after which four quick tries are available again.
std::unique_ptr<platform::Device> OpenPlotterPort(platform::Platform& platform,
                                                  const std::string& deviceString) {
  Console& console = platform.console;
  int quickTries = 0;
  for (;;) {
    try {
      return platform.ports.OpenPlotter(deviceString);
    } catch (const platform::DeviceError& error) {
      if (error.number() == platform::ErrorNumber::kDeviceIo && ++quickTries < kQuickOpenRetries) {
        console.display.PrintLine(drawing::kPlotterRetryingMessage);
        console.clock.PauseForDevice(std::chrono::seconds{1});
        continue;
      }
      quickTries = 0;
      console.display.PrintLine(error.what());
      console.display.PrintLine(drawing::PlotterErrorMessage(error.code()));
      console.display.PrintLine(drawing::kHitAnyKeyToRetry);
      console.keyboard.ReadKey();
    }
  }
}

void RefuseRange(Console& console, const drawing::DeviceRangeError& refusal) {
  console::ShowKeyRefusal(console, {.keyPrompt = "HIT ANY KEY TO CONTINUE"}, refusal.lines());
}

/// What a plot is asked for, in the order of its questions.
struct PlotRequest {
  SectionLayout layout;
  bool rotate = false;
  std::int16_t pen = 1;
  float speed = 0;
  float force = 0;
  bool onPlotter = true;  ///< P; D is a plot file
  float labelWidth = 0;
  float labelHeight = 0;
};

PlotRequest AskPlotRequest(Console& console) {
  PlotRequest request;
  request.layout = AskSectionLayout(console);
  request.rotate = console::AskYesNo(console, {.prompt = "ROTATE?(y/N) "});
  std::tie(request.pen, request.speed, request.force) =
      text::Ask<std::int16_t, float, float>(console, {.prompt = "ENTER PEN,SPEED,FORCE: "});
  for (;;) {
    const std::string device = AskLetter(console, "ONLINE PLOTTER OR DISK(P,d)?: ", "P");
    if (device == "P" || device == "D") {
      request.onPlotter = device == "P";
      break;
    }
    console.display.PrintLine("INVALID RESPONSE -TRY P OR D");
  }
  request.layout.gradients = AskGradients(console);
  std::tie(request.labelWidth, request.labelHeight) = text::Ask<float, float>(
      console, {.prompt = "ENTER WIDTH AND HEIGHT OF POSTING CHARACTERS: "});
  return request;
}

}  // namespace

// Prints the reason itself and returns no value on failure, leaving the consequence to the caller:
// Run ends the program, PlotSection waits for a key and returns to the menu.
std::optional<std::string> ReadPlotterDevice(Display& display, const std::string& configDirectory) {
  const std::string path = configDirectory + "CONFIG8.PLT";
  try {
    platform::TextReader file(path);
    text::ItemReader items(file);
    return items.ReadString();
  } catch (const platform::DeviceError&) {
    display.PrintLine(console::ConfigFileOpenMessage(formats::ConfigFile::kPlotter));
    display.PrintLine(configDirectory + "(CONFIG8.PLT)");
    display.PrintLine(console::ConfigDirectoryLine(configDirectory));
    return std::nullopt;
  }
}

// Each constructor sets one of the two pointers and wraps the same target in a device for the
// setup calls. Neither target is owned, so it must outlive the plotter.
SectionPlotter::SectionPlotter(platform::TextWriter& file)
    : file_(&file), device_(std::make_unique<drawing::PlotFileDevice>(file)) {}

SectionPlotter::SectionPlotter(platform::Device& port)
    : port_(&port), device_(std::make_unique<drawing::PlotterDevice>(port)) {}

void SectionPlotter::Write(std::string_view text) {
  if (file_ != nullptr)
    file_->Write(text);
  else
    port_->Write(text);
}

// PU lifts the pen before PA moves to the absolute position, so nothing is drawn on the way.
void SectionPlotter::MoveTo(std::int16_t x, std::int16_t y) {
  WriteLine("PU;PA" + text::PrintedNumber(x) + "," + text::PrintedNumber(y) + ";");
}

void SectionPlotter::DrawTo(std::int16_t x, std::int16_t y) {
  WriteLine("PD;PA" + text::PrintedNumber(x) + "," + text::PrintedNumber(y) + ";");
}

void SectionPlotter::SelectPen(int pen) {
  WriteLine(drawing::hpgl::SelectPenLine(pen));
}

void SectionPlotter::SetCharacterSize(float width, float height) {
  WriteLine(text::FormatUsing("SI ###.###, ###.###;", width, height));
}

void SectionPlotter::SetLabelDirection(std::int16_t degrees) {
  // DI takes the run and rise of the text line: 0 degrees gives 1, 0 and 90 degrees gives 0, 1,
  // which reads upward.
  const float angle = static_cast<float>(degrees) * geometry::kRadiansPerDegreeSingle;
  WriteLine(text::FormatUsing("DI ###.###, ###.###;", std::cos(angle), std::sin(angle)));
}

void SectionPlotter::SetCharacterSlant(std::int16_t degrees) {
  const float angle = static_cast<float>(degrees) * geometry::kRadiansPerDegreeSingle;
  WriteLine(text::FormatUsing("SL ###.###;", std::tan(angle)));
}

void SectionPlotter::WriteLabel(float value) {
  // Text after LB is drawn until the character 3 that ends it; without it the commands that follow
  // would be lettered on the paper.
  Write("LB" + text::NumberText(value) + "\x03");
}

float RoundHalfEven(float v) {
  // Follows the current rounding mode, by default to the nearest with ties to even: 2.5 becomes 2
  // and 3.5 becomes 4.
  return std::nearbyint(v);
}

double TickSpacing(const SectionLayout& layout) {
  return std::fabs(static_cast<double>(layout.tickInterval) /
                   static_cast<double>(layout.verticalScale)) *
         static_cast<double>(geometry::kPlotterUnitsPerInch);
}

std::vector<float> TickElevations(const SectionLayout& layout) {
  std::vector<float> ticks;
  const float step = layout.tickInterval;
  // The sign of the step picks the direction. Base 1000, top 1500 and interval 200 give 1000, 1200
  // and 1400; the top itself gets a tick only when a step lands on it. An interval of 0 gives at
  // most the base, because adding it changes nothing.
  for (float e = layout.base; step > 0 ? e <= layout.top : e >= layout.top; e += step) {
    ticks.push_back(e);
    if (e + step == e)
      break;  // a step lost in the elevation's precision would never reach the top
  }
  return ticks;
}

// Needs i between 1 and the last index. From distance 1 to 1.5 at scale 2000 the run is 1000; a
// rise of 100 gives 100 * 100 / 1000 = 10 percent.
Gradient PercentGradient(const Section& section, std::size_t i) {
  const SectionPoint& p = section.profile[i];
  const SectionPoint& q = section.profile[i - 1];
  const float dE = p.elevation - q.elevation;
  const float dD = (p.distance - q.distance) * section.scale;
  // Equal distances would divide by zero. The flag, not the 1000, tells the caller that there is
  // no gradient.
  if (dD == 0)
    return {1000, false};
  return {100 * dE / dD, true};
}

// Expects the range to be checked and the pen and character size to be set. The pen position
// carries over from call to call, so the order of the moves matters.
void DrawSection(SectionPlotter& plotter, const Section& section, const SectionLayout& layout,
                 drawing::Point centreOffset, float labelWidth, float labelHeight) {
  const DeviceFrame frame{layout, centreOffset};
  const std::int16_t x0 = frame.X(0);
  const std::int16_t xE = frame.X(LastDistance(section));
  const std::int16_t yB = frame.Y(layout.base);
  const std::int16_t yT = frame.Y(layout.top);
  const std::vector<float> ticks = TickElevations(layout);
  for (const float e : ticks) {
    plotter.MoveTo(geometry::ToDeviceUnit(x0 - kTickLength), frame.Y(e));
    plotter.DrawTo(x0, frame.Y(e));
  }
  plotter.MoveTo(x0, yT);
  plotter.DrawTo(x0, yB);
  plotter.DrawTo(xE, yB);
  plotter.DrawTo(xE, yT);
  for (const float e : ticks) {
    plotter.MoveTo(xE, frame.Y(e));
    plotter.DrawTo(geometry::ToDeviceUnit(xE + kTickLength), frame.Y(e));
  }
  plotter.SetLabelDirection(0);
  plotter.MoveTo(geometry::ToDeviceUnit(xE + kTickLength), yB);
  plotter.WriteLabel(layout.base);
  plotter.MoveTo(geometry::ToDeviceUnit(xE + kTickLength), yT);
  plotter.WriteLabel(layout.top);
  for (std::size_t i = 0; i < section.profile.size(); ++i) {
    const std::int16_t x = frame.X(section.profile[i].distance);
    const std::int16_t y = frame.Y(section.profile[i].elevation);
    if (i == 0) {
      plotter.MoveTo(x, y);
      continue;
    }
    plotter.DrawTo(x, y);
    const Gradient gradient = PercentGradient(section, i);
    if (layout.gradients && gradient.defined) {
      plotter.MoveTo(x, geometry::ToDeviceUnit(y + kLabelLift));
      plotter.SetLabelDirection(90);
      plotter.SetCharacterSize(labelWidth, labelHeight);
      plotter.WriteLabel(RoundHalfEven(gradient.percent));
      // Labelling took the pen away from the profile; without this move the next segment would
      // start at the label.
      plotter.MoveTo(x, y);
    }
  }
  for (const SectionPoint& c : section.contacts) {
    const std::int16_t x = frame.X(c.distance);
    const std::int16_t y = frame.Y(c.elevation);
    plotter.MoveTo(x, geometry::ToDeviceUnit(y + kContactMark));
    plotter.DrawTo(x, y);
  }
  plotter.WriteLine("SP0;");
}

drawing::Box SectionExtent(const Section& section, const SectionLayout& layout) {
  const auto x = [&](float distance) { return distance * layout.horizontalScale + layout.xOffset; };
  const auto y = [&](float elevation) {
    return (elevation - layout.base) / layout.verticalScale + layout.yOffset;
  };
  // Minimum and maximum are needed because a base above the top, or a negative vertical scale,
  // turns the frame over.
  drawing::Box extent{x(0), std::min(y(layout.base), y(layout.top)), x(LastDistance(section)),
                      std::max(y(layout.base), y(layout.top))};
  // Profile points and contacts may lie outside the base and top, so each can widen the box.
  for (const std::vector<SectionPoint>* points : {&section.profile, &section.contacts}) {
    for (const SectionPoint& p : *points) {
      extent.xMin = std::min(extent.xMin, x(p.distance));
      extent.xMax = std::max(extent.xMax, x(p.distance));
      extent.yMin = std::min(extent.yMin, y(p.elevation));
      extent.yMax = std::max(extent.yMax, y(p.elevation));
    }
  }
  // The ticks and the elevation labels stand out sideways, the contact marks and the gradients
  // upward.
  constexpr float kReach = kTickLength / geometry::kPlotterUnitsPerInch;
  return {extent.xMin - kReach, extent.yMin, extent.xMax + kReach, extent.yMax + kReach};
}

void PlotSection(platform::Platform& platform, SectionState& state) {
  Console& console = platform.console;
  Display& display = console.display;
  display.Clear();
  if (state.section.profile.empty()) {
    Refuse(console, kNoProfile);
    return;
  }
  const PlotRequest request = AskPlotRequest(console);
  const SectionLayout& layout = request.layout;
  drawing::PlotterSettings settings{
      .rotate = request.rotate, .speed = request.speed, .force = request.force};
  // The port and the file are declared before the plotter so that they are destroyed after it, as
  // the plotter keeps pointers to them.
  std::unique_ptr<platform::Device> port;
  std::optional<platform::TextWriter> file;
  std::optional<SectionPlotter> plotter;
  if (request.onPlotter) {
    // Read afresh for each online plot, since a disk plot leaves its file name in plotterDevice.
    const std::optional<std::string> deviceString =
        ReadPlotterDevice(display, state.configDirectory);
    if (!deviceString) {
      display.PrintLine("HIT ANY KEY TO CONTINUE");
      console.keyboard.ReadKey();
      return;
    }
    state.plotterDevice = *deviceString;
    display.PrintLine("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!");
    port = OpenPlotterPort(platform, state.plotterDevice);
    plotter.emplace(*port);
    // The cast holds because this plotter was built from a port, which makes its device a
    // PlotterDevice.
    drawing::PlotterHandshake(static_cast<drawing::PlotterDevice&>(plotter->device()), console,
                              drawing::kQuietHandshake);
  } else {
    for (;;) {
      const std::string name = text::Ask<std::string>(console, {.prompt = "ENTER DISK FILENAME: "});
      const auto [p1x, p1y, p2x, p2y] =
          text::Ask<float, float, float, float>(console, {.prompt = "P1X,P1Y,P2X,P2Y: "});
      settings.sheet = {{p1x, p1y}, {p2x, p2y}};
      try {
        // A file cannot report its sheet, so the typed corners serve to check the range before the
        // file is created; a refused plot leaves an existing file untouched.
        drawing::CheckDeviceRange(SectionExtent(state.section, layout),
                                  drawing::CentreOffset(settings.sheet), 0);
      } catch (const drawing::DeviceRangeError& refusal) {
        RefuseRange(console, refusal);
        return;
      }
      try {
        file.emplace(name, platform::TextWriter::Mode::kCreate);
        state.plotterDevice = name;
        break;
      } catch (const platform::DeviceError& error) {
        display.PrintLine(error.what());
      }
    }
    plotter.emplace(*file);
  }
  try {
    const drawing::PlotterSetup setup = drawing::InitPlotter(
        plotter->device(), settings, {}, console.clock, drawing::kSectionPlotterSetup);
    // On a plotter the centre is known only after the setup, so this is the first check there; for
    // a file it repeats the earlier one with the setup's own centre.
    drawing::CheckDeviceRange(SectionExtent(state.section, layout), setup.centreOffset, 0);
    plotter->SelectPen(request.pen);
    plotter->SetCharacterSize(request.labelWidth, request.labelHeight);
    DrawSection(*plotter, state.section, layout, setup.centreOffset, request.labelWidth,
                request.labelHeight);
    if (file)
      file->Close();
    else
      port->Drain();
  } catch (const drawing::DeviceRangeError& refusal) {
    // The setup has already used the port by the time the range is refused, so its output is
    // drained before the port goes away.
    if (port)
      port->Drain();
    RefuseRange(console, refusal);
  } catch (const platform::DeviceError& error) {
    Refuse(console, std::string("AN ERROR HAS OCCURRED WRITING THE PLOT: ") + error.what());
  }
}

}  // namespace orv::sections
