// Every program that draws, run on the fakes to its prompts and refusals on the message row of
// a graphics screen: a prompt keeps its answer on the row, a typing error is asked again there,
// and none of it moves the picture. The map area (what stands above the message row) is compared
// at every key, tone and pause while the row shows the prompt, and at the first of them after
// it; a refusal is compared with what stood just before it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/orvrevise.h"
#include "main/orvane.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "polygons-digitizer/orvpolyd.h"
#include "polygons-screen/orvpolys.h"
#include "posting/orvspot.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::system {
namespace {

/// What the screen showed at one key read, tone or pause.
struct Moment {
  std::string event;
  std::string messageRow;
  std::uint64_t mapArea = 0;  ///< a hash of the pixels and the text above the message row
};

/// Watches the display at every key read, tone and pause of the program.
class Watch final : public platform::Keyboard, public platform::Speaker, public platform::Clock {
 public:
  Watch(const platform::Display& display, testing::FakeKeyboard& keys)
      : display_(display), keys_(keys) {}

  platform::Key ReadKey() override {
    Note("key");
    return keys_.ReadKey();
  }
  std::optional<platform::Key> PollKey() override { return keys_.PollKey(); }
  void DiscardTypeAhead() override { keys_.DiscardTypeAhead(); }
  bool TakePauseKey() override { return keys_.TakePauseKey(); }
  void WaitForInput(std::chrono::milliseconds limit) override { keys_.WaitForInput(limit); }

  void Tone(double frequency, double) override {
    Note("tone " + std::to_string(static_cast<int>(frequency)));
  }
  void Pause(platform::PauseKind, std::chrono::duration<double> length) override {
    Note("pause " + std::to_string(length.count()));
  }
  platform::DateTime Now() override { return {}; }
  double Seconds() override { return 0; }

  const std::vector<Moment>& moments() const { return moments_; }

 private:
  void Note(std::string event) {
    const platform::ModeGeometry& g = display_.geometry();
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    const int height = (display_.rows() - 1) * g.cellHeight;
    for (int y = 0; y < height && g.width > 0; ++y) {
      for (int x = 0; x < g.width; ++x) {
        hash ^= static_cast<std::uint64_t>(display_.PixelAt(x, y));
        hash *= 1099511628211ULL;
      }
    }
    for (int row = 1; row < display_.rows(); ++row) {
      for (const char c : display_.RowBytes(row)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
      }
    }
    moments_.push_back({std::move(event), display_.RowText(display_.rows()), hash});
  }

  const platform::Display& display_;
  testing::FakeKeyboard& keys_;
  std::vector<Moment> moments_;
};

/// A tablet that fails once, as a loose cable does, before its `failAt`-th byte.
class FlakyPorts final : public platform::Ports {
 public:
  FlakyPorts(testing::FakePorts& ports, int failAt) : ports_(ports), failAt_(failAt) {}
  std::unique_ptr<platform::Device> OpenTablet(std::string_view deviceString) override {
    return std::make_unique<Flaky>(ports_.OpenTablet(deviceString), failAt_);
  }
  std::unique_ptr<platform::Device> OpenPlotter(std::string_view deviceString) override {
    return ports_.OpenPlotter(deviceString);
  }

 private:
  class Flaky final : public platform::Device {
   public:
    Flaky(std::unique_ptr<platform::Device> device, int failAt)
        : device_(std::move(device)), failAt_(failAt) {}
    int Peek() override { return device_->Peek(); }
    int Get() override {
      if (++gets_ == failAt_)
        throw platform::DeviceError(platform::ErrorNumber::kDeviceIo, "the tablet's line dropped");
      return device_->Get();
    }
    void Write(std::string_view bytes) override { device_->Write(bytes); }
    void Drain() override { device_->Drain(); }

   private:
    std::unique_ptr<platform::Device> device_;
    int failAt_;
    int gets_ = 0;
  };

