/*
 * Turns a feedback event or a Signal into calls on the speaker, taking the tones of events from
 * the configured table.
 */
#include "digitizer/feedback.h"

#include <cmath>

namespace orv::digitizer {

void SoundFeedback(platform::Speaker& speaker, const ToneTable& tones, FeedbackEvent event) {
  const Tone& tone = ToneOf(tones, event);
  if (tone.duration > 0)
    speaker.Tone(std::nearbyint(static_cast<double>(tone.frequency)), tone.duration);
}

void Sound(platform::Speaker& speaker, const ToneTable& tones, const Signal& signal) {
  // One overload for each alternative of Signal: std::visit does not compile when an alternative
  // has none.
  struct Maker {
    platform::Speaker& speaker;
    const ToneTable& tones;
    void operator()(Silence) const {}
    void operator()(const Tone& tone) const { speaker.Tone(tone.frequency, tone.duration); }
    void operator()(FeedbackEvent event) const { SoundFeedback(speaker, tones, event); }
    void operator()(Beeps beeps) const { speaker.Beeps(beeps.count); }
  };
  std::visit(Maker{speaker, tones}, signal);
}

}  // namespace orv::digitizer
