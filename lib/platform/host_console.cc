#include "platform/host_console.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/host_signals.h"

namespace orv::platform {

void SleepFor(std::chrono::duration<double> length) {
  const double seconds = std::clamp(length.count(), 0.0, 3600.0);
  timespec request{};
  request.tv_sec = static_cast<time_t>(seconds);
  request.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
  // A resized terminal interrupts the sleep too; a device that needs the time still needs it.
  timespec remaining{};
  while (nanosleep(&request, &remaining) != 0 && errno == EINTR && !InterruptRequested())
    request = remaining;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;  // a closed reader: nothing is left to tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void BellSpeaker::Tone(double frequency, double ticks) {
  if (beforeTone_)
    beforeTone_();
  // Below 37 Hz the PC's speaker is silent: such a tone is a pause.
  if (frequency >= 37.0)
    (void)!write(STDOUT_FILENO, "\a", 1);
  SleepFor(std::chrono::duration<double>(ticks / 18.2));
}

void HostClock::Pause(PauseKind kind, std::chrono::duration<double> length) {
  if (beforePause_)
    beforePause_();
  if (skipUserPauses_ && kind == PauseKind::kUser) {
    skipped_ += std::max(length.count(), 0.0);
  } else {
    SleepFor(length);
  }
}

DateTime HostClock::Now() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return DateTime{.year = local.tm_year + 1900,
                  .month = local.tm_mon + 1,
                  .day = local.tm_mday,
                  .hour = local.tm_hour,
                  .minute = local.tm_min,
                  .second = local.tm_sec};
}

double HostClock::Seconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count() + skipped_;
}

}  // namespace orv::platform
