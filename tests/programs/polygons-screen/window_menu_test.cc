/*
 * Checks the function menu and the window command on fakes. The menu tests feed keys to
 * kFunctionMenu and look at the choice and the cell colours; the window test sends pairs of clicks
 * through WindowCommand and looks at the box it updates in place.
 */
#include "polygons-screen/window_menu.h"

#include <gtest/gtest.h>

#include <array>

#include "pointing/fixture.h"
#include "programs/function_menu_check.h"
#include "support/console_fakes.h"

namespace orv::orvpolys {
namespace {

using geometry::Box;
using platform::MouseButton;
using pointing::testing::PointingFixture;

constexpr std::array<std::string_view, 9> kPolysMenu{"B=WINDOW  ", "C=ZOOMOUT ", "D=ORG.WND.",
                                                     "E=RESTART ", "F=EDT.DST.", "0=SELECT  ",
                                                     "1=END LN  ", "2=END POL ", "3=END INT "};

TEST(PolysMenu, ItemsByTheirFirstCharacterAndThePanelBlankedAfter) {
  // Each case gives the keys, the item's position counted from 1 and the character returned: A
  // names no item, so 3 decides, and a lower-case b picks B=WINDOW but comes back as typed.
  const orv::testing::MenuChoiceCase cases[] = {{"0", 6, '0'}, {"A3", 9, '3'}, {"b", 1, 'b'}};
  orv::testing::ExpectMenuChoices(kPolysMenu, kFunctionMenu, cases);
}

TEST(PolysMenu, HotLettersInColourFive) {
  orv::testing::FakeConsole fake;
  fake.display.SetMode(platform::ScreenMode::kEga);
  fake.keys.Type("0");
  platform::Console console = fake.console();
  // The colours as the menu shows them while it waits: this form keeps the panel after.
  pointing::HotKeyMenuForm keep = kFunctionMenu;
  keep.blankAfter = {};
  pointing::ChooseHotKeyFunction(console, kPolysMenu, keep);
  EXPECT_EQ(fake.display.CellAt(7, 69).character, '0');
  EXPECT_EQ(fake.display.CellAt(7, 69).foreground, 5);
  EXPECT_EQ(fake.display.CellAt(7, 70).foreground, 9);
}

TEST(PolysWindow, RefusalsPauseFourSecondsAndLeaveTheWindow) {
  const pointing::ScreenFrame frame{
      .viewBox = {100, 50, 300, 150}, .world = {0, 0, 2, 1}, .scale = pointing::kPlotInchWorld};
  PointingFixture f(pointing::PointingDevice::kMouse, frame);
  const Box original{0, 0, 2, 1};
  Box current = original;
  // At 100 pixels to the inch these are (1.5, 0.75) and then (0.5, 0.25): upper right before lower
  // left, which is refused.
  f.fake.mouse.Click(MouseButton::kLeft, {250, 75}).Click(MouseButton::kLeft, {150, 125});
  WindowCommand(f.pointer, f.frame, original, current);
  EXPECT_EQ(current, original);
  EXPECT_EQ(f.MessageRowText(), "INVALID WINDOW");
  EXPECT_EQ(f.fake.clock.pauses, std::vector<double>{4.0});

  // The same two corners with the lower left first are accepted, giving 0.5 to 1.5 across and 0.25
  // to 0.75 up.
  f.fake.mouse.Click(MouseButton::kLeft, {150, 125}).Click(MouseButton::kLeft, {250, 75});
  WindowCommand(f.pointer, f.frame, original, current);
  EXPECT_NEAR(current.xMin, 0.5, 1e-6);
  EXPECT_NEAR(current.yMax, 0.75, 1e-6);
}

}  // namespace
}  // namespace orv::orvpolys
