/*
 * Checks the commands and pauses that start a plotter or a plot file, and the greeting that is
 * repeated until a plotter answers. Recorded lines are compared whole and in order, so an extra,
 * missing or moved command fails a test. A plot file takes its sheet from the settings, while a
 * plotter is asked for its own; the corners then give the centre offset and the factor for the
 * line lengths. Fake clocks and consoles record the waits, keys and tones.
 */
#include "map/drawing/plotter_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/recording_device.h"
#include "platform/errors.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::drawing {
namespace {

using testing::RecordingHpgl;
using Lines = std::vector<std::string>;

// A sheet of 1000 by 800 units with the origin in its middle; P1 negated is the offset (500, 400)
// expected below.
const SheetCorners kCentredSheet{{-500, -400}, {500, 400}};

TEST(InitPlotter, PlotFileStream) {
  RecordingHpgl file;
  orv::testing::FakeClock clock;
  const std::vector<float> lengths{0.75F, 1.5F};
  const PlotterSetup setup = InitPlotter(
      file, {.rotate = false, .speed = 10, .force = 4, .sheet = kCentredSheet}, lengths, clock);
  EXPECT_EQ(file.lines, (Lines{"IN;", "RO;", "IP;", "IW;", "SS;", "VS  10;", "FS  4;"}));
  EXPECT_TRUE(clock.pauses.empty());
  EXPECT_EQ(setup.centreOffset, (Point{500, 400}));
  EXPECT_EQ(file.centreOffset(), (Point{500, 400}));
  // Diagonal 1280.62: factor 1934 / 128.062.
  ASSERT_EQ(setup.rescaledLengths.size(), 2U);
  // The factor is about 15.102, and 0.75 x 15.102 = 11.3266.
  EXPECT_NEAR(setup.rescaledLengths[0], 11.3266, 1e-3);
  EXPECT_NEAR(setup.rescaledLengths[1], 22.6531, 1e-3);
}

TEST(InitPlotter, RotationWaitsOnEveryDevice) {
  RecordingHpgl file;
  orv::testing::FakeClock clock;
  InitPlotter(file, {.rotate = true, .speed = 10, .force = 4, .sheet = kCentredSheet}, {}, clock);
  EXPECT_EQ(file.lines, (Lines{"IN;", "RO;", "RO 90;", "IP;", "IW;", "SS;", "VS  10;", "FS  4;"}));
  // The one pause belongs to the rotation: the same setup without it has none.
  EXPECT_EQ(clock.devicePauses, (std::vector<double>{1.0}));
}

TEST(InitPlotter, ThePlotterIsQueriedAndItsSheetTaken) {
  orv::testing::FakePlotter port(platform::PlotterSheet{{-500, -400}, {500, 400}});
  PlotterDevice plotter(port);
  orv::testing::FakeClock clock;
  // The settings name no sheet, so the corners can only come from the plotter.
  const PlotterSetup setup =
      InitPlotter(plotter, {.rotate = true, .speed = 20, .force = 2}, {}, clock);
  EXPECT_EQ(port.state().written,
            "IN;\x1b.L\r\nRO;\r\nRO 90;\r\nIP;\x1b.L\r\nIW;\x1b.L\r\nOP;\r\nSS;\r\nVS  20;\r\n"
            "FS  2;\r\n");
  EXPECT_EQ(setup.sheet, kCentredSheet);
  EXPECT_EQ(plotter.centreOffset(), (Point{500, 400}));
  // One pause is the rotation's; the other three occur on a plotter but not on a plot file.
  EXPECT_EQ(clock.devicePauses, (std::vector<double>{1.0, 1.0, 1.0, 1.0}));
}

TEST(InitPlotter, VariantsOfTheOtherPrograms) {
  orv::testing::FakeClock clock;
  RecordingHpgl posting;
  InitPlotter(posting, {.rotate = true, .speed = 12, .force = 2, .sheet = kCentredSheet}, {}, clock,
              kPostingPlotterSetup);
  EXPECT_EQ(posting.lines, (Lines{"IN;", "RO;", "RO 90;", "IP;IW;", "SS;", "VS  12;", "FS  2;"}));
  RecordingHpgl section;
  InitPlotter(section, {.rotate = true, .speed = 10, .force = 4, .sheet = kCentredSheet}, {}, clock,
              kSectionPlotterSetup);
  EXPECT_EQ(section.lines, (Lines{"IN;", "RO;", "RO 90;", "IP;IW;", "\x1b.@1024;1:", "SS;",
                                  "VS  10;", "FS  4;", "LT;"}));
}

TEST(CentreOffset, OnlyASheetWhoseP1HasBothCoordinatesNegative) {
  EXPECT_EQ(CentreOffset(kCentredSheet), (Point{500, 400}));
  EXPECT_EQ(CentreOffset({{0, 0}, {10000, 7200}}), (Point{0, 0}));
  // Zero does not count as negative, so a y of 0 drops the offset on both axes although x is -500.
  EXPECT_EQ(CentreOffset({{-500, 0}, {500, 400}}), (Point{0, 0}));
}

TEST(InitPlotter, ASheetOfNoSizeIsRefusedBeforeAPlotFileIsWritten) {
  RecordingHpgl file;
  orv::testing::FakeClock clock;
  const std::vector<float> lengths{1.0F};
  // P1 equals P2, so the diagonal that the length factor divides by is 0. The check has to come
  // before the first command, or the file would hold the start of a plot.
  EXPECT_THROW(InitPlotter(file, {.speed = 10, .force = 4, .sheet = {{100, 100}, {100, 100}}},
                           lengths, clock),
               SheetError);
  EXPECT_TRUE(file.lines.empty());
}

// A plotter that fails its first reads, as one switched off or jammed does.
class FailingPlotter final : public platform::Device {
 public:
  explicit FailingPlotter(std::vector<platform::ErrorNumber> failures)
      : failures_(std::move(failures)) {}
  // Uses up one failure a call, in the order given, and reads the fake plotter once none is left.
  int Peek() override {
    if (!failures_.empty()) {
      const platform::ErrorNumber number = failures_.front();
      failures_.erase(failures_.begin());
      throw platform::DeviceError(number, "the plotter does not answer");
    }
    return plotter_.Peek();
  }
  // Peeks first so that a read meets a pending failure as well.
  int Get() override {
    Peek();
    return plotter_.Get();
  }
  // Writes succeed even while reads fail, so written() also holds the greetings that got no
  // answer.
  void Write(std::string_view bytes) override { plotter_.Write(bytes); }
  void Drain() override {}
  const std::string& written() { return plotter_.state().written; }

