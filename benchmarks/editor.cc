// The editor on a large geodetic map: 20,000 lines of 50 points, a million points in all, in a
// data base built in a temporary folder. A redraw must take under half a second and a search
// that finds nothing under a quarter of a second.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "editor/orvrevise.h"
#include "map/console/map_frame.h"
#include "support/console_fakes.h"

namespace {

using namespace orv;

constexpr int kLines = 20'000;
constexpr int kPointsPerLine = 50;

/// A temporary folder that is the current directory while it lives.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be modifiable and afterwards
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
    // A throw here comes before the current directory is changed, and since the destructor does
    // not run for a half-built object, there is nothing to restore.
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("no temporary folder");
    path_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  // Leaves the folder before deleting it, so the process keeps a valid current directory.
  ~TemporaryFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

/// A one-degree sheet of 20,000 short wavy lines, none near the sheet's lower-left corner.
database::MapDataBase BuildMap() {
  database::DataBaseHeader header;
  header.title = "BENCH";
  // Latitude comes first in each point. The corners run from the upper left down to the lower
  // left, then to the lower right and the upper right.
  header.corners = {database::Point{46, -112}, database::Point{45, -112}, database::Point{45, -111},
                    database::Point{46, -111}};
  database::MapDataBase dataBase =
      database::MapDataBase::Create("BENCH", database::Units::kGeodetic, header);
  database::DataBaseWriter writer(dataBase);
  std::vector<database::Point> line(kPointsPerLine);
  for (int n = 0; n < kLines; ++n) {
    const double latitude = 45.1 + 0.85 * (n % 200) / 200.0;
    const double longitude = -111.9 + 0.85 * (n / 200) / 100.0;
    // The latitude steps through 0, 0.0005 and 0.001 and starts again, which makes the wave, while
    // the longitude grows steadily to 0.0098 at the last point.
    for (int i = 0; i < kPointsPerLine; ++i)
      line[static_cast<std::size_t>(i)] = {latitude + 0.0005 * (i % 3), longitude + 0.0002 * i};
    writer.Append({.code = 1, .p1 = 0, .p2 = 0}, line);
  }
  writer.Finish();
  return dataBase;
}

// The order of the members matters. The folder must be current before BuildMap creates files in
// it, and the fake console must exist before the session that is built on it. Destruction runs the
// other way, so the session and its data base go before the folder is deleted.
struct EditorOnLargeMap {
  EditorOnLargeMap()
      : session(fake.console(), "",
                {"VGAC", formats::ScreenGeometry{platform::ScreenMode::kVga, 639, 460, 1.0F, 30}},
                {}, {}, pointing::PointingDevice::kCursorKeys) {
    formats::PlotControlFile plot;
    plot.header.xScale = 250000;
    plot.header.yScale = 250000;
    formats::PlotControlRow row;
    row.columns = {1, 4};
    plot.table.rows.push_back(row);

    orvrevise::Geodetic geodetic;
    geodetic.parameters.code = 1;
    geodetic.parameters.values = {6378.2064, 6356.5838, -111.5, 0.9996};
    geodetic.parameters.centralMeridian = -111.5;

    // Runs in the constructor's body, when the folder member is already in place, so the files
    // land there and not in the caller's directory.
    database::MapDataBase files = BuildMap();
    orvrevise::EditorFrame frame;
    frame.units = database::Units::kGeodetic;
    frame.unitFactor = drawing::kGeodeticUnitFactor;
    frame.xScale = plot.header.xScale;
    frame.yScale = plot.header.yScale;
    // The corners and the scales are copied into the frame here because files and plot are moved
    // away into the session below.
    frame.corners = files.header().corners;
    const console::MapFrame mapFrame =
        console::ComputeMapFrame(frame.corners, frame.units,
                                 console::FrameProjection{geodetic.parameters, geodetic.projector});
    frame.plotLimits = mapFrame.frame;
    frame.frameClipLimits = mapFrame.cornerExtent;
    session.dataBase.emplace(orvrevise::OpenDataBase{.name = "BENCH",
                                                     .files = std::move(files),
                                                     .plot = std::move(plot),
                                                     .geodetic = geodetic,
                                                     .frame = frame,
                                                     .view = pointing::OriginalView(frame.extent()),
                                                     .screen = {},
                                                     .editDistance = 0.1F,
                                                     .pointer = {}});
    // Draws once while the fixture is being built, so the first drawing falls outside the timed
    // loops and each search starts on a map already drawn.
    orvrevise::DrawDataBase(session);
  }

  TemporaryFolder folder;
  orv::testing::FakeConsole fake;
  orvrevise::Session session;
};

// The editor is built once, before the loop, so building the map is not part of the measured time.
void Redraw(benchmark::State& state) {
  EditorOnLargeMap editor;
  for (auto _ : state)
    orvrevise::DrawDataBase(editor.session);
}
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);

void SearchThatFindsNothing(benchmark::State& state) {
  EditorOnLargeMap editor;
  for (auto _ : state) {
    // All codes; the keyboard cross accepted where it starts, near the empty lower-left corner.
    editor.fake.keys.Type("\r\r");
    orvrevise::EditEntries(editor.session);
  }
}
BENCHMARK(SearchThatFindsNothing)->Unit(benchmark::kMillisecond);

}  // namespace
