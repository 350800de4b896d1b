#pragma once

// ORVAZIM: rose diagrams of the directions of a data base's lines.
//
// One input data base per run. For each code asked for, the lines' directions are binned by
// length or by count into classes of a chosen width, drawn as a rose diagram on the screen, the
// plotter or into a plot file, printed as a table on request, and on request stored as a new
// cartesian data base that the main program plots. The diagram data base may not be the input.

#include <string_view>

#include "map/console/yes_no.h"
#include "platform/host.h"

namespace orv::orvazim {

inline constexpr std::string_view kInputPrompt = "ENTER INPUT DATA BASE NAME: ";
inline constexpr std::string_view kCodePrompt = "ENTER CODE(0 TO EXIT): ";
inline constexpr std::string_view kCannotAnalyze =
    "INVALID REQUEST - CANNOT ANALYZE THIS TYPE OF DATA";
inline constexpr std::string_view kHitAnyKeyToContinue = "HIT ANY KEY TO CONTINUE";
inline constexpr std::string_view kWidthPrompt = "ENTER RADIAL WIDTH IN DEGREES(1 TO 10): ";
inline constexpr std::string_view kNotAMultiple =
    "INVALID RESPONSE - NOT A MULTIPLE OF 360 DEGREES";
inline constexpr std::string_view kStylePrompt = "ENTER PEN,RADIUS,XOFF,YOFF: ";
inline constexpr std::string_view kRadiusRefusal =
    "INVALID RESPONSE - THE RADIUS MUST BE GREATER THAN 0";
inline constexpr std::string_view kWeightingPrompt = "ENTER WEIGHTING OPTION 0=LENGTH, 1=COUNT: ";
inline constexpr std::string_view kWeightingRefusal = "INVALID RESPONSE - USE O OR 1";
inline constexpr std::string_view kAreaCountRefusal =
    "INVALID REQUEST - THIS OPTION NOT SUPPORTED FOR 400-499 DATA";
inline constexpr std::string_view kDevicePrompt = "PLOT TO SCREEN,PLOTTER,DISK? (S,p,d): ";
inline constexpr std::string_view kDiskFilePrompt = "ENTER DISK FILENAME: ";
inline constexpr std::string_view kSheetPrompt = "P1X,P1Y,P2X,P2Y: ";
inline constexpr console::YesNoQuestion kRotatePrompt{.prompt = "ROTATE?(y/N): "};
inline constexpr std::string_view kPlotterReady =
    "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!";
inline constexpr std::string_view kHitAnyKeyWhenReady = "HIT ANY KEY WHEN READY";
inline constexpr std::string_view kNoData =
    "NO DATA AVAILABLE FOR THIS CODE - HIT ANY KEY TO CONTINUE";
inline constexpr console::YesNoQuestion kTableQuestion{
    .prompt = "DO YOU WANT TO PRINT A TABLE OF VALUES?(y/N)"};
inline constexpr console::YesNoQuestion kDataBaseQuestion{
    .prompt = "DO YOU WANT TO CREATE A ORVANE (Cartesian) DATA BASE(y/N)? "};
inline constexpr std::string_view kTitlePrompt = "ENTER TITLE:";

/// The whole program: start-up checks, title screen and font 0, the input data base and its
/// projection, then diagrams until code 0. Returns 0 when the user ends it; a missing
/// configuration file or font 0 ends it non-zero with its message.
int Run(platform::Platform& platform);

}  // namespace orv::orvazim