  testing::FakePorts& ports_;
  int failAt_;
};

/// A tablet record at (x, y) of the map, which lies one inch right of and above the tablet's
/// origin at one inch a unit, with a KEYPAD key.
std::string Reading(double x, double y, int key = 0) {
  char record[32];
  std::snprintf(record, sizeof record, "%05d,%05d,%02d\r", static_cast<int>((x + 1) * 1000 + 0.5),
                static_cast<int>((y + 1) * 1000 + 0.5), key);
  return record;
}

struct Case {
  std::string_view program;
  std::function<int(platform::Platform&)> run;
  std::vector<std::string> arguments = {};
  std::string keys;
  std::string tablet = {};
  int tabletFailsAt = 0;  ///< 0: the tablet never fails
  /// Prompts (the start of the row) asked on the message row.
  std::vector<std::string_view> prompts;
  /// Of them, those answered with a typing error first.
  std::vector<std::string_view> retyped = {};
  /// Refusals shown on the message row with a pause.
  std::vector<std::string_view> refusals = {};
};

std::vector<Case> Cases() {
  // The tablet: synchronised, the four corners of the 10 x 5 map registered.
  const std::string registered =
      Reading(-1, -1) + Reading(0, 5) + Reading(0, 0) + Reading(10, 0) + Reading(10, 5);
  constexpr int kRecord = 15;  // characters of one record, with its carriage return
  return {
      {.program = "ORVREVISE",
       .run = orvrevise::Run,
       .arguments = {"MAP"},
       // The data base screen, the plot control file, the map size; a grid step typed wrong,
       // then 0 (no marks); a grid too fine; a new edit distance typed wrong.
       .keys = " \r\rGX\r0\rG.001\rFY\r.2\r",
       .prompts = {"ENTER DELTA(INCHES): ", "ENTER EDIT DISTANCE("},
       .retyped = {"ENTER DELTA(INCHES): ", "ENTER EDIT DISTANCE("},
       .refusals = {"TOO MANY GRID MARKS"}},
      {.program = "ORVANE",
       .run = orvane::Run,
       // Open MAP, plot on the screen: the plot control file, go on; braces answered with two
       // items, then no; tick marks with their step typed wrong, then 0.
       .keys = "2\rMAP\r 8\rs\r\r\rA,B\r\ry\rX\r0\r",
       .prompts = {"DO YOU WANT TO DRAW CORNER BRACES?(y/N): ",
                   "DO YOU WANT INTERNAL TICK MARKS?(y/N) ", "ENTER DELTA(INCHES): "},
       .retyped = {"DO YOU WANT TO DRAW CORNER BRACES?(y/N): ", "ENTER DELTA(INCHES): "}},
      {.program = "ORVSPOT",
       .run = orvspot::Run,
       // The cartesian run of SPOT.CTL posted on the screen; a new pointing distance typed
       // wrong, then 50.
       .keys = "C\r\rSPOT.CTL\r\r\rS\rFX\r50\r",
       .prompts = {"ENTER POINTING DISTANCE("},
       .retyped = {"ENTER POINTING DISTANCE("}},
      {.program = "ORVPOLYS",
       .run = orvpolys::Run,
       // Input MAP, its plot control file, output AREAS; code 950, which builds nothing, is
       // refused after its P1 (typed wrong once) and P2.
       .keys = "MAP\r\rAREAS\r950\rX\r0\r0\r",
       .prompts = {"ENTER P1: ", "ENTER P2: "},
       .retyped = {"ENTER P1: "},
       .refusals = {"INVALID CODE"}},
      {.program = "ORVPOLYD",
       .run = orvpolyd::Run,
       // The tablet drops a byte of the first line point: Enter retries. That line is found;
       // the next feature's point near no line is refused.
       .keys = "MAP\rAREAS\r\r\rx\r",
       .tablet = registered + Reading(0, 0, 5) + Reading(0, 0, 10) + Reading(5, 2.52, 1) +
                 Reading(0, 0, 12) + Reading(0, 0, 5) + Reading(0, 0, 10) + Reading(5, 4, 1) +
                 Reading(0, 0, 9) + Reading(0, 0, 9) + Reading(0, 0, 9),
       .tabletFailsAt = 7 * kRecord + 3,
       .prompts = {"DEVICE ERROR - HIT ENTER TO RETRY"},
       .refusals = {"CANNOT IDENTIFY"}},
  };
}

/// A plot control file: code 1 in pen 4, code 5 in pen 2.
constexpr std::string_view kPlotControl =
    "Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n10,4\r\n1,4,0,0,LINE\r\n5,2,0,0,OTHER\r\n0,0,0,0,END\r\n";

class MessageRowTest : public testing::ConfigSetDirectory,
                       public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ConfigSetDirectory::SetUp();
    Put("MAP.PLT", kPlotControl);
    // A cartesian map of 10 x 5 units with two lines of code 5.
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = {database::Point{0, 5}, database::Point{0, 0}, database::Point{10, 0},
                      database::Point{10, 5}};
    auto map = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    map.AppendEntry({.code = 5}, std::vector<database::Point>{{1, 2.5}, {9, 2.5}});
    map.AppendEntry({.code = 5}, std::vector<database::Point>{{1, 1}, {9, 1}});
    // A posting control file for a 10-inch square at scale 1, three points of one variable in
    // two classes.
    Put("SPOT.CTL",
        "0,10\r\n0,0\r\n10,0\r\n10,10\r\n1,1\r\n1,1\r\nN\r\n10,2\r\n0,.1,.1\r\nN,0,0,0\r\n"
        "SPOT.DAT\r\n3,1,1\r\n1,2,\"AGE\"\r\n0,10,2,1,100,Y\r\n10,20,12,1,100,N\r\n");
    Put("SPOT.DAT",
        "ID,X,Y\r\n\"A1\",2,3,0,0,0,5\r\n\"B2\",5,5,90,0,0,15\r\n\"C3\",8,8,180,9,9,25\r\n");
  }
};

