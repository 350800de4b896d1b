/*
 * Supplies the key table and form of the posting menu and the two commands that change the window
 * shown. A window is built from two pointed corners, checked for corner order and then for zoom,
 * and asked for again until it passes or the user leaves. Zooming out needs no pointing and grows
 * the current window by a step. Both commands write the caller's current window only on success,
 * so the result tells the caller whether a redraw is needed.
 */
#include "posting/window_menu.h"

#include <array>

#include "pointing/cross_hair.h"
#include "posting/pointer_position.h"

namespace orv::orvspot {
namespace {

using pointing::BoxD;
using pointing::HotKey;
using pointing::PointD;
using pointing::WindowOutcome;

// The numbers are the items that the caller switches on, so a change here must be matched there
// and in the order of the captions.
constexpr std::array<HotKey, 10> kFunctionKeys{{
    {'A', 1},
    {'B', 2},
    {'C', 3},
    {'D', 4},
    {'E', 5},
    {'F', 6},
    {'G', 7},
    {'H', 8},
    {'I', 9},
    {'X', pointing::kLastItem},
}};

std::string_view InWordsOf(const pointing::Pointer& pointer, const PointingWords& words) {
  return pointer.device == pointing::PointingDevice::kMouse ? words.mouse : words.keys;
}

}  // namespace

const pointing::HotKeyMenuForm kFunctionMenu{.coding = pointing::KeyCoding::kExtendedApart,
                                             .keys = kFunctionKeys,
                                             .hotColour = 15,
                                             .panelColour = 9,
                                             .blankBefore = {},
                                             .blankAfter = {10, 10},
                                             .clearsMessageRow = true,
                                             .beepsBeforeWait = 0};

WindowOutcome WindowCommand(pointing::Pointer& pointer, const pointing::ScreenFrame& frame,
                            const BoxD& original, BoxD& current) {
  using pointing::Corner;
  platform::Console& console = pointer.console;
  for (;;) {
    pointing::BlankMessageRow(console.display);
    pointing::ShowMessage(console.display, InWordsOf(pointer, kLowerLeftPrompt));
    const auto lowerLeft = GetPointerPosition(
        pointer, frame, pointing::NearCorner(frame, Corner::kLowerLeft, kCornerInset));
    if (!lowerLeft)
      return WindowOutcome::kCancelled;
    // The cross shows the first corner while the second is chosen; leaving at the second corner
    // draws it again in colour 0 to remove it.
    pointing::DrawCrossAt(console.display, frame, *lowerLeft, 15);

    pointing::BlankMessageRow(console.display);
    pointing::ShowMessage(console.display, InWordsOf(pointer, kUpperRightPrompt));
    const auto upperRight = GetPointerPosition(
        pointer, frame, pointing::NearCorner(frame, Corner::kUpperRight, kCornerInset));
    if (!upperRight) {
      pointing::DrawCrossAt(console.display, frame, *lowerLeft, 0);
      return WindowOutcome::kCancelled;
    }

    const BoxD window{lowerLeft->x, lowerLeft->y, upperRight->x, upperRight->y};
    // Corner order is tested first, so the zoom is worked out only for a window that has passed
    // it.
    if (!pointing::CornersInOrder(PointD{window.xMin, window.yMin},
                                  PointD{window.xMax, window.yMax})) {
      pointing::ShowRefusal(console, kInvalidWindow);
    } else if (!pointing::WithinZoomLimit(pointing::ZoomOf(original, window))) {
      pointing::ShowRefusal(console, kZoomLimits);
    } else {
      current = window;
      return WindowOutcome::kDone;
    }
  }
}

WindowOutcome ZoomOutCommand(platform::Console& console, const BoxD& original, BoxD& current) {
  // Exact comparison is enough here, because the caller sets the current window to the original by
  // plain copy.
  if (current == original) {
    pointing::ShowRefusal(console, kAtPlotLimits);
    return WindowOutcome::kCancelled;
  }
  current = pointing::GrowByQuarter(current, original);
  return WindowOutcome::kDone;
}

}  // namespace orv::orvspot
