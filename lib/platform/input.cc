/*
 * Gives a key as the bytes a DOS program reads, and folds lower-case ASCII letters to upper case.
 */
#include "platform/input.h"

namespace orv::platform {

std::string Key::DosCode() const {
  if (isCharacter())
    return std::string(1, character_);
  return std::string{'\0', static_cast<char>(scan_)};
}

Key Key::Upper() const {
  if (isCharacter() && character_ >= 'a' && character_ <= 'z') {
    return Character(static_cast<char>(character_ - 'a' + 'A'));
  }
  return *this;
}

}  // namespace orv::platform
