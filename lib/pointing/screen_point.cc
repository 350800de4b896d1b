/*
 * Obtains one map position from the mouse or the keyboard cross-hair and returns it in plot inches
 * with a status. Both branches go through the world coordinates of the given frame and its scale,
 * so the frame must match what the display shows. The status passed in matters only to the
 * keyboard branch, where it selects the starting place and the step and is the answer to a plain
 * Enter.
 */
#include "pointing/screen_point.h"

#include <array>

#include "pointing/keys.h"

namespace orv::pointing {
namespace {

using platform::MouseButton;
using Action = CrossAction;

constexpr std::array<CrossKey, 17> kEditorKeys =
    JoinKeys(PadMovesAndSteps(KeyCoding::kSharedCodes), std::array<CrossKey, 7>{{
                                                            {kEnterCode, Action::Accept()},
                                                            {'0', Action::Accept(0)},
                                                            {'1', Action::Accept(1)},
                                                            {'2', Action::Accept(2)},
                                                            {'3', Action::Accept(3)},
                                                            {'E', Action::Cancel()},
                                                            {kEscapeCode, Action::CancelErasing()},
                                                        }});

// The statuses of the key that follows a right click in the editor; any other key is a point.
std::int16_t StatusAfterRightClick(platform::Keyboard& keyboard) {
  switch (KeyCode(WaitKey(keyboard), KeyCoding::kSharedCodes)) {
    case '1':
      return 1;
    case '2':
      return 2;
    case '3':
      return 3;
    // Both keys give 4, the value of PointStatus::kCancel. The numbers returned here must stay in
    // step with that enum, because GetScreenPoint casts them to it.
    case 'E':
    case kEscapeCode:
      return 4;
    default:
      return 0;
  }
}

CrossStart StartFor(PointStatus status) {
  switch (status) {
    case PointStatus::kPoint:
      return CrossStart::kLowerLeft;
    case PointStatus::kEnd:
      return CrossStart::kUpperRight;
    case PointStatus::kEndPolygon:
      return CrossStart::kAtPoint;
    default:
      return CrossStart::kWhereLeft;
  }
}

}  // namespace

const CrossHairKeys kEditorCrossKeys{KeyCoding::kSharedCodes, kEditorKeys, OtherKeys::kStay};

ScreenPoint GetScreenPoint(Pointer& pointer, const ScreenFrame& frame, PointStatus status,
                           Point passed) {
  platform::Console& console = pointer.console;
  console.mouse.Presses(MouseButton::kLeft);
  console.mouse.Presses(MouseButton::kRight);
  console.keyboard.DiscardTypeAhead();

  ScreenPoint result;
  if (pointer.device == PointingDevice::kMouse) {
    const MouseClick click = WaitForClick(console, frame.viewBox);
    // The position is fixed before the key that follows a right click is awaited. It is filled in
    // even when that key cancels, so callers have to test the status first.
    result.inches = WorldToInches(frame.scale, PixelToWorld(frame, click.at));
    if (click.button == MouseButton::kRight)
      result.status = PointStatus{StatusAfterRightClick(console.keyboard)};
  } else {
    const int step = status == PointStatus::kEndPolygon ? kSlowStep : kStartStep;
    const WorldPoint start = StartOfCross(pointer.keyboard, frame, StartFor(status), passed);
    const CrossOutcome outcome = RunCrossHair(console, frame, pointer.cross, pointer.keyboard,
                                              start, step, kEditorCrossKeys);
    result.inches = WorldToInches(frame.scale, outcome.at);
    // An acceptance without a number falls back to the status passed in: given kEnd, Enter returns
    // kEnd, while 3 returns kEndInterior. An ending of any other kind becomes kCancel.
    result.status =
        outcome.ending.kind == CrossAction::Kind::kAccept
            ? PointStatus{outcome.ending.status.value_or(static_cast<std::int16_t>(status))}
            : PointStatus::kCancel;
  }
  BlankMessageRow(console.display);
  return result;
}

}  // namespace orv::pointing
