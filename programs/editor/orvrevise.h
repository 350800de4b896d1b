#pragma once

// ORVREVISE: the screen editor of map data bases. Start-up and the cycle of data bases, the main
// loop with its redraw, and the functions of the main menu.

#include "editor/session.h"
#include "platform/host.h"

namespace orv::orvrevise {

/// Starts up and edits data bases until the user leaves. Returns the exit status.
int Run(platform::Platform& platform);

/// The main loop on the open data base, until X=EXIT.
void MainLoop(Session& session);

/// Draws every live entry in the current window (`DrawDataBase`); F9 pauses it, and Q after it
/// leaves the later entries undrawn.
void DrawDataBase(Session& session);

/// Closes the data base pair and opens it again, so that what follows works on the disk.
void ReopenDataBase(platform::Console& console, OpenDataBase& db);

/// A=SELECT: the entry pointed at, and the edits of the function menu.
void EditEntries(Session& session);
/// H=CH.MODE: new entries keyed with the pointer.
void InputEntries(Session& session);
/// G=DRW.GRD: marks at the intersections of a grid over the window.
void DrawGrid(Session& session);
/// I=MEASURE: positions, distances and bearings.
void MeasureMenu(Session& session);

}  // namespace orv::orvrevise
