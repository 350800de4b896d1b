#pragma once

// The main program's registered plot: the positions saved while the plot is recorded, and the
// replay onto the sheet once the operator has digitized where its corners lie.

#include <array>
#include <string>

#include "map/database/records.h"
#include "map/drawing/plotter_setup.h"
#include "map/drawing/registered.h"
#include "map/geometry/point.h"
#include "platform/host.h"

namespace orv::orvane {

/// What REGIST.PTS saves for a plot: `corners` are NW, SW and SE in plot inches with the plot
/// offsets added; they are taken to device units with the plotter's centre offset and no
/// margin, where the recorded plot puts them.
drawing::RegistrationPoints RegistrationPointsOf(const std::string& plotControlFile,
                                                 const drawing::SheetCorners& sheet,
                                                 const std::array<geometry::Point, 3>& corners,
                                                 geometry::Point centreOffset);

/// Sends REGIST.HPG to the plotter corrected for where the operator finds the corners: reads
/// REGIST.PTS and the switches of its plot control file (for a data base of `units`), opens the
/// plotter that CONFIG8.PLT of `configDirectory` names and sets it up, stops when the sheet's
/// P1 and P2 are not those saved, has the three corners digitized and sends the plot.
/// The two files are deleted after a replay that ran through; every way of stopping is shown
/// and leaves them on disk.
void ReplayRegisteredPlot(platform::Platform& platform, const std::string& configDirectory,
                          database::Units units);

}  // namespace orv::orvane
