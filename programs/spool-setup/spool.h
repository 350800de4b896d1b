#pragma once

// ORVSPOOL: sends a plot file, written earlier for the plot-file device, to the pen plotter.
//
// The file goes as it stands, line by line, after a handshake with the plotter. Lines are sent
// one behind the reading, so that a line can still be changed when the one after it has been
// seen: a label's terminator (ETX) at the start of a line gets an extra line end before it. The
// plotter's channel is 100 characters wide, so a longer line reaches it broken after each 100
// characters. F9 and then Q stops the sending after the line already read. One file is sent per
// run.

#include <chrono>
#include <string_view>

#include "platform/host.h"

namespace orv::orvspool {

inline constexpr std::string_view kQueuedFilePrompt =
    "ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): ";
inline constexpr std::string_view kQuitAnswer = "QUIT";
inline constexpr std::string_view kQueuedFileError =
    "AN ERROR HAS OCCURRED OPENING QUEUED PLOT FILE";
inline constexpr std::string_view kPlotterReadyMessage =
    "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!";
inline constexpr std::string_view kContinuePrompt = "HIT ANY KEY TO CONTINUE";

/// The output line width of the plotter's channel.
inline constexpr int kPlotLineWidth = 100;
/// The first lines sent are each followed by a short pause, for a plotter that is still
/// settling after its initialisation.
inline constexpr int kPausedLines = 18;
inline constexpr std::chrono::milliseconds kLinePause{5};
/// What ends an HP-GL label.
inline constexpr char kLabelTerminator = '\x03';

/// The whole program: title screen, the plot file question (until a file opens or QUIT), the
/// readiness key, the plotter's channel on the device string of CONFIG8.PLT, the handshake
/// (until the plotter answers), the sending. Returns 0 when the file was sent, stopped or not
/// asked for. A missing CONFIG8.PLT ends the program with its message (ProgramExit 1); a plotter
/// channel that cannot be opened is the platform's DeviceError; a plot that could not be sent
/// whole throws an error that names the file and the reason. Either ends the program non-zero.
int Run(platform::Platform& platform);

}  // namespace orv::orvspool
