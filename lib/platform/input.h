#pragma once

// Keyboard and mouse as the programs use them. Each front end (window, terminal, stream) and
// each test fake implements these interfaces; the programs never see which one they have.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display.h"

namespace orv::platform {

/// Scan codes of the extended keys, as a DOS program receives them after a NUL.
enum class ExtendedKey : std::uint8_t {
  kF1 = 59,
  kF2 = 60,
  kF3 = 61,
  kF4 = 62,
  kF5 = 63,
  kF6 = 64,
  kF7 = 65,
  kF8 = 66,
  kF9 = 67,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kInsert = 82,
  kDelete = 83,
};

/// One key press: a code-page-437 character (Enter is 13, Backspace 8, Escape 27) or an
/// extended key.
class Key {
 public:
  static constexpr Key Character(char c) { return Key(c, 0); }
  static constexpr Key Extended(ExtendedKey k) { return Key('\0', static_cast<std::uint8_t>(k)); }
  static constexpr Key Enter() { return Character('\r'); }

  constexpr bool isCharacter() const { return scan_ == 0; }
  constexpr char character() const { return character_; }
  constexpr bool Is(ExtendedKey k) const { return scan_ == static_cast<std::uint8_t>(k); }
  constexpr std::uint8_t scanCode() const { return scan_; }

  /// The key as a DOS program reads it: one character, or NUL and the scan code.
  std::string DosCode() const;
  /// The same key with a lower-case letter made upper case.
  Key Upper() const;

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  constexpr Key(char c, std::uint8_t scan) : character_(c), scan_(scan) {}
  char character_;
  std::uint8_t scan_;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  /// Waits for the next key, without echo; the program uses no CPU meanwhile. Throws
  /// InputEnded when no key can come any more.
  virtual Key ReadKey() = 0;
  /// The next key if one is waiting, without waiting (INKEY$).
  virtual std::optional<Key> PollKey() = 0;
  /// Empties the type-ahead buffer. A stream, whose keys are a script, discards nothing.
  virtual void DiscardTypeAhead() = 0;
  /// True, once, when F9 was pressed since the last call; it is taken out of the type-ahead,
  /// other keys stay. Cheap enough to call after every entry of a long loop.
  virtual bool TakePauseKey() = 0;
  /// Waits until a key or a mouse event arrives or `limit` passes, using no CPU, keeping a
  /// window alive. Polling loops call it between polls.
  virtual void WaitForInput(std::chrono::milliseconds limit) = 0;
};

enum class MouseButton : std::uint8_t { kLeft = 0, kRight = 1 };

/// Press or release counts of one button since the last such query, and whether it is down.
struct ButtonCount {
  int count = 0;
  bool down = false;
};

/// A graphics cursor shape: the screen mask is ANDed with the screen and the cursor mask XORed
/// onto it; bit 15 of each word is the leftmost pixel.
struct MouseCursorShape {
  std::array<std::uint16_t, 16> screenMask{};
  std::array<std::uint16_t, 16> cursorMask{};
  int hotX = 0;
  int hotY = 0;
};

/// The mouse driver: reset, show and hide, position, press and release counts, limits and
/// cursor shape. Positions are absolute pixels of the current mode.
class Mouse {
 public:
  virtual ~Mouse() = default;
  /// Resets the driver: cursor hidden, counts cleared, limits the whole screen. Returns whether
  /// a mouse is present.
  virtual bool Reset() = 0;
  virtual void ShowCursor(bool visible) = 0;
  virtual PixelPoint Position() = 0;
  virtual void LimitArea(PixelRect area) = 0;
  /// Presses since the last call for this button (the count then restarts at 0).
  virtual ButtonCount Presses(MouseButton button) = 0;
  /// Releases since the last call for this button.
  virtual ButtonCount Releases(MouseButton button) = 0;
  virtual void DefineCursor(const MouseCursorShape& shape) = 0;
};

/// The PC speaker. A tone lasts its duration before the call returns; silent where there is no
/// sound device, and taking no time in a stream.
class Speaker {
 public:
  virtual ~Speaker() = default;
  /// A tone of `frequency` Hz for `ticks` clock ticks of 1/18.2 second (SOUND).
  virtual void Tone(double frequency, double ticks) = 0;
  /// BEEP: 800 Hz for a quarter second.
  void Beep() { Tone(800.0, 18.2 / 4.0); }
  void Beeps(int count) {
    for (int i = 0; i < count; ++i)
      Beep();
  }
};

struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// What a timed pause waits for, which decides where it may be skipped.
enum class PauseKind {
  /// The user reads what is shown (a title, a refusal): no one reads a batch run, so the stream
  /// front end takes no time for it.
  kUser,
  /// A device settles (a plotter after a set-up instruction or a line, a port that was not
  /// ready): the device needs it whoever drives the program, so it is as long in every front end.
  kDevice,
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// A pause for the user to read what is shown; in a stream it takes no time and no key.
  void PauseForUser(std::chrono::duration<double> length) { Pause(PauseKind::kUser, length); }
  /// A pause that lets a device settle; it lasts `length` in every front end.
  void PauseForDevice(std::chrono::duration<double> length) { Pause(PauseKind::kDevice, length); }
  virtual DateTime Now() = 0;
  /// Seconds since some fixed moment, for measuring intervals.
  virtual double Seconds() = 0;

 private:
  // A caller names the kind through the two calls above, so that no pause is of a kind by
  // default.
  virtual void Pause(PauseKind kind, std::chrono::duration<double> length) = 0;
};

}  // namespace orv::platform
