#pragma once

// ORVSPOT: point data posted by classes of values, with symbols and labels, on the screen, a pen
// plotter, a plot file or a registered sheet, and label positions adjusted on the screen.
//
// One posting control file makes one posting run: the map area, the plot's scale and look, the
// posting data file and its shape, and one or more variables, each a value column with its
// classes. The user may move and turn labels on the screen and save them into a new posting
// data file, which posts them where they were put.

#include <string_view>

#include "platform/host.h"

namespace orv::orvspot {

/// The whole program: start-up checks, title screen and symbol set, then posting runs until the
/// user declines another file (status 0). A refused configuration or control file, a map too
/// large to plot or a moved sheet ends it non-zero with its message.
int Run(platform::Platform& platform);

}  // namespace orv::orvspot
