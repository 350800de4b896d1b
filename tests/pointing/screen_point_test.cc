/*
 * Runs one pointing at a time on a fake screen where a pixel is 0.01 inch, and checks the plot
 * inches and the status that come back. Clicks or keys are queued first, then the call consumes
 * them up to the one that accepts or cancels. The mouse tests take the position from the click,
 * while the cursor-key tests move a drawn cross by steps. The pointer keeps the cross position
 * between calls, so most cases build a fresh fixture and a few reuse one on purpose.
 */
#include "pointing/screen_point.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace orv::pointing {
namespace {

using platform::ExtendedKey;
using platform::Key;
using platform::MouseButton;
using testing::PointingFixture;

// The tolerance is a thousandth of a pixel, which absorbs float rounding but still catches a
// result that is one pixel off.
void ExpectInches(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << "y";
}

TEST(EditorPointing, LeftClickGivesPlotInchesThroughTheViewport) {
  PointingFixture f(PointingDevice::kMouse);
  // Each call takes one click. The first is 50 pixels right of and 25 above the lower-left corner
  // (100, 150), hence (0.5, 0.25); the second waits for the call at the end of the test.
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kLeft, {300, 50});
  f.fake.display.Locate(f.fake.display.rows(), 1);
  f.fake.display.Print("ENTER POINT");

  const ScreenPoint first = GetScreenPoint(f.pointer, f.frame, PointStatus::kPoint);
  ExpectInches(first.inches, {0.5F, 0.25F});
  EXPECT_EQ(first.status, PointStatus::kPoint);
  EXPECT_EQ(f.MessageRowText(), "");  // blanked before returning

  // The mouse is held to the viewport with the cross-hair shape while it waits, hidden after.
  EXPECT_EQ(f.fake.mouse.limits(), f.frame.viewBox);
  // This must stop the test on failure, because the next lines dereference the shape.
  ASSERT_TRUE(f.fake.mouse.shape());
  EXPECT_EQ(f.fake.mouse.shape()->screenMask[7], 0xC6C7);
  EXPECT_EQ(f.fake.mouse.shape()->cursorMask[0], 0x0440);
  EXPECT_EQ(f.fake.mouse.shape()->hotX, 8);
  EXPECT_FALSE(f.fake.mouse.cursorVisible());
  EXPECT_GE(f.fake.keys.discards(), 1);

  ExpectInches(GetScreenPoint(f.pointer, f.frame, PointStatus::kEnd).inches, {2.0F, 1.0F});
}

TEST(EditorPointing, RightClickTakesTheStatusFromTheNextKey) {
  struct Case {
    Key key;
    PointStatus status;
  };
  // The click fixes the position and the key only chooses the status. A key without a meaning of
  // its own, such as "X" or F1, still ends the call, with kPoint.
  for (const Case& c : {Case{Key::Character('1'), PointStatus::kEnd},
                        Case{Key::Character('2'), PointStatus::kEndPolygon},
                        Case{Key::Character('3'), PointStatus::kEndInterior},
                        Case{Key::Character('e'), PointStatus::kCancel},
                        Case{Key::Character('\x1B'), PointStatus::kCancel},
                        Case{Key::Character('X'), PointStatus::kPoint},
                        Case{Key::Extended(ExtendedKey::kF1), PointStatus::kPoint}}) {
    PointingFixture f(PointingDevice::kMouse);
    f.fake.mouse.Click(MouseButton::kRight, {200, 100});
    f.fake.keys.Press(c.key);
    const ScreenPoint p = GetScreenPoint(f.pointer, f.frame, PointStatus::kPoint);
    EXPECT_EQ(p.status, c.status) << c.key.DosCode();
    ExpectInches(p.inches, {1.0F, 0.5F});
  }
}

