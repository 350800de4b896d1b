/*
 * Checks a generated beep by its length, its first sample and its count of falls, not sample by
 * sample.
 */
#include "platform/window/square_wave.h"

#include <gtest/gtest.h>

namespace orv::platform::window {
namespace {

int Falls(const std::vector<std::int16_t>& samples) {
  int falls = 0;
  // Only a positive sample directly followed by a negative one counts, so a period that starts
  // high gives one fall.
  for (std::size_t i = 1; i < samples.size(); ++i)
    falls += samples[i - 1] > 0 && samples[i] < 0;
  return falls;
}

TEST(SquareWave, SoundsTheFrequencyForTheDuration) {
  // 800 Hz for a quarter second at 44100 Hz: 11025 samples, 200 periods, each starting high.
  const auto beep = SquareWave(800.0, 0.25, 44100, 1000);
  ASSERT_EQ(beep.size(), 11025u);
  EXPECT_EQ(beep.front(), 1000);
  EXPECT_EQ(Falls(beep), 200);
}

TEST(SquareWave, InaudibleFrequenciesAreSilenceOfTheSameLength) {
  // 20 Hz itself is still silent, and 30000 Hz lies above half the sample rate, 22050.
  for (double frequency : {0.0, 20.0, 30000.0}) {
    const auto tone = SquareWave(frequency, 0.1, 44100, 1000);
    EXPECT_EQ(tone.size(), 4410u);
    EXPECT_EQ(std::count(tone.begin(), tone.end(), 0), 4410) << frequency;
  }
  EXPECT_TRUE(SquareWave(800.0, 0.0, 44100, 1000).empty());
}

}  // namespace
}  // namespace orv::platform::window
