#pragma once

// The polygon builder's function menu and its WINDOW command: the hot keys are the items' first
// characters, and a window that is refused leaves the one shown as it was, as nothing cancels
// the command.

#include <chrono>

#include "map/geometry/point.h"
#include "pointing/frame.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "pointing/pointer.h"

namespace orv::orvpolys {

/// The menu: each item by its first character, in highlight colour 5. The message row is
/// cleared first and rows 1 to 10 blanked after.
extern const pointing::HotKeyMenuForm kFunctionMenu;

inline constexpr pointing::Refusal kInvalidWindow{"INVALID WINDOW", 0, std::chrono::seconds(4)};
inline constexpr pointing::Refusal kZoomTooMuch{"ZOOM IS TOO MUCH", 0, std::chrono::seconds(4)};

/// B=WINDOW: two corners pointed; nothing cancels it, and a refusal leaves `current` as it was.
void WindowCommand(pointing::Pointer& pointer, const pointing::ScreenFrame& frame,
                   const geometry::Box& original, geometry::Box& current);

}  // namespace orv::orvpolys
