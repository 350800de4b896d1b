/*
 * Wires in-memory devices into one platform::Console, so that a test queues keys, runs a dialogue
 * and then inspects the display, the keys left over and the recorded pauses. ReadKey, PollKey and
 * TakePauseKey take from the front of one queue, so the code under test meets the keys in the
 * order of the Type and Press calls.
 */
#pragma once

// A console for the tests of this folder: a real display to read back, scripted keys, and a
// clock that records its pauses.

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/input.h"

namespace orv::console::testing {

class ScriptedKeyboard final : public platform::Keyboard {
 public:
  void Type(std::string_view text) {
    for (char c : text)
      keys_.push_back(platform::Key::Character(c));
  }
  void Press(platform::ExtendedKey key) { keys_.push_back(platform::Key::Extended(key)); }
  std::size_t pending() const { return keys_.size(); }

  // An empty queue throws instead of blocking: a dialogue that wants more keys than were scripted
  // ends at that prompt rather than hanging the test.
  platform::Key ReadKey() override {
    if (keys_.empty())
      throw platform::InputEnded("script ended");
    const platform::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<platform::Key> PollKey() override {
    if (keys_.empty())
      return std::nullopt;
    return ReadKey();
  }
  // Keeps the queue: the script is typed before the dialogue runs, so dropping type-ahead would
  // lose it.
  void DiscardTypeAhead() override {}
  // Takes an F9 at the front only; one queued behind other keys waits until those are read.
  bool TakePauseKey() override {
    if (keys_.empty() || !keys_.front().Is(platform::ExtendedKey::kF9))
      return false;
    keys_.pop_front();
    return true;
  }
  void WaitForInput(std::chrono::milliseconds) override {}

 private:
  std::deque<platform::Key> keys_;
};

class NoMouse final : public platform::Mouse {
 public:
  bool Reset() override { return false; }
  void ShowCursor(bool) override {}
  platform::PixelPoint Position() override { return {}; }
  void LimitArea(platform::PixelRect) override {}
  platform::ButtonCount Presses(platform::MouseButton) override { return {}; }
  platform::ButtonCount Releases(platform::MouseButton) override { return {}; }
  void DefineCursor(const platform::MouseCursorShape&) override {}
};

class SilentSpeaker final : public platform::Speaker {
 public:
  void Tone(double, double) override {}
};

class RecordingClock final : public platform::Clock {
 public:
  void Pause(std::chrono::duration<double> length) override { pauses.push_back(length.count()); }
  platform::DateTime Now() override { return {}; }
  double Seconds() override { return 0; }
  std::vector<double> pauses;
};

struct ConsoleFixture {
  platform::Display display;
  ScriptedKeyboard keys;
  NoMouse mouse;
  SilentSpeaker speaker;
  RecordingClock clock;
  // Declared last because members are built in order of declaration and this initializer uses the
  // five devices above.
  platform::Console console{display, keys, mouse, speaker, clock};
};

}  // namespace orv::console::testing