TEST(EditorPointing, EnterKeepsThePassedStatusAndTheDigitKeysGiveTheirOwn) {
  struct Case {
    PointStatus passed;
    char key;
    PointStatus returned;
  };
  // In the digit, "E" and Esc cases the passed status differs from the returned one, so merely
  // handing back the argument would fail them.
  for (const Case& c : {Case{PointStatus::kEnd, '\r', PointStatus::kEnd},
                        Case{PointStatus::kEndPolygon, '\r', PointStatus::kEndPolygon},
                        Case{PointStatus::kPoint, '\r', PointStatus::kPoint},
                        Case{PointStatus::kEnd, '0', PointStatus::kPoint},
                        Case{PointStatus::kPoint, '1', PointStatus::kEnd},
                        Case{PointStatus::kEnd, '2', PointStatus::kEndPolygon},
                        Case{PointStatus::kEndPolygon, '3', PointStatus::kEndInterior},
                        Case{PointStatus::kPoint, 'E', PointStatus::kCancel},
                        Case{PointStatus::kPoint, '\x1B', PointStatus::kCancel}}) {
    PointingFixture f(PointingDevice::kCursorKeys);
    f.fake.keys.Type(std::string(1, c.key));
    EXPECT_EQ(GetScreenPoint(f.pointer, f.frame, c.passed).status, c.returned)
        << static_cast<int>(c.passed) << " " << c.key;
  }
}

TEST(EditorPointing, CrossStartsInsideACornerAndMovesByItsStep) {
  // One pixel is 0.01 inch; the cross starts ten pixels inside the lower-left corner for status
  // 0 and inside the upper-right one for status 1.
  struct Case {
    PointStatus start;
    std::vector<Key> keys;
    Point inches;
  };
  const auto c = [](char ch) { return Key::Character(ch); };
  const auto x = [](ExtendedKey k) { return Key::Extended(k); };
  // A step is ten pixels, 0.1 inch, at first; "F" makes it twenty and "S" or Delete one. Home
  // moves up and left, from (0.1, 0.1) to (0.0, 0.2). A letter acts like the extended key whose
  // scan code equals its character code: "G" is Home, "H" up, "K" left, "M" right, "P" down.
  for (const Case& t : {
           Case{PointStatus::kPoint, {}, {0.1F, 0.1F}},
           Case{PointStatus::kEnd, {}, {1.9F, 0.9F}},
           Case{PointStatus::kPoint, {x(ExtendedKey::kHome)}, {0.0F, 0.2F}},
           Case{PointStatus::kPoint, {c('G')}, {0.0F, 0.2F}},
           Case{PointStatus::kPoint, {c('g')}, {0.0F, 0.2F}},
           Case{PointStatus::kPoint, {c('Q')}, {0.2F, 0.0F}},
           Case{PointStatus::kPoint, {x(ExtendedKey::kPageDown)}, {0.2F, 0.0F}},
           Case{PointStatus::kPoint, {c('I'), c('O')}, {0.1F, 0.1F}},
           Case{PointStatus::kPoint, {x(ExtendedKey::kUp), c('H'), c('M')}, {0.2F, 0.3F}},
           Case{PointStatus::kEnd, {x(ExtendedKey::kDown), c('P'), c('K')}, {1.8F, 0.7F}},
           Case{PointStatus::kPoint, {c('F'), x(ExtendedKey::kRight)}, {0.3F, 0.1F}},
           Case{PointStatus::kPoint, {c('s'), x(ExtendedKey::kUp)}, {0.1F, 0.11F}},
           Case{PointStatus::kPoint, {x(ExtendedKey::kDelete), c('M')}, {0.11F, 0.1F}},
           Case{PointStatus::kPoint, {c('Z'), x(ExtendedKey::kF1)}, {0.1F, 0.1F}},
       }) {
    PointingFixture f(PointingDevice::kCursorKeys);
    for (Key k : t.keys)
      f.fake.keys.Press(k);
    // Enter accepts the point. Keys such as "Z" and F1 must neither move the cross nor end the
    // call, so nothing may be left in the queue.
    f.fake.keys.Type("\r");
    const ScreenPoint p = GetScreenPoint(f.pointer, f.frame, t.start);
    ExpectInches(p.inches, t.inches);
    EXPECT_EQ(f.fake.keys.remaining(), 0U);
  }
}

