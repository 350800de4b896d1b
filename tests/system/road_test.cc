// The road from a paper map to a plotter through the real executables: the sample is digitized,
// its line ends snapped into a new data base, the basalt built there as a polygon with its
// window as an island, measured, one line deleted in the screen editor, the result plotted to a
// file and the file spooled to a plotter on a pseudo-terminal that the test plays.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/scratch_directory.h"
#include "support/processes.h"
#include "support/sample_folder.h"

namespace orv::system {
namespace {

using database::MapDataBase;
using database::Point;
using ::testing::HasSubstr;

std::vector<database::Entry> Entries(const std::string& name) {
  MapDataBase dataBase = MapDataBase::OpenDataBaseFiles(name, {}, MapDataBase::Access::kReadOnly);
  std::vector<database::Entry> entries;
  for (std::int32_t n = 1; n <= dataBase.ReadDataBaseHeader().index.entryCount; ++n)
    entries.push_back(dataBase.ReadEntry(n));
  return entries;
}

/// The area in square kilometres that the sheet's Transverse Mercator gives a polygon of
/// (latitude, longitude) points, its later rings subtracted from the first, worked out without
/// the projection: on the Clarke 1866 ellipsoid x = N cos(lat) dlon and y = M dlat near the
/// polygon keep areas, and so close to the central meridian the projection's scale is its
/// factor 0.9996, which areas take squared.
double AreaByHand(const std::vector<Point>& points) {
  constexpr double kA = 6378206.4;
  constexpr double kF = 1 / 294.9786982;
  constexpr double kE2 = 2 * kF - kF * kF;
  constexpr double kRadian = std::numbers::pi / 180;
  const double lat0 = points.front().first * kRadian;
  const double lon0 = points.front().second * kRadian;
  const double w = 1 - kE2 * std::sin(lat0) * std::sin(lat0);
  const double m = kA * (1 - kE2) / std::pow(w, 1.5);
  auto at = [&](const Point& p) {
    const double lat = p.first * kRadian;
    const double n = kA / std::sqrt(1 - kE2 * std::sin(lat) * std::sin(lat));
    return std::pair{n * std::cos(lat) * (p.second * kRadian - lon0), m * (lat - lat0)};
  };
  double net = 0;
  std::size_t start = 0;
  bool first = true;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i] != points[start])
      continue;
    double sum = 0;
    for (std::size_t k = start; k < i; ++k) {
      const auto [x1, y1] = at(points[k]);
      const auto [x2, y2] = at(points[k + 1]);
      sum += (x2 - x1) * (y1 + y2);
    }
    const double ring = std::abs(sum / 2) * 0.9996 * 0.9996 / 1e6;
    net += first ? ring : -ring;
    first = false;
    start = ++i;
  }
  return net;
}

/// The cursor keys that carry the cross-hair `dx` pixels right and `dy` down: ten pixels a
/// key, then S and one pixel a key.
std::string CrossMoves(int dx, int dy) {
  auto repeat = [](int count, const char* key) {
    std::string keys;
    for (int i = 0; i < count; ++i)
      keys += key;
    return keys;
  };
  auto steps = [&](int delta, int step, const char* plus, const char* minus) {
    return repeat(std::abs(delta) / step, delta > 0 ? plus : minus);
  };
  return steps(dx, 10, "\x1b[C", "\x1b[D") + steps(dy, 10, "\x1b[B", "\x1b[A") + "S" +
         steps(dx % 10, 1, "\x1b[C", "\x1b[D") + steps(dy % 10, 1, "\x1b[B", "\x1b[A");
}

using Road = platform::ScratchDirectory;

