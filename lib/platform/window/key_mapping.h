#pragma once

// The keys of the window as a PC keyboard gives them: printable characters arrive as text and
// become code page 437; Enter, Backspace, Tab, Escape and the extended keys come from the key
// presses themselves.

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace orv::platform::window {

/// The key that a key press gives when it gives no text: Enter 13, Backspace 8, Tab 9,
/// Escape 27, and the cursor, editing and function keys F1 to F10 as extended keys (on the
/// keypad only while Num Lock is off). std::nullopt for every other press, whose character,
/// if any, arrives as text.
std::optional<Key> KeyOfPress(SDL_Keycode code, std::uint16_t modifiers);

/// Whether a press ends the program as Ctrl-C or Ctrl-Break does on the PC.
bool IsInterrupt(SDL_Keycode code, std::uint16_t modifiers);

/// The keys of typed text (UTF-8): one code-page-437 character each; characters that code
/// page 437 lacks are dropped, as a PC keyboard cannot type them.
std::vector<Key> KeysOfText(std::string_view utf8);

}  // namespace orv::platform::window
