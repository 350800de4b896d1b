#pragma once

// The PC speaker's sound: a square wave of the tone's frequency.

#include <cstdint>
#include <vector>

namespace orv::platform::window {

/// `seconds` of a square wave of `frequency` Hz at `sampleRate` samples a second, between
/// +`amplitude` and -`amplitude`, starting high. Frequencies the speaker cannot sound (below
/// 37 Hz, or at half the sample rate and above, which would alias) give silence of the same
/// length.
std::vector<std::int16_t> SquareWave(double frequency, double seconds, int sampleRate,
                                     std::int16_t amplitude);

}  // namespace orv::platform::window
