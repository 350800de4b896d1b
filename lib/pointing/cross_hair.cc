/*
 * Runs a keyboard cross-hair: StartOfCross picks a world position, RunCrossHair turns key codes
 * into actions through the caller's table, and CrossHair draws the result. Positions are held in
 * world units but moved in whole pixels, so each movement converts through the frame and back.
 * CrossHair remembers the last pixel drawn for erasing, while CrossState carries the final
 * position and last movement into a later call.
 */
#include "pointing/cross_hair.h"

#include <algorithm>

namespace orv::pointing {
namespace {

constexpr int kArm = 2;  // pixels of each stroke on either side of the centre

}  // namespace

void DrawCross(platform::Display& display, PixelPoint centre, int colour) {
  // Through the display's own inverse, so that each stroke end lands on the pixel meant.
  const auto at = [&](int x, int y) { return display.ToWorld({x, y}); };
  display.Line(at(centre.x, centre.y + kArm), at(centre.x, centre.y - kArm), colour);
  display.Line(at(centre.x - kArm, centre.y), at(centre.x + kArm, centre.y), colour);
}

void DrawCrossAt(platform::Display& display, const ScreenFrame& frame, WorldPoint at, int colour) {
  DrawCross(display, WorldToPixel(frame, at), colour);
}

void CrossHair::Draw(platform::Display& display, const ScreenFrame& frame, WorldPoint at) {
  last_ = WorldToPixel(frame, at);
  DrawCross(display, *last_, colour_);
}

void CrossHair::Move(platform::Display& display, const ScreenFrame& frame, WorldPoint at) {
  // Erasing comes first because Draw overwrites `last_`, the only record of where the old cross
  // stands.
  Erase(display);
  Draw(display, frame, at);
}

void CrossHair::Erase(platform::Display& display) {
  if (last_)
    DrawCross(display, *last_, 0);
  // With no pixel remembered, a second Erase draws nothing.
  last_.reset();
}

CrossOutcome RunCrossHair(platform::Console& console, const ScreenFrame& frame, CrossHair& cross,
                          CrossState& state, WorldPoint start, int step,
                          const CrossHairKeys& keys) {
  using Kind = CrossAction::Kind;
  WorldPoint at = start;
  cross.Draw(console.display, frame, at);
  for (;;) {
    const int code = KeyCode(WaitKey(console.keyboard), keys.coding);
    const auto found = std::find_if(keys.keys.begin(), keys.keys.end(),
                                    [code](const CrossKey& k) { return k.code == code; });
    const bool listed = found != keys.keys.end();
    // An unlisted key gets a default action whose kind is kMove, so `listed` must be tested too,
    // or the key would count as a movement of zero.
    const CrossAction action = listed ? found->action : CrossAction{};
    if (listed && action.kind == Kind::kMove) {
      // With a step of 10, Home (-1, 1) takes pixel (100, 100) to (90, 90).
      PixelPoint pixel = WorldToPixel(frame, at);
      pixel.x += action.dx * step;
      pixel.y -= action.dy * step;  // pixel rows grow downward
      at = PixelToWorld(frame, pixel);
      state.lastMove = pixel;
    } else if (listed && action.kind != Kind::kStep) {
      if (action.kind == Kind::kCancelErasing)
        cross.Erase(console.display);
      // Cancelling stores the position too, so kWhereLeft resumes there.
      state.position = at;
      return {at, action};
    } else {
      if (listed)
        step = action.step;
      // `lastMove` may date from an earlier call with the same `state`; until a movement key has
      // set it, the cross stays put.
      if (keys.otherKeys == OtherKeys::kBackToLastMove && state.lastMove)
        at = PixelToWorld(frame, *state.lastMove);
    }
    cross.Move(console.display, frame, at);
  }
}

WorldPoint NearCorner(const ScreenFrame& frame, Corner corner, int pixels) {
  const PixelRect& v = frame.viewBox;
  const PixelPoint pixel = corner == Corner::kLowerLeft
                               ? PixelPoint{v.left + pixels, v.bottom - pixels}
                               : PixelPoint{v.right - pixels, v.top + pixels};
  return PixelToWorld(frame, pixel);
}

WorldPoint SnapToPixel(const ScreenFrame& frame, WorldPoint at) {
  return PixelToWorld(frame, WorldToPixel(frame, at));
}

WorldPoint StartOfCross(const CrossState& state, const ScreenFrame& frame, CrossStart start,
                        Point passed) {
  switch (start) {
    case CrossStart::kLowerLeft:
      break;
    case CrossStart::kUpperRight:
      return NearCorner(frame, Corner::kUpperRight, kStartInset);
    case CrossStart::kAtPoint:
      return SnapToPixel(frame, InchesToWorld(frame.scale, passed));
    case CrossStart::kWhereLeft:
      if (state.position)
        return *state.position;
      // Nothing remembered yet: leave the switch for the lower-left default.
      break;
  }
  return NearCorner(frame, Corner::kLowerLeft, kStartInset);
}

}  // namespace orv::pointing
