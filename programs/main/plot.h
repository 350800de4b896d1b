#pragma once

// Plotting the current data base: menu item 8.

#include "main/session.h"
#include "platform/host.h"

namespace orv::orvane {

/// Menu item 8: draws the live entries on the screen, the plotter or into a plot file, also as
/// a registered plot.
void RunPlot(Session& session, platform::Platform& platform);

}  // namespace orv::orvane
