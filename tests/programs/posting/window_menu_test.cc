/*
 * Drives the nine-item function menu and the window and zoom-out commands with queued keys and
 * clicks, then checks the outcome, the box, the tones and the screen. Input is queued before a
 * command is called and taken in that order, so the sequence of Type and Click calls is the
 * scenario. The window commands work on two boxes: `original` is the limit, and `current` is
 * rewritten when a command succeeds.
 */
#include "posting/window_menu.h"

#include <gtest/gtest.h>

#include <array>

#include "pointing/fixture.h"
#include "programs/function_menu_check.h"
#include "support/console_fakes.h"

namespace orv::orvspot {
namespace {

using platform::ExtendedKey;
using platform::MouseButton;
using pointing::testing::PointingFixture;

constexpr std::array<std::string_view, 9> kSpotMenu{"A=SELECT  ", "B=WINDOW  ", "C=ZOOMOUT ",
                                                    "D=ORG.WND.", "E=REFRESH ", "F=EDT.DST.",
                                                    "G=DRW GRID", "H=SAVE CHG", "X=EXIT    "};

struct MenuFixture {
  MenuFixture() { fake.display.SetMode(platform::ScreenMode::kEga); }
  orv::testing::FakeConsole fake;
};

TEST(SpotMenu, ExtendedKeysChooseNothing) {
  // Home has the code of "G" where one code stands for both; here extended keys are apart.
  MenuFixture g;
  // Home is first in the queue: had it chosen an item, the result would be that item and not the 9
  // of "x". It accounts for the one tone.
  g.fake.keys.Press(ExtendedKey::kHome).Type("x");
  platform::Console console = g.fake.console();
  EXPECT_EQ(pointing::ChooseHotKeyFunction(console, kSpotMenu, kFunctionMenu).item, 9);
  EXPECT_EQ(g.fake.speaker.tones.size(), 1U);
}

TEST(SpotMenu, LettersChooseAndThePanelIsBlankedAfter) {
  // The ninth entry answers to "i", the letter of its place, as well as to the "x" in its label.
  const orv::testing::MenuChoiceCase cases[] = {{"i", 9, 'i'}, {"h", 8, 'h'}};
  orv::testing::ExpectMenuChoices(kSpotMenu, kFunctionMenu, cases);
}

TEST(SpotWindow, RefusedWindowsAskAgainUntilOneFits) {
  // Device units of a map 2032 x 1016 centred on 0, as the fixture's frame shows it.
  PointingFixture f(pointing::PointingDevice::kMouse);
  const pointing::BoxD original{-1016, -508, 1016, 508};
  pointing::BoxD current = original;
  // A pixel is 10.16 units about a centre at (200, 100), with y growing downwards, so (150, 125)
  // is (-508, -254). The first pair gives the upper right corner before the lower left and is
  // refused; the same corners in the other order are taken.
  f.fake.mouse.Click(MouseButton::kLeft, {250, 75}).Click(MouseButton::kLeft, {150, 125});
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kLeft, {250, 75});
  EXPECT_EQ(WindowCommand(f.pointer, f.frame, original, current), pointing::WindowOutcome::kDone);
  EXPECT_NEAR(current.xMin, -508, 1e-9);
  EXPECT_NEAR(current.yMin, -254, 1e-9);
  EXPECT_NEAR(current.xMax, 508, 1e-9);
  EXPECT_NEAR(current.yMax, 254, 1e-9);
  EXPECT_EQ(f.fake.speaker.tones.size(), 2U);
  EXPECT_EQ(f.fake.clock.pauses, std::vector<double>{1.0});

  // Leaving at the second corner erases the first corner's mark.
  f.fake.display.Clear();
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kRight, {250, 75});
  EXPECT_EQ(WindowCommand(f.pointer, f.frame, original, current),
            pointing::WindowOutcome::kCancelled);
  EXPECT_EQ(f.fake.display.PixelAt(150, 125), 0);
}

TEST(SpotWindow, ZoomOutFromTheOriginalIsRefused) {
  PointingFixture f(pointing::PointingDevice::kMouse);
  platform::Console console = f.fake.console();
  const pointing::BoxD original{-1016, -508, 1016, 508};
  pointing::BoxD current = original;
  EXPECT_EQ(ZoomOutCommand(console, original, current), pointing::WindowOutcome::kCancelled);
  EXPECT_EQ(f.MessageRowText(), "WINDOW IS AT PLOT LIMITS.");
  EXPECT_EQ(f.fake.speaker.tones.size(), 2U);
  // The box grows by half about its centre, from 200 to 300 units a side, and still lies inside
  // `original`.
  current = {-100, -100, 100, 100};
  EXPECT_EQ(ZoomOutCommand(console, original, current), pointing::WindowOutcome::kDone);
  EXPECT_EQ(current, (pointing::BoxD{-150, -150, 150, 150}));
}

}  // namespace
}  // namespace orv::orvspot
