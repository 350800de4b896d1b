#pragma once

// The keyboard cross-hair: a small plus sign that the cursor keys move over the map by a step
// of pixels, and the loop that moves it until a key accepts or cancels the position. The
// pointing forms of the programs are built of the pieces at the end: their steps, the numeric
// pad's moves, where the cross starts. They differ only in their key tables, which are data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/host.h"
#include "pointing/frame.h"
#include "pointing/keys.h"

namespace orv::pointing {

/// Draws the plus sign about absolute pixel `centre`: a vertical and a horizontal stroke of five
/// pixels each, in `colour` (0 erases).
void DrawCross(platform::Display& display, PixelPoint centre, int colour);
/// The same about the pixel of world position `at` (`DrawCrossHair` with a colour).
void DrawCrossAt(platform::Display& display, const ScreenFrame& frame, WorldPoint at, int colour);

/// A cross-hair that remembers where it was last drawn, so that it can be erased there.
class CrossHair {
 public:
  explicit CrossHair(int colour) : colour_(colour) {}

  /// Draws a cross at `at` without erasing the last one (mode 2).
  void Draw(platform::Display& display, const ScreenFrame& frame, WorldPoint at);
  /// Erases the last cross and draws one at `at` (mode 1).
  void Move(platform::Display& display, const ScreenFrame& frame, WorldPoint at);
  /// Erases the last cross drawn, where it was drawn (mode 0).
  void Erase(platform::Display& display);

  int colour() const { return colour_; }

 private:
  int colour_;
  std::optional<PixelPoint> last_;
};

/// What a key does to the cross-hair.
struct CrossAction {
  enum class Kind : std::uint8_t {
    kMove,           ///< by `dx`, `dy` steps, y upward
    kStep,           ///< the step becomes `step` pixels
    kAccept,         ///< ends with the position and `status` (empty: the one passed in)
    kCancel,         ///< ends without a position; the cross stays drawn
    kCancelErasing,  ///< ends without a position and erases the cross
  };
  Kind kind = Kind::kMove;
  int dx = 0;
  int dy = 0;
  int step = 0;
  std::optional<std::int16_t> status;

