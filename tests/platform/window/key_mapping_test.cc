#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

namespace orv::platform::window {
namespace {

TEST(KeyOfPress, GivesControlAndExtendedKeys) {
  struct Case {
    SDL_Keycode code;
    std::uint16_t modifiers;
    std::optional<Key> expected;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, Key::Character('\r')},
      {SDLK_KP_ENTER, KMOD_NUM, Key::Character('\r')},
      {SDLK_BACKSPACE, 0, Key::Character('\b')},
      {SDLK_ESCAPE, 0, Key::Character('\x1b')},
      {SDLK_TAB, 0, Key::Character('\t')},
      {SDLK_F9, 0, Key::Extended(ExtendedKey::kF9)},
      {SDLK_F10, KMOD_SHIFT, Key::Extended(ExtendedKey::kF10)},
      {SDLK_PAGEDOWN, 0, Key::Extended(ExtendedKey::kPageDown)},
      {SDLK_DELETE, 0, Key::Extended(ExtendedKey::kDelete)},
      // The keypad moves while Num Lock is off and types digits (as text) while it is on.
      {SDLK_KP_8, 0, Key::Extended(ExtendedKey::kUp)},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      {SDLK_KP_PERIOD, 0, Key::Extended(ExtendedKey::kDelete)},
      // Letters arrive as text.
      {SDLK_a, 0, std::nullopt},
      {SDLK_F11, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyOfPress(c.code, c.modifiers), c.expected) << SDL_GetKeyName(c.code);
  }
}

TEST(KeyOfPress, CtrlCEndsInput) {
  EXPECT_TRUE(IsInterrupt(SDLK_c, KMOD_LCTRL));
  EXPECT_TRUE(IsInterrupt(SDLK_PAUSE, KMOD_RCTRL));
  EXPECT_FALSE(IsInterrupt(SDLK_c, KMOD_SHIFT));
}

TEST(KeysOfText, TypedTextBecomesCodePage437) {
  // e acute is 130 and the pound sign 156; the euro sign has no code and is dropped.
  const std::vector<Key> keys = KeysOfText("a\xC3\xA9\xE2\x82\xAC\xC2\xA3");
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], Key::Character('a'));
  EXPECT_EQ(keys[1], Key::Character(static_cast<char>(130)));
  EXPECT_EQ(keys[2], Key::Character(static_cast<char>(156)));
}

}  // namespace
}  // namespace orv::platform::window