 private:
  std::vector<platform::ErrorNumber> failures_;
  orv::testing::FakePlotter plotter_;
};

TEST(PlotterHandshake, RetriesUntilThePlotterAnswers) {
  FailingPlotter port(
      {platform::ErrorNumber::kDeviceIo, platform::ErrorNumber::kDeviceUnavailable});
  PlotterDevice plotter(port);
  orv::testing::FakeConsole fake;
  // One key for one prompt: the I/O error is retried without a key, and code 68 waits for this
  // one.
  fake.keys.Type("x");
  PlotterHandshake(plotter, fake.console());
  // Two failed attempts and the one that succeeds: the whole greeting is sent anew each time.
  EXPECT_EQ(port.written(), "IN;\x1b.L\r\nIN;\x1b.L\r\nIN;\x1b.L\r\n");
  const std::vector<std::string> screen = orv::testing::ScreenText(fake.display);
  EXPECT_EQ(screen[0], "DEVICE I/O ERROR ON PLOTTER - RETRYING");
  EXPECT_EQ(screen[1], "ERROR CODE  68  ON OPENING PLOTTER");
  EXPECT_EQ(screen[2], "HIT ANY KEY TO RETRY");
  EXPECT_EQ(fake.keys.remaining(), 0U);
  EXPECT_EQ(fake.speaker.tones.size(), 4U);
}

TEST(PlotterHandshake, TheQuietVariantHasNoBeeps) {
  FailingPlotter port({platform::ErrorNumber::kDeviceIo});
  PlotterDevice plotter(port);
  orv::testing::FakeConsole fake;
  PlotterHandshake(plotter, fake.console(), kQuietHandshake);
  EXPECT_TRUE(fake.speaker.tones.empty());
}

}  // namespace
}  // namespace orv::drawing
