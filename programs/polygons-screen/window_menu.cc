/*
 * Describes the function menu's form and lets the operator choose a new window by two corners.
 * `WindowCommand` gathers the corners in local variables and writes `current` as its last step,
 * after the tests of order and zoom.
 */
#include "polygons-screen/window_menu.h"

#include "pointing/window_commands.h"
#include "polygons-screen/screen_point.h"

namespace orv::orvpolys {

using geometry::Box;
using geometry::Point;

const pointing::HotKeyMenuForm kFunctionMenu{.coding = pointing::KeyCoding::kSharedCodes,
                                             .keys = {},
                                             .hotColour = 5,
                                             .panelColour = 9,
                                             .blankBefore = {},
                                             .blankAfter = {10, 10},
                                             .clearsMessageRow = true,
                                             .beepsBeforeWait = 0};

void WindowCommand(pointing::Pointer& pointer, const pointing::ScreenFrame& frame,
                   const geometry::Box& original, geometry::Box& current) {
  using pointing::CrossStart;
  platform::Console& console = pointer.console;
  pointing::BlankMessageRow(console.display);
  pointing::ShowMessage(console.display, "ENTER LOWER LEFT CORNER");
  const Point lowerLeft = GetScreenPoint(pointer, frame, CrossStart::kLowerLeft);
  // The first corner stays marked while the second is pointed; the mark is erased before the
  // tests, so a refusal does not leave it behind.
  pointer.cross.Draw(console.display, frame, pointing::InchesToWorld(frame.scale, lowerLeft));
  pointing::ShowMessage(console.display, "ENTER UPPER RIGHT CORNER");
  const Point upperRight = GetScreenPoint(pointer, frame, CrossStart::kUpperRight);
  pointer.cross.Erase(console.display);

  // Tested before the zoom, so that `ZoomOf` gets a window whose corners have passed.
  if (!pointing::CornersInOrder(lowerLeft, upperRight)) {
    pointing::ShowRefusal(console, kInvalidWindow);
    return;
  }
  const Box window{lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
  if (!pointing::WithinZoomLimit(pointing::ZoomOf(original, window))) {
    pointing::ShowRefusal(console, kZoomTooMuch);
    return;
  }
  // Nothing is drawn here; the new window shows once the map is drawn again.
  current = window;
}

}  // namespace orv::orvpolys