TEST(EditorPointing, StatusTwoStartsAtThePassedPointOnePixelAStep) {
  PointingFixture f(PointingDevice::kCursorKeys);
  f.fake.keys.Press(ExtendedKey::kRight).Press(ExtendedKey::kRight).Press(ExtendedKey::kUp);
  // Two single-pixel steps right and one up reach (1.02, 0.51); "F" then makes the next step
  // twenty pixels, giving 1.22.
  f.fake.keys.Type("F").Press(ExtendedKey::kRight).Type("\r");
  const ScreenPoint p = GetScreenPoint(f.pointer, f.frame, PointStatus::kEndPolygon, {1.0F, 0.5F});
  ExpectInches(p.inches, {1.22F, 0.51F});
  EXPECT_EQ(p.status, PointStatus::kEndPolygon);

  // Any other status starts where the last pointing left the cross, ten pixels a step.
  f.fake.keys.Press(ExtendedKey::kLeft).Type("\r");
  // One step left takes 0.1 inch from 1.22, so the position is carried over from the last call but
  // the twenty-pixel step is not.
  ExpectInches(GetScreenPoint(f.pointer, f.frame, PointStatus{7}).inches, {1.12F, 0.51F});
}

TEST(EditorPointing, EscErasesTheCrossAndEKeepsIt) {
  PointingFixture f(PointingDevice::kCursorKeys);
  f.fake.keys.Type("E");
  EXPECT_EQ(GetScreenPoint(f.pointer, f.frame, PointStatus::kPoint).status, PointStatus::kCancel);
  EXPECT_EQ(f.PixelAtInches({0.1F, 0.1F}), 15);
  EXPECT_EQ(f.PixelAtInches({0.12F, 0.1F}), 15);  // the arms reach two pixels out
  EXPECT_EQ(f.PixelAtInches({0.13F, 0.1F}), 0);

  PointingFixture g(PointingDevice::kCursorKeys);
  // Both keys return kCancel, so only the screen tells them apart. The move comes first to show
  // that Esc erases the cross at its present place, not just at the start.
  g.fake.keys.Press(ExtendedKey::kRight).Type("\x1B");
  EXPECT_EQ(GetScreenPoint(g.pointer, g.frame, PointStatus::kPoint).status, PointStatus::kCancel);
  EXPECT_EQ(g.PixelAtInches({0.1F, 0.1F}), 0);  // moved away from, then erased where it went
  EXPECT_EQ(g.PixelAtInches({0.2F, 0.1F}), 0);
}

TEST(EditorPointing, AcceptedCrossStaysForTheCallerAndMayLeaveTheViewport) {
  PointingFixture f(PointingDevice::kCursorKeys);
  f.fake.keys.Type("KKK\r");  // 30 pixels left of a start 10 pixels inside the edge
  const ScreenPoint p = GetScreenPoint(f.pointer, f.frame, PointStatus::kPoint);
  // The cross goes from pixel column 110 to 80, and (80 - 100) * 0.01 is -0.2. Unlike the mouse,
  // the keys are not held to the viewport, so a caller can receive inches outside the map.
  ExpectInches(p.inches, {-0.2F, 0.1F});

  PointingFixture g(PointingDevice::kCursorKeys);
  g.fake.keys.Type("M\r");
  GetScreenPoint(g.pointer, g.frame, PointStatus::kPoint);
  EXPECT_EQ(g.PixelAtInches({0.2F, 0.1F}), 15);
  EXPECT_EQ(g.PixelAtInches({0.1F, 0.1F}), 0);  // the start's cross was erased on the move
}

}  // namespace
}  // namespace orv::pointing
