#pragma once

// Code page 437, the character set of the PC screen, and its mapping to Unicode.
//
// Every one of the 256 codes has a glyph on the screen, the control codes 1..31 and 127
// included (smileys, card suits, arrows); code 0 shows as a blank. Text in files, on the
// display and from the keyboard is code page 437; only the front ends and the host's streams
// speak UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv::platform {

/// The Unicode character that code `c` shows on the screen.
char32_t Cp437ToUnicode(std::uint8_t c);

/// The code that shows `c`, or std::nullopt when code page 437 has none.
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

/// Appends `c` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

/// One UTF-8 sequence decoded from the start of a text.
struct Utf8Decoded {
  enum class Status : std::uint8_t {
    kValid,       ///< `character` and `length` (1..4 bytes) are set
    kIncomplete,  ///< the text is a valid but unfinished beginning of a sequence
    kInvalid,     ///< the first byte begins no valid sequence
  };
  Status status = Status::kInvalid;
  char32_t character = 0;
  std::size_t length = 0;
};
Utf8Decoded DecodeUtf8(std::string_view text);

}  // namespace orv::platform