TEST_F(Road, DigitizeSnapBuildMeasureEditPlotAndSpool) {
  const fs::path folder = root();
  LaySample(folder);

  // Digitize the sheet from its recording.
  {
    Played orvane("orvane", folder, "SAMPLE.KEYS", "TABLET.REC");
    ASSERT_EQ(orvane.Wait(), 0) << orvane.Tail();
  }
  const std::vector<database::Entry> digitized = Entries("SAGEHEN");
  ASSERT_EQ(digitized.size(), 52U);

  // Snap the line ends within 0.02 inch at 1:24 000 into SNAPPED.
  WriteFile(folder / "SNAP.KEYS", "10\nSAGEHEN\nSNAPPED\n\n24000\n0.02\n16\n");
  {
    Played orvtools("orvtools", folder, "SNAP.KEYS");
    ASSERT_EQ(orvtools.Wait(), 0) << orvtools.Tail();
    EXPECT_THAT(orvtools.Tail(), HasSubstr("OUTPUT DATA BASE HAS  52  ENTRIES"));
  }
  EXPECT_FALSE(fs::exists("SNAPPED.NOD")) << "the node file outlives the snap";
  const std::vector<database::Entry> snapped = Entries("SNAPPED");
  ASSERT_EQ(snapped.size(), digitized.size());

  // Build the basalt and the granodiorite's contact from SNAPPED: the sample's picks, with the
  // data base, plot control and projection files named, as SNAPPED has none of its own.
  std::string polysKeys = FileText(folder / "POLYS.KEYS");
  ASSERT_EQ(polysKeys.rfind("SAGEHEN\n\n\n", 0), 0U) << "the picks begin otherwise";
  polysKeys.replace(0, 10, "SNAPPED\nSAGEHEN.PLT\nSAGEHEN.PRJ\n");
  WriteFile(folder / "SNAPPED.KEYS", polysKeys);
  {
    Played orvpolys("orvpolys", folder, "SNAPPED.KEYS");
    ASSERT_EQ(orvpolys.Wait(), 0) << orvpolys.Tail();
  }
  const std::vector<database::Entry> built = Entries("TBPOLYS");
  ASSERT_EQ(built.size(), 2U);
  EXPECT_EQ(built[0].record.code, 810);
  EXPECT_EQ(built[1].record.code, 1);

  // Measure the basalt, in square kilometres, into a file.
  WriteFile(folder / "MEASURE.KEYS", "8\nTBPOLYS\nSAGEHEN.PRJ\n1\nD\nAREA.TXT\n810\n0\n16\n");
  {
    Played orvtools("orvtools", folder, "MEASURE.KEYS");
    ASSERT_EQ(orvtools.Wait(), 0) << orvtools.Tail();
  }
  const std::string report = FileText(folder / "AREA.TXT");
  EXPECT_THAT(report, HasSubstr("AREA OF INTERIOR POLYGON ="));
  std::smatch net;
  ASSERT_TRUE(std::regex_search(report, net, std::regex(R"(FOR ENTRY      1 = +([0-9.]+)\r\n)")))
      << report;
  const double byHand = AreaByHand(built[0].points);
  EXPECT_GT(byHand, 1.0);
  EXPECT_NEAR(std::stod(net[1]), byHand, 0.005 + byHand * 2e-4) << report;

  // Delete the granodiorite's contact in the editor: select, carry the cross-hair from where it
  // starts (10 pixels in from the lower left of the map on the VGA screen) to a point of the
  // contact, accept it, delete the entry, exit.
  WriteFile(folder / "EDIT.KEYS", "TBPOLYS\n SAGEHEN.PLT\nSAGEHEN.PRJ\n\nA\n" +
                                      CrossMoves(137 - 105, 322 - 449) + "\nCDAXN\n");
  {
    Played orvrevise("orvrevise", folder, "EDIT.KEYS");
    ASSERT_EQ(orvrevise.Wait(), 0) << orvrevise.Tail();
  }
  const std::vector<database::Entry> edited = Entries("TBPOLYS");
  ASSERT_EQ(edited.size(), 2U);
  EXPECT_TRUE(edited[0].record.isLive());
  EXPECT_EQ(edited[0].points, built[0].points);
  EXPECT_FALSE(edited[1].record.isLive()) << "the contact was not deleted";
  EXPECT_EQ(edited[1].points, built[1].points) << "a deleted entry keeps its points";

  // Plot what is left to a file.
  WriteFile(folder / "PLOT.KEYS",
            "2\nTBPOLYS\n 8\nD\nROAD.HPG\n0,0,24384,36576\nSAGEHEN.PLT\nSAGEHEN.PRJ\n\nN\nN\n10\n");
  {
    Played orvane("orvane", folder, "PLOT.KEYS");
    ASSERT_EQ(orvane.Wait(), 0) << orvane.Tail();
  }
  const std::string plot = FileText(folder / "ROAD.HPG");
  ASSERT_THAT(plot, HasSubstr("SP 2;\r\n")) << "the basalt's pen";

  // Spool the plot file to a plotter on a pseudo-terminal that answers its query.
  testing::PseudoTerminal plotter;
  WriteFile(folder / "SPOOL.KEYS", "ROAD.HPG\r\nx");
  Played orvspool("orvspool", folder, "SPOOL.KEYS", {}, {"ORV_COM2=" + plotter.path()});
  int status = -2;
  const testing::PlotterSession session = testing::ServePlotter(
      plotter, [&] { return (status = orvspool.Wait(std::chrono::seconds(0))) != -2; });
  ASSERT_EQ(status, 0) << orvspool.Tail();
  EXPECT_TRUE(session.answered);
  const std::string expected = "IN;\x1b.L\r\n" + plot;
  EXPECT_EQ(session.received.size(), expected.size());
  EXPECT_TRUE(session.received == expected) << "the plotter did not get the plot file";
}

}  // namespace
}  // namespace orv::system
