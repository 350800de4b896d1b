/*
 * Polls a pause key for long loops and keeps the resulting stop flag between calls.
 */
#include "map/console/pause_key.h"

#include <utility>

namespace orv::console {

PauseKeyHandler::PauseKeyHandler(platform::Keyboard& keyboard, KeyWait wait)
    : keyboard_(keyboard), wait_(std::move(wait)) {}

bool PauseKeyHandler::QuitRequested() {
  if (keyboard_.TakePauseKey()) {
    const platform::Key key = ReadOneKey(keyboard_, wait_).Upper();
    lastKey_ = key;
    quitFlag_ = key == platform::Key::Character('Q');
  }
  // Without a new pause, the earlier flag stands.
  return quitFlag_;
}

}  // namespace orv::console
