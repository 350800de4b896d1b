#pragma once

// The function menus of the two screen pointing programs, chosen as the user meets them: on an
// EGA screen whose message row held the question before, the panel blanked after the choice.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "pointing/hot_key_menu.h"
#include "support/console_fakes.h"

namespace orv::testing {

struct MenuChoiceCase {
  std::string keys;
  int item;    ///< 1-based
  char typed;  ///< the key that chose it, as typed
};

/// For each case: the item and key that its keys choose, the ten rows of the panel blank after
/// the choice, and the function prompt left on the message row.
inline void ExpectMenuChoices(std::span<const std::string_view> items,
                              const pointing::HotKeyMenuForm& form,
                              std::span<const MenuChoiceCase> cases) {
  for (const MenuChoiceCase& c : cases) {
    SCOPED_TRACE(c.keys);
    FakeConsole fake;
    fake.display.SetMode(platform::ScreenMode::kEga);
    fake.display.Locate(25, 1);
    fake.display.Print("IDENTIFY LINE");
    fake.keys.Type(c.keys);
    platform::Console console = fake.console();
    const pointing::HotKeyChoice choice = pointing::ChooseHotKeyFunction(console, items, form);
    EXPECT_EQ(choice.item, c.item);
    EXPECT_EQ(choice.key, platform::Key::Character(c.typed));
    for (int row = 1; row <= 10; ++row)
      EXPECT_EQ(fake.display.RowText(row), "") << row;
    EXPECT_EQ(fake.display.RowText(25),
              "ENTER DESIRED FUNCTION                  USE HOT KEYS TO SELECT");
  }
}

}  // namespace orv::testing
