#pragma once

// Keys from a byte stream: standard input in the stream and terminal front ends. Internal to
// the platform layer.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace orv::platform {

/// Turns bytes into keys: LF, CR or CR LF is Enter; the xterm sequences of the cursor keys,
/// Home, End, Page Up and Down, Insert, Delete and F1..F10 are extended keys; a UTF-8 character
/// is its code-page-437 key ("?" when the code page lacks it); any other byte is a key itself.
class KeyDecoder {
 public:
  /// `terminal`: the keyboard of a terminal in raw mode, whose Backspace sends DEL.
  explicit KeyDecoder(bool terminal) : terminal_(terminal) {}

  void Feed(std::string_view bytes) { pending_.append(bytes); }
  /// The next complete key. With `noMoreSoon` false an unfinished sequence waits for more
  /// bytes; with it true what has come is taken as it stands (a lone ESC is Escape).
  std::optional<Key> Next(bool noMoreSoon);
  bool hasPendingBytes() const { return !pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  /// The key of a complete escape sequence of `length` bytes, or std::nullopt when the
  /// sequence is unknown (it is then skipped).
  std::optional<Key> Sequence(std::string_view sequence);

  bool terminal_;
  bool skipLineFeed_ = false;
  std::string pending_;
};

/// Keys read from a file descriptor without ever using CPU while waiting.
class KeySource {
 public:
  KeySource(int fd, bool terminal) : fd_(fd), decoder_(terminal) {}

  /// The next key without taking it, waiting up to `timeoutMs` (negative: until something
  /// happens). std::nullopt when none came in time, a signal woke the wait, or the input has
  /// ended (see ended()). Throws InputEnded when an interrupt was requested.
  std::optional<Key> Peek(int timeoutMs);
  /// Takes the key that Peek returned.
  void Pop() { keys_.pop_front(); }
  /// True once the end of the input has been read and every key before it taken.
  bool ended() const { return ended_ && keys_.empty() && !decoder_.hasPendingBytes(); }
  /// Takes the first `key` among those that have already arrived; the others stay.
  bool TakeFirst(Key key);
  /// Takes every key that has already arrived.
  void DiscardAvailable();

 private:
  /// Reads what arrives within `timeoutMs`; false when nothing did.
  bool ReadSome(int timeoutMs);

  int fd_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
};

}  // namespace orv::platform
