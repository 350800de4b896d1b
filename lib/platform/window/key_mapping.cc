/*
 * Turns window input into PC keys by two routes that share no state: presses for keys without
 * text, and typed text for printable characters. A character has to come by one route alone or it
 * would be entered twice, so a letter press gives nothing and control characters are dropped from
 * text. The interrupt test is a separate question about a press, since Ctrl-C gives no key here.
 */
#include "platform/window/key_mapping.h"

#include "platform/cp437.h"

namespace orv::platform::window {
namespace {

// Gives the keypad its cursor and editing meaning without looking at Num Lock, so the caller must
// do that first. The middle 5 has no case and gives no key.
std::optional<Key> KeypadKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_KP_7:
      return Key::Extended(ExtendedKey::kHome);
    case SDLK_KP_8:
      return Key::Extended(ExtendedKey::kUp);
    case SDLK_KP_9:
      return Key::Extended(ExtendedKey::kPageUp);
    case SDLK_KP_4:
      return Key::Extended(ExtendedKey::kLeft);
    case SDLK_KP_6:
      return Key::Extended(ExtendedKey::kRight);
    case SDLK_KP_1:
      return Key::Extended(ExtendedKey::kEnd);
    case SDLK_KP_2:
      return Key::Extended(ExtendedKey::kDown);
    case SDLK_KP_3:
      return Key::Extended(ExtendedKey::kPageDown);
    case SDLK_KP_0:
      return Key::Extended(ExtendedKey::kInsert);
    case SDLK_KP_PERIOD:
      return Key::Extended(ExtendedKey::kDelete);
    default:
      return std::nullopt;
  }
}

}  // namespace

// Keypad Enter is matched in the switch, ahead of the Num Lock test, so it gives the same key in
// either state.
std::optional<Key> KeyOfPress(SDL_Keycode code, std::uint16_t modifiers) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter();
    case SDLK_BACKSPACE:
      return Key::Character('\b');
    case SDLK_TAB:
      return Key::Character('\t');
    case SDLK_ESCAPE:
      return Key::Character('\x1b');
    case SDLK_UP:
      return Key::Extended(ExtendedKey::kUp);
    case SDLK_DOWN:
      return Key::Extended(ExtendedKey::kDown);
    case SDLK_LEFT:
      return Key::Extended(ExtendedKey::kLeft);
    case SDLK_RIGHT:
      return Key::Extended(ExtendedKey::kRight);
    case SDLK_HOME:
      return Key::Extended(ExtendedKey::kHome);
    case SDLK_END:
      return Key::Extended(ExtendedKey::kEnd);
    case SDLK_PAGEUP:
      return Key::Extended(ExtendedKey::kPageUp);
    case SDLK_PAGEDOWN:
      return Key::Extended(ExtendedKey::kPageDown);
    case SDLK_INSERT:
      return Key::Extended(ExtendedKey::kInsert);
    case SDLK_DELETE:
      return Key::Extended(ExtendedKey::kDelete);
    case SDLK_F1:
      return Key::Extended(ExtendedKey::kF1);
    case SDLK_F2:
      return Key::Extended(ExtendedKey::kF2);
    case SDLK_F3:
      return Key::Extended(ExtendedKey::kF3);
    case SDLK_F4:
      return Key::Extended(ExtendedKey::kF4);
    case SDLK_F5:
      return Key::Extended(ExtendedKey::kF5);
    case SDLK_F6:
      return Key::Extended(ExtendedKey::kF6);
    case SDLK_F7:
      return Key::Extended(ExtendedKey::kF7);
    case SDLK_F8:
      return Key::Extended(ExtendedKey::kF8);
    case SDLK_F9:
      return Key::Extended(ExtendedKey::kF9);
    case SDLK_F10:
      return Key::Extended(ExtendedKey::kF10);
    default:
      break;
  }
  // With Num Lock on, the keypad types digits, which arrive as text.
  if ((modifiers & KMOD_NUM) == 0)
    return KeypadKey(code);
  return std::nullopt;
}

// KMOD_CTRL holds the bits of both Ctrl keys, so a nonzero overlap is tested rather than equality.
bool IsInterrupt(SDL_Keycode code, std::uint16_t modifiers) {
  return (modifiers & KMOD_CTRL) != 0 && (code == SDLK_c || code == SDLK_PAUSE);
}

// The text "aé€" gives two keys, 97 and 130: é is two bytes of UTF-8 but one code, and the euro
// sign has none.
std::vector<Key> KeysOfText(std::string_view utf8) {
  std::vector<Key> keys;
  while (!utf8.empty()) {
    const Utf8Decoded decoded = DecodeUtf8(utf8);
    // Malformed or incomplete text ends the loop; the keys decoded before it are still returned.
    if (decoded.status != Utf8Decoded::Status::kValid)
      break;
    // The bytes are taken off before the tests below, or a skipped character would be decoded
    // again for ever.
    utf8.remove_prefix(decoded.length);
    // Text brings printable characters only; control keys come as presses.
    if (decoded.character < U' ' || decoded.character == U'\x7f')
      continue;
    if (const auto code = UnicodeToCp437(decoded.character)) {
      keys.push_back(Key::Character(static_cast<char>(*code)));
    }
  }
  return keys;
}

}  // namespace orv::platform::window
