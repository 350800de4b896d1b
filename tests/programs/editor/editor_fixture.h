#pragma once

// ORVREVISE under test: a scratch directory with a copy of the configuration set, the console
// fakes, and a cartesian map of 10 x 5 units drawn at one inch a unit. On the VGA screen of the
// set its viewport is (0, 100) to (519, 359): 51.9 pixels an inch.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/orvrevise.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "pointing/frame.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::orvrevise {

/// A mouse whose scripted clicks are made while the cursor is shown, one each time it is shown,
/// as a user clicks when the program waits for it: pointing forgets the presses made before it
/// waits.
class WaitingMouse final : public platform::Mouse {
 public:
  void Click(platform::MouseButton button, platform::PixelPoint at) {
    script_.push_back({button, at});
  }
  std::size_t remaining() const { return script_.size(); }
  /// Without a mouse the program points with the keyboard cross.
  void SetPresent(bool present) { present_ = present; }

  bool Reset() override {
    visible_ = false;
    return present_;
  }
  void ShowCursor(bool visible) override {
    visible_ = visible;
    clicked_ = false;
  }
  platform::PixelPoint Position() override { return position_; }
  void LimitArea(platform::PixelRect) override {}
  platform::ButtonCount Presses(platform::MouseButton button) override {
    if (visible_ && !clicked_ && !script_.empty() && script_.front().button == button) {
      position_ = script_.front().at;
      script_.pop_front();
      clicked_ = true;
      return {1, false};
    }
    return {0, false};
  }
  platform::ButtonCount Releases(platform::MouseButton) override { return {}; }
  void DefineCursor(const platform::MouseCursorShape&) override {}

 private:
  struct Step {
    platform::MouseButton button;
    platform::PixelPoint at;
  };
  std::deque<Step> script_;
  platform::PixelPoint position_;
  bool visible_ = false;
  bool clicked_ = false;
  bool present_ = true;
};

/// A plot control file of one line code: code 1 in pen 4, solid; code 5 in pen 2.
inline constexpr std::string_view kPlotControl =
    "Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n10,4\r\n1,4,0,0,LINE\r\n5,2,0,0,OTHER\r\n0,0,0,0,END\r\n";

class EditorTest : public testing::ConfigSetDirectory {
 protected:
  void SetUp() override {
    ConfigSetDirectory::SetUp();
    Put("MAP.PLT", kPlotControl);
  }

  /// Runs the program on the keys and clicks given so far. Returns its status, or
  /// std::nullopt when it was still asking when the keys ran out.
  std::optional<int> RunEditor(std::vector<std::string> arguments = {"MAP"}) {
    platform::Platform platform = testing::FakePlatform(
        {fake.display, fake.keys, mouse, fake.speaker, fake.clock}, {ports, printer, shell},
        {testing::OrvFiles(configDirectory())}, std::move(arguments));
    return testing::RunProgram(orvrevise::Run, platform);
  }

  /// Keys from the command-line start to the main menu: the data base screen, the default plot
  /// control file and the map size.
  void TypeStartUp() { fake.keys.Type(" \r\r"); }

  /// A cartesian data base of 10 x 5 units with the given lines.
  static database::MapDataBase MakeMap(const std::vector<std::vector<database::Point>>& lines,
                                       float code = 1) {
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = {database::Point{0, 5}, database::Point{0, 0}, database::Point{10, 0},
                      database::Point{10, 5}};
    auto dataBase = database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
    float p1 = 1;
    for (const auto& line : lines)
      dataBase.AppendEntry({.code = code, .p1 = p1++, .p2 = 0}, line);
    return dataBase;
  }

  static database::MapDataBase Reopen() {
    return database::MapDataBase::OpenDataBaseFiles("MAP",
                                                    [] { return database::Units::kCartesian; });
  }

  /// The pixel of a position of the full map, in plot inches (= map units).
  static platform::PixelPoint PixelOf(geometry::Point inches) {
    const pointing::ScreenFrame frame = FullFrame();
    return pointing::WorldToPixel(frame, pointing::InchesToWorld(frame.scale, inches));
  }
  static pointing::ScreenFrame FullFrame() {
    return pointing::EditorScreenFrame(
        {0, 0, 10, 5}, {5080, 2540},
        formats::ScreenGeometry{platform::ScreenMode::kVga, 639, 460, 1.0F, 30});
  }

  /// A click at a position of the full map, made while the program shows the cursor.
  void Click(geometry::Point inches, platform::MouseButton button = platform::MouseButton::kLeft) {
    mouse.Click(button, PixelOf(inches));
  }

  /// The colour found most near `inches` within a pixel, other than the background.
  int ColourNear(geometry::Point inches) const {
    const platform::PixelPoint c = PixelOf(inches);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (const int colour = fake.display.PixelAt(c.x + dx, c.y + dy); colour != 0)
          return colour;
    return 0;
  }

  std::string MessageRow() const { return fake.display.RowText(30); }

  testing::FakeConsole fake;
  WaitingMouse mouse;
  testing::FakePorts ports;
  testing::NoPrinter printer;
  testing::FakeShell shell;
};

}  // namespace orv::orvrevise
