/*
 * Stands in for the serial devices by reading and writing states held through shared pointers.
 * FakePorts keeps one state for each device and gives every device it opens a pointer to it, so
 * position, output and pending answers outlast the device. Input that runs out on the tablet
 * throws InputEnded, while a plotter with no answer throws DeviceError.
 */
#include "support/fake_ports.h"

#include "platform/errors.h"

namespace orv::testing {

using platform::DeviceError;
using platform::ErrorNumber;

std::string TabletRecords(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records)
    bytes += record + '\r';
  return bytes;
}

FakeTablet::FakeTablet(std::string input) : state_(std::make_shared<FakeTabletState>()) {
  state_->input = std::move(input);
}

// The cast keeps bytes above 127 positive where char is signed: 0xFF reads as 255, not -1.
int FakeTablet::Peek() {
  if (state_->position >= state_->input.size()) {
    throw platform::InputEnded("the fake tablet's records have ended");
  }
  return static_cast<unsigned char>(state_->input[state_->position]);
}

int FakeTablet::Get() {
  const int c = Peek();
  ++state_->position;
  return c;
}

FakePlotter::FakePlotter(platform::PlotterSheet sheet)
    : state_(std::make_shared<FakePlotterState>(sheet)) {}

int FakePlotter::Peek() {
  const int c = state_->answers.Peek();
  if (c < 0) {
    throw DeviceError(ErrorNumber::kDeviceIo, "device I/O error: the fake plotter has no answer");
  }
  return c;
}

// Peek() is called for its throw, so Get() takes only an answer that is there.
int FakePlotter::Get() {
  Peek();
  return state_->answers.Get();
}

void FakePlotter::Write(std::string_view bytes) {
  state_->written += bytes;
  state_->answers.Scan(bytes);
}

FakePorts::FakePorts(platform::PlotterSheet sheet)
    : plotter_(std::make_shared<FakePlotterState>(sheet)) {}

// The request is recorded before the failure check, so failed opens show in requested() too. After
// FailTabletOpens(2), two opens throw and the third succeeds.
std::unique_ptr<platform::Device> FakePorts::OpenTablet(std::string_view deviceString) {
  requested_.emplace_back(deviceString);
  if (tabletFailures_ > 0) {
    --tabletFailures_;
    throw DeviceError(ErrorNumber::kDeviceIo, "cannot open the fake tablet");
  }
  return std::make_unique<FakeTablet>(tablet_);
}

std::unique_ptr<platform::Device> FakePorts::OpenPlotter(std::string_view deviceString) {
  requested_.emplace_back(deviceString);
  if (plotterFailures_ > 0) {
    --plotterFailures_;
    throw DeviceError(ErrorNumber::kDeviceIo, "cannot open the fake plotter");
  }
  return std::make_unique<FakePlotter>(plotter_);
}

}  // namespace orv::testing
