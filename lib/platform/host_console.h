#pragma once

// The host's clock, the absent mouse and the speakers of the stream and terminal front ends.
// Internal to the platform layer.

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/input.h"

namespace orv::platform {

/// The host's date and time. `skipUserPauses`: a pause for the user takes no time but is counted
/// in Seconds(), so that a program timing an interval sees the pause it asked for (the stream
/// front end); a pause for a device is slept in full all the same.
class HostClock final : public Clock {
 public:
  /// `beforePause` runs before every pause, a skipped one too: a front end shows the screen as
  /// it stands, so that what the program put up to be read is there while it waits, and a
  /// transcript keeps it although the next message overwrites it.
  explicit HostClock(bool skipUserPauses, std::function<void()> beforePause = {})
      : skipUserPauses_(skipUserPauses), beforePause_(std::move(beforePause)) {}
  DateTime Now() override;
  double Seconds() override;

 private:
  void Pause(PauseKind kind, std::chrono::duration<double> length) override;

  bool skipUserPauses_;
  std::function<void()> beforePause_;
  double skipped_ = 0;
};

/// There is no mouse: Reset() says so, the rest does nothing.
class NoMouse final : public Mouse {
 public:
  bool Reset() override { return false; }
  void ShowCursor(bool) override {}
  PixelPoint Position() override { return {}; }
  void LimitArea(PixelRect) override {}
  ButtonCount Presses(MouseButton) override { return {}; }
  ButtonCount Releases(MouseButton) override { return {}; }
  void DefineCursor(const MouseCursorShape&) override {}
};

/// No sound and no time: a stream's tones.
class SilentSpeaker final : public Speaker {
 public:
  void Tone(double, double) override {}
};

/// A terminal's tones: the bell for an audible tone, then the tone's duration in silence, so
/// that a dialogue keeps the pace it has with a speaker.
class BellSpeaker final : public Speaker {
 public:
  /// `beforeTone` runs before each tone, as HostClock's `beforePause` does.
  explicit BellSpeaker(std::function<void()> beforeTone = {})
      : beforeTone_(std::move(beforeTone)) {}
  void Tone(double frequency, double ticks) override;

 private:
  std::function<void()> beforeTone_;
};

/// Sleeps for `length` without using CPU. A signal does not cut it short, unless it asks the
/// program to end (Ctrl-C).
void SleepFor(std::chrono::duration<double> length);

/// Writes all of `bytes` to `fd`, going on after interruptions; stops quietly when the reader
/// has gone, since nothing is left to tell then.
void WriteAll(int fd, std::string_view bytes);

}  // namespace orv::platform
