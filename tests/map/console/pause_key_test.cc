/*
 * Checks how a running loop is paused and stopped. The loop polls QuitRequested; when F9 is the
 * next key, that call takes it, reads one more key and sets the quit flag for q or Q. The flag
 * outlasts further polls until ClearQuitFlag or a later pause answered with another key.
 */
#include "map/console/pause_key.h"

#include <gtest/gtest.h>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

using platform::ExtendedKey;
using platform::Key;

TEST(PauseKeyHandler, F9ThenQOfEitherCaseQuits) {
  for (char q : {'q', 'Q'}) {
    orv::testing::FakeKeyboard keys;
    PauseKeyHandler pause(keys);
    // With no key waiting the poll returns at once, so a loop may call it on each round.
    EXPECT_FALSE(pause.QuitRequested());
    keys.Press(ExtendedKey::kF9);
    keys.Type(std::string(1, q));
    EXPECT_TRUE(pause.QuitRequested());
    // The key is kept in upper case, so a caller compares with Q alone.
    EXPECT_EQ(pause.lastKey(), Key::Character('Q'));
    EXPECT_TRUE(pause.QuitRequested());  // the flag stays until cleared
    pause.ClearQuitFlag();
    EXPECT_FALSE(pause.QuitRequested());
  }
}

TEST(PauseKeyHandler, F9ThenAnotherKeyGoesOnAndLeavesLaterKeys) {
  orv::testing::FakeKeyboard keys;
  PauseKeyHandler pause(keys);
  keys.Press(ExtendedKey::kF9);
  // Enter answers the pause; the Q behind it belongs to whatever the program asks next and must
  // stay queued.
  keys.Type("\rQ");
  EXPECT_FALSE(pause.QuitRequested());
  EXPECT_EQ(pause.lastKey(), Key::Enter());
  EXPECT_EQ(keys.remaining(), 1U);  // a Q without F9 is not a pause
  EXPECT_FALSE(pause.QuitRequested());
  // A second pause answered with another key clears a flag set by the first.
  keys.ReadKey();
  // With the left-over Q read away, F9 is the next key again.
  keys.Press(ExtendedKey::kF9);
  keys.Type("q");
  EXPECT_TRUE(pause.QuitRequested());
  keys.Press(ExtendedKey::kF9);
  keys.Type("x");
  EXPECT_FALSE(pause.QuitRequested());
}

TEST(PauseKeyHandler, AScriptedF9RightAfterAPromptPausesTheLoop) {
  orv::testing::FakeKeyboard keys;
  // Pressed before the handler exists: building the handler must not discard keys typed ahead.
  keys.Press(ExtendedKey::kF9);
  keys.Type("q");
  PauseKeyHandler pause(keys);
  EXPECT_TRUE(pause.QuitRequested());
  EXPECT_EQ(keys.remaining(), 0U);
}

TEST(PauseKeyHandler, ReadsTheKeyThroughTheProgramsKeyWait) {
  orv::testing::FakeKeyboard keys;
  // The wait supplies the answer q by itself, so the typed x stays in the queue; F9 still comes
  // from the keyboard.
  PauseKeyHandler pause(keys, [] { return Key::Character('q'); });
  keys.Press(ExtendedKey::kF9);
  keys.Type("x");
  EXPECT_TRUE(pause.QuitRequested());
  EXPECT_EQ(keys.remaining(), 1U);
}

}  // namespace
}  // namespace orv::console
