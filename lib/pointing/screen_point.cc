#include "pointing/screen_point.h"

#include <array>

#include "pointing/keys.h"

namespace orv::pointing {
namespace {

using platform::ExtendedKey;
using platform::MouseButton;
using Action = CrossAction;

constexpr int kStartStep = 10;   // pixels
constexpr int kStartInset = 10;  // pixels inside a corner of the viewport
constexpr int kFastStep = 20;
constexpr int kSlowStep = 1;
constexpr int kEscape = 27;
constexpr int kEnter = 13;

constexpr int Code(ExtendedKey key) {
  return static_cast<int>(key);
}

// Under one code per key, the letters share the numeric pad's scan codes.
constexpr std::array<CrossKey, 10> kPadMovesAndSteps{{
    {Code(ExtendedKey::kHome), Action::Move(-1, 1)},
    {Code(ExtendedKey::kPageUp), Action::Move(1, 1)},
    {Code(ExtendedKey::kPageDown), Action::Move(1, -1)},
    {Code(ExtendedKey::kEnd), Action::Move(-1, -1)},
    {Code(ExtendedKey::kUp), Action::Move(0, 1)},
    {Code(ExtendedKey::kDown), Action::Move(0, -1)},
    {Code(ExtendedKey::kLeft), Action::Move(-1, 0)},
    {Code(ExtendedKey::kRight), Action::Move(1, 0)},
    {'F', Action::Step(kFastStep)},
    {'S', Action::Step(kSlowStep)},
}};

template <std::size_t N, std::size_t M>
constexpr std::array<CrossKey, N + M> Join(const std::array<CrossKey, N>& a,
                                           const std::array<CrossKey, M>& b) {
  std::array<CrossKey, N + M> joined{};
  for (std::size_t i = 0; i < N; ++i)
    joined[i] = a[i];
  for (std::size_t i = 0; i < M; ++i)
    joined[N + i] = b[i];
  return joined;
}

constexpr std::array<CrossKey, 17> kEditorKeys =
    Join(kPadMovesAndSteps, std::array<CrossKey, 7>{{
                                {kEnter, Action::Accept()},
                                {'0', Action::Accept(0)},
                                {'1', Action::Accept(1)},
                                {'2', Action::Accept(2)},
                                {'3', Action::Accept(3)},
                                {'E', Action::Cancel()},
                                {kEscape, Action::CancelErasing()},
                            }});

constexpr std::array<CrossKey, 11> kPolysKeys =
    Join(kPadMovesAndSteps, std::array<CrossKey, 1>{{{kEnter, Action::Accept()}}});

constexpr std::array<CrossKey, 12> kSpotKeys{{
    {ExtendedCode(ExtendedKey::kHome), Action::Move(-1, 1)},
    {ExtendedCode(ExtendedKey::kPageUp), Action::Move(1, 1)},
    {ExtendedCode(ExtendedKey::kPageDown), Action::Move(1, -1)},
    {ExtendedCode(ExtendedKey::kEnd), Action::Move(-1, -1)},
    {ExtendedCode(ExtendedKey::kUp), Action::Move(0, 1)},
    {ExtendedCode(ExtendedKey::kDown), Action::Move(0, -1)},
    {ExtendedCode(ExtendedKey::kLeft), Action::Move(-1, 0)},
    {ExtendedCode(ExtendedKey::kRight), Action::Move(1, 0)},
    {'F', Action::Step(kFastStep)},
    {'S', Action::Step(kSlowStep)},
    {kEnter, Action::Accept()},
    {kEscape, Action::CancelErasing()},
}};

// The statuses of the key that follows a right click in the editor; any other key is a point.
std::int16_t StatusAfterRightClick(platform::Keyboard& keyboard) {
  switch (KeyCode(WaitKey(keyboard), KeyCoding::kSharedCodes)) {
    case '1':
      return 1;
    case '2':
      return 2;
    case '3':
      return 3;
    case 'E':
    case kEscape:
      return 4;
    default:
      return 0;
  }
}

WorldPoint StartOfCross(const Pointer& pointer, const ScreenFrame& frame, int placement,
                        Point passed) {
  switch (placement) {
    case 0:
      return NearCorner(frame, Corner::kLowerLeft, kStartInset);
    case 1:
      return NearCorner(frame, Corner::kUpperRight, kStartInset);
    case 2:
      return SnapToPixel(frame, InchesToWorld(frame.scale, passed));
    default:
      // Before the first pointing there is no last place; the lower-left start serves.
      return pointer.keyboard.position ? *pointer.keyboard.position
                                       : NearCorner(frame, Corner::kLowerLeft, kStartInset);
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
    result.inches = WorldToInches(frame.scale, PixelToWorld(frame, click.at));
    if (click.button == MouseButton::kRight)
      result.status = PointStatus{StatusAfterRightClick(console.keyboard)};
  } else {
    const auto passedStatus = static_cast<std::int16_t>(status);
    const int step = status == PointStatus::kEndPolygon ? kSlowStep : kStartStep;
    const CrossOutcome outcome =
        RunCrossHair(console, frame, pointer.cross, pointer.keyboard,
                     StartOfCross(pointer, frame, passedStatus, passed), step, kEditorCrossKeys);
    result.inches = WorldToInches(frame.scale, outcome.at);
    result.status = outcome.ending.kind == CrossAction::Kind::kAccept
                        ? PointStatus{outcome.ending.status.value_or(passedStatus)}
                        : PointStatus::kCancel;
  }
  BlankMessageRow(console.display);
  return result;
}

namespace polys {

const CrossHairKeys kCrossKeys{KeyCoding::kSharedCodes, kPolysKeys, OtherKeys::kStay};

Point GetScreenPoint(Pointer& pointer, const ScreenFrame& frame, StartMode mode, Point passed) {
  platform::Console& console = pointer.console;
  WorldPoint at;
  if (pointer.device == PointingDevice::kMouse) {
    at = PixelToWorld(frame, WaitForClick(console, frame.viewBox, RightButton::kHasNoFunction).at);
  } else {
    at = RunCrossHair(console, frame, pointer.cross, pointer.keyboard,
                      StartOfCross(pointer, frame, static_cast<int>(mode), passed), kStartStep,
                      kCrossKeys)
             .at;
  }
  BlankMessageRow(console.display);
  return WorldToInches(frame.scale, at);
}

}  // namespace polys

namespace spot {

const CrossHairKeys kCrossKeys{KeyCoding::kExtendedApart, kSpotKeys, OtherKeys::kBackToLastMove};

std::optional<WorldPoint> GetPointerPosition(Pointer& pointer, const ScreenFrame& frame,
                                             WorldPoint start) {
  platform::Console& console = pointer.console;
  if (pointer.device == PointingDevice::kMouse) {
    const MouseClick click = WaitForClick(console, frame.viewBox);
    if (click.button == MouseButton::kRight)
      return std::nullopt;
    return PixelToWorld(frame, click.at);
  }
  ShowMessage(console.display, kKeyLegend);
  const CrossOutcome outcome =
      RunCrossHair(console, frame, pointer.cross, pointer.keyboard, start, kStartStep, kCrossKeys);
  if (outcome.ending.kind != CrossAction::Kind::kAccept)
    return std::nullopt;
  console.display.Locate(MessageRow(console.display), 1);
  return outcome.at;
}

}  // namespace spot

}  // namespace orv::pointing
