/*
 * Gets one position from the user, by a single mouse click or by steering a cross-hair from the
 * keyboard, and returns it in world coordinates. Both ways report leaving as an empty result, so
 * callers need not know which device was used.
 */
#include "posting/pointer_position.h"

#include <array>

#include "pointing/keys.h"
#include "pointing/mouse.h"

namespace orv::orvspot {
namespace {

using pointing::CrossAction;
using pointing::CrossKey;
using pointing::KeyCoding;

// The array's length covers the joined pad keys and the two ending keys, so a key added to either
// part changes the 12 as well.
constexpr std::array<CrossKey, 12> kKeys =
    pointing::JoinKeys(pointing::PadMovesAndSteps(KeyCoding::kExtendedApart),
                       std::array<CrossKey, 2>{{
                           {pointing::kEnterCode, CrossAction::Accept()},
                           {pointing::kEscapeCode, CrossAction::CancelErasing()},
                       }});

}  // namespace

const pointing::CrossHairKeys kCrossKeys{KeyCoding::kExtendedApart, kKeys,
                                         pointing::OtherKeys::kBackToLastMove};

std::optional<platform::WorldPoint> GetPointerPosition(pointing::Pointer& pointer,
                                                       const pointing::ScreenFrame& frame,
                                                       platform::WorldPoint start) {
  platform::Console& console = pointer.console;
  // The mouse path uses neither `start` nor the legend. Any button other than the right one picks
  // the point.
  if (pointer.device == pointing::PointingDevice::kMouse) {
    const pointing::MouseClick click = pointing::WaitForClick(console, frame.viewBox);
    if (click.button == platform::MouseButton::kRight)
      return std::nullopt;
    return pointing::PixelToWorld(frame, click.at);
  }
  pointing::ShowMessage(console.display, kKeyLegend);
  const pointing::CrossOutcome outcome = pointing::RunCrossHair(
      console, frame, pointer.cross, pointer.keyboard, start, pointing::kStartStep, kCrossKeys);
  // Testing for acceptance, not for Esc, makes any other ending count as leaving.
  if (outcome.ending.kind != CrossAction::Kind::kAccept)
    return std::nullopt;
  console.display.Locate(pointing::MessageRow(console.display), 1);
  return outcome.at;
}

}  // namespace orv::orvspot
