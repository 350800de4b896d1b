// The screen polygon builder on a map of a million points (20,000 lines of 50 points): a
// redraw of the whole map, and a search that examines every line and finds none. The redraw
// must stay under 0.5 s and the search under 0.25 s. The data base is built once, in a scratch
// directory, before the first benchmark.
//
//   build/release/bin/bench_polygons

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "map/database/map_data_base.h"
#include "polygons-screen/orvpolys.h"
#include "projection/parameters_file.h"
#include "support/console_fakes.h"

namespace {

namespace fs = std::filesystem;
using orv::database::MapDataBase;
using orv::database::Point;
using orv::database::Units;

constexpr int kLines = 20'000;
constexpr int kPointsPerLine = 50;

struct Fixture {
  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "orv-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    fs::current_path(pattern);
    orv::database::DataBaseHeader header;
    header.corners = {Point{0, 100}, Point{0, 0}, Point{100, 0}, Point{100, 100}};
    MapDataBase input = MapDataBase::Create("MILLION", Units::kCartesian, header);
    orv::database::DataBaseWriter writer(input);
    std::vector<Point> line(kPointsPerLine);
    for (int n = 0; n < kLines; ++n) {
      // Short wiggles spread over the map, none of them near its centre.
      const double x0 = (n % 141) * 0.7;
      const double y0 = (n / 141) * 0.7;
      for (int k = 0; k < kPointsPerLine; ++k)
        line[static_cast<std::size_t>(k)] = {x0 + k * 0.01, y0 + 0.05 * std::sin(k)};
      if (std::abs(x0 - 50) < 2 && std::abs(y0 - 50) < 2)
        continue;
      writer.Append({.code = static_cast<float>(1 + n % 99)}, line);
    }
    writer.Finish();
    orv::formats::PlotColours colours;
    colours.xScale = 10;
    colours.yScale = 10;
    const Box original{0, 0, 10, 10};
    orv::formats::ScreenType screen;
    screen.word = "VGAC";
    screen.geometry = {orv::platform::ScreenMode::kVga, 639, 460, 1.0F, 30};
    session = std::make_unique<orv::orvpolys::Session>(orv::orvpolys::Session{
        .console = fake.console(),
        .screen = std::move(screen),
        .pointer = {fake.console(),
                    orv::pointing::PointingDevice::kCursorKeys,
                    orv::pointing::CrossHair{14},
                    {}},
        .input = MapDataBase::OpenDataBaseFiles("MILLION", {}, MapDataBase::Access::kReadOnly),
        .output = MapDataBase::Create("OUT", Units::kCartesian, header),
        .colours = colours,
        .plane = {Units::kCartesian,
                  {},
                  orv::console::ComputeMapFrame(header.corners, Units::kCartesian, std::nullopt)},
        .projector = {},
        .unitFactor = 1.0F,
        .original = original,
        .current = original,
        .frame = {},
        .editDistance = 0.1F,
        .cursorStart = {5, 5},
        .endPoint = {}});
  }
  using Box = orv::geometry::Box;
  orv::testing::FakeConsole fake;
  std::unique_ptr<orv::orvpolys::Session> session;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_RedrawAMillionPoints(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  for (auto _ : state)
    orv::orvpolys::DrawDataBase(*fixture.session, {});
}
BENCHMARK(BM_RedrawAMillionPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchAMillionPoints(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  orv::orvpolys::DrawDataBase(*fixture.session, {});
  for (auto _ : state) {
    fixture.fake.keys.Type("\r");  // the cross-hair stays at the centre, where no line lies
    if (orv::orvpolys::SelectLineByCursor(*fixture.session, {}))
      state.SkipWithError("a line was found at the centre");
  }
}
BENCHMARK(BM_SearchAMillionPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
