#pragma once

// Single keys as the pointing and the hot-key menus read them, and the message row that their
// prompts and refusals use.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "map/console/message_row.h"
#include "platform/host.h"
#include "platform/input.h"

namespace orv::pointing {

using platform::Key;

/// How a form tells keys apart when it looks them up.
enum class KeyCoding : std::uint8_t {
  /// One code per key: a character's code (letters upper-cased), or an extended key's scan
  /// code. "G" and Home are then one key, as are "S" and Delete.
  kSharedCodes,
  /// Characters by their code (letters upper-cased), extended keys apart from every character.
  kExtendedApart,
};

/// What an extended key's scan code is offset by under `KeyCoding::kExtendedApart`.
inline constexpr int kExtendedCodeBase = 256;

/// The code of `key` under `coding`.
int KeyCode(Key key, KeyCoding coding);
/// The code of an extended key under `KeyCoding::kExtendedApart`.
constexpr int ExtendedCode(platform::ExtendedKey key) {
  return kExtendedCodeBase + static_cast<int>(key);
}
/// The code of an extended key under `coding`: its scan code, or `ExtendedCode`.
constexpr int ExtendedCode(platform::ExtendedKey key, KeyCoding coding) {
  return coding == KeyCoding::kSharedCodes ? static_cast<int>(key) : ExtendedCode(key);
}

/// The codes of Enter and Esc, the same under either coding.
inline constexpr int kEnterCode = 13;
inline constexpr int kEscapeCode = 27;

/// Waits for one key, without echo, and returns it with a letter upper-cased (`WaitKey`).
Key WaitKey(platform::Keyboard& keyboard);

/// The last text row of the screen, on which prompts and messages are shown.
int MessageRow(const platform::Display& display);
/// Writes `text` at column 1 of the message row, with no line end (`ShowMessage`).
void ShowMessage(platform::Display& display, std::string_view text);
/// Blanks columns `first` to `last` of the message row and leaves the cursor at `first`.
void BlankMessageRow(platform::Display& display, int first = 1, int last = 79);

/// A form turns down a request on the message row, as every dialogue does.
using console::Refusal;
using console::ShowRefusal;

}  // namespace orv::pointing