TEST_P(MessageRowTest, PromptsAndRefusalsLeaveThePictureWhereItWasDrawn) {
  const Case& c = GetParam();
  testing::FakeConsole fake;
  fake.keys.Type(c.keys);
  Watch watch(fake.display, fake.keys);
  testing::FakePorts ports;
  ports.tablet().input = c.tablet;
  FlakyPorts flaky(ports, c.tabletFailsAt);
  testing::NoPrinter printer;
  testing::FakeShell shell;
  platform::Platform platform = testing::FakePlatform(
      {fake.display, watch, fake.mouse, watch, watch}, {flaky, printer, shell},
      {testing::OrvFiles(configDirectory())}, c.arguments);
  // The keys or the readings may run out at a later question.
  testing::RunProgram(c.run, platform);
  const std::vector<Moment>& moments = watch.moments();
  const auto trace = [&] {
    std::string text;
    for (const Moment& m : moments)
      text += m.event + " | " + m.messageRow + " | " + std::to_string(m.mapArea) + "\n";
    return text;
  };

  for (std::string_view prompt : c.prompts) {
    SCOPED_TRACE(std::string(c.program) + ": " + std::string(prompt));
    std::optional<std::size_t> first;
    std::size_t last = 0;
    bool redone = false;
    for (std::size_t i = 0; i < moments.size(); ++i) {
      if (!moments[i].messageRow.starts_with(prompt))
        continue;
      if (!first)
        first = i;
      last = i;
      redone = redone || moments[i].messageRow.ends_with("Redo from start");
    }
    ASSERT_TRUE(first.has_value()) << trace();
    // After the last key of the answer, what the Enter did is seen at the next moment.
    if (moments[last].event == "key")
      ++last;
    ASSERT_LT(last, moments.size()) << "nothing followed the answer\n" << trace();
    for (std::size_t i = *first; i <= last; ++i)
      EXPECT_EQ(moments[i].mapArea, moments[*first].mapArea)
          << "the picture moved at " << moments[i].event << "\n"
          << trace();
    EXPECT_EQ(redone, std::ranges::find(c.retyped, prompt) != c.retyped.end()) << trace();
  }
  for (std::string_view refusal : c.refusals) {
    SCOPED_TRACE(std::string(c.program) + ": " + std::string(refusal));
    const auto shown = std::ranges::find_if(moments, [&](const Moment& m) {
      return m.event.starts_with("pause") && m.messageRow.starts_with(refusal);
    });
    ASSERT_NE(shown, moments.end()) << trace();
    ASSERT_NE(shown, moments.begin());
    EXPECT_EQ(shown->mapArea, std::prev(shown)->mapArea) << trace();
  }
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.program;
}

INSTANTIATE_TEST_SUITE_P(EveryProgramThatDraws, MessageRowTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& tested) {
                           return std::string(tested.param.program);
                         });

}  // namespace
}  // namespace orv::system
