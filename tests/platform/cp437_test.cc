/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, by sample
 * characters and by a round trip over the codes 1 to 255.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

TEST(Cp437, BoxDrawingAndOtherCodesMapToTheirUnicodeCharacters) {
  struct Case {
    std::uint8_t code;
    char32_t unicode;
  };
  for (const Case& c :
       {Case{186, U'║'}, Case{187, U'╗'}, Case{188, U'╝'}, Case{200, U'╚'}, Case{201, U'╔'},
        Case{205, U'═'}, Case{179, U'│'}, Case{196, U'─'}, Case{218, U'┌'}, Case{217, U'┘'},
        Case{219, U'█'}, Case{'A', U'A'}, Case{130, U'é'}, Case{225, U'ß'}, Case{248, U'°'},
        Case{241, U'±'}, Case{1, U'☺'}, Case{127, U'⌂'}, Case{255, U'\u00A0'}}) {
    // int{} makes a failure print the code as a number; a std::uint8_t would print as a character.
    EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << int{c.code};
    EXPECT_EQ(UnicodeToCp437(c.unicode), c.code) << int{c.code};
  }
}

TEST(Cp437, EveryCodeComesBackFromItsCharacter) {
  // Code 0 is left out because a blank maps back to 32, not to 0.
  for (int code = 1; code < 256; ++code) {
    const auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);  // a blank is 32, never the blank-looking 0
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
}

}  // namespace
}  // namespace orv::platform
