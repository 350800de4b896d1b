#pragma once

// The rose diagram drawn on a device, its table of values, and the diagram as the entries of a
// small cartesian data base.
//
// The sheet of a diagram of radius R is 2R by 2R + 0.2 inches with the centre at (R, R); an
// azimuth g (degrees clockwise from north) is drawn at the mathematical angle 90 - g. Each class
// of at least a tenth of the largest is a petal from a tenth of the radius out to its share of
// it, drawn twice: at its directions and at the opposite ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/map_data_base.h"
#include "map/drawing/device.h"
#include "map/formats/stroke_font.h"
#include "platform/host.h"
#include "rose/bins.h"

namespace orv::orvazim {

/// What the user chose for one diagram.
struct DiagramStyle {
  int pen = 1;
  float radius = 1;       ///< inches
  drawing::Point offset;  ///< inches, added to every point drawn
};

/// The classes scaled by the maximum, so that the largest is 1.
std::vector<double> ScaledBins(const DirectionBins& bins, double maximum);

/// The drawing window of the sheet: (0, 0) to (2R, 2R + 0.2).
drawing::Box DiagramWindow(float radius);

/// Whether a scaled class is drawn: at least the single 0.1.
bool HasPetal(double scaled);

/// Draws the diagram (`DrawRoseFrame`, `DrawRoseAxes`, `DrawRosePetals`): the centre dot and
/// the three circles, the tick marks at every class boundary from 0 to 360, the axis marks, the
/// north mark, the petals and the label "name code" in stroke text, then the pen put away.
/// `lineTypes` are the rescaled lengths of the device's set-up (the middle circles are dashed).
void DrawRoseDiagram(drawing::Device& device, const std::vector<double>& scaled, int width,
                     const DiagramStyle& style, std::string_view label,
                     const formats::StrokeFont& font, const std::array<float, 12>& lineTypes);

/// The label of a diagram: the data base name, a blank and the code's text form.
std::string DiagramLabel(std::string_view dataBaseName, float code);

/// The lines of the printed table (`RoseTable`), without line ends.
std::vector<std::string> RoseTableLines(std::string_view dataBaseName, float code,
                                        Weighting weighting, const DirectionBins& bins,
                                        double maximum);

/// 73 points of a circle, every 5 degrees from 0 to 360 (`CirclePoints`).
std::vector<database::Point> CirclePoints(double cx, double cy, double r);

/// One entry of the diagram data base.
struct DiagramEntry {
  float code = 0;
  std::vector<database::Point> points;
};

/// The entries of the diagram data base in inches on the sheet, without the offsets: each
/// petal and its opposite as closed 5-point lines of code 1, then the tick marks, the axis marks
/// and the three circles as lines of code 2.
std::vector<DiagramEntry> DiagramEntries(const std::vector<double>& scaled, int width,
                                         float radius);

/// The corners of the diagram data base: NW (0, 2R + 0.2), SW (0, 0), SE (2R, 0), NE (2R,
/// 2R + 0.2).
database::Corners DiagramCorners(float radius);

/// The reserved value of a diagram data base's header.
inline constexpr float kDiagramReservedValue = 1;

/// Creates the data base `name` (the caller has made sure it may) and writes the diagram into
/// it. Returns the number of entries written.
std::int32_t WriteDiagramDataBase(std::string_view name, std::string_view title,
                                  const std::vector<double>& scaled, int width, float radius);

}  // namespace orv::orvazim
