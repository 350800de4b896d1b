/*
 * Turns the bytes of a file descriptor into keys. KeySource polls and reads, feeds the bytes to
 * its KeyDecoder and queues the decoded keys in keys_. The decoder holds bytes until they make a
 * whole key, so a sequence split between two reads is still one key if its rest follows soon. Once
 * ended_ is set nothing more is read, and Peek and TakeFirst decode leftover bytes as they stand.
 */
#include "platform/key_source.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/host_signals.h"

namespace orv::platform {
namespace {

constexpr char kEscape = 27;
// How long the rest of an escape sequence may take to follow its ESC.
constexpr int kSequenceWaitMs = 40;

}  // namespace

// Needs at least three bytes, as Next passes them: ESC, the introducer and a final byte.
std::optional<Key> KeyDecoder::Sequence(std::string_view s) {
  using K = ExtendedKey;
  const char last = s.back();
  // Without digits the last byte alone decides: ESC [ A and ESC O A are both Up.
  if (s[1] == 'O' || s.find_first_of("0123456789") == std::string_view::npos) {
    switch (last) {
      case 'A':
        return Key::Extended(K::kUp);
      case 'B':
        return Key::Extended(K::kDown);
      case 'C':
        return Key::Extended(K::kRight);
      case 'D':
        return Key::Extended(K::kLeft);
      case 'H':
        return Key::Extended(K::kHome);
      case 'F':
        return Key::Extended(K::kEnd);
      case 'P':
        return Key::Extended(K::kF1);
      case 'Q':
        return Key::Extended(K::kF2);
      case 'R':
        return Key::Extended(K::kF3);
      case 'S':
        return Key::Extended(K::kF4);
      default:
        return std::nullopt;
    }
  }
  // CSI with parameters: "ESC [ n ~", or "ESC [ 1 ; m X" with a modifier, which is ignored.
  int number = 0;
  for (std::size_t i = 2; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    number = number * 10 + (s[i] - '0');
    if (number > 1000)
      return std::nullopt;
  }
  // A final letter after the parameter 1 is looked up again without parameters: ESC [ 1 ; 5 C
  // becomes ESC [ C, which is Right. The second call sees no digit, so the recursion stops there.
  if (last != '~')
    return number == 1 ? Sequence(std::string{kEscape, '['} + last) : std::nullopt;
  switch (number) {
    case 1:
    case 7:
      return Key::Extended(K::kHome);
    case 2:
      return Key::Extended(K::kInsert);
    case 3:
      return Key::Extended(K::kDelete);
    case 4:
    case 8:
      return Key::Extended(K::kEnd);
    case 5:
      return Key::Extended(K::kPageUp);
    case 6:
      return Key::Extended(K::kPageDown);
    case 11:
      return Key::Extended(K::kF1);
    case 12:
      return Key::Extended(K::kF2);
    case 13:
      return Key::Extended(K::kF3);
    case 14:
      return Key::Extended(K::kF4);
    case 15:
      return Key::Extended(K::kF5);
    case 17:
      return Key::Extended(K::kF6);
    case 18:
      return Key::Extended(K::kF7);
    case 19:
      return Key::Extended(K::kF8);
    case 20:
      return Key::Extended(K::kF9);
    case 21:
      return Key::Extended(K::kF10);
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyDecoder::Next(bool noMoreSoon) {
  while (!pending_.empty()) {
    const auto byte = static_cast<unsigned char>(pending_[0]);
    // The CR was already returned as Enter, so an LF right after it is dropped, even when it comes
    // in a later read.
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (byte == '\n') {
        pending_.erase(0, 1);
        continue;
      }
    }
    if (byte == '\r' || byte == '\n') {
      skipLineFeed_ = byte == '\r';
      pending_.erase(0, 1);
      return Key::Enter();
    }
    if (byte == kEscape) {
      if (pending_.size() == 1) {
        if (!noMoreSoon)
          return std::nullopt;
        pending_.clear();
        return Key::Character(kEscape);
      }
      const char introducer = pending_[1];
      // The ESC was a key press of its own; the byte after it stays for the next call.
      if (introducer != '[' && introducer != 'O') {
        pending_.erase(0, 1);
        return Key::Character(kEscape);
      }
      // Parameters and intermediates run up to a final byte in '@'..'~' (for "ESC O" the
      // byte right after the O).
      std::size_t end = 2;
      if (introducer == '[') {
        while (end < pending_.size() && !(pending_[end] >= '@' && pending_[end] <= '~')) {
          ++end;
        }
      }
      if (end >= pending_.size()) {
        if (!noMoreSoon)
          return std::nullopt;
        // Only the ESC is taken: ESC [ 1 cut short gives Escape, then the keys [ and 1.
        pending_.erase(0, 1);
        return Key::Character(kEscape);
      }
      const std::string sequence = pending_.substr(0, end + 1);
      pending_.erase(0, end + 1);
      if (auto key = Sequence(sequence))
        return key;
      continue;  // an unknown sequence is no key
    }
    if (terminal_ && byte == 127) {
      pending_.erase(0, 1);
      return Key::Character(8);
    }
    if (byte >= 0x80) {
      const Utf8Decoded decoded = DecodeUtf8(pending_);
      if (decoded.status == Utf8Decoded::Status::kIncomplete && !noMoreSoon)
        return std::nullopt;
      if (decoded.status == Utf8Decoded::Status::kValid) {
        pending_.erase(0, decoded.length);
        const auto code = UnicodeToCp437(decoded.character);
        return Key::Character(code ? static_cast<char>(*code) : '?');
      }
    }
    // Bytes that form no valid UTF-8 character end here too, each taken as a code-page-437
    // character.
    pending_.erase(0, 1);
    return Key::Character(static_cast<char>(byte));
  }
  return std::nullopt;
}

// True means bytes or the end of the input. At the end it would return true for ever, so loops on
// it also test ended_.
bool KeySource::ReadSome(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  const int ready = poll(&p, 1, timeoutMs);
  // SIGINT makes poll fail with EINTR, so the interrupt is checked before that failure passes for
  // a timeout.
  ThrowIfInterrupted();
  if (ready <= 0)
    return false;
  char buffer[4096];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  ThrowIfInterrupted();
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN)
      return false;
    ended_ = true;  // a read error ends the input as its end does
    return true;
  }
  if (n == 0) {
    ended_ = true;
    return true;
  }
  decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  return true;
}

