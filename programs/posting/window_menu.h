#pragma once

// The posting program's function menu and its window commands, in device units: the prompts
// are worded for the way the user points, a refused window asks for both corners again, and
// leaving at either corner cancels.

#include <string_view>

#include "pointing/frame.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "pointing/pointer.h"
#include "pointing/window_commands.h"

namespace orv::orvspot {

/// The menu: A to H choose 1 to 8, I the ninth, X the last; extended keys choose nothing. The
/// message row is cleared first and rows 1 to 10 blanked after.
extern const pointing::HotKeyMenuForm kFunctionMenu;

/// A prompt in the words of the way the user points.
struct PointingWords {
  std::string_view mouse;
  std::string_view keys;
};

inline constexpr PointingWords kLowerLeftPrompt{
    "PLACE CURSOR AT LOWER LEFT CORNER-LEFT BUTTON TO MARK IT-RIGHT TO EXIT",
    "USE ARROW KEYS TO LOWER LEFT CORNER -ENTER TO SELECT-ESC TO EXIT"};
inline constexpr PointingWords kUpperRightPrompt{
    "PLACE CURSOR AT UPPER RIGHT CORNER-LEFT BUTTON TO MARK IT-RIGHT TO EXIT",
    "USE ARROW KEYS TO UPPER RIGHT CORNER -ENTER TO SELECT-ESC TO EXIT"};
inline constexpr pointing::Refusal kInvalidWindow{"INVALID WINDOW - TRY AGAIN.", 2};
inline constexpr pointing::Refusal kZoomLimits{
    "WINDOW EXCEEDS ZOOM LIMITS - TRY AGAIN W/LARGER AREA.", 2};
inline constexpr pointing::Refusal kAtPlotLimits{"WINDOW IS AT PLOT LIMITS.", 2};

/// B=WINDOW: a refused window asks for both corners again; leaving at either corner cancels.
pointing::WindowOutcome WindowCommand(pointing::Pointer& pointer,
                                      const pointing::ScreenFrame& frame,
                                      const pointing::BoxD& original, pointing::BoxD& current);
/// C=ZOOMOUT: `kCancelled` when refused at the original window.
pointing::WindowOutcome ZoomOutCommand(platform::Console& console, const pointing::BoxD& original,
                                       pointing::BoxD& current);

}  // namespace orv::orvspot