  static constexpr CrossAction Move(int dx, int dy) { return {Kind::kMove, dx, dy, 0, {}}; }
  static constexpr CrossAction Step(int pixels) { return {Kind::kStep, 0, 0, pixels, {}}; }
  static constexpr CrossAction Accept(std::optional<std::int16_t> status = {}) {
    return {Kind::kAccept, 0, 0, 0, status};
  }
  static constexpr CrossAction Cancel() { return {Kind::kCancel, 0, 0, 0, {}}; }
  static constexpr CrossAction CancelErasing() { return {Kind::kCancelErasing, 0, 0, 0, {}}; }
};

struct CrossKey {
  int code = 0;  ///< under the table's `KeyCoding`
  CrossAction action;
};

/// Where the cross-hair goes after a key that changes the step or that the table lacks.
enum class OtherKeys : std::uint8_t {
  kStay,            ///< it is drawn again where it is
  kBackToLastMove,  ///< it goes back to the last pixel that a movement key reached
};

struct CrossHairKeys {
  KeyCoding coding = KeyCoding::kSharedCodes;
  std::span<const CrossKey> keys;
  OtherKeys otherKeys = OtherKeys::kStay;
};

/// The keyboard cross-hair's memory from one pointing to the next.
struct CrossState {
  std::optional<WorldPoint> position;  ///< where the last pointing left the cross
  std::optional<PixelPoint> lastMove;  ///< the last pixel that a movement key reached
};

/// How a cross-hair pointing ended.
struct CrossOutcome {
  WorldPoint at;
  CrossAction ending;  ///< an accepting or cancelling action
};

/// Draws the cross at `start` (mode 2) and reads keys (`WaitKey`) until one accepts or cancels,
/// moving the cross (mode 1) after every other key. Movements go by `step` pixels from the
/// cross's pixel and may leave the viewport. Leaves the final position in `state`.
CrossOutcome RunCrossHair(platform::Console& console, const ScreenFrame& frame, CrossHair& cross,
                          CrossState& state, WorldPoint start, int step, const CrossHairKeys& keys);

/// The world position `pixels` inside a corner of the viewport: right and up from the lower
/// left, or left and down from the upper right.
enum class Corner : std::uint8_t { kLowerLeft, kUpperRight };
WorldPoint NearCorner(const ScreenFrame& frame, Corner corner, int pixels);
/// The world position of the pixel on which `at` lies.
WorldPoint SnapToPixel(const ScreenFrame& frame, WorldPoint at);

// --- the pieces of the pointing forms -----------------------------------------------------------

/// The step, in pixels, with which a keyboard pointing starts unless its form says otherwise.
inline constexpr int kStartStep = 10;
/// The steps, in pixels, that "F" (fast) and "S" (slow) set.
inline constexpr int kFastStep = 20;
inline constexpr int kSlowStep = 1;

/// The numeric pad's eight moves (Home up-left, PgUp up-right, PgDn down-right, End down-left
/// and the four arrows) and the "F" and "S" steps, coded under `coding`. Under
/// `KeyCoding::kSharedCodes` the letters G, I, Q, O, H, P, K and M share the pad's codes and so
/// move as well; under `KeyCoding::kExtendedApart` only the pad's keys move.
constexpr std::array<CrossKey, 10> PadMovesAndSteps(KeyCoding coding) {
  using platform::ExtendedKey;
  const auto code = [coding](ExtendedKey key) { return ExtendedCode(key, coding); };
  return {{
      {code(ExtendedKey::kHome), CrossAction::Move(-1, 1)},
      {code(ExtendedKey::kPageUp), CrossAction::Move(1, 1)},
      {code(ExtendedKey::kPageDown), CrossAction::Move(1, -1)},
      {code(ExtendedKey::kEnd), CrossAction::Move(-1, -1)},
      {code(ExtendedKey::kUp), CrossAction::Move(0, 1)},
      {code(ExtendedKey::kDown), CrossAction::Move(0, -1)},
      {code(ExtendedKey::kLeft), CrossAction::Move(-1, 0)},
      {code(ExtendedKey::kRight), CrossAction::Move(1, 0)},
      {'F', CrossAction::Step(kFastStep)},
      {'S', CrossAction::Step(kSlowStep)},
  }};
}

/// The keys of `common` followed by a form's own `endings`, as one table.
template <std::size_t N, std::size_t M>
constexpr std::array<CrossKey, N + M> JoinKeys(const std::array<CrossKey, N>& common,
                                               const std::array<CrossKey, M>& endings) {
  std::array<CrossKey, N + M> joined{};
  for (std::size_t i = 0; i < N; ++i)
    joined[i] = common[i];
  for (std::size_t i = 0; i < M; ++i)
    joined[N + i] = endings[i];
  return joined;
}

/// Where a keyboard cross starts.
enum class CrossStart : std::uint8_t {
  kLowerLeft,   ///< `kStartInset` pixels inside the viewport's lower-left corner
  kUpperRight,  ///< `kStartInset` pixels inside its upper-right corner
  kAtPoint,     ///< on the pixel of a position passed in plot inches
  kWhereLeft,   ///< where the last pointing left it; before the first, as `kLowerLeft`
};
/// Pixels inside a corner at which `CrossStart::kLowerLeft` and `kUpperRight` start.
inline constexpr int kStartInset = 10;

/// The world position at which a cross starts in `frame`: `passed` (plot inches) is read for
/// `CrossStart::kAtPoint` only, `state` for `CrossStart::kWhereLeft` only.
WorldPoint StartOfCross(const CrossState& state, const ScreenFrame& frame, CrossStart start,
                        Point passed = {});

}  // namespace orv::pointing
