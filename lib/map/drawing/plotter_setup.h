#pragma once

// Setting up a plotter or a plot file for a plot, and the handshake that waits for a plotter to
// answer.
//
// The set-up stream is the same in its core for every program that plots: initialise, rotate,
// reset the input and clipping windows, learn the sheet, then speed and force. Where the
// programs differ (whether the two window resets share a line in a plot file, whether rotating
// waits, a device-control line, a closing solid line type, the line-type lengths that are
// rescaled) the difference is a PlotterSetupStyle.

#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map/drawing/device.h"
#include "platform/host.h"

namespace orv::drawing {

/// P1 and P2 of the sheet, in plotter units, as the plotter answers "OP;" or the user types them
/// for a plot file.
struct SheetCorners {
  Point p1;
  Point p2;
  friend bool operator==(const SheetCorners&, const SheetCorners&) = default;
};

/// How one program sets up its plotter.
struct PlotterSetupStyle {
  /// The wait where the plotter needs time after an instruction.
  std::chrono::duration<double> pause{1.0};
  /// Whether "RO 90;" is followed by the wait (on the plot file too).
  bool pauseAfterRotation = true;
  /// Whether a plot file gets "IP;IW;" as one line instead of "IP;" and "IW;".
  bool windowResetsOnOneLine = false;
  /// A device-control line written after the sheet is known, followed by the wait; empty: none.
  std::string_view deviceControl{};
  /// Whether the stream ends with "LT;".
  bool endWithSolidLine = false;
};

/// The short wait of the posting module, where the map programs wait a second: enough for a
/// plotter to take in its initialisation.
inline constexpr std::chrono::duration<double> kPlotterDelay{0.1};

/// ORVANE and ORVREVISE.
inline constexpr PlotterSetupStyle kMapPlotterSetup{};
/// The posting program and the rose diagrams.
inline constexpr PlotterSetupStyle kPostingPlotterSetup{.pause = kPlotterDelay,
                                                        .windowResetsOnOneLine = true};
/// The section plot.
inline constexpr PlotterSetupStyle kSectionPlotterSetup{.pause = kPlotterDelay,
                                                        .pauseAfterRotation = false,
                                                        .windowResetsOnOneLine = true,
                                                        .deviceControl = "\x1b.@1024;1:",
                                                        .endWithSolidLine = true};

struct PlotterSettings {
  bool rotate = false;
  float speed = 0;
  float force = 0;
  /// The sheet a plot file is meant for; a plotter answers its own.
  SheetCorners sheet{};
};

struct PlotterSetup {
  SheetCorners sheet;
  /// Half the sheet when P1 has both coordinates negative (the origin is the sheet's centre),
  /// else (0, 0). Also set on the device.
  Point centreOffset;
  /// The line-type lengths as percentages of the sheet diagonal, one per length given.
  std::vector<float> rescaledLengths;
};

/// A sheet whose P1 and P2 coincide: no line-type length can be made relative to it.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws SheetError for a sheet whose P1 and P2 coincide. A caller that writes a plot file
/// asks this before it creates the file, so that a refused sheet leaves the file as it was.
void CheckSheet(const SheetCorners& sheet);

/// `CentreOffset` of a sheet.
Point CentreOffset(const SheetCorners& sheet);

/// Each length x 1934 / (diagonal x 0.1): the pattern length that HP-GL reads as a percentage
/// of the P1-P2 diagonal. Throws SheetError for a sheet of no size.
std::vector<float> RescaleLineTypes(std::span<const float> lengths, const SheetCorners& sheet);

/// Writes the set-up stream (`InitPlotter`). On the plotter the queries are answered and read,
/// and the sheet is the plotter's; on a plot file the queries are left out and the sheet is
/// `settings.sheet`. Sets the device's centre offset. Throws SheetError, before anything is
/// written to a plot file, when the sheet has no size.
PlotterSetup InitPlotter(HpglDevice& device, const PlotterSettings& settings,
                         std::span<const float> lineTypeLengths, platform::Clock& clock,
                         const PlotterSetupStyle& style = kMapPlotterSetup);

/// The lengths of a line-type table, in order, for InitPlotter.
std::vector<float> LengthsOf(const formats::LineTypeTable& table);

/// How a program reports a plotter that does not answer.
struct HandshakeStyle {
  int beeps = 2;
  /// A wait after each answer (the registered replay waits a second).
  std::chrono::duration<double> pauseAfterAnswer{0};
};

inline constexpr HandshakeStyle kMapHandshake{};
/// The plot spooler and the rose diagrams report without beeps.
inline constexpr HandshakeStyle kQuietHandshake{.beeps = 0};

inline constexpr std::string_view kPlotterRetryingMessage =
    "DEVICE I/O ERROR ON PLOTTER - RETRYING";
inline constexpr std::string_view kHitAnyKeyToRetry = "HIT ANY KEY TO RETRY";

/// "ERROR CODE ", the number with its sign position and one blank, " ON OPENING PLOTTER".
std::string PlotterErrorMessage(int errorNumber);

/// Sends "IN;" and the buffer query until the plotter answers (`PlotterHandshake`). A device
/// I/O error is shown as retrying and tried again at once; any other error is shown with its
/// number and tried again after a key. The end of input ends it like any dialogue.
void PlotterHandshake(PlotterDevice& plotter, const platform::Console& console,
                      const HandshakeStyle& style = kMapHandshake);

}  // namespace orv::drawing
