#pragma once

// Registered plots: a plot laid onto a sheet that already carries drawing, so that the new
// lines fall on the old ones.
//
// The plot is first written whole to the plot file REGIST.HPG, and the positions that three map
// corners (NW, SW, SE) should have on the sheet are saved in REGIST.PTS with the sheet's P1 and
// P2. The operator then digitizes where those corners really lie, with a sight in the pen holder
// ("DP;", "OD;"), and the plot file is sent to the plotter with every pen position turned,
// scaled and moved so that the saved corners land on the measured ones.
//
// The programs that plot registered share these pieces and compose them in their own order:
// the points file in its two layouts, the replay's plotter set-up, the measuring dialogue, the
// correction, and the sending of the plot file.

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "map/drawing/device.h"
#include "map/drawing/plotter_setup.h"
#include "map/geometry/point.h"
#include "platform/host.h"
#include "text/item_reader.h"

namespace orv::drawing {

inline constexpr std::string_view kRegistrationPointsFile = "REGIST.PTS";
inline constexpr std::string_view kRegistrationPlotFile = "REGIST.HPG";

/// The replay's handshake waits a second after the plotter's answer.
inline constexpr HandshakeStyle kRegisteredHandshake{.pauseAfterAnswer = std::chrono::seconds{1}};

/// The three corners a registered plot is corrected by, in plotter units.
struct RegistrationCorners {
  geometry::PointD northWest;
  geometry::PointD southWest;
  geometry::PointD southEast;
  friend bool operator==(const RegistrationCorners&, const RegistrationCorners&) = default;
};

/// How REGIST.PTS is laid out.
enum class RegistrationLayout : std::uint8_t {
  /// The main program's: the plot control file's name, the sheet, the three corners.
  kWithPlotControlFile,
  /// The posting program's: the sheet and the three corners.
  kSheetFirst,
};

/// What REGIST.PTS holds. Every number is written as a plain number item (sign position, digits,
/// one blank), the items of a line directly after each other.
struct RegistrationPoints {
  /// The plot control file of the plot; kWithPlotControlFile only.
  std::string plotControlFile;
  /// P1 and P2 as the plotter reported them while the plot was set up.
  SheetCorners sheet;
  /// NW, SW and SE in device units, with the plotter's centre offset and no margin.
  std::array<DevicePoint, 3> corners{};
  friend bool operator==(const RegistrationPoints&, const RegistrationPoints&) = default;
};

/// Creates `path` with `points` in `layout` and closes it. Throws the platform's DeviceError.
void WriteRegistrationPoints(std::string_view path, const RegistrationPoints& points,
                             RegistrationLayout layout);

/// Reads `path` in `layout`. Throws the platform's DeviceError: 53 when there is no such file,
/// 62 when it ends early.
RegistrationPoints ReadRegistrationPoints(std::string_view path, RegistrationLayout layout);

/// The saved corners as the correction takes them.
RegistrationCorners SavedCorners(const RegistrationPoints& points);

/// "IN;" with the buffer query, its answer ignored, and a wait: where the main program's replay
/// starts its set-up after the handshake.
void InitialiseAndWait(PlotterDevice& plotter, platform::Clock& clock);

/// "RO;" (and "RO 90;" and a wait when `rotate`), "IP;" and "IW;" each with the buffer query and
/// its answer, a wait, "OP;" and its answer, a wait. Returns the sheet the plotter reports.
SheetCorners ResetAndReadSheet(PlotterDevice& plotter, platform::Clock& clock, bool rotate);

/// "SS;", then velocity and force in their text forms: "VS  10;", "FS  4;".
void WriteSpeedAndForce(HpglDevice& device, float speed, float force);

/// The dialogue in which the operator digitizes the NW, SW and SE corners with the sight in pen
/// holder 1; it ends with the pen put away and a key after "REMOVE DIGITIZING SIGHT AND REPLACE
/// WITH PEN". Returns the three points the plotter reported.
RegistrationCorners MeasureRegistrationCorners(PlotterDevice& plotter,
                                               const platform::Console& console);

/// The azimuth of (dx, dy) in radians, clockwise from the plotter's y axis, with the constants
/// the correction has always used: 0 straight up, 3.1415927 straight down, 1.5707963 to the
/// right, 4.71238899230957 to the left.
double RegistrationAzimuth(double dx, double dy);

/// Readings from which no correction follows: a scale that is not a finite number.
class RegistrationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The turn, scales and shift that carry the saved corners onto the measured ones. The turn is
/// the difference of the SW-SE azimuths; the saved corners are turned about the saved SW; the x
/// scale comes from the SW-SE edge and the y scale from the SW-NW edge.
struct RegistrationCorrection {
  geometry::PointD savedSouthWest;
  geometry::PointD measuredSouthWest;
  double sine = 0;
  double cosine = 1;
  double xScale = 1;
  double yScale = 1;

  /// Where a saved position lands: measured SW + scales x (the position turned about the saved
  /// SW), not yet rounded.
  geometry::PointD Apply(geometry::PointD saved) const;
};

/// Throws RegistrationError when the readings make a scale undefined (SE level with SW, or the
/// turned NW level with the saved SW).
RegistrationCorrection ComputeRegistrationCorrection(const RegistrationCorners& measured,
                                                     const RegistrationCorners& saved);

/// A position line ("PA" x "," y ";") corrected: the numbers between "PA" and the first comma
/// and between it and the first ";", carried by the correction and rounded to the nearest
/// integer, halves to even. A line without a comma and a ";" after it is returned as it is.
std::string CorrectPositionLine(std::string_view line, const RegistrationCorrection& correction);

/// What the sending does with a line that begins with the label terminator (character 3).
enum class LabelTerminatorLines : std::uint8_t {
  kAsTheyAre,  ///< the main program's plot files hold none
  /// The posting program's labels: the line before gets a line end of its own, and the
  /// character is taken off the line.
  kEndTheLabel,
};

/// Sends the lines of a registered plot file one behind the reading: an empty line first, then
/// every line, each "PA" line corrected.
void SendRegisteredPlot(text::ItemReader& plotFile, HpglDevice& plotter,
                        const RegistrationCorrection& correction,
                        LabelTerminatorLines terminators = LabelTerminatorLines::kAsTheyAre);

}  // namespace orv::drawing