std::optional<Key> KeySource::Peek(int timeoutMs) {
  ThrowIfInterrupted();
  for (;;) {
    if (!keys_.empty())
      return keys_.front();
    if (auto key = decoder_.Next(ended_)) {
      keys_.push_back(*key);
      continue;
    }
    if (ended_)
      return std::nullopt;
    // An unfinished sequence gets its 40 ms even when timeoutMs is 0.
    if (ReadSome(decoder_.hasPendingBytes() ? kSequenceWaitMs : timeoutMs))
      continue;
    if (decoder_.hasPendingBytes()) {
      // The rest of a sequence did not follow: take what came as it stands.
      if (auto key = decoder_.Next(true))
        keys_.push_back(*key);
      continue;
    }
    return std::nullopt;
  }
}

// Everything that has arrived is decoded into keys_ first, so the search reaches keys not yet
// asked for and keeps their order. An unfinished sequence stays in the decoder.
bool KeySource::TakeFirst(Key key) {
  while (!ended_ && ReadSome(0)) {
  }
  while (auto next = decoder_.Next(ended_))
    keys_.push_back(*next);
  for (auto it = keys_.begin(); it != keys_.end(); ++it) {
    if (*it == key) {
      keys_.erase(it);
      return true;
    }
  }
  return false;
}

void KeySource::DiscardAvailable() {
  keys_.clear();
  while (!ended_ && ReadSome(0)) {
  }
  // This comes last because the reads above feed the decoder.
  decoder_.Clear();
}

}  // namespace orv::platform
