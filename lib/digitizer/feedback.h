#pragma once

// The sounds of the digitizing dialogues.
//
// Every step on the tablet is acknowledged by a tone of CONFIG8.DIG (SoundFeedback). Where the
// programs differ in how they mark a refusal or an error (the configured tone of an event, a
// fixed low tone, two beeps, or nothing), the dialogue takes a Signal as data.

#include <variant>

#include "digitizer/config.h"
#include "platform/input.h"

namespace orv::digitizer {

/// No sound at all.
struct Silence {
  friend bool operator==(Silence, Silence) = default;
};

/// The PC speaker's BEEP, `count` times.
struct Beeps {
  int count = 1;
  friend bool operator==(Beeps, Beeps) = default;
};

using Signal = std::variant<Silence, Tone, FeedbackEvent, Beeps>;

/// The low tone of an unknown key code: 131 Hz for 6.5 clock ticks.
inline constexpr Tone kUnknownKeyTone{131.0F, 6.5F};

/// Sounds the tone of `event`: its frequency rounded to the nearest integer (halves to even)
/// for its duration. A duration of 0 or less silences the event.
void SoundFeedback(platform::Speaker& speaker, const ToneTable& tones, FeedbackEvent event);

/// Makes `signal`; a FeedbackEvent sounds as SoundFeedback does, a fixed Tone as it stands.
void Sound(platform::Speaker& speaker, const ToneTable& tones, const Signal& signal);

}  // namespace orv::digitizer
