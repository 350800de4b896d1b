/*
 * Checks that a key gives its DOS string, one character or NUL plus a scan code, and that
 * upper-casing leaves digits and extended keys alone.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace orv::platform {
namespace {

TEST(Key, DosCodeIsOneCharacterOrNulAndScanCode) {
  EXPECT_EQ(Key::Character('a').DosCode(), "a");
  // The explicit length keeps the leading NUL; built from the literal alone, the string would be
  // empty.
  EXPECT_EQ(Key::Extended(ExtendedKey::kUp).DosCode(), std::string("\0H", 2));
  EXPECT_EQ(Key::Extended(ExtendedKey::kF9).DosCode(), std::string("\0C", 2));
}

TEST(Key, UpperChangesLettersOnly) {
  EXPECT_EQ(Key::Character('q').Upper(), Key::Character('Q'));
  EXPECT_EQ(Key::Character('7').Upper(), Key::Character('7'));
  EXPECT_EQ(Key::Extended(ExtendedKey::kLeft).Upper(), Key::Extended(ExtendedKey::kLeft));
}

}  // namespace
}  // namespace orv::platform
