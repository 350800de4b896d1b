#include "platform/window/square_wave.h"

#include <cmath>

namespace orv::platform::window {

std::vector<std::int16_t> SquareWave(double frequency, double seconds, int sampleRate,
                                     std::int16_t amplitude) {
  if (!(seconds > 0) || sampleRate <= 0)
    return {};
  const auto count = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  std::vector<std::int16_t> samples(count, 0);
  if (!(frequency >= 37.0) || frequency >= sampleRate / 2.0)
    return samples;
  const auto low = static_cast<std::int16_t>(-amplitude);
  for (std::size_t i = 0; i < count; ++i) {
    // The phase of sample i in periods; the first half of each period is high.
    const double phase = static_cast<double>(i) * frequency / sampleRate;
    samples[i] = phase - std::floor(phase) < 0.5 ? amplitude : low;
  }
  return samples;
}

}  // namespace orv::platform::window
