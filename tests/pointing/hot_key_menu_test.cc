/*
 * Drives the function menu with typed keys on a fake console and checks the item it returns. The
 * keys are queued before the call, which reads them from the fake keyboard. Afterwards the tests
 * look at what the call left behind: panel text, cell colours, cursor, recorded tones and unread
 * keys.
 */
#include "pointing/hot_key_menu.h"

#include <gtest/gtest.h>

#include <array>

#include "support/console_fakes.h"

namespace orv::pointing {
namespace {

using platform::ExtendedKey;

constexpr std::array<std::string_view, 10> kMainMenu{
    "A=SELECT ", "B=WINDOW ", "C=ZOOMOUT", "D=ORG.WND", "E=REFRESH",
    "F=EDT DST", "G=DRW.GRD", "H=CH.MODE", "I=MEASURE", "X=EXIT   "};
constexpr std::array<std::string_view, 6> kEditMenu{"A=MOVE PT", "B=BREAK  ", "C=CHANGE ",
                                                    "D=DELETE ", "E=REVERSE", "X=EXIT   "};
constexpr std::array<std::string_view, 3> kMeasureMenu{"A=LOCAT.", "B=DST&DIR", "X=EXIT"};

struct MenuFixture {
  explicit MenuFixture(platform::ScreenMode mode = platform::ScreenMode::kEga) {
    fake.display.SetMode(mode);
  }
  // The offset 68 counts from zero, so the panel begins in screen column 69. Row text comes back
  // without trailing blanks, and substr throws on a row shorter than 68 characters; a row expected
  // to be empty is therefore compared whole.
  std::string Panel(int row) const { return fake.display.RowText(row).substr(68); }
  orv::testing::FakeConsole fake;
};

TEST(HotKeyMenu, EditorMenuShowsThePanelAndThePromptInItsColours) {
  MenuFixture f;
  // Row 14 lies below the ten items in rows 2 to 11, so this text goes only if the panel is
  // cleared past its own menu.
  f.fake.display.Locate(14, 69);
  f.fake.display.Print("STALE");
  f.fake.keys.Type("b");
  platform::Console console = f.fake.console();
  const HotKeyChoice choice = ChooseHotKeyFunction(console, kMainMenu, kEditorMenu);
  EXPECT_EQ(choice.item, 2);
  EXPECT_EQ(f.fake.speaker.tones.size(), 1U);  // the beep before the wait
  EXPECT_EQ(f.Panel(1), "FUNCTIONS");
  EXPECT_EQ(f.Panel(2), "A=SELECT");
  EXPECT_EQ(f.Panel(11), "X=EXIT");
  EXPECT_EQ(f.fake.display.RowText(14), "");
  EXPECT_EQ(f.fake.display.RowText(25),
            "ENTER DESIRED FUNCTION                  USE HOT KEYS TO SELECT");
  EXPECT_EQ(f.fake.display.CellAt(2, 69).foreground, 15);  // the hot letter
  EXPECT_EQ(f.fake.display.CellAt(2, 70).foreground, 9);
  EXPECT_EQ(f.fake.display.CellAt(25, 45).foreground, 15);  // "HOT KEYS"
  EXPECT_EQ(f.fake.display.CellAt(25, 41).foreground, 9);
  EXPECT_EQ(f.fake.display.cursorRow(), 25);
  EXPECT_EQ(f.fake.display.cursorColumn(), 1);
}

TEST(HotKeyMenu, EditorKeysChooseByLetterWhateverTheMenusLength) {
  struct Case {
    std::span<const std::string_view> menu;
    std::string keys;
    int item;
    std::size_t beeps;  // the one before the wait included
  };
  // The item is the letter's place in the alphabet, except that "X" gives the last item, 3 of 3
  // here. It can exceed the menu's length: "I" on the six-item menu returns 9.
  for (const Case& c : {
           Case{kMeasureMenu, "C", 3, 1},  // A to C are not tested against the count
           Case{kMeasureMenu, "X", 3, 1},
           Case{kMeasureMenu, "d", 4, 2},  // beyond the menu: a beep, returned all the same
           Case{kEditMenu, "I", 9, 2}, Case{kEditMenu, "e", 5, 1}, Case{kMainMenu, "I", 9, 1},
           Case{kMainMenu, "Z1 a", 1, 4},  // other keys: a beep each and a new wait
       }) {
    MenuFixture f;
    f.fake.keys.Type(c.keys);
    platform::Console console = f.fake.console();
    EXPECT_EQ(ChooseHotKeyFunction(console, c.menu, kEditorMenu).item, c.item) << c.keys;
    EXPECT_EQ(f.fake.speaker.tones.size(), c.beeps) << c.keys;
    EXPECT_EQ(f.fake.keys.remaining(), 0U);
  }
}

TEST(HotKeyMenu, ExtendedKeysCountByTheirScanCodeInTheEditor) {
  // Home has the code of "G" under one code per key.
  MenuFixture f;
  f.fake.keys.Press(ExtendedKey::kHome);
  platform::Console console = f.fake.console();
  EXPECT_EQ(ChooseHotKeyFunction(console, kMainMenu, kEditorMenu).item, 7);
}

TEST(HotKeyMenu, NoColoursOnCga) {
  MenuFixture cga(platform::ScreenMode::kCga);
  // Both cells checked below are ones that EGA shows in 15; here they keep the 7 set before the
  // call.
  cga.fake.display.SetColours(7, 0);
  cga.fake.keys.Type("a");
  platform::Console cgaConsole = cga.fake.console();
  ChooseHotKeyFunction(cgaConsole, kMainMenu, kEditorMenu);
  EXPECT_EQ(cga.fake.display.CellAt(2, 69).foreground, 7);
  EXPECT_EQ(cga.fake.display.CellAt(25, 45).foreground, 7);
}

}  // namespace
}  // namespace orv::pointing
