#pragma once

// A scripted tablet and an answering plotter, and the ports that hand them to a program.
//
// What a fake device reads and what is written to it live in a state that the device shares
// with FakePorts, so that a test can set up the input before the program opens the device and
// read the output after the program has closed it. Reopening the tablet goes on where reading
// stopped, as with a tablet file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plotter_answers.h"
#include "platform/ports.h"

namespace orv::testing {

/// The bytes `records` as a tablet sends them: each record followed by CR.
std::string TabletRecords(const std::vector<std::string>& records);

struct FakeTabletState {
  std::string input;         ///< the bytes the tablet sends, in order
  std::size_t position = 0;  ///< how many of them have been read
  std::string written;       ///< what the program sent to the tablet
};

/// A tablet whose bytes are a script. Its end is the end of input (InputEnded), as with a
/// tablet file.
class FakeTablet final : public platform::Device {
 public:
  explicit FakeTablet(std::string input = {});
  explicit FakeTablet(std::shared_ptr<FakeTabletState> state) : state_(std::move(state)) {}

  int Peek() override;
  int Get() override;
  void Write(std::string_view bytes) override { state_->written += bytes; }
  void Drain() override {}

  FakeTabletState& state() { return *state_; }

 private:
  std::shared_ptr<FakeTabletState> state_;
};

struct FakePlotterState {
  explicit FakePlotterState(platform::PlotterSheet sheet = platform::kStandInSheet)
      : answers(sheet) {}
  std::string written;  ///< every byte the program wrote, in order
  platform::PlotterQueryAnswers answers;
  int drains = 0;  ///< calls of Drain()
};

/// A plotter that records every byte written and answers the queries as the file stand-in
/// does. A read with no answer waiting is DeviceError 57, as a plotter that does not answer.
class FakePlotter final : public platform::Device {
 public:
  explicit FakePlotter(platform::PlotterSheet sheet = platform::kStandInSheet);
  explicit FakePlotter(std::shared_ptr<FakePlotterState> state) : state_(std::move(state)) {}

  int Peek() override;
  int Get() override;
  void Write(std::string_view bytes) override;
  void Drain() override { ++state_->drains; }

  FakePlotterState& state() { return *state_; }

 private:
  std::shared_ptr<FakePlotterState> state_;
};

/// Ports that hand out one fake tablet and one fake plotter, each opened as often as asked.
class FakePorts final : public platform::Ports {
 public:
  explicit FakePorts(platform::PlotterSheet sheet = platform::kStandInSheet);

  std::unique_ptr<platform::Device> OpenTablet(std::string_view deviceString) override;
  std::unique_ptr<platform::Device> OpenPlotter(std::string_view deviceString) override;

  /// The next `count` opens of the tablet (or the plotter) fail with DeviceError 57.
  void FailTabletOpens(int count) { tabletFailures_ = count; }
  void FailPlotterOpens(int count) { plotterFailures_ = count; }

  FakeTabletState& tablet() { return *tablet_; }
  FakePlotterState& plotter() { return *plotter_; }
  /// The device strings asked for, tablet and plotter alike, in the order asked.
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  std::shared_ptr<FakeTabletState> tablet_ = std::make_shared<FakeTabletState>();
  std::shared_ptr<FakePlotterState> plotter_;
  int tabletFailures_ = 0;
  int plotterFailures_ = 0;
  std::vector<std::string> requested_;
};

/// Ports whose plotter stands on another sheet from its second opening on: a sheet moved
/// between a registered plot and its replay. There is no tablet.
class MovedSheetPorts final : public platform::Ports {
 public:
  std::unique_ptr<platform::Device> OpenTablet(std::string_view) override { return nullptr; }
  std::unique_ptr<platform::Device> OpenPlotter(std::string_view) override {
    return std::make_unique<FakePlotter>(opened++ == 0 ? first : moved);
  }
  std::shared_ptr<FakePlotterState> first = std::make_shared<FakePlotterState>();
  std::shared_ptr<FakePlotterState> moved =
      std::make_shared<FakePlotterState>(platform::PlotterSheet{{250, 596}, {10250, 7800}});
  int opened = 0;  ///< openings of the plotter so far
};

}  // namespace orv::testing
