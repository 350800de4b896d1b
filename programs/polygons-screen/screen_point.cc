/*
 * Turns one mouse click or one accepted keyboard cross into a position in plot inches. Both ways
 * first give a world position in the caller's frame, so a single conversion at the end serves
 * them.
 */
#include "polygons-screen/screen_point.h"

#include <array>

#include "pointing/keys.h"
#include "pointing/mouse.h"

namespace orv::orvpolys {
namespace {

using pointing::CrossAction;
using pointing::CrossKey;
using pointing::KeyCoding;

// The size has to equal the number of pad keys plus one for Enter.
constexpr std::array<CrossKey, 11> kKeys =
    pointing::JoinKeys(pointing::PadMovesAndSteps(KeyCoding::kSharedCodes),
                       std::array<CrossKey, 1>{{{pointing::kEnterCode, CrossAction::Accept()}}});

}  // namespace

const pointing::CrossHairKeys kCrossKeys{KeyCoding::kSharedCodes, kKeys,
                                         pointing::OtherKeys::kStay};

geometry::Point GetScreenPoint(pointing::Pointer& pointer, const pointing::ScreenFrame& frame,
                               pointing::CrossStart start, geometry::Point passed) {
  platform::Console& console = pointer.console;
  platform::WorldPoint at;
  // `start` and `passed` matter to the keyboard cross alone; a click ignores them.
  if (pointer.device == pointing::PointingDevice::kMouse) {
    at = pointing::PixelToWorld(
        frame,
        pointing::WaitForClick(console, frame.viewBox, pointing::RightButton::kHasNoFunction).at);
  } else {
    at = pointing::RunCrossHair(console, frame, pointer.cross, pointer.keyboard,
                                pointing::StartOfCross(pointer.keyboard, frame, start, passed),
                                pointing::kStartStep, kCrossKeys)
             .at;
  }
  pointing::BlankMessageRow(console.display);
  return pointing::WorldToInches(frame.scale, at);
}

}  // namespace orv::orvpolys
