#pragma once

// The F9 pause of long loops (drawing a data base, searching entries, listing, plotting,
// sending a plot file).
//
// A loop that may be paused owns a PauseKeyHandler for as long as it runs. F9 at a prompt does
// nothing because the prompt reads it as a key of its own; making a handler takes no key, so
// that a script of keys can pause a loop that starts right after a prompt. Between two steps of its work
// (after an entry, a line or a record, never inside one) the loop asks QuitRequested(). When
// F9 was pressed meanwhile, that waits for one more key, without prompt or echo: Q or q sets
// QuitFlag, any other key clears it and the work goes on. The loop stops when it is set.

#include <optional>

#include "map/console/text_screen.h"
#include "platform/input.h"

namespace orv::console {

class PauseKeyHandler {
 public:
  /// `wait` reads the key after F9: empty for the keyboard itself, or the program's own key
  /// wait (the screen editor's).
  explicit PauseKeyHandler(platform::Keyboard& keyboard, KeyWait wait = {});

  /// Serves an F9 pressed since the last call and returns QuitFlag.
  bool QuitRequested();
  bool quitFlag() const { return quitFlag_; }
  void ClearQuitFlag() { quitFlag_ = false; }
  /// The key typed after the last F9, upper-cased; std::nullopt before any pause.
  std::optional<platform::Key> lastKey() const { return lastKey_; }

 private:
  platform::Keyboard& keyboard_;
  KeyWait wait_;
  bool quitFlag_ = false;
  std::optional<platform::Key> lastKey_;
};

}  // namespace orv::console
